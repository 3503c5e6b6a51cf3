/*
 * Draws small scenes into an offscreen window and reads the pixels back, to check order, blending,
 * culling, fog, deformation and the bars beside the picture. Place puts a coloured square into the
 * world, and ColorAt projects a point, captures a frame and returns the colour found there. The
 * camera stands 20 units in front of the origin and looks along +z, so a smaller z is nearer.
 */
#include "engine/render/renderer.h"

#include "engine/core/application.h"
#include "engine/render/build_model.h"
#include "engine/render/camera.h"
#include "engine/render/deform.h"
#include "engine/render/framebuffer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/render/render_settings.h"
#include "platform/window.h"
#include "support/engine_test.h"
#include "support/square_model.h"

namespace brawn {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Pixels are four bytes each, row after row. In a picture 90 wide, the pixel (45, 80) begins at
// byte (80 * 90 + 45) * 4 = 28980. The position is not checked, so it must lie inside the picture.
Color PixelOf(const Bitmap& picture, int x, int y) {
    const std::uint8_t* p = &picture.pixels[std::size_t(y * picture.width + x) * 4];
    return Color{p[0], p[1], p[2], p[3]} / 255.0f;
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        camera.clear = Camera::Clear::Color;
        camera.backgroundColor = kBlack;
    }
    ~RendererTest() override {
        // The world's meshes go before the context that holds them.
        engine.reset();
        Screen::SetSize(540, 960);
    }

    MeshRenderer& Place(Color color, Vec3 position, bool skinned = false) {
        GameObject& object = CreateObject("Model").SetPosition(position);
        BuildModel(object, Square(color, skinned));
        return *object.GetInChildren<MeshRenderer>();
    }
    Color ColorAt(Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        // Screen points count from the bottom and the rows of a capture from the top, so y is
        // turned over.
        return PixelOf(renderer.Capture(), int(pixel.x), int(Screen::Size().y - pixel.y));
    }

    // Declared before the renderer, so that the graphics context exists first and is destroyed
    // last.
    Window window{Window::Kind::Offscreen, 90, 160};
    Renderer renderer;
    Camera& camera = CreateObject("Camera").SetPosition({0, 0, -20}).Add<Camera>();
};

// The squares are placed nearest first, so drawing in the order of creation would give another
// colour. Red hides white, green at half gives (0.5, 0.5, 0), and blue at half over that gives
// (0.25, 0.25, 0.5).
TEST_F(RendererTest, DrawsFrontsByDepthAndBlendsFromBackToFront) {
    Place(WithAlpha(kBlue, 0.5f), {0, 0, -2});
    Place(WithAlpha(kGreen, 0.5f), {0, 0, -1});
    Place(kRed, {0, 0, 0});
    Place(kWhite, {0, 0, 1});
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Color{0.25f, 0.25f, 0.5f, 1}, 0.02f));

    GameObject& corner = Place(kGreen, {3, 5, 0}).Owner();
    EXPECT_EQ(ColorAt({3, 5, 0}), kGreen);
    // A negative scale reverses the winding of the triangles, which must not turn the front into a
    // back.
    corner.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ColorAt({3, 5, 0}), kGreen) << "mirrored";
    corner.SetRotation(Euler(0, 180, 0));
    EXPECT_EQ(ColorAt({3, 5, 0}), kBlack) << "from behind";
}

TEST_F(RendererTest, SendsNothingThatIsOutOfSightOrOnAHiddenLayer) {
    Place(kRed, {0, 0, 0});
    Place(kRed, {50, 0, 0});
    Place(kRed, {0, 3, 0}).Owner().layer = 5;
    camera.cullingMask = ~(1u << 5);
    renderer.DrawFrame(90, 160);
    // One square is two triangles; the square far to the side and the one on the masked layer add
    // none.
    EXPECT_EQ(renderer.LastFrame().triangles, 2);
}

