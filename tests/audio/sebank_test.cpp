/*
 * Follows sound banks from raw bytes to audible output: parsing of good and damaged images, the
 * mapping of sound ids to a slot and sample, and the filling of slots from rows of the bank table.
 * The first two need no audio system. The slot tests write small banks into a scratch folder and
 * start the system first, because LoadSEBank fills nothing while it is down.
 */
#include "sebank.h"

#include <gtest/gtest.h>

#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"
#include "testworld.h"

namespace {

using Samples = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

void PutLe32At(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}

TEST(SoundBankFile, RefusesBadMagicAndLengthsThatPassTheEnd) {
    const Samples two = {{"B01_00_00.wav", testworld::Tone(10, 1)},
                         {"B01_00_01.wav", testworld::Tone(20, 2)}};
    const std::vector<uint8_t> good = testworld::MakeBank(two);
    // Each edit works on its own copy of the good image, so the cases cannot affect one another.
    auto changed = [&](auto edit) {
        std::vector<uint8_t> b = good;
        edit(b);
        return b;
    };
    const uint32_t firstData = good[24] | good[25] << 8 | good[26] << 16;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    // The count is at byte 16 and 12-byte entries follow from byte 20: name offset, data offset,
    // data size. The count 0x15555555 times 12 is 0xFFFFFFFC, and adding the 20 bytes before the
    // entries wraps to 16 in 32 bits, so a bounds check done in 32 bits would let it through. The
    // data offset 0xFFFFFFF0 wraps likewise once a size of 16 or more is added.
    const Case cases[] = {
        {"good", good, true},
        {"magic", changed([](auto& b) { b[8] = 'X'; }), false},
        {"bytes after the magic are free", changed([](auto& b) { b[12] = 'Q'; }), true},
        {"count past the end", changed([](auto& b) { PutLe32At(b, 16, 0x15555555); }), false},
        {"entries past the end", changed([](auto& b) { PutLe32At(b, 16, 1000); }), false},
        {"name offset past the end",
         changed([&](auto& b) { PutLe32At(b, 20, static_cast<uint32_t>(b.size())); }), false},
        {"name without its NUL", changed([](auto& b) {
             // The unterminated name fills the last three bytes, so a scan for its NUL would run
             // off the end. Byte 32 is the second entry's name offset.
             b.insert(b.end(), {'a', 'b', 'c'});
             PutLe32At(b, 32, static_cast<uint32_t>(b.size() - 3));
         }),
         false},
        {"data past the end",
         changed([&](auto& b) { PutLe32At(b, 28, static_cast<uint32_t>(b.size() - firstData + 1)); }), false},
        {"data offset wraps", changed([](auto& b) { PutLe32At(b, 24, 0xFFFFFFF0u); }), false},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 30), false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SoundBank* bank = ParseSoundBank(c.bytes.data(), c.bytes.size(), "x", true);
        EXPECT_EQ(bank != nullptr, c.ok) << c.what;
        if (bank != nullptr) {
            ASSERT_EQ(bank->count, 2u);
            EXPECT_STREQ(bank->entries[1].name, "B01_00_01.wav");
            EXPECT_EQ(
                std::vector<uint8_t>(bank->entries[1].data, bank->entries[1].data + bank->entries[1].size),
                two[1].second);
        }
        // Refused images reach this call with a null bank, so FreeSoundBank has to accept null.
        FreeSoundBank(bank);
    }
    // With the last argument false the bank keeps names only: no bytes are held and the first
    // entry's data pointer is null.
    SoundBank* names = ParseSoundBank(good.data(), good.size(), "x", false);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->bytes.empty());
    EXPECT_STREQ(names->entries[0].name, "B01_00_00.wav");
    EXPECT_EQ(names->entries[0].data, nullptr);
    FreeSoundBank(names);
}

