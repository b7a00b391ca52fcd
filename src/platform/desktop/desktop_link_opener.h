#pragma once

#include "platform/link_opener.h"

namespace platform {

/// Hands web addresses to the desktop's browser.
class DesktopLinkOpener final : public LinkOpener {
public:
    void Open(const std::string& address) override;
};

} // namespace platform
