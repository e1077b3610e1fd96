/*
 * Runs a ring of posts as a single task: each frame every post takes one step of its state
 * machine, the shared collider is registered while the fence is active, and the posts and the
 * lightning between neighbours are drawn. Creation places the posts, builds the collision boxes
 * and leaves the task idle. Starting swaps in a one-frame step that places the posts anew and
 * hands over to the per-frame step. Shutting down drops the collider at once and gives the posts
 * random delays, after which they fade, blow up and vanish. The free functions reach the task
 * through g_fence.
 */
#include "bosses/kessikfence.h"

#include "bosses/bossbundle.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikeffects.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/kessikart.h"
#include "content/kessikbundle.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadius = 190.0f;
constexpr float kDropBase = 1052.0901f, kDropSpread = 100.0f, kDropHalf = 50.0f;
constexpr float kLandHeight = 742.684f;
// The fall gains 0.1 a frame down to -3.0. A landing at -0.2 or faster is turned round at half
// speed, so -3.0 becomes 1.5 upward; a slower one ends the bouncing.
constexpr float kFallStep = 0.1f, kFallTop = -3.0f, kBounceSpeed = -0.2f, kBounceKeep = -0.5f;
constexpr float kChargeIn = 1.0f / 45.0f, kChargeOut = 1.0f / 90.0f;
constexpr int32_t kBlowFrames = 240, kShutDelay = 29;
constexpr float kPostBlastLift = 15.0f, kPostBlastSpread = 6.0f, kPostImpactSpread = 4.0f;
constexpr float kPostBlastSize = 0.5f, kPostBlastSizeSpread = 0.3f;
constexpr int32_t kPostStep = 0x2000, kPostTurn = 0x4000;
constexpr int32_t kBoltPoints = 6;
// Points 0 to 2 are one side of a post from top to bottom and 3 to 5 the other side at the same
// heights. Lightning row i runs from point i of a post to point i + 3 of the next.
constexpr VECTOR kBoltLocal[kBoltPoints] = {{4.94f, 20.4f, 0.28f},  {4.94f, 15.3f, 0.28f},
                                            {4.94f, 9.975f, 0.28f}, {-4.94f, 20.4f, 0.28f},
                                            {-4.94f, 15.3f, 0.28f}, {-4.94f, 9.975f, 0.28f}};
constexpr float kShapeInward = 5.0f, kUpperLift = 30.0f;
constexpr int32_t kShapeCount = 2 * kKessikPosts;
constexpr uint32_t kFenceKind = 4;
constexpr float kBroadRadius = 1000.0f;
constexpr float kPostScaleY = 1.5f;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;
constexpr int32_t kBoltFrames = 12;
constexpr int32_t kFirstBoltTexture = kKessikFirstLightningTexture;
constexpr float kBoltWidth = 3.0f, kBoltDrop = 1.0f;

// The order counts: StepPost and FenceDisplay compare with < and >, so a new state has to keep the
// landed ones after kPostDropping.
enum : int32_t {
    kPostIdle = 0,
    kPostDropping = 1,
    kPostLanded = 2,
    kPostCharged = 3,
    kPostFading = 4,
    kPostBlowing = 5,
    kPostGone = 6,
};

struct Post {
    VECTOR pos;
    float fallSpeed;
    int32_t heading;
    VECTOR bolt[kBoltPoints];
    int32_t frame;
    float charge;
    int32_t state;
    // Has two uses: after a shutdown the frames until fading, with 0 for no shutdown, and in
    // kPostBlowing the frames of explosions left.
    int32_t delay;
};
struct Fence {
    Post posts[kKessikPosts];
    int32_t active;
};

// The two lightning quads: the upper and the lower half of a frame.
struct BoltRecord {
    uint32_t colourA, colourB;
    float uv[4][2];
};
BoltRecord g_bolts[2] = {
    {0xFFFFFFFFu, 0xFFFFFFFFu, {{0.0f, 0.5f}, {0.0f, 0.0f}, {1.0f, 0.5f}, {1.0f, 0.0f}}},
    {0xFFFFFFFFu, 0xFFFFFFFFu, {{0.0f, 1.0f}, {0.0f, 0.5f}, {1.0f, 1.0f}, {1.0f, 0.5f}}},
};

