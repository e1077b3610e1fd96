/*
 * Steps, seeks and moves sprite sequences by hand and checks the cursor after the calls. A step
 * returns 0 while playing, -2 when a pass ends and the sequence starts over, and -1 at its end. A
 * test that wants another speed sets it after ResetSeqCursor. The last test runs cursor and motion
 * together through an instance built from a template.
 */
#include <gtest/gtest.h>

#include "content/animcontent.h"
#include "lib3d/spriteseq.h"

namespace {

SpriteKey Key(int16_t code, float time, uint32_t texture = 0) {
    SpriteKey k{};
    k.code = code;
    k.time = time;
    k.texture = texture;
    return k;
}

TEST(SpriteSeq, LoopingSequencePlaysItsCountThenHolds) {
    const SpriteKey keys[] = {Key(0, 0), Key(0, 10), Key(0, 20), Key(kSeqLoop, 0, 3)};
    SpriteSeqCursor c;
    ResetSeqCursor(&c);
    std::vector<int> loops, ends;
    // Count 3 means three passes of 20 steps at the speed the reset leaves: -2 at 20 and 40, then
    // -1 at 60. The bound of 70 stops the loop if the end never comes.
    for (int step = 1; step <= 70; ++step) {
        const int32_t r = StepKeySequence(&c, keys);
        if (r == -2) loops.push_back(step);
        if (r == -1) {
            ends.push_back(step);
            break;
        }
    }
    EXPECT_EQ(loops, (std::vector<int>{20, 40}));
    EXPECT_EQ(ends, (std::vector<int>{60}));
    EXPECT_EQ(c.time, 20.0f);
    EXPECT_EQ(StepKeySequence(&c, keys), -1);
    EXPECT_EQ(c.time, 20.0f);
}

TEST(SpriteSeq, EndRightAfterTheFirstKeyEndsAtOnce) {
    const SpriteKey keys[] = {Key(0, 0), Key(kSeqEnd, 0)};
    SpriteSeqCursor c;
    ResetSeqCursor(&c);
    EXPECT_EQ(StepKeySequence(&c, keys), -1);
    EXPECT_EQ(c.time, 0.0f);
}

TEST(SpriteSeq, StepMovesToTheNextKeyWhenItStarts) {
    const SpriteKey* keys = GetAnimDemoSpriteKeys();
    SpriteSeqCursor c;
    ResetSeqCursor(&c);
    c.speed = 2.5f;
    // At 2.5 a step the times run 2.5, 5, 7.5, 10, so the fourth step reaches the second key
    // exactly as it starts; the eighth reaches 20 and ends.
    const int32_t expected[] = {0, 0, 0, 1, 1, 1, 1};
    for (int32_t key : expected) {
        EXPECT_EQ(StepKeySequence(&c, keys), 0);
        EXPECT_EQ(c.key, key);
    }
    EXPECT_EQ(StepKeySequence(&c, keys), -1);
    EXPECT_EQ(c.time, 20.0f);
}

TEST(SpriteSeq, SeekWrapsByTheLength) {
    const SpriteKey* keys = GetAnimDemoSpriteKeys();
    struct Case {
        float time;
        int32_t key;
        float wrapped;
    };
    // The sequence is 20 long, so 25 wraps to 5 and 55 wraps to 55 - 2 x 20 = 15.
    const Case cases[] = {
        {0.0f, 0, 0.0f}, {9.5f, 0, 9.5f}, {10.0f, 1, 10.0f}, {25.0f, 0, 5.0f}, {55.0f, 1, 15.0f}};
    for (const Case& t : cases) {
        SpriteSeqCursor c;
        ResetSeqCursor(&c);
        SeekKeySequence(&c, keys, t.time);
        EXPECT_EQ(c.key, t.key) << t.time;
        EXPECT_EQ(c.time, t.wrapped) << t.time;
    }
    const SpriteKey still[] = {Key(0, 0), Key(kSeqEnd, 0)};
    SpriteSeqCursor c;
    SeekKeySequence(&c, still, 5.0f); // a sequence of length 0 does not wrap for ever
    EXPECT_EQ(c.key, 0);
}

TEST(SpriteSeq, MotionDragAndGravity) {
    SpriteSeqMotion m;
    const VECTOR p{1.0f, 2.0f, 3.0f}, v{10.0f, 10.0f, -10.0f};
    InitSeqMotion(&m, &p, &v);
    EXPECT_EQ(m.scale, 1.0f);
    const SeqForces forces{0.5f, -1.0f};
    // The position moves by the old velocity, before drag: 1 + 10 = 11. With drag applied first, x
    // would be 6.
    MoveSeqMotion(&m, &forces);
    EXPECT_EQ(m.position.x, 11.0f);
    EXPECT_EQ(m.position.z, -7.0f);
    EXPECT_EQ(m.velocity.x, 5.0f);
    EXPECT_EQ(m.velocity.y, 4.0f); // 10 - (10 x 0.5 - (-1))
    EXPECT_EQ(m.velocity.z, -5.0f);
    InitSeqMotion(&m, nullptr, nullptr);
    EXPECT_EQ(m.position.y, 0.0f);
    EXPECT_EQ(m.velocity.y, 0.0f);
}

TEST(SpriteSeq, InstanceFollowsItsPositionOrKeepsItsOwn) {
    SpriteSeqTemplate t{};
    t.velocity = {0.0f, 1.0f, 0.0f};
    t.scale = 2.0f;
    t.keys = GetAnimDemoSpriteKeys();
    t.speed = 0.5f;
    VECTOR where{5.0f, 0.0f, 0.0f};
    SpriteSeq follows, own;
    InitSpriteSeq(&follows, &where, &t, 0);
    InitSpriteSeq(&own, &where, &t, 1);
    EXPECT_EQ(follows.position, &where);
    // The pointer leads into the instance itself, so a plain copy of a SpriteSeq would still refer
    // to the first one's motion.
    EXPECT_EQ(own.position, &own.motion.position);
    EXPECT_EQ(own.motion.scale, 2.0f);
    EXPECT_EQ(own.cursor.speed, 0.5f);
    EXPECT_EQ(UpdateSpriteSeq(&own), 0);
    EXPECT_EQ(own.position->y, 1.0f);
    EXPECT_EQ(own.cursor.time, 0.5f);
    // The template's own update takes the place of the default step: its result is returned and
    // the time stays at 0.
    t.update = [](SpriteSeq*) { return -1; };
    InitSpriteSeq(&own, &where, &t, 1);
    EXPECT_EQ(UpdateSpriteSeq(&own), -1);
    EXPECT_EQ(own.cursor.time, 0.0f);
}

} // namespace
