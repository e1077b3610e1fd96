// The gaming hall's decorations, signs and small scenery through the stage harness: the decorations'
// tilt, the spinning signs, the transfer signs, the light-turning ball, the signal lamps, the coin and the
// gear, and the walking figures.
#include "collision/collision.h"
#include "content/lumbrio.h"
#include "content/lumbriodecor.h"
#include "objects/rings.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "stageharness.h"
#include "stages/lumbrio.h"
#include "stages/lumbriodecor.h"
#include "stages/lumbriofigures.h"
#include "stages/lumbrioscenery.h"
#include "stages/lumbriosigns.h"
#include "stages/lumbrioteleport.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kLumbriodecorWait = 220; // the title card and the fade

int CountTasksLumbriodecor(TaskFunc exec) {
    int n = 0;
    // Looks only at the top of each level's list, not at children. A task that has been handed to
    // FreeTask stops counting at once, even before it is removed.
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            n += t->exec == exec ? 1 : 0;
    return n;
}

// An object placed at player 0 with its three parameters and Y angle, set up by its loader.
Task* PlaceLumbriodecor(void (*load)(Task*), VECTOR params, int32_t angleY = 0, VECTOR offset = {}) {
    // Made without an exec, which the loader has to supply.
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr);
    if (t == nullptr) return nullptr;
    const VECTOR& p = PlayerTaskWorks[0]->position;
    t->work->position = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
    // The object's three parameters travel in the scale field, and each loader gives them its own
    // meaning, such as a speed or a radius.
    t->work->scale = params;
    t->work->angle.y = angleY;
    load(t);
    return t;
}

class LumbrioDecor : public ::testing::Test {
  protected:
    // Runs before each test, so every one gets a new stage. A failed assertion here keeps the
    // test's body from running on a stage that is not ready.
    void SetUp() override {
        stage_ = std::make_unique<Stage>(StageSetup{.level = kLumbrioLevel, .act = 0, .character = 2});
        ASSERT_TRUE(stage_->Ready());
        stage_->Step(kLumbriodecorWait);
    }
    std::unique_ptr<Stage> stage_;
};

TEST_F(LumbrioDecor, TheDecorationsKeepTheirYTurnAndStandAtTilt100AndTheArmsShapesTurnWithIt) {
    void (*const loads[])(Task*) = {LoadDecorB, LoadDecorC, LoadDecorD, LoadDecorE, LoadDecorF, LoadDecorG};
    for (auto load : loads) {
        Task* t = PlaceLumbriodecor(load, {}, 0x2000);
        ASSERT_NE(t, nullptr);
        ASSERT_NE(t->work->collision, nullptr);
        EXPECT_EQ(t->work->collision->kind, 4u);
        t->exec(t);
        // The tilt sits in the low 16 bits of user1 and apart from the Y angle, which must come
        // through the run unchanged.
        EXPECT_EQ(t->work->user1.u & 0xFFFF, static_cast<uint32_t>(kDecorTilt));
        EXPECT_EQ(t->work->angle.y, 0x2000);
        if (load == LoadDecorF) {
            ASSERT_EQ(t->work->collision->shapeCount, 3);
            const CollisionShape& arm = t->work->collision->shapes[2];
            // Angles count 65536 to a full turn, so this is the tilt in radians.
            const float a = float(kDecorTilt) * 6.283184f / 65536.0f;
            EXPECT_EQ(arm.rot.z, kDecorTilt);
            // The turn about Z moves the arm's offset round a circle, so its distance from the
            // axis stays at 9.5 and its z is untouched. Only the size of y is compared, not its
            // sign.
            EXPECT_NEAR(std::hypot(arm.offset.x, arm.offset.y), 9.5f, 1e-3f);
            EXPECT_NEAR(std::fabs(arm.offset.y), 9.5f * std::sin(a), 1e-3f);
            EXPECT_FLOAT_EQ(arm.offset.z, 192.25f);
        }
        DestroyTask(t);
    }
}

TEST_F(LumbrioDecor, ASignWithPitch0ChangesPictureEverySecondFrameWhileItsPartsSpin) {
    Task* sign = PlaceLumbriodecor(LoadSlotSign, {10.0f, -5.0f, 0.0f});
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->exec, SpinningSignExec);
    EXPECT_EQ(SignHighAngle(sign), kSignHighStart);
    std::vector<int> pictures;
    for (int i = 0; i < 10; ++i) {
        SpinningSignExec(sign);
        pictures.push_back(sign->work->subMode);
    }
    // The picture is noted after each run, so picture 0 appears once at the start and twice after
    // the wrap. The four pictures last two frames each and then begin again.
    EXPECT_EQ(pictures, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0, 0, 1}));
    // Degrees a frame become whole angle units with the fraction dropped: 10 degrees gives 1820
    // and -5 gives -910.
    const int32_t high = static_cast<int32_t>(10.0f * 65536.0f / 360.0f);
    const int32_t mid = static_cast<int32_t>(-5.0f * 65536.0f / 360.0f);
    // The rounded step is what adds up: ten runs make 18200, where 100 degrees converted in one go
    // would give 18204. The mask wraps a negative sum too, so -9100 becomes 56436.
    EXPECT_EQ(SignHighAngle(sign), (kSignHighStart + 10 * high) & 0xFFFF);
    EXPECT_EQ(SignMidAngle(sign), (10 * mid) & 0xFFFF);
    const CollisionShape* s = sign->work->collision->shapes;
    EXPECT_EQ(s[1].rot.x & 0xFFFF, (SignMidAngle(sign) + 0x4000) & 0xFFFF);
    EXPECT_EQ(s[2].rot.x, SignHighAngle(sign));
    DestroyTask(sign);
}

TEST_F(LumbrioDecor, TheTransferSignScrollsOnlyDuringATeleportAndItsTickRestartsAfterwards) {
    Task* sign = PlaceLumbriodecor(LoadTransferSignS, {0.0f, 3.0f, 0.0f});
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->exec, TransferSignExec);
    for (int i = 0; i < 5; ++i)
        TransferSignExec(sign);
    EXPECT_EQ(sign->work->mode, 0) << "no teleport, no scroll";
    Task* const before = LumbrioActiveTeleporter;
    // The sign only has to find this pointer set, so its own task will do as the teleporter.
    LumbrioActiveTeleporter = sign; // a teleport is under way
    for (int i = 0; i < 5; ++i)
        TransferSignExec(sign);
    // The tick in mode moves on by the second parameter on every run: 5 x 3 = 15. One run without
    // a teleport takes it back to 0.
    EXPECT_EQ(sign->work->mode, 15);
    LumbrioActiveTeleporter = before;
    TransferSignExec(sign);
    EXPECT_EQ(sign->work->mode, 0);
    DestroyTask(sign);
}

