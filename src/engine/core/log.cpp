#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace brawn::Log {
namespace {

std::function<void(const Line&)> currentSink;

}  // namespace

const char* NameOf(Level level) {
    constexpr const char* kNames[] = {"info", "warning", "error"};
    return kNames[static_cast<int>(level)];
}

void SetSink(std::function<void(const Line&)> sink) {
    currentSink = std::move(sink);
}

void Write(Level level, std::string text) {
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
