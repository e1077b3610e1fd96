/*
 * Keeps a private copy of each leg's model tree, moves its joints by fixed steps per frame, and
 * runs the stomp's shock and the glow round the feet. BremmockLegsInit must come first: it clones
 * the trees and stores pointers straight into the cloned joints, so a blend step changes what
 * DrawCopy draws with nothing to copy back. A lift, lower or pose call only works out the steps;
 * BremmockLegsStep applies them, with one frame count and one blend kind shared by all four legs.
 * The shock task spawns a wave and a ring task on each run, and these then live by themselves.
 */
#include "bosses/bremmocklegs.h"

#include "bosses/bremmockboss.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/bremmockart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <cmath>

BremmockLegBlock BremmockLegs = {};

namespace {

// Whole turns of the lift, with 65536 to a circle. BremmockLegLift divides them by 40 and drops
// the remainder, so joint 1 turns by -236 a frame and ends at -9440, not -9464.
constexpr int32_t kLiftJoint1Z = -9464, kLiftJoint2Z = 2728, kLiftJoint3X = 6736;
struct PoseRow {
    int32_t angles[9];
    float position[3];
};
constexpr PoseRow kWalkPose[kBremmockLegs] = {
    {{-252, 17, 19470, 0, 0, 20102, -641, 250, 41}, {0.01f, -4.517f, -0.036f}},
    {{-32572, -32675, -5123, 0, 0, 15797, -4510, 32556, 44}, {0.005f, -0.189f, 0.035f}},
    {{-32585, -32664, -4605, 0, 0, 14853, 4084, -204, 45}, {0.01f, -0.189f, 0.036f}},
    {{32504, -32765, -13928, 0, 0, 20929, 836, -32508, 42}, {-0.01f, -4.382f, 0.036f}},
};
constexpr float kRaise = 35.0f;
constexpr float kGroundHeight = -1.36f;
constexpr float kShockReach = 74.0f;
constexpr int32_t kShockFrames = 30;
// The shock's overall collision radius, set once. It has to stay above kShockReach, or the edge of
// the full-grown cylinder would lie beyond it.
constexpr float kShockBroad = 100.0f;
constexpr int32_t kEffectLevel = 6;
constexpr float kWaveStart = 20.0f, kWaveGrowth = 2.32f, kWaveHeight = 3.0f;
constexpr float kRingStart = 3.0f, kRingGrowth = 1.5f;
constexpr int32_t kRingQuads = 12, kRingStep = 5461;
constexpr float kRingColourScale = 0.031f;
constexpr int32_t kRingPrimitiveFlags = 0x60; // vertex colours, untextured, depth tested
constexpr float kLifeStep = 1.0f / 30.0f;
constexpr int32_t kLateFlags = 4;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr float kGlowSide = 5.7f, kGlowSize = 40.0f, kGlowFadeStep = 0.01f, kSparkSpread = 10.0f;
constexpr int32_t kWobbleStep = 910;
constexpr int32_t kGlowSpriteFlags = 34, kGlowLateFlags = 4;
constexpr float kGlowClip = 50.0f;

const CollisionShape kShockShape = {0,    ShapeCylinder, 0x70, 0xEF, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                    0.0f, 1.0f,          0.0f, 0.0f, {0, 0, 0}};

struct GlowState {
    float clock;
    uint16_t wobbleCounter;
    float wobble;
    float fade[kBremmockLegs];
};
GlowState g_glow = {};

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Copies a node and, by recursion, what hangs below it. A failed allocation ends that branch with
// null, so the caller must test that the nodes it needs are there.
BremmockLegNode* CloneNode(const OBJECT* source, bool withSiblings) {
    if (source == nullptr) return nullptr;
    auto* n = static_cast<BremmockLegNode*>(GameCalloc(1, sizeof(BremmockLegNode)));
    if (n == nullptr) return nullptr;
    n->position = source->pos;
    n->angles[0] = source->ang.x;
    n->angles[1] = source->ang.y;
    n->angles[2] = source->ang.z;
    n->scale = source->scl;
    n->model = source->model;
    n->child = CloneNode(source->child, true);
    n->sibling = withSiblings ? CloneNode(source->sibling, true) : nullptr;
    return n;
}

// Node, children and their siblings (not the node's own siblings).
void SetHidden(OBJECT* node, bool hidden) {
    if (node == nullptr) return;
    node->flags = hidden ? node->flags | kObjHidden : node->flags & ~kObjHidden;
    for (OBJECT* c = node->child; c != nullptr; c = c->sibling)
        SetHidden(c, hidden);
}

void CopyOut(const BremmockLeg& leg, int32_t* angles, float* position) {
    for (int32_t i = 0; i < 3; ++i) {
        angles[i] = leg.joint1[i];
        angles[3 + i] = leg.joint2[i];
        angles[6 + i] = leg.joint3[i];
        position[i] = leg.joint4[i];
    }
}

// Gives the nine angles one index, three to a joint: for 5, 5 / 3 = 1 and 5 % 3 = 2, so joint 2's
// z angle. The rest and step arrays use the same order.
int32_t* JointAngle(BremmockLeg& leg, int32_t i) {
    int32_t* joints[3] = {leg.joint1, leg.joint2, leg.joint3};
    return &joints[i / 3][i % 3];
}

void BremmockLegRestore(BremmockLeg& leg) {
    for (int32_t i = 0; i < 9; ++i)
        *JointAngle(leg, i) = leg.restAngles[i];
    for (int32_t i = 0; i < 3; ++i)
        leg.joint4[i] = leg.restPosition[i];
}

// A copy that is not null also promises set joint pointers, since BremmockLegsInit clears the copy
// of a leg whose chain is incomplete.
bool Ready(int32_t n) {
    return n >= 0 && n < kBremmockLegs && BremmockLegs.legs[n].copy != nullptr;
}

// Wraps an angle difference into -32767..32768, the shorter way round. From 32000 to -32572 the
// plain difference is -64572; its low 16 bits are 964, so the joint turns by 964 and not by nearly
// a full circle.
int32_t ShortWay(int32_t difference) {
    int32_t d = difference & 0xFFFF;
    return d > 0x8000 ? d - 0x10000 : d;
}

// Starts a 15-frame blend of the copied legs from wherever their joints are now. With walk false
// the rows are not read, so they may be null.
void PoseAll(const PoseRow* rows, bool walk) {
    BremmockLegBlock& b = BremmockLegs;
    b.framesLeft = kBremmockPoseFrames;
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        BremmockLeg& leg = b.legs[n];
        if (leg.copy == nullptr) continue;
        leg.blending = 1;
        leg.shownAsCopy = 1;
        for (int32_t i = 0; i < 9; ++i) {
            const int32_t goal = walk ? rows[n].angles[i] : leg.restAngles[i];
            // The way back takes the plain difference. After a finished walk pose begun at rest,
            // each angle is exactly 15 steps from rest, so the division leaves no remainder and
            // the joint lands on its rest value.
            const int32_t d = walk ? ShortWay(goal - *JointAngle(leg, i)) : goal - *JointAngle(leg, i);
            leg.stepAngles[i] = d / kBremmockPoseFrames;
        }
        for (int32_t i = 0; i < 3; ++i) {
            const float goal = walk ? rows[n].position[i] : leg.restPosition[i];
            leg.stepPosition[i] = (goal - leg.joint4[i]) / static_cast<float>(kBremmockPoseFrames);
        }
    }
    b.kind = BremmockBlendPose;
    // The body's own legs must be hidden as soon as the copies are shown, or each leg would be
    // drawn twice.
    BremmockLegVisibility();
}

