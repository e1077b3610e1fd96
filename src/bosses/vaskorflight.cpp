/*
 * Runs a boss craft as a state machine, one call per frame, and the missiles it launches as tasks
 * of their own. A round is a set of volleys fired while hovering, an arc to another station, a
 * dive onto the player, a stuck spell, a lift-off and one more arc before the next set. Planning
 * helpers fill the path and saved angles in VaskorWork and later states advance them, so a plan
 * must run before its movement state. setCount decides between volley and dive. A volley task
 * counts frames and creates missiles, which fly Bezier curves.
 */
#include "bosses/vaskorflight.h"

#include "bosses/vaskor.h"
#include "bosses/vaskoreffects.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/vaskorart.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullTurn = 6.283184f;
constexpr float kAngleUnits = 65536.0f;
constexpr int32_t kAngleMask = 0xFFFF;
constexpr int32_t kHalfTurn = 0x8000, kQuarterTurn = 0x4000;
constexpr int32_t kHoverStep = 0x222;
constexpr float kHoverSize = 10.0f;
constexpr float kRegionHigh = 1008.0f, kRegionLow = 752.0f;
constexpr VECTOR kStations[3] = {
    {1098.0f, 190.0f, 1258.0f}, {863.0f, 190.0f, 1312.0f}, {609.0f, 190.0f, 1228.0f}};
constexpr float kStationHeight = 190.0f;
constexpr float kStationFollow = 250.0f;
constexpr int32_t kBank = 10922;
constexpr int32_t kArcStep = 273;
constexpr float kArcBulge = 2.0f;
constexpr float kSettleStep = 0.05f, kSettleDamp = 0.92f;
constexpr int16_t kVolleyPause = 140, kSetPause = 80;
constexpr uint16_t kVolleyInterval = 14, kVolleyHoming = 22;
constexpr uint32_t kIgniteSteps = 30;
constexpr float kGlowOffAt = 0.4f;
constexpr int16_t kStuckFrames = 180, kStuckAfterHit = 165;
constexpr int32_t kStuckBobStep = 0x1111;
constexpr float kStuckBob = 0.8f;
constexpr float kStuckSway = 1820.0f;
constexpr float kDiveRise = 200.0f, kDiveSide = 9.0f, kDiveAbove = 10.0f, kDiveAhead = 20.0f;
constexpr float kDiveFarZ = 980.0f;
constexpr float kDiveSpeed = 4.0f;
constexpr float kLiftOffHeight = 190.0f, kLiftOffBack = 60.0f, kLiftOffShare = 0.2f, kLiftOffBase = 152.0f;
constexpr float kLiftOffSpeed = 2.5f;
constexpr float kCoinToss = 0.5f;
constexpr int32_t kTurnSound = 459, kTurnSoundVolume = 191, kDiveSound = 460, kCrashSound = 461;
constexpr int32_t kSoundFrames = 120;
constexpr int32_t kDiveVoice = 171;
constexpr int32_t kVibrationShort = 1, kVibrationLong = 3;

constexpr VECTOR kLaunchers[2] = {{-28.36f, 3.9f, 3.0f}, {28.36f, 3.9f, 3.0f}};
constexpr int32_t kLaunchSound = 455, kBlastSound = 456, kBlastVolume = 20;
constexpr float kMissileChordStep = 1.5f;
constexpr int32_t kMissilePitchLimit = 4551; // 25 degrees
constexpr float kSmokeSize = 0.5f, kBlastSize = 1.0f;
constexpr uint16_t kSmokeEvery = 1;
constexpr uint32_t kMissileKind = 2;
constexpr int32_t kMissileLateFlags = 0;
struct CurveRow {
    int32_t x, y;
};
// Turns in 16-bit units that swing a missile's control point about its launch point; row 0 is
// about 15 degrees in x and -30 in y. The row is the missile's number in the volley, and the sign
// of y alternates with the launcher side, so reordering rows changes where a curve bends.
constexpr CurveRow kCurves[kVaskorVolleyMissiles] = {{2730, -5461}, {8192, 4551},  {6371, -6371},
                                                     {5461, 5461},  {4551, -3640}, {1820, 6371}};
const CollisionShape kMissileShape = {0,    ShapeSphere, 0x70, 0xE6, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                      3.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * kAngleUnits / kFullTurn);
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}
float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

