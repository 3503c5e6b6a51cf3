#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace brawn {

/// A booted engine with an empty world and preferences in memory. An error log line fails the test unless
/// the test takes it with `TakeErrors`.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Log::SetSink([this](const Log::Line& line) {
            (line.level == Log::Level::Error ? errors_ : logged).push_back(line.text);
        });
        Reboot();
    }
    ~EngineTest() override {
        engine.reset();
        Log::SetSink({});
        EXPECT_THAT(errors_, ::testing::IsEmpty());
    }

    void Reboot(const Engine::Options& options = {}) { engine.emplace(options); }
    void Tick(int ticks = 1) {
        while (ticks-- > 0) engine->Tick();
    }
    void RunFor(float seconds) { Tick(static_cast<int>(std::lround(seconds * Time::kTicksPerSecond))); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    std::optional<Engine> engine;
    /// Information and warnings.
    std::vector<std::string> logged;

private:
    std::vector<std::string> errors_;
};

/// Within `tolerance` of a vector: `EXPECT_THAT(position, IsNear(Vec3{1, 2, 3}, 0.01f))`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << (i ? ", " : "which is ") << arg[i];
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace brawn
