// The wardrobe: the fighter turning on a podium at the top, what he costs beside him, and below the tabs the
// cards of the characters, the kits and the head gear, each with a picture of the real model.

#include "engine/render/model_picture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "framework/character/weapon_card_template.h"
#include "framework/ui_kit/kit.h"
#include "framework/widgets/confetti.h"
#include "meta/selection/character_rotation.h"
#include "meta/selection/default_player_selection_menu.h"
#include "services/ads/ads.h"

namespace brawn {
namespace {

using namespace kit;
using Menu = DefaultPlayerSelectionMenu;

constexpr Vec2 kCardSize{300, 330};
/// The whole body, standing, in the space of the podium.
constexpr Bounds kStanding{{-2.6f, -0.3f, -1.5f}, {2.6f, 8.1f, 1.5f}};
/// As tall as the body is, so that a taller stage shows a bigger fighter rather than more sky.
constexpr int kPreviewWidth = 448;
constexpr int kPreviewHeight = 680;
/// The stage reaches from under the title to over the tabs, so that a taller screen shows a taller fighter;
/// on a phone it is 620 high.
constexpr float kStageTop = 290;
constexpr float kStageBottom = 190;
/// Where the right-hand column of buttons stands, from the middle.
constexpr float kColumnX = 290;
/// On a phone's safe area of 1700, the cards take the bottom 600 and the fighter and his offers the rest. A
/// taller screen keeps those shares, so that it shows more cards and no empty board.
constexpr float kCardsShare = 600.0f / 1700;

/// Above the cards, down to the line where they start.
Place AboveCards() {
    return {{0, kCardsShare}, {1, 1}, Vec2{0}, Vec2{0}};
}
/// Below that line, `width` wide, less `top` and `bottom`.
Place BelowLine(float width, float top, float bottom) {
    return {{0.5f, 0}, {0.5f, kCardsShare}, {0, (bottom - top) * 0.5f}, {width, -(top + bottom)}};
}

void BuildCard(GameObject& root) {
    root.GetOrAdd<RectTransform>().size = kCardSize;
    auto& card = root.Add<WeaponCardTemplate>();
    const ButtonParts press = Pressable(root, Stretch(), {});
    card.weaponButton = press.button;
    const CardParts face = Card(*press.face, Stretch(), kWhite, "", "");
    card.cardBG = face.base;
    card.weaponDisplayImage = face.picture;
    card.lockedBG = card.unlockedBG = card.selectedBG = face.base->sprite;

    GameObject& price = Plate(*face.root, Across(Anchor::kBottom, 48, 78, 18), palette::kShade).Owner();
    card.buyButton = price;
    const PlateParts line = IconLabel(price, Stretch({8, 0, 8, 0}), "coin", "", kCaption.Sized(46));
    card.buyIcon = line.icon;
    card.buyText = line.label;
    card.lockImage = Icon(*face.root, TopRight(44, 44, 76), "lock");
    card.cashIcon = IconSprite("coin");
    card.videoIcon = IconSprite("video");
}

void AddPreview(GameObject& upper, Menu& menu) {
    const Place tall{
        {0.5f, 0}, {0.5f, 1}, {-235, (kStageBottom - kStageTop) / 2}, {560, -(kStageTop + kStageBottom)}};
    GameObject& stage = Group(upper, tall, "Preview");
    Sunburst(stage, Center(0, 40, 760), WithAlpha(kWhite, 0.55f));
    Picture(stage, Bottom(0, 100, 380, 80), ShapeSprite("circle"), WithAlpha(palette::kInk, 0.35f));
    Image& picture = Picture(stage, Stretch({0, 0, 0, 52}), {});
    const ModelPicture::Options options{.width = kPreviewWidth,
                                        .height = kPreviewHeight,
                                        .yaw = 20,
                                        .pitch = 6,
                                        .live = true,
                                        .frame = kStanding};
    menu.preview = picture.Owner().Add<ModelPicture>(Template{"Podium", [](GameObject&) {}}, options);
    picture.sprite = Sprite{menu.preview->Texture()};
    picture.preserveAspect = true;
    picture.Owner().Add<CharacterRotation>();

    RoundButton(stage, BottomLeft(40, 150), palette::kPlayer, "back", Call<&Menu::ChangeCharacter>(menu, -1));
    RoundButton(stage, BottomRight(40, 150), palette::kPlayer, "next", Call<&Menu::ChangeCharacter>(menu, 1));
    Label(stage, Bottom(0, 24, 300, 48), "Drag to turn", kCaption);
}

void AddOffers(GameObject& upper, Menu& menu) {
    const Place primary = Center(kColumnX, -30, 440, 150);
    const Place secondary = Center(kColumnX, -210, 440, 150);

    ButtonParts buy = PricePill(upper, primary, "", Call<&Menu::BuySelected>(menu));
    menu.buyButton = buy.root;
    menu.buyButtonText = buy.label;
    ButtonParts buyAd = VideoPill(upper, primary, "", Call<&Menu::BuySelectedWithVideo>(menu));
    menu.buyButton_Ad = buyAd.root;
    menu.buyButtonAdText = buyAd.label;

    // Arms the trial, and then the second listener asks for the video.
    ButtonParts trial = VideoPill(upper, secondary, "Try", Call<&Menu::TrailButtonClick>(menu));
    trial.button->AddListener("ShowRewarded", [] { Ads::ShowRewarded(); });
    menu.trialButton = trial.root;

    ButtonParts coins = PricePill(upper, primary, "", Call<&Menu::BuySelected>(menu));
    menu.propsBuyWithCoins = coins.root;
    menu.coinBtnText = coins.label;
    ButtonParts video = VideoPill(upper, primary, "", Call<&Menu::BuySelectedWithVideo>(menu));
    menu.propsBuyWithAds = video.root;
    menu.adBtnText = video.label;

    menu.propsSelectBtn =
        Pill(upper, primary, palette::kGo, "Done", Call<&Menu::SaveChanges>(menu), "check").root;
    menu.propsSelectBtn->Add<Pulse>(0.04f);
    menu.forwardButton =
        Pill(upper, primary, palette::kGo, "Fight", Call<&Menu::GoForward>(menu), "glove").root;
    menu.forwardButton->Add<Pulse>(0.04f);
    menu.mainButtonAt = primary.offset;
    menu.mainButtonBelowAt = secondary.offset;

    const PlateParts status = IconLabel(upper, Center(kColumnX, 130, 440, 110), "check", "", kHeading);
    menu.statusLabel = status.label;
    menu.statusIcon = status.icon;
}

void AddTabs(GameObject& upper, Menu& menu) {
    GameObject& row = Row(upper, Bottom(0, 100), 14);
    const struct {
        const char* text;
        std::string_view icon;
    } tabs[]{{"Fighters", "glove"}, {"Kits", "shirt"}, {"Hats", "cap"}};
    for (int category = 0; category < 3; ++category) {
        const ButtonParts tab = Pill(row, Sized(340, 140), palette::kDusk, tabs[category].text,
                                     Call<&Menu::ChangeCategoryByClick>(menu, category), tabs[category].icon);
        menu.tabs.emplace_back(tab.base);
    }
}

void Build(GameObject& root, const AnimatorController& preview) {
    root.GetOrAdd<RectTransform>().Stretch();
    auto& menu = root.Add<Menu>();
    menu.playerController = preview;
    menu.template_ = {"Card", BuildCard};

    Backdrop(root, palette::kPlayer);
    GameObject& safe = SafeArea(root);
    RoundButton(safe, TopRight(105, 80), palette::kDanger, "close", Call<&Menu::CloseBtn>(menu));
    menu.purse = Counter(safe, TopLeft(192, 80, 290, 88), "").label;
    const PlateParts title = Ribbon(safe, Top(0, 230, 640, 150), "", palette::kOrange);
    menu.nameLabel = title.label;
    title->Add<PopIn>();

    GameObject& upper = Group(safe, AboveCards(), "Fighter");
    AddPreview(upper, menu);
    AddOffers(upper, menu);
    AddTabs(upper, menu);

    // Cards keep their phone size on a wider screen, so that more than a row of them shows.
    Plate(safe, BelowLine(1020, -10, 20), WithAlpha(palette::kDusk, 0.35f));
    const ListParts list = ScrollList(safe, BelowLine(1000, 0, 30), Menu::kColumns, 24);
    menu.scrollRect = list.view;
    menu.Content = list.content;
    menu.confetti = Group(root, Stretch(), "Confetti").Add<Confetti>();
}

}  // namespace

Template PlayerSelectionTemplate(AnimatorController preview) {
    return {"PlayerSelection", [preview](GameObject& root) { Build(root, preview); }};
}

}  // namespace brawn
