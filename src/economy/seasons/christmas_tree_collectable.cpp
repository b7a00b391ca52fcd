/*
 * Runs the daily present from a closed box to a granted reward and a thrown lid. Build prepares
 * the lid as a kinematic body with its collider and opening clip switched off, and Activate
 * returns it to that state. Set stores what the present holds. On collection AddToResources pays
 * that out, marks the day's gift as taken, frees the lid from the box and starts the clip, whose
 * signal makes GiftBoxAnimationHandler throw the lid.
 */
#include "economy/seasons/christmas_tree_collectable.h"

#include "economy/seasons/gift_animation_handler.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "zones/camp/camp_zone_save_data.h"

using namespace engine;

namespace sequora {
namespace {

constexpr Vec3 LidSize{0.34f, 0.05f, 0.34f};
// If the fixed step is 0.02 s, a full 50 N along one axis gives this mass 50 x 0.02 / 0.3, about
// 3.3 m/s.
constexpr float LidMass = 0.3f;
/// Newtons for one fixed step, at most, either way along each axis: off to a side.
constexpr Vec3 LidPunch{50, 0, 50};
/// The thrown lid lies this long, then shrinks away over the second time.
constexpr float LidRest = 3;
constexpr float LidShrink = 0.4f;
constexpr float InterstitialDelay = 0.2f;

// The views point at string literals, which live as long as the program. A type outside the enum
// gives an empty key, which GetCollectableName tests for.
std::string_view KeyOf(ChristmasTreeGiftTypes type) {
    switch (type) {
    case ChristmasTreeGiftTypes::SoftCurrency: return "Shop_Logo_Sign_Currency";
    case ChristmasTreeGiftTypes::Spray: return "Item_Spray_Name";
    case ChristmasTreeGiftTypes::Syringe: return "Item_Syringe_Name";
    case ChristmasTreeGiftTypes::Food: return "SleepUI_NewDayEvent_FoodSupply_Name";
    case ChristmasTreeGiftTypes::Aid: return "SleepUI_NewDayEvent_MedicineSupply_Name";
    case ChristmasTreeGiftTypes::Water: return "SleepUI_NewDayEvent_WaterSupply_Name";
    }
    return {};
}

} // namespace

ChristmasTreeCollectable& ChristmasTreeCollectable::Build(Object& object) {
    auto& gift = object.Add<ChristmasTreeCollectable>();
    gift.SetUp(object, {.Model = "props/season/gift_box",
                        .LookSize = {0.42f, 0.32f, 0.42f},
                        .LookCenter = {0, 0.16f, 0},
                        .Rarity = CollectableRarity::Epic,
                        .CollectSound = "ui/collect",
                        .Name = "Pickup_ChristmasGift"});
    Object& model = *gift.Container().Find("Model");
    // The model must have a child named "Lid", since the result is dereferenced at once.
    Object& lid = *model.Find("Lid");
    lid.SetLayer(Layers::Debris);
    gift._model = model;
    gift._lid = lid;
    // Read before anything can move the lid; PutLidOn brings it back to this spot.
    gift._lidRestPosition = lid.LocalPosition();
    // Kinematic, so that the clip can pose the lid without gravity or collisions moving it.
    gift._lidBody = lid.Add<RigidBody>(Motion::Kinematic, LidMass);
    // Raised by half its height, 0.05 / 2 = 0.025, so that the collider's underside lies at the
    // lid's origin.
    gift._lidCollider = lid.Add<BoxCollider>(LidSize, Vec3(0, LidSize.y / 2, 0));
    gift._lidCollider->SetEnabled(false);
    // The opening clip rattles the lid and lets it go at its "OpenSignal".
    Animator& opening = lid.Add<Animator>("season/gift_open");
    // Stays off until the present is collected; otherwise the clip could open a box that nobody
    // has taken.
    opening.SetEnabled(false);
    gift._opening = opening;
    // Parts.Box is left unset, so opening turns on the lid's collider alone.
    lid.Add<GiftBoxAnimationHandler>(opening, GiftBoxAnimationHandler::Parts{.Lid = gift._lidBody,
                                                                             .LidCollider = gift._lidCollider,
                                                                             .PunchImpulse = LidPunch});
    return gift;
}

void ChristmasTreeCollectable::Set(ChristmasTreeGiftTypes type, int amount) {
    _type = type;
    _amount = amount;
}

std::string ChristmasTreeCollectable::GetCollectableName() const {
    const std::string name = Pickup::GetCollectableName();
    const std::string_view key = KeyOf(_type);
    if (key.empty()) return name;
    // Two sprays read "name | spray x 2"; only money gets the "$" after its amount.
    const std::string_view pattern =
        _type == ChristmasTreeGiftTypes::SoftCurrency ? "{0} | {1} x {2}$" : "{0} | {1} x {2}";
    return Format(pattern, name, Localize(key), _amount);
}

void ChristmasTreeCollectable::Activate() {
    Pickup::Activate();
    PutLidOn();
}

// Undoes all that a collection did to the lid. It also works on a lid that never left the box,
// since each step sets a state outright.
void ChristmasTreeCollectable::PutLidOn() {
    Object& lid = *_lid;
    // Comes first: a shrink still waiting from the last present would otherwise scale the lid down
    // and switch it off again.
    tween::Kill(lid);
    _opening->SetEnabled(false);
    // Clears what is left of the last throw, so that it adds nothing to the next one.
    _lidBody->SetVelocity(Vec3(0));
    _lidBody->SetAngularVelocity(Vec3(0));
    _lidBody->SetKinematic(true);
    _lidBody->SetUseGravity(false);
    _lidCollider->SetEnabled(false);
    // The parent comes before the pose, because the stored position is relative to the model.
    lid.SetParent(*_model, Keep::LocalPose);
    lid.SetLocalPosition(_lidRestPosition);
    // Only the position was recorded in Build, so the lid's resting pose must have no rotation and
    // a scale of 1.
    lid.SetLocalEuler(Vec3(0));
    lid.SetLocalScale(Vec3(1));
    lid.SetActive(true);
}

void ChristmasTreeCollectable::AddToResources() {
    SaveData& data = SaveSystem::Data();
    switch (_type) {
    case ChristmasTreeGiftTypes::SoftCurrency:
        // Straight into the wallet: the day's results book nothing for a gift.
        data.Resources.AddCurrency(_amount, ResourceTypes::SoftCurrency);
        break;
    case ChristmasTreeGiftTypes::Spray: IAP::AddConsumable(ToolTypes::Spray, _amount); break;
    case ChristmasTreeGiftTypes::Syringe: IAP::AddConsumable(ToolTypes::Syringe, _amount); break;
    case ChristmasTreeGiftTypes::Food:
    case ChristmasTreeGiftTypes::Aid:
    case ChristmasTreeGiftTypes::Water: {
        // One unit, whatever the amount says.
        const CampResourceTypes supply = _type == ChristmasTreeGiftTypes::Food  ? CampResourceTypes::Food
                                         : _type == ChristmasTreeGiftTypes::Aid ? CampResourceTypes::Aid
                                                                                : CampResourceTypes::Water;
        data.Camp.AddResource(supply, 1);
        // Raised after the unit is added, so that listeners find the new stock.
        OnBuyCampResource.Raise();
        break;
    }
    }
    // Keeps PrepareTreeGift from laying out another present until a new day clears the flag.
    data.Christmas.IsTreeGiftCollected = true;
    // The lid flies off as the present shrinks away, and goes itself a little later.
    Object& lid = *_lid;
    // Once detached, the lid no longer follows the present's scale or active state.
    lid.Detach();
    _opening->SetEnabled(true);
    // The delay runs from the collection, not from the clip's signal: the lid is gone after 3 +
    // 0.4 = 3.4 s. It is switched off rather than destroyed, because PutLidOn uses it again.
    tween::Scale(lid, Vec3(0), LidShrink).SetDelay(LidRest).OnComplete(lid, [&lid] { lid.SetActive(false); });
    if (const auto ads = AdsSystem::Instance())
        ads->TryToShowInterstitial(InterstitialPlacementTypes::OnCollectChristmasTreeGift, InterstitialDelay);
}

} // namespace sequora
