// The race entries and the generated opponents.
#include "garden/gardenflags.h"
#include "garden/gardenprompt.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "garden/raceentry.h"
#include "host/random.h"
#include "orv/AppMain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr size_t kRaceStateBytes = 294;
constexpr size_t kClearedAt = 8; // the cleared bytes of the five courses

// Every test starts from the same random seed, a zeroed race state, empty slots and cleared
// entries. The slots hold bare pointers into records_, so TearDown empties them before the
// fixture's memory goes away. A test fills slots with Player, calls Build, then reads the entries
// back.
class RaceEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::srand(7);
        std::memset(al_getracestate(), 0, kRaceStateBytes);
        // Must follow the memset, whose range takes in these five bytes at 8 to 12.
        for (int32_t c = 0; c < 5; ++c)
            al_getracestate()[kClearedAt + c] = 0xFF; // never cleared
        for (int32_t n = 0; n < kRaceLanes; ++n)
            al_setpomislot(n, nullptr);
        al_clearraceentries();
        std::memset(records_, 0, sizeof records_);
        GetScreenSettings().language = 1;
    }
    void TearDown() override {
        for (int32_t n = 0; n < kRaceLanes; ++n)
            al_setpomislot(n, nullptr);
    }
    // Builds the entries from the player's slots only (a build fills the others with opponents).
    void Build() {
        // An earlier build leaves its opponents' records in the free slots. Unless they are taken
        // out, the next build would find those slots occupied and treat them as the player's.
        for (int32_t n = 0; n < kRaceLanes; ++n)
            if (al_getpomislot(n) == al_getopponentrecord(n)) al_setpomislot(n, nullptr);
        al_setupraceentries();
    }
    // A player's creature in slot n.
    PomiRecord* Player(int32_t n, int32_t type, uint16_t swim, uint16_t fly, uint16_t run, uint16_t power,
                       uint16_t stamina = 100) {
        // The record is raw storage in the fixture. A second call for the same slot rewrites the
        // type, skills and name and leaves the other fields as they were.
        PomiRecord* r = reinterpret_cast<PomiRecord*>(records_[n]);
        PomiPutU8(r, kPomiType, static_cast<uint8_t>(type));
        // The order matters: the five values go to consecutive 16-bit fields starting at
        // kPomiSkillPoints.
        const uint16_t v[5] = {swim, fly, run, power, stamina};
        for (int32_t i = 0; i < 5; ++i)
            PomiPutU16(r, kPomiSkillPoints + 2 * i, v[i]);
        // Eight letters with no terminator, so the name fills its bytes and the entry has to end
        // the string itself.
        std::memcpy(r->bytes + kPomiName, "ABCDEFGH", 8);
        al_setpomislot(n, r);
        return r;
    }
    // Course 4 cleared once and the race mode.
    void ClearedJewel(int32_t mode) {
        al_getracestate()[kClearedAt + 4] = 1;
        al_setracemode(mode);
    }
    // Gives -1 for an entry with none of the three flags, which is how an ordinary jewel racer
    // shows up.
    int32_t Kind(int32_t n) {
        const PomiRaceEntry* e = al_getraceentry(n);
        if ((e->flags & kRaceEntryKind5) != 0) return kOpponentMaster;
        if ((e->flags & kRaceEntryKind4) != 0) return kOpponentStrong;
        if ((e->flags & kRaceEntrySpecial) != 0) return kOpponentSpecial;
        return -1;
    }
    // Aligned because the bytes are accessed as PomiRecord.
    alignas(8) uint8_t records_[kRaceLanes][2048];
};

