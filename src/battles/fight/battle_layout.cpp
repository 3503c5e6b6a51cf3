/*
 * Builds the fight HUD in code and wires its buttons to DefaultBattleGUI. BattleGUITemplate pairs
 * a name with BuildBattleGUI, which adds the component, gives it its sounds and templates, and
 * then has the helpers fill its fields while they create the objects. The order matters: the bars'
 * groups must exist before the corners are drawn into them. The finisher tables here must agree
 * with the indices that the fight's end uses. Groups that belong to a later moment, such as the
 * start button and the finishers, are created inactive and wait for the fight to show them.
 */
#include "battles/fight/default_battle_gui.h"
#include "battles/fight/versus_intro.h"
#include "battles/pause/default_pause_screen.h"
#include "battles/tutorial/default_game_tutorial.h"
#include "engine/audio/audio_source.h"
#include "framework/fight/move_info.h"
#include "framework/sorting_order.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_utilities/labels.h"
#include "framework/widgets/health_bar.h"
#include "framework/widgets/portrait_frame.h"
#include "framework/widgets/revive_countdown.h"
#include "meta/home/default_main_menu.h"

namespace brawn {

namespace {

using namespace kit;
using Hud = DefaultBattleGUI;

// The look of a finishing button and the move it casts. The move is an index into the HUD's list
// and not the button's own place in the row, so two buttons may cast the same one.
struct FinishButton {
    const char* title;
    const char* icon;
    /// In `comboMoves`.
    int move;
};
/// One a fight, by turns. None is the move that the video buys, or the video would buy nothing; the fifth,
/// which is seen from afar, is the tornado again.
constexpr FinishButton kFinishButtons[] = {{"Flurry", "glove", 1},
                                           {"Tornado", "kick", 2},
                                           {"Hammer", "hammer", 3},
                                           {"Body slam", "power", 4},
                                           {"Tornado", "kick", 2}};

/// A fighter's call under his life bar.
constexpr float kCallWidth = 540;
/// How far below its place the call comes up, still on the screen.
constexpr float kCallRise = 70;

// Takes the bare file name: "round_1" becomes sounds/announcer/round_1.wav.
AudioClip Stinger(const std::string& name) {
    return {"sounds/announcer/" + name + ".wav"};
}

Hud::AnnouncerOptions Announcer() {
    return {.round1 = Stinger("round_1"),
            .round2 = Stinger("round_2"),
            .round3 = Stinger("round_3"),
            .otherRounds = Stinger("round_more"),
            .fight = Stinger("fight"),
            .finishIt = Stinger("finish_it"),
            .warning = Stinger("warning"),
            .parry = Stinger("parry"),
            .counterHit = Stinger("counter"),
            .firstHit = Stinger("first_hit"),
            .ko = Stinger("ko"),
            .timeOver = Stinger("time_over"),
            .perfect = Stinger("perfect"),
            .player1Wins = Stinger("win"),
            .player2Wins = Stinger("lose"),
            .combos = {{4, Stinger("combo")}}};
}

// Builds one fighter's corner. Both sides share the same offsets, and the side decides the corner
// they are taken from, the colours, the text alignment and the tilt. The HUD's two groups must
// already exist.
Hud::PlayerGUI AddCorner(Hud& hud, Side side) {
    const bool left = side == Side::Left;
    const auto corner = left ? TopLeft : TopRight;
    const Color color = left ? palette::kPlayer : palette::kDanger;
    GameObject& bars = *hud.simpleBattleGUI;
    Hud::PlayerGUI gui;

    gui.lifeBar = AddHealthBar(bars, corner(340, 116, 384, 78), color, side);
    gui.portrait = AddPortraitFrame(bars, corner(102, 152, 168, 176), color);
    const TextStyle name = kCaption.Sized(46);
    gui.name = Label(bars, corner(225, 262, 410, 0), "", left ? name.Left() : name.Right());

    // Both gauges are made under sharedAssets, and only the left one stays there. It therefore
    // hides with that group, as when the video's finisher is cast, while the right one hides with
    // the life bars.
    gui.gauge = Bar(*hud.sharedAssets, corner(365, 185, 300, 42), palette::kCoin, left ? "bolt" : "");
    if (!left) {
        gui.gauge->SetParent(&bars, false);
        // Filled from the right, so that the two gauges mirror each other.
        gui.gauge.fill->fill = Image::Fill::FromRight;
    }

    const TextStyle shout = kHeading.Sized(72).Colored(left ? palette::kCoin : kWhite);
    gui.alert.text = Label(bars, corner(310, 470, kCallWidth, 0), "", left ? shout.Left() : shout.Right());
    gui.alert.text->Owner().SetLocalRotation(Euler(0, 0, left ? 5 : -5));
    // It swells and tilts about its outer end, which stays on the screen, and it rises into its place.
    auto& place = *gui.alert.text->Owner().Get<RectTransform>();
    // Moving the pivot alone would shift the box by half its width. The next line makes up for it:
    // half of 540 is 270, taken off on the left and added on the right, so the box stays where the
    // label was put.
    place.pivot = {left ? 0 : 1, 0.5f};
    place.anchoredPosition.x += (left ? -0.5f : 0.5f) * kCallWidth;
    // The starting place of a call that slides in. Step moves it from here towards finalPosition.
    gui.alert.initialPosition = {0, -kCallRise};
    return gui;
}

void AddBars(GameObject& root, Hud& hud) {
    // The combo bar lies under the calls and the numbers that float off a fighter who is hit.
    hud.sharedAssets = Group(root, Stretch(), "sharedAssets");
    // Inactive at first. OnRoundBegin shows sharedAssets only if this group is active by then.
    hud.simpleBattleGUI = Group(root, Stretch(), "SimpleBattleGUI").SetActive(false);
    hud.simpleBattleGUI->Add<PopIn>(0, 1.1f);
    // The corners draw into both groups, so they come after them.
    hud.player1GUI = AddCorner(hud, Side::Left);
    hud.player2GUI = AddCorner(hud, Side::Right);
    hud.timer = Counter(*hud.simpleBattleGUI, Top(10, 266, 190, 68), "", "clock").label;
    hud.mainAlert.text =
        Label(*hud.simpleBattleGUI, Center(0, 400, 980), "", kTitle.Sized(210).Colored(palette::kCoin));
    hud.mainAlert.initialPosition = {0, 340};
    hud.comboBar = Bar(*hud.sharedAssets, Top(10, 360, 440, 58), palette::kOrange, "flame");
    // Hidden until there is a combo to show.
    hud.comboBar->SetActive(false).Add<PopIn>();
}

void AddStartButton(GameObject& safe, Hud& hud) {
    hud.startBtn = Group(safe, Bottom(0, 250), "Start").SetActive(false);
    hud.startBtn->Add<PopIn>(0, 0.4f);
    Label(*hud.startBtn, Center(0, 175), "Tap fast to attack!");
    Pill(*hud.startBtn, Sized(620, 200), palette::kGo, "Fight", Call<&Hud::StartFight>(hud), "glove")
        ->Add<Pulse>();
}

GameObject& AddFinishCard(GameObject& panel, float x, Color color, const FinishButton& look, bool video,
                          Operation<> cast) {
    // The card is laid on the button's face and stretched over it, so the whole card is the place
    // to press.
    const ButtonParts button = Pressable(panel, Center(x, 0, 350, 380), std::move(cast));
    Card(*button.face, Stretch(), color, look.title, look.icon, video ? "Watch" : "Go!",
         video ? "video" : "");
    button->Add<Pulse>(0.05f);
    return button;
}

void AddFinishers(GameObject& safe, Hud& hud) {
    // The one seen from afar comes first: it is the one that a video buys.
    hud.comboMoves = {kFinishers[4], kFinishers[0], kFinishers[1], kFinishers[2], kFinishers[3]};

    // The ribbon and the panel are separate groups because OfferFinishers shows the ribbon first
    // and the buttons after a wait.
    hud.comboParent = Group(safe, Top(0, 350), "FinishIt").SetActive(false);
    hud.comboParent->Add<PopIn>(0, 2.2f);
    Ribbon(*hud.comboParent, Sized(860, 210), "Finish it!", palette::kDanger)->Add<Pulse>(0.05f, 0.5f);

    hud.comboPanel = Group(safe, Bottom(0, 210), "ComboPanel").SetActive(false);
    hud.comboPanel->Add<PopIn>(0, 0.4f);
    // The cards are stacked in one place, and OfferFinishers leaves one of them active. Their
    // order is the order of the turns, and the last is taken as the one seen from afar. The button
    // at turn 0 casts move 1, which is kFinishers[0] in the list above. The button at turn 4 casts
    // move 2, the same as the one at turn 1.
    for (const FinishButton& look : kFinishButtons) {
        hud.regularCombo.push_back(AddFinishCard(*hud.comboPanel, -200, palette::kOrange, look, false,
                                                 Call<&Hud::PlayPlayerCombo>(hud, look.move)));
    }
    // Kept out of regularCombo, so it is on the panel whatever the turn. Its 0 is not read when
    // the card is built: pressing it asks for a video, and PlayRewardCombo then casts entry 0
    // itself.
    AddFinishCard(*hud.comboPanel, 200, palette::kVideo, {"Super", "star", 0}, true,
                  Call<&Hud::PlayComboOnAd>(hud));
}

/// One of the home screen's buttons, whose own are put away at the bag.
Operation<> HomeButton(std::string name, void (DefaultMainMenu::*press)()) {
    // The home menu is looked up at the press and not when the button is built, so it may come and
    // go in between. With no menu the press does nothing.
    return {std::move(name), [press] {
                if (DefaultMainMenu::instance) (*DefaultMainMenu::instance.*press)();
            }};
}

void AddTutorial(GameObject& root, Hud& hud) {
    hud.mainMenuGUI = Group(root, Stretch(), "MainMenuGUI");
    GameObject& overlay = Dim(*hud.mainMenuGUI).SetActive(false);
    // A canvas with its own sorting, one above the hub's, so that the dimming and its buttons lie
    // over the hub instead of sorting with their parent.
    overlay.Add<Canvas>(sorting::kHub + 1).overrideSorting = true;
    hud.tutorialObj = overlay;
    hud.updateText = Bubble(overlay, Bottom(0, 760), "Tap to upgrade!")->SetActive(false);
    hud.playButton = Pill(overlay, Bottom(0, 760, 520, 180), palette::kDanger, "Fight",
                          HomeButton("DirectGamePlay", &DefaultMainMenu::DirectGamePlay), "glove")
                         .root;
    hud.playBtnFinger = TutorialHand(*hud.playButton, Center(150, -20)).SetActive(false);
    hud.kitButton =
        IconButton(overlay, Bottom(-400, 760), palette::kPlayer, "shirt",
                   HomeButton("GoToPlayerSelectionMeu", &DefaultMainMenu::GoToPlayerSelectionMeu), "Kits")
            .root;
}

void BuildLocalPointer(GameObject& root) {
    root.Add<Canvas>(Canvas::Space::World).billboard = true;
    // The icon points up, so half a turn makes it point down at the fighter below.
    Icon(root, Center(0, 120, 140), "level_up").Owner().SetLocalRotation(Euler(0, 0, 180)).Add<Bob>();
}

// ShowDamage depends on what is added here. It fades the CanvasGroup, writes and measures the
// message before the number has started, and removes the number through DamageText. The group
// blocks no raycasts, so a number floating over a button does not catch the tap.
void BuildDamageNumber(GameObject& root) {
    root.Add<CanvasGroup>().blocksRaycasts = false;
    auto& damage = root.Add<DamageText>();
    damage.message = Label(root, Center(0, 0, 420, 130), "", kNumber.Sized(88));
}

void BuildBattleGUI(GameObject& root) {
    auto& hud = root.Add<Hud>();
    hud.announcer = Announcer();
    hud.announcerVoice = root.Add<AudioSource>();
    hud.pauseScreen = PauseScreenTemplate();
    // Only a name and a builder are stored here. The object is made when a network round begins,
    // and the damage numbers below likewise come into being at a hit.
    hud.networkPlayerPointer = {"Local Pointer", BuildLocalPointer};
    hud.damageNumber = {"DamageNumber", BuildDamageNumber};

    AddBars(root, hud);
    hud.versusMenu = AddVersusIntro(root);
    // The start button and the finishers go inside the safe area, while the bars and the tutorial
    // are laid out on the full root.
    GameObject& safe = SafeArea(root);
    AddStartButton(safe, hud);
    AddFinishers(safe, hud);
    AddTutorial(root, hud);
    hud.gameTutorial = AddGameTutorial(root);
    hud.revivePanel = AddReviveCountdown(root, Call<&Hud::ShowAdForRevive>(hud));
}

}  // namespace

Template BattleGUITemplate() {
    return {"DefaultBattleGUI", BuildBattleGUI};
}

}  // namespace brawn
