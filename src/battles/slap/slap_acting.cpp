/*
 * Answers the animation events of one character by name with a face, a noise or an effect.
 * PullFace sets all three faces from one name, so a new face replaces the last. The stars outlast
 * their own event and go with the first face that is not crying.
 */
#include "battles/slap/slap_acting.h"

#include "battles/slap/ringside.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "framework/character/expressions_manager.h"
#include "framework/effects/effects.h"

namespace brawn {

void SlapActing::OnAnimationEvent(const AnimationEvent& event) {
    const auto& name = event.name;
    if (name == "Angry" || name == "Cheer" || name == "Cry" || name == "Calm") {
        PullFace(name);
    } else if (name == "Swish") {
        FindComponent<SoundManager>()->Foley({"sounds/swing_heavy.wav"});
    } else if (name == "Thud") {
        // Hung on the character's parent, so the dust does not move with the body.
        effects::PlayAt(effects::DustPuff(), Owner().Require("Hips").Position()).SetParent(Owner().Parent());
        FindComponent<SoundManager>()->Foley({"sounds/fall.wav"});
    } else if (name == "Stars" && !stars_) {
        stars_ = Owner().Require("Head").AddChild(effects::StunStars(), kUp * 0.42f);
        // Cancels the character's own scale: at 2, the stars get 0.5.
        stars_->SetLocalScale(1 / Owner().LocalScale().y);
    }
}

void SlapActing::PullFace(std::string_view face) {
    const auto& faces = *Owner().Get<ExpressionsManager>();
    // "Calm" matches none of the three and so clears the face.
    faces.angryExp->SetActive(face == "Angry");
    faces.cryExp->SetActive(face == "Cry");
    faces.cheerExp.front()->SetActive(face == "Cheer");
    if (stars_ && face != "Cry") Destroy(stars_);
}

}  // namespace brawn
