/*
 * Fills the research panel from the save and a stage's requirement, and reacts to its buttons.
 * Initialize writes the header, progress and price, then SetupRequirements lays out the rows
 * through ShowRow, which also binds their tip and top-up buttons. A finished ad grants its item
 * and calls Refill, which runs Initialize again with the remembered arguments. Between refills,
 * only the money row follows changes, through OnChangeResource.
 */
#include "zones/lab/laboratory_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "monetization/rewarded_button_panel.h"
#include "zones/lab/lab_settings.h"
#include "zones/lab/laboratory.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float TipFade = 0.2f;

// The key doubles as the stem of the tip's key: SetupRequirements appends "_Tip" to it, so each
// name needs a matching tip entry in the localization.
std::string_view NPCNameKey(const LabResearchNPCRequirementData& npc) {
    if (!npc.UseGenderRequirement) return "LabUI_Requirement_NPC";
    return npc.RequiredGender == NPCGenderStates::Male ? "LabUI_Requirement_NPC_Male" : "LabUI_Requirement_NPC_Female";
}

std::string_view NPCIcon(const LabResearchNPCRequirementData& npc) {
    if (!npc.UseGenderRequirement) return "lab/corpse";
    return npc.RequiredGender == NPCGenderStates::Male ? "lab/male" : "lab/female";
}

} // namespace

void LaboratoryUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(_researchButton->OnClick, &LaboratoryUI::OnResearchButtonClick);
    // The cast drops the fraction, so 99.9 counts as 99 against the price.
    Listen(PlayerResourceData::OnChangeResource,
           [this](ResourceTypes type, float amount) { OnChangeResource(type, static_cast<int>(amount)); });
}

void LaboratoryUI::Initialize(const SaveData& data, Laboratory& laboratory, const LabResearchRequirementSO& requirement,
                              int level, int totalLevels) {
    _laboratory = laboratory;
    // Kept as a pointer for Refill, so the requirement must outlive its use by this panel.
    _requirement = &requirement;
    _level = level;
    // At least 1, because the fill below divides by it. Level 2 of 4 shows "2/4" and a bar filled
    // to 0.5.
    _totalLevels = std::max(1, totalLevels);
    _header->SetText(Format("{0} #{1}", Localize("LabUI_Header"), data.Lab.VaccineCompleted + 1));
    _progressText->SetText(Localize("LabUI_ProgressText"));
    _progressStagesText->SetText(Format("{0}: {1}/{2}", Localize("LabUI_ProgressStagesText"), level, _totalLevels));
    _progressFiller->SetFill(static_cast<float>(level) / static_cast<float>(_totalLevels));
    _requirementsHeader->SetText(Localize("LabUI_RequirementsHeader"));
    _price = CurrencyData::Soft(requirement.Money);
    const bool isMet = SetupRequirements(data, requirement);
    _researchButtonActionText->SetText(Localize("LabUI_ResearchButton"));
    _researchButtonPriceText->SetText(Format("{0}$", requirement.Money));
    // isMet leaves money out, so the button stays clickable when only money is short.
    _researchButton->SetInteractable(isMet);
    OnEnterLab.Raise();
}

void LaboratoryUI::Refill() {
    // The laboratory may have gone while an ad was running, hence the check. The save is read
    // afresh, so the rows show what the ad has just granted.
    if (_laboratory && _requirement) Initialize(SaveSystem::Data(), *_laboratory, *_requirement, _level, _totalLevels);
}

void LaboratoryUI::ShowRow(int row, std::string_view nameKey, std::string_view tipKey, std::string_view icon, int held,
                           int needed, std::function<void()> topUp) {
    ResearchPanelUIData& panel = _panels[row];
    panel.Panel->SetActive(true);
    panel.Name->SetText(Localize(nameKey));
    panel.TipText->SetText(Localize(tipKey));
    panel.Icon->SetSprite(icon);
    panel.Background->SetColor(held < needed ? _notEnoughColor : _enoughColor);
    // Each row owns two slots, the tip at row * 2 and the top-up after it; row 3 uses 6 and 7, the
    // last of the array.
    _rowBindings[row * 2] = panel.TipButton->OnClick.Subscribe([this, row] { OnTipButtonClick(row); });
    // A row without a top-up, such as money, stops here: its amount is written by the caller and
    // its ad button stays hidden as built.
    if (!topUp) return;
    panel.Amount->SetText(Format("{0}/{1}", held, needed));
    const bool isShort = held < needed;
    panel.RewardedButton->Owner().SetActive(isShort);
    if (!isShort) return;
    panel.RewardedAdIcon->SetSprite(RewardedAdIcons::Load().GetIcon(SaveSystem::Data().SkipAds.HasSkipAds()));
    // The ad's callback gets its own copy of topUp, so it does not depend on this click handler,
    // whose binding Refill replaces.
    _rowBindings[row * 2 + 1] = panel.RewardedButton->OnClick.Subscribe([this, topUp = std::move(topUp)] {
        if (const auto ads = AdsSystem::Instance())
            ads->TryToShowRewarded(RewardedPlacementTypes::ExtraLabResource, *this, [this, topUp] {
                topUp();
                Refill();
            });
    });
}

