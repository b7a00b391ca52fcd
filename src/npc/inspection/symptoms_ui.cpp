/*
 * Keeps a heads-up list of the findings on one NPC at a time, driven by events. A look or an
 * arrival picks _activeNPC, detections and readings add or refresh lines, and a decision or a
 * death lets the NPC go. UpdateNPCInfo rebuilds the list, while ShowSymptomPanel adds a single
 * line. Two separate states govern visibility: _isActive says that the list is wanted, and
 * IsCovered that a station or an open bag hides it for now. The panel's height is computed by
 * hand, so code that switches lines on or off must call FitToRows afterwards.
 */
#include "npc/inspection/symptoms_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/health/npc_health.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/stations/mini_game.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/thermometers_handler.h"
#include "player/vision/vision.h"

namespace sequora {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float SlotFadeSeconds = 0.5f;
constexpr float BannerDelay = 0.2f;
constexpr float TutorialInfoSeconds = 2;
constexpr float FlyGrowSeconds = 0.5f;
constexpr float FlySeconds = 0.5f;
constexpr float BannerStartScale = 1.6f;
constexpr float BannerGrowSeconds = 0.33f;
constexpr float BannerWaitSeconds = 0.5f;
constexpr float BannerFlySeconds = 0.4f;
constexpr engine::Vec3 BannerStartOffset{0, 200, 0};
constexpr engine::Color InfectionTint = engine::Color::Hex(0xD9563F, 0.6f);
constexpr engine::Color SuspicionTint = engine::Color::Hex(0xE8923A, 0.45f);

/// Stations whose panels the list would cover.
bool Covers(MiniGames kind) {
    switch (kind) {
    case MiniGames::Buy:
    case MiniGames::CampResource:
    case MiniGames::CampLiving:
    case MiniGames::SequoraUpgrade:
    case MiniGames::EnergyGenerator:
    case MiniGames::Lab: return true;
    default: return false;
    }
}

// Gates OnUpdateVisionNPC: an NPC seen anywhere else leaves the list as it is.
bool IsAtACheckPoint(const NPC& npc) {
    const ZoneTypes zone = npc.Data().Location.Zone;
    return zone == ZoneTypes::Check || zone == ZoneTypes::Recheck;
}

// Both degrees of danger count as one kind of reading, so finding either one retires the same
// placeholder line. IsLungs works alike.
bool IsTemperature(SymptomTypes kind) {
    return kind == SymptomTypes::Suspicious_Temperature || kind == SymptomTypes::Danger_Temperature;
}

bool IsLungs(SymptomTypes kind) {
    return kind == SymptomTypes::Suspicious_Lungs || kind == SymptomTypes::Danger_Infected_Lungs;
}

} // namespace

const SymptomUISettings& SymptomUISettings::Load() {
    return engine::LoadSettings<SymptomUISettings>("npc/symptoms_ui");
}

void SymptomUISettings::Check(const engine::JsonIn& in) const {
    // GetIcon and GetBackground fall back to the first entry, which an empty list would not have.
    in.Require(!Symptoms.empty(), "Symptoms", "must give at least one look");
    in.Require(ShakeDuration >= 0, "ShakeDuration", "must not be negative");
}

// The first match wins, so a second entry for the same danger has no effect.
const std::string& SymptomUISettings::GetIcon(SymptomDangerTypes danger) const {
    for (const SymptomPanelData& entry : Symptoms)
        if (entry.Danger == danger) return entry.PanelIcon;
    return Symptoms.front().PanelIcon;
}

const std::string& SymptomUISettings::GetBackground(SymptomDangerTypes danger) const {
    for (const SymptomPanelData& entry : Symptoms)
        if (entry.Danger == danger) return entry.PanelBackground;
    return Symptoms.front().PanelBackground;
}

// Reads the symptom slots only, so the placeholder lines for temperature and lungs are not among
// the names.
std::vector<std::string> SymptomsUI::Entries() const {
    std::vector<std::string> names;
    for (const SymptomSlot& slot : _slots)
        if (slot.Panel->IsActiveSelf()) names.emplace_back(slot.Name->GetText());
    return names;
}

