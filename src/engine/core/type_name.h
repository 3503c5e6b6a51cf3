#pragma once

#include <string>
#include <typeinfo>

namespace brawn {

/// The name of a type as it is written, without namespaces: "Rigidbody", "Ref<Camera>".
const std::string& TypeName(const std::type_info& type);

}  // namespace brawn