bool LaboratoryUI::SetupRequirements(const SaveData& data, const LabResearchRequirementSO& requirement) {
    // Old handlers are dropped first, since a row may now stand for another requirement or be
    // hidden.
    for (Subscription& binding : _rowBindings) binding = {};
    const Laboratory& lab = *_laboratory;
    ShowRow(0, "LabUI_Requirement_Money", "LabUI_Requirement_Money_Tip", "kit/money", data.Resources.Money(),
            requirement.Money, {});
    _panels[0].Amount->SetText(Format("{0}$", requirement.Money));
    // Money keeps row 0, which OnChangeResource relies on. The others follow without gaps: with
    // only boss and baggage asked for, they take rows 1 and 2, and row 3 is hidden. Money and
    // three optional kinds fill RowCount exactly, so a further kind needs a larger RowCount.
    int row = 1;
    bool isMet = true;
    const auto add = [&](std::string_view name, std::string_view tip, std::string_view icon, int held, int needed,
                         std::function<void()> topUp) {
        ShowRow(row++, name, tip, icon, held, needed, std::move(topUp));
        isMet = isMet && held >= needed;
    };
    if (const LabResearchNPCRequirementData& npc = requirement.NPC; npc.UseNPCRequirement)
        add(NPCNameKey(npc), Format("{0}_Tip", NPCNameKey(npc)), NPCIcon(npc),
            lab.GetCollectedNPC(data, npc.UseGenderRequirement, npc.RequiredGender), npc.Amount,
            [gender = npc.RequiredGender] { SaveSystem::Data().Lab.OnCollectNPC(gender); });
    if (requirement.Boss.UseBossRequirement)
        add("LabUI_Requirement_Boss", "LabUI_Requirement_Boss_Tip", "lab/trophy", lab.GetCollectedBossReward(data),
            requirement.Boss.Amount, [key = lab.BossLabCollectable()] { SaveSystem::Resources().AddCollectable(key); });
    if (requirement.Baggage.UseBaggageRequirement)
        add("LabUI_Requirement_Baggage", "LabUI_Requirement_Baggage_Tip", "lab/baggage", lab.GetCollectedBaggage(data),
            requirement.Baggage.Amount, [keys = lab.BaggageLabCollectables()]() mutable {
                SaveSystem::Resources().AddCollectable(Random().Pick(keys));
            });
    for (; row < RowCount; ++row) _panels[row].Panel->SetActive(false);
    return isMet;
}

void LaboratoryUI::OnTipButtonClick(int row) {
    Group& tip = *_panels[row].TipPanel;
    // Clears tweens left from an earlier press, so that an old fade does not work against the new
    // one.
    tween::Kill(tip);
    tip.SetTakesInput(true);
    tip.SetAlpha(0);
    tween::Fade(tip, 1, TipFade).OnRealTime();
    // Holds a handle rather than a reference, because the panel may be destroyed before the delay
    // ends.
    tween::DelayedCall(tip, _tipPanelDuration, [tip = Handle<Group>(tip)] {
        if (!tip) return;
        tip->SetTakesInput(false);
        tween::Fade(*tip, 0, TipFade).OnRealTime();
    });
}

void LaboratoryUI::OnResearchButtonClick() {
    OnResearchClicked.Raise(_price);
    // The listeners have already run and may have taken the panel down, so the button is checked
    // before it is animated.
    if (!_researchButton) return;
    tween::Kill(_researchButton->Owner());
    tween::PunchScale(_researchButton->Owner(), {.Strength = Vec3(0.04f), .Duration = 0.2f});
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Light);
}

void LaboratoryUI::OnChangeResource(ResourceTypes type, int amount) {
    if (type != _price.CurrencyType) return;
    // Uses the same rule as ShowRow: holding exactly the price is enough.
    _panels[0].Background->SetColor(amount < _price.Amount ? _notEnoughColor : _enoughColor);
}

void LaboratoryUI::OnExitButtonClicked() {
    MiniGameUI::OnExitButtonClicked();
    for (Subscription& binding : _rowBindings) binding = {};
}

} // namespace sequora
