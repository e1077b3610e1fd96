/*
 * Checks how a stage layout becomes live tasks: parsing the file image, building the status table,
 * spawning entries near a player, ranging objects out and carrying entries across an act change.
 * Start binds a parsed layout to an act, creates the manager and runs one frame, which only builds
 * the table; the next TaskExecAll is the first spawn pass. Tests steer spawning by moving the
 * players' work positions between frames. The status table and the act layout pointers are global,
 * so the fixture resets them around a test.
 */
#include "setmanager.h"

#include "content/testlevel.h"
#include "stagefixture.h"
#include "stagemode.h"

#include <cstring>

namespace {

// The test level's object types (content/testlevel.cpp).
constexpr uint16_t kMarker = 0; // default distance
constexpr uint16_t kBeacon = 2; // spawns anywhere
constexpr uint16_t kLamp = 4;   // first pass only

class SetManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetStageWorld();
        GetGameState().level = kTestLevel;
        GetGameState().stageMode = kStageModePlay;
        player1 = CreateTask(kTaskFlagTaskWork, 1, nullptr);
        PlayerTaskWorks[0] = player1->work;
    }
    // The act pointers still name the freed layouts after the first loop, so they are cleared
    // before another test can read them.
    void TearDown() override {
        for (SetFile* f : files)
            FreeSetFile(f);
        for (SetFile*& a : ActSetLayouts)
            a = nullptr;
    }

    // Binds a layout of markers at the given X positions (or given types) to act 0 and starts a manager.
    void Start(const std::vector<std::pair<uint16_t, float>>& entries, int act = 0) {
        // The image dies when Start returns, but the tests go on reading the layout's entries, so
        // a SetFile must not point into the bytes it was parsed from.
        std::vector<uint8_t> image = SetImage(entries, static_cast<uint32_t>(entries.size()));
        SetFile* f = ParseSetFile(image.data(), image.size());
        files.push_back(f);
        ActSetLayouts[act] = f;
        manager = CreateSetManager();
        TaskExecAll(); // mode 0: table built
    }

    // Looks the entry up afresh on each call. After an act change the same index can stand for a
    // different object.
    SetStatus& Entry(int i) { return GetSetStatusTable().entries[i]; }
    bool Spawned(int i) { return (Entry(i).flags & kSetStatusSpawned) != 0; }

    Task* player1 = nullptr;
    Task* manager = nullptr;
    std::vector<SetFile*> files;
};

TEST_F(SetManagerTest, DefaultTypesSpawnWithin400AndRangeOutBeyond160100) {
    Start({{kMarker, 400.0f}, {kMarker, 400.1f}});
    TaskExecAll(); // first spawn pass
    EXPECT_TRUE(Spawned(0));
    EXPECT_FALSE(Spawned(1));
    EXPECT_FLOAT_EQ(Entry(0).slot.despawnDistanceSq, 160100.0f);

    // Range-out at the despawn distance: inside (inclusive) stays, beyond is set to free itself.
    Task* object = Entry(0).task;
    // The object stands at x = 400. At player x = -0.1 the squared distance is 400.1 * 400.1 =
    // 160080.01, inside 160100; at -0.13 it is about 160104, so the object ranges out.
    const float kCases[][2] = {{0.0f, 0}, {400.0f - 400.1f, 0}, {400.0f - 400.13f, 1}};
    for (const auto& c : kCases) {
        player1->work->position.x = c[0];
        // Ranging out replaces the task's function, so it is put back before each case.
        object->exec = EmptyFunction;
        EXPECT_EQ(CheckRangeOut(object), static_cast<int32_t>(c[1])) << c[0];
    }
    // Without a status entry the distance is 410 units.
    Task* loose = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    loose->work->position.x = 410.0f;
    player1->work->position.x = 0.0f;
    EXPECT_EQ(CheckRangeOut(loose), 0);
    loose->work->position.x = 410.01f;
    EXPECT_EQ(CheckRangeOut(loose), 1);
}

TEST_F(SetManagerTest, SpawnAnywhereNeverRangesOut) {
    Start({{kBeacon, 100000.0f}});
    TaskExecAll();
    ASSERT_TRUE(Spawned(0));
    // A despawn distance of 0 means no limit, not a limit of zero: the object is 100000 units away
    // and still stays.
    EXPECT_FLOAT_EQ(Entry(0).slot.despawnDistanceSq, 0.0f);
    EXPECT_EQ(CheckRangeOut(Entry(0).task), 0);
}

