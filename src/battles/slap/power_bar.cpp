/*
 * Turns a swinging needle into the power of a slap. Start scales its speed with the level and sets
 * it going; StopBar halts it and stores the reading in GlobalValues, and Restart sets it swinging
 * for the next slap. The needle's centre event can also freeze it there for the tutorial's prompt,
 * which StopBar takes down again.
 */
#include "battles/slap/power_bar.h"

#include "battles/slap/global_values.h"
#include "battles/tutorial/slap_mode_tutorial.h"
#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/needle_gauge.h"

namespace brawn {

void PowerBar::Start() {
    constexpr float kLevelsPerExtraSwing = 20;
    // The divisor is a float, so the fraction survives: level 10 passes 0.5, level 20 passes 1.
    gauge->SpeedUp(static_cast<float>(GlobalValues::Level) / kLevelsPerExtraSwing);
    Restart();
    ShowMaxPower();
}

void PowerBar::Update() {
    if (gauge->IsSwinging()) gauge->Read(GlobalValues::MinPower, GlobalValues::MaxPower);
}

void PowerBar::StopBar() {
    gauge->Stop();
    GlobalValues::SetPower(gauge->Read(GlobalValues::MinPower, GlobalValues::MaxPower));
    Finger->SetActive(false);
    BackTut->SetActive(false);
}

void PowerBar::Restart() {
    gauge->Play();
}

void PowerBar::ShowMaxPower() {
    gauge->Show(GlobalValues::MaxPower);
}

void PowerBar::CheckTut() {
    // The coach first says what the needle is for; at the centre after that it stops, and she gives way to
    // the prompt beside it.
    const Ref<SlapMode_Tutorial>& coach = SlapMode_Tutorial::instance;
    if (!GameConstants::SlapTutTapNow || (coach && coach->StillTalking())) return;
    // Cleared at once, so later passes of the centre do not bring the prompt back.
    GameConstants::SlapTutTapNow = false;
    if (coach) coach->GiveWay();
    gauge->StopAtCentre();
    ShowMaxPower();
    Finger->SetActive(true);
    BackTut->SetActive(true);
}

void PowerBar::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == NeedleGauge::kCentreEvent) CheckTut();
}

}  // namespace brawn
