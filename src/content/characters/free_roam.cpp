#include "content/characters/free_roam.h"

namespace brawn {

AnimatorController FreeRoamController() {
    constexpr const char* kClips = "models/clips/basic.glb";
    AnimatorBuilder b;
    b.State("Idle", {kClips, "Idle"}).To("Run").If("ToRun").Fade(0.1f);
    b.State("Run", {kClips, "Run"}).To("Idle").IfNot("ToRun");
    return b.Build();
}

}  // namespace brawn
