/*
 * Runs Network's connection check against a real HTTP server on the loopback address, and once
 * with no address against the scripted Http. The server thread answers with _status and counts
 * requests in _checks while the test thread steps frames, so both fields are atomic. StartChecking
 * builds a new world with the curl client in it, and WaitFor then lets real time pass for the
 * answers.
 */
#include "engine/core/time.h"
#include "platform/desktop/curl_http.h"
#include "services/ads_fixture.h"
#include "services/publisher/network.h"
#include "services/publisher/routine_runner.h"

#include <httplib.h>

#include <thread>

namespace sequora::publisher {
namespace {

class NetworkTest : public AdsTest {
protected:
    NetworkTest() {
        _server.Get("/check", [this](const httplib::Request&, httplib::Response& response) {
            ++_checks;
            response.status = _status;
        });
        // The port is chosen when binding, before the thread starts, so Address() is right by the
        // time a test uses it.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return, without which join() would wait forever. The join is
    // needed too: destroying a std::thread that is still joinable ends the program.
    ~NetworkTest() override {
        _server.stop();
        _thread.join();
    }

    void StartChecking(std::string address) {
        RestartWorld();
        ScriptedAdNetwork::Install();
        ScriptedStore::Install();
        ScriptedLinkOpener::Install();
        engine::World::Install<platform::Http>(std::make_unique<platform::CurlHttp>());
        StartAds();
        RoutineRunner::Run(Network::CheckConnectionRoutine(std::move(address)));
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port) + "/check"; }
    /// Frames on real time, so that the server has time to answer.
    bool WaitFor(const std::function<bool()>& isDone) {
        // 2000 frames with a sleep of 1 ms each bound the wait, so an answer that never comes
        // fails the test after two seconds or more instead of hanging it.
        for (int frame = 0; frame < 2000; ++frame) {
            if (isDone()) return true;
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<int> _status = 204;
    std::atomic<int> _checks = 0;
};

TEST_F(NetworkTest, AnyAnswerFrom200To299MeansConnected) {
    // After the first, each answer must turn the state round, so a value that sticks is noticed.
    // 299 is the top of the accepted range.
    const std::pair<int, bool> answers[] = {{204, true}, {404, false}, {200, true}, {500, false}, {299, true}};
    StartChecking(Address());
    EXPECT_TRUE(Network::HasConnection());
    for (const auto& [status, isConnected] : answers) {
        _status = status;
        // Read after the new status is set, so any check counted beyond it has been answered with
        // that status.
        const int before = _checks;
        ASSERT_TRUE(WaitFor([&] { return _checks > before; })) << status;
        RunFrames(3);
        ASSERT_TRUE(WaitFor([&] { return Network::HasConnection() == isConnected; })) << status;
        RunFor(4.5f);
    }
}

TEST_F(NetworkTest, TheCheckGoesOnWhileTheGameIsPaused) {
    StartChecking(Address());
    ASSERT_TRUE(WaitFor([&] { return _checks == 1; }));
    engine::Time::SetScale(0);
    RunFor(5.5f);
    EXPECT_TRUE(WaitFor([&] { return _checks == 2; }));
}

TEST_F(NetworkTest, WithNoAddressNothingIsSentAndTheGameCountsItselfOnline) {
    StartAds();
    RoutineRunner::Run(Network::CheckConnectionRoutine(""));
    RunFor(12);
    EXPECT_TRUE(static_cast<ScriptedHttp&>(platform::Http::Current()).Sent.empty());
    EXPECT_TRUE(Network::HasConnection());

    // Without a check running, HasConnection follows the reachability that Http reports, and does
    // so without a frame in between.
    static_cast<ScriptedHttp&>(platform::Http::Current()).IsReachable = false;
    EXPECT_FALSE(Network::HasConnection());
}

} // namespace
} // namespace sequora::publisher
