/*
 * Assembles the player from parts: a body with the motor and the control logic, a head, camera
 * parent and eye nested below it, child objects for the feet and the outlines, and a main camera
 * with an overlay for the hands. The order of building matters, since later parts take references
 * to earlier ones or look for them on the object. The manager is added last and receives handles
 * to the parts that the rest of the game reaches through it.
 */
#include "engine/audio/audio_listener.h"
#include "engine/input/desktop_controls.h"
#include "engine/physics/character_motor.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "foundation/layers.h"
#include "player/controls/control_ui.h"
#include "player/interaction/interaction_handler.h"
#include "player/interaction/outlines_handler.h"
#include "player/movement/control_settings.h"
#include "player/movement/first_person_character.h"
#include "player/movement/first_person_character_input.h"
#include "player/movement/first_person_character_look_input.h"
#include "player/movement/mobile_controller.h"
#include "player/movement/surface_handler.h"
#include "player/player_manager.h"
#include "player/vision/vision.h"
#include "player/vision/vision_settings.h"

#include <ranges>

using namespace engine;

namespace sequora {
namespace {

// Shared by the player's virtual camera and the main camera, so the two agree from the start.
constexpr float FieldOfView = 62;
constexpr float HandsFieldOfView = 50;
/// Metres about the player within which stations, interactables and pickups glow.
constexpr float OutlineRadius = 3.2f;
/// The motor's capsule.
constexpr CharacterShape Body{.Radius = 0.32f, .Height = 2, .StepHeight = 0.3f, .SlopeLimit = 45};

/// Gold sparkles that burst before the eyes and drift down.
const ParticleLook PurchaseSparkles{
    .Duration = 0.6f,
    .PlaysOnEnable = false,
    .RatePerSecond = 0,
    .Burst = 40,
    .MaxParticles = 60,
    .Lifetime = {0.6f, 1.1f},
    .Speed = {0.25f, 0.7f},
    .Size = {0.012f, 0.03f},
    .EndSize = 0.3f,
    .StartColor = Color::Hex(0xFFD35C),
    .EndColor = Color::Hex(0xF2B822, 0),
    .Gravity = 0.08f,
    .Drag = 1.5f,
    .Radius = 0.05f,
    .SimulatesInWorld = false,
    .IsAdditive = true,
    .UsesRealTime = true,
};

// Ground has to stay first in the table: SurfaceHandler plays the front entry when it activates
// and again when the feet have left the last surface. The order of the others is free, as they are
// looked up by type.
std::vector<SurfaceSound> StepSounds() {
    using enum SurfaceType;
    const std::pair<SurfaceType, std::string_view> recipes[] = {
        {Ground, "steps/ground"}, {Dirt, "steps/dirt"},     {Wood, "steps/wood"},   {Concrete, "steps/concrete"},
        {Carpet, "steps/carpet"}, {Metal, "steps/metal"},   {Water, "steps/water"}, {Snow, "steps/snow"},
        {Leafes, "steps/leaves"}, {Bushes, "steps/bushes"}, {Sand, "steps/sand"},   {Tile, "steps/tile"},
    };
    std::vector<SurfaceSound> sounds;
    for (const auto& [type, recipe] : recipes) sounds.push_back({type, AudioClip::Variants(recipe)});
    return sounds;
}

std::vector<VisionData> Rays() {
    std::vector<VisionData> rays;
    for (const VisionRaySettings& ray : VisionSettings::Load().Rays) rays.push_back(ray.ToData());
    return rays;
}

} // namespace

PlayerManager& PlayerManager::Build(Object& object, ControlUI& controls, Object& view, Object& start) {
    const ControlSettings& settings = ControlSettings::Load();
    object.SetLayer(Layers::Player);
    object.Add<CharacterMotor>(Body);

    // The head bobs and crouches, its child carries the pitch, and the eye is the player's view.
    Object& head = object.AddChild("Head", {0, settings.StandHeight, 0});
    Object& cameraParent = head.AddChild("CameraParent");
    Object& eye = cameraParent.AddChild("Eye");
    // Priority 0 lies below the 10 of a station's close-up, so an enabled close-up takes the lead
    // and this view returns once it is disabled.
    VirtualCamera& camera = eye.Add<VirtualCamera>(0, FieldOfView);

    // The character and both inputs must be on the object before MobileController::Build runs
    // below, because it expects to find them there.
    FirstPersonCharacter& character = FirstPersonCharacter::Build(object, cameraParent);
    FirstPersonCharacterInput::Build(object, head);
    FirstPersonCharacterLookInput::Build(object);
    InteractionHandler& interaction = object.Add<InteractionHandler>();
    sequora::Vision& sight =
        sequora::Vision::Build(object, interaction, eye, Rays(), VisionSettings::Load().MaxDistanceToGrab);
    MobileController& controller =
        MobileController::Build(object, camera, controls.MoveJoystick(), controls.RotateJoystick(),
                                {.Amplitude = settings.ShakeStartAmplitude,
                                 .Frequency = settings.ShakeStartFrequency,
                                 .Duration = settings.ShakeTime});
    object.Add<MouseCapture>();

    // The feet get an object of their own because SurfaceHandler adds a trigger sphere to its
    // object and counts the surfaces entering that sphere, apart from the body's capsule.
    SurfaceHandler::Build(object.AddChild("Feet"), StepSounds());
    OutlinesHandler::Build(object.AddChild("Outlines"), OutlineRadius);

    // The main camera follows the leading view: the player's, or a station's close-up.
    Camera& main = view.Add<Camera>();
    main.Mask = LayerMasks::WorldCamera;
    main.SetFieldOfView(FieldOfView);
    view.Add<CameraRig>();
    view.Add<AudioListener>();
    // Being a child of the main view, this camera moves and turns with it. Its narrower angle
    // enlarges what is held: at 50 degrees against 62, an object appears about tan 31 / tan 25, or
    // 1.3 times, as large as the main camera would show it.
    Camera& hands = view.AddChild("HandsCamera").Add<Camera>();
    hands.Mask = LayerMasks::HandsCamera;
    hands.IsOverlay = true;
    hands.SetFieldOfView(HandsFieldOfView);

    // Hung on the eye and not simulated in world space, the sparkles stay in front of the player
    // even if the view turns while they fly.
    Object& sparkles = eye.AddChild("PurchaseSparkles", {0, -0.05f, 0.55f});

    // PlayerManager::AfterInit dereferences the control UI, the controller, the interaction
    // handler and the vision, so these handles must be set before it runs. The tools and the pause
    // UI stay empty here and are supplied later through their setters.
    auto& player = object.Add<PlayerManager>();
    player._iapFx = sparkles.Add<ParticleSystem>(PurchaseSparkles);
    player._controller = controller;
    player._vision = sight;
    player._interaction = interaction;
    player._character = character;
    player._cameraPoint = eye;
    player._handsCamera = hands;
    player._controlUI = controls;
    player._start = start;
    return player;
}

} // namespace sequora
