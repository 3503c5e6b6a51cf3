/*
 * Reads the data folder, the local time and the resident memory from SDL, the C library and
 * Linux's /proc.
 */
#include "platform/host_system.h"

#include <SDL.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <memory>

namespace brawn {

std::string HostSystem::DataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath(nullptr, "brawn"), SDL_free};
    return path ? path.get() : "";
}

DateTime HostSystem::LocalTime() {
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // The zone's offset is added in, so UTC+2 reads 7200 seconds ahead.
    return {static_cast<double>(now.tv_sec + local.tm_gmtoff) + static_cast<double>(now.tv_nsec) * 1e-9};
}

double HostSystem::ResidentMegabytes() {
    double total = 0;
    double residentPages = 0;
    // Counted in pages: 2560 of 4096 bytes make 10 MB.
    std::ifstream{"/proc/self/statm"} >> total >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace brawn
