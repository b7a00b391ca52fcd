#pragma once

#include "player/tools/tool_handler.h"

namespace sequora {

class IHittable;
class Weapon;
struct KillNPCSettingsSO;
struct WeaponSettingsSO;
enum class WeaponTypes;

/// The weapon slot: the weapon tool in the player's hand. It holds one model for each weapon type, shows the one
/// that is chosen, tells the shot panel which is in hand, and pays or fines the player for every NPC that a weapon
/// or a projectile kills, by what the NPC truly was.
class WeaponsHandler final : public ToolHandler {
public:
    /// A weapon model has been taken in hand.
    static inline engine::Event<const WeaponSettingsSO&> OnUpdateActiveWeapon;

    /// One model for each weapon type, in the order of WeaponTypes, each with its Weapon.
    static WeaponsHandler& Build(engine::Object& object, engine::Camera& handsCamera,
                                 std::vector<engine::Handle<Weapon>> weapons, const KillNPCSettingsSO& killSettings);

    /// Picks the number-th weapon among those bought or rented, in the order of WeaponTypes, and takes it in hand.
    /// With fewer of them nothing changes.
    void SetActiveModel(int number) override;
    /// The weapon shown when the tool is in hand.
    Weapon& ActiveWeapon() const;
    const std::vector<engine::Handle<Weapon>>& Weapons() const { return _weapons; }

    /// Pays or fines a weapon's kill of an NPC; ignores every other target.
    void ProccessNPCKillReward(IHittable& hittable);

private:
    void OnEnable() override;
    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(SaveData& data) override;
    void CallActivateEvent() override;
    void OnOpenWeapon(WeaponTypes type);
    void OnExpireRent(WeaponTypes type);

    std::vector<engine::Handle<Weapon>> _weapons;
    const KillNPCSettingsSO* _killSettings = nullptr; ///< Settings live as long as the program.
};

} // namespace sequora
