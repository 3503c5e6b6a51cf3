#include "meta/header/messages.h"

#include "framework/screens/alert_message.h"
#include "framework/ui_kit/kit.h"

namespace brawn {
namespace {

using namespace kit;

constexpr float kFadeSeconds = 0.3f;

/// Fades `message` out after `seconds`, and then removes it.
Tween Expire(GameObject& message, float seconds) {
    CanvasGroup& group = message.GetOrAdd<CanvasGroup>();
    return Tween::Value(group, 1, 0, kFadeSeconds, [&group](float alpha) { group.alpha = alpha; })
        .SetDelay(seconds)
        .OnComplete([&message] { Destroy(message); });
}

class CentreAlert final : public AlertMessage {
public:
    void Awake() override {
        PushOlderAlertsUp();
        Draw();
        Expire(Owner(), kSeconds).SetUnscaled();
    }

private:
    static constexpr float kSeconds = 1.8f;
    static constexpr int kMostAtOnce = 4;
    static constexpr float kHeight = 124;
    static constexpr float kRowPitch = 144;
    static constexpr float kWidestLine = 880;

    void PushOlderAlertsUp() {
        const GameObject& stack = *Owner().Parent();
        int row = 1;
        for (int i = Owner().SiblingIndex(); i-- > 0;) {
            GameObject& older = stack.Child(i);
            if (!older.IsActive()) continue;
            if (row == kMostAtOnce || older.Get<AlertMessage>()->messageText == messageText) {
                Destroy(older.SetActive(false));
                continue;
            }
            Tween::KillAll(older);
            Tween::LocalMoveAxis(older, 1, kRowPitch * float(row++), 0.12f).SetUnscaled();
        }
    }

    void Draw() {
        constexpr float kRim = 6;
        constexpr float kPadding = 44;
        GameObject& plate = Plate(Owner(), Center(0, 260, 0, kHeight), kWhite).Owner();
        Plate(plate, Stretch(kRim), palette::kInk).spriteScale = 0.84f;
        const float iconRoom = messageIcon ? kHeight - 20 : 0;
        if (messageIcon) Picture(plate, Left(kHeight * 0.62f, 0, 96), messageIcon).preserveAspect = true;
        const Text& label = Label(plate, Stretch({kPadding + iconRoom, 14, kPadding, 14}), messageText);
        plate.Get<RectTransform>()->size.x =
            std::min(label.PreferredSize().x + iconRoom, kWidestLine) + 2 * kPadding;
        plate.Add<PopIn>(0.0f, 0.6f);
    }
};

class IncomeMessage final : public AlertMessage {
public:
    void Awake() override {
        constexpr float kSeconds = 0.7f;
        constexpr float kRise = 240;
        IconLabel(Owner(), Center(), "coin", messageText, kNumber.Sized(72)).icon->sprite = messageIcon;
        Tween::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack);
        Tween::LocalMoveAxis(Owner(), 1, Owner().LocalPosition().y + kRise, kSeconds + kFadeSeconds);
        Expire(Owner(), kSeconds);
    }
};

}  // namespace

Template AlertMessageTemplate() {
    return {"AlertMessage", [](GameObject& root) { root.Add<CentreAlert>(); }};
}

Template IncomeMessageTemplate() {
    return {"IncomeMessage", [](GameObject& root) { root.Add<IncomeMessage>(); }};
}

}  // namespace brawn
