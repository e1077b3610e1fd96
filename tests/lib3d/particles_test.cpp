/*
 * Checks sprite sequence and glint drawing by stepping tasks and inspecting the recorded draw
 * calls. A cursor holds the time within a list of sprite keys, and a quad is built from the
 * current key and, if it shows the same sprite, the next one. Sequences are tried as a single
 * draw, in a pool task that steps several particles, and in a task that ends itself. The heap and
 * task pool are set up before a task is created.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "content/animcontent.h"
#include "drawfixture.h"
#include "gameheap.h"
#include "lib3d/particles.h"
#include "task.h"

namespace {

class SpriteDraw : public DrawTest {
  protected:
    // The glint test also calls this directly, to begin each depth with a new task pool and draw
    // fixture.
    void SetUp() override {
        GameHeapInit();
        TaskPoolInit();
        DrawTest::SetUp();
    }
    std::vector<DrawCall> Quads() {
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls())
            if (c.op == DrawOp::PreparedPolygon3D) out.push_back(c);
        return out;
    }
    static uint32_t Color(const DrawCall& c, int vertex) {
        uint32_t u;
        // A vertex is six floats: x and y come first, u is at 3 and the packed colour at 5. The
        // colour's bits are copied, because converting the float to an integer would change them.
        std::memcpy(&u, &c.vertices[6 * vertex + 5], sizeof u);
        return u;
    }
};

TEST_F(SpriteDraw, QuadInterpolatesTowardTheNextKeyOfTheSameSprite) {
    const SpriteKey* keys = GetAnimDemoSpriteKeys();
    SpriteSeqCursor cursor{5.0f, 1.0f, 0, 0};
    SpriteSeqMotion motion{{0.0f, 0.0f, 100.0f}, {}, 2.0f, 0.0f};
    DrawSpriteSeqFrame(&motion.position, &motion, &cursor, keys);
    std::vector<DrawCall> quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // Halfway from key 0 (8 x 8, anchor 4) to key 1 (16 x 16, anchor 8), doubled by the motion's scale.
    EXPECT_EQ(quads[0].vertices[0], -12.0f);
    EXPECT_EQ(quads[0].vertices[1], -12.0f);
    // Size 12 with anchor 6 gives edges at -6 and 6, which doubling turns into -12 and 12. Index
    // 18 is the x of vertex 3.
    EXPECT_EQ(quads[0].vertices[18], 12.0f);
    EXPECT_EQ(quads[0].vertices[19], 12.0f);
    EXPECT_EQ(quads[0].vertices[21], 1.0f); // u of the last corner
    // The top byte is alpha; 191.25 is cut to 191.
    EXPECT_EQ(Color(quads[0], 0) >> 24, static_cast<uint32_t>(0.75f * 255.0f));

    // A different sprite next: no interpolation, the key's own size and colour.
    SpriteKey two[3] = {keys[0], keys[1], keys[3]};
    // The differing code makes key 1 another sprite, so key 0 keeps its own anchor of 4, doubled
    // to 8.
    two[1].code = 1;
    two[0].flags = 4;
    DrawSpriteSeqFrame(&motion.position, &motion, &cursor, two);
    quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].vertices[0], -8.0f);
    EXPECT_EQ(Color(quads[1], 0), 0xFFFFFFFFu);
    EXPECT_EQ(quads[1].state.blendMode[1], 10); // additive key
    // The additive mode lasts for its own quad; the shared state is back at 6 afterwards.
    EXPECT_EQ(GetRenderStateWords().blendMode[1], 6);
}

TEST_F(SpriteDraw, PoolOfTwo) {
    const SeqForces forces{0.0f, 0.0f};
    Task* task = CreateSpriteSeqPool(2, &forces, GetAnimDemoSpriteKeys(), nullptr);
    ASSERT_NE(task, nullptr);
    SpriteSeqPool* pool = GetSpriteSeqPool(task);
    const VECTOR a{1.0f, 0.0f, 100.0f}, b{2.0f, 0.0f, 100.0f}, v{0.0f, 1.0f, 0.0f};
    EXPECT_EQ(AddSpriteSeqParticle(task, &a, &v, 0.0f, 1.0f), reinterpret_cast<intptr_t>(pool));
    EXPECT_EQ(AddSpriteSeqParticle(task, &b, &v, 15.0f, 1.0f), reinterpret_cast<intptr_t>(pool));
    // A full pool takes nothing in: it returns 2 where success returns the pool's address, and
    // used stays at 2.
    EXPECT_EQ(AddSpriteSeqParticle(task, &b, &v, 0.0f, 1.0f), 2);
    EXPECT_EQ(pool->used, 2);
    EXPECT_EQ(pool->particles[1].cursor.key, 1); // sought to 15
    RemoveSpriteParticle(task, 0);
    EXPECT_EQ(pool->used, 1);
    // Slot 1 moves to the front of the used list, and the freed slot 0 goes to position 1 of the
    // free list, which equals the new used count.
    EXPECT_EQ(pool->usedList[0], 1);
    EXPECT_EQ(pool->freeList[1], 0);
}

TEST_F(SpriteDraw, PoolDropsFinishedParticlesAndDrawsTheRest) {
    const SeqForces forces{0.0f, 0.0f};
    Task* task = CreateSpriteSeqPool(4, &forces, GetAnimDemoSpriteKeys(), nullptr);
    ASSERT_NE(task, nullptr);
    const VECTOR p{0.0f, 0.0f, 100.0f}, v{0.0f, 0.0f, 0.0f};
    AddSpriteSeqParticle(task, &p, &v, 19.5f, 1.0f); // ends on the next step
    AddSpriteSeqParticle(task, &p, &v, 0.0f, 1.0f);
    AddSpriteSeqParticle(task, &p, &v, 19.5f, 1.0f);
    // The first and third particles finish in the same step, so removing entries during the walk
    // must not lose the middle one.
    ExecSpriteSeqPool(task);
    SpriteSeqPool* pool = GetSpriteSeqPool(task);
    EXPECT_EQ(pool->used, 1);
    EXPECT_EQ(pool->usedList[0], 1);
    EXPECT_EQ(Quads().size(), 1u);
    FreeTask(task);
}

TEST_F(SpriteDraw, SequenceTaskEndsWithItsSequence) {
    SpriteSeqTemplate t{};
    t.scale = 1.0f;
    t.keys = GetAnimDemoSpriteKeys();
    t.speed = 5.0f;
    VECTOR at{0.0f, 0.0f, 100.0f};
    Task* task = CreateSpriteSeqTask(&at, &t, 1);
    ASSERT_NE(task, nullptr);
    // At speed 5, four turns take the time through 5, 10, 15 and 20, giving four quads in all.
    for (int i = 0; i < 4; ++i)
        task->exec(task);
    EXPECT_EQ(Quads().size(), 4u);
    // The task is not freed inside its own turn, so the pointer may still be read here.
    EXPECT_EQ(task->exec, FreeTask); // ended at time 20: deleted on its next turn
}

TEST_F(SpriteDraw, GlintShowsOnlyBetweenDepthOneAnd500) {
    // GlintSprite is global while list_ belongs to the fixture, hence the reset to null at the
    // end.
    GlintSprite.texList = &list_;
    const float depths[] = {0.5f, 1.0f, 100.0f, 499.0f, 500.0f, 900.0f};
    // Both ends are excluded: 1 and 500 stay hidden, 499 shows.
    const bool shown[] = {false, false, true, true, false, false};
    for (int i = 0; i < 6; ++i) {
        SetUp();
        Task* task = CreateTask(kTaskFlagTaskWork, 3, nullptr);
        ASSERT_NE(task, nullptr);
        InitGlintTask(task);
        task->work->position = {0.0f, 0.0f, depths[i]};
        task->work->value = 0;
        task->exec(task);
        // Advances by the same amount whether or not the glint is shown.
        EXPECT_EQ(task->work->value, 1092u);
        FlushLateDraw();
        int sprites = 0;
        for (const DrawCall& c : Calls())
            sprites += c.op == DrawOp::Sprite3D;
        EXPECT_EQ(sprites > 0, shown[i]) << depths[i];
    }
    GlintSprite.texList = nullptr;
}

} // namespace