void SymptomsUI::OnEnable() {
    // The placeholders are refreshed after the new line, because a temperature or lung symptom
    // that has just been found replaces its placeholder.
    Listen(SymptomObject::OnSuccessDetection, [this](SymptomObject& symptom) {
        ShowSymptomPanel(symptom, true);
        UpdateUndefinedPanels();
    });
    Listen(NPC::OnReachDestinationEvent, &SymptomsUI::OnReachDestination);
    // A decision closes the list whichever NPC it concerns, while a death counts only for the one
    // shown.
    Listen(NPC::OnInspection, [this](NPC&, ZoneTypes, bool) { OnDecisionOrDeath(); });
    Listen(NPC::OnDeath, [this](NPC& npc) {
        if (IsShownNPC(npc)) OnDecisionOrDeath();
    });
    Listen(Vision::OnUpdateVisionNPC, &SymptomsUI::OnUpdateVisionNPC);
    Listen(Syringe::OnInjectNPC, &SymptomsUI::OnInjectNPC);
    // A reading shows on its line as soon as it is taken.
    Listen(ThermometersHandler::OnFinishMeasuring, &SymptomsUI::UpdateUndefinedPanels);
    Listen(StethoscopeHandler::OnFinishListening, &SymptomsUI::UpdateUndefinedPanels);
    Listen(MiniGame::OnStartMiniGame, &SymptomsUI::OnStartMiniGame);
    Listen(MiniGame::OnExitMiniGame, &SymptomsUI::OnExitMiniGame);
    Listen(NPCBaggageInteractable::OnOpenBaggage, &SymptomsUI::OnOpenBaggage);
    Listen(NPCBaggageInteractable::OnCloseBaggage, &SymptomsUI::OnCloseBaggage);
    Listen(SymptomObject::OnStartLookAtDetectedSymptom, &SymptomsUI::OnStartLookAtDetectedSymptom);
    Listen(SymptomObject::OnStopLookAtDetectedSymptom, &SymptomsUI::OnStopLookAtDetectedSymptom);
    // The index is captured by copy, because the loop variable is gone by the time of a click. The
    // slots must all exist by now, as one added later would have no listener.
    for (int slot = 0; slot < std::ssize(_slots); ++slot)
        Listen(_slots[slot].Button->OnClick, [this, slot] { OnPressSymptomPanel(slot); });
}

void SymptomsUI::Start() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
    // Taken before the first shake. Each shake ends here and not where the panel happens to be, so
    // interrupted shakes cannot make it drift.
    _defaultPos = _panel->LocalPosition();
    _temperaturePrefix = engine::Localize("Symptom_UI_Temperature");
    _lungsPrefix = engine::Localize("Symptom_UI_Lungs");
    _lungsHealthyPrefix = engine::Localize("Symptom_UI_Lungs_Healthy");
    _allSymptomsFoundPanel->SetActive(false);
    _header->Owner().SetActive(true);
    Clear();
}

// Compares identity, not data, and is false while no NPC is active.
bool SymptomsUI::IsShownNPC(const NPC& npc) const { return _activeNPC.Get() == &npc; }

void SymptomsUI::Show() {
    _isActive = true;
    // The wish is recorded even while the list is covered, so that it can come back once the cover
    // is gone.
    if (IsCovered()) return;
    // A fade-out still running from Hide would otherwise pull against the new one.
    engine::tween::Kill(*_panelGroup);
    engine::tween::Fade(*_panelGroup, 1, FadeSeconds);
    _panelGroup->SetTakesInput(true);
}

void SymptomsUI::Hide() {
    _isActive = false;
    engine::tween::Kill(*_panelGroup);
    engine::tween::Fade(*_panelGroup, 0, FadeSeconds);
    _panelGroup->SetTakesInput(false);
}

