// The four things to punch. Each is a node whose children are the pieces that it breaks into; the fist
// arrives from -x, 5 up and 1.9 from the middle.

#include "art/kit/props/paints.h"
#include "art/kit/recipe.h"
#include "art/kit/shapes.h"

namespace brawn::art {
namespace {

/// About its own middle, so that it tumbles about that.
void AddPiece(Model& model, int parent, const Shape& piece) {
    // The shape is moved back by its middle and the node forward by the same amount, so the piece
    // stays where it was drawn. A foot of the machine, 1.1 high and standing at x -0.95, gets its
    // pivot at (-0.95, 0.55, 0).
    const Bounds box = piece.Extent();
    const Vec3 middle = (box.min + box.max) / 2.0f;
    AddNode(model, "Piece", piece.At(-middle), {.position = middle}, parent);
}

// The target's own node has no shape, only children. Its index is returned so that more can be
// hung below it, as `AddMachine` does.
int AddTarget(Model& model, const char* name, const std::vector<Shape>& pieces) {
    const int target = AddNode(model, name);
    for (const Shape& piece : pieces) AddPiece(model, target, piece);
    return target;
}

// Goes a little in front of the surface that it decorates, such as -1.02 for a face at -1, or the
// two would flicker.
Shape Sticker(const Outline& outline, Color color) {
    return Decal(outline, color).Upright();
}

void AddMachine(Model& model) {
    const auto column = [](float y, Color color, Color star) {
        return (Box({1.7f, 1.9f, 2}, color) + Sticker(Star(0.62f, 0.3f), star).At(0, 0.95f, -1.02f))
            .At(1.05f, y, 0);
    };
    // The two rows of dots are 1.76 apart, so they clear the dark panel, which is 1.4 high.
    const Shape head = Box({4, 2.2f, 2.6f}, kDanger, 0.3f) +
                       Sticker(RoundedRect({3.1f, 1.4f}, 0.25f), kInk).At(0, 1.1f, -1.32f) +
                       Sticker(Circle(0.13f, 8), kCoin)
                           .Repeated(6, {0.6f, 0, 0})
                           .Repeated(2, {0, 1.76f, 0})
                           .At(0, 1.1f, -1.32f);
    const Shape crown =
        Box({3.4f, 0.95f, 1}, kCoin, 0.25f) + Lettering("POWER", 0.58f, kInk).At(0, 0.47f, -0.53f);
    // The parts are stacked without gaps: feet up to 1.1, three columns of 1.9 up to 6.8, then a
    // head of 2.2 up to 9, where the crown sits. A change to one height moves everything above it.
    const int machine =
        AddTarget(model, "Machine",
                  {Box({1.9f, 1.1f, 3}, kNavy).At(-0.95f, 0, 0), Box({1.9f, 1.1f, 3}, kNavy).At(0.95f, 0, 0),
                   column(1.1f, kDanger, kCoin), column(3, kPanel, kDanger), column(4.9f, kDanger, kCoin),
                   head.Up(6.8f), crown.Up(9)});
    // Sits at the underside of the head, so that turning this node swings the ball about the top
    // of its rod. The ball's shape is relative to the hinge: its middle comes to 6.8 - 1.8 = 5 up
    // and its side to x -1.95, about where the fist arrives.
    const int hinge = AddNode(model, "Hinge", {}, {.position = {-1.05f, 6.8f, 0}}, machine);
    AddPiece(
        model, hinge,
        Rod({0, 0, 0}, {0, -1, 0}, 0.15f, kSteel) +
            (Sphere(0.9f, kPlayer, 12).Scaled(1, 1.15f, 1) + Torus(0.88f, 0.08f, kPanel, 12, 4)).Up(-1.8f));
}

Shape Can(Color color) {
    return Cylinder(0.3f, 0.85f, color, 7) + Disc(0.24f, kSteel, 7).Up(0.87f);
}

void AddDispenser(Model& model) {
    std::vector<Shape> pieces{
        Box({3.8f, 1.7f, 2.8f}, kDanger, 0.2f) +
            Sticker(RoundedRect({2.4f, 0.7f}, 0.2f), kInk).At(0, 0.85f, -1.42f),
        (Box({3.8f, 1.4f, 2.8f}, kDanger, 0.25f) + Lettering("FIZZ", 0.85f, kPanel).At(0, 0.7f, -1.43f))
            .Up(6.2f),
        Box({0.35f, 4.5f, 2.8f}, kPanel, 0.08f).At(-1.72f, 1.7f, 0)};
    // The rows start at 1.7, 3.2 and 4.7, and the last ends at 6.2, where the lettered top begins.
    for (int row = 0; row < 3; ++row) {
        const float y = 1.7f + 1.5f * row;
        // The glass reaches forward only to z -0.35, and the shelf and cans stand in front of it.
        pieces.push_back(Block({2.5f, 1.5f, 1.7f}, kGlass).At(-0.3f, y, 0.5f));
        pieces.push_back(Block({2.5f, 0.18f, 0.95f}, kSteel).At(-0.3f, y, -0.88f));
        pieces.push_back(
            (Box({0.95f, 1.5f, 2.8f}, kPanel, 0.08f) +
             Sticker(Circle(0.22f, 10), Cycle(kBrights, row)).Repeated(2, {0, 0.6f, 0}).At(0, 0.75f, -1.42f))
                .At(1.42f, y, 0));
        // The 0.18 is the thickness of the shelf that the cans stand on.
        for (int i = 0; i < 3; ++i)
            pieces.push_back(Can(Cycle(kBrights, 4 + row + 2 * i)).At(-1.1f + 0.8f * i, y + 0.18f, -0.9f));
    }
    AddTarget(model, "Dispenser", pieces);
}

void AddBarrel(Model& model) {
    constexpr float kHeight = 6.6f, kTier = kHeight / 3;
    const auto bulge = [](Vec3 p) {
        // Widens a barrel of radius 1 to 1.6 at both ends and 2.1 halfway up.
        const float girth = 1.6f + 0.5f * std::sin(kPi * p.y / kHeight);
        return Vec3{p.x * girth, p.y, p.z * girth};
    };
    // A twelfth of a ring between two radii.
    const auto arc = [](int step, float inner, float outer) {
        // Neighbouring steps share their end points, so the staves close into a ring without gaps;
        // step 12 is back at step 0.
        const auto at = [](int i) { return Vec2{std::cos(kPi * i / 6), std::sin(kPi * i / 6)}; };
        return Outline{at(step) * inner, at(step) * outer, at(step + 1) * outer, at(step + 1) * inner};
    };
    constexpr Color kStaves[]{kWood, Rgb(0xC98548), Rgb(0xEDB273)};
    constexpr float kHoops[]{0.7f, 0.85f, 1.05f};
    // Its radius of 1.45 ends within the staves, which span about 1.31 to 1.6 at the top, so no
    // gap shows round the lid.
    std::vector<Shape> pieces{Cylinder(1.45f, 0.2f, kBark, 12).Up(kHeight - 0.1f)};
    for (int tier = 0; tier < 3; ++tier) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            Shape piece;
            // Three staves with their stretch of hoop make one piece, so the barrel breaks into
            // twelve of these and the lid. The hoop reaches out to 1.05, just proud of the staves.
            for (int step = 3 * quarter; step < 3 * quarter + 3; ++step) {
                piece += Slab(arc(step, 0.82f, 1), kTier, Cycle(kStaves, step)) +
                         Slab(arc(step, 0.95f, 1.05f), 0.45f, tier == 1 ? kDanger : kIron).Up(kHoops[tier]);
            }
            // Raise first, then warp: `bulge` reads the height in the whole barrel, and the other
            // order would give every tier the same belly.
            pieces.push_back(piece.Up(kTier * tier).Warped(bulge));
        }
    }
    AddTarget(model, "Barrel", pieces);
}

