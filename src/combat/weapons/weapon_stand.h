#pragma once

#include "economy/collectables/collectable.h"

#include <vector>

namespace engine {
class Image;
class Outline;
class Text;
} // namespace engine

namespace sequora {

struct SaveData;
struct WeaponSettingsSO;
enum class WeaponTypes;

/// The card under a weapon on the stand: a mark for each ad that its rent needs, filled for those watched, and
/// the rent's length; or, while it is rented out, the days left.
class RewardedWeaponInfoPanel final : public engine::Behaviour {
public:
    /// `marks` are all the marks the card has room for; a weapon needs no more ads than that.
    static RewardedWeaponInfoPanel& Build(engine::Object& object, engine::Object& marksContainer,
                                          std::vector<engine::Handle<engine::Image>> marks, engine::Text& rentDaysText);

    void UpdateData(bool isRented, int watchedRewards, int totalRewards, int rentDaysLeft, int totalRendDays);
    int MarkCount() const { return static_cast<int>(_rewardedMarks.size()); }

private:
    engine::Handle<engine::Object> _rewardedMarksContainer;
    std::vector<engine::Handle<engine::Image>> _rewardedMarks;
    engine::Handle<engine::Text> _rentDaysText;
};

/// A weapon on the stand that is rented by watching ads: each take plays one, and after as many as its rent terms
/// ask, the weapon is the player's for some days and leaves the stand. A weapon that is bought is never on it.
class RewardedWeaponCollectable final : public Collectable {
public:
    /// A weapon has been rented.
    static inline engine::Event<WeaponTypes> OnCollectWeapon;
    /// The rent of the chosen weapon has ended.
    static inline engine::Event<WeaponTypes> OnExpireRent;

    /// `model` is what is shown and outlined; `panel` may be absent.
    static RewardedWeaponCollectable& Build(engine::Object& object, const WeaponSettingsSO& config,
                                            engine::Object& model, engine::Outline& outline,
                                            RewardedWeaponInfoPanel* panel);

    /// The rent check: ends a rent that has run out, and shows the weapon only while it can be rented.
    void Initialize(SaveData& data) override;
    void UpdatePanelInfo();
    bool IsShown() const { return _isActive; }
    WeaponTypes Type() const;

    bool IsReadyToCollect() const override { return _isActive; }
    CursorIconTypes GetCursorIconType() const override { return AdIcon(); }
    std::string GetCollectableName() const override;
    /// Asks for an ad.
    void Collect() override;
    void EnableOutline() override;
    void DisableOutline() override;
    /// One more ad watched; the last one needed starts the rent.
    void OnSuccessfulRentRewarded();

private:
    void OnEnable() override;
    void Activate();
    void Deactivate();

    const WeaponSettingsSO* _weaponConfig = nullptr; ///< Settings live as long as the program.
    engine::Handle<engine::Object> _container;
    engine::Handle<engine::Outline> _outline;
    engine::Handle<RewardedWeaponInfoPanel> _infoPanel;
    bool _isActive = false;
};

/// The stand in the armoury: the weapons that can be rented by ads, shown after the tutorial once the player has a
/// gun. It checks the rents whenever it refreshes: on load, every morning, after an ad, and when a weapon is had.
class WeaponStand final : public engine::Behaviour {
public:
    static WeaponStand& Build(engine::Object& object, engine::Object& container, engine::Object& standModel,
                              std::vector<engine::Handle<RewardedWeaponCollectable>> weapons);

    void OnLoadSave(SaveData& data);
    void Initialize();
    const std::vector<engine::Handle<RewardedWeaponCollectable>>& Weapons() const { return _weapons; }

private:
    void OnEnable() override;

    engine::Handle<engine::Object> _container;
    engine::Handle<engine::Object> _standModel;
    std::vector<engine::Handle<RewardedWeaponCollectable>> _weapons;
};

/// The stand's pickups, one at each of `places` for every weapon rented by ads, and `header`, its sign.
WeaponStand& BuildWeaponStand(engine::Object& object, engine::Object& header,
                              const std::vector<engine::Handle<engine::Object>>& places);

} // namespace sequora
