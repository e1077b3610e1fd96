/*
 * Reports a broken invariant directly on standard error, so muting cannot hide it, then flushes
 * because abort need not.
 */
#include "host/check.h"

#include "host/debuglog.h"

#include <cstdio>
#include <cstdlib>

namespace host {

void AssertFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
    OutputDebugFormat("%s:%d: invariant broken: %s\n", file, line, condition);
    std::fflush(nullptr);
    std::abort();
}

} // namespace host