TEST_F(LumbrioDecor, EachSignsPicturesShiftEveryPointOfItsSetsAQuarterTurnFurtherAlongTheSetsOwnAxis) {
    // Per sign: its table, entries a picture and the axis each entry of a picture steps along.
    struct Case {
        const char* name;
        void (*load)(Task*);
        const UvFrameEntry* frames;
        const char* axes;
    };
    const LumbrioDecorArt& art = GetLumbrioDecorArt();
    const Case cases[] = {
        {"O KBS", LoadKbsSign, art.kbsFrames, "vuu"},
        {"O KBC", LoadKbcSign, art.kbcFrames, "uu"},
        {"O TENSS", LoadTransferSignS, art.transfer[0].frames, "uuuuuu"},
        {"O TENSC", LoadTransferSignC, art.transfer[1].frames, "uuuu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Task* sign = PlaceLumbriodecor(c.load, {});
        ASSERT_NE(sign, nullptr);
        // One letter for each entry of a picture, so the length of the string is the number of
        // entries a picture has.
        const int perPicture = static_cast<int>(std::strlen(c.axes));
        for (int i = 0; i < perPicture * 3; ++i) {
            SCOPED_TRACE(i);
            const UvFrameEntry& e = c.frames[i];
            ASSERT_NE(e.shifted, nullptr);
            ASSERT_NE(e.base, nullptr);
            // The table holds pictures 1 to 3, each shifted by 64 more. For the axes "vuu", entry
            // 4 belongs to picture 4 / 3 + 1 = 2 and has axis letter 4 % 3 = 1, so its points move
            // 128 along u and not at all along v.
            const int step = 64 * (i / perPicture + 1);
            const bool inV = c.axes[i % perPicture] == 'v';
            for (int k = 0; k < e.uvCount; ++k) {
                EXPECT_EQ(e.shifted[k].u - e.base[k].u, inV ? 0 : step) << "point " << k;
                EXPECT_EQ(e.shifted[k].v - e.base[k].v, inV ? step : 0) << "point " << k;
            }
        }
        DestroyTask(sign);
    }
}

TEST_F(LumbrioDecor, TheBallTurnsTheStageLightOnlyInTheActItWasMadeInAndPutsItBack) {
    SetLightTurnY(0);
    Task* ball = PlaceLumbriodecor(LoadLightBall, {1.0f, 0.0f, 0.0f});
    ASSERT_NE(ball, nullptr);
    LightBallExec(ball);
    LightBallExec(ball);
    // A parameter of 1 turns the ball 3 degrees a run, which is 546 units with the fraction
    // dropped, so two runs give 1092.
    const int32_t step = static_cast<int32_t>(3.0f * 65536.0f / 360.0f);
    EXPECT_EQ(ball->work->angle.y, 2 * step);
    EXPECT_EQ(GetLightTurnY(), 2 * step);
    // user1 holds the act the ball was made in. It is put right again before the ball is freed, so
    // that the freeing happens in the ball's own act.
    ball->work->user1.i += 1; // as if made in another act
    LightBallExec(ball);
    EXPECT_EQ(GetLightTurnY(), 2 * step);
    ball->work->user1.i -= 1;
    FreeTask(ball);
    EXPECT_EQ(GetLightTurnY(), 0);
}

TEST_F(LumbrioDecor, ALampWithPitch0NeverAnimatesTheCoinSizesItsShapeAndTheGearStandsAt27) {
    Task* lamp = PlaceLumbriodecor(LoadSignalLampR, {0.0f, 0.0f, 0.0f});
    Task* moving = PlaceLumbriodecor(LoadSignalLampY, {0.0f, 2.0f, 0.0f});
    Task* coin = PlaceLumbriodecor(LoadGiantCoin, {1.0f, 2.0f, 0.0f});
    Task* gear = PlaceLumbriodecor(LoadLumbrioGear, {1.0f, 3.0f, 0.0f}, 0x1000);
    ASSERT_TRUE(lamp != nullptr && moving != nullptr && coin != nullptr && gear != nullptr);
    for (int i = 0; i < 5; ++i) {
        SignalLampExec(lamp);
        SignalLampExec(moving);
        GiantCoinExec(coin);
        LumbrioGearExec(gear);
    }
    EXPECT_EQ(lamp->work->user0.f, 0.0f);
    // The second parameter is added on every run: 5 x 2 = 10. For the other lamp it is 0, so its
    // frame never leaves the start.
    EXPECT_FLOAT_EQ(moving->work->user0.f, 10.0f);
    const CollisionShape& s = coin->work->collision->shapes[0];
    EXPECT_FLOAT_EQ(s.a, 10.0f);
    EXPECT_FLOAT_EQ(s.b, 2.1f);
    // The shape's turn is the spin of five runs on top of a fixed 8192, an eighth of a full turn.
    EXPECT_EQ(s.rot.x, 5 * kGiantCoinSpin + 8192);
    // The gear was placed at 0x1000, so finding the constant here shows that its own routine sets
    // the angle.
    EXPECT_EQ(gear->work->angle.y, kGearAngle);
    for (Task* t : {lamp, moving, coin, gear})
        DestroyTask(t);
}

// The walking figures.

Task* PlaceFigure(VECTOR params, int32_t angleY = 0) {
    return PlaceLumbriodecor(LoadWalkingFigureS, params, angleY, {60.0f, 0.0f, 0.0f});
}

float DistanceFromBase(Task* t) {
    const WalkingFigure* f = GetWalkingFigure(t);
    // Measured on the ground plane only; a change of height does not count.
    return std::hypot(t->work->position.x - f->base.x, t->work->position.z - f->base.z);
}

TEST_F(LumbrioDecor, AFigureWalksItsCircleOrEllipseAndStandsStillAtSpeed0) {
    struct Case {
        VECTOR params;
        float nearest, farthest;
    };
    // The parameters are speed, radius and stretch, and x reaches radius x (stretch + 1). With 20
    // and 1 the figure is 40 away at the ends of x and 20 away at the ends of z.
    const Case cases[] = {
        {{4.0f, 20.0f, 0.0f}, 20.0f, 20.0f}, // a circle of the radius
        {{4.0f, 20.0f, 1.0f}, 20.0f, 40.0f}, // twice as long in x
        {{0.0f, 20.0f, 1.0f}, 40.0f, 40.0f}, // standing at (radius x (stretch + 1), 0, 0)
    };
    for (const Case& c : cases) {
        Task* t = PlaceFigure(c.params);
        ASSERT_NE(t, nullptr);
        float nearest = 1e9f, farthest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            WalkingFigureExec(t);
            nearest = std::fmin(nearest, DistanceFromBase(t));
            farthest = std::fmax(farthest, DistanceFromBase(t));
        }
        // The figure moves in steps and may pass the nearest or farthest point between two of
        // them, hence the allowance of 0.3.
        EXPECT_NEAR(nearest, c.nearest, 0.3f) << c.params.z;
        EXPECT_NEAR(farthest, c.farthest, 0.3f) << c.params.z;
        EXPECT_EQ(t->work->mode, FigureWalking);
        DestroyTask(t);
    }
}