Task* g_fence = nullptr;

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
Fence* FenceOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<Fence*>(task->work->user0.p) : nullptr;
}

// Called at creation and again at the start. Ground places and headings come out the same both
// times and only the heights and lightning frames are random, so the boxes built after the first
// call stay right.
void PlacePosts(Fence* f) {
    for (int32_t k = 0; k < kKessikPosts; ++k) {
        Post& p = f->posts[k];
        const int32_t a = k * kPostStep;
        const float y = kDropBase + kDropSpread * RandomUnit() - kDropHalf;
        p = Post{};
        p.pos = VECTOR{kRadius * hxCos(a), y, kKessikArenaCentre.z + kRadius * hxSin(a)};
        p.heading = a + kPostTurn;
        p.frame = host::rand() & 0x7FFF;
    }
}

void BoltPoints(Post& p) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, p.pos.x, p.pos.y, p.pos.z);
    hxRotateY(&m, -p.heading);
    for (int32_t i = 0; i < kBoltPoints; ++i)
        hxTransformPoint(&m, &kBoltLocal[i], &p.bolt[i]);
}

void BuildShapes(TaskWork* w, const Fence* f) {
    for (int32_t k = 0; k < kKessikPosts; ++k) {
        const Post& a = f->posts[k];
        const Post& b = f->posts[(k + 1) % kKessikPosts];
        // Midpoint of post k's first point and post k + 1's fifth, taken without the posts' turns.
        const VECTOR m{(a.pos.x + kBoltLocal[0].x + b.pos.x + kBoltLocal[4].x) * 0.5f, 0.0f,
                       (a.pos.z + kBoltLocal[0].z + b.pos.z + kBoltLocal[4].z) * 0.5f};
        const float dx = kKessikArenaCentre.x - m.x, dz = kKessikArenaCentre.z - m.z;
        const float l = std::sqrt(dx * dx + dz * dz);
        const float ix = l > 0.0f ? dx / l * kShapeInward : 0.0f,
                    iz = l > 0.0f ? dz / l * kShapeInward : 0.0f;
        // Half the sum of two headings can be half a turn off after the 16-bit wrap, which leaves
        // a box unchanged. For posts 0 and 1, 0x4000 + 0x6000 is 0xA000, read as -0x6000; halved
        // and negated it gives 0x3000, half a turn from -0x5000.
        const int32_t turn =
            -static_cast<int32_t>(static_cast<int16_t>((a.heading + b.heading) & 0xFFFF) / 2);
        if (CollisionShape* s = GetCollisionShape(w, k)) {
            // The lower box sits 5 towards the arena centre from the line between the posts, the
            // upper one right on that line and 30 higher.
            s->offset = VECTOR{m.x + ix, kKessikDeckHeight, m.z + iz};
            s->rot = ANGLE3{0, turn, 0};
        }
        if (CollisionShape* s = GetCollisionShape(w, k + kKessikPosts)) {
            s->offset = VECTOR{m.x, kKessikDeckHeight + kUpperLift, m.z};
            s->rot = ANGLE3{0, turn, 0};
        }
    }
}

