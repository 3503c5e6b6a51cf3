#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace brawn::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

/// "info", "warning" or "error".
const char* NameOf(Level level);

/// Sends every line to `sink` from now on. Without one, warnings and errors go to standard error.
void SetSink(std::function<void(const Line&)> sink);
void Write(Level level, std::string text);

/// Also hands every line to `watcher`, beside the sink, until `Unwatch` is given the id that this returns.
int Watch(std::function<void(const Line&)> watcher);
void Unwatch(int id);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A programming error that nothing can recover from: prints it and aborts.
[[noreturn]] void Fatal(const std::string& text);

}  // namespace brawn::Log