TEST(SoundIdMap, MapsIdsToSlotAndSample) {
    // 39 and 40 lie on either side of the edge between slots 0 and 1, 1382 and 1383 of that
    // between 7 and 8; the sample index restarts at 0 in the new slot.
    const struct {
        int id, slot, sample;
    } cases[] = {{40, 1, 0},   {39, 0, 39}, {0, 0, 0},   {1383, 8, 0},
                 {1382, 7, 8}, {946, 5, 0}, {738, 2, 0}, {781, 3, 1}};
    for (const auto& c : cases) {
        SampleRef r = SelectSampleForId(c.id);
        EXPECT_EQ(r.bankSlot, c.slot) << c.id;
        EXPECT_EQ(r.sample, c.sample) << c.id;
    }
    // A second player's voices come from the partner's banks in slots 1 and 4.
    TaskWork partner{};
    PlayerTaskWorks[1] = &partner;
    PartnerCharacter = 3;
    EXPECT_EQ(SelectSampleForId(781).bankSlot, 4);
    EXPECT_EQ(SelectSampleForId(1260).bankSlot, 1);
    EXPECT_EQ(SelectSampleForId(800).bankSlot, 3); // outside the partner's ranges
    PartnerCharacter = 5;
    EXPECT_EQ(SelectSampleForId(781).bankSlot, 3);
    // These globals outlive the test while partner is a local, so a pointer left set would dangle
    // in later tests.
    PlayerTaskWorks[1] = nullptr;
    PartnerCharacter = -1;
}

class BankSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testworld::EnterScratchFolder("sebank");
        testworld::StartAudio();
    }
    void TearDown() override { ORVAudioSystem::GetInstance()->Shutdown(); }
};

TEST_F(BankSlotsTest, RowsLoadOnceAndFallBackToTheSystemFolder) {
    // Row 17: slot 1 "FOSSKAR_BANK01", slot 4 "ENEMY_SET_BANK04".
    testworld::WriteBank("SoundData/SE/FOSSKAR_BANK01.dat", {{"B01_00_03.wav", testworld::Tone(100, 3)}});
    // The slot-4 bank only exists in the second folder, with names carrying another slot's digits.
    testworld::WriteBank("SYSTEM/SoundData/SE/enemy_set_bank04.dat",
                         {{"B07_00_00.wav", testworld::Tone(100, 4)}});
    LoadSEBank(17);
    const SoundBank* fosskar = BankInSlot(1);
    ASSERT_NE(fosskar, nullptr);
    ASSERT_NE(BankInSlot(4), nullptr);
    SelectBankSample(4, 0);
    EXPECT_NE(SelectedSampleData(), nullptr);
    // The bank's only entry is B01_00_03, so sample 3 is found by the number in its name, not by
    // its place in the file.
    SelectBankSample(1, 3);
    EXPECT_EQ(SelectedSampleSize(), static_cast<int32_t>(testworld::Tone(100, 3).size()));
    // Asking for a sample the bank lacks clears the selection instead of leaving sample 3
    // selected.
    SelectBankSample(1, 4);
    EXPECT_EQ(SelectedSampleData(), nullptr);
    EXPECT_EQ(SelectedSampleSize(), 0);
    // The same row again opens nothing: even a changed file is not read.
    testworld::WriteBank("SoundData/SE/FOSSKAR_BANK01.dat", {});
    LoadSEBank(17);
    EXPECT_EQ(BankInSlot(1), fosskar);
    // Row 20 names another slot-1 bank, missing from both folders: the slot empties.
    LoadSEBank(20);
    EXPECT_EQ(BankInSlot(1), nullptr);
    EXPECT_NE(BankInSlot(4), nullptr);
    LoadSEBank(123); // no such row
    EXPECT_NE(BankInSlot(4), nullptr);
}

TEST_F(BankSlotsTest, NothingLoadsWithoutTheAudioSystem) {
    testworld::WriteBank("SoundData/SE/P_TORVOKIPO_BANK03.dat", {{"B03_00_00.wav", testworld::Tone(100, 3)}});
    ORVAudioSystem::GetInstance()->Shutdown();
    LoadSEBank(1);
    EXPECT_EQ(BankInSlot(3), nullptr);
    testworld::StartAudio();
    // The attempt made while the system was down must not count as a load, or this second request
    // for row 1 would be skipped as a repeat.
    LoadSEBank(1);
    EXPECT_NE(BankInSlot(3), nullptr);
    PlayBankSample(3, 0, 25);
    ORVAudioSystem::GetInstance()->Update();
    EXPECT_GT(testworld::Render(50).left, 0);
}

} // namespace
