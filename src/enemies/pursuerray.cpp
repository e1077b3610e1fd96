// The pursuing robot's catch: the capture ray with its afterimage and scorch, the capture cage, the
// rocket hand on its chain, the alert and search icons, the slam wave, and the burst sphere of character
// 6's homing shots.
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landray.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "content/pursuerart.h"
#include "enemies/enemy.h"
#include "enemies/pursuer.h"
#include "event/event.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/lirrasupport.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr float kRayReach = 150.0f;
constexpr float kRaySampleStep = 4.0f;
// Distances compared with PointDistSq are kept squared to spare a square root: 16 here means 4
// units, kHandReachSq of 40000 means 200 and kHandHomeSq of 2.25 means 1.5. Square a new limit
// before writing it here. kHandPassed is the exception, a plain length.
constexpr float kCatchDistSq = 16.0f;
constexpr float kScorchDistSq = 25.0f;
constexpr int32_t kReaimFrames = 18;
constexpr float kAimDrift = 0.01f;
constexpr int32_t kRayOriginNode = 10;
constexpr int32_t kHandBaseNode = 30;
constexpr VECTOR kMuzzle{4.5f, -5.0f, 0.0f};
constexpr float kHandSpeed = 4.0f, kHandHomeSpeed = 1.0f;
constexpr float kKeepDirection = 0.825f, kSteer = 0.175f;
constexpr float kHandReachSq = 40000.0f;
constexpr float kHandPassed = 20.0f;
constexpr float kHandTouchSq = 25.0f;
constexpr float kHandNearSq = 900.0f, kHandHomeSq = 2.25f;
constexpr float kHandClearance = 8.0f;
constexpr float kChainPull = 0.15f;
constexpr int32_t kHandTurn = 1024;
constexpr int32_t kCatchSound = 818;
constexpr int32_t kLighting = 6;
constexpr int32_t kAfterimageLife = 9, kScorchLife = 45, kIconLife = 60, kWaveLife = 35;
constexpr float kWaveGrowth = 2.75f;
constexpr int32_t kWaveSpin = 4096;
constexpr int32_t kRingTextureA = 21, kRingTextureB = 22;
constexpr int32_t kBlendSource = 8, kBlendOne = 10, kBlendInverse = 6;
constexpr int32_t kLineFlags = 0x40;

// Capture cage states.
enum : uint8_t { kCageStart = 0, kCageFollow = 1, kCageHeld = 2, kCageCountdown = 3, kCageVanish = 4 };

// The sphere is small because SlamWaveExec moves it along the growing ring each frame.
// kWaveBroadRadius has to cover its farthest place: the radius ends at 1 + 35 * 2.75 = 97.25, and
// 4.125 more for the sphere gives 101.375, inside 105. Raise it if the wave's life or growth goes
// up.
const CollisionShape kWaveShape = {0, ShapeSphere, 0x70, 0x2F, 0x420, {0, 0, 0}, 4.125f, 0, 0, 0, {0, 0, 0}};
const CollisionShape kBurstShape = {0, ShapeSphere, 0x70, 0x42, 0x8400, {0, 0, 0}, 2.0f, 0, 0, 0, {0, 0, 0}};
constexpr float kWaveBroadRadius = 105.0f;

// The tetrahedron of the capture cage and its six edges.
constexpr VECTOR kCageCorners[4] = {
    {-0.75f, -0.408f, -0.432f}, {0.75f, -0.408f, -0.432f}, {0.0f, -0.408f, 0.866f}, {0.0f, 0.816f, 0.0f}};
constexpr int32_t kCageEdges[6][2] = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};

PursuerRobotState& S() {
    return GetPursuerRobotState();
}

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
// The unit vector, or the fallback when v is 0.
VECTOR Unit(const VECTOR& v, const VECTOR& fallback) {
    const float l = Length(v);
    return l > 0.0f ? Scale(v, 1.0f / l) : fallback;
}

// Aim height is 5 units above the player's position. Without a player the result is the world
// origin, not a failure, so callers can't tell the two apart.
VECTOR PlayerHead() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? VECTOR{p->position.x, p->position.y + 5.0f, p->position.z} : VECTOR{};
}

// Frame count of the short-lived effects. None of the creators here sets it, so the effects rely
// on a new task's work starting with 0 in this word.
int16_t& Age(TaskWork* w) {
    return w->userWord;
}

