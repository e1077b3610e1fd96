/*
 * Runs the item icon row, the number drawing, the object tree walk and the attack trail against a
 * recorder that captures draw calls instead of showing them. Tests call a task's exec by hand, one
 * call per frame, and then inspect the recorded calls. The fixture swaps in its own texture lists
 * and puts the old bindings back, because the sprites and the level are globals that outlast a
 * test.
 */
#include <gtest/gtest.h>

#include "../lib3d/drawfixture.h"
#include "Advertise/hud.h"
#include "collision/camera.h"
#include "gameheap.h"
#include "gamestate.h"
#include "itemicons.h"
#include "objects/effects.h"
#include "objects/gameshared.h"
#include "render/screentextures.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "task.h"

namespace {

class HudDraw : public DrawTest {
  protected:
    void SetUp() override {
        // The pools come first, since the tasks in these tests are taken from them.
        GameHeapInit();
        TaskPoolInit();
        DrawTest::SetUp();
        ItemIconRowInit();
        iconList_ = ItemIconSprite.texList;
        ItemIconSprite.texList = &list_;
        HudDigitTexList = &list_;
        FlushLateDraw(); // a closed queue draws at once: every call shows up as it is made
        SetTexList(&list_);
        Recorder().Clear();
    }
    void TearDown() override {
        SetTexList(nullptr);                // the fixture's list dies with it
        ItemIconSprite.texList = iconList_; // the start-up's binding
        HudDigitTexList = nullptr;
        CurrentLevel = 0;
    }
    TEXLIST* iconList_ = nullptr;
    std::vector<DrawCall> Sprites() {
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls())
            if (c.op == DrawOp::Sprite2D) out.push_back(c);
        return out;
    }
    Task* RowTask() {
        // The start function replaces exec, so after this one call the task holds either the row's
        // own step or the one that destroys it.
        Task* task = CreateTask(kTaskFlagTaskWork, 2, ItemIconRowTaskStart);
        task->exec(task);
        return task;
    }
};

TEST_F(HudDraw, PushedIconShrinksToItsSizeIn38Frames) {
    Task* task = RowTask();
    EXPECT_EQ(task->exec, ItemIconRowExec);
    ItemIconRowPush(7);
    // This run only changes the state, so the first icon is drawn on the next one.
    task->exec(task); // the row appears
    EXPECT_TRUE(Sprites().empty());
    std::vector<float> drawn;
    for (int frame = 0; frame < 40; ++frame) {
        Recorder().Clear();
        task->exec(task);
        const std::vector<DrawCall> s = Sprites();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].args[0], 7);
        drawn.push_back(static_cast<const SpriteRecord*>(s[0].object)->sx);
    }
    // Frame n draws (2.5 - 0.04 n) * 0.8. Frame 37 is still at 1.02, drawn as 0.816; frame 38
    // would be 0.98 and is held at 1.0, drawn as 0.8.
    EXPECT_FLOAT_EQ(drawn[0], 2.5f * 0.8f);
    EXPECT_GT(drawn[37], 0.8f); // 38 steps of 0.04 bring 2.5 down to the floor of 1.0
    EXPECT_EQ(drawn[38], 0.8f);
    EXPECT_EQ(drawn[39], 0.8f);
}

TEST_F(HudDraw, RowSlidesOutAfter152QuietFrames) {
    Task* task = RowTask();
    ItemIconRowPush(1);
    task->exec(task);
    int frames = 0;
    // Mode 1 is the row standing, 2 the row sliding out and 0 the row at rest. The limit of 1000
    // keeps a mode that never changes from hanging the test.
    while (task->work->mode == 1 && frames < 1000) {
        task->exec(task);
        ++frames;
    }
    EXPECT_EQ(frames, 152);
    int out = 0;
    while (task->work->mode == 2 && out < 1000) {
        task->exec(task);
        ++out;
    }
    EXPECT_EQ(out, 32);
    EXPECT_EQ(task->work->mode, 0);
}

TEST_F(HudDraw, HiddenHudDrawsNoIconsAndGardenDropsTheTask) {
    Task* task = RowTask();
    ItemIconRowPush(1);
    HudVisibility = -1;
    // Two runs are needed: the first makes the row appear, and the second would draw the icon if
    // the HUD were visible.
    task->exec(task);
    task->exec(task);
    EXPECT_TRUE(Sprites().empty());
    HudVisibility = 0;
    CurrentLevel = 40;
    Task* garden = RowTask();
    EXPECT_EQ(garden->exec, DestroyTaskExec);
    ItemIconRowPush(2); // the list still works
    // The id pushed before the garden's start is still there, so starting another row task does
    // not empty the list.
    EXPECT_EQ(ItemIconRowCount(), 2);
}

