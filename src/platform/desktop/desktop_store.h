#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "platform/desktop/desktop_looks.h"
#include "platform/store.h"

#include <memory>

#include <optional>
#include <vector>

namespace platform {

/// A store for a desktop, where nothing can be paid for: each purchase asks in a plainly labelled window that
/// charges no money, and is bought or cancelled there. A subscription runs for its days by the calendar, and is
/// kept in the preferences.
class DesktopStore final : public Store {
public:
    explicit DesktopStore(std::shared_ptr<const DesktopLooks> looks);
    ~DesktopStore() override;

    bool IsAvailable() const override { return true; }
    void Purchase(const Product& product, std::function<void(PurchaseResult)> onDone) override;
    std::string PriceText(const Product& product) const override;
    bool IsSubscriptionActive(const std::string& productId) const override;

    static std::string SubscriptionKey(const std::string& productId) { return "Store.Subscription." + productId; }

private:
    struct Asking {
        platform::Product Product;
        std::function<void(PurchaseResult)> OnDone;
        engine::Handle<engine::Object> Window;
        engine::Subscription OnBuy;
        engine::Subscription OnCancel;
    };

    void Run(engine::Phase phase) override;
    void Answer(PurchaseResult result);

    std::shared_ptr<const DesktopLooks> _looks;
    std::optional<Asking> _asking;
    std::vector<std::pair<std::function<void(PurchaseResult)>, PurchaseResult>> _answers;
};

} // namespace platform
