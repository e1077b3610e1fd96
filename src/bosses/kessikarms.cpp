/*
 * Moves the two hands through a state machine: other code sets Fire, SwingOut or PullIn,
 * KessikArmsUpdate turns these into the running states and steps them, and KessikArmsDisplay draws
 * the hands and cables. g_arms holds the state they share with two tasks, one registering the
 * cable spheres and one growing the lightning. In a cable, node 0 is at the hand and the last node
 * at the body. Drawing feeds back into motion, since DrawHand measures the floor that the next
 * step clamps against. CreateKessikArms has to run first, as it resets g_arms and creates both
 * tasks.
 */
#include "bosses/kessikarms.h"

#include "bosses/bossbundle.h"
#include "bosses/kessikbattle.h"
#include "bosses/kessikbeam.h"
#include "bosses/kessikboss.h"
#include "bosses/kessikeffects.h"
#include "bosses/kessikfence.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/kessikart.h"
#include "content/kessikbundle.h"
#include "content/modules.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/spriteseq.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.283184f;
// Angles are whole numbers with 65536 to the turn, so 0x4000 is a quarter.
constexpr float kAngleUnits = 65536.0f;
constexpr int32_t kNodes = kKessikCableNodes;
constexpr float kHandSpeed = 4.0f;
constexpr float kNoFloor = -9999.9f;
// The shares add up to 1. The blend of two unit vectors is shorter than 1 when they differ, so it
// is normalised again before use.
constexpr float kSteerShare = 0.175f, kKeepShare = 0.825f;
// Squared distances, compared without a root: 200, 5, 30 and 1.5 units.
constexpr float kTurnBackSq = 40000.0f, kMarkNearSq = 25.0f, kReturnFarSq = 900.0f, kArrivedSq = 2.25f;
constexpr float kSpring = 0.7f, kDamping = 0.15f;
constexpr float kSwingReach = 230.0f;
constexpr int32_t kSide = 0x4000;
// 14.375 / 0.23958333 is 60, so a link reaches full length in the 60 steps of kSpinOutFrames;
// change one and the other has to follow.
constexpr float kLinkTop = 14.375f, kLinkGrowth = 0.23958333f, kSag = 0.8125f;
constexpr int32_t kSpinOutFrames = 60, kPullFrames = 30;
// Two hands times sixteen nodes; the sphere numbering in Swing depends on it.
constexpr int32_t kColliderSpheres = 32;
constexpr float kSphereDrop = 5.0f;
constexpr uint32_t kColliderKind = 4;
constexpr float kBroadRadius = 1000.0f;
constexpr int32_t kSparkGrowEvery = 3, kSparkShrinkEvery = 4;
constexpr float kSparkJitter = 5.0f, kSparkScale = 0.3f;
constexpr int32_t kSparkFrames = kKessikSparkEntries;
constexpr float kSparkSize = 16.0f;
constexpr float kHandFloorLift = 5.0f;
constexpr float kSmokeStep = 2.0f;
constexpr int32_t kLighting = 6;
constexpr int32_t kSoundHandLoop = 805, kSoundHandBack = 807;
constexpr int32_t kLoopFrames = 4;
constexpr uint32_t kHideFlag = 8;
constexpr int32_t kHandTurnX = 0x4000;

// The swing uses heading, the flight and return use velocity and force; ResetCable clears all
// three.
struct CableNode {
    VECTOR pos;
    int32_t heading;
    VECTOR velocity, force;
};

// dir is the movement of one step, not a unit vector. minY is the lowest height allowed, and
// returned marks a hand that has finished the two-handed pull.
struct Hand {
    VECTOR pos, dir;
    int32_t heading, tilt;
    float minY;
    int32_t returned;
    CableNode cable[kNodes];
};

struct SparkRecord {
    VECTOR pos;
    SpriteSeq seq;
};

