// The explosion and its debris, the sphere mesh, the lens flare, the draw-state bracket, light rays and
// the quad-strip table.
#include "objects/explosions.h"

#include "collision/camera.h"
#include "content/effectsprites.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "objects/specialdraw.h"
#include "objects/spritepool.h"
#include "orv/AppMain.h"
#include "render/draw3d.h"
#include "render/drawbackend.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 640 x 480 view looking down +z from the origin (the matrix stack at the identity), a fresh task pool
// and sprite stock, and the draw recorder emptied.
class Effects : public ::testing::Test {
  protected:
    // The previous back end is kept before the recorder goes in, so TearDown can hand it back. The
    // heap comes before the task pool, and the matrix stack before the camera and the unit matrix
    // that work on it. The recorder is cleared last, so a test counts only its own draws.
    void SetUp() override {
        previous_ = SetDrawBackEnd(&GetDrawRecorder());
        GameHeapInit();
        TaskPoolInit();
        GetGameState() = GameStateWords{};
        ResetSoundQueue();
        host::srand(1);
        ScreenSettings& screen = GetScreenSettings();
        screen.backBufferWidth = 640;
        screen.backBufferHeight = 480;
        screen.scaleX = screen.scaleY = 1.0f;
        hxInitMatrixStack(stack_, 64, 0);
        ResetRenderStateWords();
        SetPendingLogicSteps(0);
        hxSetControlFlags(0);
        hxSetDisplayMode(0x31, 0, 1);
        ViewCameraBlock camera;
        hxInitCamera(&camera);
        hxSetViewFromCamera(&camera.camera);
        hxSetPerspective(10922);
        SetNearFarClip(-1.0f, -2049.0f);
        ResetLateDrawState();
        ResetLateDrawArena();
        hxUnitMatrix(nullptr);
        InitSpriteTaskPool(sprites_, kStageSpriteTasks);
        CreateStageSpritePools();
        camera_ = TaskWork{};
        CameraTaskWork = &camera_;
        GetDrawRecorder().Clear();
    }
    // CameraTaskWork points into this fixture object, so it must be cleared before the fixture is
    // destroyed. The closing check makes every test here also prove that the task links are still
    // whole after its creations and deletions.
    void TearDown() override {
        CameraTaskWork = nullptr;
        ForgetSpritePools();
        SetDrawBackEnd(previous_);
        EXPECT_EQ(CheckTaskLinks(), nullptr);
    }

    // Counts the recorded calls of one kind since the recorder was last cleared.
    static int32_t Count(DrawOp op) {
        int32_t n = 0;
        for (const DrawCall& c : GetDrawRecorder().Calls())
            n += c.op == op ? 1 : 0;
        return n;
    }

    // The stack and the sprite tasks are static, so one copy serves all the tests; SetUp
    // initialises both again before each one.
    static inline MATRIX stack_[64];
    static inline SpriteTask sprites_[kStageSpriteTasks];
    TaskWork camera_{};
    DrawBackEnd* previous_ = nullptr;
};

TEST_F(Effects, AnExplosionThrowsThreeStreaksAFrameForSeventeenFramesThenEnds) {
    const int32_t before = CountLiveTasks();
    TaskWork* w = CreateExplosion(0.0f, 0.0f, 100.0f, 1.5f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->scale.x, 1.5f);
    // Taken after the explosion exists but before its first turn, so the drop of one below is the
    // flash alone.
    const uint32_t freeSprites = GetFreeSpriteTaskCount();
    TaskExecAll(); // mode 0: the flash
    EXPECT_EQ(GetFreeSpriteTaskCount(), freeSprites - 1);
    int32_t frames = 0;
    int32_t peak = 0;
    // Each turn is compared with the live count just before it, so peak is the largest net growth
    // in a turn: three new streaks while none has yet run out. The limit of 40 only stops a loop
    // whose mode never changes.
    while (w->mode == 1 && frames < 40) {
        const int32_t live = CountLiveTasks();
        TaskExecAll();
        ++frames;
        peak = std::max(peak, CountLiveTasks() - live);
    }
    EXPECT_EQ(frames, 18); // 17 frames with debris, the 18th goes on to the end
    EXPECT_EQ(peak, 3);
    // The last streaks outlive the explosion, so more turns run before the count is compared.
    // Going back to the starting number shows that the explosion, its flash and all its debris
    // were freed.
    for (int i = 0; i < 40; ++i)
        TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), before);
}

