/*
 * Lays one sheet of colour over the view and tweens its alpha. Build has to come first, since the
 * static fade works on the instance that it creates.
 */
#include "framework/hub/camera_fade.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/sorting_order.h"

namespace brawn {

void CameraFade::Build(GameObject& parent) {
    GameObject& sheet = parent.AddChild("CameraFade");
    sheet.Add<Canvas>(sorting::kFade);
    sheet.Add<Image>(kClear).raycastTarget = false;
    sheet.Add<CameraFade>();
}

void CameraFade::StartAlphaFade(Color color, Direction direction, float duration, float delay,
                                std::function<void()> onFinished) {
    // Without a sheet, onFinished is never called.
    if (!instance) return;
    const auto cover = [color, &sheet = *instance->Owner().Get<Image>()](float alpha) {
        sheet.color = WithAlpha(color, alpha);
    };
    const float to = direction == Direction::Out ? 1 : 0;
    // Shows the starting alpha at once, so that it also holds through the delay; with no time to
    // pass, it jumps to the end.
    cover(duration > 0 || delay > 0 ? 1 - to : to);
    instance->fade_.Kill();
    instance->fade_ = Tween::Value(*instance, 1 - to, to, duration, cover)
                          .SetDelay(delay)
                          .SetUnscaled()
                          .OnComplete(std::move(onFinished));
}

}  // namespace brawn
