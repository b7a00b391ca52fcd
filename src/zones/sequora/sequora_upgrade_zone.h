#pragma once

#include "foundation/money/currency_data.h"
#include "player/stations/mini_game.h"

namespace engine {
class AudioSource;
}

namespace sequora {

class SequoraZone;
struct SaveData;
struct SequoraZoneSaveData;

/// Where the Sequora pen is enlarged, one place at a time, while the camp's generator has energy to spare.
class SequoraUpgradeZone final : public MiniGame {
public:
    /// A place was bought; the pen, its sign and the generator refresh.
    static inline engine::Event<> OnUpgradeSequoraZone;
    static inline engine::Event<ResourceTypes> OnNotEnoughCurrency;
    /// At every refresh of the panel at the largest size.
    static inline engine::Event<> OnUpgradeSequoraToMax;

    /// On an object at the station's anchor, beside the pen, which hands itself over at every load.
    static SequoraUpgradeZone& Build(engine::Object& object);

    SequoraUpgradeZone() : MiniGame(MiniGames::SequoraUpgrade) {}

    bool TryToEnterMiniGame() override;
    /// The pen and the live record's part of it, from one load to the next.
    void UpdateData(SequoraZone& zone, SaveData& data);

private:
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void OnUpgradeClicked(CurrencyData price);
    void RefreshPanel();

    engine::Handle<SequoraZone> _zone;
    SequoraZoneSaveData* _data = nullptr;
    engine::Handle<engine::AudioSource> _audio;
    engine::Subscription _upgradeSubscription;
};

} // namespace sequora