TEST_F(LumbrioDecor, AnAttackFromAboveSmashesTheFigureWithoutRingsAndOneFromLevelScattersThree) {
    struct Case {
        float above;
        int rings;
        WalkingFigureMode mode;
    };
    // What counts is the height between player and figure, in either direction: 5 over and 6 under
    // both smash it, while 1 over sends it flying with its rings.
    const Case cases[] = {
        {5.0f, 0, FigureWalking}, {-6.0f, 0, FigureWalking}, {1.0f, kFigureRings, FigureFlying}};
    for (const Case& c : cases) {
        Task* t = PlaceFigure({0.0f, 20.0f, 0.0f});
        ASSERT_NE(t, nullptr);
        // One run moves the figure from its base to its place on the circle, so the player is set
        // beside where it really stands.
        WalkingFigureExec(t);
        const VECTOR at = t->work->position;
        SetPlayerPosition(0, at.x - 8.0f, at.y + c.above, at.z);
        // Dropped rings may already be lying about from the stage, so only the difference is
        // compared.
        const int before = CountTasksLumbriodecor(DroppedRingExec);
        // Marks the hit by hand, in place of a collision pass.
        t->work->flags |= CollisionWorkDamaged;
        WalkingFigureExec(t);
        EXPECT_EQ(CountTasksLumbriodecor(DroppedRingExec) - before, c.rings) << c.above;
        if (c.rings == 0) {
            EXPECT_EQ(t->exec, FreeTask) << "smashed at once";
        } else {
            EXPECT_EQ(t->work->mode, c.mode);
            EXPECT_GT(GetWalkingFigure(t)->velocity.y, 0.0f);
            // Only the flying figure is destroyed here. A smashed one already has FreeTask as its
            // exec and goes in the stage step that follows.
            DestroyTask(t);
        }
        stage_->StepLogicFrames(1);
    }
}