TEST_F(SetManagerTest, RangedOutObjectsRespawnAndDeletedOnesDoNot) {
    Start({{kMarker, 0.0f}, {kMarker, 10.0f}});
    TaskExecAll();
    ASSERT_TRUE(Spawned(0));
    ASSERT_TRUE(Spawned(1));
    SetObjectStatusDone(Entry(0).task);
    DeleteSetObject(Entry(1).task);
    // The player has to leave first, or the freed entry would be in spawn range again at once.
    // Coming back to 0 puts both entries in range, so only the deletion can keep entry 1 away.
    player1->work->position.x = 5000.0f;
    EXPECT_EQ(CheckRangeOut(Entry(0).task), 1);
    TaskExecAll(); // both free themselves
    EXPECT_EQ(Entry(0).task, nullptr);
    player1->work->position.x = 0.0f;
    TaskExecAll();
    EXPECT_TRUE(Spawned(0));
    EXPECT_EQ(Entry(0).spawnCount, 2);
    EXPECT_NE(Entry(0).flags & kSetStatusDone, 0) << "the done bit survives the respawn";
    EXPECT_FALSE(Spawned(1));
}

TEST_F(SetManagerTest, FirstPassFlagOnlyAppliesToTheManagersFirstPass) {
    Start({{kLamp, 50000.0f}, {kLamp, 60000.0f}});
    TaskExecAll();
    // Both lamps are far beyond the default 400 units, so only the first-pass rule can have
    // spawned them.
    EXPECT_TRUE(Spawned(0));
    EXPECT_TRUE(Spawned(1));
    // After an act change the lamp of the new act spawns by distance only.
    files.push_back(ParseSetFile(SetImage({{kLamp, 50000.0f}}, 1).data(), 64));
    ActSetLayouts[1] = files.back();
    AdvanceSetLayoutAct(1);
    // Several frames are run so that the manager can finish the act change and make spawn passes
    // on the new table. The count of 1 confirms that the old two entries are gone.
    for (int i = 0; i < 6; ++i)
        TaskExecAll();
    ASSERT_EQ(GetSetStatusTable().count, 1);
    EXPECT_FALSE(Spawned(0));
}

TEST_F(SetManagerTest, SecondPlayerSpawnsWithin40UnlessItIsCharacter2) {
    Task* player2 = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    PlayerTaskWorks[1] = player2->work;
    player1->work->position.x = -10000.0f;
    player2->work->position.x = 1000.0f;
    struct Case {
        uint32_t character;
        float offset;
        bool spawns;
    };
    const Case kCases[] = {{3, 39.9f, true}, {3, 40.0f, false}, {2, 1.0f, false}, {0, 1.0f, true}};
    for (const Case& c : kCases) {
        // SetUp wipes the task pool and player tables for each case, so both players must be
        // placed again. Player 1 is kept far off so that only player 2 can cause a spawn.
        SetUp();
        player1->work->position.x = -10000.0f;
        player2 = CreateTask(kTaskFlagTaskWork, 1, nullptr);
        // The character sits above the low byte: character 3 gives 0x301.
        player2->work->value = c.character << 8 | 1;
        player2->work->position.x = 1000.0f;
        PlayerTaskWorks[1] = player2->work;
        Start({{kMarker, 1000.0f + c.offset}});
        // The limit is exclusive: 39.9 units spawns and 40.0 does not.
        TaskExecAll();
        EXPECT_EQ(Spawned(0), c.spawns) << "character " << c.character << " at " << c.offset;
    }
}

TEST_F(SetManagerTest, RangeOutKeepsObjectsNearPlayer2OnlyForCharacter0) {
    Start({});
    Task* player2 = CreateTask(kTaskFlagTaskWork, 1, nullptr);
    PlayerTaskWorks[1] = player2->work;
    player1->work->position.x = 10000.0f;
    Task* object = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    // Player 1 is out of range in both rounds, so the result depends on player 2's character
    // alone.
    for (uint32_t character : {0u, 3u}) {
        player2->work->value = character << 8 | 1;
        object->exec = EmptyFunction;
        EXPECT_EQ(CheckRangeOutDist(object, 100.0f), character == 0 ? 0 : 1) << character;
    }
}

TEST_F(SetManagerTest, KeptEntrySurvivesActChangeWithItsTaskPointer) {
    Start({{kMarker, 0.0f}, {kMarker, 5.0f}, {kMarker, 10.0f}});
    TaskExecAll();
    Task* kept = Entry(2).task;
    ASSERT_NE(kept, nullptr);
    SetObjectStatusKeep(kept);
    files.push_back(ParseSetFile(SetImage({{kMarker, 3000.0f}, {kMarker, 3100.0f}}, 2).data(), 96));
    ActSetLayouts[1] = files.back();
    AdvanceSetLayoutAct(1);
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    const SetStatusTable& t = GetSetStatusTable();
    ASSERT_EQ(t.count, 3);
    // The kept entry moves from index 2 to the front and the new act's two entries follow it,
    // giving 1 + 2 = 3. The task's back pointer must move with it, and the keep bit is used up by
    // the change.
    EXPECT_EQ(t.entries[0].task, kept);
    EXPECT_EQ(kept->setStatus, &t.entries[0]);
    EXPECT_EQ(t.entries[0].flags & kSetStatusKeep, 0);
    EXPECT_EQ(t.entries[1].entry, &files.back()->entries[0]);
    EXPECT_EQ(t.entries[2].entry, &files.back()->entries[1]);
    EXPECT_TRUE(IsTaskLive(kept));
}

