/*
 * Runs two clocks in turn: `settling_` while the card and its answers appear, then `TimeSpent` for
 * the offer itself. `Show` resets both, `Update` advances one of them a tick, and `Draw` derives
 * the ring, the number and the state of the buttons from them. Running out of time takes the same
 * way out as the "No thanks" button, through `Refuse`.
 */
#include "framework/widgets/revive_countdown.h"

#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "framework/hub/vexa.h"
#include "framework/ui_kit/kit.h"

namespace brawn {

using namespace kit;

namespace {

/// The ring's empty track (`ring_track.svg`): the time spent is painted in it, so the red drains away.
constexpr Color kSpent = Rgb(0x514B8F);

}  // namespace

void ReviveCountdown::Show() {
    TimeSpent = 0;
    settling_ = 0;
    Owner().SetActive(true);
    Vexa::PlayPopUpSound();
    Draw();
}

void ReviveCountdown::Hide() {
    Owner().SetActive(false);
}

void ReviveCountdown::Refuse() {
    // Keeps `onGiveUp` from being raised again once the panel is hidden, whether by `Hide` or by
    // an earlier refusal.
    if (!Owner().IsActive()) return;
    // Hidden before the event, so that a listener may call `Show` again without having it undone
    // here.
    Hide();
    onGiveUp.Raise();
}

bool ReviveCountdown::CanRevive() const {
    // With the default times the button goes dead for the last 0.8 seconds, while the ring runs
    // on.
    return Owner().IsActive() && TimeSpent < lastCall;
}

bool ReviveCountdown::IsCounting() const {
    return settling_ >= kSettleSeconds;
}

void ReviveCountdown::Update() {
    if (IsCounting()) {
        TimeSpent += Time::DeltaTime();
    } else {
        settling_ += Time::DeltaTime();
    }
    // Returns before `Draw`, so the number never gets to 0: the last one seen is 1.
    if (TimeSpent >= seconds) return Refuse();
    Draw();
}

void ReviveCountdown::Draw() {
    filler->SetFillAmount(TimeSpent / seconds);
    answers->SetActive(settling_ >= kAnswersAfter);
    reviveButton->SetInteractable(CanRevive());
    // Rounded up: 6 stands until a whole second is spent, then 5.
    const std::string left = std::to_string(static_cast<int>(std::ceil(seconds - TimeSpent)));
    // The exchange writes the new text and yields the old one, so the number jumps only when it
    // changes and not on every tick.
    if (std::exchange(secondsLeft->text, left) != left) Tween::PunchScale(secondsLeft->Owner(), 0.3f, 0.3f);
}

ReviveCountdown& AddReviveCountdown(GameObject& parent, Operation<> revive) {
    const DialogParts dialog = Dialog(parent, "Get up!", {860, 1040}, {}, palette::kDanger);
    auto& countdown = dialog->SetActive(false).Add<ReviveCountdown>();
    GameObject& content = *dialog.content;

    Sunburst(content, Top(0, 240, 640), palette::kPink);
    const MeterParts ring = Ring(content, Top(0, 240, 420), kSpent);
    // The full red ring takes the filler's place among the siblings, which puts it beneath the
    // filler. The filler then covers it as `TimeSpent` grows.
    Picture(ring, Stretch(), ShapeSprite("ring"), palette::kDanger)
        .Owner()
        .SetSiblingIndex(ring.fill->Owner().SiblingIndex());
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
