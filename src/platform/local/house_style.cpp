/*
 * Builds the canvases, boxes, pictures, labels and buttons that the house cards are assembled
 * from. `AddCanvas` makes the root, `AddBox` places elements under it, and the paint and write
 * calls add components to an element, later ones over earlier ones, so the order of calls matters.
 * The text and icon buttons draw on the face that `MakeButton` returns, so their whole look dips
 * together.
 */
#include "platform/local/house_style.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace brawn::house {
namespace {

constexpr Campaign kCampaigns[] = {
    {"Mega Shake", "Thick enough to stand a barbell in.", "house/shake", Rgb(0xFF74B8)},
    {"Zoom Shoes", "Never skip leg day again.", "house/shoe", Rgb(0x35B6FF)},
    {"Cheat Day", "The doughnut you have earned.", "house/doughnut", Rgb(0xFF9433)},
};
constexpr float kPressedScale = 0.93f;

}  // namespace

const Campaign& CampaignNumber(int turn) {
    // Wraps round the table: with three campaigns, turn 4 gives entry 1.
    return kCampaigns[static_cast<std::size_t>(turn) % std::size(kCampaigns)];
}

GameObject& AddCanvas(std::string name, Layer layer) {
    GameObject& canvas = CreateObject(std::move(name)).SetActive(false);
    // Cards keep references to what they built once, so the canvas has to survive a change of
    // scene.
    DontDestroyOnLoad(canvas);
    // On a phone each of these is the SDK's own view, which the game never hears a finger on.
    canvas.Add<Canvas>(static_cast<int>(layer)).overGame = true;
    return canvas;
}

GameObject& AddBox(GameObject& parent, Vec2 offset, Vec2 size, Vec2 anchor) {
    GameObject& box = parent.AddChild(parent.name);
    box.Add<RectTransform>().Place(anchor, offset, size);
    return box;
}

GameObject& AddStrip(GameObject& canvas) {
    // The offset runs to the centre, so half the height rests the strip on the screen's edge. It
    // needs no width of its own, because the next line stretches it between the two bottom
    // corners.
    GameObject& strip = AddBox(canvas, {0, kStripHeight / 2}, {0, kStripHeight}, Anchor::kBottomLeft);
    strip.Get<RectTransform>()->anchorMax = Anchor::kBottomRight;
    return strip;
}

Image& Paint(GameObject& element, const std::string& picture, Color tint) {
    Image& image = element.Add<Image>(Sprite{"ui/" + picture + ".svg"}, tint);
    // Decoration must not take a touch meant for what lies beneath it.
    image.raycastTarget = false;
    return image;
}

Image& PaintPlate(GameObject& element, Color color) {
    Image& plate = Paint(element, "plate", color);
    plate.sprite.border = Insets::All(36);
    return plate;
}

Image& PaintWall(GameObject& element, Color color) {
    // Added directly, because `Paint` would switch off the raycasts with which the wall stops
    // taps.
    Image& wall = element.Add<Image>(color);
    Paint(element, "pattern").tiled = true;
    Paint(element, "shade", Rgb(0x3B2FB0, 0.6f));
    return wall;
}

Text& Write(GameObject& element, std::string text, float size, Color color) {
    Text& label = element.Add<Text>(std::move(text), size, color);
    label.wrap = true;
    label.lineSpacing = 1.25f;
    return label;
}

Text& WriteHeading(GameObject& element, std::string text, float size) {
    Text& label = element.Add<Text>(std::move(text), size);
    label.capitals = true;
    label.outline = 0.11f;
    label.shadowOffset = {0, -0.07f};
    label.outlineColor = label.shadowColor = kInk;
    return label;
}

void PaintAdTag(GameObject& element, float size) {
    PaintPlate(element, kYellow).spriteScale = size / 80;
    Write(element, "Ad", size);
}

GameObject& MakeButton(GameObject& element, std::string operation, std::function<void()> call) {
    Button& button = element.Add<Button>().AddListener(std::move(operation), std::move(call));
    GameObject& face = element.AddChild("Face");
    // Scales the face and not the element, so the button itself keeps its size under the finger.
    button.onPressed.Subscribe(face, [&face] { face.SetLocalScale(kPressedScale); });
    button.onReleased.Subscribe(face, [&face] { face.SetLocalScale(1.0f); });
    return face;
}

void MakeTextButton(GameObject& element, std::string text, Color color, std::string operation,
                    std::function<void()> call) {
    GameObject& face = MakeButton(element, std::move(operation), std::move(call));
    const Vec2 size = element.Get<RectTransform>()->size;
    for (Image* layer : {&Paint(face, "pill", color), &Paint(face, "pill_trim")}) {
        layer->sprite.border = {72, 0, 72, 0};
        // Keeps the ends round at any height: at 130 the scale is about 0.9, which turns the
        // border of 72 into 65, half the height.
        layer->spriteScale = size.y / 144;
    }
    WriteHeading(AddBox(face, {0, size.y * 0.07f}, size - Vec2{70, 30}), std::move(text), size.y * 0.38f);
}

void MakeIconButton(GameObject& element, const std::string& icon, std::string operation,
                    std::function<void()> call) {
    GameObject& disc = AddBox(MakeButton(element, std::move(operation), std::move(call)), {0, 0}, {104, 104});
    Paint(disc, "circle", WithAlpha(kInk, 0.6f));
    Paint(AddBox(disc, {0, 0}, {68, 68}), "icons/" + icon);
}

}  // namespace brawn::house
