// Torvo's board, slide-course and ball-ride actions, entered by request and run through his action step.
#include "Advertise/gamestatus.h"
#include "characters/players.h"
#include "characters/torvo.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "content/boardart.h"
#include "contentfolder.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "minigames/sandspray.h"
#include "modedispatch.h"
#include "objects/puffs.h"
#include "objects/spritepool.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Drives Torvo's board riding, slide course and ball ride, the board's own task, and the sounds
// and sprites the ride gives off. Action tests write a mode, speed and pad state into the records
// and run TorvoActionStep once; the board and the sound loop are tasks whose exec is called
// directly. The fixture builds a fresh player, and the action tables call SetUp again for each
// row. Ramps need nothing but an id and a place in groundEntry, so their task body is empty.
void Idle(Task*) {}

class TorvoBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        ClearPlayerTables();
        CameraTaskWork = nullptr;
        CreateCameraTask(); // a stage has its camera (the trick switches it); it starts clean
        GetGameState() = GameStateWords{};
        // The ramp test compares whole scores, so each case has to start from zero.
        GetGameStatus().score = 0;
        AlternateFormFlag = 0;
        // With both of these at zero a ramp jump scores nothing; a test that wants points must set
        // them after SetUp.
        MiniGameFlag = 0;
        ModeWord = 0;
        std::memset(PlayerPads, 0, sizeof(PlayerPads));
        std::memset(PublishedPadMagnitude, 0, sizeof(PublishedPadMagnitude));
        Task* task = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, TorvoMain);
        // Called once by hand so that PlayerWorks[0] is filled before it is read below.
        TorvoMain(task);
        work_ = task->work;
        motion_ = task->motionWork;
        player_ = PlayerWorks[0];
        work_->flags |= kTaskWorkOnGround;
    }
    // Delivers a request code through one action step, then lowers the pending flag so that a
    // following step is an ordinary one.
    void Request(uint8_t code) {
        work_->subMode = code;
        work_->flags |= kTaskWorkRequestPending;
        TorvoActionStep(work_, motion_, player_);
        work_->flags &= static_cast<uint16_t>(~kTaskWorkRequestPending);
    }
    // Puts Torvo on a ramp (moving land whose owner's id byte is 9).
    void OnRamp() {
        Task* ramp = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, Idle);
        ramp->work->id = 9;
        // The ramp is found through groundEntry, so OnRamp has to come after SetUp, which resets
        // the task pool and makes a new player record.
        player_->groundEntry = ramp;
    }
    // Starts from the riding action 62 with its animation 102 and presses jump for a single step,
    // so the result depends on the speed and on what groundEntry holds.
    void RideAndJump(float speed) {
        work_->mode = 62;
        player_->anim.reqAnim = 102;
        player_->localSpeed = {speed, 0.0f, 0.0f};
        PlayerPads[0].pressed = kPadJumpButton;
        TorvoActionStep(work_, motion_, player_);
    }
    static int LevelTasks(int level) {
        int n = 0;
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            ++n;
        return n;
    }

    TaskWork* work_ = nullptr;
    MotionWork* motion_ = nullptr;
    PlayerWork* player_ = nullptr;
};

TEST_F(TorvoBoard, RequestsStartTheSlideCourseTheBoardAndTheBallRide) {
    const struct {
        uint8_t code;
        uint8_t action;
        uint16_t anim;
        bool rolled;
    } cases[] = {{43, 48, 18, false}, {44, 65, 105, false}, {45, 69, 125, true}};
    // Only the ball ride, code 45, sets the rolled flag; the other two must leave it clear.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        SetUp();
        Request(c.code);
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ((work_->flags & kTaskWorkRolled) != 0, c.rolled);
    }
}

// Points need mode 9 and the mini-game flag together: the same jump at 1.0 gives 10 with both and
// 0 when either is missing. The trick begins above 1.0 and no later than 1.5, where action 67
// replaces 66, and the faster trick at 3.0 earns 50 instead of 30.
TEST_F(TorvoBoard, ARampJumpBelowTheTrickSpeedIsAPlainJumpScoredOnlyInTheMiniGame) {
    const struct {
        int32_t mode;
        uint8_t flag;
        float speed;
        uint8_t action;
        uint16_t anim;
        int32_t score;
    } cases[] = {
        {9, 1, 1.0f, 66, 106, 10}, {9, 0, 1.0f, 66, 106, 0},  {4, 1, 1.0f, 66, 106, 0},
        {9, 1, 1.5f, 67, 123, 30}, {9, 1, 3.0f, 67, 120, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << int(c.flag) << " " << c.speed);
        SetUp();
        // Set after SetUp, which clears both words.
        ModeWord = c.mode;
        MiniGameFlag = c.flag;
        OnRamp();
        RideAndJump(c.speed);
        EXPECT_EQ(work_->mode, c.action);
        EXPECT_EQ(player_->anim.reqAnim, c.anim);
        EXPECT_EQ(GetGameStatus().score, c.score);
    }
}

