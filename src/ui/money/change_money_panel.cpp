/*
 * Fills one line of the money changes with a reason, a signed amount, a colour and an icon, all
 * chosen by whether the entry holds a profit or a loss.
 */
#include "ui/money/change_money_panel.h"

#include "engine/canvas/text.h"
#include "engine/core/localization.h"

using namespace engine;

namespace sequora {

void ChangeMoneyPanel::Initialize(const MoneyChange& entry) {
    const bool isProfit = std::holds_alternative<ProfitData>(entry);
    if (isProfit) {
        const ProfitData& profit = std::get<ProfitData>(entry);
        _reason->SetText(Localize(Format("ChangeResource_Profit_{0}", profit.Type)));
        // The sign comes from the kind of entry: an amount of 250 reads "+250$" here and "-250$"
        // as a loss.
        _amount->SetText(Format("+{0}$", profit.Amount));
    } else {
        const LossData& loss = std::get<LossData>(entry);
        _reason->SetText(Localize(Format("ChangeResource_Loss_{0}", loss.Type)));
        _amount->SetText(Format("-{0}$", loss.Amount));
    }
    _amount->SetColor(isProfit ? _profitColor : _lossColor);
    // Both icons are set each time, so a reused panel does not keep the other one.
    _profitIcon->SetActive(isProfit);
    _lossIcon->SetActive(!isProfit);
}

} // namespace sequora
