/*
 * Runs one full-screen house ad at a time on a canvas that is built once and refilled for each ad.
 * `Open` stores the callbacks and resets the tick count, `Tick` advances it, reports a finished
 * run and redraws, and both buttons end in `Close`. `format_` doubles as the sign that an ad is
 * up, so `Tick` idles while it is empty. Without regular calls to `Tick` an ad never runs its
 * course.
 */
#include "platform/local/ad_card.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/time.h"
#include "platform/local/house_style.h"

namespace brawn {

using namespace house;

namespace {

constexpr int kRewardedSeconds = 3;
constexpr int kOtherSeconds = 1;

}  // namespace

const char* NameOf(AdFormat format) {
    // In the order of `AdFormat`, whose value is the index.
    constexpr const char* kNames[] = {"interstitial", "rewarded", "app_open"};
    return kNames[static_cast<int>(format)];
}

AdCard::AdCard() : root_(AddCanvas("Ad", Layer::Sheet)) {
    GameObject& root = *root_;
    wall_ = PaintWall(root, kBlue);
    rays_ = AddBox(root, {0, 40}, {1500, 1500});
    Paint(*rays_, "rays", WithAlpha(kWhite, 0.55f));
    product_ = Paint(AddBox(root, {0, 40}, {720, 720}), CampaignNumber(0).picture);
    brand_ = WriteHeading(AddBox(root, {0, 570}, {960, 200}), "", 150);
    slogan_ = WriteHeading(AddBox(root, {0, -480}, {860, 190}), "", 68);
    slogan_->wrap = true;

    GameObject& footer = AddBox(root, {0, 190}, {860, 170}, Anchor::kBottom);
    PaintPlate(footer, WithAlpha(kInk, 0.6f));
    status_ = Write(AddBox(footer, {0, 28}, {780, 70}), "", 50, kWhite);
    GameObject& bar = AddBox(footer, {0, -42}, {760, 26});
    PaintPlate(bar, kInk).spriteScale = 0.36f;
    progress_ = PaintPlate(bar, kGreen);
    progress_->spriteScale = 0.36f;
    progress_->fill = Image::Fill::FromLeft;

    PaintAdTag(AddBox(root, {120, -140}, {140, 84}, Anchor::kTopLeft), 56);
    close_ = AddBox(root, {-110, -140}, {150, 150}, Anchor::kTopRight);
    MakeIconButton(*close_, "close", kCloseButton, [this] { Close(); });
    skip_ = AddBox(root, {-170, -140}, {260, 130}, Anchor::kTopRight);
    MakeTextButton(*skip_, "Skip", Rgb(0x8C88B8), kSkipButton, [this] { Close(); });
}

void AdCard::Open(AdFormat format, std::function<void()> watched, std::function<void()> closed) {
    format_ = format;
    watched_ = std::move(watched);
    closed_ = std::move(closed);
    ticks_ = 0;

    const Campaign& campaign = CampaignNumber(turn_++);
    wall_->color = campaign.color;
    product_->sprite = Sprite{fmt::format("ui/{}.svg", campaign.picture)};
    brand_->text = campaign.brand;
    slogan_->text = campaign.slogan;
    // Redraws before the canvas appears, so that nothing of the previous ad's state is seen.
    Refresh();
    root_->SetActive(true);
}

void AdCard::Tick() {
    if (!format_) return;
    // Equality and not `>=`: the count goes on rising until the card closes, but the end is
    // reported once.
    if (++ticks_ == Length() && watched_) watched_();
    Refresh();
}

void AdCard::Close() {
    root_->SetActive(false);
    format_.reset();
    watched_ = nullptr;
    // Comes last, with the state cleared and `closed_` emptied, so the callback can open another
    // ad without having it wiped. It is called unchecked, so `Open` must be given a callable one.
    std::exchange(closed_, nullptr)();
}

int AdCard::Length() const {
    return (format_ == AdFormat::Rewarded ? kRewardedSeconds : kOtherSeconds) * Time::kTicksPerSecond;
}

// The game's tweens stand still under an ad, so the card moves by its own count of ticks.
void AdCard::Refresh() {
    const bool rewarded = format_ == AdFormat::Rewarded;
    const bool over = ticks_ >= Length();
    close_->SetActive(over);
    skip_->SetActive(rewarded && !over);
    progress_->SetFillAmount(static_cast<float>(ticks_) / static_cast<float>(Length()));
    // Rounds up: a three-second ad starts at 3 and still says 1 with a single tick left.
    const int secondsLeft = (Length() - ticks_ - 1) / Time::kTicksPerSecond + 1;
    if (over) {
        status_->text = rewarded ? "Reward earned! Close to collect" : "Close to play on";
    } else {
        status_->text = fmt::format("{} in {}", rewarded ? "Reward" : "Close", secondsLeft);
    }

    const float seconds = static_cast<float>(ticks_) * Time::kTick;
    rays_->SetLocalRotation(glm::angleAxis(-0.3f * seconds, kForward));
    // A damped spring: half size at 0 s, about 1.10 at 0.26 s, then settling at 1.
    product_->Owner()
        .SetLocalScale(1 - 0.5f * std::exp(-6 * seconds) * std::cos(12 * seconds))
        .SetLocalRotation(glm::angleAxis(0.07f * std::sin(2.4f * seconds), kForward));
}

}  // namespace brawn