TEST_F(TorvoBoard, TheHighTrickIsOneOfThreeByTwoDraws) {
    // Seeded once, before the loop. The fixed seed makes the counts repeatable, while seeding in
    // every run would repeat the same draws 600 times.
    host::srand(7);
    int counts[3] = {};
    constexpr int kRuns = 600;
    for (int i = 0; i < kRuns; ++i) {
        SetUp();
        OnRamp();
        RideAndJump(5.0f);
        ASSERT_EQ(work_->mode, 67);
        // Animations 117 to 119 become indices 0 to 2; the assertion below must hold before the
        // index is used on the array.
        const int k = player_->anim.reqAnim - 117;
        ASSERT_TRUE(k >= 0 && k <= 2) << player_->anim.reqAnim;
        ++counts[k];
    }
    // The shares come from two draws that each succeed with chance 0.34. The first gives 0.34, the
    // second is reached in 0.66 of the runs and gives 0.66 * 0.34 = 0.2244, and failing both
    // leaves 0.66 * 0.66 = 0.4356. The margin of 0.06 is 36 runs out of 600, about three standard
    // deviations for the largest share.
    EXPECT_NEAR(counts[0] / double(kRuns), 0.34, 0.06);
    EXPECT_NEAR(counts[1] / double(kRuns), 0.2244, 0.06);
    EXPECT_NEAR(counts[2] / double(kRuns), 0.4356, 0.06);
}

TEST_F(TorvoBoard, ReleasingTheJumpWhileBrakingJumpsAndPressingItDoesNot) {
    for (bool release : {true, false}) {
        SCOPED_TRACE(release);
        SetUp();
        work_->mode = 64;
        player_->localSpeed = {2.0f, 0.0f, 0.0f};
        PublishedPadMagnitude[0] = 1.0f;
        // The stick points half a turn away from his heading, which keeps him braking. The mask
        // wraps the 16-bit angle: a heading of 0xC000 gives 0x14000, which becomes 0x4000.
        PublishedPadAngle[0] = static_cast<uint32_t>((work_->angle.y + 0x8000) & 0xFFFF);
        (release ? PlayerPads[0].released : PlayerPads[0].pressed) = kPadJumpButton;
        // The action answers the release edge, not the press: with released set he goes to the
        // jump 66, with pressed set he stays in 64.
        TorvoActionStep(work_, motion_, player_);
        EXPECT_EQ(work_->mode, release ? 66 : 64);
    }
}

TEST_F(TorvoBoard, AHardLandingOnTheBoardPlaysItsOwnAnimation) {
    // The limit belongs to the hard landing: -3.0 plays 113 and -2.9 plays the normal riding
    // animation 102. Both return to action 62, since SetUp has him on the ground while he is still
    // in the jump.
    for (float vy : {-3.0f, -2.9f}) {
        SCOPED_TRACE(vy);
        SetUp();
        work_->mode = 66;
        motion_->speed = {0.0f, vy, 0.0f};
        player_->localSpeed = {2.0f, 0.0f, 0.0f};
        TorvoActionStep(work_, motion_, player_);
        EXPECT_EQ(work_->mode, 62);
        EXPECT_EQ(player_->anim.reqAnim, vy <= -3.0f ? 113 : 102);
    }
}

TEST_F(TorvoBoard, TheRollingSoundStartsFromWalkingSpeedAndEndsWithTheAction) {
    work_->mode = 62;
    const int before = LevelTasks(6);
    // Nine tenths of the walk speed must start no sound task, while exactly the walk speed starts
    // one, so the comparison includes the limit.
    player_->localSpeed.x = player_->params.walkSpeed * 0.9f;
    TorvoBoardSound(work_, motion_, player_);
    EXPECT_EQ(LevelTasks(6), before);
    player_->localSpeed.x = player_->params.walkSpeed;
    TorvoBoardSound(work_, motion_, player_);
    ASSERT_EQ(LevelTasks(6), before + 1);
    // The new sound task is taken to be the last in the list of its level, so the walk goes to the
    // tail.
    Task* loop = FirstTaskOfLevel(6);
    while (loop->next != nullptr)
        loop = loop->next;
    // While the action is still 62 the loop must leave its exec alone. Once the mode is 65 it
    // replaces exec with FreeTask instead of freeing itself on the spot, which is why the record
    // can still be read after the call.
    loop->exec(loop);
    EXPECT_NE(loop->exec, FreeTask); // the action lasts
    work_->mode = 65;
    loop->exec(loop);
    EXPECT_EQ(loop->exec, FreeTask);
}