struct Arms {
    int32_t state = KessikArmsIdle;
    Hand hands[2]{};
    float cableLength = 0.0f;
    int32_t spinCountdown = 0;
    // Cleared by the task's own destructor, so a non-null pointer means the task has not been
    // destroyed.
    Task* colliderTask = nullptr;
    int32_t colliderActive = 0;
    Task* sparkTask = nullptr;
    int32_t sparksGrowing = 0, sparkCount = 0;
};
Arms g_arms;

// One key more than there are frames: the last carries the loop code.
SpriteKey g_sparkKeys[kSparkFrames + 1] = {};

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(const VECTOR& a, float s) {
    return VECTOR{a.x * s, a.y * s, a.z * s};
}
float LengthSq(const VECTOR& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
// The unit vector, or `fallback` when it is shorter than 0.01.
VECTOR UnitOr(const VECTOR& v, const VECTOR& fallback) {
    const float l = std::sqrt(LengthSq(v));
    return l < 0.01f ? fallback : Scale(v, 1.0f / l);
}
// The sign of the divisor picks the sense of rotation. For dz = 1, dx = 0 a divisor of kTwoPi
// gives 16384, and -kTwoPi gives -16384, the sense hxRotateY is given when a hand is drawn.
int32_t Angle(float dz, float dx, float divisor) {
    return static_cast<int32_t>(std::atan2(dz, dx) * kAngleUnits / divisor);
}
VECTOR BodyPoint(int32_t hand) {
    VECTOR p{};
    KessikGetHandPoint(hand, &p);
    return p;
}
VECTOR MarkPoint() {
    VECTOR p{};
    KessikGetMarkPoint(&p);
    return p;
}

// The objects belong to the bundle, so nothing is touched unless it is loaded.
void HideBodyHand(int32_t hand, bool hide) {
    if (!KessikBattleBlock.loaded) return;
    for (uint32_t at : kKessikHandNodesAt[hand])
        if (OBJECT* o = BossBundleObject(at)) {
            if (hide)
                o->flags |= kHideFlag;
            else
                o->flags &= ~kHideFlag;
        }
}

// Gathers the whole cable at the hand, at rest. h.pos must be set before the call.
void ResetCable(Hand& h) {
    for (CableNode& n : h.cable)
        n = CableNode{h.pos, 0, {}, {}};
}

// The highest of the three wins; with minY at kNoFloor the deck height alone is the limit.
void ClampHandHeight(Hand& h) {
    h.pos.y = std::max({h.pos.y, kKessikDeckHeight, h.minY});
}

// One step of the spring chain. Both force loops finish before any node moves, so the result does
// not depend on node order. A node 1 unit off the midpoint of its neighbours is pulled back with
// 1.4, and damping takes 15% of the old velocity each step.
void CablePhysics(Hand& h, const VECTOR& handPoint, const VECTOR& bodyPoint) {
    CableNode* c = h.cable;
    for (int32_t i = 1; i < kNodes; ++i)
        c[i].force = Add(c[i].force, Scale(Sub(c[i - 1].pos, c[i].pos), kSpring));
    for (int32_t i = 0; i < kNodes - 1; ++i)
        c[i].force = Add(c[i].force, Scale(Sub(c[i + 1].pos, c[i].pos), kSpring));
    for (int32_t i = 0; i < kNodes - 1; ++i) {
        c[i].velocity = Add(c[i].velocity, Sub(c[i].force, Scale(c[i].velocity, kDamping)));
        c[i].pos = Add(c[i].pos, c[i].velocity);
        c[i].force = VECTOR{};
    }
    // The ends are pinned last, overriding whatever the springs did to node 0.
    c[kNodes - 1].pos = bodyPoint;
    c[0].pos = handPoint;
}

void Launch() {
    Hand& h = g_arms.hands[0];
    h.pos = BodyPoint(0);
    const VECTOR d = Sub(MarkPoint(), h.pos);
    // With the mark practically at the hand there is no direction to aim in, so the mark counts as
    // hit at once.
    if (LengthSq(d) > 0.01f * 0.01f) {
        h.dir = Scale(UnitOr(d, VECTOR{1.0f, 0.0f, 0.0f}), kHandSpeed);
        h.heading = Angle(h.dir.z, h.dir.x, -kTwoPi);
        h.tilt = 0;
        ResetCable(h);
        // A floor measured during an earlier shot must not hold up this one.
        h.minY = kNoFloor;
    } else {
        KessikMarkHit();
    }
}

// Steers the hand a little toward the mark each step and returns 1 when it should turn back. Each
// unit vector falls back on the one before it, so a zero difference never gives a division by
// zero.
int32_t FlyStep(int32_t a) {
    Hand& h = g_arms.hands[a];
    const VECTOR s = UnitOr(h.dir, VECTOR{1.0f, 0.0f, 0.0f});
    const VECTOR d = UnitOr(Sub(MarkPoint(), h.pos), s);
    const VECTOR r = UnitOr(Add(Scale(d, kSteerShare), Scale(s, kKeepShare)), d);
    h.dir = Scale(r, kHandSpeed);
    h.pos = Add(h.pos, h.dir);
    ClampHandHeight(h);
    const VECTOR body = BodyPoint(a);
    const VECTOR mark = MarkPoint();
    const float mx = mark.x - h.pos.x, mz = mark.z - h.pos.z;
    // The nearness test ignores height, so a hand held up by the floor clamp still reaches a mark
    // below it.
    if (LengthSq(Sub(h.pos, body)) > kTurnBackSq || mx * mx + mz * mz < kMarkNearSq) return 1;
    h.heading = Angle(r.z, r.x, -kTwoPi);
    h.tilt = 0;
    CablePhysics(h, h.pos, body);
    return 0;
}

// Pulls the hand toward its body point and returns 1 on arrival. The distance is taken before the
// move, so arrival is reported by the step that starts within 1.5 units.
int32_t ReturnStep(int32_t a) {
    Hand& h = g_arms.hands[a];
    const VECTOR body = BodyPoint(a);
    const float d2 = LengthSq(Sub(h.pos, body));
    VECTOR s = UnitOr(h.dir, VECTOR{1.0f, 0.0f, 0.0f});
    const VECTOR toBody = UnitOr(Sub(body, h.pos), s);
    // Flying exactly away from the body, the blend would be 0.825 - 0.175 = 0.65 of the old
    // direction, which normalises back to that same direction, and the hand would never turn. The
    // small lift breaks the tie.
    if (toBody.x == -s.x && toBody.y == -s.y && toBody.z == -s.z) s.y += 0.1f;
    // Far out the hand swings round toward the body at full speed; on the last stretch it homes straight
    // in at one unit a frame. Blended there too it would turn at most about 12 degrees a frame and could
    // circle the swaying hand point about 5 units out for ever, and the shot would never end.
    const VECTOR r =
        d2 > kReturnFarSq
            ? Scale(UnitOr(Add(Scale(toBody, kSteerShare), Scale(s, kKeepShare)), toBody), kHandSpeed)
            : toBody;
    h.pos = Add(h.pos, r);
    ClampHandHeight(h);
    if (d2 < kArrivedSq) {
        h.dir = VECTOR{};
        return 1;
    }
    h.dir = r;
    CablePhysics(h, h.pos, body);
    // Measured from body to hand, so the hand keeps pointing outward while it is dragged backward.
    h.heading = Angle(h.pos.z - body.z, h.pos.x - body.x, -kTwoPi);
    return 0;
}

int32_t SideAngle(int32_t a) {
    return a == 0 ? -kSide : kSide;
}

// Null when the collider could not be created or is gone; the swing then runs on without spheres.
CollisionShape* ColliderSphere(int32_t n) {
    Task* t = g_arms.colliderTask;
    return t != nullptr && t->work != nullptr ? GetCollisionShape(t->work, n) : nullptr;
}
void PlaceSphere(int32_t n, const VECTOR& node) {
    if (CollisionShape* s = ColliderSphere(n)) s->offset = VECTOR{node.x, node.y - kSphereDrop, node.z};
}

// Starts the swing: both hands at their body points, cables of zero length, and each node heading
// sideways from the boss.
void Place() {
    const int32_t boss = KessikGetHeading();
    for (int32_t a = 0; a < 2; ++a) {
        Hand& h = g_arms.hands[a];
        const VECTOR p = BodyPoint(a);
        h.pos = p;
        const int32_t e = boss + SideAngle(a);
        const VECTOR v{p.x + kSwingReach * hxCos(e), p.y, p.z + kSwingReach * hxSin(e)};
        h.heading = Angle(h.dir.z, h.dir.x, -kTwoPi);
        h.tilt = 0;
        ResetCable(h);
        const int32_t toward = Angle(v.z - h.cable[0].pos.z, v.x - h.cable[0].pos.x, kTwoPi);
        for (CableNode& n : h.cable)
            n.heading = toward;
        h.minY = kNoFloor;
        h.returned = 0;
    }
    g_arms.cableLength = 0.0f;
    g_arms.spinCountdown = kSpinOutFrames;
}

// Lays the cable out from the body to the hand. The innermost node points sideways from the boss,
// and each node further out closes a quarter of the gap to its inner neighbour per step, so the
// outer ones lag and the cable bends into a spiral as the boss turns.
void Swing(int32_t a) {
    Hand& h = g_arms.hands[a];
    const VECTOR p = BodyPoint(a);
    const int32_t e = KessikGetHeading() + SideAngle(a);
    const VECTOR v{p.x + kSwingReach * hxCos(e), p.y, p.z + kSwingReach * hxSin(e)};
    CableNode* c = h.cable;
    const float len = g_arms.cableLength;
    c[kNodes - 1].pos = p;
    c[kNodes - 1].heading = Angle(v.z - p.z, v.x - p.x, kTwoPi);
    for (int32_t i = kNodes - 1; i >= 1; --i) {
        // The 16-bit cast takes the short way round. From 0xFF00 to 0x0100 the difference becomes
        // 512, not -65024, and the node turns by 128.
        const int32_t diff = static_cast<int16_t>((c[i].heading - c[i - 1].heading) & 0xFFFF);
        c[i - 1].heading += static_cast<int32_t>(0.25f * static_cast<float>(diff));
        // The sag grows with the link, up to 0.8125 per link at full length, or about 12.2 units
        // over the fifteen links.
        c[i - 1].pos = VECTOR{c[i].pos.x + len * hxCos(c[i].heading), c[i].pos.y - kSag * len / kLinkTop,
                              c[i].pos.z + len * hxSin(c[i].heading)};
        // Sphere a + 2k follows node 15 - k (k = 0..14).
        PlaceSphere(a + 2 * (kNodes - 1 - i), c[i].pos);
    }
    // The loop above ends at sphere 28 + a, so node 0 takes the last pair, 30 and 31.
    PlaceSphere(30 + a, c[0].pos);
    KessikSetHandShapeCentre(a, c[0].pos);
    h.pos = c[0].pos;
    // Cable headings run opposite to the sense used for drawing, hence the sign.
    h.heading = -c[0].heading;
}

void Grow() {
    g_arms.cableLength = std::clamp(g_arms.cableLength + kLinkGrowth, 0.0f, kLinkTop);
}

// Place sets the countdown, so the state ends as the cables reach full length.
int32_t SpinOutStep() {
    Grow();
    Swing(0);
    Swing(1);
    return --g_arms.spinCountdown <= 0 ? 1 : 0;
}

void HeldStep() {
    Grow();
    Swing(0);
    Swing(1);
}

// Follows hand 0 even while both hands are coming back.
void HandSound() {
    const VECTOR& p = g_arms.hands[0].pos;
    PlaySE3DTimed(kSoundHandLoop, &g_arms, 0, 0, kLoopFrames, p.x, p.y, p.z);
}

// The cable collider --------------------------------------------------------------------------------------

void ColliderExec(Task* task) {
    // The task lives on between swings, but its spheres take part in collisions only while
    // colliderActive is set.
    if (g_arms.colliderActive && !DrawsSkipped()) RegisterCollision(task->work);
}
void ColliderDestroy(Task* task) {
    // The comparison keeps the end of an older task from clearing the pointer to a newer one.
    if (g_arms.colliderTask == task) {
        g_arms.colliderTask = nullptr;
        g_arms.colliderActive = 0;
    }
}

void CreateKessikCableCollider() {
    Task* task = CreateTask(kTaskFlagTaskWork, 2, ColliderExec);
    if (task == nullptr) return;
    CollisionShape shapes[kColliderSpheres];
    for (CollisionShape& s : shapes) {
        s = CollisionShape{};
        s.form = ShapeSphere;
        s.push = 0x70;
        s.damage = 0x23;
        // The offsets are world positions, as PlaceSphere writes node positions straight into
        // them; the task itself stays at the arena's centre.
        s.flags = ShapeDamageable | ShapeWorldOffset;
        s.a = 7.0f;
    }
    if (CreateCollision(task, shapes, kColliderSpheres, kColliderKind) == 0) {
        FreeTask(task);
        return;
    }
    // The broad radius is measured from the arena's centre and has to enclose the cables wherever
    // the boss stands.
    SetCollisionRadius(task->work->collision, kBroadRadius);
    task->work->position = kKessikArenaCentre;
    task->destructor = ColliderDestroy;
    g_arms.colliderTask = task;
}

// The cable lightning --------------------------------------------------------------------------------------

struct SparkBlock {
    SparkRecord records[2][kNodes];
    int32_t frame;
};

// Frame i starts at time i, and the closing key at kSparkFrames loops the sequence, so each frame
// lasts one time unit.
void BuildSparkKeys() {
    for (int32_t i = 0; i < kSparkFrames; ++i) {
        SpriteKey& k = g_sparkKeys[i];
        k = SpriteKey{};
        k.code = static_cast<int16_t>(kKessikFirstSparkEntry + i);
        k.flags = 0x4;
        k.texture = 0;
        k.width = k.height = kSparkSize;
        k.anchorX = k.anchorY = kSparkSize * 0.5f;
        k.time = static_cast<float>(i);
        k.alpha = k.red = k.green = k.blue = 1.0f;
    }
    SpriteKey& end = g_sparkKeys[kSparkFrames];
    end = SpriteKey{};
    end.code = kSeqLoop;
    end.time = static_cast<float>(kSparkFrames);
    // The frames' textures are the boss list's spark entries.
    SetupSpritePartsFromTexList(GetLinkedTexList(kKessikArchive), g_sparkKeys, 0);
}

SparkBlock* SparksOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<SparkBlock*>(task->work->user0.p) : nullptr;
}

