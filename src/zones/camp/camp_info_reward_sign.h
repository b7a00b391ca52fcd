#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace sequora {

class CampZone;

/// The convoy board by the camp's gate: what a convoy pays for each evacuee by condition, the days until the next
/// one, and whether the camp holds enough people for it.
class CampInfoRewardSign final : public engine::Behaviour {
public:
    /// On an object at the board's anchor, which lies on its face.
    static CampInfoRewardSign& Build(engine::Object& object, CampZone& zone);

    /// `day` is the stored day number; the convoy would leave the coming night.
    void UpdateValues(int day);
    const engine::Text& EvacuationDaysText() const { return *_evacuationDaysText; }
    const engine::Text& EnoughPeopleText() const { return *_enoughPeopleText; }

private:
    void OnEnable() override;
    void Start() override;

    engine::Handle<CampZone> _zone;
    engine::Handle<engine::Text> _rewardHeader;
    /// By condition: sick, healthy, happy.
    std::vector<engine::Handle<engine::Image>> _emojiIcons;
    std::vector<engine::Handle<engine::Text>> _rewardTexts;
    engine::Handle<engine::Text> _evacuationDaysText;
    engine::Handle<engine::Text> _enoughPeopleText;
    engine::Color _enoughColor;
    engine::Color _notEnoughColor;
};

} // namespace sequora
