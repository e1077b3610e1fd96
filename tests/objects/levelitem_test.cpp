// The upgrade items: which item a placement shows for the character and place, the pickup sequence
// (walk, upgrade bit, story flag, save, removal) and the lure items' flags and count.
#include "Advertise/savedata.h"
#include "leveltables.h"
#include "objectfixture.h"
#include "objects/levelitem.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Two halves are tested: ResolveLevelItem, which maps a placed item, character and level to the
// item shown or -1 for removal, and the task that plays the pickup. Both depend on the global
// story flags, which the pickup also sets, so a collected item resolves to -1 afterwards.
// Character and level must be set before the item's first step.
constexpr int32_t kCityLevel = 26;
constexpr int32_t kJungleLevel = 33;
constexpr int32_t kLevel8 = 8;

class LevelItem : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearStoryFlags();
        // Starts with no save pending, so a pending one later comes from the pickup.
        SaveFlags = SaveFlagsRecord{};
    }
    void TearDown() override {
        // Flags set by a pickup are global and would hide items in a later test.
        ClearStoryFlags();
        ObjectTest::TearDown();
    }
    static void ClearStoryFlags() {
        for (int32_t n = 0; n < kEventFlagCount; ++n)
            ClearEventFlag(n);
    }
    Task* Place(int32_t item, VECTOR at) {
        return Spawn(ObjectLevelItem, at, {static_cast<float>(item), 0, 0}, {0, 0, 0},
                     kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4);
    }
};

TEST_F(LevelItem, APlacementShowsTheItemMeantForTheCharacterAndPlace) {
    struct Case {
        int32_t item, character, level;
        std::initializer_list<int32_t> flags;
        int32_t shown;
        const char* why;
    };
    // The lure rows start at 14 and move up one for each of flags 478, 480, 481 and 482 that is
    // set: two flags give 14 + 2 = 16, and four would give 18. Flag 479 is not counted but ends
    // the lure in level 8.
    const Case cases[] = {
        {2, 0, kCityLevel, {}, 0, "a jungle item placed in the city shows his first city item"},
        {2, 0, kCityLevel, {159}, -1, "removed once the placed item's own story flag is set"},
        {2, 0, kJungleLevel, {}, 2, "in its own field it shows itself"},
        {0, 2, kCityLevel, {}, -1, "another character's item is removed"},
        {3, 1, kCityLevel, {}, -1, "a character without upgrade items finds none"},
        {13, 7, kLevel8, {}, 14, "the first lure shown is item 14"},
        {13, 7, kLevel8, {480, 481}, 16, "each counted lure flag moves the lure on"},
        {13, 7, kLevel8, {479}, -1, "the place's own lure flag removes it"},
        {13, 7, kLevel8, {478, 480, 481, 482}, -1, "four counted flags would pass the last row"},
        {13, 0, kLevel8, {}, -1, "lures are character 7's"},
    };
    for (const Case& c : cases) {
        ClearStoryFlags();
        for (int32_t f : c.flags)
            SetEventFlag(f);
        EXPECT_EQ(ResolveLevelItem(c.item, c.character, c.level), c.shown) << c.why;
    }
}

TEST_F(LevelItem, TouchingAnUpgradeSetsItsBitAndFlagThenTheItemGoes) {
    SetCharacterRaw(0);
    CurrentLevel = kCityLevel;
    // Far enough away for the waiting state to be seen before the touch.
    TaskWork* p = MakePlayer(0, 0, {60.0f, 0.0f, 0.0f});
    Task* item = Place(0, {0.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(item->work->mode, 1) << "waiting";
    LevelItemRecord* r = GetLevelItemRecord(item);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->item, 0);
    EXPECT_FLOAT_EQ(r->position.y, 10.0f) << "floats 10 over its base";

    p->position = VECTOR{0.0f, 0.0f, 0.0f};
    Step(2);
    ASSERT_EQ(item->work->mode, 2) << "collected on touch";
    EXPECT_TRUE(SoundQueued(11));
    // The touch alone does not grant the upgrade; that happens during the sequence, around frame
    // 90.
    EXPECT_EQ(players_[0].upgrades & 1u, 0u);
    // Runs until the counter has passed 90, so the step that handles frame 90 is complete before
    // the checks.
    while (r->counter <= 90)
        Step();
    EXPECT_EQ(players_[0].upgrades & 1u, 1u) << "the upgrade bit of item 0";
    EXPECT_EQ(GetEventFlag(142), 1);
    EXPECT_EQ(r->flags & LevelItemModelShown, 0u) << "the model disappears at frame 90";
    EXPECT_EQ(SaveFlags.savePending, 1) << "saving off: the save waits";

    int32_t frames = 0;
    // Removal shows as a changed exec function. The limit of 200 ends the loop if the item never
    // goes.
    while (item->exec == ObjectLevelItem && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_NE(item->exec, ObjectLevelItem) << "removed after the end timing";
    EXPECT_GT(frames, 80);
    // The placement is refused because flag 142, the story flag of item 0, is now set.
    EXPECT_EQ(ResolveLevelItem(0, 0, kCityLevel), -1) << "collected items do not come back";
}

TEST_F(LevelItem, ALureCollectedInLevelEightSetsItsOwnFlagAndRaisesTheCount) {
    SetCharacterRaw(7);
    CurrentLevel = kLevel8;
    MakePlayer(0, 7, {0.0f, 0.0f, 0.0f});
    // Placed on the player, so it is touched as soon as it is ready and no waiting state is
    // checked.
    Task* item = Place(13, {0.0f, 0.0f, 0.0f});
    Step(3);
    ASSERT_EQ(item->work->mode, 2);
    EXPECT_EQ(GetLureCount(), 1);
    LevelItemRecord* r = GetLevelItemRecord(item);
    // The record holds the resolved item: 13 was placed, and with no counted flag set it shows as
    // 14.
    EXPECT_EQ(r->item, 14);
    while (r->counter <= 90)
        Step();
    EXPECT_EQ(GetEventFlag(479), 1);
    // The count stood at 1 during the pickup and rises only once the sequence has run.
    EXPECT_EQ(GetLureCount(), 2);
    EXPECT_EQ(players_[0].upgrades, 0u) << "lures set no upgrade bit";
    for (int32_t f : {478, 480, 481, 482})
        EXPECT_EQ(GetEventFlag(f), 0) << "479 is not among the counted flags";
}

} // namespace