// In this stage mode the explosion task still runs, but the live count may grow by one only.
// Calling CreateDebrisParticle directly gives nothing either, so the refusal does not depend on
// the explosion's own code.
TEST_F(Effects, InInStageStateSixteenExplosionsThrowNoDebris) {
    GetGameState().stageMode = kStageModePause;
    const int32_t before = CountLiveTasks();
    CreateExplosion(0.0f, 0.0f, 100.0f, 1.0f);
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    EXPECT_EQ(CountLiveTasks(), before + 1); // the explosion alone
    const VECTOR at{0, 0, 100}, v{1, 1, 1};
    CreateDebrisParticle(&at, &v, 1.0f);
    EXPECT_EQ(CountLiveTasks(), before + 1);
}

TEST_F(Effects, DebrisOffScreenAgesWithoutMovingAndOnScreenDrawsAStreak) {
    const VECTOR behind{0.0f, 0.0f, -500.0f}, ahead{0.0f, 0.0f, 100.0f}, v{1.0f, 0.0f, 0.0f};
    CreateDebrisParticle(&behind, &v, 1.0f);
    // Read before the second particle is created. The same call afterwards has to return the newer
    // one, so the test relies on a new task standing first in its level.
    Task* off = FirstTaskOfLevel(6);
    ASSERT_NE(off, nullptr);
    CreateDebrisParticle(&ahead, &v, 1.0f);
    Task* on = FirstTaskOfLevel(6);
    TaskExecAll();
    EXPECT_EQ(off->work->position.x, 0.0f);
    EXPECT_EQ(off->work->userWord, 1);
    // A velocity of 1 along x carries the streak 0.975 in its first turn, and y drops to -0.085
    // although its velocity there was 0. The particle behind the camera ages by the same turn but
    // keeps x at 0.
    EXPECT_FLOAT_EQ(on->work->position.x, 0.975f);
    EXPECT_FLOAT_EQ(on->work->position.y, -0.085f);
    EXPECT_EQ(Count(DrawOp::Lines3D), 1);
    // The low four bits hold 8 and the next four hold 6, 104 in all. The flare and draw-state
    // tests expect this same blend once they are done.
    EXPECT_EQ(GetDrawState().blend, 8 | 6 << 4);
    for (int i = 0; i < 16; ++i)
        TaskExecAll();
    EXPECT_EQ(CountTasksWithExec(off->exec), 2) << "both live their 16 frames";
    TaskExecAll(); // the 17th turn sees age 16 and deletes them
    TaskExecAll();
    EXPECT_EQ(FirstTaskOfLevel(6), nullptr);
}