// A random offset between -5 and 5: a draw of 0 gives -5 and one of 16384 gives 0.
float Jitter() {
    return (static_cast<float>(host::rand()) / 32768.0f * 2.0f - 1.0f) * kSparkJitter;
}

// A count of n lights the n - 1 segments nearest the hand, so a count of 1 still shows nothing.
// Depth writes are off for the sprite so that its transparent parts cannot hide what is drawn
// later.
void SparksDisplay(Task* task) {
    SparkBlock* b = SparksOf(task);
    if (b == nullptr || DrawsSkipped()) return;
    for (int32_t a = 0; a < 2; ++a)
        for (int32_t i = 0; i + 1 < g_arms.sparkCount; ++i) {
            DrawKessikBoltSegment(b->records[a][i].pos, b->records[a][i + 1].pos, b->frame);
            SetZWrite(false);
            const SpriteSeq& s = b->records[a][i].seq;
            DrawSpriteSeqFrame(&b->records[a][i].pos, &s.motion, &s.cursor, s.keys);
            SetZWrite(true);
        }
}

// Lightning spreads from the hand by one node every 3 frames, 48 frames for all sixteen, and
// shrinks by one every 4. The count and positions advance even when drawing is skipped.
void SparksExec(Task* task) {
    SparkBlock* b = SparksOf(task);
    if (b == nullptr) return;
    ++b->frame;
    if (g_arms.sparksGrowing) {
        if (b->frame % kSparkGrowEvery == 0) g_arms.sparkCount = std::min(kNodes, g_arms.sparkCount + 1);
    } else if (b->frame % kSparkShrinkEvery == 0) {
        g_arms.sparkCount = std::max(0, g_arms.sparkCount - 1);
    }
    if (g_arms.sparkCount > 0) {
        for (int32_t a = 0; a < 2; ++a) {
            const CableNode* c = g_arms.hands[a].cable;
            SparkRecord* r = b->records[a];
            // The two end nodes get no jitter, which keeps the lightning attached to hand and
            // body.
            r[0].pos = c[0].pos;
            for (int32_t i = 1; i < kNodes - 1; ++i) {
                const float x = Jitter(), y = Jitter(), z = Jitter();
                r[i].pos = VECTOR{c[i].pos.x + x, c[i].pos.y + y, c[i].pos.z + z};
            }
            r[kNodes - 1].pos = c[kNodes - 1].pos;
            for (int32_t i = 1; i <= g_arms.sparkCount && i < kNodes; ++i)
                UpdateSpriteSeq(&r[i].seq);
        }
    }
    SparksDisplay(task);
}

