// The staff-roll file: any bytes are unscrambled and split into lines, and the program's own lines go in
// at their place (after line 427, or at the end of a shorter file) whatever the file holds.
#include "collection/staffroll.h"
#include "quiet.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kStaffRollFileLimit) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    UnscrambleStaffRoll(bytes.data(), bytes.size());
    const StaffRollLines lines = StaffRollLinesFromBytes(bytes.data(), bytes.size());
    if (size < 2) {
        if (!lines.empty()) __builtin_trap();
        return 0;
    }
    const StaffRollLines& own = BuiltInStaffRollLines();
    if (lines.size() < own.size()) __builtin_trap();
    const size_t at =
        lines.size() - own.size() < kStaffRollInsertAt ? lines.size() - own.size() : kStaffRollInsertAt;
    for (size_t i = 0; i < own.size(); ++i)
        if (lines[at + i] != own[i]) __builtin_trap();
    return 0;
}
