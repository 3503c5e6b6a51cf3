#pragma once

namespace brawn {

/// Opens the debug panel, if the configuration has one, and has the hub open it at every later start.
void UnlockDebugMenu();

}  // namespace brawn