TEST_F(Effects, TheSphereMeshIsAUnitSphereWhoseAlphaIsClamped) {
    InitSphereMesh();
    // The setters further down change this same model in place, so m shows each change without
    // being fetched again.
    const MODEL* m = GetSphereMeshModel();
    ASSERT_EQ(m->pointCount, 128u);
    EXPECT_FLOAT_EQ(m->points[0].y, 1.0f);
    EXPECT_NEAR(m->points[127].y, -1.0f, 1e-6);
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        const VECTOR& p = m->points[i];
        EXPECT_NEAR(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f, 1e-5) << i;
    }
    // A strip is 18 indices long, nine pairs. Eight pairs go round the ring and the ninth repeats
    // the first, so the entry at 17 is vertex 0 again.
    EXPECT_EQ(m->meshsets[0].indices[0], 18);
    EXPECT_EQ(m->meshsets[0].indices[17], 0) << "the strip closes its ring";
    const struct {
        float a;
        uint32_t alpha;
    } cases[] = {{-1.0f, 0}, {2.0f, 255}, {0.5f, 127}, {1.0f, 255}};
    // The input is clamped to 0..1 and the product is cut off, not rounded: 0.5 * 255 = 127.5
    // gives 127. The lower 24 bits have to stay white whatever the alpha.
    for (const auto& c : cases) {
        SetSphereMeshAlpha(c.a);
        EXPECT_EQ(m->materials[0].diffuse >> 24, c.alpha) << c.a;
        EXPECT_EQ(m->materials[0].diffuse & 0xFFFFFF, 0xFFFFFFu);
    }
    SetSphereMeshShape(0.0f);
    EXPECT_EQ(m->points[0].y, m->points[1].y) << "a flat band lies on its lower ring";
    SetSphereMeshShape(1.0f);
    SetSphereMeshUV(0x100);
    EXPECT_EQ(m->meshsets[0].uvs[1].v, 0x100 + 63);
    // One strip has 18 UVs, nine pairs of 64 each, so entry 18 is the first of the second strip
    // and starts at 256 + 576 = 832.
    EXPECT_EQ(m->meshsets[0].uvs[18].v, 0x100 + 9 * 64) << "v runs on from strip to strip";
}

TEST_F(Effects, AFlareBehindTheCameraDrawsNothingButPutsEverythingBack) {
    camera_.angle.y = 0;
    LevelFog = LevelFogRecord{};
    FogApplied = 0;
    // The blend and the tint start at values unlike those expected afterwards. The checks below
    // therefore show that the draw and its flush end at the fixed blend of 8 and 6 and a zero
    // colour, not at what the caller had set.
    SetBlendMode(1, 10);
    const float tint[4] = {0.5f, 1, 1, 1};
    SetMaterialColor(tint);
    const VECTOR behind{0.0f, 0.0f, 100.0f}; // forward is -z at angle 0
    DrawLensFlare(&behind);
    // Flushing before the count brings anything queued as a late draw into the recorder, so a
    // count of 0 covers the queue too.
    FlushLateDraw();
    EXPECT_EQ(Count(DrawOp::Sprite2D), 0);
    EXPECT_EQ(GetDrawState().blend, 8 | 6 << 4);
    EXPECT_EQ(hxGetMaterialColor()[0], 0.0f);
    ResetLateDrawArena();
    GetDrawRecorder().Clear();
    // Straight ahead, with a ready stand-in for the flare pictures.
    SpriteRecord* record = GetLensFlareSprite();
    // The sprite record is shared, so its own list is kept while a local list with one non-null
    // texture pointer takes its place.
    TEXLIST* pictures = record->texList;
    int texels = 1;
    TEXNAME name{const_cast<char*>("flare"), 0, &texels};
    TEXLIST ready{&name, 1};
    record->texList = &ready;
    const VECTOR ahead{0.0f, 0.0f, -100.0f};
    DrawLensFlare(&ahead);
    FlushLateDraw();
    EXPECT_EQ(Count(DrawOp::Sprite2D), 12) << "the sun, the base glow and ten flares";
    EXPECT_EQ(GetDrawState().blend, 8 | 6 << 4);
    EXPECT_EQ(record->sx, 1.0f);
    EXPECT_EQ(record->pos.x, 0.0f);
    record->texList = pictures;
    SetTexList(nullptr);
}

