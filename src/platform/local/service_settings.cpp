/*
 * Turns the services file into ServiceSettings and refuses whatever it does not recognise, with a
 * message that names the field. Read checks and loads the file, Parse checks the text as a whole,
 * and the Read functions for each section walk it through Field. A Field pairs a value with its
 * path, and its readers check the type before they convert. Fields left out keep their defaults.
 */
#include "platform/local/service_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace brawn {
namespace {

using Json = nlohmann::json;

// Far deeper than any settings need.
constexpr int kDeepestNesting = 64;

/// A value of the file, which knows where it stands in order to complain.
struct Field {
    // Refers into the parsed document, which must outlive the Field.
    const Json& value;
    std::string path;

    // An empty path stands for the root. Others are dumped as JSON strings, which quotes them and
    // escapes line breaks, so an odd field name cannot split the message over two lines.
    [[noreturn]] void Refuse(std::string_view problem) const {
        throw std::runtime_error(
            fmt::format("{} {}", path.empty() ? "the file" : Json(path).dump(), problem));
    }
    void Require(bool holds, std::string_view what) const {
        if (!holds) Refuse(fmt::format("must be {}", what));
    }

    // Extends the path with a dot at each level below the first: "device", then "device.battery".
    void ForEachMember(const std::function<void(const std::string&, const Field&)>& visit) const {
        Require(value.is_object(), "an object");
        for (const auto& [name, member] : value.items())
            visit(name, {member, path.empty() ? name : path + "." + name});
    }
    void ReadMembers(const std::map<std::string, std::function<void(const Field&)>>& readers) const {
        ForEachMember([&](const std::string& name, const Field& member) {
            // Checked first because `at` would throw std::out_of_range, which names no field and
            // is not a runtime_error, so Read would not catch it.
            if (!readers.contains(name)) member.Refuse("is not a known field");
            readers.at(name)(member);
        });
    }

    std::string Text() const {
        Require(value.is_string(), "text");
        return value;
    }
    bool Flag() const {
        Require(value.is_boolean(), "true or false");
        return value;
    }
    int Count() const {
        // The parser stores whole numbers from 0 up as unsigned, so -1 and 3.0 are both refused.
        // The comparison is made as double, before narrowing: 2147483647 passes and 2147483648
        // does not.
        Require(value.is_number_unsigned() && value.get<double>() <= std::numeric_limits<int>::max(),
                "a whole number from 0");
        return value;
    }
    float Fraction() const {
        // Both ends are allowed. The type comes first, so that text is refused as such and not
        // compared with a number.
        Require(value.is_number() && value >= 0.0 && value <= 1.0, "a number from 0 to 1");
        return value;
    }
    // A value of another type equals none of these names, so 3 and "fil" both end at the last
    // check, with the same message.
    AdSupply Supply() const {
        if (value == "fill") return AdSupply::Fill;
        if (value == "no_fill") return AdSupply::NoFill;
        if (value == "show_fails") return AdSupply::ShowFails;
        Require(value == "flaky", "fill, no_fill, show_fails or flaky");
        return AdSupply::Flaky;
    }
    // Numbers all become double, so 3 arrives as 3.0. Arrays and objects are kept as compact JSON
    // text: [1, 2] becomes "[1,2]". Null is refused, having no counterpart here.
    RemoteValue Remote() const {
        Require(!value.is_null(), "a value");
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>();
        return value.is_string() ? value.get<std::string>() : value.dump();
    }
};

void ReadAds(const Field& ads, ServiceSettings& settings) {
    ads.ReadMembers({{"interstitial", [&](const Field& field) { settings.interstitial = field.Supply(); }},
                     {"rewarded", [&](const Field& field) { settings.rewarded = field.Supply(); }},
                     {"app_open", [&](const Field& field) { settings.appOpen = field.Supply(); }},
                     {"banner", [&](const Field& field) { settings.banner = field.Supply(); }}});
}

void ReadConsent(const Field& consent, ServiceSettings& settings) {
    // Checked before the assignment, which would otherwise take a misspelt value for "form".
    consent.Require(consent.value == "form" || consent.value == "error", "form or error");
    settings.consentFails = consent.value == "error";
}

void ReadRemoteValues(const Field& values, ServiceSettings& settings) {
    // Any name is accepted here, unlike in the other sections, because the names belong to the
    // game's configuration.
    values.ForEachMember(
        [&](const std::string& name, const Field& field) { settings.remoteValues[name] = field.Remote(); });
}

void ReadDevice(const Field& device, ServiceSettings& settings) {
    DeviceInfo& info = settings.device;
    device.ReadMembers({{"os", [&](const Field& field) { info.operatingSystem = field.Text(); }},
                        {"memory_mb", [&](const Field& field) { info.systemMemoryMb = field.Count(); }},
                        {"graphics_mb", [&](const Field& field) { info.graphicsMemoryMb = field.Count(); }},
                        {"battery", [&](const Field& field) { info.batteryLevel = field.Fraction(); }},
                        {"online", [&](const Field& field) { settings.online = field.Flag(); }}});
}

}  // namespace

ServiceSettings ServiceSettings::Parse(std::string_view json) {
    // The parser takes a NUL for the end of the text, and would pass whatever follows it.
    int deepest = 0;
    // With exceptions turned off, broken text gives a discarded value, the same as the NUL case,
    // so both get one message below.
    const Json file = json.find('\0') != std::string_view::npos
                          ? Json(Json::value_t::discarded)
                          : Json::parse(
                                json,
                                [&deepest](int depth, Json::parse_event_t, Json&) {
                                    // Records the depth as the parser goes: {"ads": {"banner":
                                    // "fill"}} reaches 2. Returning true keeps the value.
                                    deepest = std::max(deepest, depth);
                                    return true;
                                },
                                false);
    const Field root{file, ""};
    // Comes before the depth check, so broken text is reported as invalid and not as too deep.
    root.Require(!file.is_discarded(), "valid JSON");
    // A value is read, and a remote one written out again, by walking it, which a deep enough one would
    // overflow.
    if (deepest > kDeepestNesting)
        root.Refuse(fmt::format("must be nested at most {} deep, not {}", kDeepestNesting, deepest));
    ServiceSettings settings;
    root.ReadMembers({{"ads", [&](const Field& field) { ReadAds(field, settings); }},
                      {"consent", [&](const Field& field) { ReadConsent(field, settings); }},
                      {"remote_config", [&](const Field& field) { ReadRemoteValues(field, settings); }},
                      {"device", [&](const Field& field) { ReadDevice(field, settings); }}});
    return settings;
}

// The try covers the whole body, so errors from Parse also gain the path in front, as in:
// services.json: "device.battery" must be a number from 0 to 1.
ServiceSettings ServiceSettings::Read(const std::string& path) try {
    if (path.empty()) return {};
    // A pipe or a device would be waited on, or read for ever.
    namespace fs = std::filesystem;
    // Passing an error code keeps `status` from throwing its own exception. A missing file is let
    // through, to fail below as one that cannot be read.
    std::error_code unknown;
    if (const fs::file_type kind = fs::status(path, unknown).type();
        kind != fs::file_type::regular && kind != fs::file_type::not_found)
        throw std::runtime_error("it is not a regular file");
    std::ifstream file{path};
    if (!file) throw std::runtime_error("the file cannot be read");
    std::ostringstream text;
    // An empty file yields empty text, which Parse then refuses as invalid JSON.
    text << file.rdbuf();
    return Parse(text.str());
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
}

}  // namespace brawn
