#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class Boss;

/// The opponent's name over its health and, for a boss, its armour, at the top of the screen during a fight. Each
/// bar has a trail that catches up with a hit. Hidden while a station is in use.
class BossInfoPanel final : public engine::Behaviour {
public:
    /// Seconds from the opponent's arrival to the panel.
    static constexpr float ShowDelay = 4;

    static BossInfoPanel& Build(engine::Object& object);

    bool IsShownNow() const;
    float HealthFill() const;
    float ArmorFill() const;
    bool IsArmorBarShown() const;

private:
    void OnEnable() override;
    void OnInitializeBoss(std::string_view name);
    void OnInitializeHorde(std::string_view name);
    void Initialize(std::string_view name, bool hasArmor);
    void OnUpdateBossHealth(float health, float armor);
    void Follow(engine::Image& filler, engine::Image& trail, float share);
    void OnDefeat();
    void OnEnterMiniGame();
    void OnExitMiniGame();

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Object> _healthBarContainer;
    engine::Handle<engine::Object> _armorBarContainer;
    engine::Handle<engine::Image> _healthBarFiller;
    engine::Handle<engine::Image> _armorBarFiller;
    engine::Handle<engine::Image> _healthBarSmoothFiller;
    engine::Handle<engine::Image> _armorBarSmoothFiller;
    bool _isMiniGameActive = false;
    bool _isActive = false;
};

} // namespace sequora
