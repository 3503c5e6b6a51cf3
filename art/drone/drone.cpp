/*
 * Models a small camera drone as one fixed body with four separate rotors. The body's shapes are
 * merged into a single node, and each rotor becomes a child node at the end of an arm, so it can
 * turn by itself while following the body. The arms and the rotors are placed by two loops that
 * share the same four yaws and the same reach, and these have to agree.
 */
#include "art/kit/recipe.h"
#include "art/kit/shapes.h"
#include "framework/palette.h"

namespace brawn::art {
namespace {

// About a third of a character across, centred on its middle, with its camera looking along +z: the game
// turns +z toward whoever it films.
constexpr float kArmReach = 1.05f;
// Neighbouring hubs are 1.05 * 1.414 = 1.48 apart and two radii make 1.24, so the blades clear
// each other by about 0.24.
constexpr float kRotorRadius = 0.62f;
constexpr float kRotorHeight = 0.34f;
constexpr Color kShell = palette::kPlayer;
constexpr Color kTrim = Rgb(0xFFF6E5);
constexpr Color kLensGlint = Rgb(0x7FE0FF);

Shape Body() {
    const Shape shell = Box({1.25f, 0.5f, 1.25f}, kShell, 0.22f).Up(-0.25f) +
                        Dome(0.5f, kTrim, 14).Scaled(1, 0.55f, 1).Up(0.2f) +
                        Box({0.9f, 0.16f, 0.9f}, palette::kInk, 0.07f).Up(-0.38f);
    // The barrel's front is at 0.76 + 0.22 = 0.98, with the glass at 0.99 and the glint at 1, each
    // just in front of the last. An upright disc faces -z, hence the half turn.
    const Shape eye =
        Cylinder(0.3f, 0.22f, palette::kInk, 16, 0.05f).Turned(90, 0, 0).At(0, -0.02f, 0.76f) +
        Disc(0.19f, Rgb(0x1B3D8F), 16).Upright().Turned(0, 180, 0).At(0, -0.02f, 0.99f) +
        Disc(0.07f, kLensGlint, 10).Upright().Turned(0, 180, 0).Glowing().At(0.06f, 0.05f, 1.0f);
    const Shape skids =
        Rod({-0.45f, -0.52f, -0.4f}, {-0.45f, -0.52f, 0.4f}, 0.05f, palette::kInk).MirroredX() +
        Rod({-0.4f, -0.3f, 0}, {-0.45f, -0.5f, 0}, 0.045f, palette::kInk).MirroredX();
    const Shape light = Sphere(0.09f, palette::kDanger, 8).Glowing().At(0, 0.5f, 0);
    Shape arms;
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Shape arm = Capsule({0, 0, 0.4f}, {0, 0, kArmReach}, 0.09f, palette::kInk) +
                          Cylinder(0.14f, kRotorHeight - 0.02f, kTrim, 10).At(0, -0.05f, kArmReach);
        arms += arm.Turned(yaw);
    }
    return shell + eye + skids + light + arms;
}

/// Two blades and a hub, spun by the game.
Shape Rotor() {
    const Shape blade = Box({kRotorRadius * 2, 0.04f, 0.16f}, palette::kCoin, 0.02f);
    return blade + blade.Turned(90) + Cylinder(0.07f, 0.12f, palette::kInk, 8).Up(-0.03f);
}

Model BuildDrone() {
    Model model;
    const int body = AddNode(model, "Drone", Body());
    int index = 0;
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // For a yaw of 45 this gives about (0.74, 0.34, 0.74). Only the position is passed on, so
        // the rotor's own axis stays vertical and a spin about y is all it needs.
        const Vec3 hub = Euler(0, yaw, 0) * Vec3{0, kRotorHeight, kArmReach};
        AddNode(model, "Rotor" + std::to_string(index++), Rotor(), Transform{.position = hub}, body);
    }
    return model;
}

const Recipe kDrone{"models/drone.glb", BuildDrone};

}  // namespace
}  // namespace brawn::art
