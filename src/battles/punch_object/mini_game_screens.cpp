/*
 * Frames the mini-game with its entrance in town, a title card and a closing summary. A filled
 * `PunchObjectZone` freezes the player and starts the title card, which clears the town away,
 * waits, creates the mini-game and hides itself. At the end of a run the summary template receives
 * the outcome and builds its text, colours and buttons from it; its way out is `BackToTown`.
 */
#include "battles/punch_object/mini_game_screens.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/model_picture.h"
#include "framework/hub/vexa.h"
#include "framework/profile/first_launch.h"
#include "framework/profile/game_constants.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/confetti.h"
#include "framework/world/touch_controls.h"
#include "meta/loot_boxes/loot_boxes.h"

namespace brawn {
namespace {

using namespace kit;

constexpr float kFillSeconds = 1.5f;
constexpr float kTitleSeconds = 1.2f;

/// Covers the change from the town to the fairground.
class MiniGameTitleCard final : public VexaScreen {
public:
    Template miniGame;

    void OnShow() override {
        VexaScreen::OnShow();
        // The mini-game is a side show of the sandbox, and has no kind of play of its own.
        Vexa::TearDownForBattle(GamePlay::MainMenu);
        TouchControls::instance->Owner().SetActive(false);
        Vexa::HideHeader();
        GameConstants::InactiveinSandbox = false;
        // The card stays up for 1.2 seconds, with the teardown already done behind it.
        Invoke(&MiniGameTitleCard::Open, kTitleSeconds);
    }

private:
    void Open() {
        // Created before the card is hidden, so that no bare scene shows between the two.
        Instantiate(miniGame);
        Vexa::HideScreen(*this);
    }
};

Template TitleCard(Template miniGame) {
    // The copy in the lambda lets the card be built after this function's own `miniGame` has gone.
    return {"MiniGameTitleCard", [miniGame](GameObject& root) {
                root.Add<MiniGameTitleCard>().miniGame = miniGame;
                Backdrop(root, palette::kOrange);
                Sunburst(root, Center(0, 100, 1400), WithAlpha(kWhite, 0.55f));
                Icon(root, Center(0, 100, 500), "target").Owner().Add<Pulse>();
                Label(root, Center(0, 560), "Smash it!", kTitle).Owner().Add<PopIn>();
                Label(root, Center(0, -380, 860, 220), "Punch when the needle is in the middle",
                      kHeading.Wrapped());
            }};
}

std::string Remark(const MiniGameModuleSummary::Outcome& outcome) {
    // The cast drops the fraction, so 37.9 is reported as 37.
    if (!outcome.won) return "It had " + std::to_string(int(outcome.healthLeft)) + " health left";
    return outcome.withoutRetry ? "Three punches. Perfect!" : "Got there in the end!";
}

void BuildSummary(GameObject& root, const MiniGameModuleSummary::Outcome& outcome) {
    auto& summary = root.Add<MiniGameModuleSummary>();
    // `OnShow` reads it for the victory sound, so it has to be in place once the screen is built.
    summary.outcome = outcome;
    Backdrop(root, outcome.won ? palette::kPlayer : palette::kVideo);
    GameObject& safe = SafeArea(root);
    Sunburst(safe, Center(0, 130, 1300), outcome.won ? palette::kCoin : WithAlpha(kWhite, 0.3f));
    Ribbon(safe, Center(0, 660, 900, 200), outcome.won ? "Smashed!" : "Still standing",
           outcome.won ? palette::kGo : palette::kDanger)
        ->Add<PopIn>();
    Image& picture = Icon(safe, Center(0, 130, 720), "target");
    // The target is drawn afresh into a 512 by 512 texture from its avatar template, since the
    // model in the world has been destroyed with the run.
    const ModelPicture::Options options{.width = 512, .height = 512, .yaw = 200};
    picture.sprite = Sprite{picture.Owner().Add<ModelPicture>(outcome.target, options).Texture()};
    Icon(safe, Center(250, -90, 280), outcome.won ? "trophy" : "emoji_crying").Owner().Add<Pulse>();
    Label(safe, Center(0, -350), Remark(outcome), kHeading);
    summary.buttons = Column(safe, Bottom(0, 240), 30);
    // Loot boxes are a winner's extra; the button gets the same way back to town as the one below
    // it.
    if (outcome.won)
        AddLootBoxesButton(*summary.buttons, root, Call<&MiniGameModuleSummary::BackToTown>(summary).call);
    Pill(*summary.buttons, Sized(660, 170), palette::kGo, "Back to town",
         Call<&MiniGameModuleSummary::BackToTown>(summary), "town");
    if (outcome.won) Group(root).Add<Confetti>().rain = 25;
}

}  // namespace

PunchObjectZone::PunchObjectZone(Template miniGame)
    : FillZone(kFillSeconds), miniGame_(std::move(miniGame)) {}

void PunchObjectZone::Start() {
    if (IsFirstLaunch()) Owner().SetActive(false);
}

void PunchObjectZone::OnFilled() {
    GameConstants::ArrowOn = false;
    // Frozen first, so the player cannot walk off the zone while the card comes up.
    Vexa::FreezePlayer();
    Vexa::StartScreen(TitleCard(miniGame_), "Mini-game");
}

void MiniGameModuleSummary::OnShow() {
    VexaScreen::OnShow();
    Vexa::PlayMusic({"sounds/music_summary.wav"});
    if (outcome.won) Vexa::PlaySound({"sounds/victory.wav"});
}

void MiniGameModuleSummary::BackToTown() {
    Vexa::ReturnToSandbox();
}

Template MiniGameSummaryTemplate(MiniGameModuleSummary::Outcome outcome) {
    return {"MiniGameModuleSummary", [outcome](GameObject& root) { BuildSummary(root, outcome); }};
}

}  // namespace brawn
