/*
 * Clicks through the rating dialog and the notice, checking that both let the game run again and
 * that a good rating is remembered.
 */
#include "services/review/rate_dialog.h"

#include "engine/prefs/prefs.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using RateDialog = EngineTest;

TEST_F(RateDialog, OnlyFourStarsOrMoreCountAsRated) {
    // The names count from 0, so "3" is the fourth star. The low rating goes first because the
    // saved answer would carry over to the next pass.
    for (const auto& [star, rated] : {std::pair{"2", false}, {"3", true}}) {
        const Ref<NativeAndroidRateDialogListener> dialog =
            Instantiate(RateDialogTemplate()).Get<NativeAndroidRateDialogListener>();
        Tick();
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(dialog->rateButton->IsInteractable());
        dialog->Owner().Require(star).Get<Button>()->Click();
        EXPECT_EQ(dialog->finalPanel->IsActive(), rated);
        dialog->rateButton->Click();
        Tick();
        EXPECT_FALSE(dialog);
        EXPECT_EQ(Time::Scale(), 1);
        // The fallback of 1 shows for the low rating, which stores nothing that differs from it; a
        // good one stores 0.
        EXPECT_EQ(Prefs::GetInt("RATE_KEY", 1), rated ? 0 : 1);
    }
}

TEST_F(RateDialog, TheNoticeCountsRealTimeAndLetsTheGameGo) {
    auto& notice = *Instantiate(RateNoticeTemplate()).Get<IOSRateMenuSupportManager>();
    // The button's text appears between 0.8 and 0.9 seconds.
    RunFor(0.8f);
    EXPECT_FALSE(notice.txt_Ok->Owner().IsActive());
    RunFor(0.1f);
    EXPECT_TRUE(notice.txt_Ok->Owner().IsActive());
    notice.okButtonCLicked();
    Tick();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brawn
