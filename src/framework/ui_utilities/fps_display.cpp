/*
 * Measures the frame rate and shows it as text. Update feeds each frame to Count, which passes it
 * to the FrameRateCounter; when an interval ends, the new rate moves the average, the average sets
 * the pace of the median, and the text is rewritten.
 */
#include "framework/ui_utilities/fps_display.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/hub/vexa.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

constexpr float kAverageLearnRate = 0.1f;
constexpr const char* kReadoutName = "FpsReadout";

}  // namespace

bool FrameRateCounter::Count(float frameTime, float timeScale, float& rate) {
    if (frameTime <= 0) return false;
    timeleft -= frameTime;
    // Multiplying by the scale undoes it: a 1/60 s frame at half speed lasts 1/120 s of scaled
    // time, and 0.5 / (1/120) is 60 again.
    accum += timeScale / frameTime;
    ++frames;
    if (timeleft > 0) return false;
    rate = accum / static_cast<float>(frames);
    accum = 0;
    frames = 0;
    // Starts a full interval; any overshoot of the last one is dropped.
    timeleft = updateInterval;
    return true;
}

void FPSDisplay::Start() {
    text_ = Owner().Get<Text>();
    counter_.timeleft = updateInterval;
}

void FPSDisplay::Update() {
    if (Count(Time::DeltaTime(), Time::Scale()) && text_) text_->text = Readout();
}

bool FPSDisplay::Count(float frameTime, float timeScale) {
    counter_.updateInterval = updateInterval;
    float fps = 0;
    if (!counter_.Count(frameTime, timeScale, fps)) return false;
    // Moves a tenth of the way to each reading: from 0, readings of 60 give 6, then 11.4.
    average += (std::abs(fps) - average) * kAverageLearnRate;
    currentFPS = fps;
    const float gap = fps - median;
    // The step is a share of the average, capped at the gap so that it cannot overshoot. With an
    // average of 6 it is 0.3.
    median += std::copysign(std::min(average * medianLearnrate, std::abs(gap)), gap);
    return true;
}

std::string FPSDisplay::Readout() const {
    const float shown = showMedian ? median : currentFPS;
    const float milliseconds = shown > 0 ? 1000 / shown : 0;
    return fmt::format("{:.2f} FPS ({:.1f} ms)", shown, milliseconds);
}

void ToggleFpsReadout() {
    using namespace kit;
    if (!Vexa::canvas) return;
    GameObject& canvas = Vexa::canvas->Owner();
    // The object itself is the on/off state, found by its name.
    if (GameObject* shown = canvas.Find(kReadoutName)) return Destroy(*shown);
    GameObject& root = Group(canvas, Stretch(), kReadoutName);
    root.Add<Canvas>(sorting::kSystem).overrideSorting = true;
    root.Add<CanvasGroup>().blocksRaycasts = false;
    Label(SafeArea(root), TopLeft(230, 150, 420, 60), "", kCaption.Left())
        .Owner()
        .Add<FPSDisplay>()
        .showMedian = true;
}

// Leaves the latest reading and the interval under way as they are.
void FPSDisplay::ResetMedianAndAverage() {
    median = 0;
    average = 0;
}

}  // namespace brawn
