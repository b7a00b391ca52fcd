#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "player/interaction/look_volume.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_upgrade_ui.h"

using namespace engine;

namespace sequora {
namespace {

using enum CampLivingHouseAnimationTypes;

/// The mattress's top, from the floor.
constexpr float MattressHeight = 0.45f;
/// A sitter faces out from the foot of the bed, whose end lies 1 m ahead of the bed's middle.
constexpr Vec3 SittingSpot{0, 0, 1.12f};
/// A sleeper lies with the hips a little towards the foot, head to -Z.
constexpr Vec3 SleepingSpot{0, MattressHeight, 0.05f};

/// The bed poses come twice, so that two may sleep; the rest once, each on its own spot.
constexpr CampLivingHouseAnimationTypes BedPoses[] = {Sleep, Sleep, SittingOnBed};
constexpr CampLivingHouseAnimationTypes FloorPoses[] = {IdleWall, Cold, Squat, PushUp};

/// Above the feet (or the hips of a sleeper), the label stays just over the head.
Vec3 LabelHeightOf(CampLivingHouseAnimationTypes pose) {
    switch (pose) {
    case Sleep: return {0, 0.75f, 0};
    case SittingOnBed: return {0, 1.55f, 0};
    case Squat: return {0, 1.3f, 0};
    case PushUp: return {0, 0.95f, 0};
    case IdleWall:
    case Cold: break;
    }
    return {0, 2.05f, 0};
}

} // namespace

CampLivingHouse& CampLivingHouse::Build(Object& object, const CampLivingHouseSettingsSO& settings,
                                        std::vector<Handle<Object>> places, const std::vector<Handle<Object>>& beds,
                                        const std::vector<Handle<Object>>& poseSpots) {
    CampLivingHouse& house = object.Add<CampLivingHouse>();
    house._settings = &settings;
    house._points = std::move(places);

    // The duty board at the front post, where the player signs up more beds.
    Object& board = object.AddChild("Model");
    AddModel(board, "props/camp/duty_board");
    house._interactionCollider = AddLookVolume(object, Layers::MiniGame, {0.8f, 1.6f, 0.6f}, {0, 0.8f, 0});
    house._outline = object.Add<Outline>();
    house.AddCloseUp({0, 1.55f, 1.05f}, {0, 1.15f, 0}, 50);
    house._miniGameUITemplate = {"CampLivingHouseUI", [](Object& panel) -> MiniGameUI& {
                                     return CampUpgradeUI::Build(panel, InterstitialPlacementTypes::OnExitCampLivingUI,
                                                                 "camp/bed");
                                 }};
    house._audio = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 18}});

    std::vector<Handle<Object>> sleeping;
    std::vector<Handle<Object>> sitting;
    for (const Handle<Object>& anchor : beds) {
        Object& bed = anchor->AddChild("Bed");
        AddModel(bed, "props/camp/cot");
        house._beds.push_back(bed);
        sleeping.push_back(anchor->AddChild("SleepPoint", SleepingSpot));
        sitting.push_back(anchor->AddChild("SittingPoint", SittingSpot));
    }
    for (const CampLivingHouseAnimationTypes pose : BedPoses)
        house._animationPoints.push_back({.Type = pose,
                                          .BedSleepPoints = sleeping,
                                          .BedSittingPoints = sitting,
                                          .InfoContainerHeight = LabelHeightOf(pose)});
    for (std::size_t spot = 0; spot < std::size(FloorPoses) && spot < poseSpots.size(); ++spot)
        house._animationPoints.push_back({.Type = FloorPoses[spot],
                                          .Point = poseSpots[spot],
                                          .InfoContainerHeight = LabelHeightOf(FloorPoses[spot])});
    return house;
}

} // namespace sequora
