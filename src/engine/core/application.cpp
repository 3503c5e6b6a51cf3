/*
 * Holds the values through which the game and its host talk to each other. Those made with
 * `PerRun` belong to a run, while the screen size is a plain variable and carries over.
 */
#include "engine/core/application.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace brawn {
namespace {

bool& quitting = PerRun<bool>(false);
int& targetFrameRate = PerRun<int>(Time::kTicksPerSecond);
int& ticksToDraw = PerRun<int>(0);
std::string& dataFolder = PerRun<std::string>();
Vec2 screenSize{540, 960};

}  // namespace

void Application::Quit() {
    quitting = true;
}

bool Application::IsQuitting() {
    return quitting;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::clamp(framesPerSecond, 1, Time::kTicksPerSecond);
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::DrawEachTick(int ticks) {
    // Requests overlap and do not add up: with 3 ticks left, asking for 5 makes it 5, and asking
    // for 2 leaves 3.
    ticksToDraw = std::max(ticksToDraw, ticks);
}

bool Application::TakeTickToDraw() {
    if (ticksToDraw == 0) return false;
    --ticksToDraw;
    return true;
}

const std::string& Application::DataFolder() {
    return dataFolder;
}

void Application::SetDataFolder(std::string folder) {
    dataFolder = std::move(folder);
}

Vec2 Screen::Size() {
    return screenSize;
}

void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so that a ratio of the sides stays finite.
    screenSize = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace brawn
