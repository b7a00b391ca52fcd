/*
 * Builds the rewarded button and the HUD group that holds one. The panel component sits on a
 * holder with the button as its child, so hiding the button leaves the panel itself able to offer
 * again.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

RewardedButtonPanel& RewardedButtonPanel::Build(Object& parent, std::string name, RewardedPlacementTypes placement) {
    return Build(parent, std::move(name), placement, box::Sized(Auto, kit::theme::ButtonHeight));
}

RewardedButtonPanel& RewardedButtonPanel::Build(Object& parent, std::string name, RewardedPlacementTypes placement,
                                                const Box& box) {
    // The holder's name is made before the name is moved into the button: "Bonus" gives a holder
    // "BonusPanel" around a button "Bonus".
    Object& holder = kit::AddBox(parent, name + "Panel", box);
    RewardedButtonPanel& panel = holder.Add<RewardedButtonPanel>();
    panel._placementType = placement;
    // The ad icon is only a starting value; Activate picks the icon again for each offer.
    Button& button =
        kit::AddButton(holder, std::move(name),
                       {.Icon = RewardedAdIcons::Load().AdIcon, .Look = kit::Look::Positive, .Box = box::Fill()});
    panel._rewardedButton = button;
    panel._rewardedIcon = kit::IconOf(button);
    panel._rewardedButtonText = kit::CaptionOf(button);
    Image& face = kit::FaceOf(button);
    // Without clipping, the highlight would show beside the button at both ends of its sweep.
    face.Owner().Get<Rect>()->SetClips(true);
    Image& shine =
        kit::AddImage(face.Owner(), "Shine", "kit/glow", Color::Hex(0xFFFFFF, 0.35f), box::At({0, 0.5f}, {}, {90, 0}));
    // Anchored over the full height at the left edge; PlaceShine then changes only the x of both
    // anchors.
    shine.Owner().Get<Rect>()->SetAnchors({0, 0}, {0, 1});
    panel._shine = *shine.Owner().Get<Rect>();
    // Starts hidden to match the inactive flag, until Activate shows it.
    button.Owner().SetActive(false);
    return panel;
}

RewardedButtonsGroup& RewardedButtonsGroup::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Hud, 10);
    RewardedButtonsGroup& group = object.Add<RewardedButtonsGroup>();
    Group& panel =
        kit::AddGroup(object, "RewardedButtons", box::At(anchor::Right, {-kit::theme::Margin, 40}, {300, Auto}));
    Object& column = kit::AddColumn(panel.Owner(), {.Box = box::Fill(), .Align = anchor::Right});
    // SetShown works on this outer group, so one alpha and one input switch cover the whole
    // column.
    group._panelGroup = panel;
    group._infiniteStamina =
        RewardedButtonPanel::Build(column, "InfiniteStaminaButton", RewardedPlacementTypes::FreeMoney);
    return group;
}

} // namespace sequora
