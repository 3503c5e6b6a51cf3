/*
 * Builds the gym's exercises as templates, along with the animator that paces them. Each goes
 * through AddMode, which adds the mode, its one-repetition clip and its camera, and then gets
 * controls bound to its own exit method; squats and curls also add an offer and a lesson. The
 * animator keeps count: events on its states mark every repetition for IdleIncome and the last of
 * a set for MorphPulse.
 */
#include "content/gym/training_modes.h"

#include "content/characters/gym_gear.h"
#include "framework/effects/effects.h"
#include "sandbox/training/exercises.h"
#include "sandbox/training/idle_income.h"
#include "sandbox/training/morph_pulse.h"
#include "sandbox/training/training_camera.h"
#include "sandbox/training/training_layout.h"

namespace brawn {
namespace {

using kit::Call;

/// How far through a repetition the weight is back where it belongs.
constexpr float kPayPoint = 0.85f;

/// What the camera looks at, seen from the player's feet, and from where. The player faces -x.
struct Shot {
    Vec3 subject;
    // Both angles are in degrees, and the distance is measured back from the subject along the
    // line of sight.
    float pitch;
    float yaw;
    float distance;
};
constexpr Shot kSquatShot{{0, 3.6f, 0}, 12, 72, 21};
constexpr Shot kCurlShot{{0, 3.8f, 0}, 10, 108, 18};
constexpr Shot kPushUpShot{{-0.8f, 3, 0}, 14, 48, 18};
constexpr Shot kFarmShot{{-0.8f, 2.8f, 0}, 14, 112, 18};
constexpr Shot kBenchShot{{0, 3.4f, 0}, 30, 66, 22};

// Does what all the exercises share and returns the mode, so that the caller can fill in the rest.
template <class Mode>
Mode& AddMode(GameObject& root, const char* clip, const Shot& shot) {
    Mode& mode = root.Add<Mode>();
    mode.Name = root.name;
    mode.gymController = ExerciseController({kGymClips, clip});
    mode.newModeParticle = effects::AddHidden(root, effects::Aura());

    const Quat view = Euler(shot.pitch, shot.yaw, 0);
    // Steps back from the subject against the view's own forward direction, so the subject stays
    // in the middle of the picture whatever the angles: the squat camera ends up 21 from a point
    // 3.6 above the feet.
    GameObject& pose = root.AddChild("CameraPose", shot.subject - view * kForward * shot.distance);
    mode.camObject = pose.SetLocalRotation(view).Add<TrainingCamera>();
    return mode;
}

void BuildSquats(GameObject& root) {
    auto& mode = AddMode<BackSquatMode>(root, "Squat", kSquatShot);
    mode.equipmentType = EquipmentType::rod;
    // Set before the offer is made, because the offer shows this same template.
    mode.propGirls = PropGirlsTemplate();
    AddTrainingControls(mode, Call<&BackSquatMode::ExitSquatsGamemode>(mode));
    AddVariationOffer(mode, Call<&TrainingMode::ShowAdForVariation>(mode),
                      {"Fan squats", "Two fans want a lift. Squat with them for good!", mode.propGirls});
    AddTrainingLesson(mode);
}

void BuildCurls(GameObject& root) {
    // Curls run on the same mode class as squats, and isBicepMode tells them apart.
    auto& mode = AddMode<BackSquatMode>(root, "Curl", kCurlShot);
    mode.isBicepMode = true;
    mode.equipmentType = EquipmentType::dumbell;
    mode.trophyProp = TrophyPropTemplate();
    // It is modelled lying in a fist.
    const Template upright{
        "Trophy", [](GameObject& stand) {
            // The turn has a node to itself, so that the trophy keeps its own rotation. Only the
            // offer stands it up; the mode gets the trophy as modelled.
            stand.AddChild("Tilt").SetLocalRotation(Euler(0, 0, 90)).AddChild(TrophyPropTemplate());
        }};
    AddTrainingControls(mode, Call<&BackSquatMode::ExitBicepmodeGamemode>(mode));
    AddVariationOffer(mode, Call<&TrainingMode::ShowAdForVariation>(mode),
                      {"Trophy curls", "Swap the dumbbells for gold. Yours to keep!", upright});
    AddTrainingLesson(mode);
}

// Makes an exercise with neither offer nor lesson. The exit method is a template argument because
// Call takes it as one.
template <class Mode, auto Exit>
Template RackTemplate(const char* name, const char* clip, const Shot& shot) {
    // The shot is captured by value, so the build function does not depend on the caller's
    // reference.
    return {name, [clip, shot](GameObject& root) {
                Mode& mode = AddMode<Mode>(root, clip, shot);
                AddTrainingControls(mode, Call<Exit>(mode));
            }};
}

}  // namespace

AnimatorController ExerciseController(const Motion& repetition) {
    AnimatorBuilder b;
    // The return type is spelled out because a plain lambda would return a copy, and the
    // transitions added below would be lost with it.
    const auto state = [&](const char* name) -> AnimatorState& {
        return b.State(name, repetition)
            .Loop()
            .Speed(repetition.Duration())
            .EventAt(kPayPoint, IdleIncome::kEvent);
    };
    // The exit time counts repetitions: 74 pass in Set and the 75th in LastRepetition. Both play
    // the same motion, so the change needs no blending.
    state("Set").To("LastRepetition").ExitTime(kRepetitionsInASet - 1).Fade(0);
    // This state carries the pay event as well, so the last repetition pays like the others and
    // pulses at the same moment.
    state("LastRepetition").EventAt(kPayPoint, MorphPulse::kEvent).Then("Set").Fade(0);
    return b.Build();
}

Template SquatsTemplate() {
    return {"Squats", BuildSquats};
}

Template CurlsTemplate() {
    return {"Curls", BuildCurls};
}

Template PushUpsTemplate() {
    return RackTemplate<PushUpsMode, &PushUpsMode::ExitPushupGamemode>("PushUps", "PushUp", kPushUpShot);
}

Template FarmPushUpsTemplate() {
    return RackTemplate<PushUpFarm, &PushUpFarm::ExitPushupGamemode>("FarmPushUps", "FarmPushUp", kFarmShot);
}

Template BenchPressTemplate() {
    return RackTemplate<BenchPressMode, &BenchPressMode::ExitBenchPressGamemode>("BenchPress", "BenchPress",
                                                                                 kBenchShot);
}

}  // namespace brawn