void SparksDestroy(Task* task) {
    if (g_arms.sparkTask == task) g_arms.sparkTask = nullptr;
    g_arms.sparkCount = 0;
    // The task owns the block. Clearing the pointer after the free makes SparksOf return null from
    // then on.
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

void CreateKessikCableSparks() {
    Task* task = CreateTask(kTaskFlagTaskWork, 4, SparksExec);
    if (task == nullptr) return;
    auto* b = static_cast<SparkBlock*>(GameCalloc(1, sizeof(SparkBlock)));
    if (b == nullptr) {
        FreeTask(task); // no lightning along the cables this attempt
        return;
    }
    BuildSparkKeys();
    const SpriteSeqTemplate tmpl = {nullptr,      {0.0f, 0.0f, 0.0f}, kSparkScale, 0.0f,
                                    {0.0f, 0.0f}, g_sparkKeys,        1.0f};
    for (auto& hand : b->records)
        for (SparkRecord& r : hand)
            InitSpriteSeq(&r.seq, &r.pos, &tmpl, 0);
    task->work->user0.p = b;
    // Set only once the block is stored, so the destructor has it to free.
    task->destructor = SparksDestroy;
    task->display = SparksDisplay;
    g_arms.sparkTask = task;
    g_arms.sparkCount = 0;
    g_arms.sparksGrowing = 0;
}

// Drawing -----------------------------------------------------------------------------------------------

void DrawCable(const Hand& h) {
    OBJECT* link = BossBundleObject(kKessikLinkAt);
    if (link == nullptr) return;
    for (int32_t i = 0; i + 1 < kNodes; ++i) {
        const VECTOR& a = h.cable[i].pos;
        const VECTOR& b = h.cable[i + 1].pos;
        const VECTOR d = Sub(b, a);
        const float c = std::sqrt(LengthSq(d));
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        // The link model lies along -x, so a segment running that way needs no yaw.
        const int32_t yaw = Angle(d.z, -d.x, kTwoPi);
        const bool lower = b.y < a.y;
        int32_t pitch = 0;
        // A nearly vertical segment gets a fixed quarter turn. Otherwise a rise of 4 over a flat 3
        // has length 5, and acos(0.6) gives a pitch of -9672. The limit of 1 keeps rounding from
        // feeding acos a value outside its range.
        if (flat < 0.01f)
            pitch = lower ? 0x4000 : 0xC000;
        else if (c > 0.0f)
            pitch = static_cast<int32_t>(std::acos(std::min(1.0f, flat / c)) * kAngleUnits / kTwoPi) *
                    (lower ? 1 : -1);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, a.x, a.y, a.z);
        if (yaw) hxRotateY(nullptr, yaw);
        if (pitch) hxRotateZ(nullptr, pitch);
        // A segment of 10 units keeps the model's own length; a fully extended link of 14.375
        // stretches it by about 1.44. The radius passed on stays at least 1 for short links.
        hxScale(nullptr, 0.1f * c, 1.0f, 1.0f);
        DrawObjectClip(link, std::max(0.1f * c, 1.0f));
        hxPopMatrix1();
    }
}

