#pragma once

namespace brawn {

/// Takes the sandbox down for a practice sumo, which leads back there. Normal play never opens it.
void OpenTapBarSumo();

}  // namespace brawn
