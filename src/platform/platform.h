#pragma once

#include <string>

namespace brawn {

class AdMediation;
class AdNetwork;
class Analytics;
class Attribution;
class ConsentPlatform;
class Device;
class RemoteConfig;
class Store;

/// The services that a phone gets from its system and from vendors' SDKs, each behind an interface.
/// No provider calls back from inside a request: answers come between later ticks. A one-off callback has no
/// owner, so it should hold a `Ref` to whatever it touches.
namespace Platform {

struct Providers {
    AdMediation* mediation = nullptr;
    AdNetwork* network = nullptr;
    ConsentPlatform* consent = nullptr;
    Analytics* analytics = nullptr;
    Attribution* attribution = nullptr;
    RemoteConfig* remoteConfig = nullptr;
    Store* store = nullptr;
    Device* device = nullptr;
};

/// The host fills this in after the engine boots; it lasts for the run. A test may put a fake in any slot.
Providers& Bound();

// Each is fatal when nothing is bound.

AdMediation& GetAdMediation();
AdNetwork& GetAdNetwork();
ConsentPlatform& GetConsent();
Analytics& GetAnalytics();
Attribution& GetAttribution();
RemoteConfig& GetRemoteConfig();
Store& GetStore();
Device& GetDevice();

/// What a publisher fills in, in assets/config/publisher.json.
struct PublisherSettings {
    std::string productName;
    std::string version;
    std::string mediationAppKey;
    std::string appOpenAdUnits[3];
    std::string collapsibleBannerAdUnit;
    std::string testDeviceId;
    std::string packageName;
    /// An app's page is this followed by its package name.
    std::string storePageUrl;
    std::string privacyPolicyUrl;
};

/// Read on first use. Throws `AssetError`.
const PublisherSettings& Publisher();

}  // namespace Platform
}  // namespace brawn
