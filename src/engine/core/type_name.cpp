#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace brawn {

const std::string& TypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> readable{
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
        name = readable ? readable.get() : type.name();
        for (std::string_view scope : {"brawn::", "(anonymous namespace)::"}) {
            for (auto at = name.find(scope); at != name.npos; at = name.find(scope))
                name.erase(at, scope.size());
        }
    }
    return name;
}

}  // namespace brawn
