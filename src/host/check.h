// Invariant checks. BRAKMOOR_ASSERT(condition) is active in the sanitizer build and in builds without
// NDEBUG: a false condition stops the program with the condition, the file and the line on standard error
// and the debug log. In the Release build it evaluates nothing.
#pragma once

namespace host {

[[noreturn]] void AssertFailed(const char* condition, const char* file, int line);

} // namespace host

#if defined(BRAKMOOR_ASAN) || !defined(NDEBUG)
#define BRAKMOOR_ASSERTS_ACTIVE 1
#define BRAKMOOR_ASSERT(condition)                                                                           \
    ((condition) ? static_cast<void>(0) : ::host::AssertFailed(#condition, __FILE__, __LINE__))
#else
#define BRAKMOOR_ASSERTS_ACTIVE 0
#define BRAKMOOR_ASSERT(condition) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif
