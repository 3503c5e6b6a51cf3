/*
 * Builds the hub's scene in two steps. First come the things that are reached globally and not
 * through the scene: the configuration, the free-roam animator under its resource key, and the
 * coach. Then come the objects, with the camera ahead of the SandboxManager that refers to it, and
 * Vexa at the end.
 */
#include "content/characters/coach.h"
#include "content/characters/free_roam.h"
#include "content/config/configuration.h"
#include "content/scenes/game_scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "framework/hub/audio_manager.h"
#include "framework/hub/vexa.h"
#include "framework/world/character_sandbox_movement.h"
#include "meta/difficulty/player_difficulty_profile.h"
#include "sandbox/world/sandbox_manager.h"
#include "sandbox/world/scenery_motion.h"
#include "services/analytics/orvane_session_analytics_manager.h"

namespace brawn {
namespace {

void BuildMainMenu(GameObject& scene) {
    // Set before any object is added, so that no component of this scene can start with another
    // configuration.
    Vexa::config = Configuration();
    Resources::Register(CharacterSandboxMovement::kControllerResource, FreeRoamController());
    RegisterCoach();

    GameObject& camera = scene.AddChild("Main Camera");
    camera.tag = Camera::kMainTag;
    camera.Add<Camera>();
    camera.Add<AudioSource>(AudioClip{"sounds/portal.wav"});
    camera.Add<EffectsVolume>();
    scene.AddChild("SandboxManager").Add<SandboxManager>().mainCamera = camera;

    // The entries carry no names, so a sound is known only by its place: the click is 0 and the
    // punch is 9. Add new ones at the end, or the later ones shift.
    scene.AddChild("AudioManager").Add<AudioManager>().buttonAudios = {
        {"sounds/click.wav"}, {"sounds/panel_change.wav"}, {"sounds/fight_button.wav"}, {"sounds/reward.wav"},
        {"sounds/morph.wav"}, {"sounds/grunt.wav"},        {"sounds/coin.wav"},         {"sounds/pop_up.wav"},
        {"sounds/cheer.wav"}, {"sounds/punch.wav"},
    };
    scene.AddChild("SessionAnalytics").Add<OrvaneSessionAnalyticsManager>();
    scene.AddChild(DifficultyProfileTemplate());
    scene.AddChild("Vexa").Add<Vexa>();
}

}  // namespace

Template MainMenuScene() {
    return {"MainMenu", BuildMainMenu};
}

}  // namespace brawn
