#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace brawn::Log {
namespace {

std::function<void(const Line&)> currentSink;
/// By id, so that they hear in the order in which they came.
std::map<int, std::function<void(const Line&)>> watchers;
int lastWatcher = 0;

}  // namespace

const char* NameOf(Level level) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    return kNames[static_cast<int>(level)];
}

void SetSink(std::function<void(const Line&)> sink) {
    currentSink = std::move(sink);
}

int Watch(std::function<void(const Line&)> watcher) {
    watchers.emplace(++lastWatcher, std::move(watcher));
    return lastWatcher;
}

void Unwatch(int id) {
    watchers.erase(id);
}

void Write(Level level, std::string text) {
    if (!watchers.empty()) {
        const Line line{level, text};
        // A watcher may stop watching while it hears.
        for (const auto watching = watchers; const auto& [id, watcher] : watching) watcher(line);
    }
    if (currentSink) {
        currentSink({level, std::move(text)});
    } else if (level != Level::Info) {
        std::fprintf(stderr, "%s: %s\n", NameOf(level), text.c_str());
    }
}

void Fatal(const std::string& text) {
    std::fprintf(stderr, "fatal: %s\n", text.c_str());
    std::abort();
}

}  // namespace brawn::Log
