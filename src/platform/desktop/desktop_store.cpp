/*
 * Runs a purchase from its window to its delayed answer. Purchase opens the window and keeps the
 * request in _asking; a click on either button leads to Answer, which closes the window, stores
 * the end of a subscription and queues the callback. Run then delivers the queue in the Input
 * phase.
 */
#include "platform/desktop/desktop_store.h"

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/storage/preferences.h"

using namespace engine;

namespace platform {

DesktopStore::DesktopStore(std::shared_ptr<const DesktopLooks> looks) : _looks(std::move(looks)) {}

DesktopStore::~DesktopStore() = default;

void DesktopStore::Purchase(const Product& product, std::function<void(PurchaseResult)> onDone) {
    // A second request leaves the open window alone and is told Failed through the queue, not from
    // within this call.
    if (_asking) {
        // One purchase at a time, as on a phone.
        _answers.emplace_back(std::move(onDone), PurchaseResult::Failed);
        return;
    }
    const StoreWindowParts window = _looks->MakeStoreWindow(product, PriceText(product));
    _asking = Asking{.Product = product,
                     .OnDone = std::move(onDone),
                     .Window = window.Screen,
                     .OnBuy = window.Buy->OnClick.Subscribe([this] { Answer(PurchaseResult::Purchased); }),
                     .OnCancel = window.Cancel->OnClick.Subscribe([this] { Answer(PurchaseResult::Cancelled); })};
}

std::string DesktopStore::PriceText(const Product& product) const { return Format("${0}", product.Price); }

bool DesktopStore::IsSubscriptionActive(const std::string& productId) const {
    const std::string until = Preferences::Current().GetString(SubscriptionKey(productId));
    // Text that is no date counts as not subscribed. At the end moment itself the subscription is
    // already over.
    const std::optional<DateTime> end = DateTime::Parse(until);
    return end && Calendar::UtcNow() < *end;
}

void DesktopStore::Answer(PurchaseResult result) {
    // Moving out leaves the optional engaged, so it needs the reset too, or later purchases would
    // all fail. The local keeps the callback and both click subscriptions alive until this method
    // returns.
    Asking asking = std::move(*_asking);
    _asking.reset();
    asking.Window->Destroy();
    if (result == PurchaseResult::Purchased && asking.Product.SubscriptionDays > 0) {
        // Counted from now and written over any earlier end. It is stored before the callback is
        // queued, so the caller can already see the subscription as active.
        const DateTime end = Calendar::UtcNow().AddDays(asking.Product.SubscriptionDays);
        Preferences::Current().SetString(SubscriptionKey(asking.Product.Id), end.ToString());
    }
    // The store answers in the frame after the touch, as a phone's would.
    _answers.emplace_back(std::move(asking.OnDone), result);
}

void DesktopStore::Run(Phase phase) {
    if (phase != Phase::Input || _answers.empty()) return;
    // A callback may call Purchase and so add to _answers; the swap keeps that out of this loop.
    for (auto answers = std::exchange(_answers, {}); auto& [onDone, result] : answers) onDone(result);
}

} // namespace platform
