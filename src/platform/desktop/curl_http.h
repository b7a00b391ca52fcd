#pragma once

#include "platform/http.h"

#include <map>
#include <memory>

namespace platform {

/// Web requests through libcurl. Transfers advance once a frame and never wait.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    HttpCall Send(HttpRequest request) override;
    bool IsNetworkReachable() const override { return true; }

    /// Advances every transfer without waiting. The frame calls it; a test may too.
    void Pump();

private:
    struct Transfer;

    void Run(engine::Phase phase) override;
    void Finish(void* easy, int result);

    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
};

} // namespace platform
