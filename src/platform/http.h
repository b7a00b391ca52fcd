#pragma once

#include "engine/scene/world.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    /// For a POST.
    std::string Body;
    float TimeoutSeconds = 10;
    /// A longer answer fails the request.
    std::size_t MaxResponseBytes = 1 << 20;
};

struct HttpResponse {
    /// False on any failure of the transfer: no answer, a time-out, an answer too long.
    bool IsCompleted = false;
    int Status = 0;
    std::string Body;
    std::string Error;

    bool IsSuccess() const { return IsCompleted && Status >= 200 && Status <= 299; }
};

/// One request on its way. It goes on if the handle is dropped.
class HttpCall {
public:
    struct State {
        bool IsDone = false;
        HttpResponse Response;
    };

    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<const State> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state && _state->IsDone; }
    /// Meaningful once it is done.
    const HttpResponse& Response() const { return _state->Response; }

private:
    std::shared_ptr<const State> _state;
};

/// Web requests, which never hold up a frame: their transfers advance between frames.
class Http : public engine::Module {
public:
    static Http& Current() { return engine::World::Get<Http>(); }

    virtual HttpCall Send(HttpRequest request) = 0;
    /// The device can reach some network at all.
    virtual bool IsNetworkReachable() const = 0;
};

} // namespace platform
