#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

/// A web server on the loopback address for the length of a test, with an answer for each kind of trouble: slow,
/// malformed and oversized; Silent is an address where nobody answers. Others are added by the test.
class LoopbackServer {
public:
    LoopbackServer() {
        _server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("{}", "application/json");
        });
        _server.Get("/malformed", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"country_code\": \"RU\"", "application/json");
        });
        _server.Get("/oversized", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(1 << 20, ' ') + "{\"country_code\": \"RU\"}", "application/json");
        });
        // One request a connection, so that stopping does not wait on a client's idle connection.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    /// Answers with `body`, and counts the requests.
    void Serve(const std::string& path, std::string body, int status = 200) {
        _server.Get(path, [this, body, status](const httplib::Request&, httplib::Response& response) {
            ++Requests;
            response.status = status;
            response.set_content(body, "application/json");
        });
    }
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }
    /// Where nobody listens: the connection is refused at once.
    static std::string Silent() { return "http://127.0.0.1:1/"; }

    std::atomic<int> Requests = 0;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};
