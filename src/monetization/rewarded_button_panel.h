#pragma once

#include "engine/canvas/box.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "monetization/placement_types.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Group;
class Image;
class Rect;
class Text;
} // namespace engine

namespace sequora {

/// settings/monetization/rewarded_icons.json: what marks a reward for an ad, and one for a ticket.
struct RewardedAdIcons {
    std::string AdIcon;
    std::string SkipAdsIcon;
    ENGINE_FIELDS(AdIcon, SkipAdsIcon)

    static const RewardedAdIcons& Load();
    const std::string& GetIcon(bool skipAds) const { return skipAds ? SkipAdsIcon : AdIcon; }
};

/// A button that offers a reward for watching an ad. It shows itself only while an ad can play, is labelled from
/// its placement, and hides as soon as it is pressed; its window decides when to offer it again.
class RewardedButtonPanel final : public engine::Behaviour {
public:
    /// A button named NAME in `parent`, of the kit's look.
    /// The box is the panel's place in its parent; an Auto width takes what the parent's layout gives.
    static RewardedButtonPanel& Build(engine::Object& parent, std::string name, RewardedPlacementTypes placement,
                                      const engine::Box& box);
    static RewardedButtonPanel& Build(engine::Object& parent, std::string name, RewardedPlacementTypes placement);

    /// False, and nothing changes, while it is already offered.
    bool TryToActivate(std::function<void()> actionOnSuccess, std::string_view prefix = {},
                       std::string_view postfix = {});
    bool IsReadyToShow() const;
    void Deactivate();
    bool IsActive() const { return _isActive; }
    RewardedPlacementTypes Placement() const { return _placementType; }
    /// From now on the panel leaves its parent's layout whenever its button is hidden, so that the rest of a row
    /// stands as if it were not there.
    void CollapseWhileHidden();

private:
    void OnEnable() override;
    void OnDestroy() override { _isActive = false; }
    void Activate(std::function<void()> actionOnSuccess, std::string_view prefix, std::string_view postfix);
    void OnRewardedButtonClick();
    void OnUpdateSkipAdsAmount(int amount);
    engine::Routine ShineEffect();
    void PlaceShine();

    RewardedPlacementTypes _placementType = RewardedPlacementTypes::FreeMoney;
    engine::Handle<engine::Button> _rewardedButton;
    engine::Handle<engine::Image> _rewardedIcon;
    engine::Handle<engine::Text> _rewardedButtonText;
    /// A highlight that sweeps across the button.
    engine::Handle<engine::Rect> _shine;
    float _shineEffect = -0.25f;
    engine::RoutineHandle _shineRoutine;
    bool _isActive = false;
    bool _collapses = false;
    std::function<void()> _actionOnSuccess;
};

/// The HUD's rewarded buttons, which stand back while a station is open.
class RewardedButtonsGroup final : public engine::Behaviour {
public:
    static inline engine::Event<> OnActivateInfiniteStamina;

    static RewardedButtonsGroup& Build(engine::Object& object);

private:
    void OnEnable() override;
    void Start() override;
    void SetShown(bool isShown);

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<RewardedButtonPanel> _infiniteStamina;
};

} // namespace sequora
