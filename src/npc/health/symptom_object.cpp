/*
 * Runs one symptom from its building on a body to its discovery. Changes of check zone, tool in
 * hand and ultraviolet light go through TryToEnable, which switches the symptom on or off. While
 * it is on, StartLooking times the player's look, and a look held to the end goes to
 * SuccessDetection, which also takes finds made by spray. That shows the mark, pays and tells the
 * listeners. Being found, sprayed and dead are separate flags. Build must come before the rest, as
 * it sets the pointers they read.
 */
#include "npc/health/symptom_object.h"

#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/decal.h"
#include "engine/render/particle_system.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/global_functions.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/health/symptom_settings.h"
#include "player/health/player_health_handler.h"
#include "player/interaction/look_volume.h"
#include "player/stations/mini_game.h"
#include "player/tools/tool_handler.h"
#include "player/tools/uv_mode_button.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>

namespace sequora {
namespace {

/// The tutorial lets the player find things three times as fast.
constexpr float TutorialLookFactor = 0.33f;

bool IsTemperature(SymptomTypes kind) {
    return kind == SymptomTypes::Suspicious_Temperature || kind == SymptomTypes::Danger_Temperature;
}

} // namespace

const SymptomCheckSettings& SymptomCheckSettings::Load() {
    return engine::LoadSettings<SymptomCheckSettings>("npc/symptom_check");
}

// DefaultRenderQueue below queue::Unmasked and SprayRenderQueue at or above it let IsGlowing know
// a sprayed mark by its queue alone. DetectDuration must be positive because LookRoutine divides
// by a time made from it.
void SymptomCheckSettings::Check(const engine::JsonIn& in) const {
    in.Require(DetectDuration > 0, "DetectDuration", "must be above 0");
    in.Require(VisionAngleRange.x <= VisionAngleRange.y, "VisionAngleRange", "must not run backwards");
    in.Require(DefaultRenderQueue < engine::queue::Unmasked && SprayRenderQueue >= engine::queue::Unmasked,
               "SprayRenderQueue", "must reach queue::Unmasked, and DefaultRenderQueue stay below it");
}

SymptomObject& SymptomObject::Build(engine::Object& object, const SymptomSettings& symptom, engine::Vec3 size,
                                    engine::Vec3 center) {
    SymptomObject& self = object.Add<SymptomObject>();
    self._symptom = &symptom;
    self._settings = &SymptomCheckSettings::Load();
    // Taken before SprayGlow is added, or a kind without a mark would treat the glow as its mark.
    // With no child the handle stays empty, so later uses test it first.
    if (object.ChildCount() > 0) self._visibleObject = object.Child(0);
    static const engine::ParticleLook sprayGlow = engine::LoadSettings<engine::ParticleLook>("effects/spray_glow");
    self._detectedSprayFx = object.AddChild("SprayGlow").Add<engine::ParticleSystem>(sprayGlow);
    self._collider = AddLookVolume(object, Layers::Interactable, size, center);
    // Comes after the pointers are set, since Disable reads _symptom through CanBeVisible.
    self.Disable();
    return self;
}

void SymptomObject::OnEnable() {
    Interactable::OnEnable();
    Listen(UVModeButton::OnUVModeStatusChanged, [this] {
        if (_isInCheckZone && _symptom->IsRequireUVMode) TryToEnable();
    });
    // This runs outside a check zone too, where TryToEnable only keeps the symptom off. The shared
    // _activeTool is written before TryToEnable reads it.
    Listen(ToolHandler::OnActivateToolType, [this](ToolTypes tool) {
        _activeTool = tool;
        TryToEnable();
    });
    Listen(PlayerHealthHandler::OnUpdateHealth, [this](float health) {
        const engine::Vec2 range = _settings->HealthDetectDurationCoefficient;
        // A straight line between the two factors: with 1.6 and 1, half health gives 1.6 + 0.5 *
        // (1 - 1.6) = 1.3. The clamp keeps a health outside 0..1 from running past either end.
        _healthDetectDurationCoefficient = range.x + std::clamp(health, 0.0f, 1.0f) * (range.y - range.x);
    });
    Listen(MiniGame::OnStartMiniGame, [this] { StopLooking(); });
}

bool SymptomObject::DontNeedToCheckAngle() const { return _symptom->Type == SymptomTypes::Danger_UV_VirusFingerprints; }

const std::string& SymptomObject::Name() const { return _symptom->GetLocalization(); }

void SymptomObject::LoadDetectedState(bool isDetected, bool isDetectedBySpray) {
    _isDetected = isDetected;
    _isDetectedBySpray = isDetectedBySpray;
    if (isDetectedBySpray)
        EnableDetectedBySprayState(true);
    else
        DisableDetectedBySprayState();
}

void SymptomObject::EnableDetectedBySprayState(bool isLoaded) {
    SetMarkQueue(_settings->SprayRenderQueue);
    // The queue is set in any case, but on a load outside a check zone the sparkle waits until
    // Enable runs inside one. A system that already emits is left alone, as Enable can come here
    // many times.
    if ((isLoaded && !_isInCheckZone) || _detectedSprayFx->IsEmitting()) return;
    _detectedSprayFx->Play();
}

void SymptomObject::DisableDetectedBySprayState() {
    SetMarkQueue(_settings->DefaultRenderQueue);
    StopSprayFx();
}

void SymptomObject::SetMarkQueue(int queue) {
    for (const engine::Handle<engine::Decal>& mark : Owner().GetAllInChildren<engine::Decal>())
        mark->SetRenderQueue(queue);
}

void SymptomObject::StopSprayFx() { _detectedSprayFx->Stop(); }

bool SymptomObject::IsGlowing() const {
    const std::vector<engine::Handle<engine::Decal>> marks = Owner().GetAllInChildren<engine::Decal>();
    // all_of is true for an empty list, so without the first test a kind with no decal would count
    // as glowing.
    return !marks.empty() && std::ranges::all_of(marks, [this](const engine::Handle<engine::Decal>& mark) {
        return mark->RenderQueue() >= _settings->SprayRenderQueue;
    });
}

bool SymptomObject::IsSparkling() const { return _detectedSprayFx->IsEmitting(); }

bool SymptomObject::CanBeVisible() const {
    return !_symptom->IsRequireUVMode || SaveSystem::Data().UVIsActive || _isDetectedBySpray;
}

bool SymptomObject::CheckSpecificConditions() const {
    if (!_isInCheckZone) return false;
    const bool isUVOn = SaveSystem::Data().UVIsActive;
    const bool hasSpray = _activeTool == ToolTypes::Spray;
    const bool hasTool = _activeTool == _symptom->RequiredTool;
    // The spray is no substitute here: a kind that needs a tool but no ultraviolet light wants
    // that very tool.
    if (_symptom->IsRequireActiveTool && !_symptom->IsRequireUVMode) return hasTool;
    // Needing both, it opens to its tool under the light, to the spray in hand, or to anything
    // once it has been sprayed.
    if (_symptom->IsRequireActiveTool) return (hasTool && isUVOn) || hasSpray || _isDetectedBySpray;
    if (_symptom->IsRequireUVMode) return isUVOn || hasSpray || _isDetectedBySpray;
    return true;
}

void SymptomObject::TryToEnable() {
    if (CheckSpecificConditions())
        Enable();
    else
        Disable();
}

void SymptomObject::Enable() {
    Interactable::Enable();
    // Being visible is apart from being lookable, and Disable sets it the same way: an ordinary
    // mark stays in sight outside the zone, while an unsprayed ultraviolet one shows only if the
    // light is on at this moment.
    if (_visibleObject) _visibleObject->SetActive(CanBeVisible());
    if (_isDetectedBySpray && _isInCheckZone && !_isDeath) EnableDetectedBySprayState(false);
    CheckToCallPointers();
}

void SymptomObject::Disable() {
    Interactable::Disable();
    if (_visibleObject) _visibleObject->SetActive(CanBeVisible());
    CheckToClearPointers();
}

void SymptomObject::CheckToCallPointers() {
    if (!IsTemperature(_symptom->Type) || SaveSystem::Data().FirstThermometerSymptomPointer || _isDeath) return;
    _hasActivePointer = true;
    OnShowPointer.Raise(*this);
}

void SymptomObject::CheckToClearPointers() {
    // Disable, OnDeath and SuccessDetection can all come here; the flag lets only the first of
    // them raise the event, and only after a pointer was shown.
    if (!_hasActivePointer || !IsTemperature(_symptom->Type)) return;
    _hasActivePointer = false;
    OnClearPointer.Raise(*this);
}

void SymptomObject::OnEnterCheckZone() {
    _isInCheckZone = true;
    TryToEnable();
}

void SymptomObject::OnExitCheckZone() {
    _isInCheckZone = false;
    StopLooking();
    // Only the sparkle ends. The mark keeps its glowing queue, and Enable starts the sparkle again
    // on the next visit.
    StopSprayFx();
    Disable();
}

void SymptomObject::OnDeath() {
    // Set first, so that StopLooking raises no name event for a corpse. From here on StartLooking
    // and SuccessDetection refuse the symptom, and Enable brings back neither sparkle nor pointer.
    _isDeath = true;
    StopLooking();
    StopSprayFx();
    CheckToClearPointers();
}

bool SymptomObject::IsInView(const engine::Object& eye) const {
    return DontNeedToCheckAngle() || GlobalFunctions::CheckAngle(eye, Owner(), _settings->VisionAngleRange);
}

std::string SymptomObject::GetCursorText() const {
    return _isDetected ? "✔ " + Name() + " ✔" : engine::Localize("Cursor_HealthCheckPoint_Unknown");
}

void SymptomObject::StartLooking() {
    if (_isDeath) return;
    if (_isDetected) {
        OnStartLookAtDetectedSymptom.Raise(Name());
        return;
    }
    // Only a symptom that may be looked at now is timed: its NPC stands at a check point, with the right light or tool.
    if (_symptom->IsMeasured || !IsLookable()) return;
    _isActiveLooking = true;
    // Ends a timer left from an earlier start, so that two never count at once.
    _lookRoutine.Stop();
    _lookRoutine = StartRoutine(LookRoutine());
    OnStartLooking.Raise();
}

engine::Routine SymptomObject::LookRoutine() {
    const float tutorialFactor = Tutorial::IsUnderWay() ? TutorialLookFactor : 1.0f;
    // With the default 1.2 s, a player at no health and the tutorial under way, this is 1.2 * 1.6
    // * 0.33, about 0.63 s.
    const float targetTime = _settings->DetectDuration * _healthDetectDurationCoefficient * tutorialFactor;
    float elapsed = 0;
    while (elapsed < _settings->DetectDuration * _healthDetectDurationCoefficient * tutorialFactor) {
        elapsed += engine::Time::Delta();
        // The frame's whole delta is added, so the last share can pass 1: frames of 0.5 s against
        // a target of 1.2 s give 0.42, 0.83 and 1.25.
        OnUpdateLookTimer.Raise(elapsed / targetTime);
        co_await engine::NextFrame();
    }
    // Cleared before the find, so that a later StopLooking does not report this look as abandoned.
    _isActiveLooking = false;
    SuccessDetection(false);
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

void SymptomObject::StopLooking() {
    if (_isDetected && !_isDeath) OnStopLookAtDetectedSymptom.Raise(Name());
    if (!_isActiveLooking) return;
    _isActiveLooking = false;
    _lookRoutine.Stop();
    OnStopLooking.Raise();
}

void SymptomObject::SuccessDetection(bool bySpray) {
    if (_isDetected || _isDeath) return;
    _isDetected = true;
    _isDetectedBySpray = bySpray;
    if (_visibleObject) _visibleObject->SetActive(true);
    // A find by looking puts the mark at its default queue, except for fingerprints, whose queue
    // is left as it was.
    if (bySpray)
        EnableDetectedBySprayState(false);
    else if (!DontNeedToCheckAngle())
        DisableDetectedBySprayState();
    // The factor applies to each side: at 0.5 a cube of 0.4 m becomes one of 0.2 m, an eighth of
    // the volume. A collider that is not a box keeps its size.
    if (_symptom->IsShrinkColliderOnDetected)
        if (auto* box = dynamic_cast<engine::BoxCollider*>(_collider.Get()))
            box->SetSize(box->Size() * _symptom->ShrinkCoefficient);
    if (IsTemperature(_symptom->Type)) {
        SaveSystem::Data().FirstThermometerSymptomPointer = true;
        CheckToClearPointers();
    }
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, _settings->DetectReward);
    // Raised last, so listeners see the flags, the mark, the box and the pointer already settled.
    OnSuccessDetection.Raise(*this);
}

} // namespace sequora
