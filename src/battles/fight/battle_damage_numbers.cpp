// The numbers that float off a fighter who is hit.

#include "battles/fight/default_battle_gui.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/fight/controls_script.h"
#include "framework/hub/vexa.h"
#include "framework/ui_utilities/labels.h"

namespace brawn {
namespace {

/// Above the head of a character of the usual size.
constexpr float kHeadHeight = 8.5f;
/// Canvas units to each side in turn, so that two quick hits do not print over each other.
constexpr float kJitter = 60;
constexpr float kRise = 120;
constexpr float kFadeSeconds = 0.3f;
constexpr float kRiseSeconds = 0.9f;
constexpr float kPopAmount = 0.45f;
constexpr float kPopSeconds = 0.25f;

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
    const auto configure = [&](GameObject& number) {
        DamageText& text = *number.Get<DamageText>();
        text.messageText = "-" + std::to_string(amount);
        text.isPlayerDamaged = victim.playerNum == 1;
    };
    GameObject& number = Instantiate(damageNumber, &layer, configure);
    const float side = ++damageShown_ % 2 == 0 ? 1 : -1;
    const Vec2 spot = ScreenToLocal(layer, Vec2{screen}) + Vec2{side * kJitter, 0};
    number.SetLocalPosition({spot, 0});
    Tween::PunchScale(number, kPopAmount, kPopSeconds);
    const Ref<DamageText> text = number.Get<DamageText>();
    const Ref<CanvasGroup> look = number.Get<CanvasGroup>();
    Tween::Value(number, 1, 0, kFadeSeconds, [look](float alpha) {
        if (look) look->alpha = alpha;
    }).SetDelay(kRiseSeconds - kFadeSeconds);
    Tween::LocalMoveAxis(number, 1, spot.y + kRise, kRiseSeconds).SetEase(Ease::OutCubic).OnComplete([text] {
        if (text) text->DestroyMe();
    });
}

void DefaultBattleGUI::ClearDamageNumbers() {
    for (GameObject* child : simpleBattleGUI->Children()) {
        if (auto* number = child->Get<DamageText>()) number->DestroyMe();
    }
}

}  // namespace brawn
