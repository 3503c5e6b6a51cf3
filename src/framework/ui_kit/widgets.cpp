/*
 * Builds the display widgets as small trees of scene objects under a given parent. They all rest
 * on Group, which makes the child and copies the place into its RectTransform; Picture and Label
 * put an image or a text on such a child, and the bigger widgets nest these. Where the insides
 * scale, the root is made first and then measured with SizeOf, so a stretched widget needs a
 * parent that already has its size. The measured numbers are not worked out again if the root is
 * resized later.
 */
#include "framework/ui_kit/widgets.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "framework/ui_kit/motion.h"
#include "framework/ui_kit/skin.h"

namespace brawn::kit {
namespace {

constexpr float kTextOutline = 0.11f;
constexpr float kTextDrop = 0.07f;
/// The height of a line's box, in ems: room for the outline and the drop.
constexpr float kLineBox = 1.3f;

/// A square of the given width, or else of the usual one.
Place Square(const Place& place, float usualSide) {
    // Only the fallback size is chosen here. With a usual side of 128, a place 64 wide falls back
    // to 64 x 64, and one without a width to 128 x 128.
    return place.OrSize(Vec2{place.size.x > 0 ? place.size.x : usualSide});
}

/// As things stand, for sizing what goes inside.
Vec2 SizeOf(const GameObject& element) {
    return LocalRectOf(element).Size();
}

}  // namespace

// Takes the layer from the parent at creation only, so a later change of the parent's layer has to
// be passed on by hand. The pivot is not set from the place; TutorialHand sets its own afterwards.
GameObject& Group(GameObject& parent, const Place& place, std::string name) {
    GameObject& element = parent.AddChild(std::move(name));
    element.layer = parent.layer;
    RectTransform& rect = element.Add<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.anchoredPosition = place.offset;
    rect.size = place.size;
    return element;
}

Text& Label(GameObject& parent, const Place& place, std::string text, const TextStyle& style) {
    // The fallback height follows the font: `kLabel` at 54 gets a box of 54 * 1.3 = 70.2.
    GameObject& element = Group(parent, place.OrSize({900, style.size * kLineBox}), "Label");
    Text& label = element.Add<Text>(std::move(text), style.size, style.color);
    label.alignment = style.alignment;
    label.wrap = style.wrap;
    label.capitals = style.capitals;
    if (style.outlined) {
        label.outline = kTextOutline;
        label.shadowOffset = {0, -kTextDrop};
        label.outlineColor = label.shadowColor = palette::kInk;
    }
    return label;
}

// Turns the raycast target off, which Icon, Plate and the bubble's base inherit by being built
// through here. Anything made this way that should catch taps has to turn it on again.
Image& Picture(GameObject& parent, const Place& place, Sprite sprite, Color tint) {
    Image& image = Group(parent, Square(place, 128), "Picture").Add<Image>(std::move(sprite), tint);
    image.raycastTarget = false;
    return image;
}

Image& Icon(GameObject& parent, const Place& place, std::string_view name) {
    Image& icon = Picture(parent, place, IconSprite(name));
    icon.Owner().name = "Icon";
    icon.preserveAspect = true;
    return icon;
}

// The icon and the gap are sized from the font, and the row's alignment is the text's, so a
// `Left()` style moves the pair together and not just the words.
PlateParts IconLabel(GameObject& parent, const Place& place, std::string_view icon, std::string text,
                     const TextStyle& style) {
    const float iconSide = style.size * 1.45f;
    const float gap = style.size * 0.16f;
    GameObject& row = Group(parent, place.OrSize({600, iconSide}), "IconLabel");
    row.Add<LayoutGroup>(LayoutGroup::Kind::Horizontal, gap).alignment = style.alignment;

    PlateParts parts;
    parts.root = row;
    // An empty name makes no icon and leaves `parts.icon` empty, so callers must check it before
    // use.
    if (!icon.empty()) parts.icon = Icon(row, Sized(iconSide), icon);
    // What the icon and the gap leave of the row. With `kLabel` in a row 600 wide that is 600 -
    // 78.3 - 8.64 = 513.06; without an icon the text gets all 600.
    const float room = SizeOf(row).x - (parts.icon ? iconSide + gap : 0);
    parts.label = Label(row, Sized(room), std::move(text), style);
    parts.label->fitWidth = true;
    // Coin amounts keep their small suffix whatever style was passed; beside other icons the style
    // decides.
    if (icon == "coin") parts.label->capitals = kNumber.capitals;
    return parts;
}

PlateParts Panel(GameObject& parent, const Place& place, Color color) {
    PlateParts parts;
    parts.root = Group(parent, place.OrSize({900, 600}), "Panel");
    parts.base = Dress(parts, kPanelSkin, color);
    // Set here explicitly so that a tap on the board does not reach what lies behind it.
    parts.base->raycastTarget = true;
    return parts;
}

Image& Plate(GameObject& parent, const Place& place, Color color) {
    return Picture(parent, place.OrSize({760, 140}), ShapeSprite("plate", Insets::All(36)), color);
}

PlateParts Ribbon(GameObject& parent, const Place& place, std::string text, Color color) {
    PlateParts parts;
    parts.root = Group(parent, place.OrSize({760, 170}), "Ribbon");
    // The insets and the font are drawn up for the skin's own height and grow with the ribbon. At
    // twice that height the scale is 2, which makes the side insets 176 and the text 140.
    const float scale = SizeOf(parts).y / kRibbonSkin.height;
    parts.base = Dress(parts, kRibbonSkin, color, scale);
    parts.label = Label(parts, Stretch({88 * scale, 8 * scale, 88 * scale, 44 * scale}), std::move(text),
                        kHeading.Sized(70 * scale));
    return parts;
}

PlateParts Bubble(GameObject& parent, const Place& place, std::string text) {
    PlateParts parts;
    parts.base = Picture(parent, place.OrSize({520, 170}), ShapeSprite("bubble", Insets::All(52)));
    // The picture's own object serves as the root, with no group around it, so moving or hiding
    // the base moves or hides the whole bubble.
    parts.root = parts.base->Owner();
    parts->name = "Bubble";
    Picture(parts, Bottom(0, -14, 72, 56), ShapeSprite("bubble_tail"));
    parts.label = Label(parts, Stretch({32, 20, 32, 20}), std::move(text), kBody);
    return parts;
}

CardParts Card(GameObject& parent, const Place& place, Color color, std::string title, std::string_view icon,
               std::string footer, std::string_view footerIcon) {
    CardParts parts;
    parts.root = Group(parent, place.OrSize({300, 400}), "Card");
    parts.base = Dress(parts, kCardSkin, color);

    // A footer of only an icon or only a text still gets its strip.
    const bool hasFooter = !footer.empty() || !footerIcon.empty();
    // The window takes what the title and the footer leave. In a card of 300 x 400 it is 268 wide,
    // and 400 - 84 - 112 = 204 high with both, or 400 - 24 - 40 = 336 with neither.
    GameObject& window = Group(parts, Stretch({16, title.empty() ? 24.0f : 84, 16, hasFooter ? 112.0f : 40}));
    Picture(window, Stretch(-14), ShapeSprite("glow"), WithAlpha(kWhite, 0.75f));
    // Made even without an icon, with an empty sprite, so `parts.picture` is there for the caller
    // to fill later. The footer parts, in contrast, stay empty when there is no footer.
    parts.picture = Picture(window, Stretch(4), icon.empty() ? Sprite{} : IconSprite(icon));
    parts.picture->preserveAspect = true;
    parts.title = Label(parts, Across(Anchor::kTop, 52, 0, 20), std::move(title), kCaption.Sized(44));
    if (hasFooter) {
        GameObject& strip = Plate(parts, Across(Anchor::kBottom, 70, 72, 20), palette::kShade).Owner();
        const PlateParts line =
            IconLabel(strip, Stretch({10, 0, 10, 0}), footerIcon, std::move(footer), kCaption.Sized(44));
        parts.footer = line.label;

        parts.footerIcon = line.icon;
    }
    return parts;
}

// Takes no place, since it belongs to the parent's corner. The pulse sits on the root, so the disc
// and the text throb as one.
PlateParts Badge(GameObject& parent, std::string text) {
    PlateParts parts;
    parts.root = Group(parent, TopRight(12, 12, 66, 66), "Badge");
    parts.base = Dress(parts, kDiscSkin, palette::kDanger);
    parts.label = Label(parts, Center(0, 2, 54, 54), std::move(text), kCaption);
    parts->Add<Pulse>(0.16f);
    return parts;
}

// Everything is a share of the height, and the layers go in from back to front: track, fill,
// gloss, text, icon. At a height of 64 the rim is 7.04, the fill 49.92 high, the text 42.24 and
// the icon 102.4, so the icon stands out above and below the bar.
MeterParts Bar(GameObject& parent, const Place& place, Color color, std::string_view icon) {
    MeterParts parts;
    parts.root = Group(parent, place.OrSize({600, 64}), "Bar");
    const float height = SizeOf(parts).y;
    const float rim = height * 0.11f;
    AddCapsule(parts, "bar_track", height);
    parts.fill = AddCapsule(Group(parts, Stretch(rim), "Fill"), "bar_fill", height - 2 * rim, color);
    parts.fill->fill = Image::Fill::FromLeft;
    AddCapsule(Group(parts, Stretch(), "Gloss"), "bar_trim", height);
    parts.label = Label(parts, Stretch({height, 0, height, 0}), "", kCaption.Sized(height * 0.66f));
    if (!icon.empty()) parts.icon = Icon(parts, Left(height * 0.2f, 0, height * 1.6f), icon);
    return parts;
}

// Measured by its width alone. At 220 the disc is inset by 22, the icon by 50.6 and the label by
// 44, with text of 92.4. Icon and label share the middle, and the label starts out empty.
MeterParts Ring(GameObject& parent, const Place& place, Color color, std::string_view icon) {
    MeterParts parts;
    parts.root = Group(parent, Square(place, 220), "Ring");
    const float side = SizeOf(parts).x;
    Picture(parts, Stretch(side * 0.1f), ShapeSprite("circle"), palette::kPanel);
    Picture(parts, Stretch(), ShapeSprite("ring_track"));
    parts.fill = Picture(parts, Stretch(), ShapeSprite("ring"), color);
    parts.fill->fill = Image::Fill::Clockwise;
    if (!icon.empty()) parts.icon = Icon(parts, Stretch(side * 0.23f), icon);
    parts.label = Label(parts, Stretch(side * 0.2f), "", kHeading.Sized(side * 0.42f));
    return parts;
}

// Unlike Bar, this makes its icon without checking the name, so it needs a known one. At a height
// of 88 the text is 56.32 and the icon 118.8.
PlateParts Counter(GameObject& parent, const Place& place, std::string text, std::string_view icon) {
    PlateParts parts;
    parts.root = Group(parent, place.OrSize({320, 88}), "Counter");
    const float height = SizeOf(parts).y;
    parts.base = AddCapsule(parts, "bar_track", height);
    parts.label =
        Label(parts, Stretch({height, 0, height * 0.3f, 0}), std::move(text), kLabel.Sized(height * 0.64f));
    parts.label->capitals = kNumber.capitals;
    parts.icon = Icon(parts, Left(height * 0.35f, 0, height * 1.35f), icon);
    return parts;
}

GameObject& Sunburst(GameObject& parent, const Place& place, Color color) {
    GameObject& burst = Group(parent, Square(place, 800), "Sunburst");
    // Only the rays spin; on the root, the spin would turn the glow as well.
    Picture(burst, Stretch(), ShapeSprite("rays"), color).Owner().Add<Spin>();
    // At 800 the inset is 112 a side, which leaves a glow 576 across.
    Picture(burst, Stretch(SizeOf(burst).x * 0.14f), ShapeSprite("glow"), color);
    return burst;
}

GameObject& TutorialHand(GameObject& parent, const Place& place) {
    // Where the fingertip lies in the glove's picture, as a share of its box: at 190 wide, 79.8
    // across and 176.7 up.
    constexpr Vec2 kFingertip{0.42f, 0.93f};
    GameObject& hand = Group(parent, Square(place, 190), "TutorialHand");
    Picture(hand, Stretch(), ShapeSprite("ring")).Owner().Add<Ripple>();
    GameObject& glove = Icon(hand, Stretch(), "hand").Owner();
    RectTransform& rect = *glove.Get<RectTransform>();
    // Replaces the stretched place with a fixed size around the centre and makes the fingertip the
    // pivot. The tilt below then turns the glove about the fingertip, which stays on the place.
    rect.Place(Anchor::kCenter, {0, 0}, SizeOf(hand)).pivot = kFingertip;
    glove.SetLocalRotation(Euler(0, 0, 25));
    // Shares the ripple's period, so that glove and ring keep in step.
    glove.Add<Bob>(Vec3{16, -32, 0}, Ripple::kPeriod);
    return hand;
}

}  // namespace brawn::kit
