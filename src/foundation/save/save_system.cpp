#include "foundation/save/save_system.h"

#include "combat/fight/boss_fight_handler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "foundation/startup/initializer.h"
#include "monetization/ads_system.h"

namespace sequora {

using engine::Time;

namespace {

/// Far beyond any game played, yet far enough from the end of an int that counting on never overflows.
constexpr int LastDay = 1'000'000;

} // namespace

SaveSystem::SaveSystem(SaveSystemOptions options) : _options(options), _data(std::make_unique<SaveData>()) {}

SaveSystem::~SaveSystem() = default;

SaveData& SaveSystem::Data() { return *Instance()->_data; }
PlayerResourceData& SaveSystem::Resources() { return Data().Resources; }
ShopData& SaveSystem::ShopData() { return Data().Shop; }
PurchasesData& SaveSystem::Purchases() { return Data().IAP; }
AdsData& SaveSystem::Ads() { return Data().Ads; }
SettingsData& SaveSystem::Settings() { return Data().Settings; }

void SaveSystem::AfterInit() {
    SingletonBehaviourDontDestroy::AfterInit();
    Load();
    StartRoutine(AutoSave());
}

void SaveSystem::OnEnable() {
    const auto saveBeforeAd = [this] { SaveIfOlderThan(_options.AutoSaveBeforeAdCooldown); };
    Listen(GameController::OnLoadScene, &SaveSystem::OnLoadScene);
    Listen(AdsSystem::OnShowInterstitial, saveBeforeAd);
    Listen(AdsSystem::OnShowRewarded, saveBeforeAd);
    Listen(BossFightHandler::OnStartBossFight, [this] { _isBossFightActive = true; });
    Listen(BossFightHandler::OnExitBossFightMode, [this] { _isBossFightActive = false; });
}

void SaveSystem::Load() {
    // Reading into a new record is the whole repair: whatever the file lacks keeps its new-game value.
    *_data = SaveData();
    engine::SaveStore::Current().Load(FileName, *_data);
    // The game counts on from the day and picks by it everywhere; a day out of range can only be damage.
    if (const int day = std::clamp(_data->Day.Number, 0, LastDay); day != _data->Day.Number) {
        engine::log::Warning("save.json: Day.Number: {} is out of range; day {} is played", _data->Day.Number, day);
        _data->Day.Number = day;
    }
}

void SaveSystem::OnLoadScene() {
    Load();
    if (std::exchange(_isInitLoading, false)) {
        ++_data->Analytics.SessionCount;
        _data->Sessions.OnEnterGameScene();
    }
    PublishRecord();
    _lastSaveTime = Time::Now();
}

void SaveSystem::PublishRecord() {
    // A save in the middle would have those who are yet to load copy their empty state over the record.
    _isPublishing = true;
    OnLoadSave.Raise(*_data);
    _isPublishing = false;
    if (const auto held = std::exchange(_heldSave, std::nullopt)) Write(held->ShowMessage);
}

void SaveSystem::Save(bool showMessageAboutSave, bool ignoreBlockers) {
    if (IsSaveSwitchedOff() || (_isBossFightActive && !ignoreBlockers)) return;
    if (_isPublishing)
        _heldSave = HeldSave{showMessageAboutSave || (_heldSave && _heldSave->ShowMessage)};
    else
        Write(showMessageAboutSave);
}

bool SaveSystem::SaveFromPause() { return !_isBossFightActive && Write(false, true); }

engine::Routine SaveSystem::AutoSave() {
    co_await engine::Seconds(_options.AutoSaveCooldown);
    while (true) {
        SaveIfOlderThan(_options.AutoSaveCooldown);
        co_await engine::Seconds(_options.AutoSaveCheckCooldown);
    }
}

void SaveSystem::SaveIfOlderThan(float seconds) {
    if (Time::Now() - _lastSaveTime > seconds) Save();
}

bool SaveSystem::IsSaveSwitchedOff() const {
    // A tester switches the sound off to replay from the same save.
    const auto initializer = Initializer::Instance();
    const bool isTestBuild = initializer && initializer->BuildType() == BuildTypes::Test;
    return _options.IsSaveDisabled || (isTestBuild && !_data->Settings.Sound);
}

bool SaveSystem::Write(bool showMessage, bool waitsForDisk) {
    _lastSaveTime = Time::Now();
    OnPrepareSave.Raise();
    _data->Sessions.UpdateSession(Time::Now());
    OnSave.Raise(showMessage);
    engine::SaveStore& store = engine::SaveStore::Current();
    if (waitsForDisk) return store.Save(FileName, *_data);
    store.SaveLater(FileName, *_data);
    return true;
}

} // namespace sequora
