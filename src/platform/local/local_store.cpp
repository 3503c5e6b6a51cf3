/*
 * Builds a small review card once and shows it for the first review flow. The card closes by
 * either button or by a timer, and all three end in CloseCard, which reports the flow as finished.
 */
#include "platform/local/local_store.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/local/house_style.h"
#include "platform/platform.h"

namespace brawn {

using namespace house;

namespace {

constexpr int kCardTicks = 8 * Time::kTicksPerSecond;
constexpr int kStars = 5;

}  // namespace

LocalStore::LocalStore(Backstage& backstage)
    : backstage_(backstage), card_(AddCanvas("Review", Layer::Review)) {
    GameObject& strip = AddStrip(*card_);
    strip.Add<Image>(kPaper);
    Write(AddBox(strip, {-230, 38}, {540, 60}), "Enjoying " + Platform::Publisher().productName + "?", 50);
    // The stars stand at -380, -305, -230, -155 and -80, so the middle one shares its x with the
    // title above.
    for (int star = 0; star < kStars; ++star)
        Paint(AddBox(strip, {-380 + 75 * star, -32}, {68, 68}), "icons/star");
    MakeTextButton(AddBox(strip, {220, 0}, {290, 130}), "Rate", kGreen, "ReviewRate", [this] {
        OpenUrl(Platform::Publisher().storePageUrl + Platform::Publisher().packageName);
        CloseCard();
    });
    MakeIconButton(AddBox(strip, {455, 0}, {140, 140}), "close", "ReviewClose", [this] { CloseCard(); });
}

void LocalStore::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    // Being offline gives no ReviewInfo, judged when the reply is delivered.
    backstage_.Post(
        [this, done] { done(backstage_.settings.online ? std::optional{ReviewInfo{}} : std::nullopt); });
}

void LocalStore::LaunchReviewFlow(const ReviewInfo&, std::function<void()> finished) {
    // Later calls show nothing but still report that they finished, so a caller that waits is not
    // left hanging.
    if (std::exchange(asked_, true)) return backstage_.Post(std::move(finished));
    finished_ = std::move(finished);
    card_->SetActive(true);
    // The timer is not cancelled when a button closes the card first. It then finds no callback,
    // and as the card shows once, there is no later one for it to close early.
    backstage_.Post([this] { CloseCard(); }, kCardTicks);
}

void LocalStore::OpenUrl(const std::string& url) {
    Log::Info("Open {}", url);
}

void LocalStore::CloseCard() {
    card_->SetActive(false);
    // The exchange makes the report go out once, however many times the card is closed.
    if (finished_) backstage_.Post(std::exchange(finished_, nullptr));
}

}  // namespace brawn
