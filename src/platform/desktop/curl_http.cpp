/*
 * Drives web requests through one curl multi handle. Send sets up an easy handle and registers it,
 * Pump lets curl move whatever data is ready, and Finish turns a completed transfer into a
 * response. A Transfer is owned by _transfers under its easy handle, while its State is shared
 * with the caller's HttpCall and so can outlive it. No data moves between pumps.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace platform {

// Holds what curl points to while a request runs: the body, the header list and the object passed
// to Write. It must keep its address until the easy handle is cleaned up.
struct CurlHttp::Transfer {
    HttpRequest Request;
    std::shared_ptr<HttpCall::State> State = std::make_shared<HttpCall::State>();
    curl_slist* Headers = nullptr;
    bool IsTooLong = false;

    ~Transfer() { curl_slist_free_all(Headers); }

    // Returning a count other than the one received makes curl abort the transfer. With a limit of
    // 10 and 8 bytes stored, 2 more fit, but 3 more set IsTooLong and stop it.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::string& body = transfer.State->Response.Body;
        const std::size_t length = size * count;
        if (body.size() + length > transfer.Request.MaxResponseBytes) {
            transfer.IsTooLong = true;
            return 0;
        }
        body.append(data, length);
        return length;
    }
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Easy handles go before the multi handle, and the transfers they point to are freed after
    // this body. Calls still running are not marked done.
    for (const auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(_multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(_multi);
}

HttpCall CurlHttp::Send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Request = std::move(request);
    const HttpRequest& sent = transfer->Request;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, sent.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Rounds up to whole milliseconds, so 0.0015 s becomes 2. The floor of 1 ms matters because
    // curl takes a timeout of 0 as no limit.
    const auto timeout = static_cast<long>(std::ceil(std::max(sent.TimeoutSeconds, 0.001f) * 1000));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sent.MaxResponseBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (sent.Method == HttpMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (sent.Method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.Body.size()));
        // Curl does not copy the body, so the pointer must lead into the stored request. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.Body.c_str());
    }
    for (const auto& [name, value] : sent.Headers)
        transfer->Headers = curl_slist_append(transfer->Headers, (name + ": " + value).c_str());
    if (transfer->Headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);

    // The state must be taken before the transfer is moved into the map, which leaves the local
    // pointer null.
    HttpCall call(transfer->State);
    curl_multi_add_handle(_multi, easy);
    _transfers.emplace(easy, std::move(transfer));
    return call;
}

void CurlHttp::Run(engine::Phase phase) {
    if (phase == engine::Phase::Input && !_transfers.empty()) Pump();
}

void CurlHttp::Pump() {
    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    // Finish removes the handle, which invalidates the message, so both values are passed by copy.
    while (CURLMsg* message = curl_multi_info_read(_multi, &left))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
}

void CurlHttp::Finish(void* easy, int result) {
    const auto found = _transfers.find(easy);
    Transfer& transfer = *found->second;
    HttpResponse& response = transfer.State->Response;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    // Completion is about transport: an HTTP 404 still counts as completed, with its status and
    // body kept.
    response.IsCompleted = result == CURLE_OK && !transfer.IsTooLong;
    // The length case comes first, since an abort by Write would otherwise be reported as a curl
    // write error.
    if (transfer.IsTooLong || result == CURLE_FILESIZE_EXCEEDED)
        response.Error = "the answer is longer than " + std::to_string(transfer.Request.MaxResponseBytes) + " bytes";
    else if (result != CURLE_OK)
        response.Error = curl_easy_strerror(static_cast<CURLcode>(result));
    // A failed transfer may have stored part of the answer, which is dropped here.
    if (!response.IsCompleted) response.Body.clear();
    transfer.State->IsDone = true;

    curl_multi_remove_handle(_multi, easy);
    curl_easy_cleanup(easy);
    // Erasing comes last because it frees the transfer and its header list, which the easy handle
    // used until its cleanup.
    _transfers.erase(found);
}

} // namespace platform