// Looking away passes null and keeps the last NPC on show. The same NPC again changes nothing. The
// first NPC appears at once, and a change from one to another shakes the panel.
void SymptomsUI::OnUpdateVisionNPC(NPC* npc) {
    if (!npc || !IsAtACheckPoint(*npc) || IsShownNPC(*npc)) return;
    // Must be read before _activeNPC is replaced, as it tells whether another NPC was on show.
    const bool shakes = static_cast<bool>(_activeNPC);
    if (shakes) {
        engine::Object& panel = *_panel;
        engine::tween::Kill(panel);
        engine::tween::LocalMove(panel, _defaultPos - engine::Vec3(_settings->ShakeOffset, 0, 0),
                                 _settings->ShakeDuration);
        // With the default 0.3 s the panel moves left until 0.3 s and is back at 0.6 s. The delay
        // keeps the return from starting together with the way out.
        engine::tween::LocalMove(panel, _defaultPos, _settings->ShakeDuration).SetDelay(_settings->ShakeDuration);
    }
    _activeNPC = *npc;
    _injectedStateText->Owner().SetActive(false);
    // The verdict is replayed for an NPC injected earlier. _activeNPC must be set by now, because
    // OnInjectNPC ignores an NPC that is not shown.
    if (npc->IsInjected()) OnInjectNPC(*npc);
    // The content changes at the turning point of the shake. UpdateNPCInfo reads _activeNPC only
    // when it runs, so it fills in whoever is current by then and does nothing if the NPC has
    // gone.
    if (shakes)
        engine::tween::DelayedCall(*this, _settings->ShakeDuration, [this] { UpdateNPCInfo(); });
    else
        UpdateNPCInfo();
}

void SymptomsUI::OnReachDestination(NPC& npc, NPCNavigationTarget target) {
    if (target != NPCNavigationTarget::CheckZone && target != NPCNavigationTarget::RecheckZone) return;
    // An arrival fills an empty list without a look from the player, but never pushes out another
    // NPC. Only a look does that.
    if (_activeNPC && !IsShownNPC(npc)) return;
    OnUpdateVisionNPC(&npc);
}

// Empties the symptom lines only; the active NPC and the temperature and lungs placeholders stay
// as they are.
void SymptomsUI::Clear() {
    for (SymptomSlot& slot : _slots) {
        slot.Panel->SetActive(false);
        slot.TutorialInfo->SetAlpha(0);
    }
    _hasAnySymptoms = false;
    _noSymptomsPanel->SetActive(false);
    FitToRows();
}

