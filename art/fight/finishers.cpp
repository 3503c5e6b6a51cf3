/*
 * Packs five finishers into one set of clips, a pair for attacker and victim each, and converts
 * points on the victim's chest to the attacker's space.
 */
#include "art/fight/finishers.h"

#include "art/kit/pose_solver.h"
#include "art/kit/recipe.h"
#include "content/fight/move_timing.h"

namespace brawn::art {
namespace {

Model Finishers() {
    std::vector<Clip> clips;
    for (const Finisher& finisher : {Flurry(), Tornado(), Hammer(), Slam(), FlyingKick()}) {
        // Two clips are added per finisher, so half the count is its index: Finisher0 and
        // Finisher0Victim, then Finisher1. The order of the list decides the numbers.
        const std::string name = "Finisher" + std::to_string(clips.size() / 2);
        clips.push_back(finisher.attacker.Build(name));
        clips.push_back(finisher.victim.Build(name + "Victim"));
    }
    return ClipSet(std::move(clips));
}

const Recipe kFinishers{"models/clips/finishers.glb", Finishers};

}  // namespace

Vec3 Finisher::OnVictim(float frame, Vec3 point) const {
    const Vec3 own{ChestSpace(victim.At(frame)).Matrix() * Vec4{point, 1}};
    // The victim faces the attacker from across the gap, so x and z change sign: a point 0.2 in
    // front of the victim lies at the gap less 0.2.
    return {-own.x, own.y, move_timing::kFinisherGap - own.z};
}

}  // namespace brawn::art