void StepPost(Post& p, const Post& next) {
    switch (p.state) {
    case kPostIdle:
        p.state = kPostDropping;
        break;
    case kPostDropping:
        p.fallSpeed = std::max(kFallTop, p.fallSpeed - kFallStep);
        p.pos.y += p.fallSpeed;
        if (p.pos.y < kLandHeight) {
            p.pos.y = kLandHeight;
            if (p.fallSpeed <= kBounceSpeed) {
                p.fallSpeed *= kBounceKeep;
            } else {
                p.fallSpeed = 0.0f;
                BoltPoints(p);
                p.state = kPostLanded;
            }
        }
        break;
    case kPostLanded:
        if (next.state > kPostDropping && p.charge < 1.0f) {
            p.charge += kChargeIn;
            if (p.charge >= 1.0f) {
                p.charge = 1.0f;
                p.state = kPostCharged;
            }
        }
        // Falls through so that a shutdown delay also runs for a post that is not fully charged
        // yet.
        [[fallthrough]];
    case kPostCharged:
        if (p.delay != 0) {
            if (--p.delay == 0) p.state = kPostFading;
        }
        break;
    case kPostFading:
        p.charge -= kChargeOut;
        if (p.charge <= 0.0f) {
            p.charge = 0.0f;
            p.state = kPostBlowing;
            p.delay = kBlowFrames;
        }
        break;
    case kPostBlowing:
        // The gap between explosions shrinks with the countdown: the divisor is 13 at 239 frames
        // left, 7 at 100 and 2 below 20, so the bursts grow denser towards the end.
        if (--p.delay < 1) {
            p.state = kPostGone;
        } else if (p.delay % (p.delay / 20 + 2) == 0) {
            const VECTOR at{p.pos.x, p.pos.y + kPostBlastLift, p.pos.z};
            KessikCreateExplosion(at, kPostBlastSpread, kPostBlastSize + kPostBlastSizeSpread * RandomUnit());
        }
        break;
    default:
        break;
    }
    if ((p.state == kPostFading || p.state == kPostBlowing) && !DrawsSkipped()) {
        const VECTOR at{p.pos.x, p.pos.y + kPostBlastLift, p.pos.z};
        KessikCreateImpact(at, kPostImpactSpread);
    }
    if (!DrawsSkipped()) ++p.frame;
}

void FenceDisplay(Task* task) {
    const Fence* f = FenceOf(task);
    if (f == nullptr || DrawsSkipped()) return;
    if (OBJECT* post = KessikBattleBlock.loaded ? BossBundleObject(kKessikPostAt) : nullptr) {
        KessikSetBossTexList();
        for (const Post& p : f->posts) {
            if (p.state == kPostGone) continue;
            hxPushCurrentMatrix();
            hxTranslate(nullptr, p.pos.x, p.pos.y, p.pos.z);
            hxRotateY(nullptr, -p.heading);
            hxScale(nullptr, 1.0f, kPostScaleY, 1.0f);
            DrawObjectClip(post, kPostScaleY);
            hxPopMatrix1();
        }
    }
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    for (int32_t k = 0; k < kKessikPosts; ++k) {
        const Post& p = f->posts[k];
        const Post& next = f->posts[(k + 1) % kKessikPosts];
        if (p.state < kPostLanded || p.state == kPostGone) continue;
        // Three rows per gap; adding i gives each row a different lightning frame of the same
        // post.
        for (int32_t i = 0; i < 3; ++i)
            DrawKessikBoltSegment(p.bolt[i], next.bolt[i + 3], p.frame + i);
    }
    SetBlendMode(1, kBlendInverse);
}

void FenceExec(Task* task) {
    Fence* f = FenceOf(task);
    if (f == nullptr) return;
    // Posts step in index order, so the last one sees the new state of post 0, while the others
    // see their neighbour's state from the frame before.
    for (int32_t k = 0; k < kKessikPosts; ++k)
        StepPost(f->posts[k], f->posts[(k + 1) % kKessikPosts]);
    if (f->active) RegisterCollision(task->work);
    FenceDisplay(task);
}

void FenceDrop(Task* task) {
    Fence* f = FenceOf(task);
    if (f == nullptr) return;
    f->active = 1;
    PlacePosts(f);
    task->exec = FenceExec;
}

void FenceDestroy(Task* task) {
    if (g_fence == task) g_fence = nullptr;
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

void FenceIdle(Task*) {}

CollisionShape FenceShape(bool upper) {
    CollisionShape s{};
    s.form = ShapeBox;
    s.push = 0x07;
    s.damage = upper ? 0xE0 : 0xE2;
    s.flags = ShapeDamageable | ShapeWorldOffset;
    s.a = 100.0f;
    s.b = upper ? 30.0f : 13.0f;
    s.c = upper ? 5.0f : 1.0f;
    return s;
}

} // namespace

