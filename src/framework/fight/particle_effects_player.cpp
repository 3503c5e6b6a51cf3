/*
 * Gives a character its effects and plays them. `On` hangs the stars and the fires on the bones
 * once, hidden, for others to switch on, while `PlayParticleEffect` spawns new objects from the
 * `particleEffects` list each time. Both find the bones through `HitBoxesScript`.
 */
#include "framework/fight/particle_effects_player.h"

#include <cmath>

#include "framework/config/global_info.h"
#include "framework/effects/effects.h"
#include "framework/fight/controls_script.h"
#include "framework/fight/hit_boxes_script.h"
#include "framework/hub/vexa.h"

namespace brawn {
namespace {

// In the bones' own units.
constexpr Vec3 kAboveHead{0, 0.5f, 0};
constexpr Vec3 kBrow{0, 0.25f, 0};
constexpr Vec3 kBehindHips{0, -0.03f, -0.16f};
/// The gym is seen from further away than a fight.
constexpr float kScaleOutsideFights = 1.5f;

// Null in, null out: a character without the bone simply goes without the effect.
GameObject* Hide(GameObject* bone, const Template& effect, Vec3 place) {
    return bone ? &effects::AddHidden(*bone, effect, place) : nullptr;
}

}  // namespace

ParticleEffectsPlayer& ParticleEffectsPlayer::On(GameObject& character) {
    if (auto* own = character.Get<ParticleEffectsPlayer>()) return *own;
    const HitBoxesScript& body = HitBoxesScript::On(character);
    auto& player = character.Add<ParticleEffectsPlayer>();
    player.stunEffect = Hide(body.GetTransform(BodyPart::head), effects::StunStars(), kAboveHead);
    player.fireHandEffect = Hide(body.GetTransform(BodyPart::rightHand), effects::Fire(), Vec3{0});
    player.FireTwerkEfect = Hide(body.GetTransform(BodyPart::lowerTorso), effects::Fire(), kBehindHips);
    // No body part is named, so the sweat goes to the default, the head.
    player.particleEffects = {{{.prefab = effects::Sweat(), .stick = true, .positionOffSet = kBrow}}};
    return player;
}

void ParticleEffectsPlayer::PlayParticleEffect() {
    // When there is a player 1, the effects go to that fighter, whichever character this component
    // is on. Otherwise they go to its own.
    const Ref<ControlsScript> fighter = Vexa::p1ControlsScript;
    const HitBoxesScript& body = HitBoxesScript::On(fighter ? *fighter->character : Owner());
    int number = 0;
    for (MoveParticleEffect& entry : particleEffects) {
        entry.casted = true;
        const ParticleInfo& info = entry.particleEffect;
        // Seconds become fight frames, rounded to the nearest: 0.25 seconds at 60 fps is 15.
        const int frames =
            static_cast<int>(std::nearbyint(info.duration * static_cast<float>(Vexa::config.fps)));
        // The running number tells apart entries of one call that share a prefab.
        const std::string id =
            info.prefab.name + std::to_string(Vexa::currentFrame) + std::to_string(++number);
        const Quat rotation = info.overrideRotation ? Euler(info.initialRotation) : kNoRotation;
        GameObject* effect = Vexa::SpawnGameObject(info.prefab, Vec3{0}, rotation, frames, id);
        if (!effect) continue;

        GameObject* part = body.GetTransform(info.bodyPart);
        // Without the bone, the effect is placed at the character itself.
        if (!part) part = &body.Owner();
        // An effect's size is its own local scale, whatever it hangs from.
        const Vec3 scale = effect->LocalScale() * (info.stick && !fighter ? kScaleOutsideFights : 1);
        // An effect that does not stick hangs from the engine's object, so it stays behind when
        // the fighter moves on.
        effect->SetParent(info.stick ? part : Vexa::gameEngine.Get());
        effect->SetPosition(part->Position()).SetLocalScale(scale);
        if (info.stick && info.followRotation) effect->GetOrAdd<StickyGameObject>();
        effect->SetLocalPosition((info.lockLocalPosition ? Vec3{0} : effect->LocalPosition()) +
                                 info.positionOffSet);
    }
}

}  // namespace brawn
