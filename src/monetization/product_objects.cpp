/*
 * Runs two kinds of pickup that sell things: a product, bought on the spot through IAP, and a
 * special offer, which only raises OnClick with its type. Both work out from the save data whether
 * they are on show, and do so again after a load, a purchase or the end of the tutorial, then call
 * Activate or Deactivate. Collecting a product starts a purchase, and its success callback grants
 * the goods, saves and refreshes the object. The settings that list the products are loaded and
 * checked here too.
 */
#include "monetization/product_objects.h"

#include "combat/weapon_types.h"
#include "economy/collectables/openable_pickups.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/render/particle_system.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/player_manager.h"
#include "player/tools/spray_handler.h"
#include "player/tools/syringe.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float LabelTime = 0.5f;
constexpr float RefreshDelay = 1;
constexpr float PlayerWait = 0.1f;

bool IsEliteOwned(const ShopCategoryData& models) { return models.GetIsOpenForModel(GlobalConstants::IAPModelNumber); }

// Tells weapons from the other products, which give nullopt. Both IsOwned and OnSuccessfulBuy rely
// on it: a weapon product without a case here would never count as owned, and buying it would
// grant nothing.
std::optional<WeaponTypes> WeaponOf(ShopProductNames product) {
    switch (product) {
    case ShopProductNames::Weapon_Pistol_Deagle: return WeaponTypes::Pistol_Deagle;
    case ShopProductNames::Weapon_Melee_Katana: return WeaponTypes::Melee_Katana;
    case ShopProductNames::Weapon_Shotgun: return WeaponTypes::Shotgun_Shotgun;
    case ShopProductNames::Weapon_AutoRifle_M4: return WeaponTypes::Rifle_M4;
    case ShopProductNames::Weapon_Flamethrower_Extra: return WeaponTypes::Flamethrower_Extra;
    case ShopProductNames::Weapon_Crossbow: return WeaponTypes::Bow_Crossbow;
    default: return std::nullopt;
    }
}

} // namespace

const ProductObjectsSO& ProductObjectsSO::Load() {
    return LoadSettings<ProductObjectsSO>("monetization/product_objects");
}

void ProductObjectsSO::Check(const JsonIn& in) const {
    for (const NativeIAPObjectSO& product : Products) {
        in.Require(product.Price >= 1, "Products", "a product costs at least a dollar");
        in.Require(product.Amount >= 0, "Products", "a pack's amount must not be negative");
        // Other products may have an amount of 0, which only leaves the count out of the name. For
        // a pack the amount is what the buyer receives, so 0 would sell nothing.
        const bool isPack =
            product.Product == ShopProductNames::Sprays || product.Product == ShopProductNames::Syringes;
        in.Require(!isPack || product.Amount >= 1, "Products", "a pack of sprays or syringes holds at least one");
    }
    in.Require(LabelScale > 0, "LabelScale", "must be above 0");
}

// Products

bool NativeIAPObject::IsOwned(const SaveData& data, ShopProductNames product) {
    if (const auto weapon = WeaponOf(product)) return data.Weapons.IsOpen(*weapon);
    const ShopData& shop = data.Shop;
    switch (product) {
    case ShopProductNames::EliteScanner: return IsEliteOwned(shop.Scanners);
    case ShopProductNames::EliteThemometer:
        // A tool that is not open yet counts as owned, which keeps its elite model off show until
        // the player has the tool.
        return IsEliteOwned(shop.Thermometers) || !data.Tools.IsOpen(ToolTypes::Thermometer);
    case ShopProductNames::EliteStethoscope:
        return IsEliteOwned(shop.Stethoscopes) || !data.Tools.IsOpen(ToolTypes::Stethoscope);
    // Packs get used up, so owned means that at least one is left. With a count of 1 the pack
    // stays hidden; at 0 it is offered again, provided that the tool is open.
    case ShopProductNames::Sprays: return shop.Sprays.GetCount(0) >= 1 || !data.Tools.IsOpen(ToolTypes::Spray);
    case ShopProductNames::Syringes: return shop.Syringes.GetCount(0) >= 1 || !data.Tools.IsOpen(ToolTypes::Syringe);
    default: return false;
    }
}

