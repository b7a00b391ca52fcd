#pragma once

#include "engine/core/color.h"
#include "zones/camp/camp_types.h"
#include "zones/camp/camp_upgrade_ui.h"

namespace sequora {

struct CampHouseResourceSettingsSO;
struct SaveData;

/// A store's panel: the stock against its room and the nightly need, a unit or a fill to buy, and the next level.
class CampHouseResourceUI final : public CampUpgradeUI {
public:
    /// Raised at every refresh of a store at its top level.
    static inline engine::Event<CampResourceTypes> OnUpgradeCampResourceToMax;

    engine::Event<CurrencyData> OnBuyItemClicked;
    engine::Event<CurrencyData> OnBuyAllClicked;

    /// `icon` is the store's supply.
    static CampHouseResourceUI& Build(engine::Object& object, std::string icon);

    /// `consumeSpeed` is what the coming night needs; the panel keeps it while it is open.
    void Initialize(const CampHouseResourceSettingsSO& settings, const SaveData& data, int consumeSpeed);
    void UpdateData(const SaveData& data);
    void UpdateResources(const SaveData& data);
    void UpdateButtons(const SaveData& data);

    const CurrencyData& OneItemPrice() const { return _oneItemPrice; }
    const CurrencyData& AllItemPrice() const { return _allItemPrice; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBuyItemClick();
    void OnBuyAllClick();

    engine::Handle<engine::Button> _buyItemButton;
    engine::Handle<engine::Text> _buyItemButtonPrice;
    engine::Handle<engine::Button> _buyAllButton;
    engine::Handle<engine::Text> _buyAllButtonPrice;
    engine::Color _enoughColor;
    engine::Color _notEnoughColor;
    engine::Color _maxEnoughColor;

    const CampHouseResourceSettingsSO* _settings = nullptr;
    CurrencyData _oneItemPrice;
    CurrencyData _allItemPrice;
    int _consumeSpeed = 0;
};

} // namespace sequora
