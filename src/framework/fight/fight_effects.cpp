/*
 * Turns one fight event into what the player sees, hears and feels. A hit, a block and a parry
 * share one path, which places the sparks, plays the sound, shakes the camera and vibrates, each
 * with its own set of options. A move only swings, and other kinds pass without effect. The event
 * belongs to the attacker for a hit but to the defender for a block or parry, so the roles are
 * swapped for those two before the point of impact is worked out.
 */
#include "framework/fight/fight_effects.h"

#include "framework/config/global_info.h"
#include "framework/effects/effects.h"
#include "framework/fight/camera_script.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/fighter_view.h"
#include "framework/fight/hit_boxes_script.h"
#include "framework/fight/sim/fight_sim.h"
#include "framework/hub/vexa.h"
#include "framework/profile/game_constants.h"

namespace brawn {
namespace {

/// From a fighter's centre to the skin that faces the opponent.
constexpr float kBodyRadius = 1.1f;

// A cutscene has its own soundtrack, and a fight that goes on behind it keeps quiet.
void PlayFightSound(const AudioClip& clip) {
    if (!GameConstants::InCutscene) Vexa::PlaySound(clip);
}

const HitTypeOptions& OptionsFor(const Hit& hit) {
    const HitOptions& options = Vexa::config.hitOptions;
    switch (hit.strength) {
        case Hit::Strength::Weak: return options.weakHit;
        case Hit::Strength::Medium: return options.mediumHit;
        case Hit::Strength::Heavy: return options.heavyHit;
        // Leaves the switch for the return below, so that the function has a result on each path.
        case Hit::Strength::Crushing: break;
    }
    return options.crushingHit;
}

Vec3 PointOfImpact(const Hit& hit, const MoveInfo& move, const ControlsScript& attacker) {
    const Vec3 from = attacker.character->Position();
    // A finisher throws its victim about, so only the bones know where it is.
    if (!move.victimState.empty()) {
        const BodyPart struck =
            hit.reaction == BasicMoveReference::getHitLow ? BodyPart::lowerTorso : BodyPart::head;
        if (const GameObject* bone =
                HitBoxesScript::On(*attacker.opControlsScript->character).GetTransform(struck)) {
            // Aiming at the attacker's x and z but the bone's own height keeps the shift towards
            // the attacker level.
            return MoveTowards(bone->Position(), {from.x, bone->Position().y, from.z}, kBodyRadius);
        }
    }
    const Vec3 to = attacker.opControlsScript->character->Position();
    Vec3 point = MoveTowards(to, from, kBodyRadius);
    // Replaces the height that the shift produced. With a hit from 1 to 2 above an attacker at
    // height 0.5, the sparks appear at 2. Sideways, an attacker at 0 and a victim at 3 put them at
    // 1.9.
    point.y = from.y + static_cast<float>(hit.bottom + hit.top) / 2;
    return point;
}

void Impact(const HitTypeOptions& options, const FightEvent& event, const ControlsScript& attacker) {
    // The event's hit and move are needed only for placing sparks; sound, shake and vibration
    // follow without them.
    if (options.hitParticle) {
        effects::PlayAt(options.hitParticle, PointOfImpact(*event.hit, *event.move, attacker),
                        options.particleScale);
    }
    PlayFightSound(options.hitSound);
    if (Vexa::cameraScript) Vexa::cameraScript->Shake(options.shakeDensity);
    ControlsScript::HapticsCheck(options);
}

}  // namespace

void PlayFightEffects(const FightEvent& event, ControlsScript& fighter) {
    using Kind = FightEvent::Kind;
    const HitOptions& options = Vexa::config.hitOptions;
    ControlsScript& opponent = *fighter.opControlsScript;
    switch (event.kind) {
        case Kind::Move: return PlayFightSound(event.move->swingSound);
        case Kind::Hit:
            Impact(OptionsFor(*event.hit), event, fighter);
            // Only a clean hit makes the body flash and shudder; a block or parry stops at the
            // shared effects.
            return opponent.Owner().Get<FighterView>()->Flinch();
        case Kind::Block: return Impact(options.block, event, opponent);
        case Kind::Parry: return Impact(options.parry, event, opponent);
        default: return;
    }
}

}  // namespace brawn
