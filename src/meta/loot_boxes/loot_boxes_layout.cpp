/*
 * Builds the loot box panel, and the button that opens it over another screen as a mini-game. The
 * panel component goes on the root before any part is made, because the buttons bind to it and the
 * parts are stored in its references. Each box then gets a slot in a shared row, in the order of
 * the prizes, with its glow, prize and video button hidden at first. The template keeps its own
 * copy of the prizes, so it can be built after the caller's list is gone.
 */
#include "framework/ui_kit/kit.h"
#include "framework/widgets/confetti.h"
#include "meta/loot_boxes/loot_boxes.h"

namespace brawn {
namespace {

using namespace kit;
using Boxes = LootBoxeListiner;
using Kind = LootPrize::economy;

// Each entry becomes one box, so the row's width follows from this list: three slots of 310 with
// gaps of 30 take 990.
constexpr LootPrize kMiniGamePrizes[]{{Kind::Coins, 100}, {Kind::Coins, 250}, {Kind::Bundle, 500}};

void AddBox(Boxes& panel, LootPrize prize) {
    GameObject& slot = Group(*panel.boxesContainer, Sized(310, 700), "LootBox");
    auto& box = slot.Add<LootBox>();
    box.prize = prize;
    box.glow = Sunburst(slot, Center(0, 30, 620)).SetActive(false);
    Plate(slot, Center(0, -125, 290, 60), palette::kShade);

    const ButtonParts pick =
        Pressable(slot, Center(0, 0, 300, 300), Call<&Boxes::lootBoxClick>(panel, Ref<LootBox>{box}));
    // The bob moves a child of the pressable face, so the chest floats while the face that takes
    // the press stays where it is.
    GameObject& hover = Group(*pick.face);
    hover.Add<Bob>(Vec3{0, 14, 0});
    box.chest = Icon(hover, Center(0, 10, 300), "chest");

    box.reveal = Group(slot, Center(0, 260, 300, 200)).SetActive(false);
    box.reveal->Add<PopIn>(0.f, 0.2f);
    // Every kind but a bundle shows the single coin; the label below it tells the prizes apart.
    Icon(*box.reveal, Center(0, 60, 150), prize.Economy == Kind::Bundle ? "coin_pile" : "coin");
    Label(*box.reveal, Center(0, -50, 290), prize.Label(), kLabel.Colored(palette::kCoin));

    box.vidBtn =
        VideoPill(slot, Center(0, -255, 280, 130), "Open", Call<&Boxes::WatchAd>(panel, Ref<LootBox>{box}))
            .root;
    box.vidBtn->SetActive(false).Add<PopIn>();
}

void BuildBoxes(GameObject& root, const std::vector<LootPrize>& prizes) {
    GameObject& page = Group(root, Stretch(), "Page");
    // On the root and not on the page, because the mini-game button looks for it on the object
    // that the template builds.
    auto& panel = root.Add<Boxes>();
    Backdrop(page, palette::kDusk);
    GameObject& safe = SafeArea(page);
    Sunburst(safe, Center(0, 30, 1500), WithAlpha(palette::kPink, 0.5f));
    RoundButton(safe, TopLeft(105, 80), palette::kDanger, "back", Call<&Boxes::backBtn>(panel));
    Ribbon(safe, Center(0, 580, 900, 200), "Loot boxes", palette::kOrange)->Add<PopIn>();

    // Must be set before the loop, since AddBox puts each slot inside it.
    panel.boxesContainer = Row(safe, Center(0, 30), 30);
    for (const LootPrize& prize : prizes) AddBox(panel, prize);

    panel.ChooseText = Label(safe, Center(0, -290), "Pick a box. It's free!", kHeading).Owner();
    panel.ChooseText->Add<Pulse>();
    // From the middle, as the boxes are, so that a taller screen keeps the prize by them.
    panel.total = Counter(safe, Center(0, -480, 400, 110), "0").label;
    panel.claimBtn =
        Pill(safe, Center(0, -680, 620, 170), palette::kGo, "Claim", Call<&Boxes::ClaimReward>(panel), "gift")
            .root;
    panel.claimBtn->Add<Pulse>();
    panel.confetti = Group(page).Add<Confetti>();
}

}  // namespace

Template LootBoxesTemplate(std::vector<LootPrize> prizes) {
    return {"LootBoxes", [prizes](GameObject& root) {
                root.GetOrAdd<RectTransform>().Stretch();
                BuildBoxes(root, prizes);
            }};
}

void AddLootBoxesButton(GameObject& buttons, GameObject& screen, Boxes::SummaryFunction back) {
    GameObject& slot = Group(buttons, Sized(660, 170));
    // The press comes after this function has returned, so the closure holds references and a copy
    // of the callback. Hiding the slot is what limits it to one opening.
    const auto open = [slot = Ref<GameObject>{slot}, screen = Ref<GameObject>{screen}, back] {
        slot->SetActive(false);
        const Template boxes = LootBoxesTemplate({std::begin(kMiniGamePrizes), std::end(kMiniGamePrizes)});
        Boxes& panel = *screen->AddChild(boxes).Get<Boxes>();
        // The template builds the ordinary panel, so the mini-game's way out has to be set once
        // the panel exists.
        panel.isMiniGame = true;
        panel.summaryFunction = back;
    };
    Pill(slot, Sized(660, 170), palette::kOrange, "Loot boxes", {"OpenLootBoxes", open}, "chest")
        ->Add<Pulse>();
}

}  // namespace brawn
