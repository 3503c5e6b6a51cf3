/*
 * Converts between seconds since 1970 and calendar fields or text, and gives the current time from
 * a source set by the host. Both parsers check the shape of the text in `ReadFields` and leave it
 * to `From` to refuse dates that do not exist. Both writers share `Format`. The `sys_days` of the
 * standard library serve purely as a count of days, so no time zone is applied.
 */
#include "engine/core/clock.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>

namespace brawn {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

std::function<DateTime()> currentSource;

// The six numbers of a text shaped like `pattern`, in which '0' stands for a digit.
std::optional<std::array<int, 6>> ReadFields(std::string_view text, std::string_view pattern) {
    // Equal lengths let one index serve both texts. Leading zeros are therefore required.
    if (text.size() != pattern.size()) return std::nullopt;
    std::array<int, 6> fields{};
    std::size_t field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] != '0') {
            if (text[i] != pattern[i]) return std::nullopt;
            // Each separator starts the next field, so a pattern may have at most five of them.
            ++field;
        } else if (text[i] >= '0' && text[i] <= '9') {
            fields[field] = fields[field] * 10 + (text[i] - '0');
        } else {
            return std::nullopt;
        }
    }
    return fields;
}

// `format` takes year, month, day, hour, minute and second, by position.
std::string Format(DateTime time, const char* format) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{time.Day()}}};
    // `Day` rounds down, so this stays within 0 to 86399 even before 1970: -1 s is day -1, second
    // 86399, or 23:59:59. Fractions are dropped.
    const int second = static_cast<int>(time.seconds - static_cast<double>(time.Day()) * kSecondsPerDay);
    return fmt::format(fmt::runtime(format), int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       second / 3600, second / 60 % 60, second % 60);
}

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto date = std::chrono::year{year} / month / day;
    // `ok` knows the lengths of months and leap years: 29 February passes in 2024 and fails in
    // 2023.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const auto days = static_cast<double>(std::chrono::sys_days{date}.time_since_epoch().count());
    return DateTime{days * kSecondsPerDay + hour * 3600 + minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto fields = ReadFields(text, "00/00/0000 00:00:00");
    if (!fields) return std::nullopt;
    const auto [month, day, year, hour, minute, second] = *fields;
    return From(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const auto fields = ReadFields(text, "0000-00-00T00:00:00");
    // The fields already stand in the order that `From` takes, unlike in `Parse`.
    return fields ? std::apply(From, *fields) : std::nullopt;
}

std::string DateTime::ToString() const {
    return Format(*this, "{1:02}/{2:02}/{0:04} {3:02}:{4:02}:{5:02}");
}

std::string DateTime::ToIso() const {
    return Format(*this, "{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}");
}

std::int64_t DateTime::Day() const {
    // A plain cast would round towards zero and put the last day of 1969 into day 0.
    return static_cast<std::int64_t>(std::floor(seconds / kSecondsPerDay));
}

DateTime Clock::Now() {
    // Without a source the time stands at midnight of 1 January 1970.
    return currentSource ? currentSource() : DateTime{};
}

void Clock::SetSource(std::function<DateTime()> source) {
    currentSource = std::move(source);
}

}  // namespace brawn
