// Character 5's support objects: the pursuer link, the carry object and its target link, the handle link
// and the companion bird, run by their own execs beside her stand-in player task.
#include "characters/players.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/modules.h"
#include "data/startup.h"
#include "enemies/pursuer.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "pad.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "render/drawbackend.h"
#include "render/texlist.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kLirra = 5;

// SetUp puts her on level 1, act 0; a test that needs another stage or character calls Start
// again. That resets the heap and the task pool, so a Task pointer taken before it must be fetched
// anew. lirra_ is renewed by Start itself.
class LirraSupport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static StartupExitList exits;
        RunStartupSequence(exits);
    }
    void SetUp() override { Start(kLirra, 0x0100); }

    // A fresh stage of the character on the level and act of the key, with her player task built.
    void Start(int32_t character, int32_t key) {
        // The heap and the task pool are reset before CreateTask takes from them, and the game
        // state is written before LirraMain runs, because what it builds depends on level and act:
        // with key 0x0A00 two carry objects already stand on the stage when Start returns.
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        InitCollisionLists();
        SetPendingLogicSteps(0);
        GetGameState() = GameStateWords{};
        GetGameState().character = static_cast<uint16_t>(character);
        // The high byte is the level and the low byte the act: 0x0A00 is level 10, act 0, and
        // 0x22FF is level 34, act 255. Masking before the cast keeps the act positive.
        GetGameState().level = static_cast<int16_t>(key >> 8);
        GetGameState().act = static_cast<int16_t>(key & 0xFF);
        ModeWord = kTopModeStoryStage;
        PlayerPads[0] = PadRecord{};
        // LirraMain is the exec whatever character is passed. Start(0, ...) differs from her own
        // start in the game state and the work value, and the refusals for another character rest
        // on that difference.
        lirra_ = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, LirraMain);
        lirra_->work->value = 0u | static_cast<uint32_t>(character) << 8;
        LirraMain(lirra_);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
    }
    // Runs the task's exec once; false once it has asked to be freed.
    static bool Run(Task* t) {
        // Deletion is deferred: a task that gives itself up has its exec swapped for FreeTask,
        // which runs on a later pass. Comparing exec right after the call therefore shows whether
        // it wants to end.
        t->exec(t);
        return t->exec != FreeTask && t->exec != nullptr;
    }
    // A carry object at the point, past its first frame (collision attached).
    static Task* Carry(const VECTOR& at) {
        EXPECT_EQ(CreateLirraCarryObject(&at), 1);
        Task* t = nullptr;
        // The creator returns a result code and not the task, so the object is looked up on level
        // 6. The last entry is kept, which takes the newest object to be at the end when the stage
        // already has others.
        for (Task* c = FirstTaskOfLevel(6); c != nullptr; c = c->next)
            t = c;
        EXPECT_NE(t, nullptr);
        t->exec(t);
        EXPECT_EQ(t->exec, LirraCarryObjectExec);
        return t;
    }
    // Marks the object touched this frame by the player's body, as the collision pass would.
    void Touch(Task* carry) const {
        carry->work->flags |= CollisionWorkTouched;
        carry->work->collision->lastPartner = lirra_->work->collision;
    }

    Task* lirra_ = nullptr;
};

// Unit tests read no archives: while it lives, the list's entries point at a stand-in picture, so that
// draws with it are not skipped.
class ReadyList {
  public:
    explicit ReadyList(TEXLIST* list) : list_(list) {
        for (uint32_t i = 0; i < list_->nbTexture; ++i)
            list_->textures[i].texaddr = &picture_;
    }
    ~ReadyList() {
        for (uint32_t i = 0; i < list_->nbTexture; ++i)
            list_->textures[i].texaddr = nullptr;
    }
    // A copy's destructor would null the entries while the first guard still needs them filled.
    ReadyList(const ReadyList&) = delete;
    ReadyList& operator=(const ReadyList&) = delete;

  private:
    TEXLIST* list_;
    int picture_ = 0;
};

