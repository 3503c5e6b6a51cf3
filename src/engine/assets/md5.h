#pragma once

#include <string>
#include <string_view>

namespace brawn {

/// The MD5 digest of `data` in 32 lowercase hexadecimal digits, as CMake's `file(MD5)` writes it. It tells a
/// file that was damaged from the one that was built; it is no defence against somebody who means harm.
std::string Md5Hex(std::string_view data);

}  // namespace brawn
