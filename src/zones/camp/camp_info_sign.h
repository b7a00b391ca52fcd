#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/tween.h"

namespace engine {
class Image;
class Light;
class Text;
} // namespace engine

namespace sequora {

class CampZone;
struct SaveData;

/// The board by the camp's gate: its occupants by condition, and every store's stock against its room, coloured by
/// whether it covers the coming night. A lamp on top flashes while a needed supply has run out. It stays blank until
/// the camp is open to the player.
class CampInfoSign final : public engine::Behaviour {
public:
    /// The first full redraw waits so long after the board is enabled, for the saved occupants to return.
    static constexpr float FirstUpdateDelay = 3;

    /// On an object at the board's anchor, which lies on its face.
    static CampInfoSign& Build(engine::Object& object, CampZone& campZone);

    bool IsOpen() const { return _isOpen; }
    bool IsWarning() const { return _isWarning; }
    const engine::Text& Counter(int row) const;
    const engine::Text& ConditionCount(int condition) const;

    void UpdateInfo();

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void OnOpenCamp();
    void SetWarning(bool isOn);

    engine::Handle<engine::Object> _infoContainer;
    engine::Handle<CampZone> _campZone;
    engine::Handle<engine::Light> _attentionLight;
    engine::Handle<engine::Image> _attentionLamp;
    engine::Tween _attentionLightAnimator;
    engine::Color _attentionLightColor;
    float _attentionLightIntensity = 0;
    /// By condition: sick, healthy, happy.
    std::vector<engine::Handle<engine::Image>> _emojiIcons;
    std::vector<engine::Handle<engine::Text>> _conditionTexts;
    /// Water, food and aid, in this order.
    std::vector<engine::Handle<engine::Image>> _resourceIcons;
    std::vector<engine::Handle<engine::Text>> _counterTexts;
    engine::Color _enoughColor;
    engine::Color _fullColor;
    engine::Color _notEnoughColor;
    bool _isOpen = false;
    bool _isWarning = false;
};

} // namespace sequora
