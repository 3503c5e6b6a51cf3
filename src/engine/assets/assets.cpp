#include "engine/assets/assets.h"

#include <SDL.h>
#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/assets/md5.h"

namespace brawn {
namespace {

using CacheKey = std::pair<std::string, std::type_index>;

struct Slot : Assets::detail::Entry {
    /// The sweep that first found nobody holding it.
    std::optional<std::int64_t> idleSince{};

    bool IsHeld() const { return asset.use_count() > 1; }
};

struct AssetCache {
    using Slots = std::map<CacheKey, Slot>;

    Slots slots;
    std::size_t bytes = 0;
    /// The next that a sweep examines.
    Slots::iterator cursor = slots.end();
    std::int64_t sweeps = 0;

    /// Returns the slot after it.
    Slots::iterator Free(Slots::iterator slot) {
        bytes -= slot->second.bytes;
        if (cursor == slot) ++cursor;
        return slots.erase(slot);
    }
};

AssetCache& Cache() {
    static AssetCache cache;
    return cache;
}

/// Why an asset cannot be opened, or nothing if it can.
struct Opened {
    SDL_RWops* file = nullptr;
    std::string_view problem;
};

Opened Open(std::string_view name) {
    static const std::string root = [] {
        const std::unique_ptr<char, void (*)(void*)> base{SDL_GetBasePath(), SDL_free};
        return base ? std::string{base.get()} + "assets/" : "";
    }();
    const std::string path = root + std::string{name};
    // Without a folder of its own the game reads its assets from its package, where there is nothing else.
    if (!root.empty()) {
        namespace fs = std::filesystem;
        std::error_code unknown;
        const fs::file_type kind = fs::status(path, unknown).type();
        if (kind == fs::file_type::not_found) return {.problem = "missing"};
        // A pipe would be waited on for ever, and a device read for ever.
        if (kind != fs::file_type::regular) return {.problem = "not a regular file"};
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file) return {.file = file};
    // A plain file that is there and will not open is one that the player may not read.
    return {.problem = root.empty() ? "missing" : "unreadable"};
}

/// Throws `AssetError` if it cannot be opened.
SDL_RWops* OpenOrThrow(std::string_view name) {
    const Opened opened = Open(name);
    if (!opened.file) throw AssetError(name, opened.problem);
    return opened.file;
}

}  // namespace

AssetError::AssetError(std::string_view name, std::string_view problem)
    : std::runtime_error(fmt::format("asset {}: {}", name, problem)) {}

std::string Assets::Read(std::string_view name) {
    SDL_RWops* file = OpenOrThrow(name);
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> data{SDL_LoadFile_RW(file, &size, SDL_TRUE), SDL_free};
    if (!data) throw AssetError(name, SDL_GetError());
    return {static_cast<const char*>(data.get()), size};
}

bool Assets::Exists(std::string_view name) {
    const Opened opened = Open(name);
    if (opened.file) SDL_RWclose(opened.file);
    return opened.problem != "missing";
}

void Assets::CheckContents() {
    constexpr std::string_view kList = "contents.txt";
    if (!Exists(kList)) throw AssetError(kList, "missing: the assets were never built or were moved");
    const std::string list = Read(kList);
    // A list cut short would leave the files after the cut unchecked.
    if (list.empty() || list.back() != '\n')
        throw AssetError(kList, "damaged: it ends in the middle of a line");
    std::size_t lineStart = 0;
    for (std::size_t lineEnd; (lineEnd = list.find('\n', lineStart)) != std::string::npos;
         lineStart = lineEnd + 1) {
        // SIZE MD5 NAME
        const std::string_view line = std::string_view{list}.substr(lineStart, lineEnd - lineStart);
        const std::size_t first = line.find(' ');
        const std::size_t second = line.find(' ', first + 1);
        if (second == std::string_view::npos) throw AssetError(kList, "damaged");
        const std::string_view built = line.substr(0, first);
        const std::string_view digest = line.substr(first + 1, second - first - 1);
        const std::string_view name = line.substr(second + 1);
        SDL_RWops* file = OpenOrThrow(name);
        const Sint64 size = SDL_RWsize(file);
        SDL_RWclose(file);
        if (std::to_string(size) != built)
            throw AssetError(name, fmt::format("damaged: {} bytes where {} were built", size, built));
        if (Md5Hex(Read(name)) != digest)
            throw AssetError(name, "damaged: its bytes are not those that were built");
    }
}

std::size_t Assets::CachedBytes() {
    return Cache().bytes;
}

void Assets::CollectUnused() {
    // One asset may be all that holds another, so go round until nothing more comes loose.
    AssetCache& cache = Cache();
    for (std::size_t before = 0; before != cache.slots.size();) {
        before = cache.slots.size();
        for (auto slot = cache.slots.begin(); slot != cache.slots.end();)
            slot = slot->second.IsHeld() ? std::next(slot) : cache.Free(slot);
    }
}

void Assets::CollectIdle(Sweep sweep) {
    AssetCache& cache = Cache();
    ++cache.sweeps;
    for (std::size_t looks = std::min(sweep.looks, cache.slots.size()); looks > 0; --looks) {
        if (cache.cursor == cache.slots.end()) cache.cursor = cache.slots.begin();
        const auto slot = cache.cursor++;
        std::optional<std::int64_t>& idleSince = slot->second.idleSince;
        if (slot->second.IsHeld()) {
            idleSince.reset();
        } else if (!idleSince) {
            idleSince = cache.sweeps;
        } else if (cache.sweeps - *idleSince >= sweep.patience) {
            cache.Free(slot);
        }
    }
}

std::shared_ptr<const void> Assets::detail::Cached(const std::type_info& type, std::string_view name,
                                                   Entry (*load)(std::string_view)) {
    CacheKey key{name, type};
    AssetCache& cache = Cache();
    auto found = cache.slots.find(key);
    if (found == cache.slots.end()) {
        found = cache.slots.emplace(std::move(key), Slot{load(name)}).first;
        cache.bytes += found->second.bytes;
    }
    found->second.idleSince.reset();
    return found->second.asset;
}

}  // namespace brawn
