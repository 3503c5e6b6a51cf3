/*
 * Builds the scene that brings up the long-lived services while a splash is on show. BuildLoader
 * makes the scene loader first, then a splash timed by it, and after that the services, which
 * share one node, and the connectivity watch, which stands apart from them.
 */
#include "content/scenes/game_scenes.h"
#include "content/scenes/splash.h"
#include "engine/scene/game_object.h"
#include "services/ads/ad_controller.h"
#include "services/ads/app_open_ads.h"
#include "services/analytics/orvane_analysis_manager.h"
#include "services/connectivity/internet_check_script.h"
#include "services/device_tiers/device_settings_manager.h"
#include "services/memory/garbage_memory_manager.h"
#include "services/review/inapp_review_manager.h"
#include "services/review/rate_dialog.h"
#include "services/rewards/plugin_callback_manager.h"
#include "services/startup/load_scene_manager.h"

namespace brawn {
namespace {

/// What lives for the whole run.
void BuildServices(GameObject& services) {
    // First, because whatever is reported before it has passed on the player's consent is dropped.
    auto& analytics = services.Add<OrvaneAnalysisManager>();
    // The manager listens to its own event, and is subscribed before any other service is added.
    analytics.OnFirebaseInitialized.Subscribe(analytics, &OrvaneAnalysisManager::FetchFireBase);
    services.Add<GarbageMemoryManager>();
    services.Add<InappReviewManager>();
    services.Add<DeviceSettingsManager>();
    services.Add<AdController>();
    services.Add<PluginCallbackManager>();
    services.Add<AdmobInitlizationManager>();
    services.Add<AppOpenAdLauncher>();
}

void BuildLoader(GameObject& scene) {
    RegisterRateDialogs();
    const LoadSceneManager& loader = scene.AddChild("LoadSceneManager").Add<LoadSceneManager>();
    // Reads the delay from the loader just made, so that the bar and the wait stay the same length
    // when the delay is changed.
    scene.AddChild(Splash(loader.delay));
    BuildServices(scene.AddChild("Services"));
    scene.AddChild(ConnectivityWatch());
}

}  // namespace

Template LoaderScene() {
    return {"Loader", BuildLoader};
}

}  // namespace brawn
