#include "battles/slap/power_bar.h"

#include "battles/slap/global_values.h"
#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"
#include "framework/widgets/needle_gauge.h"

namespace brawn {

void PowerBar::Start() {
    constexpr float kLevelsPerExtraSwing = 20;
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
    if (!std::exchange(GameConstants::SlapTutTapNow, false)) return;
    gauge->StopAtCentre();
    ShowMaxPower();
    Finger->SetActive(true);
    BackTut->SetActive(true);
}

void PowerBar::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == NeedleGauge::kCentreEvent) CheckTut();
}

}  // namespace brawn
