#pragma once

#include <string>

#include "engine/core/math.h"

namespace brawn {

/// What the game may ask of whatever hosts it.
namespace Application {

/// Ends the run after this tick.
void Quit();
bool IsQuitting();

/// A ceiling on how often frames are drawn. Ticks keep their own rate.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Where the game may write files. Empty when this run keeps nothing.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

}  // namespace Application

/// The part of the window that shows the game. A window wider than 3:4 has bars beside it.
namespace Screen {

/// In pixels.
Vec2 Size();
/// For the host. It lasts across runs.
void SetSize(int width, int height);

}  // namespace Screen
}  // namespace brawn
