/*
 * Readies an item for the hand and lets it go again, marked as thrown before the listeners of
 * OnConsume see it.
 */
#include "player/tools/consumable.h"

using namespace engine;

namespace sequora {

void Consumable::Activate() {
    if (_modelContainer) {
        _modelContainer->SetActive(true);
        _modelContainer->SetLocalScale(Vec3(1));
    }
    if (_model) _model->SetActive(true);
    _isThrowed = false;
}

void Consumable::Throw() {
    MarkThrowed();
    Owner().Detach();
    CallConsumeEvent();
}

} // namespace sequora