// A second robot is not refused. The first has its exec set to FreeTask but stays in the pool
// until the tasks run, so one task of each kind is counted. The position query has to follow the
// new robot, x going from 10 to -5.
TEST_F(LirraSupport, ASecondPursuerReplacesTheFirst) {
    const PursuerStartRecord first{0, {10, 0, 20}, {}};
    const PursuerStartRecord second{1, {-5, 3, 7}, {}};
    ASSERT_EQ(CreatePursuerRobot(&first), 1);
    VECTOR at{};
    ASSERT_EQ(GetPursuerRobotPosition(&at), 1);
    EXPECT_FLOAT_EQ(at.z, 20.0f);
    ASSERT_EQ(CreatePursuerRobot(&second), 1);
    EXPECT_EQ(CountTasksWithExec(FreeTask), 1) << "the first is deleted";
    EXPECT_EQ(CountTasksWithExec(SetUpPursuerRobot), 1) << "and the second is live";
    ASSERT_EQ(GetPursuerRobotPosition(&at), 1);
    EXPECT_FLOAT_EQ(at.x, -5.0f);
    EXPECT_EQ(GetPursuerRobotPosition(nullptr), 0);
}

TEST_F(LirraSupport, StoppingSetsTheStopBitAndDeletingForgetsTheRobot) {
    const PursuerStartRecord record{2, {1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(StopPursuerRobot(), 0) << "no pursuer yet";
    ASSERT_EQ(CreatePursuerRobot(&record), 1);
    ASSERT_EQ(StopPursuerRobot(), 1);
    VECTOR at{};
    ASSERT_EQ(GetPursuerRobotPosition(&at), 1);
    // The record puts the robot at y 2, so 2 + 5 = 7, and this holds before its first exec has
    // run.
    EXPECT_FLOAT_EQ(at.y, 7.0f) << "a robot jumping in starts 5 above its point";
    EXPECT_EQ(DestroyPursuerRobot(), 1);
    EXPECT_EQ(DestroyPursuerRobot(), 0);
    EXPECT_EQ(StopPursuerRobot(), 0);
    EXPECT_EQ(GetPursuerRobotPosition(&at), 0);
}

TEST_F(LirraSupport, LoadingTheRobotsListForgetsTheRobotWithoutDeletingIt) {
    const PursuerStartRecord record{0, {1, 0, 1}, {}};
    ASSERT_EQ(CreatePursuerRobot(&record), 1);
    LoadPursuerRobotTexList();
    VECTOR at{};
    EXPECT_EQ(GetPursuerRobotPosition(&at), 0);
    // The 0 above could also come from a deleted robot. The task still waiting with its set-up
    // exec shows that what went is the link the query reads.
    EXPECT_EQ(CountTasksWithExec(SetUpPursuerRobot), 1);
    EXPECT_EQ(GetLinkedTexList("KLONKET")->nbTexture, 29u);
}

TEST_F(LirraSupport, OnlyCharacterFiveGetsAPursuer) {
    Start(0, 0x0100);
    const PursuerStartRecord record{0, {1, 0, 1}, {}};
    EXPECT_EQ(CreatePursuerRobot(&record), 0);
    VECTOR at{};
    EXPECT_EQ(GetPursuerRobotPosition(&at), 0);
}

TEST_F(LirraSupport, ThePlayerBecomesTheCarryTargetOnlyFacingItAndLevelWithIt) {
    struct Case {
        int32_t off; // the player's Y angle minus the direction from her to the object
        float dy;    // object height above the player
        bool target;
    };
    // Both limits are exclusive. A full turn is 0x10000, so 0x2000 is 45 degrees to either side:
    // 0x1FFF passes and 0x2000 fails. A height of 1.9 passes and 2.0 fails, above her or below.
    const Case cases[] = {
        {0, 0.0f, true},        {0x1FFF, 0.0f, true},  {-0x1FFF, 0.0f, true}, {0x2000, 0.0f, false},
        {-0x2000, 0.0f, false}, {0x8000, 0.0f, false}, {0, 1.9f, true},       {0, -1.9f, true},
        {0, 2.0f, false},       {0, -2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.off << " " << c.dy);
        SetUp();
        TaskWork* p = lirra_->work;
        p->position = {0, 0, 0};
        // The object lies ahead along +x (angle 0).
        Task* carry = Carry({6.0f, c.dy, 0.0f});
        p->angle.y = c.off & 0xFFFF;
        Touch(carry);
        // Carry has already run the object once, so a target left from that frame is cleared
        // before the frame under test.
        ClearLirraCarryTarget();
        carry->exec(carry);
        EXPECT_EQ(GetLirraCarryTarget() == carry, c.target);
    }
}

TEST_F(LirraSupport, OnlyAPlayerMakesTheCarryTarget) {
    Task* carry = Carry({5, 0, 0});
    lirra_->work->angle.y = 0;
    Task* other = CreateTask(kTaskFlagTaskWork, 3, nullptr);
    const CollisionShape shape{0, ShapeSphere, 0, 0, 0, {0, 0, 0}, 3.0f, 0, 0, 0, {0, 0, 0}};
    ASSERT_EQ(CreateCollision(other, &shape, 1, 3), 1);
    // The other task stands exactly where she does, so its place cannot be the reason for the
    // refusal.
    other->work->position = lirra_->work->position;
    carry->work->flags |= CollisionWorkTouched;
    carry->work->collision->lastPartner = other->work->collision;
    carry->exec(carry);
    EXPECT_EQ(GetLirraCarryTarget(), nullptr);
    Touch(carry);
    // The partner still points at her body here; the missing flag alone has to be enough to turn
    // the contact down.
    carry->work->flags &= static_cast<uint16_t>(~CollisionWorkTouched);
    carry->exec(carry);
    EXPECT_EQ(GetLirraCarryTarget(), nullptr) << "not touched this frame";
}

TEST_F(LirraSupport, ACarryObjectOverFourHundredAwayNeitherDrawsNorCollides) {
    for (const float away : {399.0f, 401.0f}) {
        SCOPED_TRACE(away);
        SetUp();
        lirra_->work->position = {0, 0, 0};
        Task* carry = Carry({away, 0, 0});
        // The touched bit serves as a probe: at 399 the exec registers the collision and so clears
        // it, while at 401 it stays set.
        Touch(carry);
        // Without pictures the draws would be skipped at 399 too, and the two distances would look
        // alike.
        const ReadyList ready(GetCharacterTexList(kLirra));
        GetDrawRecorder().Clear();
        carry->exec(carry);
        const bool near = away < 400.0f;
        // Registering clears the contacts of the last pass.
        EXPECT_EQ((carry->work->flags & CollisionWorkTouched) == 0, near);
        EXPECT_EQ(GetDrawRecorder().Calls().empty(), !near);
        EXPECT_EQ(carry->exec, LirraCarryObjectExec) << "it stays";
    }
}

TEST_F(LirraSupport, ACarryObjectWithoutPlayerZeroDeletesItself) {
    Task* carry = Carry({5, 0, 0});
    PlayerTaskWorks[0] = nullptr;
    EXPECT_FALSE(Run(carry));
}

TEST_F(LirraSupport, TheStageCarryObjectsStandAtTheTablesPoints) {
    Start(kLirra, 0x0A00);
    EXPECT_EQ(CountTasksWithExec(LirraCarryObjectExec), 0) << "set up on their first frame";
    int32_t count = 0;
    for (Task* t = FirstTaskOfLevel(6); t != nullptr; t = t->next)
        ++count;
    ASSERT_EQ(count, 2);
    const VECTOR& a = FirstTaskOfLevel(6)->work->position;
    const VECTOR& b = FirstTaskOfLevel(6)->next->work->position;
    const VECTOR& first = a.x == 1485.0f ? a : b;
    const VECTOR& second = a.x == 1485.0f ? b : a;
    EXPECT_FLOAT_EQ(first.y, 167.0f);
    EXPECT_FLOAT_EQ(first.z, -1570.0f);
    EXPECT_FLOAT_EQ(second.x, 2278.0f);
    EXPECT_FLOAT_EQ(second.y, 5238.0f);
    EXPECT_FLOAT_EQ(second.z, -2276.0f);
    EXPECT_EQ(GetLirraCarryTarget(), nullptr);
    EXPECT_EQ(CreateLirraStageCarryObjects(), 1);
    GetGameState().act = 1;
    EXPECT_EQ(CreateLirraStageCarryObjects(), 0) << "no row for the key";
    Start(0, 0x0A00);
    EXPECT_EQ(CreateLirraStageCarryObjects(), 0) << "another character";
    EXPECT_EQ(FirstTaskOfLevel(6), nullptr);
}

// The limit is on the length of the push, not on one axis: (40, 42) gives 1600 + 1764 = 3364,
// which is 58 squared, and is refused like (58, 0). Up is angle 0 and right is 16384, so (100,
// -100), halfway between, gives 8192.
TEST_F(LirraSupport, TheRawStickGivesAnAngleOnlyPushedFarEnough) {
    struct Case {
        int16_t x, y;
        int32_t made;
        int32_t angle;
    };
    // 58 x 256 squared is 220,463,104, 59 x 256 squared 228,130,816; the angle is atan2(x, -y).
    const Case cases[] = {{58, 0, 0, 0},        {0, -58, 0, 0},     {59, 0, 1, 16384}, {0, -127, 1, 0},
                          {-127, 0, 1, -16384}, {0, 127, 1, 32768}, {40, 42, 0, 0},    {100, -100, 1, 8192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        PlayerPads[0].stickX = c.x;
        PlayerPads[0].stickY = c.y;
        int32_t angle = 12345;
        EXPECT_EQ(GetRawStickAngle(&angle), c.made);
        EXPECT_NEAR(angle, c.made ? c.angle : 12345, 1);
    }
}

TEST_F(LirraSupport, TheHandleLinkTakesThePositionAndAngleAndNeedsHer) {
    const VECTOR at{10, 20, 30};
    HandleLink* link = QueryLirraHandle(&at, 0x1234);
    // The query hands out the shared link itself and not a copy, so a later query changes what is
    // seen through an earlier pointer.
    ASSERT_EQ(link, GetLirraHandleLink());
    EXPECT_FLOAT_EQ(link->handlePosition.y, 20.0f);
    EXPECT_EQ(link->handleAngle, 0x1234);
    EXPECT_EQ(link->inHandleAction, 0u) << "she is not in her handle action";
    EXPECT_EQ(link->stickPushed, 0u);
    link = QueryLirraHandle(nullptr, 0x2000);
    ASSERT_NE(link, nullptr);
    EXPECT_FLOAT_EQ(link->handlePosition.z, 30.0f) << "no position keeps the last";
    EXPECT_EQ(link->handleAngle, 0x2000);
    Start(0, 0x0100);
    EXPECT_EQ(IsLirraPlayerActive(), nullptr);
    EXPECT_EQ(QueryLirraHandle(&at, 0), nullptr);
}

TEST_F(LirraSupport, TheBirdComesOnlyInItsStagesAndTheHubFields) {
    struct Case {
        int32_t character, key, mode;
        bool bird;
    };
    // In story mode level and act both count: 0x0C01 passes and 0x0C02 does not. In field mode
    // levels 26 and 34 pass, the latter even with act 255, while 15 and 35 fail. Mission mode
    // refuses 0x0301, a key that story mode accepts.
    const Case cases[] = {
        {kLirra, 0x0301, kTopModeStoryStage, true},  {kLirra, 0x0302, kTopModeMenuStage, true},
        {kLirra, 0x0A00, kTopModeStoryStage, true},  {kLirra, 0x0C00, kTopModeStoryStage, true},
        {kLirra, 0x0C01, kTopModeStoryStage, true},  {kLirra, 0x0300, kTopModeStoryStage, false},
        {kLirra, 0x0C02, kTopModeStoryStage, false}, {kLirra, 0x0100, kTopModeStoryStage, false},
        {kLirra, 0x1A00, kTopModeField, true},       {kLirra, 0x22FF, kTopModeField, true},
        {kLirra, 0x2300, kTopModeField, false},      {kLirra, 0x0F00, kTopModeField, false},
        {kLirra, 0x0301, kTopModeMission, false},    {0, 0x0301, kTopModeStoryStage, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.key << " mode " << std::dec << c.mode);
        Start(c.character, c.key);
        ModeWord = c.mode;
        Task* bird = CreateLirraBird();
        EXPECT_EQ(bird != nullptr, c.bird);
        if (bird != nullptr) {
            EXPECT_EQ(bird->exec, LirraBirdInit);
        }
    }
}

TEST_F(LirraSupport, TheBirdStartsAbovePlayerZeroAndFollowsHerOrbit) {
    Start(kLirra, 0x0A00);
    TaskWork* p = lirra_->work;
    p->position = {100, 0, 50};
    p->angle.y = 0x1000;
    Task* bird = CreateLirraBird();
    ASSERT_NE(bird, nullptr);
    ASSERT_TRUE(Run(bird));
    EXPECT_EQ(bird->exec, LirraBirdExec);
    EXPECT_EQ(bird->display, LirraBirdDisp);
    EXPECT_FLOAT_EQ(bird->work->position.y, 12.0f);
    EXPECT_EQ(bird->work->angle.y, 0x7000);
    // Within 200 of the orbit point it closes a quarter of the gap each frame.
    const VECTOR before = bird->work->position;
    ASSERT_TRUE(Run(bird));
    // The orbit has radius 3 around her and its angle grows by 16 a frame. The height is 12 plus a
    // sine whose angle grows by 1024. The first frame after the set-up thus uses 16 and 1024, the
    // next one 32 and 2048.
    const VECTOR t{100 + hxCos(16) * 3.0f, 12 + hxSin(1024), 50 + hxSin(16) * 3.0f};
    EXPECT_NEAR(bird->work->position.x, before.x + (t.x - before.x) * 0.25f, 1e-4f);
    EXPECT_NEAR(bird->work->position.y, before.y + (t.y - before.y) * 0.25f, 1e-4f);
    // 200 or more away it jumps to the orbit point.
    p->position = {400, 0, 50};
    // She has moved 300 along x, past the limit. Both angles still advance by one frame, so the
    // jump does not restart the orbit.
    ASSERT_TRUE(Run(bird));
    EXPECT_NEAR(bird->work->position.x, 400 + hxCos(32) * 3.0f, 1e-4f);
    EXPECT_NEAR(bird->work->position.y, 12 + hxSin(2048), 1e-4f);
    EXPECT_NEAR(bird->work->position.z, 50 + hxSin(32) * 3.0f, 1e-4f);
}

TEST_F(LirraSupport, TheBirdsWingsBeatThroughSixteenFramesAndTheBirdLeavesWithHer) {
    Start(kLirra, 0x0A00);
    Task* bird = CreateLirraBird();
    ASSERT_NE(bird, nullptr);
    ASSERT_TRUE(Run(bird));
    ASSERT_EQ(GetLinkedBirdAction()->motion->frameCount, 16u);
    float highest = 0.0f;
    bool wrapped = false;
    for (int32_t i = 0; i < 200; ++i) {
        const float before = bird->work->scale.x;
        ASSERT_TRUE(Run(bird));
        highest = std::fmax(highest, bird->work->scale.x);
        if (bird->work->scale.x < before) {
            wrapped = true;
            // scale.x holds the frame position of the wing motion. On reaching the end it goes
            // back to exactly 0 and drops the remainder, hence the exact comparison and the bound
            // of 16 below.
            EXPECT_EQ(bird->work->scale.x, 0.0f);
        }
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LT(highest, 16.0f);
    PlayerTaskWorks[0] = nullptr;
    EXPECT_FALSE(Run(bird));
}

} // namespace
