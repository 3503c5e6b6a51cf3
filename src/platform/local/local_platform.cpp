/*
 * Owns the local providers and binds them to Platform, so that the game reaches them through the
 * interfaces alone. The providers share one Backstage, which holds the settings and delivers their
 * replies, and the two ad services also share one AdCard. The host drives it all through Tick, and
 * while CoversGame is true it uses HandleInput to feed the ad or form.
 */
#include "platform/local/local_platform.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "platform/local/local_ad_mediation.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_store.h"
#include "platform/platform.h"

namespace brawn {
namespace {

/// It has no motor, and its window keeps the screen awake anyway.
class LocalDevice final : public Device {
public:
    explicit LocalDevice(const ServiceSettings& settings) : settings_(settings) {}

    DeviceInfo Info() const override { return settings_.device; }
    bool IsOnline() const override { return settings_.online; }
    void KeepScreenAwake(bool) override {}
    void Vibrate(int) override {}

private:
    // A reference, not a copy, so that a later SetOnline shows in IsOnline.
    const ServiceSettings& settings_;
};

}  // namespace

// The order of the members matters. Those below take references to the Backstage and the card, so
// these two are built first and destroyed last.
struct LocalPlatform::Impl {
    Impl(ServiceSettings settings, std::uint64_t seed) : backstage(std::move(settings), seed) {}

    Backstage backstage;
    AdCard card;
    LocalAdMediation mediation{backstage, card};
    LocalAdNetwork network{backstage, card};
    LocalConsent consent{backstage};
    LocalAnalytics analytics{backstage};
    LocalRemoteConfig remoteConfig{backstage};
    LocalStore store{backstage};
    LocalDevice device{backstage.settings};
};

LocalPlatform::LocalPlatform(ServiceSettings settings, std::uint64_t seed)
    : impl_(std::make_unique<Impl>(std::move(settings), seed)) {
    // The analytics object fills two slots, Analytics and Attribution. The slots hold plain
    // pointers into impl_, and the destructor does not clear them, so nothing may use them once
    // this object is gone.
    Platform::Bound() = {&impl_->mediation, &impl_->network,      &impl_->consent, &impl_->analytics,
                         &impl_->analytics, &impl_->remoteConfig, &impl_->store,   &impl_->device};
}

LocalPlatform::~LocalPlatform() = default;

// Replies are delivered between the card's tick and the network's, so the network sees the state
// as the callbacks left it.
void LocalPlatform::Tick() {
    impl_->card.Tick();
    impl_->backstage.Deliver();
    impl_->network.Tick();
}

bool LocalPlatform::CoversGame() const {
    return FullScreenAd() || impl_->consent.IsFormUp();
}

// Turns the event system on for one update, then restores both the enabled flag and the selection.
// If the game had disabled its interface, the buttons of the ad or form still get this update, and
// the game finds its own selection unchanged.
void LocalPlatform::HandleInput() {
    const bool enabled = EventSystem::IsEnabled();
    const Ref<GameObject> selected = EventSystem::Selected();
    EventSystem::SetEnabled(true);
    Input::Advance();
    EventSystem::Update(false);
    EventSystem::SetEnabled(enabled);
    EventSystem::SetSelected(selected);
}

std::optional<AdFormat> LocalPlatform::FullScreenAd() const {
    return impl_->card.Showing();
}

void LocalPlatform::SetPaused(bool paused) {
    impl_->network.appStateChanged.Raise(paused ? AppState::Background : AppState::Foreground);
}

void LocalPlatform::SetOnline(bool online) {
    // Replies that check the setting on delivery, such as a remote fetch, see the new value even
    // if they were requested before it changed.
    impl_->backstage.settings.online = online;
}

void LocalPlatform::WatchAnalytics(std::function<void(const std::string&)> listener) {
    // Replaces the previous listener; there is room for one.
    impl_->analytics.onRecorded = std::move(listener);
}

}  // namespace brawn
