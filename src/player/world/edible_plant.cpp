#include "player/world/edible_plant.h"

#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "foundation/day_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "player/tools/consumable_plant.h"

using namespace engine;

namespace sequora {

void EdiblePlant::OnEnable() {
    Interactable::OnEnable();
    Listen(SaveSystem::OnLoadSave, &EdiblePlant::UpdateLook);
    Listen(DayManager::OnNewDay, &EdiblePlant::UpdateLook);
}

bool EdiblePlant::IsRipe() const {
    const auto saves = SaveSystem::Instance();
    if (!saves) return false;
    const SaveData& data = SaveSystem::Data();
    return data.PlantEatenDay != data.Day.Number;
}

InteractionTypes EdiblePlant::GetInteractionType() const {
    return IsRipe() ? InteractionTypes::Eat : InteractionTypes::Empty;
}

void EdiblePlant::EnableOutline() {
    if (IsRipe()) Interactable::EnableOutline();
}

/// Once picked, the bush is out of the view's reach, and out of the button's, until it bears again. It glows again
/// only once the player comes near: the outlines' sphere hears its look volume come back.
void EdiblePlant::UpdateLook() {
    const bool isRipe = IsRipe();
    _crop->SetActive(isRipe);
    if (isRipe == IsActive()) return;
    _isActive = isRipe;
    _collider->SetEnabled(isRipe);
    if (!isRipe) DisableOutline();
}

void EdiblePlant::Interact() {
    if (!IsRipe()) return;
    SaveSystem::Data().PlantEatenDay = SaveSystem::Data().Day.Number;
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(_pickSound);
    // The sprig sets off from the bush, and comes up to the mouth.
    ConsumablePlant& sprig = Pool::Spawn(_sprig, *_mouth);
    sprig.Owner().SetPose(_crop->Position(), _crop->Rotation());
    sprig.Activate();
    sprig.Throw();
    UpdateLook();
}

} // namespace sequora
