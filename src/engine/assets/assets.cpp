#include "engine/assets/assets.h"

#include <SDL.h>
#include <fmt/core.h>

#include <map>
#include <typeindex>

namespace brawn {
namespace {

using CacheKey = std::pair<std::string, std::type_index>;

std::map<CacheKey, Assets::detail::Entry>& Cache() {
    static std::map<CacheKey, Assets::detail::Entry> cache;
    return cache;
}

SDL_RWops* Open(std::string_view name) {
    static const std::string root = [] {
        const std::unique_ptr<char, void (*)(void*)> base{SDL_GetBasePath(), SDL_free};
        return base ? std::string{base.get()} + "assets/" : "";
    }();
    return SDL_RWFromFile((root + std::string{name}).c_str(), "rb");
}

}  // namespace

AssetError::AssetError(std::string_view name, std::string_view problem)
    : std::runtime_error(fmt::format("asset {}: {}", name, problem)) {}

std::string Assets::Read(std::string_view name) {
    SDL_RWops* file = Open(name);
    if (!file) throw AssetError(name, "missing");
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> data{SDL_LoadFile_RW(file, &size, SDL_TRUE), SDL_free};
    if (!data) throw AssetError(name, SDL_GetError());
    return {static_cast<const char*>(data.get()), size};
}

bool Assets::Exists(std::string_view name) {
    SDL_RWops* file = Open(name);
    if (file) SDL_RWclose(file);
    return file != nullptr;
}

std::size_t Assets::CachedBytes() {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : Cache()) bytes += entry.bytes;
    return bytes;
}

void Assets::CollectUnused() {
    // One asset may be all that holds another, so go round until nothing more comes loose.
    while (std::erase_if(Cache(), [](const auto& item) { return item.second.asset.use_count() == 1; })) {
    }
}

std::shared_ptr<const void> Assets::detail::Cached(const std::type_info& type, std::string_view name,
                                                   Entry (*load)(std::string_view)) {
    CacheKey key{name, type};
    auto found = Cache().find(key);
    if (found == Cache().end()) found = Cache().emplace(std::move(key), load(name)).first;
    return found->second.asset;
}

}  // namespace brawn