TEST_F(RaceEntryTest, KindsFollowTheBestEntryAndTheSpecialOpponentComesOnce) {
    // Exactly 27000: no strong opponents; the special one comes first, the rest are jewel racers.
    ClearedJewel(1);
    Player(0, 8, 6750 / 4, 6750 / 4, 6750 / 4, 6750 / 4);
    Build();
    EXPECT_EQ(Kind(1), kOpponentSpecial);
    for (int32_t n = 2; n < kRaceLanes; ++n) {
        EXPECT_EQ(Kind(n), -1) << n;
        EXPECT_GE(al_getraceentry(n)->swim, 3000) << n;
        EXPECT_LT(al_getraceentry(n)->swim, 5000) << n;
    }
    // Above 27000 with all four at 7600 or more: every free slot is kind 5, no special opponent.
    Player(0, 8, 7600 / 4, 7600 / 4, 7600 / 4, 7604 / 4);
    Build();
    for (int32_t n = 1; n < kRaceLanes; ++n)
        EXPECT_EQ(Kind(n), kOpponentMaster) << n;
    // Above 27000 with one below 7600: kind 4.
    Player(0, 8, 9000 / 4, 9000 / 4, 9000 / 4, 1000 / 4);
    Build();
    for (int32_t n = 1; n < kRaceLanes; ++n)
        EXPECT_EQ(Kind(n), kOpponentStrong) << n;
}

TEST_F(RaceEntryTest, PlayerEntriesComeFromTheRecords) {
    al_setracemode(0);
    struct Case {
        int32_t type;
        uint8_t raceClass;
    };
    // The pairs sit on both sides of several class changes, such as type 7 in class 1 and type 8
    // in class 2.
    const Case cases[] = {{2, 0},  {5, 1},  {7, 1},  {8, 2},  {10, 2},
                          {11, 3}, {14, 4}, {17, 5}, {20, 6}, {25, 6}};
    for (const Case& c : cases) {
        PomiRecord* r = Player(0, c.type, 10, 20, 30, 40, 50);
        // Both parameters are set before Build, which carries them over into the entry.
        al_setrecordparam(r, kParamHunger, 5000);
        al_setrecordparam(r, kParamCharm, -20);
        Build();
        const PomiRaceEntry* e = al_getraceentry(0);
        EXPECT_EQ(e->raceClass, c.raceClass) << c.type;
        EXPECT_EQ(e->swim, 40);
        EXPECT_EQ(e->fly, 80);
        EXPECT_EQ(e->run, 120);
        EXPECT_EQ(e->power, 160);
        EXPECT_EQ(e->stamina, 200);
        EXPECT_EQ(e->staminaLimit, 200);
        EXPECT_EQ(e->hunger, 100);
        EXPECT_EQ(e->charm, 80);
        EXPECT_EQ(e->generated, 0);
        EXPECT_STREQ(e->name, "ABCDEFG");
        // Still 1 after each of the ten builds, so the counter does not add up from one build to
        // the next.
        EXPECT_EQ(al_getracecounter(), 1);
    }
    // Looks at the last build: slot 0 is the player's and the others point to their own opponent
    // records, the state that Build undoes first.
    for (int32_t n = 0; n < kRaceLanes; ++n) {
        EXPECT_EQ(al_getraceentry(n)->lane, n);
        if (n > 0) {
            EXPECT_EQ(al_getraceentry(n)->generated, 1);
            EXPECT_EQ(al_getpomislot(n), al_getopponentrecord(n));
        }
    }
}

