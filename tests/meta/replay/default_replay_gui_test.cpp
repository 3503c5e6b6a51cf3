#include "meta/replay/default_replay_gui.h"

#include <gtest/gtest.h>

namespace brawn {
namespace {

TEST(ReplayBufferField, KeepsTheDigitsAndTakesThemWhenTheyMakeANumber) {
    const std::tuple<std::string, std::string, std::optional<int>> cases[] = {
        {"600", "600", 600},    {"6a0b0", "600", 600},     {"-12", "12", 12},
        {"", "", std::nullopt}, {"abc", "", std::nullopt}, {"007", "007", 7},
    };
    for (const auto& [typed, kept, size] : cases) {
        std::string field = typed;
        EXPECT_EQ(DefaultReplayGUI::ParseBufferSize(field), size) << typed;
        EXPECT_EQ(field, kept) << typed;
    }
}

}  // namespace
}  // namespace brawn
