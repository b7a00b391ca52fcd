/*
 * Keeps the collider and outline of an interactable in step with its active state, while a
 * tutorial can hold the outline out on its own. The block affects lighting up but not putting out,
 * so during a tutorial Enable still makes the object findable but leaves it unlit.
 */
#include "player/interaction/interactable.h"

#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {

void Interactable::OnEnable() {
    Listen(Tutorial::OnUpdateTutorialState, &Interactable::OnUpdateTutorialState);
    Listen(Tutorial::OnFinishTutorial, &Interactable::OnFinishTutorial);
}

std::string Interactable::GetCursorText() const { return Localize(Format("Cursor_{0}", _type)); }

void Interactable::EnableOutline() {
    if (_outline && !_isOutlineBlockedByTutorial) _outline->Activate();
}

void Interactable::DisableOutline() {
    if (_outline) _outline->Deactivate();
}

void Interactable::Enable() {
    _isActive = true;
    if (_collider) _collider->SetEnabled(true);
    EnableOutline();
}

void Interactable::Disable() {
    _isActive = false;
    if (_collider) _collider->SetEnabled(false);
    DisableOutline();
}

// Finishing the tutorial clears the flag but lights nothing; the outline returns with the next
// EnableOutline.
void Interactable::OnUpdateTutorialState(const TutorialStateSetting&) {
    _isOutlineBlockedByTutorial = true;
    DisableOutline();
}

} // namespace sequora
