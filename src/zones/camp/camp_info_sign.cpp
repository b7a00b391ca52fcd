/*
 * Keeps the camp's board in step with the save and the occupants. Camp events, purchases and
 * upgrades lead to UpdateInfo, which recounts everything from scratch and ends in SetWarning for
 * the lamp. Until a loaded save or the tutorial opens the camp, UpdateInfo returns at once.
 * Loading a save sets the icons and the open state but no counts; those come with the delayed
 * first redraw or the next event.
 */
#include "zones/camp/camp_info_sign.h"

#include "economy/seasons/christmas_tree_collectable.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/render/light.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {
namespace {

// A row's index here is also its index in the icon and counter lists, so a change of order or
// length must be matched in Build.
constexpr CampResourceTypes CounterOrder[] = {CampResourceTypes::Water, CampResourceTypes::Food,
                                              CampResourceTypes::Aid};
constexpr float FlashIntensity = 2.5f;
// Half a cycle: the light goes up in 0.35 s and back in 0.35 s, so it flashes every 0.7 s.
constexpr float FlashHalfPeriod = 0.35f;

} // namespace

const Text& CampInfoSign::Counter(int row) const { return *_counterTexts.at(row); }
const Text& CampInfoSign::ConditionCount(int condition) const { return *_conditionTexts.at(condition); }

void CampInfoSign::OnEnable() {
    const auto redraw = [this] { UpdateInfo(); };
    Listen(CampZone::OnUpdateCampInfo, redraw);
    Listen(CampResourceHouse::OnBuyCampResource, redraw);
    Listen(CampAutoResourceHandler::OnBuyCampResource, redraw);
    Listen(ChristmasTreeCollectable::OnBuyCampResource, redraw);
    Listen(CampResourceHouse::OnUpgradeCampResource, redraw);
    Listen(SaveSystem::OnLoadSave, &CampInfoSign::OnLoadSave);
    Listen(CampZone::OnFirstCampTutorial, [this](Vec3) { OnOpenCamp(); });
    Invoke("UpdateInfo", FirstUpdateDelay, redraw);
}

void CampInfoSign::OnLoadSave(SaveData& data) {
    const CampZoneSettingsSO& settings = _campZone->Settings();
    _isOpen = data.Tutorial.IsCompleted && data.Day.Number >= settings.DayToOpenAccessToCamp;
    _infoContainer->SetActive(_isOpen);
    for (const NPCCampConditionTypes condition : EnumValues<NPCCampConditionTypes>)
        _emojiIcons[ToInt(condition)]->SetSprite(settings.GetEmoji(condition));
    for (std::size_t row = 0; row < std::size(CounterOrder); ++row)
        _resourceIcons[row]->SetSprite(settings.GetResourceIcon(CounterOrder[row]));
}

void CampInfoSign::OnOpenCamp() {
    _isOpen = true;
    _infoContainer->SetActive(true);
    UpdateInfo();
}

void CampInfoSign::UpdateInfo() {
    if (!_isOpen) return;
    std::vector<int> counts(EnumCount<NPCCampConditionTypes>);
    for (const ZoneTargetPoint& point : _campZone->Points().Points)
        if (point.IsBusy()) ++counts[ToInt(point.Occupant->Data().CampState.Condition)];
    for (std::size_t condition = 0; condition < counts.size(); ++condition)
        _conditionTexts[condition]->SetText(Format("{0}", counts[condition]));

    const CampZoneSaveData& camp = SaveSystem::Data().Camp;
    bool isWarning = false;
    for (std::size_t row = 0; row < std::size(CounterOrder); ++row) {
        const CampResourceTypes type = CounterOrder[row];
        const int need = _campZone->GetConsumeSpeed(type);
        const int amount = camp.GetResource(type);
        // Shortage is tested first below, unlike in the store's panel: a full store of 3 against a
        // need of 4 still reads as short. With room 10 and need 4, a stock of 3 is short, 4 to 9
        // take `_fullColor` and 10 takes `_enoughColor`.
        const int capacity = _campZone->GetStockSize(type);
        // A full store reads as plenty; one that covers the night but has room reads as fine.
        const Color color = amount < need ? _notEnoughColor : amount == capacity ? _enoughColor : _fullColor;
        _counterTexts[row]->SetText(Format("<color={0}>{1}</color>/{2}", color.ToHex(), amount, capacity));
        // An empty store warns only if the coming night needs it; one such store is enough for the
        // lamp.
        if (amount <= 0 && need > 0) isWarning = true;
    }
    SetWarning(isWarning);
}

void CampInfoSign::SetWarning(bool isOn) {
    _isWarning = isOn;
    if (!isOn) {
        // The tween must stop before the resting values return, or its next step would overwrite
        // the intensity.
        _attentionLightAnimator.Kill();
        _attentionLight->Tint = _attentionLightColor;
        _attentionLight->SetIntensity(_attentionLightIntensity);
        _attentionLamp->SetColor(_attentionLightColor);
        return;
    }
    // Each redraw with a warning comes through here; a flash already running goes on instead of
    // starting over.
    if (_attentionLightAnimator.IsActive()) return;
    _attentionLight->Tint = _notEnoughColor;
    _attentionLamp->SetColor(_notEnoughColor);
    _attentionLightAnimator =
        tween::Property(*_attentionLight, &Light::Intensity, &Light::SetIntensity, FlashIntensity, FlashHalfPeriod)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopKind::Yoyo);
}

} // namespace sequora