void AddLocker(Model& model) {
    constexpr Color kDoors[]{kTeal, kCoin, kOrange, kTeal, kPlayer, kDanger};
    std::vector<Shape> pieces{Box({3.8f, 0.5f, 2.7f}, kIron), Box({3.9f, 0.4f, 2.8f}, kPanel).Up(7.1f),
                              Sphere(0.62f, kOrange).At(0.8f, 8.1f, 0)};
    for (int i = 0; i < 6; ++i) {
        // Integer division fills the rows from the top: doors 1 and 2 stand at 0.5 + 4.4 = 4.9,
        // and doors 5 and 6 on the base at 0.5. Three rows of 2.2 end at 7.1, where the lid lies.
        const Vec3 place{i % 2 ? 0.95f : -0.95f, 0.5f + 2.2f * (2 - i / 2), 0};
        const Shape door = Box({1.66f, 2, 0.24f}, kDoors[i], 0.07f) +
                           (Rect({1, 0.1f}, kInk).Upright().Repeated(3, {0, 0.22f, 0}).Up(1.55f) +
                            Lettering(std::to_string(i + 1), 0.6f, kInk).At(-0.2f, 0.65f, 0))
                               .At(0, 0, -0.14f) +
                           Block({0.16f, 0.55f, 0.16f}, kPanel).At(0.55f, 0.4f, -0.18f);
        // The box and its door are separate pieces, so that they come apart.
        pieces.push_back(Block({1.9f, 2.2f, 2.3f}, kNavy).At(place));
        pieces.push_back(door.At(place + Vec3{0, 0.1f, -1.3f}));
    }
    AddTarget(model, "Locker", pieces);
}

Model BuildTargets() {
    Model model;
    for (const auto add : {AddMachine, AddDispenser, AddBarrel, AddLocker}) add(model);
    return model;
}

const Recipe kTargets{"models/punch_object/targets.glb", BuildTargets};

}  // namespace
}  // namespace brawn::art