Task* CreateKessikFence() {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, FenceIdle);
    if (task == nullptr) return nullptr;
    CollisionShape shapes[kShapeCount];
    for (int32_t k = 0; k < kShapeCount; ++k)
        shapes[k] = FenceShape(k >= kKessikPosts);
    // The destructor is set only at the end of this function, so the failure paths free a task
    // that has no record to release.
    if (CreateCollision(task, shapes, kShapeCount, kFenceKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    SetCollisionRadius(task->work->collision, kBroadRadius);
    auto* f = static_cast<Fence*>(GameCalloc(1, sizeof(Fence)));
    if (f == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = f;
    task->work->position = kKessikArenaCentre;
    PlacePosts(f);
    BuildShapes(task->work, f);
    task->destructor = FenceDestroy;
    task->display = FenceDisplay;
    g_fence = task;
    return task;
}

void KessikFenceStart() {
    if (g_fence != nullptr) g_fence->exec = FenceDrop;
}

void KessikFenceShutDown() {
    Fence* f = FenceOf(g_fence);
    if (f == nullptr) return;
    // The collider stops with this call, but the lightning is still drawn until its post reaches
    // kPostGone. The delays come out as 1 to 29 frames and start to run once a post has landed.
    f->active = 0;
    for (Post& p : f->posts)
        p.delay = 1 + static_cast<int32_t>(static_cast<float>(kShutDelay) * RandomUnit());
}

void DrawKessikBoltSegment(const VECTOR& from, const VECTOR& to, int32_t n) {
    if (DrawsSkipped()) return;
    // Wraps n into 0..11 for negative n too: -1 gives 11. Bit 0 then picks the upper or lower half
    // of a texture and frame / 2 one of six textures, so frame 7 is the lower half of texture 3,
    // counted from 0.
    const int32_t frame = ((n % kBoltFrames) + kBoltFrames) % kBoltFrames;
    const BoltRecord& r = g_bolts[frame & 1];
    const VECTOR s{from.x, from.y - kBoltDrop, from.z};
    const VECTOR e{to.x, to.y - kBoltDrop, to.z};
    const PreparedVertex3D quad[4] = {
        {s.x, s.y, s.z, r.uv[0][0], r.uv[0][1], r.colourA},
        {s.x + kBoltWidth, s.y + kBoltWidth, s.z, r.uv[1][0], r.uv[1][1], r.colourB},
        {e.x, e.y, e.z, r.uv[2][0], r.uv[2][1], r.colourA},
        {e.x + kBoltWidth, e.y + kBoltWidth, e.z, r.uv[3][0], r.uv[3][1], r.colourB},
    };
    // Depth writes are off for the see-through quad, so that it does not hide what is drawn later
    // behind it, and go back on for the rest of the scene.
    SetZWrite(false);
    hxSetTextureByGlobalIndex(kFirstBoltTexture + frame / 2);
    DrawPreparedPolygon3D(quad, 4, 1);
    SetZWrite(true);
}

void KessikSetBoltAlpha(int32_t alpha) {
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24;
    for (BoltRecord& r : g_bolts) {
        r.colourA = (r.colourA & 0x00FFFFFFu) | a;
        r.colourB = (r.colourB & 0x00FFFFFFu) | a;
    }
}

int32_t KessikGetBoltAlpha() {
    return static_cast<int32_t>(g_bolts[0].colourA >> 24);
}

bool KessikFenceActive() {
    const Fence* f = FenceOf(g_fence);
    return f != nullptr && f->active != 0;
}

int32_t KessikPostState(int32_t post) {
    const Fence* f = FenceOf(g_fence);
    return f != nullptr && post >= 0 && post < kKessikPosts ? f->posts[post].state : -1;
}

VECTOR KessikPostPosition(int32_t post) {
    const Fence* f = FenceOf(g_fence);
    return f != nullptr && post >= 0 && post < kKessikPosts ? f->posts[post].pos : VECTOR{};
}