const TaskWork* Player() {
    return PlayerTaskWorks[0];
}
bool PlayerOnGround() {
    const TaskWork* p = Player();
    return p != nullptr && (p->flags & kTaskWorkGroundMask) != 0;
}
VECTOR PlayerPosition() {
    const TaskWork* p = Player();
    return p != nullptr ? p->position : VECTOR{};
}

void RequestMotion(VaskorWork* r, uint16_t m) {
    r->ctrl.requested = m;
}

// Restarts the path and takes its rate from the straight distance between the ends: 200 units at
// speed 4 give 0.02, so about 50 steps. Height and bend of the control point are not counted. Ends
// that coincide would divide by zero and get 1 instead, which finishes the path in one step.
void BezierStep(VaskorWork* r, float speed) {
    r->pathT = 0.0f;
    const float d = Length(Sub(r->path[2], r->path[0]));
    r->pathDt = d != 0.0f ? speed / d : 1.0f;
}

// The height comes from hoverBase and the phase, not from the previous height, so the bob cannot
// drift. hoverBase must be set before the first call, as VaskorSetStart does.
void HoverFace(TaskWork* w, VaskorWork* r) {
    r->hoverAngle = (r->hoverAngle + kHoverStep) & kAngleMask;
    w->position.y = r->hoverBase - kHoverSize * hxSin(r->hoverAngle);
    w->angle.y = VaskorFacePlayer(w);
}

// With no player the position is the zero vector, which counts as region 2.
int32_t PlayerRegion() {
    return VaskorRegionOf(PlayerPosition().x);
}

// From an outer region the craft returns to the middle. From the middle it goes to the outer
// region the player is in, or to a random one when the player is in the middle too. The bank is
// positive when x is about to fall and negative when it is about to rise.
void ChooseMove(TaskWork* w, VaskorWork* r) {
    r->currentRegion = VaskorRegionOf(w->position.x);
    auto go = [r](int32_t target, uint16_t motion, int32_t bank) {
        r->targetRegion = target;
        RequestMotion(r, motion);
        r->bank = bank;
    };
    switch (r->currentRegion) {
    case 0:
        go(1, VaskorMotionTurnB, kBank);
        break;
    case 2:
        go(1, VaskorMotionTurnA, -kBank);
        break;
    default:
        switch (PlayerRegion()) {
        case 0:
            go(0, VaskorMotionTurnB, -kBank);
            break;
        case 2:
            go(2, VaskorMotionTurnA, kBank);
            break;
        default:
            if (static_cast<float>(host::rand()) / 32768.0f < kCoinToss)
                go(2, VaskorMotionTurnA, kBank);
            else
                go(0, VaskorMotionTurnB, -kBank);
            break;
        }
        break;
    }
}

// path[1] holds the centre of the arc here, not a Bezier control point. While setCount is below 1
// the end takes its z from the player, plus 250; after a finished set the station's own z is used.
// The radius is half the distance between the ends, height included.
void PlanArc(const TaskWork* w, VaskorWork* r) {
    r->path[0] = w->position;
    r->path[2] = kStations[std::clamp(r->targetRegion, 0, 2)];
    if (r->setCount < 1) r->path[2].z = PlayerPosition().z + kStationFollow;
    const VECTOR& p0 = r->path[0];
    const VECTOR& p2 = r->path[2];
    const VECTOR c{(p0.x + p2.x) / 2.0f, (p0.y + kStationHeight) / 2.0f, (p0.z + p2.z) / 2.0f};
    r->path[1] = c;
    r->arcRadius = Length(Sub(c, p0));
    // This is the direction from the start to the centre plus half a turn, in other words the
    // start as seen from the centre. With the centre straight along +x it is 0x8000, whose cosine
    // of -1 puts the first point at the centre minus the radius.
    r->arcStartAngle =
        kHalfTurn - static_cast<int32_t>(std::atan2(c.z - p0.z, c.x - p0.x) * kAngleUnits / -kFullTurn);
    r->arcAngle = r->arcStartAngle;
    // Moves towards smaller x use rising angles and moves towards larger x falling ones, which
    // makes both swing out towards larger z.
    if (r->currentRegion == 0 || (r->currentRegion != 2 && r->targetRegion != 0)) {
        RequestMotion(r, VaskorMotionArcA);
        r->arcAngleStep = kArcStep;
    } else {
        RequestMotion(r, VaskorMotionArcB);
        r->arcAngleStep = -kArcStep;
    }
}

