#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

class Confetti;
class Image;
class Text;

struct LootPrize {
    enum class economy { Dollars, Gems, Coins, RemoveAds, Bundle };

    economy Economy = economy::Coins;
    int economeyValue = 0;

    std::string Label() const;
    /// What it is worth when claimed.
    int Coins() const;
};

/// One chest, and what it hides.
class LootBox final : public Component {
public:
    LootPrize prize;
    Ref<GameObject> vidBtn;
    Ref<Image> chest;
    /// The rays behind the chest and the prize above it, both hidden until it opens.
    Ref<GameObject> glow;
    Ref<GameObject> reveal;
    /// Its prize is counted, so no video opens it again.
    bool opened = false;
};

/// Pick a box: the first is free, and each video opens another. What they held is paid when it is claimed, or
/// when the player leaves.
class LootBoxeListiner final : public Component {
public:
    using SummaryFunction = std::function<void()>;
    static constexpr const char* kDateKey = "LootBoxDate";

    Ref<GameObject> boxesContainer;
    Ref<GameObject> claimBtn;
    Ref<GameObject> ChooseText;
    Ref<Text> total;
    Ref<Confetti> confetti;
    /// After a mini-game the back button runs `summaryFunction`; otherwise it leads to the win screen.
    bool isMiniGame = false;
    SummaryFunction summaryFunction;

    /// A `RemoveAds` box never opens: it trades places with a neighbour, which opens instead.
    void lootBoxClick(Ref<LootBox> lootBox);
    /// Adds what an opened box held to the pending reward, if it is worth coins.
    static void updateEconomy(LootPrize::economy kind, int val);
    /// Asks for the video that opens the box.
    void WatchAd(Ref<LootBox> lootBox);
    void AdRewardFunction();
    void ClaimReward();
    /// Leaves, and what was revealed goes with the player.
    void backBtn();

    void Awake() override;
    void Start() override;

private:
    /// Shuffles the boxes.
    void initialize();
    /// The box that opens when `tapped` is picked: itself, or the neighbour that a `RemoveAds` box trades
    /// with.
    LootBox& Opens(LootBox& tapped) const;
    LootBox& BoxToOpen(LootBox& tapped);
    Routine playAnim(Ref<LootBox> box);
    void Burst(LootBox& box);
    void ActivateAdButtons();
    /// A video for each box that would open one still closed, once the first pick is seen.
    void ShowAdButtons();
    void PayRevealed();

    Ref<LootBox> tempBox_;
    DateTime newDate_;
    bool isBtnClickable_ = true;
    bool adButtonsOn_ = false;
    /// The total on show, which trails the reward while coins are in the air.
    int landed_ = 0;
};

/// A full-screen panel with a box for each prize.
Template LootBoxesTemplate(std::vector<LootPrize> prizes);
/// A button that opens the mini-game's boxes over `screen`, once. `back` is their way out.
void AddLootBoxesButton(GameObject& buttons, GameObject& screen, LootBoxeListiner::SummaryFunction back);

}  // namespace brawn
