#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/remote_config.h"

namespace brawn {

/// How requests for one kind of ad turn out. `Flaky` is one of the others, drawn anew for each request.
enum class AdSupply { Fill, NoFill, ShowFails, Flaky };

/// How the local providers and the device behave: the services file of docs/playtest.md.
struct ServiceSettings {
    AdSupply interstitial = AdSupply::Fill;
    AdSupply rewarded = AdSupply::Fill;
    AdSupply appOpen = AdSupply::Fill;
    AdSupply banner = AdSupply::Fill;
    bool consentFails = false;
    RemoteValues remoteValues;
    DeviceInfo device;
    bool online = true;

    /// Throws `std::runtime_error`, with one line that names the field at fault.
    static ServiceSettings Parse(std::string_view json);
    /// The same for a file. An empty path gives the defaults.
    static ServiceSettings Read(const std::string& path);
};

}  // namespace brawn
