#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brawn {

/// A moment on the device's local calendar.
struct DateTime {
    /// Since local midnight of 1 January 1970.
    double seconds = 0;

    /// None for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour, int minute, int second);
    /// Reads "MM/DD/YYYY hh:mm:ss", the form of `ToString`, whatever the locale.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads "YYYY-MM-DDThh:mm:ss".
    static std::optional<DateTime> ParseIso(std::string_view text);

    std::string ToString() const;
    std::string ToIso() const;
    /// Calendar days since 1 January 1970.
    std::int64_t Day() const;

    DateTime operator+(double offset) const { return {seconds + offset}; }
    /// In seconds.
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The wall clock. The host injects it, so a simulated run has a simulated calendar.
namespace Clock {

DateTime Now();
void SetSource(std::function<DateTime()> source);

}  // namespace Clock
}  // namespace brawn
