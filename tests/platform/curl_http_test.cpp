/*
 * Tests the HTTP client against a real web server that runs on its own thread in the test process.
 * A test sends a request to one of the server's paths, and Await pumps the client until the call
 * is done and hands back the response. The cases cover statuses, a posted body, a timeout, the
 * size limit and a refused connection. The time spent inside Pump is measured on the way, to show
 * that a slow server does not block the caller.
 */
#include "platform/desktop/curl_http.h"

#include <httplib.h>

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// A web server on the loopback address, for the length of a test.
class LoopbackServer {
public:
    // The order matters: the routes are in place before the thread starts, and the port is bound
    // first so that Url has its number. The wait at the end keeps a test from sending before the
    // server is running.
    LoopbackServer() {
        _server.Get("/empty", [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        _server.Get("/ok", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
        _server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        _server.Get("/broken", [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
        // The sleep outlasts both the 0.3 s timeout and the 1.2 s bound of the timeout test, so an
        // early return there cannot be this answer arriving.
        _server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            response.set_content("late", "text/plain");
        });
        _server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(10000, 'x'), "text/plain");
        });
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("X-Game") + ":" + request.body, "text/plain");
        });
        // The system picks a free port, so the test does not depend on a fixed one being unused.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopping makes the listening call return, which lets the join finish. The join is needed
    // because destroying a std::thread that is still joinable ends the program.
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    // The path has to start with a slash, since it is put straight after the port.
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class CurlHttpTest : public testing::Test {
protected:
    /// Pumps as the frames would, and fails if the answer takes longer than `seconds`.
    HttpResponse Await(const HttpCall& call, float seconds = 5) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!call.IsDone()) {
            const auto before = Clock::now();
            _http.Pump();
            // Only the Pump call is timed, not the sleep below, and the maximum is kept over all
            // the waits of one test.
            _longestPump = std::max(_longestPump, Clock::now() - before);
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "no answer in " << seconds << " s";
                // This failure does not stop the test; the caller goes on with an empty response.
                return {};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return call.Response();
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackServer _server;
    CurlHttp _http;
    Clock::duration _longestPump{};
};

TEST_F(CurlHttpTest, AnswersCarryTheirStatusAndOnlyA2xxIsASuccess) {
    // A 404 or 500 is a completed exchange without success, unlike a timeout, which does not
    // complete. HEAD on /ok gives 200 with an empty body, because a HEAD answer carries none.
    const struct {
        HttpMethod Method;
        const char* Path;
        int Status;
        bool IsSuccess;
        const char* Body;
    } cases[] = {
        {HttpMethod::Head, "/empty", 204, true, ""},  {HttpMethod::Get, "/ok", 200, true, "hello"},
        {HttpMethod::Head, "/ok", 200, true, ""},     {HttpMethod::Get, "/missing", 404, false, ""},
        {HttpMethod::Get, "/broken", 500, false, ""},
    };
    for (const auto& expected : cases) {
        const HttpResponse response = Await(_http.Send({.Method = expected.Method, .Url = _server.Url(expected.Path)}));
        EXPECT_TRUE(response.IsCompleted) << expected.Path;
        EXPECT_EQ(response.Status, expected.Status) << expected.Path;
        EXPECT_EQ(response.IsSuccess(), expected.IsSuccess) << expected.Path;
        EXPECT_EQ(response.Body, expected.Body) << expected.Path;
    }
}

TEST_F(CurlHttpTest, APostSendsItsBodyAndHeaders) {
    const HttpResponse response = Await(_http.Send({.Method = HttpMethod::Post,
                                                    .Url = _server.Url("/echo"),
                                                    .Headers = {{"X-Game", "sequora"}},
                                                    .Body = "day=3"}));
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.Body, "sequora:day=3");
}

TEST_F(CurlHttpTest, ASlowAnswerTimesOutWithoutHoldingUpAFrame) {
    const auto start = Clock::now();
    const HttpResponse response = Await(_http.Send({.Url = _server.Url("/slow"), .TimeoutSeconds = 0.3f}));
    EXPECT_FALSE(response.IsCompleted);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(response.Error.empty());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1200));
    // The whole wait may take hundreds of milliseconds, but no single Pump may reach 50.
    EXPECT_LT(_longestPump, std::chrono::milliseconds(50));
}

TEST_F(CurlHttpTest, AnAnswerOverTheSizeLimitFails) {
    // The body is 10000 bytes, so a limit of 1000 fails and leaves no partial body. The second
    // request sets the limit to exactly 10000 and passes: the limit itself is still allowed.
    const HttpResponse response = Await(_http.Send({.Url = _server.Url("/big"), .MaxResponseBytes = 1000}));
    EXPECT_FALSE(response.IsCompleted);
    EXPECT_TRUE(response.Body.empty());
    EXPECT_NE(response.Error.find("1000 bytes"), std::string::npos) << response.Error;

    EXPECT_EQ(Await(_http.Send({.Url = _server.Url("/big"), .MaxResponseBytes = 10000})).Body.size(), 10000u);
}

TEST_F(CurlHttpTest, NobodyListeningIsAFailureAndNotAStatus) {
    const HttpResponse response = Await(_http.Send({.Url = "http://127.0.0.1:1/", .TimeoutSeconds = 2}));
    EXPECT_FALSE(response.IsCompleted);
    // Status stays 0 because no HTTP answer came, which tells a failed connection from a server's
    // error status.
    EXPECT_EQ(response.Status, 0);
}

} // namespace
} // namespace platform
