// The debris steps and the stage smoke puffs that levels 10 and 12 share.
#include "content/drummet.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "stageharness.h"
#include "stages/drummet.h"
#include "stages/drummetdebris.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Feeds the debris steps a bare work and motion pair, zeroed and without a task, so each step's
// arithmetic can be checked alone. Gravity only gathers a push, the move spends it and advances
// the position, the bounce reverses the vertical speed, and landing compares the height with a
// floor kept in the motion's words. The smoke puffs need sprite pools, so their test runs a real
// stage and watches the count of free sprite tasks.
struct Piece {
    TaskWork work{};
    MotionWork motion{};
};

TEST(DrummetDebris, TheMoveUsesTheGatheredGravityOnceAndNoFrictionOnY) {
    Piece p;
    p.motion.userWord.p = nullptr; // the shared default: friction 0.02
    p.motion.speed = {1.0f, 2.0f, -1.0f};
    DebrisGravity(&p.work, &p.motion);
    // The second call adds to the first, which is why the speed loses twice the gravity in a
    // single move.
    DebrisGravity(&p.work, &p.motion);
    DebrisMove(&p.work, &p.motion);
    // Friction takes a fixed 0.02 off towards zero on x and z: 1 becomes 0.98 and -1 becomes
    // -0.98.
    EXPECT_FLOAT_EQ(p.motion.speed.x, 1.0f - 0.02f);
    EXPECT_FLOAT_EQ(p.motion.speed.y, 2.0f - 2.0f * kDebrisGravity);
    EXPECT_FLOAT_EQ(p.motion.speed.z, -1.0f + 0.02f);
    // The piece started at 0 and the speed changes before the position does, so the height equals
    // the new speed.
    EXPECT_FLOAT_EQ(p.work.position.y, p.motion.speed.y);
    // The gathered push is spent: a second move adds nothing to y.
    const float vy = p.motion.speed.y;
    DebrisMove(&p.work, &p.motion);
    EXPECT_FLOAT_EQ(p.motion.speed.y, vy);
    // The bounce keeps the restitution's share, reversed; a caller's own physics takes over.
    DebrisBounce(&p.work, &p.motion);
    EXPECT_FLOAT_EQ(p.motion.speed.y, -0.6f * vy);
    // No friction and full restitution: x keeps its 1 and a fall of -1 comes back as 1.
    const DebrisPhysics slick{0.0f, 1.0f};
    p.motion.userWord.p = const_cast<DebrisPhysics*>(&slick);
    p.motion.speed = {1.0f, -1.0f, 0.0f};
    DebrisMove(&p.work, &p.motion);
    DebrisBounce(&p.work, &p.motion);
    EXPECT_FLOAT_EQ(p.motion.speed.x, 1.0f);
    EXPECT_FLOAT_EQ(p.motion.speed.y, 1.0f);
}

TEST(DrummetDebris, AFloorAboveThePieceLiftsItAndFlagsIt) {
    struct Case {
        float y, floor;
        float after;
        bool onFloor;
    };
    // Only a piece strictly below the floor is lifted, to 0.1 above it; one exactly level with it
    // stays.
    for (const Case& c :
         {Case{0.0f, 5.0f, 5.1f, true}, Case{10.0f, 5.0f, 10.0f, false}, Case{5.0f, 5.0f, 5.0f, false}}) {
        Piece p;
        // Set beforehand, so the cases off the floor prove that landing clears the flag and does
        // not merely leave it unset.
        p.work.flags = kDebrisOnFloor;
        p.work.position.y = c.y;
        p.motion.words[kDebrisFloorWord].f = c.floor;
        DebrisLand(&p.work, &p.motion);
        EXPECT_FLOAT_EQ(p.work.position.y, c.after) << c.y;
        EXPECT_EQ((p.work.flags & kDebrisOnFloor) != 0, c.onFloor) << c.y;
    }
}

TEST(DrummetDebris, APieceWearsOneOfTheFourShardsAndTheSourcesMaterial) {
    Piece p;
    PickDebrisPiece(&p.work, nullptr);
    EXPECT_EQ(p.work.user1.p, nullptr);
    MODEL* source = GetDebrisModel(2);
    ASSERT_NE(source, nullptr);
    // The pick may differ from call to call, so it is repeated and every result must be in range.
    for (int i = 0; i < 20; ++i) {
        PickDebrisPiece(&p.work, source);
        bool shard = false;
        for (int m = 0; m < kDebrisModels; ++m)
            shard |= p.work.user1.p == GetDebrisModel(m);
        EXPECT_TRUE(shard);
        const auto* material = static_cast<const MATERIAL*>(p.work.user0.p);
        EXPECT_GE(material, source->materials);
        EXPECT_LT(material, source->materials + source->materialCount);
    }
}

TEST(DrummetDebris, APuffWithFrameSpeed0NeverEndsAndOthersEndPastFrame7) {
    Stage stage(StageSetup{.level = kDrummetLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(220);
    SpriteEffectParams still = SmokeDefaults;
    still.frameSpeed = 0.0f;
    SpriteEffectParams quick = SmokeDefaults;
    quick.frameSpeed = 0.5f;
    // Each puff takes one free sprite task, and a puff that ends gives it back.
    const uint32_t before = GetFreeSpriteTaskCount();
    CreateDrummetSmoke(&still);
    CreateDrummetSmoke(&quick);
    EXPECT_EQ(GetFreeSpriteTaskCount(), before - 2) << "both puffs come from level 10's smoke pool";
    // At 0.5 a frame, 30 frames advance the quick puff by 15, well past 7, while the still one
    // stays on its first frame.
    stage.StepLogicFrames(30);
    EXPECT_EQ(GetFreeSpriteTaskCount(), before - 1) << "the quick puff passed frame 7";
    stage.StepLogicFrames(600);
    EXPECT_EQ(GetFreeSpriteTaskCount(), before - 1) << "the still puff stays";
}

} // namespace