TEST_F(HudDraw, NumbersAreLimitedToTheirDigits) {
    const NumberLayout layout{100.0f, 50.0f, 1.0f, 1.0f, 16.0f, 0.0f};
    struct Case {
        int32_t value, digits;
        std::vector<int32_t> shown;
    };
    // A value too large for its digits shows all nines, and a negative one shows zeros: 150 in two
    // digits is 99, -5 is 00.
    const Case cases[] = {
        {150, 2, {9, 9}}, {-5, 2, {0, 0}}, {123456, 5, {9, 9, 9, 9, 9}}, {407, 3, {4, 0, 7}}};
    for (const Case& c : cases) {
        Recorder().Clear();
        DrawNumber(&layout, c.value, c.digits);
        const std::vector<DrawCall> s = Sprites();
        ASSERT_EQ(s.size(), c.shown.size());
        for (size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(s[i].args[0], c.shown[i]) << c.value;
    }
    // The recorder still holds the last case, 407. Its third digit sits two advances of 16 into
    // the row, hence 32.
    const std::vector<DrawCall> s = Sprites();
    EXPECT_EQ(s[2].args[1], 32);
}

TEST_F(HudDraw, TimeHasAColonBetweenTwoPairs) {
    const NumberLayout layout{100.0f, 50.0f, 1.0f, 1.0f, 16.0f, 0.0f};
    DrawColonNumberPair(&layout, 3, 7);
    const std::vector<DrawCall> s = Sprites();
    ASSERT_EQ(s.size(), 5u);
    // Each number is padded to two digits, so 3 and 7 read 03:07; animation 10 is the colon.
    const int32_t anims[] = {0, 3, 10, 0, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s[i].args[0], anims[i]);
}

} // namespace

namespace {

class SharedDraw : public HudDraw {};

std::vector<DrawCall> Models() {
    std::vector<DrawCall> out;
    for (const DrawCall& c : GetDrawRecorder().Calls())
        if (c.op == DrawOp::Model) out.push_back(c);
    return out;
}

TEST_F(SharedDraw, OverrideListSkipsOrReplacesNodes) {
    MODEL model{};
    OBJECT leaf{}, skipped{}, root{};
    for (OBJECT* n : {&leaf, &skipped, &root}) {
        n->model = &model;
        n->scl = {1.0f, 1.0f, 1.0f};
        // Every node is marked hidden with no children, so drawing all three proves that this walk
        // ignores the flags.
        n->flags = kObjHidden | kObjNoChildren; // flags are not read here
    }
    root.pos = {1.0f, 0.0f, 0.0f};
    skipped.pos = {0.0f, 100.0f, 0.0f};
    leaf.pos = {0.0f, 0.0f, 5.0f};
    root.child = &skipped;
    skipped.child = &leaf;
    // A pair of nulls ends an override list, so this one overrides nothing.
    const NodeOverride none[] = {{nullptr, nullptr}};
    DrawObjectTreeOverride(&root, none);
    ASSERT_EQ(Models().size(), 3u);
    Recorder().Clear();
    // A node listed without a replacement is left out, but the walk still goes on to its children.
    const NodeOverride skip[] = {{&skipped, nullptr}, {nullptr, nullptr}};
    DrawObjectTreeOverride(&root, skip);
    const std::vector<DrawCall> drawn = Models();
    ASSERT_EQ(drawn.size(), 2u);
    // The skipped node's transform is not applied: its child sits at root + leaf.
    EXPECT_EQ(drawn[1].world.m[3][0], 1.0f);
    EXPECT_EQ(drawn[1].world.m[3][1], 0.0f);
    EXPECT_EQ(drawn[1].world.m[3][2], 5.0f);
    // Each matrix pushed on the way down must be popped again, including for the skipped node.
    EXPECT_EQ(hxMatrixDepth(), 1);
}

TEST_F(SharedDraw, AttackTrailFadesFor18Frames) {
    TaskWork camera{};
    CameraTaskWork = &camera;
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 6, AttackTrailExec);
    ASSERT_NE(task, nullptr);
    task->work->position = {0.0f, 10.0f, 0.0f};
    task->work->scale = {10.0f, 10.0f, 0.0f};
    int quads = 0;
    int frames = 0;
    // The trail ends itself by changing exec, which is what stops the loop.
    while (task->exec == AttackTrailExec && frames < 100) {
        Recorder().Clear();
        task->exec(task);
        ++frames;
        for (const DrawCall& c : Calls())
            quads += c.op == DrawOp::Polygon3D || c.op == DrawOp::Polygon3DLate;
    }
    // The camera is a local variable, so the global must let go of it before the test returns.
    CameraTaskWork = nullptr;
    EXPECT_EQ(frames, 18);
    EXPECT_EQ(quads, 17); // the last frame ends the task without drawing
    // The leading corners moved away by 1% per frame after the first.
    EXPECT_GT(task->work->scale.x, 10.0f);
}

} // namespace