void NativeIAPObject::OnEnable() {
    const auto refresh = [this] { Initialize(); };
    Listen(IAP::OnInApp, [this](const std::string&, float, const std::string&, const std::string&, const std::string&) {
        Initialize();
    });
    Listen(SaveSystem::OnLoadSave, &NativeIAPObject::OnLoadSave);
    Listen(Tutorial::OnFinishTutorial, refresh);
    Listen(CollectableOpenableTool::OnOpenTool, [this](ToolTypes) { Initialize(); });
    // Only packs follow the use of their tool, since using the last one brings the pack back on
    // show.
    if (_good.Product == ShopProductNames::Sprays) Listen(Spray::OnUseSpray, refresh);
    if (_good.Product == ShopProductNames::Syringes) Listen(Syringe::OnUseSyringe, refresh);
    _textContainer->SetLocalScale(Vec3(0));
    // No event here reports that the store has become available, so a second look after the delay
    // can pick that up.
    StartRoutine(VLQLibrary::DelayedCall(refresh, RefreshDelay));
}

void NativeIAPObject::Start() {
    // Ready from the start; whether it is on show is the refresh's to say.
    EnableActiveState();
    Initialize();
}

void NativeIAPObject::OnDisable() { _routine.Stop(); }

void NativeIAPObject::Initialize() { OnLoadSave(SaveSystem::Data()); }

// The refresh itself, for the other events as well as for a load. The product must be unowned, the
// tutorial completed and the store available, all at once. The answer stays in _isShown, which
// Collect checks.
void NativeIAPObject::OnLoadSave(const SaveData& data) {
    _isShown = !IsOwned(data, _good.Product) && data.Tutorial.IsCompleted && IAP::IsStoreAvailable();
    _textContainer->SetActive(_isShown);
    if (!_isShown) {
        // The player may be looking when the product goes off show, so the label, the glow and the
        // turning are ended first.
        StopLooking();
        return Deactivate();
    }
    Activate();
    _iapName->SetText(GetCollectableName());
    _parameter->SetText(_good.ParameterCode.empty() ? std::string() : Localize(_good.ParameterCode));
    _parameter->Owner().SetActive(!_good.ParameterCode.empty());
}

// With an amount of 5, a name "Spray" becomes "Spray x5"; with 0 the name stands alone.
std::string NativeIAPObject::GetCollectableName() const {
    const std::string name = Pickup::GetCollectableName();
    return _good.Amount > 0 ? Format("{0} x{1}", name, _good.Amount) : name;
}

std::string NativeIAPObject::GetPriceText() const { return IAP::PriceText(_good.Product, _good.Price); }

void NativeIAPObject::StartLooking() {
    // A shrink from StopLooking may still be running, and two tweens would fight over the scale.
    // Starting again from zero lets the label grow in full each time.
    tween::Kill(*_textContainer);
    _textContainer->SetLocalScale(Vec3(0));
    tween::Scale(*_textContainer, _textContainerScale, LabelTime);
    _glowFx->Play();
    if (!_useLookAtPlayer) return;
    // Ends the routine of an earlier look, so that repeated calls leave a single one turning the
    // label.
    _routine.Stop();
    _routine = StartRoutine(LookAtPlayer());
}

void NativeIAPObject::StopLooking() {
    tween::Kill(*_textContainer);
    tween::Scale(*_textContainer, Vec3(0), LabelTime);
    _glowFx->Stop();
    if (_useLookAtPlayer) _routine.Stop();
}

