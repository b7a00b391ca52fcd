#pragma once

#include "economy/collectables/collectable_settings.h"
#include "economy/collectables/pickup.h"
#include "engine/core/fields.h"
#include "engine/scene/tween.h"
#include "monetization/offer_types.h"
#include "monetization/shop_product_names.h"
#include "player/tools/tool_types.h"

#include <vector>

namespace engine {
class JsonIn;
class ParticleSystem;
class Text;
} // namespace engine

// What the post has on show for real money: products that are bought where they stand, and offers that a pickup
// opens.

namespace sequora {

struct SaveData;

/// One product on show: settings/monetization/product_objects.json.
struct NativeIAPObjectSO {
    PickupPlacement Look;
    ShopProductNames Product = ShopProductNames::EliteScanner;
    /// Dollars.
    int Price = 1;
    /// A pack's size, shown after the name; 0 for a single thing.
    int Amount = 0;
    /// A text key for the label's second line, if any.
    std::string ParameterCode;
    ENGINE_FIELDS(Look, Product, Price, Amount, ParameterCode)
};

/// An offer that a pickup opens: the pickup stays where it is.
struct SpecialOfferObjectSO {
    PickupPlacement Look;
    SpecialOfferType Type = SpecialOfferType::Money;
    ENGINE_FIELDS(Look, Type)
};

struct ProductObjectsSO {
    std::vector<NativeIAPObjectSO> Products;
    std::vector<SpecialOfferObjectSO> Offers;
    /// The floating label's scale while the object is looked at.
    float LabelScale = 1;
    ENGINE_FIELDS(Products, Offers, LabelScale)

    static const ProductObjectsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

/// A product for real money that stands in the world with a floating label: looking at it shows its name and the
/// store's price, and pressing the interaction buys it. It is away while the player owns what it sells, before the
/// tutorial is completed, and while the store cannot be reached.
class NativeIAPObject final : public Pickup {
public:
    /// A tool was granted by such an object.
    static inline engine::Event<ToolTypes> OnBuyNativeIAPTool;

    static NativeIAPObject& Build(engine::Object& object, const NativeIAPObjectSO& config, float labelScale);

    /// The rule of each product: owned products are not on show.
    static bool IsOwned(const SaveData& data, ShopProductNames product);

    bool IsReadyToCollect() const override { return true; }
    CursorIconTypes GetCursorIconType() const override { return CursorIconTypes::IAP; }
    std::string GetCollectableName() const override;
    std::string GetPriceText() const override;
    /// The label pops up over it, turned to the player, and it sparkles, while it is looked at.
    void StartLooking() override;
    void StopLooking() override;
    void Collect() override;
    void Initialize();
    bool IsShown() const { return _isShown; }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnLoadSave(const SaveData& data);
    void OnSuccessfulBuy();
    void AddToResources() override {}
    engine::Routine LookAtPlayer();

    NativeIAPObjectSO _good;
    engine::Handle<engine::ParticleSystem> _glowFx;
    engine::Handle<engine::Object> _textContainer;
    engine::Handle<engine::Text> _iapName;
    engine::Handle<engine::Text> _parameter;
    engine::Vec3 _textContainerScale{1};
    engine::RoutineHandle _routine;
    bool _useLookAtPlayer = true;
    bool _isShown = false;
};

/// A pickup that opens a special offer when it is collected, and stays.
class SpecialOfferObject final : public Pickup {
public:
    static inline engine::Event<SpecialOfferType> OnClick;

    static SpecialOfferObject& Build(engine::Object& object, const SpecialOfferObjectSO& config);

    bool IsReadyToCollect() const override { return true; }
    CursorIconTypes GetCursorIconType() const override { return CursorIconTypes::IAP; }
    void Collect() override;
    bool IsShown() const { return _isShown; }

private:
    void OnEnable() override;
    void Start() override;
    void Refresh();
    void AddToResources() override {}

    SpecialOfferType _type = SpecialOfferType::Money;
    bool _isShown = false;
};

} // namespace sequora
