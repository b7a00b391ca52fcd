/*
 * Furnishes the base around zones that other sections have set up. BuildBaseSection looks up the
 * camp, the Sequora zone and the elimination zone, places the generator, helpers' handler, boards
 * and pit at named anchors, and ends with BuildLaboratory. That one collects a door, a scientist,
 * effects, signs and anchors in one Laboratory::Parts and hands it over in a single call. The
 * zones come back from Require as references, so they have to stand in the scene before this
 * section is built.
 */
#include "scenes/game/sections.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "player/world/door.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_energy_generator.h"
#include "zones/camp/camp_info_reward_sign.h"
#include "zones/camp/camp_info_sign.h"
#include "zones/camp/camp_zone.h"
#include "zones/destruction/destroy_ragdoll_zone.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/lab/lab_research_world_place_ui.h"
#include "zones/lab/lab_vaccine_pickup.h"
#include "zones/lab/laboratory.h"
#include "zones/lab/laboratory_bed_ragdoll_zone.h"
#include "zones/sequora/sequora_zone.h"
#include "zones/zone_capacity_sign.h"

using namespace engine;

namespace sequora {
namespace {

/// The laboratory's sliding door in its doorway, 1.8 m wide, which lets the player in once the laboratory is open.
Door& BuildLabDoor(GameScene& scene) {
    // The anchored object holds the trigger and stays where it is, while the leaf below it does
    // the sliding. If the box sat on the leaf, it would move off with it.
    Object& object = scene.AddAt(Section::Base, "LabDoor", "LabDoor");
    // The centre lies at half the height, 1.15 of 2.3 m, so the box reaches from the anchor's
    // floor up to 2.3 m. Along Z it reaches 1.6 m to either side.
    object.Add<BoxCollider>(Vec3(2.6f, 2.3f, 3.2f), Vec3(0, 1.15f, 0)).SetTrigger(true);
    // The doorway runs along the anchor's X; the leaf slides into the wall beside it.
    Object& leaf = object.AddChild("LabDoorLeaf");
    // The same 90 degrees stand below as both the open and the closed angle, so the leaf keeps
    // this turn and differs between the two states only in its position. Changing the turn means
    // changing all three.
    leaf.SetLocalEuler({0, 90, 0});
    AddModel(leaf.AddChild("Model"), "props/lab/door");
    // Both end positions are worked out from this one, in the space of the door's object: open
    // lies 1.85 m along Z from shut, 5 cm more than the doorway's 1.8 m.
    const Vec3 shut = leaf.LocalPosition();
    return Door::Build(object,
                       {{.RotateTransform = leaf,
                         .OpenAngleY = 90,
                         .CloseAngleY = 90,
                         .UseMovement = true,
                         .MoveTransform = leaf,
                         .OpenPosition = shut + Vec3(0, 0, 1.85f),
                         .ClosePosition = shut}},
                       {.Open = "doors/gate_open", .Close = "doors/gate_close"}, 0.6f);
}

// The board's text starts out empty. Its handle goes back through `text`, so that the laboratory
// can write the countdown later.
Object& BuildClosedBoard(GameScene& scene, std::string name, Handle<Text>& text) {
    Object& board = scene.AddAt(Section::Base, std::move(name), "LabClosed");
    Object& plate = board.AddChild("Board", {0, 1.9f, 0}, {0, 180, 0});
    Object& sign = kit::AddWorldSign(plate, "ClosedSign", {.Metres = {1.6f, 0.6f}, .DrawDistance = 25});
    text = kit::AddHeading(sign, "", {.Name = "LabCountdown", .Box = box::Fill(), .Size = 40});
    return board;
}

// Fills the parts piece by piece and gives them away at the end. Several pieces share an anchor:
// the door and the barrier both stand at LabDoor, the glimmer and the research sign both at
// LabScreen.
void BuildLaboratory(GameScene& scene) {
    Laboratory::Parts parts;
    parts.EnterDoor = BuildLabDoor(scene);

    // The scientist is the station, so he stands below the laboratory's object.
    Object& laboratory = scene.AddAt(Section::Base, "Laboratory", "LabLamp");
    // The lamp's anchor only places the parent. The scientist takes his pose from the first idle
    // spot, so he starts on one of the places that he is given to idle at.
    Object& scientist = laboratory.AddChild("Scientist");
    const Object& firstSpot = scene.Anchor("ScientistIdle0");
    scientist.SetPose(firstSpot.Position(), firstSpot.Rotation());
    // Model and animator sit on a child, so the station can be moved as a whole while the
    // animation plays on the body alone.
    Object& body = scientist.AddChild("Body");
    AddModel(body, "people/scientist");
    parts.ScientistAnimator = body.Add<Animator>("scientist");
    parts.Scientist = scientist;
    for (const Handle<Object>& spot : scene.Anchors("ScientistIdle")) parts.IdlePositions.push_back({.Point = spot});
    parts.ActivePoint = scene.Anchor("ScientistWork");
    parts.ActiveColliderPosition = {0, 0.9f, 0};
    // While a stage runs, a faint glimmer rises from the desk's instruments.
    ParticleLook bubbles = LoadSettings<ParticleLook>("effects/sparkles");
    // The look is a local copy, so these changes stay with this one emitter and leave the settings
    // as they were loaded. With no burst and 8 particles a second, the glimmer is a steady
    // trickle.
    bubbles.IsLooping = true;
    // Enabling the object is enough to start the effect, so whoever holds ActiveFx needs no
    // particle system of its own to call.
    bubbles.PlaysOnEnable = true;
    bubbles.Burst = 0;
    bubbles.RatePerSecond = 8;
    bubbles.Radius = 0.4f;
    bubbles.StartColor = Color::Hex(0x8FE0E8);
    // The same colour at zero alpha, so that a particle fades out without shifting its hue.
    bubbles.EndColor = Color::Hex(0x8FE0E8, 0);
    Object& work = scene.AddAt(Section::Base, "ScientistActiveFx", "LabScreen");
    work.AddChild("Glow", {0, -0.5f, 0}).Add<ParticleSystem>(bubbles);
    parts.ActiveFx = work;

    Object& screen = scene.AddAt(Section::Base, "LabResearchSign", "LabScreen");
    // Adds half a turn to the anchor's own angles instead of replacing them, so an anchor at 90
    // degrees gives a sign at 270.
    screen.SetLocalEuler(screen.LocalEuler() + Vec3(0, 180, 0));
    parts.WorldSign = LabResearchWorldPlaceUI::Build(screen);
    parts.Vaccine = LabVaccinePickup::Build(scene.AddAt(Section::Base, "LabVaccine", "LabVaccine"));
    parts.TutorialPoint = scene.Anchor("LabClosed");

    // BuildClosedBoard fills this handle through its reference parameter, so it can be copied into
    // the parts only after that call.
    Handle<Text> countdown;
    parts.CloseSign = BuildClosedBoard(scene, "LabClosedBoard", countdown);
    parts.CloseSignText = countdown;
    // The holder stands at the anchor and the road block hangs below it, 1 m along X and turned a
    // quarter. The laboratory gets the holder, so switching that one object takes the model along.
    Object& closed = scene.AddAt(Section::Base, "LabClosedBarrier", "LabDoor");
    AddModel(closed.AddChild("Barrier", {1.0f, 0, 0}, {0, 90, 0}), "props/common/road_block");
    parts.CloseVisualContainer = closed;

    // The parts are moved from here on, so anything more for the laboratory has to be set above
    // this call.
    Laboratory::Build(laboratory, std::move(parts));
    LaboratoryBedRagdollZone::Build(scene.AddAt(Section::Base, "LaboratoryBed", "LabBed"));
}

} // namespace

/// The buildings behind the post: the camp's generator after the zones, so that the Sequora zone has set its size
/// when it counts it, and the boards after the generator; then the destruction pit and the laboratory.
void BuildBaseSection(GameScene& scene) {
    CampZone& camp = scene.Require<CampZone>();
    SequoraZone& pen = scene.Require<SequoraZone>();
    CampEnergyGenerator::Build(scene.AddAt(Section::Base, "CampGenerator", "CampGenerator"), camp);
    // Added without a place of its own, since it works from the helper anchors that it is given.
    CampAutoResourceHandler::Build(scene.Add(Section::Base, "CampAutoResourceHandler"), scene.Anchors("CampHelper"));
    ZoneCapacitySign::Build(scene.AddAt(Section::Base, "CampSign", "CampSign"), camp, "ZoneInfo_Camp");
    ZoneCapacitySign::Build(scene.AddAt(Section::Base, "SequoraSign", "SequoraSign"), pen, "ZoneInfo_Sequora");
    ZoneCapacitySign::BuildEliminated(scene.AddAt(Section::Base, "EliminationSign", "EliminationSign"),
                                      scene.Require<EliminationZone>(), "ZoneInfo_Elimination");
    CampInfoSign::Build(scene.AddAt(Section::Base, "CampInfoBoard", "CampInfoBoard"), camp);
    CampInfoRewardSign::Build(scene.AddAt(Section::Base, "CampRewardBoard", "CampRewardBoard"), camp);
    DestroyRagdollZone::Build(scene.AddAt(Section::Base, "DestroyRagdollZone", "Pit"), scene.Anchor("PitConsole"),
                              scene.Anchor("PitClosed"));
    BuildLaboratory(scene);
}

} // namespace sequora
