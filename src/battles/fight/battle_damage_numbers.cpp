// The numbers that float off a fighter who is hit.

#include "battles/fight/default_battle_gui.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "framework/ui_utilities/labels.h"

namespace brawn {
namespace {

/// Above the head of a character of the usual size.
constexpr float kHeadHeight = 8.5f;
/// Canvas units from the head toward the other fighter.
constexpr float kJitter = 60;
constexpr float kRise = 120;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRiseSeconds = 0.9f;
constexpr float kPopAmount = 0.45f;
constexpr float kPopSeconds = 0.25f;
constexpr Ease kRiseEase = Ease::OutCubic;
/// Canvas units between two numbers' outlines, so that they never read as one longer number.
constexpr float kClearance = 10;
/// Side by side over each fighter's head, for the numbers of a flurry.
constexpr int kLanes = 3;

using RisingNumber = RisingDamageNumber;

/// Its box at that age, swollen as far as its pop can take it.
Rect BoxAt(const RisingNumber& shown, float age) {
    const float swell = age < kPopSeconds ? 1 + kPopAmount : 1;
    const Vec2 centre = shown.spot + Vec2{0, kRise * Eased(kRiseEase, age / kRiseSeconds)};
    const Vec2 half = (shown.size * swell + kClearance) / 2.0f;
    return {centre - half, centre + half};
}

/// Whether the two meet, tick by tick, while both are up.
bool Meet(const RisingNumber& older, const RisingNumber& newer) {
    const auto ahead = static_cast<float>(newer.shownAt - older.shownAt);
    for (float age = 0; age + ahead < kRiseSeconds; age += Time::kTick) {
        if (BoxAt(older, age + ahead).Overlaps(BoxAt(newer, age))) return true;
    }
    return false;
}

}  // namespace

void DefaultBattleGUI::ShowDamage() {
    const ControlsScript* fighters[] = {&*player1.controlsScript, &*player2.controlsScript};
    for (int i = 0; i < 2; ++i) {
        const int life = static_cast<int>(fighters[i]->currentLifePoints());
        if (life < lastLife_[i]) ShowDamage(*fighters[i], lastLife_[i] - life);
        lastLife_[i] = life;
    }
}

void DefaultBattleGUI::ShowDamage(const ControlsScript& victim, int amount) {
    // The bag pays in coins, which say enough.
    if (Vexa::gamePlay == GamePlay::MainMenu || !damageNumber || !victim.character) return;
    const Camera* camera = Camera::Current();
    if (!camera) return;
    const Vec3 screen = camera->WorldToScreen(victim.character->Position() + Vec3{0, kHeadHeight, 0});
    if (screen.z <= 0) return;

    EndFightCall();
    GameObject& layer = *simpleBattleGUI;
    Vec2 size{0};
    const auto configure = [&](GameObject& number) {
        DamageText& text = *number.Get<DamageText>();
        text.messageText = "-" + std::to_string(amount);
        text.isPlayerDamaged = victim.playerNum == 1;
        // Measured now, to find it a place, rather than once it has started.
        if (!text.message) return;
        text.message->text = text.messageText;
        size = text.message->PreferredSize();
    };
    GameObject& number = Instantiate(damageNumber, &layer, configure);
    const double now = Time::Now();
    const Vec2 spot = ClearSpot(ScreenToLocal(layer, Vec2{screen}), size, now);
    rising_.push_back({&number, spot, size, now});
    number.SetLocalPosition({spot, 0});
    Tween::PunchScale(number, kPopAmount, kPopSeconds);
    const Ref<DamageText> text = number.Get<DamageText>();
    const Ref<CanvasGroup> look = number.Get<CanvasGroup>();
    Tween::Value(number, 1, 0, kFadeSeconds, [look](float alpha) {
        if (look) look->alpha = alpha;
    }).SetDelay(kRiseSeconds - kFadeSeconds);
    Tween::LocalMoveAxis(number, 1, spot.y + kRise, kRiseSeconds).SetEase(kRiseEase).OnComplete([text] {
        if (text) text->DestroyMe();
    });
}

Vec2 DefaultBattleGUI::ClearSpot(Vec2 head, Vec2 size, double now) {
    std::erase_if(rising_, [now](const RisingNumber& shown) {
        return !shown.number || now - shown.shownAt >= kRiseSeconds;
    });
    // The first lane is toward the other fighter, where his own calls leave room; the next are further out,
    // away from them, while the screen has room.
    const Rect room = LocalRectOf(*simpleBattleGUI);
    const float outward = head.x < room.Center().x ? -1 : 1;
    const float swollen = size.x * (1 + kPopAmount) + kClearance;
    const auto lane = [&](int out) {
        return RisingNumber{nullptr, head + Vec2{outward * (out * swollen - kJitter), 0}, size, now};
    };
    for (int out = 0; out < kLanes; ++out) {
        const RisingNumber candidate = lane(out);
        const float edge = candidate.spot.x + outward * swollen / 2;
        if (out > 0 && (edge < room.min.x || edge > room.max.x)) break;
        const bool clear =
            std::ranges::none_of(rising_, [&](const RisingNumber& shown) { return Meet(shown, candidate); });
        if (clear) return candidate.spot;
    }
    // A flurry that fills every lane: the newest is the one to read, and those in its way make room for it.
    const RisingNumber first = lane(0);
    std::erase_if(rising_, [&](const RisingNumber& shown) {
        if (!Meet(shown, first)) return false;
        shown.number->Get<DamageText>()->DestroyMe();
        return true;
    });
    return first.spot;
}

void DefaultBattleGUI::ClearDamageNumbers() {
    for (GameObject* child : simpleBattleGUI->Children()) {
        if (auto* number = child->Get<DamageText>()) number->DestroyMe();
    }
}

}  // namespace brawn
