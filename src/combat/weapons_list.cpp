#include "combat/weapons_list.h"

#include "engine/core/enum.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

namespace sequora {

const WeaponsList& WeaponsList::Load() { return engine::LoadSettings<WeaponsList>("combat/weapons"); }

const WeaponSettings& WeaponsList::Get(WeaponTypes type) const {
    return Weapons.at(static_cast<std::size_t>(engine::ToInt(type)));
}

void WeaponsList::Check(const engine::JsonIn& in) const {
    bool isInOrder = Weapons.size() == static_cast<std::size_t>(engine::EnumCount<WeaponTypes>);
    for (std::size_t index = 0; isInOrder && index < Weapons.size(); ++index)
        isInOrder = engine::ToInt(Weapons[index].Type) == static_cast<int>(index);
    in.Require(isInOrder, "Weapons", "needs one entry for each weapon, in the order of WeaponTypes");
}

} // namespace sequora
