/*
 * Renders interface elements into an offscreen window and checks single pixels and the number of
 * draws. PixelAt captures a fresh frame at each call, so changes to the scene show at once and
 * LastFrame speaks of the latest capture. A canvas unit is half a pixel at this window size, which
 * is why a box of 200 reaches 50 pixels from its middle.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/window.h"
#include "ui_test.h"

namespace brawn {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kBlue = Rgb(0x0000FF);

class UiDrawing : public UiTest {
protected:
    Color PixelAt(Vec2 fromMiddle) {
        const Bitmap picture = renderer.Capture();
        // Offsets count y upwards while the rows of the bitmap run downwards, hence the minus.
        const glm::ivec2 at{kMiddle.x + fromMiddle.x, kMiddle.y - fromMiddle.y};
        const std::uint8_t* pixel = &picture.pixels[(at.y * picture.width + at.x) * 4];
        return Color{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0f;
    }

    // Members are built in this order and destroyed in reverse, so the window exists for the
    // renderer's whole life.
    Window window{Window::Kind::Offscreen, 540, 960};
    Renderer renderer;
};

TEST_F(UiDrawing, FillsShowTheRightQuarters) {
    Image& image = Box(root, Vec2{400}).Add<Image>(kRed);
    // Radial fills start at the top: half of a counterclockwise one covers the two left quarters.
    // An amount of 7 acts as full and NAN as empty.
    const struct {
        Image::Fill fill;
        float amount;
        /// Clockwise from the top right.
        std::string shown;
    } cases[] = {{Image::Fill::Clockwise, 0.25f, "#..."},       {Image::Fill::Clockwise, 0.75f, "###."},
                 {Image::Fill::CounterClockwise, 0.5f, "..##"}, {Image::Fill::FromBottom, 0.5f, ".##."},
                 {Image::Fill::FromRight, 7, "####"},           {Image::Fill::FromLeft, NAN, "...."}};
    for (const auto& each : cases) {
        image.fill = each.fill;
        image.SetFillAmount(each.amount);
        std::string shown;
        for (const Vec2 at : {Vec2{50, 50}, Vec2{50, -50}, Vec2{-50, -50}, Vec2{-50, 50}}) {
            shown += PixelAt(at) == kRed ? '#' : '.';
        }
        EXPECT_EQ(shown, each.shown);
    }
}

TEST_F(UiDrawing, BatchingKeepsTheOrderAndMasksCut) {
    root.Add<Image>(kWhite);
    GameObject& mask = Box(root, Vec2{200});
    mask.Add<RectMask>();
    Box(mask, Vec2{800}).Add<Image>(kRed);
    Box(root, Vec2{100}).Add<Image>(kBlue);
    Box(root, Vec2{100}, {400, 0}).Add<Image>(kBlue);
    // The inner blue box reaches 25 pixels from the middle and the mask 50, so 40 shows the cut
    // red and 60 the white behind it. Four images take only three draws.
    EXPECT_EQ(PixelAt({0, 0}), kBlue);
    EXPECT_EQ(PixelAt({40, 0}), kRed);
    EXPECT_EQ(PixelAt({60, 0}), kWhite);
    EXPECT_EQ(renderer.LastFrame().draws, 3);
}

TEST_F(UiDrawing, ABillboardFacesTheCamera) {
    CreateObject("Camera").SetPosition({10, 0, 0}).LookAt(Vec3{0}).Add<Camera>();
    GameObject& sign = CreateObject("Sign");
    Canvas& canvas = sign.Add<Canvas>(Canvas::Space::World);
    sign.Add<Image>(kRed);
    // Seen along the x axis, the unturned sign is edge on. The sample lies off the middle so that
    // a thin line there could not pass for the sign.
    EXPECT_NE(PixelAt({20, 20}), kRed);
    canvas.billboard = true;
    EXPECT_EQ(PixelAt({20, 20}), kRed);
}

TEST_F(UiDrawing, SignsApartOnTheScreenShareDrawsAndOverlappingOnesKeepTheirOrder) {
    CreateObject("Camera").SetPosition({10, 0, 0}).LookAt(Vec3{0}).Add<Camera>();
    const auto sign = [](Vec3 at, Color color) {
        GameObject& sign = CreateObject("Sign").SetPosition(at);
        sign.Add<Canvas>(Canvas::Space::World).billboard = true;
        sign.Add<Image>(color);
        sign.AddChild("Label").Add<Text>("H", 40);
    };
    // Back to front each is a fill and then a letter: two kinds of brush in turn. One more draw is the sky's.
    sign({0, 0, -1.5f}, kRed);
    sign({0, 0, 1.5f}, kBlue);
    // Called only to render a frame for LastFrame to describe.
    renderer.Capture();
    EXPECT_EQ(renderer.LastFrame().draws, 3) << "the second sign's fill and letter join the first's";

    // At x 1 this sign is nearer to the camera at x 10 and overlaps the first. Its fill must come
    // after the farther sign's letter, so it cannot join the earlier draws: two more make five.
    sign({1, 0.2f, -1.5f}, kBlue);
    EXPECT_EQ(PixelAt({-100, -20}), kBlue) << "the nearer sign covers the farther one";
    EXPECT_EQ(PixelAt({-125, 0}), kBlue) << "letter and all";
    EXPECT_EQ(renderer.LastFrame().draws, 5);
}

}  // namespace
}  // namespace brawn