TEST_F(SetManagerTest, TableHolds1023EntriesAndTheRestNeverSpawn) {
    // Seven entries more than the table holds; the last one stored has index 1022.
    std::vector<std::pair<uint16_t, float>> entries(1030, {kBeacon, 0.0f});
    Start(entries);
    EXPECT_EQ(GetSetStatusTable().count, 1023);
    TaskExecAll();
    EXPECT_TRUE(Spawned(1022));
}

TEST_F(SetManagerTest, FullPoolLeavesTheEntryForTheNextPass) {
    Start({{kMarker, 0.0f}});
    std::vector<Task*> filler;
    // Drains the pool until allocation fails. A failed spawn must leave the flag and the count
    // untouched, so that one freed task is enough for the next pass to succeed.
    while (Task* t = TaskAlloc(0, nullptr))
        filler.push_back(t);
    TaskExecAll();
    EXPECT_FALSE(Spawned(0));
    EXPECT_EQ(Entry(0).spawnCount, 0);
    FreeTask(filler.back());
    TaskExecAll();
    EXPECT_TRUE(Spawned(0));
}

TEST_F(SetManagerTest, ItemBoxesOfLevel29Act5TakeTheirRememberedState) {
    GetGameState().level = 29;
    GetGameState().act = 5;
    GetGameState().character = 2;
    std::memset(ItemBoxMemory, 0, sizeof ItemBoxMemory);
    // The first index is the character and the second is the box id less one, so these words
    // belong to boxes 2 and 7.
    ItemBoxMemory[2][1] = kSetStatusDone;
    ItemBoxMemory[2][6] = kSetStatusDone;
    std::vector<std::pair<uint16_t, float>> entries(10, {5, 0.0f});
    // The type 1 entry is not a numbered box and gets id 0. The nine after it count from 1, with
    // the id held at 7 from the seventh on.
    entries[0].first = 1;
    Start(entries, 5);
    const SetStatusTable& t = GetSetStatusTable();
    EXPECT_EQ(t.entries[0].id, 0);
    EXPECT_EQ(t.entries[1].id, 1);
    EXPECT_NE(t.entries[2].flags & kSetStatusDone, 0); // box 2
    // Boxes beyond the seventh share the last word of the memory.
    EXPECT_EQ(t.entries[9].id, 7);
    EXPECT_NE(t.entries[9].flags & kSetStatusDone, 0);
}

TEST(SetFileParse, CountIsClampedToTheEntriesTheFileHolds) {
    struct Case {
        uint32_t count;
        size_t size;
        uint32_t expected;
    };
    // Header and entry take 32 bytes each. 96 bytes hold (96 - 32) / 32 = 2 entries, 95 bytes hold
    // one whole entry, and a bare header holds none but still parses.
    const Case kCases[] = {{2, 96, 2}, {5, 96, 2}, {0xFFFFFFFF, 64 + 31, 1}, {1, 32, 0}};
    for (const Case& c : kCases) {
        std::vector<uint8_t> image(c.size, 0);
        for (int i = 0; i < 4; ++i)
            image[i] = static_cast<uint8_t>(c.count >> (8 * i));
        SetFile* f = ParseSetFile(image.data(), image.size());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->count, c.expected) << c.count << " in " << c.size;
        FreeSetFile(f);
    }
    uint8_t shortImage[16] = {1};
    EXPECT_EQ(ParseSetFile(shortImage, sizeof shortImage), nullptr);
}

TEST(CamFileParse, CountIsClampedAndFieldsDecoded) {
    std::vector<uint8_t> image = BuildTestCamFile(1);
    // Raises the stored count to 9, more than the five entries the image holds.
    image[0] = 9;
    CamFile* f = ParseCamFile(image.data(), image.size());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 5u);
    EXPECT_EQ(f->entries[1].priority, 1);
    EXPECT_FLOAT_EQ(f->entries[1].centre.z, 2300.0f);
    EXPECT_FLOAT_EQ(f->entries[1].halfZ, 10000.0f);
    FreeCamFile(f);
    EXPECT_EQ(ParseCamFile(image.data(), 63), nullptr);
}

} // namespace
