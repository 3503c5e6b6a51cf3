#pragma once

#include "engine/routines/routine.h"
#include "framework/screens/vexa_screen.h"

namespace brawn {

/// Frames in which a new set is drawn behind its cover before the cover lifts. Its first drawings compile the
/// shaders that it needs, upload its meshes and simplify its figures; in sight, that would stall its first
/// moves.
inline constexpr int kWarmFrames = 2;

/// Has the host draw this tick, the next one (in which a new set builds itself) and `kWarmFrames` more, each
/// whatever it costs. Answers how many ticks the cover must stay in front after this one.
int WarmBehindCover();

/// Stands in front while a battle or the sandbox is set up.
class LoadingBattleScreen : public VexaScreen {
public:
    /// Starts the match that has been set up.
    virtual void StartBattle();
    /// Loading cannot be called off.
    void OnBackBtn() override {}

protected:
    /// For a set made in this tick: hides this screen once that set has been built and drawn behind it.
    Routine HideOnceWarm();
};

}  // namespace brawn
