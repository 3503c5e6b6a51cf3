/*
 * Builds a character with gym gear for each test and checks what the gear shows and how it lines
 * up with the hands. The rack, bench and row tests drive the Gear component by direct calls and
 * then read which objects are active. The motion tests go through Throughout, which writes a
 * sampled clip pose onto `body`, so that Grips and a bar's transform are read from the same pose.
 * Both sides work on the one character that the fixture owns.
 */
#include "content/characters/gym_gear.h"

#include "content/characters/character.h"
#include "engine/animation/clip_sampling.h"
#include "engine/assets/assets.h"
#include "engine/render/deform.h"
#include "framework/character/gym_equipment_manager.h"
#include "framework/profile/game_constants.h"
#include "support/engine_test.h"

namespace brawn {
namespace {

using Gear = GymEquipmentManager;

class GymGearTest : public EngineTest {
protected:
    /// Calls `check` in poses all through a clip, between its keys as well as on them.
    void Throughout(std::string_view name, const std::function<void()>& check) {
        const auto model = Assets::Load<Model>(kGymClips);
        const auto clip = std::ranges::find(model->clips, name, &Clip::name);
        ASSERT_NE(clip, model->clips.end());
        // The loop ends at the first failure, so a bad pose is reported once and not again at each
        // later sample. HasFailure covers the whole test, so a clip asked for after a failure is
        // not sampled at all.
        for (float time = 0; time < clip->duration && !HasFailure(); time += 0.007f) {
            SCOPED_TRACE(fmt::format("{} at {}", name, time));
            ApplyClip(*clip, time, body);
            check();
        }
    }
    // World positions of the two grips, given in each hand bone's own space: 0.11 down its y axis
    // and 0.046 to the side, with x mirrored between left and right.
    std::array<Vec3, 2> Grips() const {
        return {body.Require("LeftHand").TransformPoint({-0.046f, -0.11f, 0}),
                body.Require("RightHand").TransformPoint({0.046f, -0.11f, 0})};
    }
    // Sibling indices of the active props, in child order, and empty when the rack shows nothing.
    // Comparing the whole list also catches a former level left on beside the new one.
    static std::vector<int> Shown(const GameObject& rack) {
        std::vector<int> levels;
        for (const GameObject* prop : rack.Children()) {
            if (prop->IsActive()) levels.push_back(prop->SiblingIndex());
        }
        return levels;
    }

