/*
 * Waits out the lead-in, then passes LaunchReview to the store as the callback for the review
 * info. The flow is launched only if that info is present.
 */
#include "services/review/inapp_review_manager.h"

#include "platform/platform.h"
#include "platform/store.h"

namespace brawn {
namespace {

constexpr float kLeadInSeconds = 0.1f;

void LaunchReview(std::optional<ReviewInfo> info) {
    if (info) Platform::GetStore().LaunchReviewFlow(*info, [] {});
}

}  // namespace

void InappReviewManager::showRateMenu() {
    StartCoroutine(requireRate());
}

Routine InappReviewManager::requireRate() {
    co_await RealSeconds(kLeadInSeconds);
    Platform::GetStore().RequestReviewFlow(LaunchReview);
}

}  // namespace brawn
