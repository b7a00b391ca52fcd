#pragma once

#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace sequora {

struct CampHouseResourceSettingsSO;
struct SaveData;

/// While the camp's refill is bought, the stores are topped up at their unit prices each time the player goes to
/// bed, as far as the wallet allows, and a supply officer stands about the camp at one of a few spots.
class CampAutoResourceHandler final : public engine::Behaviour {
public:
    /// After every refill pass, whether or not anything was bought.
    static inline engine::Event<> OnBuyCampResource;

    /// `spots` are where the officer may stand, facing their way; his idle there is the one of its number.
    static CampAutoResourceHandler& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> spots);

    /// Tops up each store in turn; a store that the wallet cannot fill leaves the next one to try.
    void Refill(SaveData& data);
    bool IsOfficerShown() const;

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void OnStartMiniGame(MiniGames type);
    /// Shows the officer at a spot drawn anew, doing what he does there.
    void ActivateContainer();

    std::vector<const CampHouseResourceSettingsSO*> _stores;
    engine::Handle<engine::Object> _container;
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<engine::Object>> _points;
    /// The animator's spot number, and the trigger that makes it take the idle of that number.
    std::string _idleKey = "Idle";
    std::string _triggerKey = "AnimTrigger";
};

} // namespace sequora
