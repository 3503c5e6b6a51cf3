#pragma once

// The way into the punch-the-object mini-game, and the way out.

#include "engine/scene/template.h"
#include "framework/screens/vexa_screen.h"
#include "framework/world/fill_zone.h"

namespace brawn {

/// The town's spot. Like the other battles' it is hidden on a first launch.
class PunchObjectZone final : public FillZone {
public:
    explicit PunchObjectZone(Template miniGame);
    void Start() override;

private:
    void OnFilled() override;

    Template miniGame_;
};

/// Tells how the run went, and leads back to the sandbox.
class MiniGameModuleSummary final : public VexaScreen {
public:
    struct Outcome {
        bool won = false;
        bool withoutRetry = false;
        float healthLeft = 0;
        Template target;
    };

    Outcome outcome;
    /// The column that holds the way back, with room for one more button.
    Ref<GameObject> buttons;

    void OnShow() override;
    void BackToTown();
};

Template MiniGameSummaryTemplate(MiniGameModuleSummary::Outcome outcome);

}  // namespace brawn
