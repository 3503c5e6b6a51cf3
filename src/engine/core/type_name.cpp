/*
 * Demangles a type's name, strips its scopes and caches the result, so the work is done once per
 * type.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace brawn {

namespace {

// Cuts one scope per pass, from the left: "brawn::Ref<brawn::Camera>" becomes
// "Ref<brawn::Camera>", then "Ref<Camera>".
std::string WithoutScopes(std::string name) {
    for (auto at = name.find("::"); at != name.npos; at = name.find("::")) {
        const bool anonymous = name[at - 1] == ')';
        // With nothing before the scope, npos + 1 is the start of the name.
        const auto start = anonymous ? name.rfind('(', at) : name.find_last_of("<( ", at) + 1;
        name.erase(start, at + 2 - start);
    }
    return name;
}

}  // namespace

const std::string& TypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    // Map elements stay put when the table grows, so references returned earlier remain valid.
    std::string& name = names[type];
    if (name.empty()) {
        // The demangler allocates with malloc, hence `free`; on failure it gives null and the raw
        // name is used.
        const std::unique_ptr<char, void (*)(void*)> readable{
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
        name = WithoutScopes(readable ? readable.get() : type.name());
    }
    return name;
}

}  // namespace brawn
