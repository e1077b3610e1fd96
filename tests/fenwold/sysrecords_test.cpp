// The console system records: frame callbacks, port lookups and the debug-text buffer.
#include "fenwold/sysrecords.h"
#include "orv/ControllerManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One more counter than the sixteen callbacks the table is expected to hold.
int g_calls[17];
// Each N makes a separate function, so the seventeen callbacks can be told apart by address.
template <int N> void Count() {
    ++g_calls[N];
}

TEST(FrameCallbacks, DuplicatesAreStoredOnceAndASeventeenthIsDropped) {
    ClearFrameCallbacks();
    for (int& c : g_calls)
        c = 0;
    const FrameCallback fns[17] = {Count<0>,  Count<1>,  Count<2>,  Count<3>,  Count<4>,  Count<5>,
                                   Count<6>,  Count<7>,  Count<8>,  Count<9>,  Count<10>, Count<11>,
                                   Count<12>, Count<13>, Count<14>, Count<15>, Count<16>};
    AddFrameCallback(fns[0]);
    // If this were stored again, the first counter would read 2, and one slot fewer would be left
    // for the others.
    AddFrameCallback(fns[0]);
    for (int i = 1; i < 17; ++i)
        AddFrameCallback(fns[i]);
    RunFrameCallbacks();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(g_calls[i], 1) << i;
    EXPECT_EQ(g_calls[16], 0);

    // After the second run the removed callback still stands at 1, and the late one has had its
    // first call.
    RemoveFrameCallback(fns[3]);
    AddFrameCallback(fns[16]); // takes the freed slot
    RunFrameCallbacks();
    EXPECT_EQ(g_calls[3], 1);
    EXPECT_EQ(g_calls[16], 1);
    // Leaves the shared table empty, so these counters are not called from later tests.
    ClearFrameCallbacks();
}

TEST(PortRecords, LookupByPortIdentifier) {
    InitPeripherals();
    InitKeyboardRecords();
    struct Case {
        int32_t id;
        bool found;
    };
    // Of the identifiers tried, 0, 6, 12 and 18 name a port; 24, the next step of six, is already
    // out of range.
    for (const Case& c : {Case{0, true}, Case{6, true}, Case{12, true}, Case{18, true}, Case{7, false},
                          Case{-1, false}, Case{24, false}}) {
        EXPECT_EQ(GetPortRecordByPeripheral(c.id) != nullptr, c.found) << c.id;
        EXPECT_EQ(GetKeyboardReport(c.id) != nullptr, c.found) << c.id;
    }
    EXPECT_EQ(GetPortRecordByPeripheral(12), GetPortRecordByPeripheral(12));
    EXPECT_NE(GetPortRecordByPeripheral(12), GetPortRecordByPeripheral(6));
    // Each pad record points at its own extra record; each keyboard record at its own slot.
    EXPECT_NE(GetPortRecordByPeripheral(12)->extra, nullptr);
    EXPECT_NE(GetPortRecordByPeripheral(12)->extra, GetPortRecordByPeripheral(0)->extra);
    EXPECT_NE(GetKeyboardReport(0)->slot, GetKeyboardReport(6)->slot);
    ShutdownPeripherals();
}

TEST(DebugTextBuffer, TextsMustBeShorterThanThePoolSpaceLeft) {
    alignas(16) unsigned char block[4096];
    // Room for 2 entries and 16 bytes of text. "hello" takes 6 and leaves 10. The return value is
    // the length without the terminator, or 0 for a refusal.
    DebugPrintSetBuffer(block, sizeof block, 2, 16);
    DebugTextEntry entry{10, 20, 12, 0xFFBFBFBF, "hello"}; // 6 bytes with its terminator
    EXPECT_EQ(DebugPrintAdd(entry), 5);
    entry.text = "0123456789"; // 10 characters: exactly the 10 left, refused
    EXPECT_EQ(DebugPrintAdd(entry), 0);
    // Nine characters and a terminator fill the last 10 bytes, which also shows that the refused
    // text used up none of them.
    entry.text = "012345678";
    EXPECT_EQ(DebugPrintAdd(entry), 9);
    entry.text = "x"; // table full
    EXPECT_EQ(DebugPrintAdd(entry), 0);
    entry.text = nullptr;
    EXPECT_EQ(DebugPrintAdd(entry), 0);

    int32_t count = 0;
    const DebugTextEntry* entries = DebugPrintEntries(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::string(entries[0].text), "hello");
    EXPECT_EQ(entries[0].x, 10);
    EXPECT_EQ(std::string(entries[1].text), "012345678");
}

TEST(DebugTextBuffer, ABlockTooSmallForTableAndPoolIsRefused) {
    unsigned char block[64];
    // The text pool alone would need 2048 bytes of a 64-byte block. The adds then fail, and there
    // is no entry list.
    DebugPrintSetBuffer(block, sizeof block, 128, 2048);
    DebugTextEntry entry{0, 0, 8, 0, "text"};
    EXPECT_EQ(DebugPrintAdd(entry), 0);
    EXPECT_EQ(DebugPrintEntries(nullptr), nullptr);
}

TEST(LocalTime, RecordRoundTrips) {
    LocalTimeRecord record{};
    EXPECT_EQ(GetLocalTimeRecord(&record), 1);
    EXPECT_EQ(GetLocalTimeRecord(nullptr), 1);
    EXPECT_GE(record.year, 2020);
    std::time_t back = 0;
    LocalTimeRecordToTime(&record, &back);
    // The clock may tick between filling the record and reading the time again, hence the two
    // seconds of slack.
    EXPECT_LE(std::llabs(static_cast<long long>(back - std::time(nullptr))), 2);
}

} // namespace
