// The hunt's piece objects with character 3's hunt running (the demo of level 5 act 2 hunts the fixed
// targets 0x13, 0x24 and 0x40): only targets stay, a touch picks up an ordinary piece, and the pickup
// effect lifts the piece to the player, blinking with sparkles in its last 60 frames.
#include "objects/huntpiece.h"

#include "characters/brudo.h"
#include "characters/hunt.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "player/playertables.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Runs piece objects in the task pool beside a live player and judges them by their exec pointers
// and HuntFoundCount. SetUp creates the player and starts the hunt before any piece is placed,
// because a piece that is not a target removes itself when it first runs. Place only creates the
// task; TaskExecAll then plays one frame for the pieces, the pickup effect and the player
// together.
class HuntPiece : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        GetGameState() = GameStateWords{};
        GetGameState().character = 3;
        GetGameState().level = 5;
        GetGameState().act = 2;
        GetGameState().demoPlaying = 1;
        HuntActive = 0;
        host::srand(7);
        Task* brudo = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, BrudoMain);
        BrudoMain(brudo);
        player_ = brudo->work;
        player_->position = {0.0f, 0.0f, 0.0f};
        ASSERT_EQ(HuntStageSetup(), 1);
    }
    void TearDown() override { HuntActive = 0; }

    // The object takes its arguments from the angle, kind in x and id in z, so they must be set
    // before its first run.
    static Task* Place(int32_t id, VECTOR pos, int32_t kind = 0) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, ObjectHuntPiece);
        t->work->angle = {kind, 0, id};
        t->work->position = pos;
        return t;
    }
    static bool Alive(const Task* t, TaskFunc exec) {
        return CountTasksWithExec(exec) > 0 && t->exec == exec;
    }

    TaskWork* player_ = nullptr;
};

TEST_F(HuntPiece, OnlyTheTargetsStayAndMarkersNeverShow) {
    struct Case {
        int32_t id, kind;
        bool stays;
    } cases[] = {{0x13, 0, true}, {0x14, 0, false}, {0x40, 0, true}, {0x13, 1, false}, {0x05, 0, false}};
    for (const Case& c : cases) {
        Task* t = Place(c.id, {100.0f, 0.0f, 100.0f}, c.kind);
        TaskExecAll();
        EXPECT_EQ(t->exec == HuntPieceExec, c.stays) << std::hex << c.id << " kind " << c.kind;
    }
    // With another character every piece removes itself.
    Task* t = Place(0x40, {100.0f, 0.0f, 100.0f});
    TaskExecAll();
    ASSERT_EQ(t->exec, HuntPieceExec);
    // The piece is already past its first run, so this shows that the character is checked again
    // in later frames.
    GetGameState().character = 0;
    TaskExecAll();
    EXPECT_NE(t->exec, HuntPieceExec);
}

TEST_F(HuntPiece, ATouchPicksItUpAndTheEffectLiftsItToThePlayer) {
    Task* far = Place(0x13, {0.0f, 0.0f, 10.0f});
    Task* buried = Place(0x24, {0.0f, 0.0f, 20.0f});
    TaskExecAll();
    ASSERT_EQ(far->exec, HuntPieceExec);
    ASSERT_EQ(buried->exec, HuntPieceExec) << "a buried target stays";
    EXPECT_EQ(buried->display, nullptr) << "and is never drawn";
    EXPECT_EQ(HuntFoundCount, 0) << "5 above his feet the piece is 11 away";
    // Measured from 5 above his feet, the distance drops from sqrt(125), about 11.2, to sqrt(50),
    // about 7.1, so the touch range ends between the two.
    player_->position = {0.0f, 0.0f, 5.0f};
    TaskExecAll();
    EXPECT_EQ(HuntFoundCount, 1) << "picked up; the buried one within 30 needs digging";
    EXPECT_EQ(buried->exec, HuntPieceExec);
    ASSERT_EQ(CountTasksWithExec(HuntPieceCollectExec), 1);
    int frames = 1;
    while (CountTasksWithExec(HuntPieceCollectExec) > 0 && frames < 400) {
        TaskExecAll();
        ++frames;
    }
    // Mode 0 and 1 take 20 frames to rise, then 121 frames home in before it ends.
    EXPECT_GE(frames, 121);
    // 20 + 121 = 141 frames lies inside the window; the cap of 400 above only ends the loop if the
    // effect never does.
    EXPECT_LT(frames, 160);
}

TEST_F(HuntPiece, ABuriedPieceIsTakenOnlyWhileHeDigsWithinThirty) {
    struct Case {
        float distance;
        int32_t mode;
        bool taken;
    } cases[] = {
        {29.0f, kBrudoActDigOut, true}, {31.0f, kBrudoActDigOut, false}, {10.0f, kBrudoActDigIn, false}};
    for (const Case& c : cases) {
        SetUp();
        Task* buried = Place(0x24, {0.0f, 0.0f, c.distance});
        TaskExecAll();
        ASSERT_EQ(buried->exec, HuntPieceExec);
        const int32_t found = HuntFoundCount;
        // Set after TaskExecAll, since the player's own task runs there and could change the mode.
        // From here only the piece is stepped.
        player_->mode = static_cast<uint8_t>(c.mode);
        HuntPieceExec(buried);
        EXPECT_EQ(HuntFoundCount - found, c.taken ? 1 : 0) << c.distance << " mode " << c.mode;
        TearDown();
    }
}

} // namespace