// Calls the generators directly with a made-up best entry, so no slots or builds are involved.
TEST_F(RaceEntryTest, OpponentAbilities) {
    PomiRaceEntry best{};
    best.swim = 5000;
    best.fly = best.run = best.power = 500;
    best.staminaLimit = 3000;
    best.raceClass = kRaceClassSwim;
    for (int32_t i = 0; i < 200; ++i) {
        PomiRaceEntry e{};
        al_makeopponententry(&e, &best, kOpponentWeak);
        // The spread is about one percent: 1000 - 10 to 1000 + 9 here, and 500 - 5 to 500 + 4 for
        // fly.
        EXPECT_GE(e.swim, 990);
        EXPECT_LE(e.swim, 1009);
        EXPECT_GE(e.fly, 495);
        EXPECT_LE(e.fly, 504);
    }
    for (int32_t i = 0; i < 200; ++i) {
        // The smallest ability must not drop to 0, nor the largest pass 9999.
        EXPECT_EQ(al_jitterstat(1), 1);
        EXPECT_LE(al_jitterstat(9999), 9999);
    }
    // The special opponent: exact values or the small shift, no cap at 9999.
    struct Course {
        int32_t course, exact;
    };
    for (const Course c : {Course{3, 9998}, Course{1, 9990}, Course{2, 9990}, Course{4, 9990}}) {
        // Set before the entries are made, since the special opponent's values depend on the
        // current course.
        al_setracecourse(c.course);
        bool sawExact = false, sawShift = false;
        for (int32_t i = 0; i < 100; ++i) {
            PomiRaceEntry e{};
            al_makeopponententry(&e, &best, kOpponentSpecial);
            for (uint16_t v : {e.swim, e.fly, e.run, e.power}) {
                const bool exact = v == c.exact;
                // On course 3 the shifted values are 10000 and 10001, so a cap at 9999 would fail
                // here.
                const bool shifted = v >= c.exact + 2 && v <= c.exact + 3;
                EXPECT_TRUE(exact || shifted) << c.course << " " << v;
                sawExact |= exact;
                sawShift |= shifted;
            }
            EXPECT_EQ(e.flags, kRaceEntrySpecial);
            EXPECT_STREQ(e.name, "SHADOWY");
            EXPECT_EQ(e.kindness, 0);
        }
        // Each value may take either form, so this makes sure both turn up among the 400 values of
        // a course.
        EXPECT_TRUE(sawExact && sawShift) << c.course;
    }
}

TEST_F(RaceEntryTest, OpponentRecords) {
    PomiRaceEntry e{};
    e.raceClass = kRaceClassChild;
    // Parts get the distinct values 10 to 16, so a part stored in the wrong place is noticed.
    for (int32_t i = 0; i < kRaceEntryParts; ++i)
        e.parts[i] = static_cast<uint8_t>(10 + i);
    // Filled with a non-zero pattern so that bytes left unwritten show.
    std::vector<uint8_t> record(2048, 0xAA);
    auto* r = reinterpret_cast<PomiRecord*>(record.data());
    al_makeopponentrecord(r, &e);
    EXPECT_EQ(record[1080], 1);
    EXPECT_EQ(PomiGetU32(r, 1244), 255u);
    EXPECT_EQ(record[1259], 255);
    EXPECT_EQ(record[2047], 0); // the whole slot is cleared
    EXPECT_EQ(record[kPomiType], 2);
    // Part i is stored at 1252 + slotOf[i]: part 0, value 10, at 1254 and part 4, value 14, at
    // 1252. No part maps to the eighth byte, 1259, which stays 255.
    const int32_t slotOf[kRaceEntryParts] = {2, 3, 1, 6, 0, 4, 5};
    for (int32_t i = 0; i < kRaceEntryParts; ++i)
        EXPECT_EQ(record[1252 + slotOf[i]], 10 + i) << i;
    // These three kinds wear no parts: all eight bytes are 255 although the entry still holds 10
    // to 16 and the record is reused.
    for (uint16_t flag :
         {uint16_t{kRaceEntrySpecial}, uint16_t{kRaceEntryKind5}, uint16_t{kRaceEntryKind4}}) {
        e.flags = flag;
        al_makeopponentrecord(r, &e);
        for (int32_t s = 0; s < 8; ++s)
            EXPECT_EQ(record[1252 + s], 255) << flag << " " << s;
    }
    // The special opponent keeps type 2 even with the power class, and the float at 192 is 0
    // despite a growth of 0.5.
    e.flags = kRaceEntrySpecial;
    e.raceClass = kRaceClassPower;
    e.growth = 0.5f;
    al_makeopponentrecord(r, &e);
    EXPECT_EQ(record[216], 13);
    EXPECT_EQ(record[209], 9);
    EXPECT_EQ(record[kPomiType], 2);
    EXPECT_EQ(PomiGetF32(r, 192), 0.0f);
    // Class and growth carry over from above, so the flag alone moves the type from 2 to the range
    // 17 to 19.
    e.flags = kRaceEntryKind4;
    al_makeopponentrecord(r, &e);
    EXPECT_EQ(record[218], 2);
    EXPECT_GE(record[kPomiType], 17);
    EXPECT_LE(record[kPomiType], 19);
}

} // namespace
