/*
 * Builds the dialog of the week's gifts and the badge that tells of a waiting one. The calendar
 * makes a card for each day and hands its parts to the DailyRewardsPanel on the page, along with
 * the claim button, the countdown and the purse, while the buttons call back into that panel. The
 * amounts and the question of whether a gift is due come from DailyRewards.
 */
#include "meta/daily_rewards/daily_rewards_layout.h"

#include "framework/ui_kit/kit.h"
#include "meta/daily_rewards/daily_rewards.h"
#include "meta/daily_rewards/daily_rewards_panel.h"

namespace brawn {

using namespace kit;

namespace {

constexpr Vec2 kDaySize{264, 300};
constexpr float kGap = 24;
constexpr int kColumns = 3;
constexpr const char* kGiftIcons[DailyRewards::kDays]{"coin",   "coin", "coin_pile", "coin_pile",
                                                      "income", "gift", "chest"};

// Sits on the face and not on the badge that it switches: on a hidden badge it would get no more
// updates, and could not show it again.
class DailyRewardBadge final : public Component {
public:
    explicit DailyRewardBadge(Ref<GameObject> badge) : badge_(badge) {}

    void OnEnable() override { Update(); }
    // Asked anew each frame, so the badge appears when the day turns with the screen open, and
    // goes once the gift is claimed.
    void Update() override { badge_->SetActive(DailyRewards::IsDue()); }

private:
    Ref<GameObject> badge_;
};

/// The last day has a row to itself.
DailyRewardsPanel::Day AddDay(GameObject& calendar, int index) {
    const bool last = index == DailyRewards::kDays - 1;
    const Vec2 step = kDaySize + kGap;
    // The columns lie at -288, 0 and 288, a card and a gap apart.
    const float x = last ? 0 : (index % kColumns - 1) * step.x;
    // The division is between whole numbers and gives the row: index 4 is in row 1, at 150 + 10 +
    // 324 = 484 down. The last card, in row 2, is 3 * 288 - 24 = 840 wide, as wide as the three
    // columns.
    const float down = kDaySize.y / 2 + 10 + index / kColumns * step.y;
    GameObject& slot =
        Group(calendar, Top(x, down, last ? kColumns * step.x - kGap : kDaySize.x, kDaySize.y));
    slot.Add<PopIn>(0.1f + 0.05f * index, 0.5f);

    DailyRewardsPanel::Day day;
    day.color = last ? palette::kVideo : palette::kPlayer;
    const std::string title = "Day " + std::to_string(index + 1);
    const std::string coins = std::to_string(DailyRewards::kCoins[index]);
    const CardParts card = last ? Card(slot, Stretch(), day.color, title, {})
                                : Card(slot, Stretch(), day.color, title, kGiftIcons[index], coins, "coin");
    card->Add<Pulse>(last ? 0.025f : 0.06f).SetEnabled(false);
    day.root = card.root;
    day.base = card.base;

    GameObject& shine = Group(card, Stretch({12, 12, 12, 24}), "Shine");
    // Cuts the rays off at the card's edge, as the sunburst is larger than the card.
    shine.Add<RectMask>();
    // Takes the place of the picture's holder among the card's children, which puts the rays
    // behind the picture.
    shine.SetSiblingIndex(card.picture->Owner().Parent()->SiblingIndex());
    Sunburst(shine, Center(0, 0, last ? 1000 : 480), palette::kPanel);
    day.shine = shine;

    // The wide card lays out its own row of pile, chest and amount in place of the single picture.
    // The others scale theirs: 0.95 on the first day, then from 1.18 up to 1.3 on the sixth.
    if (last) {
        card.picture->SetEnabled(false);
        Icon(card, Center(-270, -30, 140), "coin_pile");
        Icon(card, Center(-130, -10, 200), kGiftIcons[index]).Owner().Add<Bob>(Vec3{0, 10, 0});
        IconLabel(card, Center(190, -20, 400), "coin", coins, kNumber.Sized(88));
    } else {
        // The gifts grow through the week.
        card.picture->Owner().SetLocalScale(index == 0 ? 0.95f : 1.15f + 0.03f * index);
    }
    // Added after the picture, so that it dims it, and before the tick, which stays bright on top.
    day.cover = Plate(card, Stretch({10, 10, 10, 20}), WithAlpha(palette::kInk, 0.3f)).Owner();
    // On a disc of its own, as a green tick on a green card is lost.
    GameObject& tick = Group(card, Center(0, 12, 126, 126), "Tick");
    Picture(tick, Stretch(), ShapeSprite("circle"), palette::kInk);
    Picture(tick, Stretch(8), ShapeSprite("circle"), palette::kPanel);
    Icon(tick, Center(3, 3, 104), "check");
    day.tick = tick;
    return day;
}

void BuildCalendar(GameObject& root) {
    GameObject& page = Group(root, Stretch(), "Page");
    // Made before the dialog, whose close button needs the panel to call.
    DailyRewardsPanel& panel = page.Add<DailyRewardsPanel>();
    const DialogParts dialog = Dialog(page, "Daily rewards", {940, 1330},
                                      Call<&DailyRewardsPanel::CloseDailyRewards>(panel), palette::kPink);
    dialog.window->Get<RectTransform>()->anchoredPosition.y = -50;
    // In order, so that a card's place in `days` is also its index into kCoins.
    for (int i = 0; i < DailyRewards::kDays; ++i) panel.days.push_back(AddDay(*dialog.content, i));

    panel.claimButton = Pill(*dialog.content, Bottom(0, 85), palette::kGo, "Claim",
                             Call<&DailyRewardsPanel::ClaimDailyReward>(panel), "gift")
                            .root;
    panel.claimButton->Add<Pulse>();

    // Shares its spot, 85 up from the bottom, with the claim button; the panel holds both.
    GameObject& waiting = Plate(*dialog.content, Across(Anchor::kBottom, 85, 170)).Owner();
    waiting.Add<PopIn>();
    Label(waiting, Top(0, 44, 760, 60), "Your next gift is ready in", kBody.Sized(42));
    panel.countdown = IconLabel(waiting, Bottom(0, 56), "clock", "").label;
    panel.waiting = waiting;

    panel.purse = Counter(page, TopLeft(192, kSafeTop + 80, 290, 88), "");
}

}  // namespace

Template DailyRewardsTemplate() {
    return {"DailyRewards", BuildCalendar};
}

void AddDailyRewardBadge(GameObject& face) {
    face.Add<DailyRewardBadge>(Badge(face).root);
}

}  // namespace brawn
