// Land tables, their drawing and the gathering of land near the players, on small tables of our own.
#include "texturetablescope.h"
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landdraw.h"
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/texentry.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "realland.h"
#include "render/texture.h"
#include "task.h"

namespace {

// A texture of 16-bit texels stored as a plain rectangle.
constexpr uint32_t kLandtableRectangleTexels = 0x09u << 24;

struct LandTables : testing::Test {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        GetGameState() = GameStateWords{};
        realland::Clear();
        table_.assign(kTextureTableSize, TextureEntry{});
        hxInitTextureTable(table_.data(), kTextureTableSize);
        LandGroupMask = 0;
    }
    void TearDown() override {
        LevelLandTables[0] = nullptr;
        realland::Clear();
        hxInitTextureTable(nullptr, 0);
        CameraTaskWork = nullptr;
        ClearPlayerTables();
        GetFrameEndState().logicFramesDue = 0;
        LandGroupMask = 0;
    }
    int References() const {
        int n = 0;
        for (const TextureEntry& e : table_)
            n += e.refCount;
        return n;
    }
    // The table becomes the current one of slot (0, 0), as the land-table task's first frame makes it.
    static void Install(LANDTABLE* t) {
        LevelLandTables[0] = t;
        SelectLandTable();
    }
    Task* Player(int32_t n, VECTOR at) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        t->work->position = at;
        PlayerTasks[n] = t;
        PlayerTaskWorks[n] = t->work;
        return t;
    }
    std::vector<TextureEntry> table_;
};

// One texture held in memory; the list outlives the test because the draw state keeps the last list set.
TEXLIST* OneTextureList(uint32_t index) {
    struct Block {
        uint16_t texels[16];
        TextureInfo info;
        TEXNAME name;
        TEXLIST list;
    };
    static std::deque<Block> blocks;
    Block* b = &blocks.emplace_back();
    b->info.pixels = b->texels;
    b->info.width = b->info.height = 4;
    b->info.byteSize = sizeof(b->texels);
    b->info.type = kLandtableRectangleTexels;
    b->name = {&b->info, kTexNameInMemory | kTexNameGlobalIndex, reinterpret_cast<void*>(uintptr_t{index})};
    b->list = {&b->name, 1};
    return &b->list;
}

TEST_F(LandTables, FlagsLoadTheNamedArchiveBeforeTheAnimatedEntriesLists) {
    struct Case {
        int16_t flags;
        int referencesWhileLoaded;
        int16_t countWhileLoaded;
    } cases[] = {
        {0xD, 0, 1}, // the archive (none such here) is counted, the animated lists are left alone
        {0x5, 2, 0}, // the animated entries' lists, uncounted
    };
    for (const Case& c : cases) {
        LANDANIMENTRY anim[2] = {};
        anim[0].texList = OneTextureList(801);
        anim[1].texList = OneTextureList(802);
        TEXLIST archive{};
        LANDTABLE t{};
        t.flags = c.flags;
        t.animCount = 2;
        t.animEntries = anim;
        t.archiveName = "NOSUCHLANDARCHIVE";
        t.texList = &archive;
        LevelLandTables[0] = &t;
        LoadLandTable(0, 0);
        EXPECT_EQ(References(), c.referencesWhileLoaded) << c.flags;
        EXPECT_EQ(t.loadCount, c.countWhileLoaded) << c.flags;
        ReleaseLandTable(0, 0);
        EXPECT_EQ(References(), 0) << c.flags;
        EXPECT_EQ(t.loadCount, 0) << c.flags;
    }
}

TEST_F(LandTables, ReleasingAnEmptySlotStillBlacksOutTheFrame) {
    GetDrawState().lateState = 0;
    LevelLandTables[0] = nullptr;
    ReleaseLandTable(0, 0);
    EXPECT_EQ(GetDrawState().lateState, 2);
    GetDrawState().lateState = 0;
}

