#pragma once

#include "monetization/shop_product_names.h"
#include "player/stations/mini_game_ui.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct DestroyNPCZoneSettingsSO;

/// What one row of the machine panel shows, made anew on every refresh.
struct DestroyRagdollUIOptionData {
    std::string Name;
    int Number = 0;
    bool IsOpen = false;
    /// The saved choice.
    bool IsChoosen = false;
    bool IsRewarded = false;
    bool IsIAP = false;
    ShopProductNames IAP = ShopProductNames::AcidTank;
    int Price = 0;
    /// The machine that stands in the pit now.
    bool IsActive = false;
};

/// One machine in the panel: pressed, it is shown in the pit; locked, it has a button that unlocks it.
class DestroyRagdollUIOptionButton final : public engine::Behaviour {
public:
    static inline engine::Event<int> OnOptionButtonClicked;
    static inline engine::Event<int> OnBuyButtonClicked;

    static DestroyRagdollUIOptionButton& Build(engine::Object& object, int number);

    void Initialize(const DestroyRagdollUIOptionData& data);
    const DestroyRagdollUIOptionData& Data() const { return _data; }

private:
    void OnEnable() override;
    void OnClick();
    void OnBuyClick();
    void UpdateAdMark();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Image> _choosenMark;
    engine::Handle<engine::Image> _activeOutline;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Text> _price;
    engine::Handle<engine::Image> _rvPriceMark;
    DestroyRagdollUIOptionData _data;
};

/// The pit console's panel: the four machines, which of them stands in the pit, and the ways to unlock the rest.
class DestroyRagdollZoneUpgradeUI final : public MiniGameUI {
public:
    /// The machine to show in the pit, chosen or only looked at.
    static inline engine::Event<int> OnChangeActiveSkin;

    static DestroyRagdollZoneUpgradeUI& Build(engine::Object& object);

    void UpdateOptionsList();
    void OnOptionButtonClicked(int number);
    void OnBuyButtonClicked(int number);
    void OpenSkin(int skinNumber);
    int ActiveOptionNumber() const { return _activeOptionNumber; }

private:
    void Start() override;
    void OnEnable() override;
    void OnExitButtonClicked() override;

    std::vector<engine::Handle<DestroyRagdollUIOptionButton>> _buttons;
    const DestroyNPCZoneSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    int _activeOptionNumber = 0;
};

} // namespace sequora