    // Has to stay declared before `gear`, because members are initialised in order and `gear` is
    // looked up on this object.
    GameObject& body = Instantiate({"Lifter", [](GameObject& object) {
                                        BuildCharacter(object, {});
                                        AddGymGear(object, {});
                                    }});
    Gear& gear = *body.Get<Gear>();
};

TEST_F(GymGearTest, RacksShowOneStoredLevelAndWrapToTheSecond) {
    // One row for each rack: the container, the pref that stores its level, and the calls that
    // show it, step it and hide it. All rows must behave alike.
    const struct {
        GameObject& rack;
        integerPref key;
        void (Gear::*show)(), (Gear::*next)(), (Gear::*hide)();
    } racks[] = {{*gear.BackContainer, integerPref::PushUpProp_Level_, &Gear::BackContainerSetter,
                  &Gear::BackContainerNewProp, &Gear::BackContainerTurnOff},
                 {*gear.BackContainerFarm, integerPref::PushUpProp_Level_Farm, &Gear::BackContainerSetterFarm,
                  &Gear::BackContainerNewPropFarm, &Gear::BackContainerTurnOffFarm},
                 {*gear.BnechItems, integerPref::Bench_Level, &Gear::BenchContainerSetterFarm,
                  &Gear::BecnhNewPropFarm, &Gear::BenchTurnOffFarm}};
    // Called through a local: g++ 12's UBSan checks `this->gear.*pointer` against the pointer's own address.
    Gear& lifter = gear;
    for (const auto& [rack, key, show, next, hide] : racks) {
        SCOPED_TRACE(rack.name);
        EXPECT_TRUE(Shown(rack).empty());
        (lifter.*show)();
        EXPECT_EQ(Shown(rack), std::vector{0});
        // Starting from index 0, five steps give 1, 2, 3, 4 and then 1 again: the wrap skips index
        // 0. The stored level has to follow the shown index at each step.
        for (int level : {1, 2, 3, 4, 1}) {
            (lifter.*next)();
            EXPECT_EQ(Shown(rack), std::vector{level});
            EXPECT_EQ(GameConstants::GetStatLevel(key), level);
            EXPECT_FALSE(PosedBounds(rack).IsEmpty());
        }
        // A stored level outside the rack is reset to 1 and written back, not clamped to the
        // nearest end: 9 does not become 4, and -1 does not become 0.
        for (int broken : {9, -1}) {
            GameConstants::SetStatLevel(key, broken);
            (lifter.*show)();
            EXPECT_EQ(GameConstants::GetStatLevel(key), 1);
        }
        (lifter.*hide)();
        EXPECT_TRUE(Shown(rack).empty());
    }
}

TEST_F(GymGearTest, TheBenchComesAndGoesWithItsItems) {
    const GameObject& bench = body.Require("Bench");
    EXPECT_FALSE(bench.IsActive());
    gear.BenchContainerSetterFarm();
    gear.BecnhNewPropFarm();
    // The bench is looked at after both calls, so this holds for the pair and does not tell which
    // of them brings it out.
    EXPECT_TRUE(bench.IsActive());
    gear.BenchTurnOffFarm();
    EXPECT_FALSE(bench.IsActive());
}

TEST_F(GymGearTest, OnlyTheFirstRowOfATypeCounts) {
    // Starts hidden, so that it would turn active if the second row were used.
    GameObject& spare = body.AddChild("Spare").SetActive(false);
    gear.equipmentManager.push_back({EquipmentType::rod, {&spare}});
    // The character was already built when the row was added, so it is switched off and on to go
    // through activation again with the longer list.
    body.SetActive(false).SetActive(true);
    gear.ShowEquipment(EquipmentType::rod, true);
    EXPECT_TRUE(body.Require("Barbell").IsActive());
    EXPECT_FALSE(spare.IsActive());
}

TEST_F(GymGearTest, FansDoNotHideTheLiftersOwnParts) {
    const GameObject& fans = Instantiate(PropGirlsTemplate(), gear.girlPropContainer.Get());
    // Parts are looked up by name, so a fan with a part of the same name could be found in place
    // of the lifter's. Each part found must therefore lie outside the fans.
    for (const char* part : {"Body", "Head", "RightHand", "LeftThigh", "RightToes"})
        EXPECT_FALSE(body.Require(part).IsChildOf(fans)) << part;
}

TEST_F(GymGearTest, BarsRunThroughBothFists) {
    for (const auto& [clip, name] : {std::pair{"Squat", "Barbell"}, {"BenchPress", "BenchPlates"}}) {
        const GameObject& bar = body.Require(name);
        Throughout(clip, [&] {
            // In the bar's own space its length runs along x, so a grip on the bar has y and z
            // near 0. The hands must also be centred: a right grip at x = -0.3 wants the left one
            // within 0.08 of (0.3, 0, 0).
            const Vec3 left = bar.InverseTransformPoint(Grips()[0]);
            const Vec3 right = bar.InverseTransformPoint(Grips()[1]);
            EXPECT_THAT(left, IsNear(Vec3{-right.x, 0, 0}, 0.08f));
            EXPECT_THAT(right, IsNear(Vec3{-left.x, 0, 0}, 0.08f));
        });
    }
}

TEST_F(GymGearTest, PushUpsKeepTheHandsPlanted) {
    for (const char* clip : {"PushUp", "FarmPushUp"}) {
        // Declared inside the loop, so each clip is measured against its own first pose.
        std::optional<std::array<Vec3, 2>> prints;
        Throughout(clip, [&] {
            if (!prints) prints = Grips();
            for (int hand : {0, 1}) {
                const Vec3 print = (*prints)[hand];
                // Only x and z come from the first sample. The height is held to a fixed 0.08, so
                // hands that start too high fail at once instead of setting their own standard.
                EXPECT_THAT(Grips()[hand], IsNear(Vec3{print.x, 0.08f, print.z}, 0.04f));
            }
        });
    }
}

}  // namespace
}  // namespace brawn
