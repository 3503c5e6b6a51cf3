#include "framework/widgets/revive_countdown.h"

#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/kit.h"

namespace brawn {

using namespace kit;

namespace {

/// A finger that is still drumming on the fight must not answer by accident.
constexpr float kAnswerDelay = 0.6f;

}  // namespace

void ReviveCountdown::Show() {
    TimeSpent = 0;
    Owner().SetActive(true);
    Vexa::PlayPopUpSound();
    Draw();
}

void ReviveCountdown::Hide() {
    Owner().SetActive(false);
}

void ReviveCountdown::Refuse() {
    if (!Owner().IsActive()) return;
    Hide();
    onGiveUp.Raise();
}

bool ReviveCountdown::CanRevive() const {
    return Owner().IsActive() && TimeSpent < lastCall;
}

void ReviveCountdown::Update() {
    TimeSpent += Time::DeltaTime();
    if (TimeSpent >= seconds) return Refuse();
    Draw();
}

void ReviveCountdown::Draw() {
    filler->SetFillAmount(TimeSpent / seconds);
    answers->SetActive(TimeSpent >= kAnswerDelay);
    reviveButton->SetInteractable(CanRevive());
    const std::string left = std::to_string(static_cast<int>(std::ceil(seconds - TimeSpent)));
    if (std::exchange(secondsLeft->text, left) != left) Tween::PunchScale(secondsLeft->Owner(), 0.3f, 0.3f);
}

ReviveCountdown& AddReviveCountdown(GameObject& parent, Operation<> revive) {
    const DialogParts dialog = Dialog(parent, "Get up!", {860, 1040}, {}, palette::kDanger);
    auto& countdown = dialog->SetActive(false).Add<ReviveCountdown>();
    GameObject& content = *dialog.content;

    Sunburst(content, Top(0, 240, 640), palette::kPink);
    const MeterParts ring = Ring(content, Top(0, 240, 420), palette::kDanger);
    Icon(ring, Center(0, -6, 240), "heart").Owner().Add<Pulse>(0.1f, 0.5f);
    countdown.filler = ring.fill;
    countdown.secondsLeft = Label(ring, Center(0, 4, 160), "", kTitle.Sized(120));
    Label(content, Top(0, 510, 720, 70), "You can still win this!", kBody);

    GameObject& answers = Group(content, Stretch(), "Answers");
    answers.Add<PopIn>();
    countdown.answers = answers;
    const ButtonParts video = VideoPill(answers, Bottom(0, 215, 580), "Revive", std::move(revive));
    video->Add<Pulse>();
    countdown.reviveButton = video.button;
    TextButton(answers, Bottom(0, 65), "No thanks", Call<&ReviveCountdown::Refuse>(countdown));
    return countdown;
}

}  // namespace brawn
