#include "platform/desktop/desktop_store.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/storage/preferences.h"
#include "ui/kit/kit.h"

using namespace engine;
using namespace sequora;

namespace platform {

DesktopStore::~DesktopStore() = default;

void DesktopStore::Purchase(const Product& product, std::function<void(PurchaseResult)> onDone) {
    if (_asking) {
        // One purchase at a time, as on a phone.
        _answers.emplace_back(std::move(onDone), PurchaseResult::Failed);
        return;
    }
    Object& object = Object::Create("StoreScreen");
    object.KeepAcrossScenes();
    kit::MakeScreen(object, kit::Order::Confirmation, 50);
    const kit::WindowParts window =
        kit::AddWindow(object, "StoreConfirmation", {.Title = "Store_Title", .Icon = "ads/store", .Size = {640, Auto}});
    Object& card = kit::AddCard(window.Body, {.IsRow = true});
    kit::AddValue(card, product.Title, {.Name = "StoreProduct", .Box = box::Grow(), .Align = anchor::Left});
    kit::AddValue(card, PriceText(product), {.Name = "StorePrice", .Color = kit::theme::Money});
    if (product.SubscriptionDays > 0)
        kit::AddLabel(window.Body, "", {.Name = "StoreTerm"}).SetText(Localize("Store_Term", product.SubscriptionDays));
    kit::AddLabel(window.Body, "Store_NoCharge", {.Color = kit::theme::Muted});
    Object& row = kit::AddRow(window.Body, {.Box = box::Sized(Auto, kit::theme::ButtonHeight)});
    Button& cancel =
        kit::AddButton(row, "StoreCancel", {.Label = "Store_Cancel", .Box = box::Grow(), .Key = Key::Escape});
    Button& buy = kit::AddButton(
        row, "StoreBuy", {.Label = "Store_Buy", .Look = kit::Look::Primary, .Box = box::Grow(), .Key = Key::Enter});

    _asking = Asking{.Product = product,
                     .OnDone = std::move(onDone),
                     .Window = object,
                     .OnBuy = buy.OnClick.Subscribe([this] { Answer(PurchaseResult::Purchased); }),
                     .OnCancel = cancel.OnClick.Subscribe([this] { Answer(PurchaseResult::Cancelled); })};
}

std::string DesktopStore::PriceText(const Product& product) const { return Format("${0}", product.Price); }

bool DesktopStore::IsSubscriptionActive(const std::string& productId) const {
    const std::string until = Preferences::Current().GetString(SubscriptionKey(productId));
    const std::optional<DateTime> end = DateTime::Parse(until);
    return end && Calendar::UtcNow() < *end;
}

void DesktopStore::Answer(PurchaseResult result) {
    Asking asking = std::move(*_asking);
    _asking.reset();
    asking.Window->Destroy();
    if (result == PurchaseResult::Purchased && asking.Product.SubscriptionDays > 0) {
        const DateTime end = Calendar::UtcNow().AddDays(asking.Product.SubscriptionDays);
        Preferences::Current().SetString(SubscriptionKey(asking.Product.Id), end.ToString());
    }
    // The store answers in the frame after the touch, as a phone's would.
    _answers.emplace_back(std::move(asking.OnDone), result);
}

void DesktopStore::Run(Phase phase) {
    if (phase != Phase::Input || _answers.empty()) return;
    for (auto answers = std::exchange(_answers, {}); auto& [onDone, result] : answers) onDone(result);
}

} // namespace platform
