// One copy of the game at a time: an advisory lock on a file in the user's runtime folder
// ($XDG_RUNTIME_DIR, else /tmp with the user id in the name). The lock lives until the process ends,
// so a crashed copy never blocks the next start.
#pragma once
#include <string>

namespace host {

enum class InstanceState {
    kAcquired,      // this process now holds the lock
    kHeldElsewhere, // another running copy holds it
    kUnavailable,   // the lock file could not be opened; treated as "no other copy"
};

// Tries to take the lock of `product`. Called once at start; further calls answer the first result.
InstanceState AcquireInstanceLock(const std::string& product);

// The lock file's path for `product` (for messages and tests).
std::string InstanceLockPath(const std::string& product);

} // namespace host