// Every channel is clamped to 0..255 before packing, so the fades below may pass a value that has
// dropped under 0, as the older end of a scorch does in its last frame, and still get a fully
// transparent colour.
uint32_t Colour(int32_t a, int32_t r, int32_t g, int32_t b) {
    const auto c = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

TEXLIST* RobotTexList() {
    return GetLinkedTexList("KLONKET");
}

// The controller's current action, as the display draws it.
const ACTION* CurrentAction() {
    const AnimCtrl& a = S().anim;
    const uint16_t m = a.mode == 2 ? a.curAnim : a.reqAnim;
    return GetPursuerArt()->motions[m < kPursuerMotionCount ? m : 20];
}

// Node n of the robot's pose, at its position turned by its heading.
MATRIX NodeMatrix(const TaskWork* w, int32_t n) {
    MATRIX base;
    hxUnitMatrix(&base);
    hxTranslate(&base, w->position.x, w->position.y, w->position.z);
    hxRotateY(&base, w->angle.y);
    MATRIX out;
    hxUnitMatrix(&out);
    CalcMotionMatrices(&base, CurrentAction(), S().anim.frame, n, &out);
    return out;
}

void DrawLine(const VECTOR& a, const VECTOR& b, uint32_t ca, uint32_t cb) {
    VECTOR points[2] = {a, b};
    uint32_t colours[2] = {ca, cb};
    PolygonRecord line{&points[0].x, colours, nullptr, 2};
    LateDrawLines(&line, 1, kLineFlags, kLatePlain);
}

void Blend(int32_t source, int32_t destination) {
    SetBlendMode(0, source);
    SetBlendMode(1, destination);
}

// The hand's velocity turned toward the point: mostly its own direction, a little toward the point.
void SteerHand(const VECTOR& toward, float speed) {
    PursuerRobotState& s = S();
    const VECTOR u = Unit(s.handVelocity, {1.0f, 0.0f, 0.0f});
    const VECTOR w = Unit(Sub(toward, s.hand), u);
    const VECTOR mix = Add(Scale(u, kKeepDirection), Scale(w, kSteer));
    s.handVelocity = Scale(Unit(mix, w), speed);
}

// The order matters: the hand steps, is pushed 8 units clear of the land, and only then is shape 1
// moved, so the collision sphere sits where the hand ends up and not inside a wall.
void MoveHand(TaskWork* robot) {
    PursuerRobotState& s = S();
    s.hand = Add(s.hand, s.handVelocity);
    KeepPointOffLand(&s.hand, kHandClearance);
    if (CollisionShape* shape = GetCollisionShape(robot, 1)) shape->offset = s.hand;
}

void MoveChain() {
    PursuerRobotState& s = S();
    // Walking from the last point down to 1 lets each point read its neighbour's place from the
    // previous frame. Going upward would carry one value through the whole chain in a single call.
    // Each point takes 85% of that neighbour and 15% of the hand base, so the chain trails the
    // hand and sags back toward the arm.
    for (int32_t k = kPursuerChainPoints - 1; k >= 1; --k)
        s.chain[k] = Add(Scale(s.chain[k - 1], 1.0f - kChainPull), Scale(s.handBase, kChainPull));
    s.chain[0] = s.hand;
}

// Yaw 0 points along +x, the reverse of the robot's own heading, whose 0 points along -x. That is
// why RobotHandReturn adds half a turn to the body's angle.
int32_t HandYaw(const VECTOR& v) {
    return -ToAngle16(std::atan2(v.z, v.x));
}

// Sets or clears flag bit 8 on nodes 26 to 29 of the art's body model itself. The change outlasts
// the call, so whoever hides the arm while the hand is out must show it again when the hand is
// home.
void SetArmHidden(bool hidden) {
    OBJECT* nodes[kNodeMatrixCapacity];
    const int32_t count = CollectObjectNodes(GetPursuerArt()->body, nodes);
    for (int32_t n = 26; n <= 29 && n < count; ++n)
        nodes[n]->flags = hidden ? nodes[n]->flags | 8u : nodes[n]->flags & ~8u;
}

OBJECT* HandNode() {
    OBJECT* nodes[kNodeMatrixCapacity];
    const int32_t count = CollectObjectNodes(GetPursuerArt()->body, nodes);
    return kHandBaseNode < count ? nodes[kHandBaseNode] : nullptr;
}

Task* Effect(TaskFunc exec, const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, exec);
    if (t != nullptr) t->work->position = at;
    return t;
}

// The newer hit point goes in the position and the older in the scale, which RayScorchExec reads
// as the two ends of its line.
void CreateScorch(const VECTOR& newer, const VECTOR& older) {
    if (Task* t = Effect(RayScorchExec, newer)) {
        t->work->scale = older;
        t->work->user0.f = newer.x;
        t->work->user1.f = newer.y;
    }
}