// Walks siblings in the loop and children by recursion. Children are drawn before the matrix is
// popped, so they inherit their parent's position, turn and scale.
void DrawCopy(const BremmockLegNode* node) {
    for (; node != nullptr; node = node->sibling) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, node->position.x, node->position.y, node->position.z);
        if (node->angles[2] != 0) hxRotateZ(nullptr, node->angles[2]);
        if (node->angles[1] != 0) hxRotateY(nullptr, node->angles[1]);
        if (node->angles[0] != 0) hxRotateX(nullptr, node->angles[0]);
        hxScale(nullptr, node->scale.x, node->scale.y, node->scale.z);
        if (node->model != nullptr)
            DrawModelClip(node->model, std::max({node->scale.x, node->scale.y, node->scale.z}));
        DrawCopy(node->child);
        hxPopMatrix1();
    }
}

// One glow: a billboard at the point, additive, culled by the glow's own clip distance (a sphere of that
// radius round the point out of view draws nothing).
void BremmockDrawLegGlow(SpriteRecord* sprite, const VECTOR& at, int32_t frame, float size, float alpha) {
    if (sprite == nullptr || IsSphereVisible(&at, kGlowClip) == 0) return;
    sprite->pos = at;
    sprite->sx = sprite->sy = size;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    LateDrawSprite3D(sprite, frame, kGlowSpriteFlags, kGlowLateFlags);
    ResetMaterialColor();
    SetBlendMode(1, kBlendNormal);
}

// Shockwave, waves and rings -------------------------------------------------------------------------------

void WaveExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kBremmockEffectStart) {
        w->mode = kBremmockEffectRun;
        w->scale.x = kWaveStart;
        w->user0.f = 1.0f;
    }
    w->user0.f -= kLifeStep;
    if (w->user0.f < 0.0f) {
        FreeTask(task);
        return;
    }
    w->scale.x += kWaveGrowth;
    w->scale.z = w->scale.x;
    // Life spans half a circle here: the height starts near 0, reaches 3 at life 0.5, where the
    // angle is 16384, and sinks to 0 again.
    w->scale.y = kWaveHeight * hxSin(static_cast<int32_t>(w->user0.f * 32768.0f));
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    LateDrawObject(GetBremmockArt()->wave, kLateFlags);
    hxPopMatrix1();
}

// The ring's vertex colour: each component of the colour table's entry (0..32) x life x 0.031, at most 1.
uint32_t RingColour(uint32_t entry, float life) {
    uint32_t out = 0;
    for (int32_t shift = 0; shift < 32; shift += 8) {
        // A byte of 32 at life 0.5 gives 32 x 0.5 x 0.031 = 0.496, stored as 126. The clamp keeps
        // a larger byte from spilling into its neighbour.
        const float c = static_cast<float>((entry >> shift) & 0xFF) * life * kRingColourScale;
        out |= static_cast<uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f) << shift;
    }
    return out;
}

void RingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kBremmockEffectStart) {
        w->mode = kBremmockEffectRun;
        w->scale.x = kRingStart;
        w->user0.f = 1.0f;
    }
    w->user0.f -= kLifeStep;
    if (w->user0.f < 0.0f || CheckRangeOut(task)) {
        // The exec test covers a task that is already being freed after CheckRangeOut, so it is
        // not freed twice.
        if (task->exec != FreeTask) FreeTask(task);
        return;
    }
    const float life = w->user0.f;
    w->scale.x += kRingGrowth;
    const float height = kWaveHeight * hxSin(static_cast<int32_t>(life * 32768.0f));
    if (DrawsSkipped()) return;
    const BremmockArt* art = GetBremmockArt();
    // One twelfth of a ring of radius 1 and height 1, centred on +z: bottom and top at each edge.
    const float edgeX = hxSin(kRingStep / 2), edgeZ = hxCos(kRingStep / 2);
    // Half a twelfth is 2730 units, 15 degrees, so the edges lie at x -0.26 and 0.26 with z 0.97.
    // The points zigzag between bottom and top, as a strip of two triangles needs.
    float points[12] = {-edgeX, 0.0f, edgeZ, -edgeX, 1.0f, edgeZ, edgeX, 0.0f, edgeZ, edgeX, 1.0f, edgeZ};
    uint32_t colours[4];
    for (int32_t i = 0; i < 4; ++i)
        colours[i] = RingColour(art->ringColours[i], life);
    const PolygonRecord quad{points, colours, nullptr, 4};
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
    for (int32_t q = 0; q < kRingQuads; ++q) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateY(nullptr, q * kRingStep);
        hxScale(nullptr, w->scale.x, height, w->scale.x);
        LateDrawPolygon(&quad, 4, kRingPrimitiveFlags, kLateFlags);
        hxPopMatrix1();
    }
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendNormal);
}

void EffectAt(TaskFunc exec, const VECTOR& at) {
    if (Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, exec)) {
        t->work->position = at;
        t->work->position.y = 0.0f;
    }
}

} // namespace

bool BremmockLegsInit() {
    BremmockLegBlock& b = BremmockLegs;
    b = BremmockLegBlock{};
    const BremmockArt* art = GetBremmockArt();
    bool all = true;
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        BremmockLeg& leg = b.legs[n];
        leg.copy = CloneNode(art->legTrees[n], false);
        BremmockLegNode* j1 = leg.copy != nullptr ? leg.copy->child : nullptr;
        BremmockLegNode* j2 = j1 != nullptr ? j1->child : nullptr;
        BremmockLegNode* x = j2 != nullptr ? j2->child : nullptr;
        // The chain is not a straight line of children: joint 3 is the sibling of joint 2's child,
        // and joint 4 hangs under joint 3. A break at one link carries null through to the test
        // below.
        BremmockLegNode* j3 = x != nullptr ? x->sibling : nullptr;
        BremmockLegNode* j4 = j3 != nullptr ? j3->child : nullptr;
        if (j4 == nullptr) {
            leg.copy = nullptr; // left on the heap, which dies with the stage
            all = false;
            continue;
        }
        leg.joint1 = j1->angles;
        leg.joint2 = j2->angles;
        leg.joint3 = j3->angles;
        leg.joint4 = &j4->position.x;
        // The rest values must be taken here, before a step has moved the joints.
        CopyOut(leg, leg.restAngles, leg.restPosition);
    }
    BremmockLegVisibility();
    return all;
}

