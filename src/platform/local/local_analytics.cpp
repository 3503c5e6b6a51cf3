/*
 * Writes events and ad revenue as one-line JSON records to two files in the data folder. LogEvent
 * needs the analytics consent, the other two senders need the ad consent, and without it the
 * record is dropped, not queued. All three share Line for the format and Append for rotation and
 * failure. Only LogEvent tells the listener, and only after Append reports success.
 */
#include "platform/local/local_analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace brawn {
namespace {

using Json = nlohmann::json;

constexpr const char* kAnalyticsFile = "analytics.jsonl";
constexpr const char* kAttributionFile = "attribution.jsonl";

std::string Line(const std::string& name, const Json& parameters) {
    const Json record{{"time", Clock::Now().ToIso()}, {"name", name}, {"params", parameters}};
    // Invalid UTF-8 becomes a replacement character here, where the default handler would throw.
    // The indent of -1 keeps the record on one line.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void LocalAnalytics::CheckAndFixDependencies(std::function<void(bool)> done) {
    backstage_.Post([done] { done(true); });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!consent_.analyticsStorage) return;
    Json values = Json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
    }
    const std::string line = Line(name, values);
    if (Append(kAnalyticsFile, line) && onRecorded) onRecorded(line);
}

void LocalAnalytics::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (consent_.adStorage) Append(kAttributionFile, Line(name, values));
}

void LocalAnalytics::LogAdRevenue(const AdRevenue& revenue) {
    if (!consent_.adStorage) return;
    // Starts from the extras so that the four named fields overwrite any extra of the same name.
    Json values = revenue.extras;
    values.update({{"monetization_network", revenue.monetizationNetwork},
                   {"mediation_network", revenue.mediationNetwork},
                   {"revenue", revenue.revenue},
                   {"currency", revenue.currency}});
    Append(kAttributionFile, Line("ad_revenue", values));
}

bool LocalAnalytics::Append(const char* fileName, const std::string& line) {
    // A run that keeps nothing has nothing to fail at.
    if (Application::DataFolder().empty()) return true;
    const std::filesystem::path path = std::filesystem::path{Application::DataFolder()} / fileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets `error` and skips the rotation. With 262,000 bytes on disk, a line of
    // 200 reaches 262,200, past the cap of 262,144, so the file is moved aside first. Using >=
    // leaves room for a one-byte newline, which the sum leaves out.
    if (!error && size + line.size() >= kFileCap)
        std::filesystem::rename(path, path.string() + ".old", error);
    if (std::ofstream{path, std::ios::app} << line << std::endl) return true;
    // The flag is never cleared, so a folder that stays unwritable gives one warning, not one for
    // each event.
    if (!std::exchange(warned_, true)) Log::Warning("Cannot write {}; its events are dropped", path.string());
    return false;
}

}  // namespace brawn
