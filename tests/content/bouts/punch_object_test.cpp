/*
 * Opens the punching machine game and checks that the word called out after a punch does not cover
 * the sign on top of the machine. TopOnScreen projects the highest mesh of the model through the
 * current camera, and the result is compared with the screen rectangle of the verdict text. Both
 * are measured in the same running scene, so layout and camera count together.
 */
#include "content/bouts/punch_object.h"

#include "battles/punch_object/mini_game_module_manager.h"
#include "battles/punch_object/mini_game_ui_listener.h"
#include "battles/punch_object/model_handler.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class PunchObjectTest : public HubTest {};

/// Where the highest part of `target` lies on the screen: the sign on top of the punching machine.
Rect TopOnScreen(GameObject& target, const Camera& camera) {
    const MeshRenderer* top = nullptr;
    // The part whose bounds reach highest wins, and the first one found keeps its place on a tie.
    // The target needs at least one mesh, because the choice is used unchecked below.
    target.Visit([&](GameObject& part) {
        const MeshRenderer* mesh = part.Get<MeshRenderer>();
        if (mesh && (!top || mesh->WorldBounds().max.y > top->WorldBounds().max.y)) top = mesh;
    });
    const Bounds box = top->WorldBounds();
    const Vec2 first{camera.WorldToScreen(box.min)};
    // The rectangle starts from a real corner; an empty one at the origin would be stretched to
    // the screen's corner by the union.
    Rect rect{first, first};
    // The three bits of the number choose between min and max on each axis: 5 is binary 101, so
    // max x, min y, max z. All eight are needed, as perspective can put any of them at the edge.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 seen{camera.WorldToScreen(point)};
        rect = rect.Union({seen, seen});
    }
    return rect;
}

TEST_F(PunchObjectTest, TheWordForAPunchStandsClearOfTheMachinesSign) {
    // The choice of game is stored before the template is instantiated, and the assertion below
    // confirms that it was taken up.
    Prefs::SetInt("MiniGameno", 1);
    GameObject& game = Instantiate(PunchObjectTemplate());
    RunFor(4);
    const auto& manager = *game.Get<MiniGameModuleManager>();
    ASSERT_EQ(MiniGameModuleManager::Models, MiniGameModuleManager::models::punchingMachine);
    const Rect sign = TopOnScreen(manager.ModelObject->Owner(), *Camera::Current());
    // The longest of the words that it calls out, once it has popped in.
    Text& verdict = *manager.miniGameUiListiner->verdict;
    verdict.text = "medium!";
    verdict.Owner().SetActive(true);
    RunFor(0.5f);
    EXPECT_FALSE(ScreenRectOf(verdict.Owner()).Overlaps(sign));
}

}  // namespace
}  // namespace brawn