void DrawHand(int32_t a) {
    Hand& h = g_arms.hands[a];
    // DrawShadow takes a task's work, so a temporary one carries the hand's position. The height
    // it returns, plus the lift, is the floor for the next update.
    TaskWork probe{};
    probe.position = h.pos;
    h.minY = DrawShadow(&probe, 1.0f) + kHandFloorLift;
    KessikSetBossTexList();
    // The flying hand is drawn from the bundle objects that are hidden on the body, so they are
    // shown for this one draw and hidden again right after it.
    HideBodyHand(a, false);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, h.pos.x, h.pos.y, h.pos.z);
    if (h.heading) hxRotateY(nullptr, h.heading);
    if (h.tilt) hxRotateZ(nullptr, h.tilt);
    hxRotateX(nullptr, kHandTurnX);
    DrawObjectClip(&KessikBattleBlock.handRoots[a], 1.0f);
    hxPopMatrix1();
    HideBodyHand(a, true);
    if (g_arms.state == KessikArmsFlying) {
        // Puffs go back from the hand over the distance of one step, so the trail has no gaps: a
        // length of 4 gives one at the hand and one 2 units behind it.
        float len = std::sqrt(LengthSq(h.dir));
        const VECTOR r = Scale(UnitOr(h.dir, VECTOR{}), -kSmokeStep);
        VECTOR at = h.pos;
        while (len > 0.0f) {
            CreateSmoke(&at, &r, 1.0f);
            at = Add(at, r);
            len -= kSmokeStep;
        }
    }
    DrawCable(h);
}

} // namespace

