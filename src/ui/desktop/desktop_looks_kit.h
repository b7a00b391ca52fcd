#pragma once

#include "platform/desktop/desktop_looks.h"

namespace sequora {

/// The desktop's ad card, ad banner and store window, drawn with the widget kit and plainly labelled: an ad here is a
/// placeholder, and a purchase charges nothing.
class KitDesktopLooks final : public platform::DesktopLooks {
public:
    platform::AdCardParts MakeAdCard(bool isRewarded) const override;
    engine::Handle<engine::Object> MakeBanner(platform::BannerPosition position, int width) const override;
    platform::StoreWindowParts MakeStoreWindow(const platform::Product& product,
                                               const std::string& price) const override;
};

} // namespace sequora
