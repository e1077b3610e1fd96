/*
 * Pins down the text formatter, the release hook that runs between levels, and the flag lists. The
 * hook lives in the global LevelReleaseHook, so the order of calls within its test matters.
 */
#include "sysroutines.h"

#include "Advertise/mission.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Format(size_t capacity, const char* format, int32_t value) {
    char buffer[64];
    // The returned length leaves out the terminator and counts what was written, also when the
    // text was cut. Capacity must not exceed the 64 bytes of the buffer.
    int32_t n = FormatTextV(buffer, capacity, format, value);
    EXPECT_EQ(static_cast<size_t>(n), std::string(buffer).size());
    return buffer;
}

TEST(FormatText, ConversionsFlagsAndWidths) {
    struct Case {
        const char* format;
        int32_t value;
        const char* expected;
    };
    const Case kCases[] = {
        {"%05d", -42, "-0042"}, {"%-4x|", 255, "ff  |"}, {"%+u", 7, "+7"},
        {"a%%b", 0, "ab"},      {"%X", 0xBEEF, "BEEF"},  {"%5d|", 42, "   42|"},
        {"%+05d", 42, "+0042"}, {"%c!", 'Q', "Q!"},      {"%d", -2147483647 - 1, "-2147483648"},
        {"%q%d", 3, "3"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(Format(64, c.format, c.value), c.expected) << c.format;
}

TEST(FormatText, OutputIsCutAtTheCapacity) {
    EXPECT_EQ(Format(4, "%d", 123456), "123");
    // A capacity of 6 leaves room for five characters and the terminator, so the huge width yields
    // five spaces and the digit is lost.
    EXPECT_EQ(Format(6, "%999999999d", 1), "     ");
    char buffer[8];
    EXPECT_EQ(FormatTextV(buffer, sizeof buffer, "%s-%s", "abcdef", "ghi"), 7);
    EXPECT_STREQ(buffer, "abcdef-");
}

int g_hookRuns = 0;
void Hook() {
    ++g_hookRuns;
}

// Kind 5 skips the one routine registered as kept and leaves it pending; kind 6 runs it. Another
// hook runs at kind 5 too, and it is cleared after its run, so the call with kind 7 does not
// repeat it.
TEST(RunPendingRelease, MissionDataStaysPendingForKind5) {
    SetReleaseKeptAtFive(ReleaseMissionData); // as the stage set-up does
    LevelReleaseHook = ReleaseMissionData;
    RunPendingRelease(5);
    EXPECT_EQ(LevelReleaseHook, ReleaseMissionData);
    RunPendingRelease(6);
    EXPECT_EQ(LevelReleaseHook, nullptr);

    g_hookRuns = 0;
    LevelReleaseHook = Hook;
    RunPendingRelease(5);
    EXPECT_EQ(g_hookRuns, 1);
    EXPECT_EQ(LevelReleaseHook, nullptr);
    RunPendingRelease(7);
    EXPECT_EQ(g_hookRuns, 1);
}

// A null pointer ends the list, and setting returns the address of that end. For a, 0x1 with 0x6
// set gives 0x7, and clearing 0x3 leaves 0x4.
TEST(FlagLists, SetAndClearThroughPointers) {
    uint32_t a = 0x1, b = 0x10;
    uint32_t* list[] = {&a, &b, nullptr};
    EXPECT_EQ(SetFlagsInList(list, 0x6), &list[2]);
    EXPECT_EQ(a, 0x7u);
    EXPECT_EQ(b, 0x16u);
    ClearFlagsInList(list, 0x3);
    EXPECT_EQ(a, 0x4u);
    EXPECT_EQ(b, 0x14u);
}

} // namespace
