#include "player/tools/stamina_ui.h"

#include "engine/canvas/image.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "player/tools/stamina_handler.h"

using namespace engine;

namespace sequora {

StaminaUI& StaminaUI::Build(Object& object, Image& filler, Vec2 fillerRange) {
    StaminaUI& ui = object.Add<StaminaUI>();
    ui._filler = filler;
    ui._fillerRange = fillerRange;
    return ui;
}

void StaminaUI::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &StaminaUI::OnFinishLoading);
    Listen(StaminaHandler::OnChangeUVStaminaValue, &StaminaUI::OnChangeUVStaminaValue);
}

// The stored value as it is; the handler's report a frame later maps it into the range.
void StaminaUI::OnFinishLoading(const SaveData& data) { _filler->SetFill(data.UVStamina); }

void StaminaUI::OnChangeUVStaminaValue(float value) {
    _filler->SetFill(Lerp(_fillerRange.x, _fillerRange.y, Clamp01(value)));
}

} // namespace sequora
