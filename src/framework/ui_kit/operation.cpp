#include "framework/ui_kit/operation.h"

namespace brawn::kit::detail {

// Both compilers end the signature with "Function = &brawn::Home::ShowPlayer]".
std::string NameInSignature(std::string_view signature) {
    const std::size_t end = signature.find_last_not_of("])") + 1;
    const std::size_t start = signature.find_last_of(":& ", end - 1) + 1;
    return std::string{signature.substr(start, end - start)};
}

}  // namespace brawn::kit::detail
