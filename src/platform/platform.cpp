/*
 * Holds the table of bound providers and hands each out by reference, stopping the run if its slot
 * is empty. It also loads the publisher settings from the assets once and keeps them.
 */
#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace brawn::Platform {
namespace {

constexpr const char* kPublisherFile = "config/publisher.json";

Providers& bound = PerRun<Providers>();

// The name serves the message alone. The dereference relies on Log::Fatal not returning.
template <class Provider>
Provider& Require(Provider* provider, const char* name) {
    if (!provider) Log::Fatal(fmt::format("no {} provider is bound", name));
    return *provider;
}

PublisherSettings ReadPublisher() try {
    const auto file = nlohmann::json::parse(Assets::Read(kPublisherFile));
    const auto& tiers = file.at("app_open_ad_units");
    // Every field is required: `at` throws on a missing key or a list of fewer than three ad
    // units, and the conversions throw on a wrong type. The handler turns these into an AssetError
    // that names the file. Ad units past the third are ignored.
    return {.productName = file.at("product_name"),
            .version = file.at("version"),
            .mediationAppKey = file.at("mediation_app_key"),
            .appOpenAdUnits = {tiers.at(0), tiers.at(1), tiers.at(2)},
            .collapsibleBannerAdUnit = file.at("collapsible_banner_ad_unit"),
            .testDeviceId = file.at("test_device_id"),
            .packageName = file.at("package_name"),
            .storePageUrl = file.at("store_page_url"),
            .privacyPolicyUrl = file.at("privacy_policy_url")};
} catch (const nlohmann::json::exception& error) {
    throw AssetError(kPublisherFile, error.what());
}

}  // namespace

// Gives the table itself, so a slot changed through it takes effect at the next Get call. A
// reference obtained earlier still points at the old provider.
Providers& Bound() {
    return bound;
}

AdMediation& GetAdMediation() {
    return Require(bound.mediation, "ad mediation");
}

AdNetwork& GetAdNetwork() {
    return Require(bound.network, "ad network");
}

ConsentPlatform& GetConsent() {
    return Require(bound.consent, "consent");
}

Analytics& GetAnalytics() {
    return Require(bound.analytics, "analytics");
}

Attribution& GetAttribution() {
    return Require(bound.attribution, "attribution");
}

RemoteConfig& GetRemoteConfig() {
    return Require(bound.remoteConfig, "remote configuration");
}

Store& GetStore() {
    return Require(bound.store, "store");
}

Device& GetDevice() {
    return Require(bound.device, "device");
}

const PublisherSettings& Publisher() {
    // Initialised on the first call and not read again after that. If the read throws, the static
    // stays uninitialised and the next call tries again.
    static const PublisherSettings settings = ReadPublisher();
    return settings;
}

}  // namespace brawn::Platform