// The afterimage keeps its origin in the position, its end in the scale and the previous end and origin
// in its third work record.
void CreateAfterimage(const VECTOR& origin, const VECTOR& end, const VECTOR& prevEnd,
                      const VECTOR& prevOrigin) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, kEffectLevel, RayAfterimageExec);
    if (t == nullptr) return;
    t->work->position = origin;
    t->work->scale = end;
    TaskWord* words = t->work3->block[0].words;
    const float extra[6] = {prevEnd.x, prevEnd.y, prevEnd.z, prevOrigin.x, prevOrigin.y, prevOrigin.z};
    for (int32_t i = 0; i < 6; ++i)
        words[i].f = extra[i];
}

// Falls from 1 at the muzzle to 0 at the full reach: a ray ending 75 units away gives 0.5, which
// the ray's draw turns into an alpha of 127.
float EndAlpha(const VECTOR& end, const VECTOR& origin) {
    return 1.0f - Length(Sub(end, origin)) / kRayReach;
}

} // namespace

float PointDistSq(const VECTOR* a, const VECTOR* b) {
    const VECTOR d = Sub(*a, *b);
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The aim starts near the player's feet, up to 5 units off in x and z, so the ray has to find its
// way in. previousRayEnd and rayOriginCopy are left alone here; UpdateCaptureRay guards against
// their stale values through rayHitLastFrame and the length test before the afterimage.
void ResetCaptureRay() {
    PursuerRobotState& s = S();
    s.rayHitLastFrame = 0;
    s.reaimTimer = kReaimFrames;
    s.rayLength = 0.0f;
    const TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at = p != nullptr ? p->position : VECTOR{};
    const float rx = (Random() - 0.5f) * 10.0f;
    const float rz = (Random() - 0.5f) * 10.0f;
    s.aim = {at.x + rx, at.y, at.z + rz};
    s.aimVelocity = {};
    s.caught = 0;
}

void UpdateCaptureRay(Task* task) {
    PursuerRobotState& s = S();
    TaskWork* w = task->work;
    const MATRIX node = NodeMatrix(w, kRayOriginNode);
    VECTOR origin;
    hxTransformPoint(&node, &kMuzzle, &origin);
    s.rayOrigin = origin;
    // The ray grows by one unit a frame from 0, so it needs 150 frames to get to its full reach.
    s.rayLength = std::min(s.rayLength + 1.0f, kRayReach);
    const VECTOR head = PlayerHead();
    // Between re-aims each axis of the aim's velocity is nudged by 0.01 toward the player and held
    // within -1..1, so the aim drifts and overshoots. When the timer runs out the velocity is
    // replaced by a unit step straight at the head, and a new wait of 18 frames plus a random part
    // of 18 more begins.
    if (--s.reaimTimer > 0) {
        const TaskWork* p = PlayerTaskWorks[0];
        const VECTOR at = p != nullptr ? p->position : s.aim;
        const auto drift = [](float v, float player, float aim) {
            return std::clamp(v + (player > aim ? kAimDrift : -kAimDrift), -1.0f, 1.0f);
        };
        s.aimVelocity = {drift(s.aimVelocity.x, at.x, s.aim.x), drift(s.aimVelocity.y, at.y, s.aim.y),
                         drift(s.aimVelocity.z, at.z, s.aim.z)};
    } else {
        s.reaimTimer = kReaimFrames + static_cast<int32_t>(Random() * static_cast<float>(kReaimFrames));
        s.aimVelocity = Unit(Sub(head, s.aim), {0.0f, 0.0f, 0.0f});
    }
    s.aim = Add(s.aim, s.aimVelocity);
    s.rayDirection = Unit(Sub(s.aim, origin), {1.0f, 0.0f, 0.0f});
    s.rayEnd = Add(origin, Scale(s.rayDirection, s.rayLength));
    bool hit = false;
    if (s.rayLandTestOff == 0) {
        LandRayQuery q{};
        q.length = s.rayLength;
        q.origin = origin;
        q.direction = s.rayDirection;
        if (RayCastLand(&q) != 0 && q.distance <= s.rayLength) {
            hit = true;
            s.rayEnd = q.point;
            // A scorch joins this frame's hit to the last one only if both frames hit land and the
            // points are under 5 units apart. Without the distance test, a ray sweeping off a
            // ledge would draw a long burn through the air between two surfaces.
            if (s.rayHitLastFrame != 0 && PointDistSq(&s.rayEnd, &s.previousRayEnd) < kScorchDistSq) {
                s.scorch[0] = s.rayEnd;
                s.scorch[1] = s.previousRayEnd;
                CreateScorch(s.rayEnd, s.previousRayEnd);
            }
        }
    }
    s.rayHitLastFrame = hit ? 1 : 0;
    s.rayEndCopy = s.rayEnd;
    if (!DrawsSkipped()) {
        const int32_t endAlpha = static_cast<int32_t>(EndAlpha(s.rayEnd, origin) * 255.0f);
        Blend(kBlendSource, kBlendOne);
        DrawLine(origin, s.rayEnd, Colour(255, 255, 255, 255), Colour(endAlpha, 255, 255, 255));
        // Additive blending is used for the ray alone. The usual mode is put back at once because
        // the scorches set no mode of their own and would otherwise be drawn additively too.
        Blend(kBlendSource, kBlendInverse);
    }
    // On the first frame after a reset the length is exactly 1, so no afterimage is made; its
    // older edge would come from the ray's previous use.
    if (s.rayLength > 1.0f) CreateAfterimage(origin, s.rayEnd, s.previousRayEnd, s.rayOriginCopy);
    if (s.caught == 0) {
        const float reach = Length(Sub(s.rayEnd, origin));
        // The visible ray is tested by points 4 units apart, each catching within 4 units of the
        // head, so the spheres overlap. Midway between two points the ray still catches a head
        // about 3.4 units to the side. Land shortens reach, so a player behind a wall isn't
        // sampled.
        for (float t = 0.0f; t < reach; t += kRaySampleStep) {
            const VECTOR point = Add(origin, Scale(s.rayDirection, t));
            if (PointDistSq(&point, &head) < kCatchDistSq) {
                // From here caught stays set and the test is skipped, so one catch makes one cage
                // and one sound. ResetCaptureRay, a failed launch or the hand's return clears it,
                // and the cage watches for that.
                s.caught = 1;
                s.target = head;
                Effect(CaptureBubbleExec, head);
                PlaySE3D(kCatchSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
                break;
            }
        }
    }
    // Saved last, since the scorch and the afterimage above need these two as they were a frame
    // ago.
    s.rayOriginCopy = origin;
    s.previousRayEnd = s.rayEnd;
}

void CalcHandBasePoint(Task* task) {
    const MATRIX node = NodeMatrix(task->work, kHandBaseNode);
    S().nodeMatrix = node;
    const VECTOR zero{};
    hxTransformPoint(&node, &zero, &S().handBase);
}

// The base point is refreshed first because the hand, the chain and the direction all start from
// it. If the target lies exactly on the base there is no direction to fly in: the catch is dropped
// and no ground task, shape or chain is set up.
int32_t LaunchRobotHand(Task* task) {
    PursuerRobotState& s = S();
    CalcHandBasePoint(task);
    s.hand = s.handBase;
    const VECTOR v = Sub(s.target, s.handBase);
    if (v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) {
        s.caught = 0;
        s.captureState = CaptureNoLaunch;
        return CaptureNoLaunch;
    }
    // The length of this velocity has no effect on the flight: RobotHandFly calls SteerHand before
    // the first move, which keeps the direction and sets the speed to 4.
    s.handVelocity = Scale(v, kHandSpeed);
    s.handYaw = HandYaw(v);
    s.handPitch = 0;
    for (VECTOR& c : s.chain)
        c = s.handBase;
    Effect(HandGroundExec, s.hand);
    EnableCollisionShape(task->work, 1);
    if (CollisionShape* shape = GetCollisionShape(task->work, 1)) shape->offset = s.hand;
    s.captureState = CaptureLaunched;
    return CaptureLaunched;
}

// One frame of the outward flight. It steers and moves first, then judges the new place: over 200
// units from the base is out of reach; over 20 units out and farther from the base than the target
// is passed; under 5 units from the player is reached. The chain, angles and drawing are updated
// only while the result is still flying.
int32_t RobotHandFly(Task* task) {
    PursuerRobotState& s = S();
    CalcHandBasePoint(task);
    SteerHand(s.target, kHandSpeed);
    MoveHand(task->work);
    int32_t r = CaptureFlying;
    if (PointDistSq(&s.handBase, &s.hand) > kHandReachSq)
        r = CaptureOutOfReach;
    else if (Length(Sub(s.hand, s.handBase)) > kHandPassed &&
             PointDistSq(&s.handBase, &s.target) < PointDistSq(&s.handBase, &s.hand))
        r = CapturePassed;
    else if (PursuerRobotPlayerDistSq(&s.hand) < kHandTouchSq)
        r = CaptureReached;
    if (r == CaptureFlying) {
        MoveChain();
        const VECTOR& v = s.handVelocity;
        s.handYaw = HandYaw(v);
        s.handPitch = ToAngle16(std::atan2(-v.y, std::hypot(v.x, v.z)));
        DrawRobotHand();
    }
    s.captureState = r;
    return r;
}

// Uses the work's user0 as its countdown, so the caller must load it before the first call. The
// hand counts as home when it was within 1.5 units of the base before this frame's move, or when
// the countdown ends, which brings back the arm even if land keeps the hand away.
int32_t RobotHandReturn(Task* task) {
    PursuerRobotState& s = S();
    TaskWork* w = task->work;
    CalcHandBasePoint(task);
    const float d2 = PointDistSq(&s.handBase, &s.hand);
    // Within 30 units the speed drops from 4 to 1. At full speed one step is longer than the
    // 1.5-unit home distance, and the hand could keep flying past the base.
    SteerHand(s.handBase, d2 > kHandNearSq ? kHandSpeed : kHandHomeSpeed);
    MoveHand(w);
    if (--w->user0.i < 1 || d2 < kHandHomeSq) {
        SetArmHidden(false);
        DisableCollisionShape(w, 1);
        StopOwnerSE(task);
        s.captureState = CaptureHome;
        return CaptureHome;
    }
    MoveChain();
    if (d2 < kHandNearSq) {
        // Near the base the hand stops facing its flight and turns to face the way the body does,
        // level, at most 1024 angle units a frame, so it arrives lined up with the arm.
        s.handYaw = AdjustAngle(s.handYaw, w->angle.y + 0x8000, kHandTurn);
        s.handPitch = AdjustAngle(s.handPitch, 0, kHandTurn);
    }
    DrawRobotHand();
    s.captureState = CaptureOutOfReach;
    return CaptureOutOfReach;
}

void KeepPointOffLand(VECTOR* p, float radius) {
    LandSixQuery q;
    if (ProbeLandForRobot(&q, p, radius) == 0) return;
    // Sides 0, 2 and 4 push the point up along x, y and z, sides 1, 3 and 5 push it down. Where
    // both sides of an axis hit in a narrow gap, the second wins: with walls at x = 0 and x = 10
    // and a radius of 8, the point first goes to 8 and then to 2.
    if (q.side[0].hit) p->x = std::max(p->x, q.side[0].coordinate + radius);
    if (q.side[1].hit) p->x = std::min(p->x, q.side[1].coordinate - radius);
    if (q.side[4].hit) p->z = std::max(p->z, q.side[4].coordinate + radius);
    if (q.side[5].hit) p->z = std::min(p->z, q.side[5].coordinate - radius);
    if (q.side[2].hit) p->y = std::max(p->y, q.side[2].coordinate + radius);
    if (q.side[3].hit) p->y = std::min(p->y, q.side[3].coordinate - radius);
}

void DrawChainLink(const VECTOR* a, const VECTOR* b) {
    const VECTOR v = Sub(*b, *a);
    const float l = Length(v), h = std::hypot(v.x, v.z);
    // Right after a launch every chain point sits on the base, so the links have no length;
    // leaving here also avoids dividing by zero below.
    if (l <= 0.0f) return;
    const int32_t yaw = ToAngle16(std::atan2(v.z, -v.x));
    int32_t tilt;
    if (v.y < 0.0f)
        tilt = h < 0.01f ? 0x4000 : ToAngle16(std::acos(h / l));
    else
        tilt = h < 0.01f ? 0xC000 : -ToAngle16(std::acos(h / l));
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, a);
    hxRotateY(nullptr, yaw);
    hxRotateZ(nullptr, tilt);
    // Only x follows the link's length: a link of 20 units draws the model at twice its length
    // with the same thickness.
    hxScale(nullptr, l * 0.1f, 1.0f, 1.0f);
    LateDrawObject(GetPursuerArt()->link, kLatePlain);
    hxPopMatrix1();
}

void DrawHandChain() {
    if (DrawsSkipped()) return;
    const PursuerRobotState& s = S();
    if (TEXLIST* list = RobotTexList()) SetTexList(list);
    SetupLighting(kLighting);
    for (int32_t k = 0; k + 1 < kPursuerChainPoints; ++k)
        DrawChainLink(&s.chain[k], &s.chain[k + 1]);
    DrawChainLink(&s.chain[kPursuerChainPoints - 1], &s.handBase);
    SetupLighting(0);
}

void DrawRobotHand() {
    const PursuerRobotState& s = S();
    if (!DrawsSkipped()) {
        // The arm is shown while the hand's node is looked up and drawn, then hidden again below.
        // The hiding also happens on frames with skipped draws, so the body never shows a second
        // arm while the hand is away.
        SetArmHidden(false);
        if (OBJECT* hand = HandNode()) {
            if (TEXLIST* list = RobotTexList()) SetTexList(list);
            SetupLighting(kLighting);
            hxPushMatrix(nullptr);
            hxTranslateV(nullptr, &s.hand);
            hxRotateY(nullptr, s.handYaw);
            hxRotateX(nullptr, 0x8000);
            hxRotateZ(nullptr, s.handPitch);
            // A copy is drawn so that its offset can be cleared and its sibling link cut without
            // touching the shared model. Otherwise the node's own offset would be added to the
            // hand's position and its siblings drawn along with it.
            OBJECT part = *hand;
            part.pos = {};
            part.sibling = nullptr;
            LateDrawObject(&part, kLatePlain);
            hxPopMatrix1();
            SetupLighting(0);
        }
        DrawHandChain();
    }
    SetArmHidden(true);
    // The smoke trail behind the hand.
    const float speed = Length(s.handVelocity);
    const VECTOR step = Scale(Unit(s.handVelocity, {1.0f, 0.0f, 0.0f}), -3.0f);
    VECTOR at = s.hand;
    // One puff for every full 3 units of speed, each laid 3 units farther back. At speed 4 that is
    // one puff a frame, at the slow homing speed of 1 none.
    for (float d = 0.0f; d + 3.0f <= speed; d += 3.0f) {
        CreateSmoke(&at, &step, 1.0f);
        at = Add(at, step);
    }
}

void RayAfterimageExec(Task* task) {
    TaskWork* w = task->work;
    if (++Age(w) > kAfterimageLife) {
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    const VECTOR origin = w->position, end = w->scale;
    const TaskWord* words = task->work3->block[0].words;
    const VECTOR prevEnd{words[0].f, words[1].f, words[2].f};
    const VECTOR prevOrigin{words[3].f, words[4].f, words[5].f};
    const float a = static_cast<float>(kAfterimageLife - Age(w)) / kAfterimageLife * 192.0f;
    // The older edge is one age step dimmer than the newer. At age 1 the newer edge has 170.7 and
    // the older 149.3, which is what the newer edge will have at age 2, so neighbouring
    // afterimages fade into each other without steps.
    const float b = a - 192.0f / kAfterimageLife;
    VECTOR points[4] = {origin, end, prevEnd, prevOrigin};
    uint32_t colours[4] = {
        Colour(static_cast<int32_t>(a), 192, 192, 0),
        Colour(static_cast<int32_t>(a * EndAlpha(end, origin)), 192, 192, 0),
        Colour(static_cast<int32_t>(b * EndAlpha(prevEnd, origin)), 192, 192, 0),
        Colour(static_cast<int32_t>(b), 192, 192, 0),
    };
    PolygonRecord quad{&points[0].x, colours, nullptr, 4};
    Blend(kBlendSource, kBlendOne);
    LateDrawPolygon(&quad, 4, kLineFlags, kLatePlain);
    Blend(kBlendSource, kBlendInverse);
    CheckRangeOut(task);
}

void RayScorchExec(Task* task) {
    TaskWork* w = task->work;
    if (++Age(w) > kScorchLife) {
        DestroyTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    const float a = static_cast<float>(kScorchLife - Age(w)) / kScorchLife * 255.0f;
    DrawLine(w->position, w->scale, Colour(static_cast<int32_t>(a), 255, 128, 64),
             Colour(static_cast<int32_t>(a - 255.0f / kScorchLife), 255, 128, 64));
}

// The cage is drawn at the shared target, not at its task's position, so it moves with whatever
// the target is set to. It follows until captureState becomes CaptureCaught, and a cleared caught
// flag sends it from either state into the countdown and then the vanishing.
void CaptureBubbleExec(Task* task) {
    TaskWork* w = task->work;
    PursuerRobotState& s = S();
    float& size = w->scale.x;
    int32_t& spin1 = w->angle.x;
    int32_t& spin2 = w->angle.y;
    int32_t& countdown = w->user0.i;
    float& growth = w->user1.f;
    uint32_t colour = 0;
    switch (w->mode) {
    case kCageStart:
        size = 100.0f;
        spin1 = 0;
        spin2 = 21845;
        colour = Colour(255, 255, 255, 0);
        w->mode = kCageFollow;
        break;
    case kCageFollow:
        // In play the cage drags the target along with the player's head, and the flying hand
        // steers to that same target. During an event the target is left as it is, so a cutscene's
        // point holds.
        if (!EV_IsPlaying()) s.target = PlayerHead();
        // Shrinks by a fifth each frame from 100: 80, 64, 51.2 and so on, stopping at 8 in the
        // twelfth frame.
        size = std::max(size * 0.8f, 8.0f);
        spin1 += 512;
        spin2 += 512;
        if (s.captureState == CaptureCaught) {
            size = 10.0f;
            w->mode = kCageHeld;
        } else if (s.caught == 0) {
            size = 8.0f;
            countdown = 30;
            w->mode = kCageCountdown;
        }
        colour = Colour(160, 255, (spin1 / 64) % 256, 0);
        break;
    case kCageHeld:
        spin1 += 1536;
        spin2 += 1536;
        if (s.caught == 0) {
            countdown = 30;
            w->mode = kCageCountdown;
        }
        colour = Colour(160, 255, 0, 0);
        break;
    case kCageCountdown:
        if (countdown-- == 1) {
            growth = 1.0f;
            w->mode = kCageVanish;
        }
        colour = Colour(160, 64, 64, 255);
        break;
    default:
        // The size first swells and then collapses, as growth starts at 1 and loses 0.1 a frame.
        // From 8 it peaks at 12.5 around the ninth frame and falls below the limit in the 26th,
        // when the task ends.
        growth -= 0.1f;
        size += growth;
        if (size < 0.01f) {
            DestroyTask(task);
            return;
        }
        colour = Colour(160, 64, 64, 255);
        break;
    }
    if (DrawsSkipped()) return;
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &s.target);
    hxRotateX(nullptr, spin1);
    hxRotateY(nullptr, spin2);
    hxScale(nullptr, size, size, size);
    Blend(kBlendSource, kBlendInverse);
    for (const auto& e : kCageEdges)
        DrawLine(kCageCorners[e[0]], kCageCorners[e[1]], colour, colour);
    hxPopMatrix1();
}

// Lives for as long as the hand is out, ending once RobotHandReturn reports it home. It looks for
// ground 10 units ahead of the hand, so the hand begins to rise before it gets to a slope.
void HandGroundExec(Task* task) {
    TaskWork* w = task->work;
    PursuerRobotState& s = S();
    if (s.captureState == CaptureHome) {
        DestroyTask(task);
        return;
    }
    w->position = {s.hand.x + 10.0f * hxCos(s.handYaw), s.hand.y, s.hand.z - 10.0f * hxSin(s.handYaw)};
    const float ground = DrawShadow(w, 1.0f);
    const float low = s.hand.y - 5.0f;
    // Lifts the hand to 5 units above ground that lies less than 5 units below it. With the hand
    // at 12 and the ground at 9 the hand goes to 14. Ground level with the hand or higher is
    // ignored, and so is ground 5 or more below.
    if (ground > low && ground - low < 5.0f) {
        s.hand.y = ground + 5.0f;
        s.handVelocity.y = 0.0f;
    }
}

Task* CreateAlertIcon(const TaskWork* robot) {
    const VECTOR at{robot->position.x, robot->position.y + 15.0f, robot->position.z};
    return Effect(AlertIconExec, at);
}

Task* CreateSearchIcon(const VECTOR* at) {
    return Effect(SearchIconExec, *at);
}

// The icons' shared step and draw: a 60-frame life, an animation index 0, 1, 2, drawn above the point.
void IconStep(Task* task, OBJECT* icon, float above) {
    TaskWork* w = task->work;
    if (++Age(w) > kIconLife) {
        DestroyTask(task);
        return;
    }
    // The index steps through 1, 2, 0 and stretches the icon to 1.1, 1.2 and 1.0 of its height,
    // which makes it flicker.
    w->id = static_cast<uint8_t>((w->id + 1) % 3);
    if (DrawsSkipped()) return;
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y + above, w->position.z);
    hxScale(nullptr, 1.0f, 1.0f + 0.1f * static_cast<float>(w->id), 1.0f);
    Blend(kBlendSource, kBlendInverse);
    LateDrawObject(icon, kLatePlain);
    hxPopMatrix1();
}

void AlertIconExec(Task* task) {
    TaskWork* w = task->work;
    // The robot may be gone: the icon then stays where it was.
    VECTOR at{};
    if (GetPursuerRobotPosition(&at) != 0) w->position = {at.x, at.y + 15.0f, at.z};
    IconStep(task, GetPursuerArt()->alertIcon, 9.0f);
}

void SearchIconExec(Task* task) {
    IconStep(task, GetPursuerArt()->searchIcon, 8.0f);
}

Task* CreateSlamWave(const VECTOR* at) {
    return Effect(SlamWaveExec, *at);
}

void SlamWaveExec(Task* task) {
    TaskWork* w = task->work;
    float& radius = w->scale.x;
    if (w->mode == kTaskSetUp) {
        radius = 1.0f;
        // Without a collision record the wave could hit nothing, so the task gives up at once
        // instead of running as a picture only.
        if (CreateCollision(task, &kWaveShape, 1, 4) == 0) {
            DestroyTask(task);
            return;
        }
        SetCollisionRadius(w->collision, kWaveBroadRadius);
        w->mode = kTaskRunning;
    }
    if (++Age(w) > kWaveLife) {
        DestroyTask(task);
        return;
    }
    radius += kWaveGrowth;
    w->angle.y += kWaveSpin;
    VECTOR toward{1.0f, 0.0f, 0.0f};
    if (const TaskWork* p = PlayerTaskWorks[0])
        toward = Unit({p->position.x - w->position.x, 0.0f, p->position.z - w->position.z}, toward);
    // One sphere stands in for the whole ring: it is put on the ring at the point facing the
    // player, at the wave's own height. Leaving the player's size aside, a player 30 units away is
    // touched at radii 28.5, 31.25 and 34, frames 10 to 12; nearer or later the ring has gone by.
    if (CollisionShape* shape = GetCollisionShape(w, 0))
        shape->offset = Add(w->position, Scale(toward, radius));
    RegisterCollision(w);
    StartVibration(0, 0);
    if (DrawsSkipped()) return;
    if (TEXLIST* list = RobotTexList()) {
        SetTexList(list);
        SetTexture(Age(w) % 2 == 0 ? kRingTextureA : kRingTextureB);
    }
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 0.2f * radius, 1.0f, 0.2f * radius);
    LateDrawObject(GetPursuerArt()->ring, kLatePlain);
    hxPopMatrix1();
}

