#pragma once

#include "foundation/singleton_behaviour.h"

#include <memory>
#include <optional>

namespace sequora {

struct AdsData;
struct PlayerResourceData;
struct PurchasesData;
struct SaveData;
struct SettingsData;
struct ShopData;

/// Seconds of game time.
struct SaveSystemOptions {
    float AutoSaveCheckCooldown = 5;
    /// An autosave is due when the last save is older than this.
    float AutoSaveCooldown = 10;
    /// The same for the save before an ad, from which the player may never return.
    float AutoSaveBeforeAdCooldown = 20;
    bool IsSaveDisabled = false;
};

/// Owns the saved record: reads it at start-up and again as the game scene starts, and writes it on request, on a
/// timer and before ads. Nothing is written on pause or on quitting.
class SaveSystem final : public SingletonBehaviourDontDestroy<SaveSystem> {
public:
    /// The record's key in the save store.
    static constexpr std::string_view FileName = "Sequora.Velquist";

    /// First in every save: whatever lives outside the record copies itself in.
    static inline engine::Event<> OnPrepareSave;
    /// Just before the write, with whether the player is to be told.
    static inline engine::Event<bool> OnSave;
    /// Once as the game scene starts, with the record from which everything rebuilds itself.
    static inline engine::Event<SaveData&> OnLoadSave;

    explicit SaveSystem(SaveSystemOptions options = {});
    ~SaveSystem() override;

    // The live record and its most used parts. The manager must exist.
    static SaveData& Data();
    static PlayerResourceData& Resources();
    static sequora::ShopData& ShopData();
    static PurchasesData& Purchases();
    static AdsData& Ads();
    static SettingsData& Settings();

    /// Does nothing during a fight, unless `ignoreBlockers` is set. A save asked for from OnLoadSave waits until
    /// every listener has loaded.
    void Save(bool showMessageAboutSave = false, bool ignoreBlockers = false);
    /// The pause menu's save, which only a fight can block. False if nothing was written.
    bool SaveFromPause();

private:
    void AfterInit() override;
    void OnEnable() override;

    void Load();
    void OnLoadScene();
    void PublishRecord();
    engine::Routine AutoSave();
    void SaveIfOlderThan(float seconds);
    bool IsSaveSwitchedOff() const;
    /// The autosave and the game's own saves do not hold the frame up for the disk; the pause menu's waits for it,
    /// to tell the player whether it was written. False if the disk refused.
    bool Write(bool showMessage, bool waitsForDisk = false);

    /// A save that was asked for while the listeners were loading.
    struct HeldSave {
        bool ShowMessage = false;
    };

    SaveSystemOptions _options;
    std::unique_ptr<SaveData> _data;
    std::optional<HeldSave> _heldSave;
    float _lastSaveTime = 0;
    /// The game scene has not started yet in this run.
    bool _isInitLoading = true;
    bool _isPublishing = false;
    bool _isBossFightActive = false;
};

} // namespace sequora
