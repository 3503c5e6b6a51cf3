/*
 * Builds the drone of the fight: the model with its rotors, and under it a canvas in the world
 * with a line for each condition. The builder hands the rotors and lines to DefaultDrone, which
 * spins the former and fills in the latter by index.
 */
#include "engine/render/build_model.h"
#include "framework/ui_kit/kit.h"
#include "meta/challenges/default_drone.h"

namespace brawn {

using namespace kit;

namespace {

/// The longest challenge has three conditions.
constexpr int kLines = 3;
constexpr float kModelScale = 0.55f;
/// Canvas units at the drone's distance from the fight's camera come out at about the size of the HUD's.
constexpr float kScreenUnit = 0.0046f;
constexpr Vec2 kLineSize{410, 66};
constexpr float kLineGap = 8;
/// Under the drone, in canvas units.
constexpr float kScreenDrop = 118;

void AddLine(GameObject& screen, DefaultDrone& drone, int index) {
    // Lines go downwards, 74 apart: -118, -192 and -266.
    const float y = -kScreenDrop - index * (kLineSize.y + kLineGap);
    GameObject& row = Plate(screen, Center(0, y, kLineSize.x, kLineSize.y), palette::kShade).Owner();
    DefaultDrone::ChallangesUI line{.row = row};
    line.icon = Icon(row, Left(36, 0, 50), "target");
    // Places are given by the middle, so half the width of 250 is added to start the text at 70.
    line.message = Label(row, Left(70 + 125, 0, 250, 52), "", kLabel.Sized(34).Left());
    line.count = Label(row, Right(42, 0, 76, 52), "", kNumber.Sized(42).Colored(kWhite));
    line.mark = Icon(row, Right(40, 0, 52), "check");
    line.mark->Owner().Add<PopIn>(0, 0.3f);
    drone.challangesUI.push_back(line);
}

void BuildDrone(GameObject& root) {
    auto& drone = root.Add<DefaultDrone>();
    GameObject& model = root.AddChild("Model");
    BuildModel(model, "models/drone.glb", "Drone");
    model.SetLocalScale(Vec3{kModelScale});
    // Collects the rotors by the number in their name, whatever their order in the model, because
    // Update turns even and odd ones in opposite directions.
    for (int i = 0; i < 4; ++i) {
        for (GameObject* child : model.Children()) {
            if (child->name == "Rotor" + std::to_string(i)) drone.rotors.push_back(*child);
        }
    }

    GameObject& screen = root.AddChild("Screen");
    Canvas& canvas = screen.Add<Canvas>(Canvas::Space::World);
    canvas.billboard = true;
    canvas.depthTest = false;
    canvas.worldUnit = kScreenUnit;
    for (int i = 0; i < kLines; ++i) AddLine(screen, drone, i);
}

}  // namespace

Template DroneTemplate() {
    return {"DefaultDrone", BuildDrone};
}

}  // namespace brawn
