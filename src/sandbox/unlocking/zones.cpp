#include "sandbox/unlocking/zones.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/style.h"
#include "framework/world/activity_spot.h"

namespace brawn {
namespace {

constexpr float kPopDelay = 0.05f;
constexpr float kPopSeconds = 0.3f;
constexpr float kBarrierSinkDepth = 10;
constexpr float kBarrierSinkSeconds = 0.6f;
/// From a spot's centre: the player is out of its trigger, even at a corner.
constexpr float kClearOfSpot = ActivitySpot::kMatRadius + 0.5f;
/// Once the loading screen has gone.
constexpr float kTellAfterSeconds = 2;

/// Keeps the trigger of its `ActivitySpot` off until the player is out of it.
class ArmWhenClear final : public Component {
public:
    void Awake() override { Trigger().SetEnabled(false); }
    void Update() override {
        if (Vexa::player && glm::distance(Vexa::player->Position(), Owner().Position()) < kClearOfSpot)
            return;
        Trigger().SetEnabled(true);
        Destroy(this);
    }

private:
    BoxCollider& Trigger() const { return *Owner().Get<ActivitySpot>()->trigger; }
};

void PopIn(GameObject& object) {
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(scale * 0.01f);
    Tween::Scale(object, scale, kPopSeconds).SetEase(Ease::OutBack).SetDelay(kPopDelay);
}

}  // namespace

void ZoneUnlocking::Open() {
    Owner().Get<ActivitySpot>()->SetShown(false);
    for (const Ref<GameObject>& object : InactiveObjects) {
        if (object->Get<ActivitySpot>()) object->Add<ArmWhenClear>();
        PopIn(*object);
    }
    StartCoroutine(Popin());
}

Routine ZoneUnlocking::Popin() {
    co_await Seconds(kPopDelay);
    Celebrate(Owner().Position());
    co_await Seconds(kPopSeconds);
    Owner().SetActive(false);
}

void PatchZone::Start() {
    for (const Ref<GameObject>& barrier : Barriers) barrier->SetActive(!IsUnlocked());
    CoinLock::Start();
}

void PatchZone::Open() {
    for (const Ref<GameObject>& object : InactiveObjects) PopIn(*object);
    for (const Ref<GameObject>& barrier : Barriers) {
        Celebrate(barrier->Position());
        Tween::LocalMoveAxis(*barrier, 1, -kBarrierSinkDepth, kBarrierSinkSeconds)
            .SetEase(Ease::InQuad)
            .OnComplete([barrier] { barrier->SetActive(false); });
    }
    Owner().SetActive(false);
}

void OpenedPatch::Awake() {
    const std::string flagKey = "UnlockingPatch" + Name;
    const int paid = GameConstants::GetPref("UnlockingPatchCash" + Name);
    if (paid <= 0 || GameConstants::GetPref(flagKey) == 1) return;
    // Paid back and marked open in one tick, so that a kill leaves both or neither.
    GameConstants::UpdateCoins(paid);
    GameConstants::SetPref(flagKey, 1);
    Log::Info("{} is open to all now: {} coins paid toward it are paid back", title, paid);
    paidBack_ = paid;
    // The purse goes up as the player is told why.
    if (Vexa::headerMenu) Vexa::headerMenu->FlyCoinsIn({}, paid, kTellAfterSeconds);
    Invoke(&OpenedPatch::Tell, kTellAfterSeconds);
}

void OpenedPatch::Tell() {
    Vexa::ShowAlertMessage(title + " is free now: +" + std::to_string(paidBack_), kit::IconSprite("coin"));
}

}  // namespace brawn