// Snaps leg n to rest, then turns three of its angles over 40 frames. The steps of an earlier
// blend are zeroed first, because BremmockLegsStep applies all twelve, not just the three set
// here.
void BremmockLegLift(int32_t n) {
    if (!Ready(n)) return;
    BremmockLeg& leg = BremmockLegs.legs[n];
    leg.blending = 1;
    std::fill(std::begin(leg.stepAngles), std::end(leg.stepAngles), 0);
    std::fill(std::begin(leg.stepPosition), std::end(leg.stepPosition), 0.0f);
    BremmockLegs.framesLeft = kBremmockLiftFrames;
    BremmockLegRestore(leg);
    leg.stepAngles[2] = kLiftJoint1Z / kBremmockLiftFrames;
    leg.stepAngles[5] = kLiftJoint2Z / kBremmockLiftFrames;
    leg.stepAngles[6] = (n < 2 ? kLiftJoint3X : -kLiftJoint3X) / kBremmockLiftFrames;
    BremmockLegs.kind = BremmockBlendLift;
}

// Brings leg n back to rest in 20 frames from where it stands. After a full lift joint 1 is 9440
// short of rest, which gives 472 a frame and comes out even.
void BremmockLegLower(int32_t n) {
    if (!Ready(n)) return;
    BremmockLeg& leg = BremmockLegs.legs[n];
    leg.blending = 1;
    for (int32_t i = 0; i < 9; ++i)
        leg.stepAngles[i] = (leg.restAngles[i] - *JointAngle(leg, i)) / kBremmockLowerFrames;
    for (int32_t i = 0; i < 3; ++i)
        leg.stepPosition[i] =
            (leg.restPosition[i] - leg.joint4[i]) / static_cast<float>(kBremmockLowerFrames);
    BremmockLegs.framesLeft = kBremmockLowerFrames;
    BremmockLegs.kind = BremmockBlendLower;
}

void BremmockLegsWalkPose() {
    PoseAll(kWalkPose, true);
}

void BremmockLegsRestPose() {
    PoseAll(nullptr, false);
}

// Lift and lower do not count as busy. The kind returns to none when a pose ends, but stays as it
// is after the other two.
int32_t BremmockLegsBusy() {
    return BremmockLegs.kind == BremmockBlendPose ? 1 : 0;
}

void BremmockLegsStep(TaskWork* boss) {
    BremmockLegBlock& b = BremmockLegs;
    if (b.framesLeft > 0) {
        for (BremmockLeg& leg : b.legs) {
            if (leg.blending == 0 || leg.copy == nullptr) continue;
            for (int32_t i = 0; i < 9; ++i)
                *JointAngle(leg, i) += leg.stepAngles[i];
            for (int32_t i = 0; i < 3; ++i)
                leg.joint4[i] += leg.stepPosition[i];
        }
        if (--b.framesLeft == 0) {
            for (BremmockLeg& leg : b.legs)
                leg.blending = 0;
            // A finished pose hands the legs back to the body. The hidden copies keep the pose in
            // their joints, so the rest pose can later start from it.
            if (b.kind == BremmockBlendPose) {
                for (BremmockLeg& leg : b.legs)
                    leg.shownAsCopy = 0;
                BremmockLegVisibility();
                b.kind = BremmockBlendNone;
            }
        }
    }
    // The lifted leg's spheres follow the copy.
    float r = 0.0f;
    // A finished lift keeps its kind, so with no frames left the raise stays at 35 until the leg
    // is lowered. The first step of a lift gives 35 x 1 / 40 = 0.875; a lower starts at 33.25 and
    // ends at 0.
    if (b.kind == BremmockBlendLift)
        r = kRaise * static_cast<float>(kBremmockLiftFrames - b.framesLeft) / kBremmockLiftFrames;
    else if (b.kind == BremmockBlendLower)
        r = kRaise * static_cast<float>(b.framesLeft) / kBremmockLowerFrames;
    else
        return;
    if (boss == nullptr || boss->collision == nullptr) return;
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        if (b.legs[n].shownAsCopy == 0) continue;
        // r is the whole raise, not the change since the last frame, so the offsets must hold
        // their unraised values when this runs.
        for (int32_t shape : {BremmockSphereFeet + n, BremmockSphereLowerLegs + n, BremmockSphereShins + n})
            if (CollisionShape* s = GetCollisionShape(boss, shape)) s->offset.y += r;
    }
}