TEST_F(RendererTest, FogThickensWithDistanceAndAFlashCoversTheColour) {
    Material& material = Place(kRed, {0, 0, 0}).materials[0];
    // At distance 20 this density leaves exp(-ln 2) = 0.5 of the red. The linear fog below has
    // covered (20 - 15) / (35 - 15) = 0.25 of it.
    RenderSettings::Current() = {.fog = true, .fogColor = kBlue, .fogDensity = std::log(2.0f) / 20};
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Color{0.5f, 0, 0.5f, 1}, 0.02f));
    RenderSettings::Current().fogMode = RenderSettings::FogMode::Linear;
    RenderSettings::Current().fogStartDistance = 15;
    RenderSettings::Current().fogEndDistance = 35;
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Color{0.75f, 0, 0.25f, 1}, 0.05f));
    RenderSettings::Current().fog = false;
    material.flash = 1;
    EXPECT_EQ(ColorAt({0, 0, 0}), kWhite);
}

// A weight of 240 lifts the square by 2.4, and the bone then turns up into +x, which gives (2.4,
// 0, 0). With the bone first it would end above the origin, and with a clamp at 100 it would stop
// at 1.
TEST_F(RendererTest, BlendShapesApplyBeforeBonesAndAreNotClamped) {
    auto& skin = static_cast<SkinnedMeshRenderer&>(Place(kGreen, {0, 0, 0}, true));
    skin.SetBlendShapeWeight(0, 240);
    skin.SetBlendShapeWeight(7, 100);
    skin.bones[0].object->SetLocalRotation(Euler(0, 0, -90));
    EXPECT_THAT(PosedBounds(skin.Owner()).Center(), IsNear(Vec3{2.4f, 0, 0}, 0.001f));
    EXPECT_EQ(ColorAt({2.4f, 0, 0}), kGreen);
    EXPECT_EQ(ColorAt({0, 0, 0}), kBlack);
}

TEST_F(RendererTest, AWideWindowShowsThePictureBetweenBars) {
    Place(kRed, {0, 0, 0});
    // The picture is 30 wide in a frame of 90, so it fills columns 30 to 59. Column 30 shows the
    // black background, and column 29 belongs to a bar, which has a colour of its own.
    Screen::SetSize(30, 160);
    renderer.DrawFrame(90, 160);
    // Reads from the window itself, since the bars are not part of the picture.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap row{90, 1, std::vector<std::uint8_t>(90 * 4)};
    glReadPixels(0, 80, 90, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.pixels.data());
    EXPECT_EQ(PixelOf(row, 45, 0), kRed);
    EXPECT_EQ(PixelOf(row, 30, 0), kBlack);
    EXPECT_NE(PixelOf(row, 29, 0), kBlack);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RendererTest, AStillPictureIsDrawnOnceAndItsModelIsSeenNowhereElse) {
    const Template model{"Square", [](GameObject& object) { BuildModel(object, Square(kRed)); }};
    auto& picture = CreateObject("Card").Add<ModelPicture>(
        model, ModelPicture::Options{.width = 64, .height = 32, .yaw = 180});
    // Places the main camera right in front of the subject, so the zero triangles below prove both
    // that the subject is hidden from it and that the card is not drawn again.
    camera.Owner().SetPosition(picture.Subject()->Position() + Vec3{0, 0, 9}).SetRotation(Euler(0, 180, 0));
    Tick();
    renderer.DrawFrame(90, 160);
    ASSERT_TRUE(picture.Texture()->gpu);
    const Bitmap card = picture.Texture()->gpu->Read();
    EXPECT_EQ(PixelOf(card, 32, 16), kRed);
    EXPECT_EQ(PixelOf(card, 2, 16), kClear);

    renderer.DrawFrame(90, 160);
    EXPECT_EQ(renderer.LastFrame().triangles, 0);

    const Ref<GameObject> subject = picture.Subject();
    // The subject belongs to the picture and must go with it, although it is an object of its own.
    Destroy(picture.Owner());
    Tick(2);
    EXPECT_FALSE(subject);
}

}  // namespace
}  // namespace brawn
