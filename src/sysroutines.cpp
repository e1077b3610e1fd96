/*
 * Sets or clears bits through pointer lists, formats text into a bounded buffer, runs a one-shot
 * release callback and copies a whole file into a caller's buffer. The state that lasts between
 * calls is three function pointers that start null: the pending release, the routine compared with
 * it at 5, and the clear test. Registering them changes only what later calls of RunPendingRelease
 * and IsMissionClearing do. The formatter keeps its state in a local Out, so its calls do not
 * affect each other.
 */
#include "sysroutines.h"

#include "host/clock.h"
#include "host/fileio.h"
#include "modedispatch.h"
#include "stageload.h"
#include "vy/vy_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

ReleaseRoutine LevelReleaseHook = nullptr;

namespace {

// The pending routine RunPendingRelease(5) leaves pending (registered by the stage set-up) and the
// mission's clear-flag test (registered by the mission).
ReleaseRoutine g_keptAtFive = nullptr;
bool (*g_missionClearTest)() = nullptr;

// Appends to a bounded buffer, keeping room for the terminator; full() once nothing more fits.
struct Out {
    char* buffer;
    size_t capacity;
    size_t length;
    // With capacity 8 this turns true at length 7, so index 7 stays free for the final zero.
    bool full() const { return length + 1 >= capacity; }
    void put(char c) {
        if (!full()) buffer[length++] = c;
    }
    // Stops as soon as the buffer is full, so a huge width costs no more than the buffer's length.
    void repeat(char c, int n) {
        for (int i = 0; i < n && !full(); ++i)
            put(c);
    }
};

// Digits of v in the base, most significant first, into digits (room for 32); returns the count.
int Digits(uint32_t v, unsigned base, bool upper, char* digits) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char tmp[32];
    int n = 0;
    // The do-while gives zero its one digit. 305 in base 10 is collected as 5, 0, 3 and turned
    // round by the copy below.
    do {
        tmp[n++] = set[v % base];
        v /= base;
    } while (v != 0);
    for (int i = 0; i < n; ++i)
        digits[i] = tmp[n - 1 - i];
    return n;
}

} // namespace

// The list is dereferenced at once and must not be null. A word listed twice ends up the same as
// one listed once.
uint32_t** SetFlagsInList(uint32_t** list, uint32_t bits) {
    for (; *list != nullptr; ++list)
        **list |= bits;
    return list;
}

uint32_t** ClearFlagsInList(uint32_t** list, uint32_t bits) {
    for (; *list != nullptr; ++list)
        **list &= ~bits;
    return list;
}

