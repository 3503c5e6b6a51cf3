/*
 * Makes two kinds of short-lived message, each of which builds itself as it wakes. The text and
 * the icon must therefore be set before `Awake` runs. An alert first moves the older ones under
 * the same parent out of its way and then draws its board; an income message only springs up and
 * rises. Both end in `Expire`, which destroys the whole object, so nobody else has to remove them.
 */
#include "meta/header/messages.h"

#include "framework/hub/vexa.h"
#include "framework/screens/alert_message.h"
#include "framework/screens/vexa_screen.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"

namespace brawn {
namespace {

using namespace kit;

constexpr float kFadeSeconds = 0.3f;

/// Fades `message` out after `seconds`, and then removes it.
Tween Expire(GameObject& message, float seconds) {
    // The fade works on a group at the root, so everything drawn below it fades as one.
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
        // Unscaled, like the push upwards, so that an alert still leaves while game time stands
        // still. It is up for 1.8 + 0.3 = 2.1 seconds.
        Expire(Owner(), kSeconds).SetUnscaled();
    }

private:
    static constexpr float kSeconds = 1.8f;
    static constexpr int kMostAtOnce = 4;
    static constexpr float kHeight = 150;
    /// Up from the middle of the screen.
    static constexpr float kUsualHeight = 260;
    // The board's height of 150 and a gap of 22.
    static constexpr float kRowPitch = 172;
    static constexpr float kWidestLine = 780;

    // Walks from the newest older alert to the oldest. The new one has row 0, so the others get
    // heights of 172, 344 and 516, and a further one is removed. An alert with the same text is
    // removed without using up a row, which leaves no gap. Each active sibling before this one has
    // to be an `AlertMessage`.
    void PushOlderAlertsUp() {
        const GameObject& stack = *Owner().Parent();
        int row = 1;
        for (int i = Owner().SiblingIndex(); i-- > 0;) {
            GameObject& older = stack.Child(i);
            if (!older.IsActive()) continue;
            if (row == kMostAtOnce || older.Get<AlertMessage>()->messageText == messageText) {
                // Switched off as well as destroyed, so that the check above passes over it if
                // another alert comes before it is gone.
                Destroy(older.SetActive(false));
                continue;
            }
            // An earlier push may still be running. The new target is a fixed height and not an
            // offset, so cutting the old move short does no harm.
            Tween::KillAll(older);
            Tween::LocalMoveAxis(older, 1, kRowPitch * float(row++), 0.12f).SetUnscaled();
        }
    }

    /// A cream board with a coin-gold seal on its left end, which holds the icon if there is one.
    void Draw() {
        constexpr float kSeal = 118;
        constexpr float kSealIn = 22;
        constexpr float kPadding = 48;
        // On a shadow of its own, which parts it from a cream panel behind.
        const Ref<VexaScreen> screen = Vexa::currentScreen;
        // Without a screen, or on one that names no line, the alert takes its usual place. The
        // toast starts with no width in either case, as that depends on the text.
        const std::optional<float> line = screen ? screen->alertLine : std::nullopt;
        GameObject& toast = line ? Group(SafeArea(Owner()), Top(0, *line, 0, kHeight), "Toast")
                                 : Group(Owner(), Center(0, kUsualHeight, 0, kHeight), "Toast");
        Plate(toast, Stretch({10, 24, 10, -18}), palette::kShade);
        const PlateParts board = Panel(toast, Stretch());
        // It only tells: a tap goes through to what is under it.
        board.base->raycastTarget = false;
        GameObject& seal = Group(board, Left(kSealIn + kSeal / 2, 6, kSeal, kSeal), "Seal");
        Dress(seal, kDiscSkin, messageIcon ? palette::kPlayer : palette::kCoin);
        if (messageIcon) {
            Picture(seal, Stretch(16), messageIcon).preserveAspect = true;
        } else {
            Label(seal, Center(0, 4, kSeal, kSeal), "!", kHeading.Sized(84));
        }
        seal.Add<PopIn>(0.12f, 0.4f);

        const float textStart = kSealIn + kSeal + 26;
        const Text& label = Label(board, Stretch({textStart, 20, kPadding, 26}), messageText, kLabel);
        toast.Get<RectTransform>()->size.x =
            textStart + std::min(label.PreferredSize().x, kWidestLine) + kPadding;
        // The pop is on the toast and the push moves the root, so the two do not disturb each
        // other.
        toast.Add<PopIn>(0.0f, 0.6f);
    }
};

class IncomeMessage final : public AlertMessage {
public:
    void Awake() override {
        constexpr float kSeconds = 0.7f;
        constexpr float kRise = 240;
        IconLabel(Owner(), Center(), "coin", messageText, kNumber.Sized(72)).icon->sprite = messageIcon;
        Tween::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack);
        // The rise lasts 0.7 + 0.3 = 1 second, as long as the message itself, so it is still
        // moving while it fades.
        Tween::LocalMoveAxis(Owner(), 1, Owner().LocalPosition().y + kRise, kSeconds + kFadeSeconds);
        Expire(Owner(), kSeconds);
    }
};

}  // namespace

// The root gets nothing but the component, which builds the rest in `Awake`.
Template AlertMessageTemplate() {
    return {"AlertMessage", [](GameObject& root) { root.Add<CentreAlert>(); }};
}

Template IncomeMessageTemplate() {
    return {"IncomeMessage", [](GameObject& root) { root.Add<IncomeMessage>(); }};
}

}  // namespace brawn