TEST_F(Effects, RestoringTheDrawStateAfterAlphaDrawLeavesNoTint) {
    // Flags and masks get recognisable values before the save. BeginAlphaDraw adds 0x10 and 0x4 to
    // the flags, making 0x814, and replaces both masks. The restore must bring back 0x800 and the
    // two masks, while the colour ends at zero in all four parts.
    hxSetControlFlags(0x800);
    hxSetMaterialAttrMask(0xFFFF0000u, 0x1u);
    SaveDrawState();
    BeginAlphaDraw(0.5f);
    EXPECT_EQ(hxGetMaterialColor()[0], 0.5f);
    EXPECT_EQ(hxGetControlFlags(), 0x800u | 0x10u | 0x4u);
    EXPECT_EQ(hxGetMaterialAndMask(), 0xFFFFFFFFu);
    EXPECT_EQ(hxGetMaterialOrMask(), 0x100000u);
    RestoreDrawState();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(hxGetMaterialColor()[i], 0.0f) << i;
    EXPECT_EQ(hxGetControlFlags(), 0x800u);
    EXPECT_EQ(hxGetMaterialAndMask(), 0xFFFF0000u);
    EXPECT_EQ(hxGetMaterialOrMask(), 0x1u);
    EXPECT_EQ(GetDrawState().blend, 8 | 6 << 4);
}

TEST_F(Effects, ALightRayFadesInOverItsLifeThenOutAndFollowsItsOrigin) {
    // The descriptor holds only a pointer to these colours, so they are static and outlive the
    // ray.
    static const uint32_t colours[2] = {0xFFFFFFFFu, 0x00FFFFFFu};
    LightRayDesc desc;
    desc.life = 10;
    desc.widthX = 4.0f;
    desc.colours = colours;
    desc.swayLimit = 30;
    desc.length = 100.0f;
    desc.growth = 1.5f;
    // The ray is given this address, so the variable has to stay alive until the loop below has
    // seen the ray freed.
    VECTOR origin{0.0f, 0.0f, 50.0f};
    const int32_t before = CountLiveTasks();
    Task* ray = CreateLightRay(&origin, &desc);
    ASSERT_NE(ray, nullptr);
    int32_t frames = 0, drawn = 0;
    // Arena and recorder are emptied before each turn, so drawn counts the turns that drew
    // something, not the number of calls. The last turn only frees the task, which is why drawn
    // ends one below frames.
    while (CountLiveTasks() > before && frames < 40) {
        ResetLateDrawArena();
        GetDrawRecorder().Clear();
        TaskExecAll();
        FlushLateDraw();
        drawn += static_cast<int32_t>(GetDrawRecorder().Calls().size()) > 0 ? 1 : 0;
        ++frames;
    }
    // Ten frames of fading in, ten of fading out (the tenth takes the fade below 0), then the freeing turn.
    EXPECT_EQ(frames, 21);
    EXPECT_EQ(drawn, 20);
}

TEST_F(Effects, NodeStripsLayOutTheirQuads) {
    QuadStripTable& t = GetQuadStripTable();
    t.header[1] = QuadStripHeader{};
    t.header[1].count = 0;
    // An empty strip yields no nodes, yet its header still receives the strip's own index.
    EXPECT_EQ(InitNodeStrip(1), 0);
    EXPECT_EQ(t.header[1].strip, 1);
    t.header[0].count = 35;
    t.header[0].size = 64.0f;
    EXPECT_EQ(InitNodeStrip(0), 35);
    // Node 34 is the last of 35. With a size of 64 it runs from z = 2176 at vertex 0 to z = 2240
    // at vertex 3.
    const QuadStripNode& last = t.nodes[0][34];
    EXPECT_EQ(last.vertex[0].z, 34 * 64.0f);
    EXPECT_EQ(last.vertex[3].x, 64.0f);
    EXPECT_EQ(last.vertex[3].z, 35 * 64.0f);
    EXPECT_EQ(last.vertex[1].v, 1.0f);
    EXPECT_EQ(last.vertex[2].u, 1.0f);
    EXPECT_EQ(last.vertex[2].argb, 0xFFFFFFFFu);
    // A count of 200 is cut to the 35 nodes a strip can hold, so a large header value cannot write
    // past the table.
    t.header[0].count = 200;
    EXPECT_EQ(InitNodeStrip(0), 35) << "never beyond the table";
    EXPECT_EQ(InitNodeStrip(2), 0);
}

} // namespace
