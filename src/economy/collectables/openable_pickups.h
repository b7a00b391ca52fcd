#pragma once

#include "combat/weapon_types.h"
#include "economy/collectables/pickup.h"
#include "player/tools/tool_types.h"
#include "ui/pointers/pointer_types.h"

#include <optional>

namespace sequora {

struct OpenableToolSO;
struct OpenableWeaponSO;
struct SaveData;

/// A pickup that lies in its place from a given day on, until what it gives is open; it looks again at every load,
/// every new day and two seconds after it is enabled.
class OpenablePickup : public Pickup {
protected:
    void OnEnable() override;
    /// Shown and takeable from `dayToOpen` on while `isOpen` is false; hidden otherwise.
    void Check(bool isOpen, int day, int dayToOpen);
    virtual void OnLoadSave(SaveData& data) = 0;
};

/// A thermometer, stethoscope, spray or syringe on the inspection table. Taking it opens its kind of tool, with
/// one can or one syringe to start with.
class CollectableOpenableTool final : public OpenablePickup {
public:
    /// It lies ready: a pointer may show it.
    static inline engine::Event<engine::Object&, PointerTypes> OnReadyToOpenTool;
    static inline engine::Event<ToolTypes> OnOpenTool;

    static CollectableOpenableTool& Build(engine::Object& object, const OpenableToolSO& config);

    ToolTypes Tool() const { return _tool; }
    void Activate() override;

private:
    void OnLoadSave(SaveData& data) override;
    void AddToResources() override;

    ToolTypes _tool = ToolTypes::Thermometer;
    int _dayToOpen = 0;
};

/// The service pistol at the armoury. Taking it opens the weapon slot and gives the pistol for good.
class CollectableOpenableWeapon final : public OpenablePickup {
public:
    static inline engine::Event<engine::Object&, PointerTypes> OnReadyToOpenWeapon;
    static inline engine::Event<WeaponTypes> OnOpenWeapon;

    static CollectableOpenableWeapon& Build(engine::Object& object, const OpenableWeaponSO& config);

    void Activate() override;

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data) override;
    void AddToResources() override;

    WeaponTypes _weapon = WeaponTypes::Pistol_Default;
    int _dayToOpen = 0;
};

/// The pointer that shows a tool's pickup; none for a tool that has none.
std::optional<PointerTypes> PointerFor(ToolTypes type);

} // namespace sequora