TEST_F(LumbrioDecor, AFlyingFigureBreaksOnALandingSlowerThan4AndAfter200FramesAtTheLatest) {
    struct Case {
        VECTOR velocity;
        int breaksBy;
    };
    // A slow landing breaks at once; a fast one bounces on until the flight's limit.
    const Case cases[] = {{{1.0f, 0.5f, 0.0f}, 10}, {{0.0f, 4.0f, 200.0f}, kFigureLongestFlight + 2}};
    for (const Case& c : cases) {
        Task* t = PlaceFigure({0.0f, 20.0f, 0.0f});
        ASSERT_NE(t, nullptr);
        WalkingFigure* f = GetWalkingFigure(t);
        // Put into flight by hand, without a hit. The frame count in userWord has to start at 0,
        // since the flight's limit is measured from it.
        t->work->mode = FigureFlying;
        t->work->userWord = 0;
        f->velocity = c.velocity;
        int frames = 0;
        // The limit of 400 lies well beyond the longest flight, so a figure that never breaks
        // fails the checks below instead of hanging the test.
        while (t->exec == WalkingFigureExec && frames < 400) {
            // The fast case keeps its speed so that only the flight's limit ends it.
            if (c.velocity.z > 100.0f) f->velocity.z = 200.0f;
            WalkingFigureExec(t);
            ++frames;
        }
        EXPECT_EQ(t->exec, FreeTask);
        EXPECT_LE(frames, c.breaksBy);
        if (c.velocity.z > 100.0f) {
            // The fast case must also last past the limit, or an early break on landing would go
            // unnoticed.
            EXPECT_GT(frames, kFigureLongestFlight);
        }
        stage_->StepLogicFrames(1);
    }
}

TEST_F(LumbrioDecor, ASmashedPlacedFigureDoesNotComeBackWithinTheAct) {
    const int placed = CountTasksLumbriodecor(WalkingFigureExec);
    Task* figure = nullptr;
    // Only a figure with a setStatus will do, because the test is about one placed by the stage;
    // figures made through PlaceFigure are not given one here.
    for (int level = 0; level <= 8 && figure == nullptr; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == WalkingFigureExec && t->setStatus != nullptr) {
                figure = t;
                break;
            }
    // With none in range, the player is moved and the stage stepped a little so that one can be
    // made, and the search is repeated.
    if (figure == nullptr) {
        SetPlayerPosition(0, 100.0f, -201.0f, -200.0f);
        stage_->StepLogicFrames(5);
        for (int level = 0; level <= 8 && figure == nullptr; ++level)
            for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
                if (t->exec == WalkingFigureExec && t->setStatus != nullptr) {
                    figure = t;
                    break;
                }
    }
    ASSERT_NE(figure, nullptr) << placed;
    // Counted again here, since the move above may have brought in more figures.
    const int before = CountTasksLumbriodecor(WalkingFigureExec);
    const VECTOR at = figure->work->position;
    // Ten above the figure is a smashing height, and the velocity is cleared so that the player
    // does not drift before the hit.
    SetPlayerPosition(0, at.x, at.y + 10.0f, at.z + 3.0f);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    figure->work->flags |= CollisionWorkDamaged;
    WalkingFigureExec(figure);
    stage_->StepLogicFrames(5);
    EXPECT_EQ(CountTasksLumbriodecor(WalkingFigureExec), before - 1);
    SetPlayerPosition(0, 0.0f, -201.0f, 2000.0f); // away, out of range
    stage_->StepLogicFrames(20);
    SetPlayerPosition(0, at.x, -201.0f, at.z + 30.0f);
    stage_->StepLogicFrames(20);
    // Coming back into range brings the other figures back. The count can only match when they
    // have returned and the smashed one has not.
    EXPECT_EQ(CountTasksLumbriodecor(WalkingFigureExec), before - 1);
}

} // namespace
