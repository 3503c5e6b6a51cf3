#include "sandbox/world/sandbox_manager.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

/// A second is counted as it begins, so the widget is seen full for one more after its minute.
constexpr int kDoubleIncomeSeconds = 61;

}  // namespace

SandboxManager* SandboxManager::Instance() {
    if (instance) return &*instance;
    Log::Error("Sandbox instance is null. Make sure the instance is initialized before accessing it.");
    return nullptr;
}

void SandboxManager::Awake() {
    if (instance) {
        Destroy(Owner());
    } else {
        instance = this;
    }
}

void SandboxManager::StartIncomeCountdown() {
    StartCoroutine(IncomeTimerCountdown());
}

Routine SandboxManager::IncomeTimerCountdown() {
    for (int second = 0; second < kDoubleIncomeSeconds; ++second) {
        ++incomeTimer;
        co_await Seconds(1);
    }
    GameConstants::doubleIncome = false;
}

}  // namespace brawn
