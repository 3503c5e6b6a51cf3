/*
 * Builds the date menu, the bedroom's buttons and the heart marker out of the interface kit. Each
 * screen gets its controller component first, and the buttons are then bound to that component's
 * methods. What depends on the woman is built once for each of the cast and left hidden, for the
 * controllers to show by girl number.
 */
#include "sandbox/dates/date_layout.h"

#include "engine/render/model_picture.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui_kit/kit.h"
#include "framework/ui_kit/skin.h"
#include "meta/home/default_main_menu.h"
#include "sandbox/dates/date_buttons.h"
#include "sandbox/dates/date_controller.h"

namespace brawn {
namespace {

using namespace kit;

// 4.4 wide and 4.5 high, close to the square shape of the picture it fills.
constexpr Bounds kFromTheHips{{-2.2f, 3.4f, -0.5f}, {2.2f, 7.9f, 0.5f}};

void AddPicture(GameObject& page, const DateProfile& girl) {
    Image& picture = Picture(page, Top(0, 330, 640, 640), {});
    const ModelPicture::Options options{.width = 512, .height = 512, .live = true, .frame = kFromTheHips};
    picture.sprite = Sprite{picture.Owner().Add<ModelPicture>(girl.model, options).Texture()};
    Ribbon(page, Top(0, 680, 620, 150), girl.name, palette::kVideo);
    Label(page, Top(0, 840, 740, 140), girl.invitation, kBody);
}

void BuildMenu(GameObject& root, const std::vector<DateProfile>& cast) {
    auto& menu = root.Add<DateController>();
    GameObject& content = *Dialog(root, "It's a date?", {900, 1400}, {}, palette::kPink).content;
    // Starts hidden; DateController::ShowOffer switches on the frame together with one page.
    GameObject& frame = Group(content, Stretch(), "RenderImage").SetActive(false);
    menu.RenderImage = frame;
    Plate(frame, Top(0, 345, 760, 650), palette::kPink);
    Sunburst(frame, Top(0, 330, 640), kWhite);
    // Each entry is x, y and size. The size also sets the bobbing, 120 giving 2.4 and 70 giving
    // 1.4, so the hearts differ in their movement.
    for (const Vec3 heart :
         {Vec3{-280, 150, 120}, Vec3{290, 230, 100}, Vec3{-300, 430, 80}, Vec3{300, 480, 70}})
        Icon(frame, Top(heart.x, heart.y, heart.z), "heart").Owner().Add<Bob>(Vec3{0, 14, 0}, heart.z / 50);
    for (const DateProfile& girl : cast) {
        GameObject& page = Group(frame, Stretch(), girl.name).SetActive(false);
        AddPicture(page, girl);
        // Pages are added in the order of the cast, because the controller uses the girl number as
        // the index.
        menu.Girl.emplace_back(page);
    }
    VideoPill(content, Bottom(0, 215), "Let's go", Call<&DateController::StartDate>(menu))->Add<Pulse>();
    TextButton(content, Bottom(0, 60), "No thanks", Call<&DateController::NoThanks>(menu));
}

void AddVideoScene(GameObject& row, std::string_view icon, std::string caption, Operation<> operation) {
    const ButtonParts button =
        IconButton(row, Sized(250), palette::kVideo, icon, std::move(operation), std::move(caption));
    // The small video sign on the button's face tells the player that this scene costs a video.
    Icon(*button.face, TopLeft(24, 18, 100), "video");
}

void BuildButtons(GameObject& root, const std::vector<DateProfile>& cast) {
    auto& buttons = root.Add<DateButtons>();
    auto& setter = root.Add<GirlSetter>();
    GameObject& safe = SafeArea(root);
    for (const DateProfile& girl : cast) {
        const PlateParts title =
            Ribbon(safe, Top(0, 270, 800, 140), "Charm " + girl.name + "!", palette::kPink);
        title->Add<PopIn>();
        // Hidden until GirlSetter::Start shows the one whose index is the girl number.
        setter.Girls.emplace_back(title->SetActive(false));
    }
    GameObject& row = Row(safe, Bottom(0, 170), 60);
    row.Add<PopIn>();
    IconButton(row, Sized(250), palette::kGo, "hand", Call<&DateButtons::Wave>(buttons), "Wave");
    AddVideoScene(row, "dance", "Dance", Call<&DateButtons::AdForDance>(buttons));
    AddVideoScene(row, "heart", "Kiss", Call<&DateButtons::AdForKiss>(buttons));
}

}  // namespace

// Both DateMenu and DateButtons must exist by now, as they are dereferenced here. One cast serves
// both, which keeps the pictures and the titles in the same order.
void AddDateScreens(DefaultMainMenu& home, const std::vector<DateProfile>& cast) {
    BuildMenu(*home.DateMenu, cast);
    BuildButtons(*home.DateButtons, cast);
}

GameObject& AddDateMarker(GameObject& parent) {
    GameObject& marker = parent.AddChild("Pointer");
    marker.Add<Canvas>(Canvas::Space::World).billboard = true;
    marker.Add<RectTransform>().size = {300, 300};
    // The bobbing sits on a child, so code that sets the marker's own position each frame, as
    // CircularPathMovement does with its Pointer, does not cancel it.
    GameObject& floating = Group(marker, Center(0, 170, 230, 230));
    floating.Add<Bob>(Vec3{0, 25, 0}, 1.4f);
    Dress(Group(floating), kDiscSkin, palette::kPanel);
    Icon(floating, Center(0, 4, 170), "heart");
    return marker;
}

}  // namespace brawn