void NativeIAPObject::Collect() {
    if (!_isShown) return;
    // The purchase may finish after this object is gone, so the callback holds a handle and tests
    // it instead of capturing a bare pointer.
    IAP::Instance()->MakePurchase(_good.Product, _good.Price, [self = Handle<NativeIAPObject>(*this)] {
        if (self) self->OnSuccessfulBuy();
    });
}

void NativeIAPObject::OnSuccessfulBuy() {
    const auto openTool = [](ToolTypes tool) {
        IAP::OpenTool(tool, GlobalConstants::IAPModelNumber);
        OnBuyNativeIAPTool.Raise(tool);
    };
    const auto addPack = [this](ToolTypes tool) {
        IAP::AddConsumable(tool, _good.Amount);
        OnBuyNativeIAPTool.Raise(tool);
    };
    // Weapons are granted here and then fall to the default case of the switch, so
    // OnBuyNativeIAPTool is raised for tools and packs alone.
    if (const auto weapon = WeaponOf(_good.Product)) IAP::BuyWeapon(*weapon);
    switch (_good.Product) {
    case ShopProductNames::EliteScanner: openTool(ToolTypes::Scanner); break;
    case ShopProductNames::EliteThemometer: openTool(ToolTypes::Thermometer); break;
    case ShopProductNames::EliteStethoscope: openTool(ToolTypes::Stethoscope); break;
    case ShopProductNames::Sprays: addPack(ToolTypes::Spray); break;
    case ShopProductNames::Syringes: addPack(ToolTypes::Syringe); break;
    default: break;
    }
    // Also during a fight.
    SaveSystem::Instance()->Save(false, true);
    // Comes after the grant, so that IsOwned judges the new state.
    Initialize();
}

// Waits for a player, looking every 0.1 seconds, then turns the label on each frame. The loop has
// no end of its own; StopLooking or OnDisable stops it through _routine.
Routine NativeIAPObject::LookAtPlayer() {
    while (!PlayerManager::Instance()) co_await Seconds(PlayerWait);
    while (true) {
        if (const auto player = PlayerManager::Instance()) {
            _textContainer->LookAt(player->Position());
            // Keeps only the yaw that LookAt gave and adds half a turn, so 30 becomes 210. Zero
            // pitch and roll keep the label from tilting when the player stands higher or lower.
            _textContainer->SetLocalEuler({0, _textContainer->LocalEuler().y + 180, 0});
        }
        co_await NextFrame();
    }
}

// Offers

void SpecialOfferObject::OnEnable() {
    const auto refresh = [this] { Refresh(); };
    Listen(SaveSystem::OnLoadSave, [this](SaveData&) { Refresh(); });
    Listen(Tutorial::OnFinishTutorial, refresh);
    Listen(IAP::OnInApp, [this](const std::string&, float, const std::string&, const std::string&, const std::string&) {
        Refresh();
    });
    StartRoutine(VLQLibrary::DelayedCall(refresh, RefreshDelay));
}

void SpecialOfferObject::Start() {
    EnableActiveState();
    // The qualified name calls Pickup's own version, even if a subclass overrides it.
    Pickup::DisableOutline();
    Refresh();
}

void SpecialOfferObject::Refresh() {
    const SaveData& data = SaveSystem::Data();
    const bool hasMoney = data.IAP.IsSpecialOfferBuyed(SpecialOfferType::Money);
    // One of the two money cases is on show at a time.
    bool isShown = data.Tutorial.IsCompleted;
    // Until Money is bought, hasMoney is false, so Money shows and MoneyKing does not; the
    // purchase swaps them. Other types wait only for the tutorial.
    if (_type == SpecialOfferType::Money) isShown = isShown && !hasMoney;
    if (_type == SpecialOfferType::MoneyKing) isShown = isShown && hasMoney;
    _isShown = isShown;
    if (isShown)
        Activate();
    else
        Deactivate();
}

// Buys nothing by itself: the listeners of OnClick get the type and decide what follows.
void SpecialOfferObject::Collect() {
    if (_isShown) OnClick.Raise(_type);
}

} // namespace sequora
