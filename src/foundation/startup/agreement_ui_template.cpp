/*
 * Builds the agreement screen: a titled window with a description and an accept button, wired to
 * an AgreementUI.
 */
#include "foundation/startup/agreement_ui.h"
#include "ui/kit/kit.h"
#include "ui/loading/init_ui.h"

namespace sequora {

AgreementUI& AgreementUI::Build(engine::Object& object, InitUI& initUI) {
    kit::MakeScreen(object, kit::Order::Loading, 1);
    const kit::WindowParts window = kit::AddWindow(object, "AgreementPanel", {.Title = "Agreement_Header"});
    kit::AddLabel(window.Body, "Agreement_Description");

    AgreementUI& agreement = object.Add<AgreementUI>();
    agreement._initUI = initUI;
    agreement._acceptButton =
        kit::AddButton(window.Body, "AcceptButton", {.Label = "Agreement_Accept", .Look = kit::Look::Primary});
    agreement._ftuePanel = window.Group.Owner();
    // Only the window's object is switched off. AgreementUI sits on the screen's object, so its
    // Start can still run and begin the loading.
    agreement._ftuePanel->SetActive(false);
    return agreement;
}

} // namespace sequora