// The burst sphere: the work keeps the countdown in user0, the alpha in user1, radius and growth in
// the scale x and y, the texture scroll in the angle x.
void BurstSphereExec(Task* task) {
    TaskWork* w = task->work;
    int32_t& countdown = w->user0.i;
    float& alpha = w->user1.f;
    float& radius = w->scale.x;
    float& growth = w->scale.y;
    int32_t& scroll = w->angle.x;
    if (w->mode == kTaskSetUp) {
        countdown = 60;
        scroll = 0;
        growth = 5.0f;
        radius = 2.0f;
        alpha = 1.0f;
        if (CreateCollision(task, &kBurstShape, 1, 1) == 0) {
            DestroyTask(task);
            return;
        }
        w->mode = kTaskRunning;
    }
    // The sphere can hit for the first half of its 60 frames only. After that it just fades,
    // losing 0.033 of alpha a frame, and is all but invisible when the task ends.
    if (--countdown == 30) DisableCollisionShape(w, 0);
    if (countdown < 30) alpha = std::max(alpha - 0.033f, 0.0f);
    // The growth shrinks toward 0.4 a frame, so the sphere bursts open and then slows: the radius
    // goes 6.08, 9.42, 12.18 and meets its cap of 20 in the eighth frame. The collision radius
    // follows at 0.8 of it, keeping hits inside the visible edge.
    growth = (growth + 0.1f) * 0.8f;
    radius = std::min(radius + growth, 20.0f);
    if (CollisionShape* shape = GetCollisionShape(w, 0)) shape->a = radius * 0.8f;
    scroll += 10;
    if (countdown <= 0) {
        DestroyTask(task);
        return;
    }
    RegisterCollision(w);
    if (DrawsSkipped()) return;
    // Eight bands of eight columns; the upper edge of every band closes in on the lower as it fades.
    constexpr int32_t kBands = 8, kColumns = 8, kStrip = 2 * (kColumns + 1);
    VECTOR points[kStrip];
    uint32_t colours[kStrip];
    const uint32_t c = Colour(static_cast<int32_t>(alpha * 255.0f), 255, 255, 255);
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    hxScale(nullptr, radius, radius, radius);
    Blend(kBlendSource, kBlendOne);
    for (int32_t i = 0; i < kBands; ++i) {
        const int32_t t1 = 4096 * i, t2 = 4096 * (i + 1);
        const float s2 = hxSin(t2), c2 = hxCos(t2);
        // At alpha 1 the upper edge is the true edge of the band and the bands close up into a
        // full sphere; at 0.5 each covers half its height, and toward 0 it thins to a line.
        const float su = s2 + (hxSin(t1) - s2) * alpha, cu = c2 + (hxCos(t1) - c2) * alpha;
        for (int32_t j = 0; j <= kColumns; ++j) {
            // The modulo makes the ninth column reuse the angle of the first, so the strip closes
            // without a seam.
            const int32_t phi = 8192 * (j % kColumns);
            points[2 * j] = {s2 * hxCos(phi), c2, s2 * hxSin(phi)};
            points[2 * j + 1] = {su * hxCos(phi), cu, su * hxSin(phi)};
            colours[2 * j] = colours[2 * j + 1] = c;
        }
        PolygonRecord strip{&points[0].x, colours, nullptr, kStrip};
        LateDrawFanOrStrip(&strip, kStrip - 2, kLineFlags, kLatePlain); // triangles
    }
    Blend(kBlendSource, kBlendInverse);
    hxPopMatrix1();
}

void ShotExplosionExec(Task* task) {
    BurstSphereExec(task);
}