int32_t FormatText(char* buffer, size_t capacity, const char* format, va_list args) {
    if (buffer == nullptr || capacity == 0) return 0;
    Out out{buffer, capacity, 0};
    // A null format yields an empty string. Once the buffer is full the scan stops, and the
    // arguments of later conversions are not fetched.
    for (const char* f = format; f != nullptr && *f != 0 && !out.full(); ++f) {
        if (*f != '%') {
            out.put(*f);
            continue;
        }
        ++f;
        bool left = false, sign = false, zero = false;
        // A leading 0 is taken here as a flag and never as part of the width, so "%05d" gives zero
        // fill and width 5.
        for (;; ++f) {
            if (*f == '-')
                left = true;
            else if (*f == '+')
                sign = true;
            else if (*f == '0')
                zero = true;
            else
                break;
        }
        int width = 0;
        while (*f >= '0' && *f <= '9') {
            // Any width beyond the buffer pads to its end; keep the number from overflowing.
            if (width < 1 << 20) width = width * 10 + (*f - '0');
            ++f;
        }
        // The format ended inside a conversion. Leaving here keeps the loop's ++f from stepping
        // past the terminator.
        if (*f == 0) break;
        char text[40];
        int length = 0;
        const char* str = nullptr;
        bool number = true;
        char signChar = 0;
        switch (*f) {
        case 'd': {
            int32_t v = va_arg(args, int32_t);
            // Negating in unsigned arithmetic avoids signed overflow: INT32_MIN becomes
            // 2147483648.
            uint32_t magnitude = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
            if (v < 0) sign = true;
            if (sign) signChar = v < 0 ? '-' : '+';
            length = Digits(magnitude, 10, false, text);
            break;
        }
        case 'u':
            if (sign) signChar = '+';
            length = Digits(va_arg(args, uint32_t), 10, false, text);
            break;
        case 'x':
        case 'X':
            // A '+' has no effect on hex, and clearing it keeps the zero fill below from reserving
            // a column for a sign.
            sign = false;
            length = Digits(va_arg(args, uint32_t), 16, *f == 'X', text);
            break;
        case 'c':
            number = false;
            text[0] = static_cast<char>(va_arg(args, int));
            length = 1;
            break;
        case 's':
            number = false;
            str = va_arg(args, const char*);
            length = str != nullptr ? static_cast<int>(std::strlen(str)) : 0;
            break;
        default:
            continue; // nothing, no argument
        }
        // "%+05d" with 42 has room 4 and length 2, so two zeros give "+0042". Zero fill uses up
        // the width before '-' can pad: "%-05d" gives "00042".
        int zeros = 0;
        if (number && zero) {
            int room = width - (sign ? 1 : 0);
            if (room > length) zeros = room - length;
        }
        int total = (signChar != 0 ? 1 : 0) + zeros + length;
        int pad = width > total ? width - total : 0;
        if (!left) out.repeat(' ', pad);
        if (signChar != 0) out.put(signChar);
        out.repeat('0', zeros);
        const char* body = str != nullptr ? str : text;
        for (int i = 0; i < length && !out.full(); ++i)
            out.put(body[i]);
        if (left) out.repeat(' ', pad);
    }
    // Out never lets length pass capacity - 1, so this write stays inside the buffer even after a
    // cut.
    buffer[out.length] = 0;
    return static_cast<int32_t>(out.length);
}

int32_t FormatTextV(char* buffer, size_t capacity, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int32_t n = FormatText(buffer, capacity, format, args);
    va_end(args);
    return n;
}

void RunPendingRelease(int32_t n) {
    if (n == 0) {
        ReleaseSetFile();
        ReleaseCamFile();
    }
    // Returning before the hook is cleared leaves it pending, so a later call with another number
    // still runs it.
    if (n == 5 && LevelReleaseHook != nullptr && LevelReleaseHook == g_keptAtFive) return;
    // The hook is cleared before the call, so the routine can register a successor without losing
    // it, and a nested call does not run it twice.
    ReleaseRoutine hook = LevelReleaseHook;
    LevelReleaseHook = nullptr;
    if (hook != nullptr) hook();
}

int32_t ReadSystemFile(const char* name, void* buffer, size_t capacity, uint32_t* size) {
    SetLoadStallFlag();
    // Zeroed ahead of the argument checks, so the failing paths report size 0 too.
    if (size != nullptr) *size = 0;
    if (name == nullptr || buffer == nullptr) return -1;
    // Read aside first, so a short read leaves the caller's buffer as it was; the reader refuses (and
    // names) a file larger than the buffer. The bundles of the little-endian list come from their own
    // folder.
    std::vector<uint8_t> bytes;
    if (host::ReadFileBytes(GameOpenPath(std::string("SYSTEM\\") + name), bytes,
                            std::min<size_t>(capacity, UINT32_MAX)) != host::ReadResult::kOk)
        return -1;
    // An empty file is a success with size 0. The copy is skipped because data() of an empty
    // vector may be null, which memcpy does not allow.
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    if (size != nullptr) *size = static_cast<uint32_t>(bytes.size());
    return 0;
}

int32_t GetTimerMs(const PerfClock* clock) {
    return clock != nullptr ? static_cast<int32_t>(clock->GetElapsedMs()) : 0;
}

int32_t IsMissionClearing() {
    // The mode is tested first, so the registered test is not called outside the mission.
    return ModeWord == kTopModeMission && g_missionClearTest != nullptr && g_missionClearTest() ? 1 : 0;
}

void SetMissionClearTest(bool (*test)()) {
    g_missionClearTest = test;
}

void SetReleaseKeptAtFive(ReleaseRoutine routine) {
    g_keptAtFive = routine;
}

int32_t ReturnNull() {
    return 0;
}
int32_t ReturnOne() {
    return 1;
}
