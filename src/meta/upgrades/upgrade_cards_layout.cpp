/*
 * Builds the row of upgrade cards and the tutorial behind it, and gives the home screen handles to
 * what it shows and hides. Each card's button is tied to its UpgradeCard in the panel, and a tap
 * calls the panel's buying method. The panel stays hidden during the work, because showing it
 * redraws every card and needs all the buttons in place.
 */
#include "meta/upgrades/upgrade_cards_layout.h"

#include "engine/render/build_model.h"
#include "engine/render/model_picture.h"
#include "framework/character/rack_props.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/upgrade_button.h"
#include "meta/home/default_main_menu.h"
#include "meta/upgrades/character_update_system.h"
#include "meta/upgrades/tutorial_update_buttons.h"

namespace brawn {

using namespace kit;

namespace {

using Cards = CharacterUpdateSystem;

constexpr float kRowMiddle = kBannerHeight + 200;

GameObject& AddStatCard(GameObject& row, UpgradeCard& card, Color color, const char* heading,
                        const char* icon, Operation<> buy) {
    card.UpdateButton = AddUpgradeButton(row, {}, color, heading, icon, std::move(buy));
    // The note uses the same constant that the video pays out. The " +6" in the stat terms is a
    // separate text and has to be changed along with it.
    card.UpdateButton->videoNote->text = std::to_string(upgrades::kVideoLevels) + " levels!";
    return card.UpdateButton->Owner();
}

/// At each level the card shows what it sells: the next prop, which after the last is the second again.
std::vector<Template> PropsOnOffer(const RackProps& rack) {
    // A rack of four gives props 1, 2, 3, 1 for levels 0 to 3. Prop 0 is never on offer, and the
    // rack needs at least two props, since index 1 is read whatever its size.
    std::vector<Template> pictures;
    for (std::size_t next = 1; next <= rack.size(); ++next) {
        const RackProp prop = rack[next < rack.size() ? next : 1];
        // The prop's title becomes the template's name, which ChangeSprite writes as the card's
        // heading.
        pictures.push_back({prop.title, ModelTemplate(kGymPropsModel, prop.node).build});
    }
    return pictures;
}

GameObject& AddPropCard(GameObject& row, UpgradeCard& card, integerPref pictureLevel, const RackProps& rack,
                        Operation<> buy) {
    UpgradeButton& button = AddUpgradeButton(row, {}, palette::kPink, rack[1].title, {}, std::move(buy));
    const ModelPicture::Options view{.width = 336, .height = 224, .yaw = 205, .pitch = 14};
    // The picture starts with an empty template, and only its texture is bound here. The model
    // arrives with the first ChangeSprite, when the panel is shown.
    button.picture->sprite = Sprite{button.Owner().Add<ModelPicture>(Template{}, view).Texture()};
    card.UpdateButton = button;
    card.CardSprites = PropsOnOffer(rack);
    card.pictureLevel = pictureLevel;
    // Prop cards start hidden, and the home screen gets the handle to show them.
    return button.Owner().SetActive(false);
}

/// It lets taps through, so that a player who is short of coins can go on earning them.
GameObject& AddTutorial(GameObject& panel, const Cards& cards) {
    // Hidden before the tutorial component is added, because its Awake uses the cards and the
    // advice text, which are set only further down.
    GameObject& page = Group(panel, Stretch(), "CardsTutorial").SetActive(false);
    // As the first child the page lies behind the row, so its shade does not cover the cards.
    page.SetSiblingIndex(0);
    Picture(page, Across(Anchor::kBottom, 600, 1200), ShapeSprite("shade"), palette::kInk);
    const PlateParts bubble = Bubble(page, Bottom(0, 700, 760, 190), "");
    bubble->Add<PopIn>();

    Tutorial_Update_Buttons& tutorial = page.Add<Tutorial_Update_Buttons>();
    tutorial.Power = cards.damageData.UpdateButton;
    tutorial.Income = cards.incomeData.UpdateButton;
    tutorial.Stamina = cards.staminaData.UpdateButton;
    tutorial.advice = bubble.label;
    return page;
}

}  // namespace

void AddUpgradeCards(GameObject& parent, DefaultMainMenu& home) {
    GameObject& panel = Group(parent, Stretch(), "UpgradeCards").SetActive(false);
    Cards& cards = panel.Add<Cards>();
    GameObject& row = Row(panel, Bottom(0, kRowMiddle, 1040, UpgradeButton::kSize.y));
    row.Add<PopIn>();

    home.UpdateButtons = panel;
    // The order of these calls is the order in the row. The tutorial's bubble points left for
    // Power and right for Stamina, so those two belong at the ends.
    home.PowerButton = AddStatCard(row, cards.damageData, palette::kOrange, "Power", "power",
                                   Call<&Cards::AddDamage>(cards));
    home.PushupButton = AddPropCard(row, cards.pushUpPropData, integerPref::PushUpProp_Level_, kPushUpProps,
                                    Call<&Cards::NewPushupIten>(cards));
    home.PushUpButtonFarm = AddPropCard(row, cards.pushUpPropFarmData, integerPref::PushUpProp_Level_Farm,
                                        kFarmProps, Call<&Cards::NewPushupItenFarm>(cards));
    home.BenchButton = AddPropCard(row, cards.Bench, integerPref::Bench_Level, kBenchProps,
                                   Call<&Cards::BenchItemUpgrade>(cards));
    AddStatCard(row, cards.incomeData, palette::kCoin, "Income", "income", Call<&Cards::AddIncome>(cards));
    AddStatCard(row, cards.staminaData, palette::kPlayer, "Stamina", "bolt", Call<&Cards::AddStamina>(cards));
    // Has to come last, as it copies the button references that the calls above fill in.
    home.UpgradeButtonsTutorialimage = AddTutorial(panel, cards);
}

}  // namespace brawn
