/*
 * Builds the list of challenges and the two summaries after a fight as trees of GameObjects. A
 * builder adds its screen component to the root first, then hangs the widgets under it and stores
 * references to them in the component's fields, where the screen's methods later find the texts,
 * portraits and rows to fill in. Taps run the other way, from a button through Call to a method of
 * the same screen. The saved Current_Challanges is read while the list is built, and decides which
 * cards are ticked and which one stands out. The window of conditions and the summaries share one
 * row template, with a flag for the tick and the cross.
 */
#include "engine/ui/selectable.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"
#include "framework/match/match_setup.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "framework/widgets/confetti.h"
#include "framework/widgets/portrait.h"
#include "meta/after_battle/win_screen.h"
#include "meta/challenges/challenge_card.h"
#include "meta/challenges/challenge_list.h"
#include "meta/challenges/challenge_summaries.h"
#include "meta/challenges/challenges_menu.h"

namespace brawn {

using namespace kit;

namespace {

using Menu = DefaultChallangesMenu;
using Passed = DefaultChallangePassed;
using Failed = DefaultChallangeFailed;

constexpr Vec2 kCardSize{940, 224};
constexpr float kCardGap = 20;
constexpr float kPageWidth = 1080;
/// What the back button and the title take at the top of the list.
constexpr float kHeaderHeight = 190;
/// The line of how many are passed, above the cards.
constexpr float kTallyHeight = 140;
constexpr float kArrowSize = 110;
/// From the bottom of the cards to the middle of the arrows under them.
constexpr float kArrowsDrop = 40;
constexpr Vec2 kRowSize{800, 104};
constexpr int kPortraitPixels = 200;
/// The colours of the cards, a page of the list each.
constexpr Color kPageColors[]{palette::kPlayer, palette::kVideo};

// Hands out a reference into the shared config, so nothing is copied. A league without a case of
// its own gets the beginners.
const std::vector<CharacterInfo>& LeagueList(Leagues league) {
    const GlobalInfo& config = Vexa::config;
    switch (league) {
        case Leagues::Intermediate: return config.intermediates;
        case Leagues::Expert: return config.experts;
        case Leagues::Legendary: return config.legendary;
        default: return config.beginners;
    }
}

/// The opponent of a challenge, as tough as the challenge asks; the first fighter of the roster stands in
/// for an empty league.
CharacterInfo OpponentOf(const ChallengeFight& fight) {
    // The opponent's number wraps around the list: in a league of 5, number 7 picks index 2. An
    // empty league wraps over the whole roster in the same way, so the roster must hold at least
    // one fighter.
    const std::vector<CharacterInfo>& league = LeagueList(fight.league);
    const std::vector<CharacterInfo>& cast = league.empty() ? Vexa::config.characters : league;
    const CharacterInfo& opponent = cast.at(fight.opponent % cast.size());
    // The product is cut to a whole number, not rounded: 150 health at a toughness of 1.25 is
    // 187.5 and becomes 187.
    const auto health =
        static_cast<int>(static_cast<float>(GameConstants::GetOpponentHealth()) * fight.toughness);
    return Match::WithLeagueStats(opponent, health, opponent.charType == CharacterType::Champion);
}

/// A face in a rounded window.
Image& Avatar(GameObject& parent, const Place& place, Color color) {
    // The picture is wider than its window and sits a little low, and the mask cuts off what
    // sticks out. A window of 240 holds a picture 336 wide, moved down by 28.8. It has no sprite
    // yet; ShowPortrait puts the face in later.
    GameObject& window = Plate(parent, place, color).Owner();
    window.Add<RectMask>();
    return Picture(window, Center(0, -0.12f * place.size.y, place.size.x * 1.4f), {});
}

/// A row of the conditions. The list fills its message in as the first text below it.
void BuildConditionRow(GameObject& root, bool marked) {
    root.Add<RectTransform>().size = kRowSize;
    Dress(root, kCardSkin, palette::kWell, 0.7f);
    auto& row = root.Add<ConditionRow>();
    // Must stay the first text made in the row, ahead of the goal, since the list finds it by that
    // order. The insets leave 462 of the 800 units: the icon ends 105 from the left and the text
    // starts at 128, while the goal reaches 202 in from the right and the text stops at 210.
    row.message =
        Label(root, Stretch({128, 18, 210, 22}), "", kLabel.Sized(46).Colored(palette::kInk).Left());
    row.message->outline = 0;
    row.icon = Icon(root, Left(66, 0, 78), "target");
    row.goal = Label(root, Right(112, 0, 180, 70), "", kNumber.Sized(60).Colored(palette::kPlayer));
    // Without marks, `missed` and `met` stay null, so such a row can be given to
    // ConditionRow::Show but not to ShowOutcome.
    if (!marked) return;
    // The cross and the tick share one spot, over the goal's. ShowOutcome hides the goal and
    // leaves just one of the two active.
    row.missed = Icon(root, Right(66, 0, 84), "close").Owner();
    row.met = Icon(root, Right(66, 0, 84), "check").Owner();
    row.met->Add<PopIn>(0.4f, 0.2f);
    row.missed->Add<PopIn>(0.4f, 0.2f);
}

Template ConditionRowTemplate(bool marked) {
    // The flag is captured by value, so the template can be kept and used long after this call has
    // returned.
    return {"Condition", [marked](GameObject& root) { BuildConditionRow(root, marked); }};
}

/// Chips of what a card asks for: an icon and a number each.
void AddGoals(GameObject& parent, const Place& place, const std::vector<ChallangeInfo>& conditions) {
    GameObject& row = Row(parent, place, 14);
    // Under the name, from its first letter.
    row.Get<LayoutGroup>()->alignment = Anchor::kLeft;
    for (const ChallangeInfo& condition : conditions) {
        const int goal = ChallengeGoal(condition);
        // A timer's goal reads as seconds, such as "30s"; the other kinds show the bare number,
        // without the "x" that the rows of the window put in front.
        const std::string text = condition.challangeType == ChallangesType::Timer ? std::to_string(goal) + "s"
                                                                                  : std::to_string(goal);
        Counter(row, Sized(170, 70), text, ChallengeIcon(condition.challangeType));
    }
}

// `number` counts from zero. It is the index into ChallengeFights, the card's cardNo and what is
// compared with the progress, so the three must stay in step.
void AddCard(GameObject& page, Menu& menu, int number, Color color) {
    const ChallengeFight& fight = ChallengeFights()[number];
    const ButtonParts button = Pressable(page, Sized(kCardSize.x, kCardSize.y), {});
    // The card component goes on the button's own object, while all that is drawn goes on the
    // button's face.
    auto& card = button.button->Owner().Add<ChallangeCard>();
    card.challangeMenu = menu;
    card.cardNo = number;
    card.player = Match::TrainedPlayer();
    card.opponent = OpponentOf(fight);
    card.challangesInfo = fight.conditions;
    // AddPages calls this in rising order, so a card's place in `cards` equals its cardNo.
    menu.cards.push_back(card);

    GameObject& face = *button.face;
    // The saved value is the number of challenges passed, and so also the index of the next one.
    // At 3, cards 0 to 2 get a tick, card 3 is orange and pulses, and the later ones keep the
    // colour of their page.
    const int reached = GameConstants::GetIntPref(integerPref::Current_Challanges);
    // The newest open challenge is the one to play.
    const bool next = number == reached;
    Dress(face, kCardSkin, next ? palette::kOrange : color);
    if (next) button->Add<Pulse>(0.025f);
    GameObject& badge = Picture(face, Left(92, 0, 130, 130), ShapeSprite("circle"), palette::kCoin).Owner();
    card.cardNoText = Label(badge, Sized(120, 100), "", kHeading.Sized(72));
    ShowPortrait(Avatar(face, Left(250, 0, 150, 150), palette::kPanel), card.opponent, kPortraitPixels);
    Label(face, TopLeft(620, 60, 540, 66), card.opponent.characterName, kLabel.Sized(50).Left());
    AddGoals(face, BottomLeft(622, 62, 480, 70), fight.conditions);
    if (number < reached) {
        Icon(face, Right(40, 50, 84), "check").Owner().Add<PopIn>(0.2f);
    }

    // Added last, so that its dark sheet covers everything else on the face. It is not switched
    // off here; the card gets hold of it through lockImage.
    GameObject& lock = Group(face, Stretch(), "Lock");
    Dress(lock, kCardSkin, WithAlpha(palette::kInk, 0.55f));
    Icon(lock, Right(100, 0, 130), "lock").Owner().Add<Bob>(Vec3{0, 8, 0});
    card.lockImage = lock;
}

/// Dots under the pages: the one in view is lit.
class PageDots final : public Component {
public:
    Ref<PageView> view;
    std::vector<Ref<Image>> dots;

