/*
 * Builds the bottom strip once, hidden, and refills it with the next campaign whenever it goes
 * from hidden to shown.
 */
#include "platform/local/banner_card.h"

#include <fmt/core.h>

#include "platform/local/house_style.h"

namespace brawn {

using namespace house;

BannerCard::BannerCard(std::function<void()> expand)
    : root_(AddCanvas("Banner", expand ? Layer::CollapsibleBanner : Layer::Banner)) {
    GameObject& strip = AddStrip(*root_);
    strip.Add<Image>(kInk);
    GameObject& tile = AddBox(strip, {-440, 0}, {132, 132});
    tile_ = PaintPlate(tile, kBlue);
    product_ = Paint(AddBox(tile, {0, 0}, {120, 120}), CampaignNumber(0).picture);
    PaintAdTag(AddBox(strip, {-305, 28}, {80, 50}), 34);
    brand_ = Write(AddBox(strip, {65, 28}, {620, 64}), "", 56, kWhite);
    slogan_ = Write(AddBox(strip, {15, -36}, {720, 52}), "", 38, Rgb(0xC9C5F0));
    brand_->alignment = slogan_->alignment = Anchor::kLeft;
    if (!expand) return;
    GameObject& more = AddBox(strip, {455, 0}, {140, 140});
    MakeIconButton(more, "plus", "BannerExpand", std::move(expand));
}

void BannerCard::SetShown(bool shown) {
    // The same state may be passed every tick: only a change gets through, so the campaign holds
    // while the strip stays up.
    if (!root_ || root_->IsActive() == shown) return;
    root_->SetActive(shown);
    if (!shown) return;
    // Counts before use, so the first showing is campaign 1, whereas `AdCard` begins with 0.
    const Campaign& campaign = CampaignNumber(++turn_);
    tile_->color = campaign.color;
    product_->sprite = Sprite{fmt::format("ui/{}.svg", campaign.picture)};
    brand_->text = campaign.brand;
    slogan_->text = campaign.slogan;
}

}  // namespace brawn