TEST_F(TorvoBoard, AHitOnTheSlideCourseTumblesAndTheTumbleEndsWithItsAnimation) {
    ResetRings();
    AddRings(5); // a hit without rings would end the run
    Request(43);
    work_->mode = 46;
    work_->flags |= kTorvoFlagHit;
    // A hit is taken with this count at zero; the hit test for the alternate form shows it being
    // loaded with the invulnerable frames.
    work_->userWord = 0;
    player_->localSpeed = {3.0f, 0.0f, 0.0f};
    TorvoActionStep(work_, motion_, player_);
    EXPECT_EQ(work_->mode, 50);
    EXPECT_EQ(player_->anim.reqAnim, 46);
    // The tumble lasts as long as its animation 46 is the requested one. Any other number will do
    // to end it, and 9 is simply different.
    player_->anim.reqAnim = 9;
    // The count and the hit flag are both cleared so that the second step sees the end of the
    // animation and not another hit.
    work_->userWord = 0;
    work_->flags &= static_cast<uint16_t>(~kTorvoFlagHit);
    TorvoActionStep(work_, motion_, player_);
    EXPECT_EQ(work_->mode, 46);
}

TEST_F(TorvoBoard, TheBoardRidesUnderHimFallsAwayWhenHeGetsOffAndEndsWithHim) {
    Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, InitPlayerBoard);
    ASSERT_NE(board, nullptr);
    // The first call runs InitPlayerBoard, which sets the board up; the calls after it ride or
    // fall.
    board->exec(board);
    EXPECT_FLOAT_EQ(board->motionWork->weight, 0.02f);
    // Riding: under the player, turned with him, moving with him.
    work_->position = {10.0f, 50.0f, -4.0f};
    work_->angle = {0x100, 0x2000, 0x200};
    motion_->speed = {1.5f, 0.0f, 0.5f};
    // 105 is the animation the board request asks for, and the board takes it from curAnim that he
    // is riding. Setting it to 0 below is what makes the board drop.
    player_->anim.curAnim = 105;
    board->exec(board);
    // The board sits at the centre of the player's first collision shape; the plain position is
    // used if he has no shape.
    const VECTOR seat = work_->collision != nullptr && work_->collision->shapeCount > 0
                            ? work_->collision->shapes[0].offset
                            : work_->position;
    EXPECT_FLOAT_EQ(board->work->position.y, seat.y);
    // The board's yaw is measured from the opposite side: 0x8000 - 0x2000 = 0x6000. The pitch is
    // passed on unchanged.
    EXPECT_EQ(board->work->angle.y, 0x8000 - 0x2000);
    EXPECT_EQ(board->work->angle.x, 0x100);
    EXPECT_FLOAT_EQ(board->motionWork->speed.x, 1.5f);
    // Off the board: it falls on its own under its gravity.
    player_->anim.curAnim = 0;
    const float before = board->work->position.y;
    // Ten steps give gravity time to bring it below the height it had while riding, whatever
    // motion it kept from him.
    for (int i = 0; i < 10; ++i)
        board->exec(board);
    EXPECT_LT(board->work->position.y, before);
    // Without its player the board ends rather than reading the gone record.
    PlayerTaskWorks[0] = nullptr;
    board->exec(board);
    EXPECT_EQ(board->exec, FreeTask);
}

TEST_F(TorvoBoard, AtFrameZeroTheBoardWearsItsOtherPaintReadFromItsFile) {
    // The art is written into the folder first and the folder opened after that, so the board
    // created below can find its paint there.
    ContentFolder folder("board-paint");
    ASSERT_TRUE(WriteBoardArt(folder.System()));
    ASSERT_TRUE(folder.Open());
    // Frame 0 takes the other paint, read from its own file.
    ResetPlayTime();
    Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, InitPlayerBoard);
    ASSERT_NE(board, nullptr);
    board->exec(board);
    // The board keeps its texture list in user1.p, and the first texture's texaddr leads to the
    // loaded entry. Each pointer is asserted before the next one is followed.
    const auto* list = static_cast<const TEXLIST*>(board->work->user1.p);
    ASSERT_NE(list, nullptr);
    const auto* entry = static_cast<const TextureEntry*>(list->textures[0].texaddr);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->info.width, 64u) << static_cast<const char*>(list->textures[0].filename);
    EXPECT_STREQ(static_cast<const char*>(list->textures[0].filename), "tvboard_alt0");
    FreeTask(board);
}