    void LateUpdate() override {
        // The dots ask the view for its page each time instead of being told of changes, so they
        // follow the arrows and any other way of turning the page.
        for (int i = 0; i < std::ssize(dots); ++i) {
            const bool lit = i == view->Page();
            dots[i]->color = lit ? kWhite : WithAlpha(palette::kInk, 0.35f);
            dots[i]->Owner().SetLocalScale(Vec3{lit ? 1.25f : 1.0f});
        }
    }
};

void AddPages(GameObject& parent, Menu& menu) {
    const int count = static_cast<int>(ChallengeFights().size());
    // Rounds up, so that a last page that is not full still counts: 12 challenges at 5 a page give
    // (12 + 4) / 5 = 3 pages. challangesPerRegion must be above zero.
    const int pages = (count + menu.challangesPerRegion - 1) / menu.challangesPerRegion;
    // Counts a gap for each card, one more than lies between them: 5 cards take 5 * 244 = 1220.
    const float height = menu.challangesPerRegion * (kCardSize.y + kCardGap);
    // The tally, the cards and the arrows stay together, in the middle of what the title leaves.
    const float block = kTallyHeight + height + kArrowsDrop + kArrowSize / 2;
    GameObject& body = Group(Group(parent, Stretch({0, kHeaderHeight, 0, 0}), "Body"),
                             Center(0, 0, kPageWidth, block), "Block");
    // Keeps the tally from reading more than there are, should the saved progress be larger than
    // the list.
    const int passed = std::min(GameConstants::GetIntPref(integerPref::Current_Challanges), count);
    IconLabel(body, Top(0, kTallyHeight / 2, 600, 70), "trophy",
              std::to_string(passed) + " / " + std::to_string(count) + " passed",
              kLabel.Sized(50).Colored(palette::kCoin));

    // Top places the middle of a box, not its upper edge, hence half the height: 140 + 610 = 750
    // puts the upper edge right under the tally.
    GameObject& window = Group(body, Top(0, kTallyHeight + height / 2, kPageWidth, height), "Pages");
    auto& view = window.Add<PageView>(Axis::Horizontal);
    // The pages lie side by side without a gap, each exactly as wide as the window, so that one
    // step of the view moves by one whole page.
    GameObject& content = Row(window, Center(0, 0, kPageWidth * pages, height), 0);
    content.Get<LayoutGroup>()->fitContent = true;
    view.content = content.Get<RectTransform>();
    menu.magnaticScrollRect = view;

    for (int p = 0; p < pages; ++p) {
        // The group has a fixed size, so a page with few cards is still a full page wide and the
        // pages after it keep their places.
        GameObject& page = Column(Group(content, Sized(kPageWidth, height), "Page"), Center(), kCardGap);
        // The upper end is capped by the count: with 12 challenges, page 2 runs from 10 to min(12,
        // 15) and gets cards 10 and 11.
        for (int n = p * menu.challangesPerRegion; n < std::min(count, (p + 1) * menu.challangesPerRegion);
             ++n) {
            AddCard(page, menu, n, kPageColors[p % std::size(kPageColors)]);
        }
    }

    const float arrows = kTallyHeight + height + kArrowsDrop;
    RoundButton(body, Top(-230, arrows, kArrowSize), palette::kPlayer, "back",
                Call<&Menu::PreviousPage>(menu));
    RoundButton(body, Top(230, arrows, kArrowSize), palette::kPlayer, "next", Call<&Menu::NextPage>(menu));
    auto& dots = Row(body, Top(0, arrows, 200, 40), 26).Add<PageDots>();
    // The dots read the view through this reference on every LateUpdate, so it has to be set
    // before the first one.
    dots.view = view;
    for (int p = 0; p < pages; ++p) {
        dots.dots.push_back(Picture(dots.Owner(), Sized(30, 30), ShapeSprite("circle")));
    }
}

// Builds the window of conditions once for the whole list. What depends on the card, such as the
// title, the faces and the opponent's name, is left blank for ShowChallenge to fill in.
void AddScroll(GameObject& root, Menu& menu) {
    const DialogParts dialog =
        Dialog(root, "Challenge", {960, 1300}, Call<&Menu::CloseScroll>(menu), palette::kDanger);
    menu.challangeScroll = dialog.root;
    menu.scrollTitle = dialog.title;
    GameObject& content = *dialog.content;

    GameObject& fighters = Group(content, Top(0, 170, 860, 300), "Fighters");
    menu.playerAvatar = Avatar(fighters, Center(-250, 20, 240, 240), palette::kPlayer);
    menu.opponentAvatar = Avatar(fighters, Center(250, 20, 240, 240), palette::kDanger);
    Label(fighters, Center(0, 20, 200, 130), "VS", kTitle.Sized(120).Colored(palette::kCoin));
    Label(fighters, Center(-250, -138, 380, 60), "You", kLabel.Sized(48));
    menu.opponentName = Label(fighters, Center(250, -138, 380, 60), "", kLabel.Sized(48));

    Label(content, Top(0, 385, 800, 60), "Meet every goal and win", kBody.Sized(44));
    // Starts empty. ShowChallenge fills in rows that are already in this column, so they have to
    // be made from textTemplate before it runs.
    menu.messageContainer = Column(content, Top(0, 610), 18);
    menu.textTemplate = ConditionRowTemplate(false);

    GameObject& prize = Plate(content, Bottom(0, 250, 560, 120), palette::kInk).Owner();
    Icon(prize, Left(70, 0, 110), "coin_pile").Owner().Add<Bob>(Vec3{0, 6, 0});
    Label(prize, Left(240, 0, 200, 70), "Prize", kLabel.Sized(52).Left());
    IconLabel(prize, Right(120, 0, 220, 80), "coin", std::to_string(WinReward()), kNumber.Sized(64));

    const ButtonParts fight =
        Pill(content, Bottom(0, 60, 600, 164), palette::kGo, "Fight!", Call<&Menu::Fight>(menu), "glove");
    fight->Add<Pulse>(0.04f);
    menu.firstSelectableGameObject = fight.root;
    // Hidden until a card opens it. OnBackBtn looks at whether this object is active to decide
    // between closing it and leaving the list.
    dialog->SetActive(false);
}

// The component comes first, because the buttons are bound to it and AddPages reads its page size.
// The window is added to the root after the safe area, so it lies over the cards and is not
// confined to that area.
void BuildMenu(GameObject& root) {
    auto& menu = root.Add<Menu>();
    Backdrop(root, palette::kDusk);
    GameObject& safe = SafeArea(root);
    RoundButton(safe, TopLeft(95, 90), palette::kDanger, "back", Call<&Menu::OnBackBtn>(menu));
    Ribbon(safe, Top(40, 100, 700), "Challenges", palette::kDanger)->Add<PopIn>();
    AddPages(safe, menu);
    AddScroll(root, menu);
}

// The summaries

/// The wall and the title; the rest of the page follows in bands, from the top down.
template <class Screen>
GameObject& AddSummaryPage(Screen& screen, Color wall, std::string title, std::string_view emblem,
                           AudioClip jingle) {
    // Works on any screen with these fields, and so serves both summaries. The music is the same
    // for both; only the jingle differs.
    screen.hasFadeOut = false;
    screen.sounds = {.music = {"sounds/music_summary.wav"},
                     .onLoadSound = std::move(jingle),
                     .stopPreviousSoundEffectsOnLoad = true};
    Backdrop(screen.Owner(), wall);
    GameObject& page = Page(screen.Owner());

    GameObject& heading = Group(Band(page), Top(0, 230, 900, 300), "Title");
    Sunburst(heading, Center(0, 60, 1200, 1200), WithAlpha(palette::kCoin, 0.8f));
    // The pop-in sits on this outer object and the bob on the icon inside it, which keeps the two
    // animations on separate transforms.
    GameObject& icon = Group(heading, Center(0, 110, 180, 180));
    icon.Add<PopIn>(0.2f, 0.2f);
    Icon(icon, Stretch(), emblem).Owner().Add<Bob>(Vec3{0, 12, 0});
    Label(heading, Center(0, -40, 960, 160), std::move(title), kTitle.Sized(118)).Owner().Add<PopIn>(0, 2);
    return page;
}

/// The panel of goals, met and missed, `down` from the top of the page.
template <class Screen>
void AddGoals(GameObject& page, Screen& screen, float down) {
    // `down` is the middle of the panel, so at 890 it covers 690 to 1090. The rows are made with
    // marks, which ShowOutcome needs.
    GameObject& list = Panel(Band(page), Top(0, down, 940, 400));
    list.Add<PopIn>(0.15f);
    screen.messageContainer = Column(list, Center(0, 0), 16);
    screen.textTemplate = ConditionRowTemplate(true);
}

// The bands are spaced by hand, by their middles: title 80 to 380, fighters 380 to 660, goals 690
// to 1090, prize 1135 to 1335. Making one taller means moving those below it.
void BuildPassed(GameObject& root) {
    auto& screen = root.Add<Passed>();
    GameObject& page = AddSummaryPage(screen, palette::kPlayer, "Passed!", "trophy", {"sounds/victory.wav"});
    GameObject& drizzle = Group(root, Stretch(), "Drizzle");
    drizzle.Add<Confetti>().rain = 12;
    // As the newest child it would fall in front of the page. Second place puts it behind the page
    // but still in front of the wall.
    drizzle.SetSiblingIndex(1);

    GameObject& fighters = Group(Band(page), Top(0, 520, 900, 280), "Fighters");
    fighters.Add<PopIn>(0.1f);
    screen.playerAvater = Avatar(fighters, Center(-230, 24, 210, 210), palette::kPlayer);
    screen.opponentAvatar = Avatar(fighters, Center(230, 24, 210, 210), palette::kDanger);
    Label(fighters, Center(0, 24, 160, 110), "VS", kTitle.Sized(96).Colored(palette::kCoin));
    Label(fighters, Center(-230, -116, 360, 56), "You", kLabel.Sized(46));
    screen.opponentName = Label(fighters, Center(230, -116, 360, 56), "", kLabel.Sized(46));
    AddGoals(page, screen, 890);

    GameObject& prize = Group(Band(page), Top(0, 1235, 900, 200), "Prize");
    prize.Add<PopIn>(0.25f);
    Sunburst(prize, Center(0, 0, 560, 560), WithAlpha(palette::kCoin, 0.7f));
    Icon(prize, Center(0, 10, 190), "coin_pile").Owner().Add<Bob>(Vec3{0, 10, 0});

    GameObject& offer = Band(page);
    offer.Add<PopIn>(0.35f);
    const ButtonParts video = VideoPill(offer, Bottom(0, 250, 780, 164), "", Call<&Passed::Claim2X>(screen));
    video.button->AddListener("ShowRewardedVideo", screen, &Passed::ShowRewardedVideo);
    // The pill's own icon is hidden and its label left empty, because the face carries two labels
    // of its own: "Claim" and the amount.
    video.icon->Owner().SetActive(false);
    IconLabel(*video.face, Left(220, 10, 340), "video", "Claim", kLabel.Sized(64));
    // The "0" only holds the place; the screen writes the amount through this reference, as it
    // does with rewardTxt below.
    screen.rewardTxt2x = IconLabel(*video.face, Right(215, 10, 340), "coin", "0", kNumber.Sized(72)).label;
    video->Add<Pulse>(0.035f);
    screen.claim2xButton = video.button;

    const ButtonParts plain =
        Pill(offer, Bottom(0, 80, 580, 120), palette::kGo, "", Call<&Passed::Claim>(screen));
    plain.label->Owner().SetActive(false);
    screen.rewardTxt = IconLabel(*plain.face, Center(0, 6, 400), "coin", "0", kLabel.Sized(58)).label;
    screen.claimButton = plain.button;
    screen.firstSelectableGameObject = plain.root;

    screen.purse = Counter(root, TopLeft(192, kSafeTop + 80, 290, 88), "");
    // Made last on the root, so this burst falls over the whole page, unlike the drizzle behind
    // it.
    screen.confetti = Group(root, Stretch(), "Confetti").Add<Confetti>();
}

// Has no fighters or prize, so the goals move up to 560 to 960 and the advice follows at 1000 to
// 1150.
void BuildFailed(GameObject& root) {
    auto& screen = root.Add<Failed>();
    GameObject& page =
        AddSummaryPage(screen, palette::kVideo, "Not this time", "target", {"sounds/defeat.wav"});
    AddGoals(page, screen, 760);
    // Under the goals, as what they add up to, and just above the ways on.
    GameObject& advice = Plate(Band(page), Top(0, 1075, 900, 150), palette::kShade).Owner();
    advice.Add<PopIn>(0.1f);
    Icon(advice, Left(100, 0, 120), "power").Owner().Add<Pulse>(0.1f);
    // Moved 70 to the right to clear the icon: that ends at 160 on the 900 wide plate, and the
    // text runs from 180 to 860. The text itself is left for the screen to fill in.
    screen.reason = Label(advice, Center(70, 30, 680), "", kLabel.Sized(48).Colored(palette::kCoin).Left());
    Label(advice, Center(70, -32, 680, 56), "Train up, and the fights get easier.",
          kBody.Sized(38).Colored(kWhite).Left());

    GameObject& ways = Band(page);
    ways.Add<PopIn>(0.35f);
    const ButtonParts retry = Pill(ways, Bottom(0, 330, 700, 164), palette::kGo, "Try again",
                                   Call<&Failed::ToChallenges>(screen), "retry");
    retry->Add<Pulse>(0.035f);
    screen.firstSelectableGameObject = retry.root;
    Pill(ways, Bottom(0, 150, 520, 126), palette::kPlayer, "Go train", Call<&Failed::GoTrain>(screen),
         "dumbbell");
}

}  // namespace

// Only pairs the name with the builder; nothing is built until the template is used. The same goes
// for the two below.
Template ChallangesMenuTemplate() {
    return {"DefaultChallangesMenu", BuildMenu};
}

Template ChallangePassedTemplate() {
    return {"DefaultChallangePassed", BuildPassed};
}

Template ChallangeFailedTemplate() {
    return {"DefaultChallangeFailed", BuildFailed};
}

}  // namespace brawn