// One frame along the arc; the progress of the frame is returned (taken before the step).
float ArcStep(TaskWork* w, VaskorWork* r) {
    // The progress is 1 or more after 121 steps of 273 units, as 120 steps make 32760, just short
    // of 32768. Being measured before the step, it ends the arc on the 122nd call.
    const float t = static_cast<float>(std::abs(r->arcAngle - r->arcStartAngle)) / 32768.0f;
    const VECTOR old = w->position;
    r->arcAngle += r->arcAngleStep;
    const int32_t bulgeAngle = static_cast<int32_t>(t * 32768.0f);
    // The stretch is 1 at both ends and 3 halfway, where the arc is widest.
    const float f = kArcBulge * hxSin(bulgeAngle) + 1.0f;
    const VECTOR& c = r->path[1];
    w->position.x = c.x + hxCos(r->arcAngle) * r->arcRadius * f;
    w->position.z = c.z + hxSin(r->arcAngle) * r->arcRadius * f;
    w->position.y = (1.0f - t) * r->path[0].y + t * r->path[2].y;
    const VECTOR moved = Sub(w->position, old);
    r->pathStep = Length(moved);
    // VaskorLerpAngleFast triples the blend value and caps it at 1, so the nose already points
    // along the movement when 2t minus t squared reaches a third, at a t of about 0.18.
    w->angle.y = VaskorLerpAngleFast(r->savedHeading, VaskorHeadingOf16(moved), 2.0f * t - t * t);
    r->roll = static_cast<int32_t>(static_cast<float>(r->bank) * hxSin(bulgeAngle));
    return t;
}

// The target is the player's position at this moment, so the dive does not follow later moves. The
// control point lies 200 above the middle of the line, and because its weight is one half at t =
// 0.5, the curve rises 100 above the line there.
void PlanDive(const TaskWork* w, VaskorWork* r) {
    const VECTOR p = PlayerPosition();
    r->path[0] = w->position;
    r->path[2] = VECTOR{p.x, p.y + kDiveAbove, p.z >= kDiveFarZ ? p.z - kDiveAhead : p.z + kDiveAhead};
    const VECTOR& a = r->path[0];
    const VECTOR& b = r->path[2];
    r->path[1] = VECTOR{(a.x + b.x) / 2.0f + kDiveSide, (a.y + b.y) / 2.0f + kDiveRise, (a.z + b.z) / 2.0f};
    BezierStep(r, kDiveSpeed);
}

void PlanLiftOff(const TaskWork* w, VaskorWork* r) {
    r->path[0] = w->position;
    r->path[2] = VECTOR{w->position.x, kLiftOffHeight, w->position.z + kLiftOffBack};
    const VECTOR& a = r->path[0];
    const VECTOR& b = r->path[2];
    r->path[1] = VECTOR{(a.x + b.x) / 2.0f, kLiftOffShare * a.y + kLiftOffBase, (a.z + b.z) / 2.0f};
    BezierStep(r, kLiftOffSpeed);
}