void BremmockLegVisibility() {
    const BremmockArt* art = GetBremmockArt();
    for (int32_t n = 0; n < kBremmockLegs; ++n)
        SetHidden(art->legTrees[n], BremmockLegs.legs[n].shownAsCopy != 0);
}

// The copies take their root matrix from the action at this frame and their joints from the blend,
// so a leg still rides on the moving body.
void BremmockDrawLegs(const TaskWork*, const ACTION* action, float frame) {
    if (action == nullptr) return;
    for (const BremmockLeg& leg : BremmockLegs.legs) {
        if (leg.shownAsCopy == 0 || leg.copy == nullptr) continue;
        MATRIX root{};
        CalcMotionMatrices(nullptr, action, frame, 0, &root);
        hxPushMatrix(&root);
        DrawCopy(leg.copy);
        hxPopMatrix1();
    }
}

Task* BremmockShockCreate(int32_t n) {
    Task* task = CreateTask(kTaskFlagTaskWork, kEffectLevel, BremmockShockExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    if (n > 3) {
        if (const TaskWork* p = PlayerTaskWorks[0]) w->position = p->position;
    } else {
        w->position = *BremmockPoint(BremmockSphereLowerLegs + n);
    }
    w->position.y = kGroundHeight;
    if (CreateCollision(task, &kShockShape, 1, 2) == 0) {
        FreeTask(task);
        return nullptr;
    }
    SetCollisionRadius(w->collision, kShockBroad);
    return task;
}

// Runs 31 times: each run spawns a wave and a ring, the first 30 also register the cylinder, and
// the last ends the task.
void BremmockShockExec(Task* task) {
    TaskWork* w = task->work;
    int32_t& counter = w->user0.i;
    if (w->mode == kBremmockEffectStart) {
        w->mode = kBremmockEffectRun;
        counter = kShockFrames;
    }
    EffectAt(WaveExec, w->position);
    EffectAt(RingExec, w->position);
    if (--counter < 0) {
        FreeTask(task);
        return;
    }
    // The counter has already dropped, so the first reach is 1 x 74 / 30, about 2.5, and the last
    // is the full 74.
    if (CollisionShape* s = GetCollisionShape(w, 0))
        s->a = static_cast<float>(kShockFrames - counter) * kShockReach / kShockFrames;
    RegisterCollision(w);
}

void BremmockLegGlowInit() {
    g_glow = GlowState{};
}

void BremmockLegGlowClockReset() {
    g_glow.clock = 0.0f;
}

// legStates must hold four entries. The early return on skipped draws also holds the clock and the
// fades, so both count drawn frames.
void BremmockLegGlow(const TaskWork* boss, const uint8_t* legStates) {
    if (DrawsSkipped() || boss == nullptr || legStates == nullptr) return;
    GlowState& g = g_glow;
    g.clock += 1.0f;
    // The counter may wrap: 65536 steps of a whole number of angle units end on a full circle, so
    // the wobble does not jump.
    ++g.wobbleCounter;
    g.wobble = 0.5f * (0.25f * hxSin(g.wobbleCounter * kWobbleStep) + 0.5f);
    const BremmockArt* art = GetBremmockArt();
    const int32_t side = 0x4000 - boss->angle.y;
    for (int32_t n = 0; n < kBremmockLegs; ++n) {
        const uint8_t s = legStates[n];
        if (s != BremmockLegGlowing && s != BremmockLegDestroyed) continue;
        const float sign = n == 0 || n == 2 ? 1.0f : -1.0f;
        VECTOR at = *BremmockPoint(BremmockSphereFeet + n);
        at.x += sign * kGlowSide * hxSin(side);
        at.z += sign * kGlowSide * hxCos(side);
        // The glow of a destroyed foot shrinks from full size to nothing in 100 frames; the fade
        // scales its size, not its alpha. A leg that has not glowed before starts from 0.
        g.fade[n] = s == BremmockLegGlowing ? 1.0f : std::max(0.0f, g.fade[n] - kGlowFadeStep);
        BremmockDrawLegGlow(art->glowSprite, at, (static_cast<int32_t>(g.clock) / 4) % kBremmockGlowFrames,
                            kGlowSize * g.fade[n], g.wobble);
        if (s == BremmockLegDestroyed) {
            const VECTOR spark{at.x + RandomUnit() * 2.0f * kSparkSpread - kSparkSpread,
                               at.y + RandomUnit() * 2.0f * kSparkSpread - kSparkSpread,
                               at.z + RandomUnit() * 2.0f * kSparkSpread - kSparkSpread};
            CreateImpactSprite(&spark, 1.0f);
        }
    }
}