TEST_F(LandTables, AfterANewTableQueriesSeeNoTableEntriesUntilTheNextStep) {
    realland::AddFloor(0.0f);
    realland::Build();
    MakeLandCollisionList(0.0f, 0.0f, 0.0f, 10.0f);
    ASSERT_EQ(LandCollisionList.count, 1);
    LANDTABLE other{};
    SetCurrentLandTable(&other);
    MakeLandCollisionList(0.0f, 0.0f, 0.0f, 10.0f);
    EXPECT_EQ(LandCollisionList.count, 0);
    EXPECT_EQ(LevelLandTables[0], &other);
}

// Entries listed for drawing: group mask 4 only while LandGroupMask has bit 2, mask 0 always.
TEST_F(LandTables, GroupMasksChooseTheDrawnEntries) {
    OBJECT* tree = BuildBoxObject({0, 0, 0}, {1, 1, 1}, 0xFFFFFFFFu);
    LANDENTRY entries[2] = {
        {{0, 0, 0}, 2.0f, 0, 0, tree, 0, kLandDrawn | kLandSolid},
        {{0, 0, 0}, 2.0f, 0, 0, tree, 4, kLandDrawn | kLandSolid},
    };
    LANDTABLE t{};
    t.entryCount = 2;
    t.entries = entries;
    Install(&t);
    struct Case {
        uint32_t mask;
        int32_t drawn;
    } cases[] = {{0, 1}, {3, 1}, {4, 2}, {0xFFFFFFFF, 2}};
    for (const Case& c : cases) {
        LandGroupMask = c.mask;
        EXPECT_EQ(MakeLandDrawList(), c.drawn) << c.mask;
    }
}

// Without depth ranges the land leaves the stage's clip alone; with them (the race's) the land is drawn
// with its ranges and the ordinary one stays applied after it, until they are cleared.
TEST_F(LandTables, DepthRangesOnceSetClipTheLandAndStayAppliedAfterIt) {
    OBJECT* tree = BuildBoxObject({0, 0, -50}, {1, 1, 1}, 0xFFFFFFFFu);
    LANDENTRY entries[2] = {
        {{0, 0, -50}, 2.0f, 0, 0, tree, 0, kLandDrawn | kLandSolid},
        {{0, 0, -50}, 2.0f, 0, 0, tree, 0, kLandDrawn | kLandSolid | kLandSecondClip},
    };
    LANDTABLE t{};
    t.entryCount = 2;
    t.entries = entries;
    Install(&t);
    struct Case {
        bool set;
        float wantNear, wantFar;
    };
    for (const Case& c : {Case{false, 1.0f, 3000.0f}, Case{true, 2.0f, 900.0f}, Case{false, 1.0f, 3000.0f}}) {
        if (c.set)
            SetLandDrawDepthRanges(-2.0f, -900.0f, -1.0f, -5000.0f);
        else
            ClearLandDrawDepthRanges();
        EXPECT_EQ(GetLandDrawDepthRanges(nullptr), c.set);
        SetNearFarClip(-1.0f, -3000.0f);
        LandTableDisplay(nullptr);
        EXPECT_FLOAT_EQ(hxGetNearClip(), c.wantNear) << c.set;
        EXPECT_FLOAT_EQ(hxGetFarClip(), c.wantFar) << c.set;
    }
    ClearLandDrawDepthRanges();
}