// Only stores the value; the next KessikArmsUpdate acts on it.
void KessikSetArmState(int32_t state) {
    g_arms.state = state;
}

int32_t KessikGetArmState() {
    return g_arms.state;
}

void CreateKessikArms() {
    // Pointers to earlier tasks are dropped here, not freed. Arms{} leaves minY at 0, which the
    // height clamp would take for a floor, so it is set apart.
    g_arms = Arms{};
    for (Hand& h : g_arms.hands)
        h.minY = kNoFloor;
    CreateKessikCableCollider();
    CreateKessikCableSparks();
}

// One step per call. A shot runs Fire, Flying, Returning, Idle. A swing runs SwingOut,
// SpinningOut, Held, and stays there until PullIn is set, then BeforePull, ComingBack, Idle.
void KessikArmsUpdate() {
    Arms& s = g_arms;
    switch (s.state) {
    case KessikArmsFire:
        Launch();
        HideBodyHand(0, true);
        s.state = KessikArmsFlying;
        HandSound();
        break;
    case KessikArmsSwingOut:
        Place();
        HideBodyHand(0, true);
        HideBodyHand(1, true);
        // Removes the sphere positions left from the last swing before the collider is switched
        // on.
        for (int32_t n = 0; n < kColliderSpheres; ++n)
            if (CollisionShape* c = ColliderSphere(n)) c->offset = VECTOR{};
        s.colliderActive = 1;
        s.sparksGrowing = 1;
        KessikSetGlowPoint(&s.hands[0].pos);
        s.state = KessikArmsSpinningOut;
        break;
    case KessikArmsPullIn:
        s.spinCountdown = kPullFrames;
        // Both hands start the pull moving upward, so ReturnStep curves them over toward the body.
        // Swing leaves dir alone, so this holds through BeforePull.
        s.hands[0].dir = s.hands[1].dir = VECTOR{0.0f, 1.0f, 0.0f};
        s.state = KessikArmsBeforePull;
        break;
    case KessikArmsFlying:
        // Set before the step, so the shape takes the position the hand had after the previous
        // update.
        KessikSetHandShapeCentre(0, s.hands[0].pos);
        if (FlyStep(0) == 1) s.state = KessikArmsReturning;
        HandSound();
        break;
    case KessikArmsReturning:
        KessikSetHandShapeCentre(0, s.hands[0].pos);
        if (ReturnStep(0) == 1) {
            HideBodyHand(0, false);
            const VECTOR& p = s.hands[0].pos;
            PlaySE3D(kSoundHandBack, nullptr, 0, 0, p.x, p.y, p.z);
            s.state = KessikArmsIdle;
        } else {
            HandSound();
        }
        break;
    case KessikArmsSpinningOut:
        KessikSetHandShapeCentre(0, s.hands[0].pos);
        KessikSetHandShapeCentre(1, s.hands[1].pos);
        if (SpinOutStep() == 1) s.state = KessikArmsHeld;
        break;
    case KessikArmsHeld:
        HeldStep();
        break;
    case KessikArmsBeforePull:
        HeldStep();
        if (--s.spinCountdown <= 0) {
            // The pull no longer goes through Swing, which places the spheres, so they are
            // switched off before they would stay behind.
            s.colliderActive = 0;
            s.sparksGrowing = 0;
            s.state = KessikArmsComingBack;
            HandSound();
        }
        break;
    case KessikArmsComingBack: {
        // The hands may arrive in different frames; one that is back is neither stepped nor drawn
        // again.
        for (int32_t a = 0; a < 2; ++a)
            if (!s.hands[a].returned && ReturnStep(a) == 1) {
                s.hands[a].returned = 1;
                HideBodyHand(a, false);
            }
        if (s.hands[0].returned && s.hands[1].returned) {
            PlaySE(kSoundHandBack, nullptr, 0, 0);
            s.state = KessikArmsIdle;
        } else {
            HandSound();
        }
        break;
    }
    default:
        break;
    }
}

void KessikArmsDisplay() {
    if (DrawsSkipped() || !KessikBattleBlock.loaded) return;
    const int32_t st = g_arms.state;
    // Relies on the enum's order: the states below Flying are idle or commands and draw no hand.
    if (st < KessikArmsFlying) return;
    SetupLighting(kLighting);
    // A shot uses hand 0 alone and ignores returned, which may still be set from an earlier swing.
    if (st == KessikArmsFlying || st == KessikArmsReturning) {
        DrawHand(0);
    } else {
        for (int32_t a = 0; a < 2; ++a)
            if (!g_arms.hands[a].returned) DrawHand(a);
    }
    SetupLighting(0);
}

VECTOR KessikHandPosition(int32_t hand) {
    // The mask keeps the index within the two hands: 2 reads hand 0.
    return g_arms.hands[hand & 1].pos;
}

VECTOR KessikCableNode(int32_t hand, int32_t node) {
    return g_arms.hands[hand & 1].cable[std::clamp(node, 0, kNodes - 1)].pos;
}

int32_t KessikCableSparkCount() {
    return g_arms.sparkCount;
}

bool KessikCableColliderActive() {
    return g_arms.colliderActive != 0;
}
