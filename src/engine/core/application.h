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

/// Asks the host to draw each of the next `ticks` ticks, however long the drawing takes, instead of running
/// ticks unseen to catch up: something covers the screen while a new set is drawn for the first time.
void DrawEachTick(int ticks);
/// For the host, after each tick: whether to draw it before the next, and then to carry on from there.
bool TakeTickToDraw();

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
