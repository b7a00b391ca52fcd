#pragma once

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

/// An empty world with the real content and settings and a data folder of its own. A logged error fails the test,
/// unless the test claims it with TakeErrors.
class WorldTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins another on the same data folder, as a new run of the game would.
    void RestartWorld(std::uint64_t seed = 1);
    void RunFrames(int count = 1);
    /// Seconds of real time.
    void RunFor(float seconds);
    /// False if `seconds` pass first.
    bool RunUntil(const std::function<bool()>& isDone, float seconds);

    /// A running behaviour on a new object.
    template <class T, class... Args> T& Make(Args&&... arguments) {
        return engine::Object::Create("Test").Add<T>(std::forward<Args>(arguments)...);
    }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    playtest::TemporaryFolder _dataFolder;
    std::vector<std::string> _errors;
    engine::Subscription _errorWatch;
    std::optional<engine::World> _world;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

namespace glm {
template <length_t N> void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t index = 0; index < N; ++index) *out << (index == 0 ? "(" : ", ") << vector[index];
    *out << ")";
}
} // namespace glm