// Adds up the active children of the list, with one gap fewer than lines. Three lines of 40 with a
// gap of 8 add 120 + 16 = 136 to _heightBesideList; a single line adds no gap.
void SymptomsUI::FitToRows() {
    float height = _heightBesideList;
    int lines = 0;
    for (int index = 0; index < _list->ChildCount(); ++index) {
        const engine::Object& line = _list->Child(index);
        if (!line.IsActiveSelf()) continue;
        height += line.Get<engine::Rect>()->SizeDelta().y;
        ++lines;
    }
    if (lines > 1) height += _listGap * static_cast<float>(lines - 1);
    engine::Rect& rect = *_panel->Get<engine::Rect>();
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void SymptomsUI::UpdateNPCInfo() {
    if (!_activeNPC || _activeNPC->IsDead()) return;
    NPC& npc = *_activeNPC;
    _npcName->SetText(npc.Data().Info->GetNameAsString());
    const bool allFound = npc.Health().IsAllSymptomsDetected();
    _allSymptomsFoundPanel->SetActive(allFound);
    _header->Owner().SetActive(!allFound);
    // Must come before the loop below, since ShowSymptomPanel looks for the first free slot and
    // would otherwise append to the previous NPC's lines.
    Clear();
    Show();
    UpdateUndefinedPanels();
    // These were found earlier, so they come back without the flying icon. A handle may be empty,
    // hence the first test.
    for (const engine::Handle<SymptomObject>& symptom : npc.Health().Symptoms())
        if (symptom && symptom->IsDetected()) ShowSymptomPanel(*symptom, false);
}

void SymptomsUI::ShowSymptomPanel(SymptomObject& symptom, bool isNeedFlyingIcon) {
    if (!_activeNPC) return;
    const auto& placed = _activeNPC->Health().Symptoms();
    const bool isOwn = std::ranges::any_of(placed, [&symptom](const auto& own) { return own.Get() == &symptom; });
    // A detection on another NPC must not land in this list. The UV fingerprints are let through
    // even when they are not among the NPC's own symptoms.
    if (!isOwn && symptom.Symptom().Type != SymptomTypes::Danger_UV_VirusFingerprints) return;

    // An inactive panel marks a free slot. When all are taken the symptom gets no line, but the
    // banner below is still brought up to date.
    const auto free = std::ranges::find_if(_slots, [](const SymptomSlot& slot) { return !slot.Panel->IsActiveSelf(); });
    if (free != _slots.end()) {
        SymptomSlot& slot = *free;
        const SymptomSettings& settings = symptom.Symptom();
        _hasAnySymptoms = true;
        const std::string& icon = _settings->GetIcon(settings.Danger);
        slot.Icon->SetSprite(icon);
        slot.Background->SetSprite(_settings->GetBackground(settings.Danger));
        slot.Background->SetColor(settings.Danger == SymptomDangerTypes::Infection ? InfectionTint : SuspicionTint);
        slot.Name->SetText(settings.GetLocalization());
        slot.Panel->SetActive(true);
        slot.Group->SetAlpha(0);
        engine::tween::Fade(*slot.Group, 1, SlotFadeSeconds);
        // Until the tutorial is completed, the first line opens its hint by itself; the hints of
        // the others wait for a press.
        if (!SaveSystem::Data().Tutorial.IsCompleted && free == _slots.begin()) slot.TutorialInfo->SetAlpha(1);
        slot.TutorialText->SetText(engine::Localize(settings.Danger == SymptomDangerTypes::Infection
                                                        ? "Tutorial_RedSymptom_Info"
                                                        : "Tutorial_YellowSymptom_Info"));
        FitToRows();
        if (isNeedFlyingIcon) FlyingIconEffect(icon, *slot.Icon);
    }
    // The NPC may be let go during the delay, so UpdateBanner checks for it again.
    engine::tween::DelayedCall(*this, BannerDelay, [this, isNeedFlyingIcon] { UpdateBanner(isNeedFlyingIcon); });
}

// The banner and the header take turns: one shows when the other does not, and without an NPC both
// are off. The banner flies in only after a fresh detection, not when the list is rebuilt.
void SymptomsUI::UpdateBanner(bool isNeedFlying) {
    if (!_activeNPC) {
        _allSymptomsFoundPanel->SetActive(false);
        _header->Owner().SetActive(false);
        return;
    }
    const bool allFound = _activeNPC->Health().IsAllSymptomsDetected();
    _allSymptomsFoundPanel->SetActive(allFound);
    _header->Owner().SetActive(!allFound);
    if (allFound && isNeedFlying) FlyingAllSymptomsPanel();
}

void SymptomsUI::FlyingIconEffect(const std::string& icon, engine::Image& target) {
    // It rises out of the middle of the list and settles onto the new line's icon.
    engine::Object& flying = engine::Rect::Create(*_panel, "FlyingSymptomIcon",
                                                  engine::box::Around(engine::anchor::Center, {}, engine::Vec2(56)))
                                 .Owner();
    engine::Image& image = flying.Add<engine::Image>();
    image.SetSprite(icon);
    flying.SetLocalScale(engine::Vec3(0));
    engine::tween::Scale(flying, 1, FlyGrowSeconds);
    // The flying icon is a child of the panel and moves in local coordinates, so the target's
    // world position has to be converted to the panel's space.
    const engine::Vec3 goal = _panel->InverseTransformPoint(target.Owner().Position());
    engine::tween::LocalMove(flying, goal, FlySeconds).SetDelay(FlyGrowSeconds);
    // Growing and flying take 0.5 s each, so the icon goes after 1.2 s, 0.2 s past its landing.
    // The handle covers an icon that has been destroyed before then.
    engine::tween::DelayedCall(*this, FlyGrowSeconds + FlySeconds + 0.2f,
                               [flying = engine::Handle<engine::Object>(flying)] {
                                   if (flying) flying->Destroy();
                               });
}

void SymptomsUI::FlyingAllSymptomsPanel() {
    engine::Object& banner = *_allSymptomsFoundPanel;
    const engine::Vec3 home = banner.LocalPosition();
    engine::tween::Kill(banner);
    banner.SetLocalPosition(home + BannerStartOffset);
    banner.SetLocalScale(engine::Vec3(0));
    engine::tween::Scale(banner, BannerStartScale, BannerGrowSeconds);
    // The banner grows to 1.6 until 0.33 s, holds until 0.5 s, then moves home and shrinks to 1
    // together, ending at 0.9 s.
    engine::tween::LocalMove(banner, home, BannerFlySeconds).SetDelay(BannerWaitSeconds);
    engine::tween::Scale(banner, 1, BannerFlySeconds).SetDelay(BannerWaitSeconds);
}

void SymptomsUI::UpdateUndefinedPanels() {
    if (!_activeNPC) {
        _undefinedPanelTemperature->SetActive(false);
        _undefinedPanelLungs->SetActive(false);
        FitToRows();
        return;
    }
    const NPC& npc = *_activeNPC;
    const HealthStatusData& health = *npc.Data().Health;
    const ToolsSaveData& tools = SaveSystem::Data().Tools;
    // Asks which symptoms have been detected, while the two flags below ask whether the NPC has
    // such a symptom at all, found or not.
    const auto hasFound = [&npc](auto isKind) {
        return std::ranges::any_of(npc.Health().Symptoms(), [&isKind](const auto& symptom) {
            return symptom && isKind(symptom->Symptom().Type) && symptom->IsDetected();
        });
    };
    const bool hasTemperatureKind = std::ranges::any_of(health.Symptoms, IsTemperature);
    const bool hasLungsKind = std::ranges::any_of(health.Symptoms, IsLungs);

    const bool showsTemperature = tools.IsOpen(ToolTypes::Thermometer) && !hasFound(IsTemperature);
    _undefinedPanelTemperature->SetActive(showsTemperature);
    if (showsTemperature) {
        // The number appears only for an NPC without a temperature symptom, and 0 means not
        // measured yet. A reading of 36.6 then shows as 36.6. With such a symptom the line keeps
        // "---" even after measuring, until the symptom is detected and its own line takes over.
        const bool isDefined = !hasTemperatureKind && health.MeasuredTemperature != 0;
        _undefinedPanelTemperatureImage->SetSprite(isDefined ? _definedPanelSprite : _undefinedPanelSprite);
        const std::string value =
            isDefined ? engine::ToText(health.MeasuredTemperature, 1) : std::string(UndefinedValue);
        _undefinedPanelTemperatureText->SetText(_temperaturePrefix + ": " + value + std::string(TemperatureSign));
    }
    const bool showsLungs = tools.IsOpen(ToolTypes::Stethoscope) && !hasFound(IsLungs);
    _undefinedPanelLungs->SetActive(showsLungs);
    if (showsLungs) {
        // The same rule with a flag in place of a number: "healthy" appears only after listening
        // to an NPC without a lung symptom.
        const bool isDefined = !hasLungsKind && health.IsLungsMeasured;
        _undefinedPanelLungsImage->SetSprite(isDefined ? _definedPanelSprite : _undefinedPanelSprite);
        _undefinedPanelLungsText->SetText(_lungsPrefix + ": " +
                                          (isDefined ? _lungsHealthyPrefix : std::string(UndefinedValue)));
    }
    FitToRows();
}

// The symptom lines keep their content while the panel fades out; Clear empties them when the next
// NPC is taken up. With _activeNPC gone, that NPC appears without a shake.
void SymptomsUI::OnDecisionOrDeath() {
    Hide();
    _hasAnySymptoms = false;
    _noSymptomsPanel->SetActive(false);
    _allSymptomsFoundPanel->SetActive(false);
    _header->Owner().SetActive(true);
    _activeNPC = {};
    _injectedStateText->Owner().SetActive(false);
}

void SymptomsUI::OnInjectNPC(NPC& npc) {
    if (!IsShownNPC(npc)) return;
    const bool isHealthy = npc.IsHealthy();
    const engine::Color color = isHealthy ? _healthColor : _infectedColor;
    _injectedStateText->SetText(
        engine::Format("[{0}]", engine::Localize(isHealthy ? "InjectedState_Healthy" : "InjectedState_Infected")));
    _injectedStateText->SetColor(color);
    _injectedStateText->Owner().SetActive(true);
}

void SymptomsUI::OnStartMiniGame(MiniGames kind) {
    if (Covers(kind)) {
        _isMiniGameActive = true;
        // _isActive stays true, so that OnExitMiniGame knows to bring the list back.
        if (_isActive) _panelGroup->SetAlpha(0);
        return;
    }
    if (kind != MiniGames::Inspection) return;
    for (SymptomSlot& slot : _slots) slot.TutorialInfo->SetAlpha(0);
    // Says that nothing was found only when an inspection starts with no symptom line shown for
    // this NPC.
    if (!_hasAnySymptoms) _noSymptomsPanel->SetActive(true);
    FitToRows();
}

void SymptomsUI::OnExitMiniGame(MiniGames kind) {
    _noSymptomsPanel->SetActive(false);
    FitToRows();
    if (!Covers(kind)) return;
    _isMiniGameActive = false;
    // Leaving the station is not enough while a bag is still open.
    if (_isActive && !IsCovered()) _panelGroup->SetAlpha(1);
}

// Fades as Hide does but leaves _isActive alone, which is how OnCloseBaggage knows whether to show
// the list again.
void SymptomsUI::OnOpenBaggage() {
    _isBaggageOpen = true;
    if (!_isActive) return;
    engine::tween::Kill(*_panelGroup);
    engine::tween::Fade(*_panelGroup, 0, FadeSeconds);
    _panelGroup->SetTakesInput(false);
}

void SymptomsUI::OnCloseBaggage() {
    _isBaggageOpen = false;
    // Show checks IsCovered itself, so a station that is still open keeps the list hidden.
    if (_isActive) Show();
}

// The event carries only a name, so lines are matched by their displayed text, and two lines with
// the same text both pulse. The pulse repeats until OnStopLookAtDetectedSymptom kills it.
void SymptomsUI::OnStartLookAtDetectedSymptom(const std::string& name) {
    for (SymptomSlot& slot : _slots)
        if (slot.Panel->IsActiveSelf() && slot.Name->GetText() == name)
            engine::tween::PunchScale(
                *slot.Panel, {.Strength = engine::Vec3(0.05f), .Duration = 0.5f, .Vibrato = 5, .Elasticity = 0})
                .SetLoops(engine::Tween::Forever);
}

void SymptomsUI::OnStopLookAtDetectedSymptom(const std::string& name) {
    for (SymptomSlot& slot : _slots) {
        if (slot.Name->GetText() != name) continue;
        engine::tween::Kill(*slot.Panel);
        // A pulse killed halfway leaves the line at an odd scale. Inactive lines are reset too, in
        // case one was cleared during its pulse.
        slot.Panel->SetLocalScale(engine::Vec3(1));
    }
}

void SymptomsUI::OnPressSymptomPanel(int slot) {
    // Presses are ignored while an NPC is attacking.
    if (const auto game = GameController::Instance();
        game && game->NPCManager() && game->NPCManager()->HasAttackingNPC())
        return;
    // The earlier routine must stop first, or its late fade-out could hide the hint just opened on
    // the same line. Clearing the rest leaves one hint at a time.
    _tutorialInfo.Stop();
    for (SymptomSlot& each : _slots) each.TutorialInfo->SetAlpha(0);
    _tutorialInfo = StartRoutine(ShowTutorialInfo(slot));
}

engine::Routine SymptomsUI::ShowTutorialInfo(int slot) {
    engine::tween::Fade(*_slots[slot].TutorialInfo, 1, FadeSeconds);
    co_await engine::Seconds(TutorialInfoSeconds);
    engine::tween::Fade(*_slots[slot].TutorialInfo, 0, FadeSeconds);
}

} // namespace sequora
