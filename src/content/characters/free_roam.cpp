/*
 * Builds a two-state animator: setting "ToRun" starts the run, clearing it returns to Idle, and
 * Run raises an event for each foot.
 */
#include "content/characters/free_roam.h"

namespace brawn {

AnimatorController FreeRoamController() {
    constexpr const char* kClips = "models/clips/basic.glb";
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Idle"}).To("Run").If("ToRun").Fade(0.1f);
    b.State("Run", {kClips, "Run"})
        .EventAt(0.02f, "RightFoot")
        .EventAt(0.52f, "LeftFoot")
        .To("Idle")
        .IfNot("ToRun");
    return b.Build();
}

}  // namespace brawn