TEST_F(LandTables, AnAnimatedEntryOfTenFramesShowsZeroToSevenThenZero) {
    LANDANIMENTRY anim[1] = {};
    anim[0].frameStep = 1.0f;
    anim[0].frameCount = 10.0f;
    LANDTABLE t{};
    t.flags = kLandLoadAnimatedLists;
    t.animCount = 1;
    t.animEntries = anim;
    Install(&t);
    std::vector<float> frames{anim[0].frame};
    for (int i = 0; i < 9; ++i) {
        AdvanceLandAnimEntries();
        frames.push_back(anim[0].frame);
    }
    EXPECT_EQ(frames, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

// Late frames shrink the draw radius by 10 % each down to the level's minimum: 200, 800 on level 1 act 0.
TEST_F(LandTables, TheDrawRadiusFallsByATenthPerLateFrameToTheLevelsMinimum) {
    struct Case {
        int16_t level, act;
        float minimum;
    } cases[] = {{0, 0, 200.0f}, {1, 0, 800.0f}};
    for (const Case& c : cases) {
        GetGameState().level = c.level;
        GetGameState().act = c.act;
        hxSetClipPlanes(-1.0f, -2500.0f);
        GetFrameEndState().logicFramesDue = 2;
        MakeLandDrawList();
        hxSetClipPlanes(-1.0f, -2000.0f);
        const float farClip = hxGetFarClip();
        ASSERT_GT(farClip, 1000.0f);
        GetFrameEndState().logicFramesDue = 0;
        MakeLandDrawList();
        EXPECT_EQ(GetLandDrawRadius(), farClip);
        GetFrameEndState().logicFramesDue = 3;
        float expected = farClip;
        for (int frame = 0; frame < 40; ++frame) {
            MakeLandDrawList();
            expected *= 0.9f;
            if (expected < c.minimum) expected = c.minimum;
            ASSERT_FLOAT_EQ(GetLandDrawRadius(), expected) << c.level << " frame " << frame;
        }
        EXPECT_EQ(GetLandDrawRadius(), c.minimum);
        // A new far clip starts from the full distance again.
        hxSetClipPlanes(-1.0f, -3000.0f);
        GetFrameEndState().logicFramesDue = 2;
        MakeLandDrawList();
        EXPECT_EQ(GetLandDrawRadius(), hxGetFarClip());
    }
}

// Player 1 gathers within the gather range, player 2 only within 40 of itself.
TEST_F(LandTables, PlayerTwoGathersOnlyWithinForty) {
    const float half = 5.0f;
    realland::AddFloor(0.0f, kLandSolid, half);
    realland::Build();
    const float radius = half * 1.4143f;
    CameraTaskWork = CreateTask(kTaskFlagTaskWork, 3, nullptr)->work;
    Player(0, {5000, 0, 0});
    Task* p2 = Player(1, {0, 0, 0});
    SetLandGatherRange(1000.0f);
    struct Case {
        float x;
        bool gathered;
    } cases[] = {{40.0f + radius - 0.1f, true}, {40.0f + radius + 0.1f, false}, {0.0f, true}};
    for (const Case& c : cases) {
        p2->work->position = {c.x, 0, 0};
        GatherNearLand();
        EXPECT_EQ(LandCollisionList.count, c.gathered ? 1 : 0) << c.x;
    }
    ResetLandGatherRange();
}

// A forced rebuild lists the 128 most recently added dynamic entries and the first 128 collidable table
// entries, whatever the distance.
TEST_F(LandTables, AForcedRebuildTakesTheNewestDynamicAndTheFirstTableEntries) {
    std::vector<OBJECT*> table;
    for (int i = 0; i < 200; ++i) {
        if (i % 50 == 0) realland::AddFloor(-50.0f, 0, 1.0f, 10000.0f, 0.0f); // not collidable
        table.push_back(realland::AddFloor(0.0f, kLandSolid, 1.0f, 3000.0f * static_cast<float>(i), 0.0f));
    }
    realland::Build();
    std::vector<OBJECT*> dynamic;
    for (int i = 0; i < 200; ++i)
        dynamic.push_back(
            realland::AddMovingFloor(nullptr, {-3000.0f * static_cast<float>(i), 0, 0}, 1, 1, 1));
    ForceLandListRebuild();
    UpdateLandLists();
    ASSERT_EQ(LandCollisionList.count, 256);
    for (int i = 0; i < 128; ++i) {
        EXPECT_EQ(LandCollisionList.entries[i].object, dynamic[static_cast<size_t>(199 - i)]) << i;
        EXPECT_EQ(LandCollisionList.entries[128 + i].object, table[static_cast<size_t>(i)]) << i;
    }
    EXPECT_FALSE(TakeLandRebuildRequest()) << "the rebuild that honours the request clears it";
}

} // namespace