void VolleyDestroy(Task* task) {
    if (task->work != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

// The address of this function marks a task as a missile for MissileOf, which would otherwise
// misread the record of a volley. It must stay separate from VolleyDestroy although both do the
// same work.
void MissileDestroy(Task* task) {
    if (task->work != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

VaskorMissile* MissileOf(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->destructor != MissileDestroy) return nullptr;
    return static_cast<VaskorMissile*>(task->work->user0.p);
}

void MissileDisplay(const TaskWork* w) {
    if (DrawsSkipped()) return;
    const VaskorArt* art = GetVaskorArt();
    SetTexList(art->missileList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    LateDrawObject(art->missile, kMissileLateFlags);
    hxPopMatrix1();
}

} // namespace

// Angle and path operations ----------------------------------------------------------------------------

int32_t VaskorHeadingOf(const VECTOR& v) {
    return ToAngle(std::atan2(v.x, v.z));
}
int32_t VaskorHeadingOf16(const VECTOR& v) {
    return VaskorHeadingOf(v) & kAngleMask;
}
int32_t VaskorPitchOf(const VECTOR& v) {
    return -ToAngle(std::atan2(v.y, std::fabs(v.z)));
}
// The heading from the craft to the player, 0 towards +z. It is not masked and can be negative: a
// player straight along +x gives -0xC000, the same direction as 0x4000.
int32_t VaskorFacePlayer(const TaskWork* work) {
    const VECTOR p = PlayerPosition();
    return -ToAngle(std::atan2(work->position.z - p.z, work->position.x - p.x)) - kQuarterTurn;
}
int32_t VaskorFacePlayer16(const TaskWork* work) {
    return VaskorFacePlayer(work) & kAngleMask;
}
// Blends along the shorter way round. 0xF000 and 0x1000 are 0xE000 apart, so the smaller is raised
// to 0x11000 and halfway gives 0x10000. The result is not masked, so it may pass 0xFFFF.
int32_t VaskorLerpAngle(int32_t a, int32_t b, float t) {
    a &= kAngleMask;
    b &= kAngleMask;
    if (std::abs(a - b) > 0x7FFF) {
        if (a < b)
            a += 0x10000;
        else
            b += 0x10000;
    }
    return static_cast<int32_t>((1.0f - t) * static_cast<float>(a) + t * static_cast<float>(b));
}
int32_t VaskorLerpAngleFast(int32_t a, int32_t b, float t) {
    return VaskorLerpAngle(a, b, std::min(3.0f * t, 1.0f));
}
// t is not clamped, so a value above 1 gives a point beyond p[2].
VECTOR VaskorBezier(const VECTOR p[3], float t) {
    const float u = 1.0f - t;
    const float a = u * u, b = 2.0f * t * u, c = t * t;
    return VECTOR{a * p[0].x + b * p[1].x + c * p[2].x, a * p[0].y + b * p[1].y + c * p[2].y,
                  a * p[0].z + b * p[1].z + c * p[2].z};
}
int32_t VaskorRandRange(int32_t n) {
    const float f = static_cast<float>(n);
    return static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * f - f / 2.0f);
}
int32_t VaskorRegionOf(float x) {
    if (x < kRegionLow) return 2;
    if (x > kRegionHigh) return 0;
    return 1;
}

VECTOR VaskorLauncherPoint(const TaskWork* boss, int32_t side) {
    MATRIX m{};
    hxUnitMatrix(&m);
    hxRotateY(&m, boss->angle.y);
    VECTOR out{};
    hxTransformVector(&m, &kLaunchers[side & 1], &out);
    return VECTOR{out.x + boss->position.x, out.y + boss->position.y, out.z + boss->position.z};
}

// The flight machine -----------------------------------------------------------------------------------

void VaskorFlight(Task* task, TaskWork* w) {
    VaskorWork* r = GetVaskorWork(task);
    if (r == nullptr) return;
    switch (r->flightState) {
    case VaskorSetStart:
        r->hoverBase = w->position.y;
        r->hoverAngle = 0;
        r->savedPitch = 0;
        w->angle.x = 0;
        w->angle.y = VaskorFacePlayer16(w);
        r->volleysFired = 0;
        if (r->ctrl.current == VaskorMotionArcA) RequestMotion(r, VaskorMotionArcAEnd);
        if (r->ctrl.current == VaskorMotionArcB) RequestMotion(r, VaskorMotionArcBEnd);
        r->flightState = r->setCount < 1 ? VaskorVolley : VaskorDiveWait;
        break;
    case VaskorVolley:
        HoverFace(w, r);
        // The lift-off leaves -1 here to skip the volley. With frameTimer at 1, VaskorChoose picks
        // a move on the next frame, so the craft flies an arc before it fires again.
        if (r->setCount == -1) {
            r->setCount = 0;
            r->frameTimer = 1;
            r->flightState = VaskorChoose;
            break;
        }
        // The volley gets a pointer to the player's position, not a copy, so missiles launched
        // late aim at where the player is by then.
        if (const TaskWork* p = Player())
            VaskorVolleyCreate(VaskorVolleyParams{w, &p->position, kVolleyInterval, kVolleyHoming,
                                                  kVaskorVolleyMissiles, 0, 0});
        ++r->volleysFired;
        r->frameTimer = kVolleyPause;
        r->flightState = VaskorVolleyPause;
        break;
    case VaskorVolleyPause:
        HoverFace(w, r);
        // The last volley does not wait out kVolleyPause: the set ends on the next frame and the
        // 80 frames of VaskorChoose take over. That is still long enough for its sixth missile,
        // which leaves on the volley's frame 71.
        if (r->volleysFired >= r->volleysPerSet) {
            ++r->setCount;
            r->frameTimer = kSetPause;
            r->flightState = VaskorChoose;
        } else if (--r->frameTimer < 1) {
            r->flightState = VaskorVolley;
        }
        break;
    case VaskorChoose:
        HoverFace(w, r);
        if (--r->frameTimer < 1) {
            ChooseMove(w, r);
            r->flightState = VaskorTurn;
        }
        break;
    case VaskorTurn:
        if (r->ctrl.current != VaskorMotionHover) break;
        VaskorSetCamPreset(VaskorCamTurn);
        PlaySEFollow(kTurnSound, nullptr, 0, kTurnSoundVolume, kSoundFrames, w);
        VaskorJetSetMode(kVaskorJetIgnite);
        // The craft faced the player until now and turns its back in one step. VaskorIgnite does
        // not call HoverFace, so this heading lasts and becomes the start of the arc's blend.
        w->angle.y += kHalfTurn;
        r->flightState = VaskorIgnite;
        break;
    case VaskorIgnite:
        if (VaskorJetGetSteps() < kIgniteSteps) break;
        VaskorJetSetMode(kVaskorJetBurn);
        PlanArc(w, r);
        r->savedHeading = w->angle.y;
        r->flightState = VaskorArc;
        break;
    case VaskorArc:
        r->pathT = ArcStep(w, r);
        if (r->pathT >= 1.0f) {
            r->bank = 0;
            r->pathT = 0.0f;
            r->roll = 0;
            r->savedHeading = w->angle.y;
            r->flightState = VaskorSettle;
        }
        break;
    case VaskorSettle:
        // pathT serves as a timer here, about 20 frames long. The craft coasts along its heading
        // with a step that shrinks by 8 percent a frame, which adds up to about ten times the last
        // arc step.
        r->pathT += kSettleStep;
        w->angle.y = VaskorLerpAngle(r->savedHeading, VaskorFacePlayer(w), r->pathT);
        w->position.x += hxSin(w->angle.y) * r->pathStep;
        w->position.z += hxCos(w->angle.y) * r->pathStep;
        r->pathStep *= kSettleDamp;
        if (r->pathT >= 1.0f) {
            r->shakePhase = 1;
            r->flightState = VaskorSetStart;
        }
        break;
    case VaskorDiveWait:
        HoverFace(w, r);
        if (r->shakePhase == 0) {
            RequestMotion(r, VaskorMotionDive);
            // The hold bit is the controller's shared toggle: start from clear, so that only the dive
            // pose's own end is seen.
            MotionEventFlags = static_cast<uint8_t>(MotionEventFlags & ~0x2);
            r->flightState = VaskorDivePose;
        }
        break;
    case VaskorDivePose:
        HoverFace(w, r);
        if (r->ctrl.current != VaskorMotionDive || (MotionEventFlags & 0x2) == 0) break;
        r->flightState = VaskorDiveCall;
        [[fallthrough]];
    // Entered from the pose and left into VaskorAim within one frame, so voice, sound and glow
    // start once. HoverFace runs twice in that frame.
    case VaskorDiveCall:
        VaskorPlayVoice(kDiveVoice);
        PlaySE(kDiveSound, nullptr, 0, 0);
        VaskorGlowRequest(&r->glow, VaskorGlowOn);
        r->flightState = VaskorAim;
        [[fallthrough]];
    case VaskorAim:
        HoverFace(w, r);
        // Waiting for the ground also guarantees a player, since PlayerOnGround is false without
        // one; PlanDive would otherwise aim near the world's origin.
        if (!PlayerOnGround()) break;
        VaskorSetCamPreset(VaskorCamDive);
        PlanDive(w, r);
        // Kept for two uses: the dive blends away from this pitch and the lift-off returns to it.
        r->savedPitch = w->angle.x;
        r->flightState = VaskorDiveGlow;
        break;
    case VaskorDiveGlow:
        if (r->pathT > kGlowOffAt) {
            VaskorGlowRequest(&r->glow, VaskorGlowOffRequest);
            r->flightState = VaskorDive;
        }
        [[fallthrough]];
    case VaskorDive: {
        r->pathT += r->pathDt;
        const VECTOR old = w->position;
        w->position = VaskorBezier(r->path, r->pathT);
        w->angle.x = VaskorLerpAngle(r->savedPitch, VaskorPitchOf(Sub(w->position, old)), r->pathT);
        if (r->pathT >= 1.0f) {
            PlaySE(kCrashSound, nullptr, 0, 0);
            w->position = r->path[2];
            r->flightState = VaskorCrash;
        }
        break;
    }
    case VaskorCrash:
        StartVibration(0, kVibrationLong);
        VaskorSetCamPreset(VaskorCamCrash);
        VaskorDustRingCreate(w->position);
        VaskorDebrisSpawnerCreate(w->position);
        VaskorDustBurst(w->position);
        VaskorShapesSetMode(task, VaskorShapesCrashed);
        r->hoverBase = w->position.y;
        r->hoverAngle = 0;
        r->frameTimer = 0;
        r->savedHeading = w->angle.y;
        r->flightState = VaskorStuck;
        break;
    case VaskorStuck:
        ++r->frameTimer;
        if (r->frameTimer < kStuckFrames) {
            // One cycle of the phase takes 15 frames. The absolute value keeps the craft from
            // sinking below the crash height, and the heading sways about 10 degrees to each side.
            r->hoverAngle = (r->hoverAngle + kStuckBobStep) & kAngleMask;
            w->position.y = r->hoverBase + std::fabs(kStuckBob * hxSin(r->hoverAngle));
            w->angle.y = r->savedHeading + static_cast<int32_t>(kStuckSway * hxCos(r->hoverAngle));
        } else {
            VaskorSetCamPreset(VaskorCamTurn);
            r->flightState = VaskorLiftOffSetUp;
        }
        // A hit sets the count to 165 whatever it was, so the craft leaves 15 frames later: a hit
        // at frame 20 shortens the stay, one at frame 175 lengthens it.
        if ((w->flags & CollisionWorkDamaged) != 0) r->frameTimer = kStuckAfterHit;
        break;
    case VaskorLiftOffSetUp:
        VaskorDustRingStop();
        VaskorDebrisStop();
        RequestMotion(r, VaskorMotionLiftOff);
        PlanLiftOff(w, r);
        r->savedHeading = w->angle.y;
        r->savedPitch2 = w->angle.x;
        r->flightState = VaskorLiftOff;
        break;
    case VaskorLiftOff: {
        r->pathT += r->pathDt;
        w->position = VaskorBezier(r->path, r->pathT);
        const float t2 = r->pathT * r->pathT;
        w->angle.y = VaskorLerpAngle(r->savedHeading, VaskorFacePlayer16(w), t2);
        w->angle.x = VaskorLerpAngle(r->savedPitch2, r->savedPitch, t2);
        if (r->pathT >= 1.0f) {
            VaskorShapesSetMode(task, VaskorShapesFlight);
            w->position = VaskorBezier(r->path, r->pathT);
            w->angle.y = VaskorFacePlayer(w);
            w->angle.x = r->savedPitch;
            r->setCount = -1;
            r->flightState = VaskorSetStart;
        }
        break;
    }
    default:
        break;
    }
}

// Volleys and missiles ---------------------------------------------------------------------------------

Task* VaskorVolleyCreate(const VaskorVolleyParams& params) {
    Task* task = CreateTask(kTaskFlagTaskWork, 3, VaskorVolleyExec);
    if (task == nullptr) return nullptr;
    auto* record = static_cast<VaskorVolleyParams*>(GameCalloc(1, sizeof(VaskorVolleyParams)));
    if (record == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *record = params;
    task->work->user0.p = record;
    task->destructor = VolleyDestroy;
    return task;
}

void VaskorVolleyExec(Task* task) {
    auto* v = static_cast<VaskorVolleyParams*>(task->work->user0.p);
    if (v == nullptr || v->boss == nullptr) {
        DestroyTask(task);
        return;
    }
    ++v->frames;
    // With an interval of 14 the launches fall on frames 1, 15, 29, 43, 57 and 71.
    if (v->frames <= v->interval * v->launched) return;
    const int32_t side = v->launched & 1;
    const VECTOR at = VaskorLauncherPoint(v->boss, side);
    // Homing grows by 22 - 14 = 8 frames per missile, from 0 for the first to 40 for the sixth.
    // launched also picks the side and the curve row, so it is raised after this call.
    VaskorMissileCreate(v->target, at, v->launched, (v->homing - v->interval) * v->launched);
    PlaySEFollow(kLaunchSound, nullptr, 0, 0, kSoundFrames, v->boss);
    ++v->launched;
    if (v->launched >= v->count) DestroyTask(task);
}

Task* VaskorMissileCreate(const VECTOR* target, const VECTOR& launch, int32_t curveRow, int32_t homing) {
    if (target == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 3, VaskorMissileExec);
    if (task == nullptr) return nullptr;
    auto* m = static_cast<VaskorMissile*>(GameCalloc(1, sizeof(VaskorMissile)));
    if (m == nullptr || CreateCollision(task, &kMissileShape, 1, kMissileKind) == 0) {
        GameFree(m);
        FreeTask(task);
        return nullptr;
    }
    TaskWork* w = task->work;
    // A missile is no target for the player's homing attack.
    w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~CollisionNearTarget);
    w->user0.p = m;
    task->destructor = MissileDestroy;
    m->target = target;
    m->p0 = launch;
    m->p2 = *target;
    // Half the line to the target, turned by the curve row and added to the launch point, gives
    // the control point. It lies as far from the launch point as the middle of the line does.
    const VECTOR half{(m->p2.x - launch.x) / 2.0f, (m->p2.y - launch.y) / 2.0f, (m->p2.z - launch.z) / 2.0f};
    const float len = Length(half);
    // Half the line passes at 1.5 units a frame, so the whole line passes at 3: a target 300 away
    // gives 0.01 and about 100 frames. A zero length gives 1, and the missile bursts in its first
    // frame.
    m->dt = len != 0.0f ? kMissileChordStep / len : 1.0f;
    const CurveRow& row = kCurves[std::clamp(curveRow, 0, kVaskorVolleyMissiles - 1)];
    MATRIX turn{};
    hxUnitMatrix(&turn);
    hxRotateY(&turn, row.y);
    hxRotateX(&turn, row.x);
    VECTOR bent{};
    hxTransformVector(&turn, &half, &bent);
    m->p1 = VECTOR{launch.x + bent.x, launch.y + bent.y, launch.z + bent.z};
    m->homing = static_cast<int16_t>(homing);
    w->position = launch;
    w->angle.y = VaskorHeadingOf(half);
    w->angle.x = 0;
    w->angle.z = 0;
    return task;
}

void VaskorMissileExec(Task* task) {
    TaskWork* w = task->work;
    VaskorMissile* m = MissileOf(task);
    if (m == nullptr) {
        DestroyTask(task);
        return;
    }
    m->t += m->dt;
    // Tested before the move, so the blast appears at the previous frame's position.
    if (m->t >= 1.0f) {
        PlaySEFollow(kBlastSound, nullptr, 0, kBlastVolume, kSoundFrames, w);
        CreateExplosionSprite(&w->position, kBlastSize);
        StartVibration(0, kVibrationShort);
        DestroyTask(task);
        return;
    }
    if (m->homing > 0) {
        --m->homing;
        // The end point follows the target while the rate and the control point stay, so the
        // flight time is fixed and a target moving away makes the missile faster.
        m->p2 = *m->target;
    }
    const VECTOR old = w->position;
    const VECTOR curve[3] = {m->p0, m->p1, m->p2};
    w->position = VaskorBezier(curve, m->t);
    const VECTOR moved = Sub(w->position, old);
    w->angle.y = VaskorHeadingOf(moved);
    // VaskorPitchOf leaves x out, so a sideways move reads as steep: (3, 1, 0) gives a quarter
    // turn. The limit keeps the drawn pitch within 25 degrees.
    w->angle.x = std::clamp(VaskorPitchOf(moved), -kMissilePitchLimit, kMissilePitchLimit);
    if (++m->smoke > kSmokeEvery) {
        const VECTOR back = Sub(old, w->position);
        CreateSmoke(&w->position, &back, kSmokeSize);
        m->smoke = 0;
    }
    RegisterCollision(w);
    MissileDisplay(w);
}

const VaskorMissile* GetVaskorMissile(const Task* task) {
    return MissileOf(task);
}
