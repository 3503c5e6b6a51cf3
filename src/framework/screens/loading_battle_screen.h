#pragma once

#include "framework/screens/vexa_screen.h"

namespace brawn {

/// Frames in which a new set is drawn behind a cover before the cover lifts. Its first drawings compile the
/// shaders that it needs, upload its meshes and simplify its figures; in sight, that would stall its first
/// moves.
inline constexpr int kWarmFrames = 2;

/// For a set made in this tick, which builds itself in the next: has the host draw this tick and the next
/// `kWarmFrames` + 1, each whatever it costs, instead of running ticks unseen to catch up with the clock.
void WarmBehindCover();

/// Stands in front while a battle or the sandbox is set up.
class LoadingBattleScreen : public VexaScreen {
public:
    /// Starts the match that has been set up.
    virtual void StartBattle();
    /// Loading cannot be called off.
    void OnBackBtn() override {}

protected:
    /// Hides this screen, and leaves its picture over everything for `kWarmFrames` frames, while the set
    /// behind it is first drawn. The picture takes no taps and nothing waits for it: the set plays on as if
    /// it had gone.
    void HideUnderCover();
};

}  // namespace brawn