TEST_F(TorvoBoard, TheRideHoldsTheSnowOrSandSoundOnlyFastInTheRidingMode) {
    constexpr int32_t kSnow = 237, kSand = 730;
    // The first two rows sound, and each of the others takes away one condition: speed 1.5 is too
    // slow, animation mode 3 is not the riding one, and surface 0 is neither snow (0x4) nor sand
    // (0x10).
    const struct {
        uint32_t surface;
        float speed;
        int16_t mode;
        int32_t snow, sand;
    } cases[] = {{0x4, 2.0f, 12, 1, 0},
                 {0x10, 2.0f, 12, 0, 1},
                 {0x4, 1.5f, 12, 0, 0},
                 {0x4, 2.0f, 3, 0, 0},
                 {0x0, 2.0f, 12, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.surface << " " << c.speed << " " << c.mode);
        for (int i = 0; i < 3; ++i) // the two-frame sounds of the case before have played out
            UpdateSoundQueue();
        player_->surfaceFlags = c.surface;
        player_->anim.mode = c.mode;
        motion_->speed = {c.speed, 0.0f, 0.0f};
        PlayerBoardSprayStep(work_, motion_, player_);
        // The sound is looked up by number and by emitter, so it has to be playing for this
        // player's work.
        EXPECT_EQ(IsSEActive(kSnow, work_), c.snow);
        EXPECT_EQ(IsSEActive(kSand, work_), c.sand);
    }
}

// Live records of the stage's sprite pools run by `exec`.
std::vector<SpriteTask*> SpritesOf(SpriteExec exec) {
    // The pointers returned are the pools' own records, not copies, so they must not be used once
    // the sprite pass has ended those sprites.
    std::vector<SpriteTask*> found;
    for (SpritePool* pool = GetFirstSpritePool(); pool != nullptr; pool = pool->next)
        for (SpriteTask* t = pool->tasks; t != nullptr; t = t->next)
            if (t->exec == exec) found.push_back(t);
    return found;
}

TEST_F(TorvoBoard, OnSandTheRideThrowsGrainsThatFallBackAndEnd) {
    // The level is chosen before the pools are created, and the fixed seed keeps the random throws
    // the same from run to run.
    GetGameState().level = 1;
    CreateSpritePools();
    host::srand(0);
    player_->anim.mode = 12;
    motion_->speed = {2.0f, 0.5f, 0.0f};
    // Loose ground of puffs (0x8) throws puffs, not grains.
    player_->surfaceFlags = 0x8;
    for (int i = 0; i < 40; ++i)
        PlayerBoardSprayStep(work_, motion_, player_);
    EXPECT_TRUE(SpritesOf(SandSpraySpriteExec).empty());
    EXPECT_FALSE(SpritesOf(PuffSpriteExec).empty());
    player_->surfaceFlags = 0x10;
    for (int i = 0; i < 40; ++i)
        PlayerBoardSprayStep(work_, motion_, player_);
    std::vector<SpriteTask*> grains = SpritesOf(SandSpraySpriteExec);
    ASSERT_FALSE(grains.empty());
    SpriteTask* grain = grains.front();
    EXPECT_FLOAT_EQ(grain->alpha, 1.0f);
    EXPECT_FLOAT_EQ(grain->red, 1.0f);
    // The first step takes the drag and then the pull of 0.04 off the upward speed.
    const float up = grain->velocity.y, y = grain->position.y, scale = grain->scale;
    // Called directly so that exactly one step is measured. An upward speed of 1.0 would become
    // 1.0 - 0.06 - 0.04 = 0.90, and the height then grows by the new 0.90, not by the old speed.
    SandSpraySpriteExec(grain, nullptr);
    EXPECT_FLOAT_EQ(grain->velocity.y, up - up * 0.06f - 0.04f);
    EXPECT_FLOAT_EQ(grain->position.y, y + grain->velocity.y);
    EXPECT_FLOAT_EQ(grain->scale, scale + 0.038f);
    // Eight frames at 0.19 a step: every grain has ended within 45 passes.
    for (int i = 0; i < 45; ++i)
        RunSpriteTasks();
    EXPECT_TRUE(SpritesOf(SandSpraySpriteExec).empty());
    ReleaseSpritePools();
}

} // namespace
