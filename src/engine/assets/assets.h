#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace brawn {

/// A missing or damaged asset. The message names the file; the host prints it and exits.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view name, std::string_view problem);
};

/// The files beside the executable, each read once and shared. A name is a path inside that folder,
/// such as "models/town.glb".
namespace Assets {

/// The whole file. Throws `AssetError`.
std::string Read(std::string_view name);
/// Whether there is such a file, readable or not.
bool Exists(std::string_view name);
/// Checks the folder against the list that the build leaves in it, "contents.txt". Throws `AssetError`
/// naming the first file that is missing or not the size it was built at, or the list if it is gone.
void CheckContents();

/// Memory held by cached assets.
std::size_t CachedBytes();
/// Frees every asset that nothing else holds.
void CollectUnused();

struct Sweep {
    /// How many assets one call examines.
    std::size_t looks;
    /// For how many calls an asset must have been neither held nor asked for.
    int patience;
};
/// Goes on round the cache from where the last call stopped, and frees what has lain idle.
void CollectIdle(Sweep sweep);

namespace detail {
struct Entry {
    std::shared_ptr<const void> asset;
    std::size_t bytes = 0;
};
std::shared_ptr<const void> Cached(const std::type_info& type, std::string_view name,
                                   Entry (*load)(std::string_view));
}  // namespace detail

/// The cached asset, read on first use by `static T T::Load(name)` and weighed by `T::Bytes()`.
/// Never null. Throws `AssetError`.
template <class T>
std::shared_ptr<const T> Load(std::string_view name) {
    return std::static_pointer_cast<const T>(detail::Cached(typeid(T), name, [](std::string_view file) {
        auto asset = std::make_shared<const T>(T::Load(file));
        return detail::Entry{asset, asset->Bytes()};
    }));
}

}  // namespace Assets
}  // namespace brawn
