/*
 * Creates, steps, draws and frees the boss. Each frame Q407Mk2BossExec poses the body, which
 * yields the node points the modes use, runs the function of the current mode, then tilts, takes
 * hits and aims at the player. A mode does not switch directly: RequestMode notes the wish, and
 * the end of the frame runs the old mode once more at its exit step before the new one starts at
 * its first. The state lies in Q407Mk2Work, reached through the battle block's boss pointer, and
 * the frame's work stops while the bundle is not loaded.
 */
#include "bosses/q407mk2boss.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/countdowndisplay.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "Advertise/stageui.h"
#include "angleutil.h"
#include "bosses/bossbundle.h"
#include "bosses/bossstate.h"
#include "bosses/q407mk2.h"
#include "bosses/q407mk2camera.h"
#include "bosses/q407mk2effects.h"
#include "bosses/q407mk2shots.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/cameramodes.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/blast.h"
#include "objects/hintorb.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kBossKind = 2;
constexpr float kStartHitPoints = 4.0f;
constexpr VECTOR kArenaCentre{0.0f, 752.09f, -385.89f};
constexpr float kDeckHeight = 752.09f;
constexpr float kStartFloor = 772.09f;
constexpr float kDeathHeight = 393.47638f;
constexpr float kTwoPi = 6.283184f;
constexpr float kAngleUnits = 65536.0f;

// Per-hit-point rows (row = hit points as integer): fan chance and fan count.
struct FanRow {
    float chance;
    int32_t count;
};
// Row 4 is the start, with no fans at all; after the first hit row 3 gives a chance of 0.5 and 4
// shots. Each fan chosen multiplies the chance by 0.8, so 0.5 becomes 0.4 and then 0.32, until the
// next hit loads a fresh row.
constexpr FanRow kFanRows[5] = {{1.0f, 8}, {0.8f, 8}, {0.6f, 6}, {0.5f, 4}, {0.0f, 0}};
constexpr int32_t kSequenceLength = 8;
// Mode numbers in the order NextAttack takes them, one row per whole hit point left. A hover entry
// sends the index back to 0, so what stands after it in the row is not reached.
constexpr int32_t kSequences[5][kSequenceLength] = {{1, 1, 1, 1, 1, 1, 1, 1},
                                                    {2, 3, 8, 2, 5, 2, 6, 1},
                                                    {2, 5, 3, 7, 2, 6, 1, 1},
                                                    {2, 5, 6, 1, 1, 1, 1, 1},
                                                    {2, 6, 1, 1, 1, 1, 1, 1}};

constexpr int32_t kWarpDistance = 380;
constexpr float kWarpLift = 180.0f;
constexpr float kDashDistance = 140.0f;
constexpr float kCircleReach = 100.0f;
constexpr int32_t kCircleRate = 18;
constexpr int32_t kCircleGap = 0x2000;
constexpr float kSteerShare = 0.06f, kSteerEase = 0.04f, kSteerNearSq = 4.0f;
constexpr float kDrag = 0.96f, kGravity = 0.05f;
// About 6 degrees a frame, with 65536 units to a turn. The other limits read the same way: 3276 is
// 18 degrees, 5461 is 30, 1456 is 8, 364 is 2 and 91 is half a degree.
constexpr int32_t kEaseMax = 1092;
constexpr float kEaseGain = 0.06f, kEaseDamping = 0.85f;
constexpr int32_t kTiltTop = 3276;
constexpr float kTiltSpeed = 3.0f, kTiltEase = 0.1f, kTiltKeep = 0.95f;
constexpr float kBobPull = 0.01f, kBobKick = 0.1f;
constexpr int32_t kLeanLimit = 5461;
constexpr float kLeanShare = -0.0833f, kLeanStep = 0.1f, kLeanKeep = 0.95f;
constexpr int32_t kTrailTop = 4;
constexpr float kSwayAmplitude = 4.0f, kSwayBombAmplitude = 5.0f;
constexpr int32_t kSwaySpeed = 364, kSwayBombSpeed = 18204;
constexpr int32_t kHoverWait = 200;
// Squared distances, compared without taking a root: 30, 100, 6 and 35 units.
constexpr float kShieldNearSq = 900.0f, kCounterNearSq = 10000.0f, kSwatNearSq = 36.0f,
                kLaserSwatSq = 1225.0f;
constexpr int32_t kDashTurn = 1456, kLaserAimTurn = 364, kLaserSweepTurn = 91;
constexpr float kDashShare = 0.06f, kArrivedSq = 100.0f;
constexpr float kDashBobDamping = 0.115f;
constexpr int32_t kWarpFrames = 8, kWarpRest = 40;
constexpr int32_t kCounterActionB = 4, kCounterActionA = 5;
constexpr int32_t kFanCameraGap = 5461;
constexpr float kFanLift = 10.0f;
constexpr int32_t kFanEvery = 10;
constexpr float kFanSpread = 120.0f, kFanBase = 30.0f, kShotSpeed = 3.0f;
constexpr float kLaserLead = 5.0f, kLaserSweepLead = 25.0f, kLaserSweepShare = 0.029411765f;
constexpr float kLaserAimFrame = 75.0f, kLaserSmokeFrame = 80.0f, kLaserOpenFrame = 99.0f;
constexpr int32_t kLaserOpenFrames = 60;
constexpr float kLaserRecoverFrame = 45.0f;
constexpr float kLaserKeep = 0.9f, kLaserAimKeep = 0.95f, kForwardKeep = 0.95f;
constexpr int32_t kBombWait = 40;
constexpr float kBombChargeFrame = 23.0f, kBombHoldFrame = 35.0f, kBombThrowFrame = 42.0f,
                kBombNextFrame = 60.0f;
constexpr float kBombLead = 10.0f;
constexpr float kBombBlast = 60.0f, kLastBombExtra = 40.0f;
constexpr int32_t kBombsLong = 7, kBombsShort = 1;
constexpr int32_t kBombRest = 120;
constexpr float kDamagedFrame = 64.0f;
constexpr int32_t kDefeatTimer = 200, kDefeatSpin = 180;
constexpr float kDefeatRay = 80.0f, kDefeatDrift = 0.5f;
constexpr float kCrackleChance = 0.6f;
constexpr int32_t kCrackleEvery = 90;
constexpr float kHitBlastScale = -15.0f;
constexpr int32_t kHintAfter = 6000;
constexpr int32_t kHintVoice = 1936;
constexpr uint32_t kHintFrames = 120;
constexpr int32_t kOrbitCamera = 52, kFightCamera = 55;
constexpr float kOrbitHeight = 30.0f, kOrbitDistance = 40.0f;
constexpr int32_t kOrbitFrames = 240;
constexpr int32_t kIntroViewAngle = 10012;
constexpr int32_t kGaugeUnits = 4;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr float kShadowSize = 4.0f, kShadowLift = 30.0f;
constexpr uint32_t kBodyControlFlags = 16, kGhostControlFlags = 28;
constexpr int32_t kBodyLighting = 6;
constexpr uint32_t kWaitPadButtons = 0x6;
constexpr float kEmitterReach = 1.3f;
constexpr float kBombPointDrop = -15.0f;
constexpr float kGhostAlphas[4] = {0.3f, 0.25f, 0.2f, 0.15f};
constexpr float kGhostGrow = 0.04f, kTrailScale = 1.1f;
constexpr int32_t kWarpGhostFill = 7;
constexpr int32_t kSoundLaser = 509, kSoundFan = 510, kSoundHit = 512, kSoundCrackle = 513,
                  kSoundBombHold = 516, kSoundDash = 518, kSoundCharge = 519, kSoundDeflect = 520,
                  kSoundDefeatBurst = 26;
constexpr int32_t kLoopFrames = 4;
constexpr int32_t kDefeatCrackleParam = -16;

// The damage byte holds two fields of two bits: the low pair is the attack, the next pair the
// defence, where 0x08 is level 2 and 0x0C level 3.
enum : uint8_t { kDefenceBits = 0x0C, kDefenceNormal = 0x08, kAttackBits = 0x03, kArmFlag = 0x10 };
enum : uint8_t { kPushBit0 = 0x01, kPushBit4 = 0x10 };

// Shape 0 is the body and keeps its offset of zero; Pose moves shapes 1 to 3 onto the arm and hand
// nodes each frame.
const CollisionShape kShapes[4] = {
    {0, ShapeSphere, 0x70, 0xE8, 0x800400, {0.0f, 0.0f, 0.0f}, 12.0f, 0.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x01, 0xE8, 0x420, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x01, 0xE8, 0x420, {0.0f, 0.0f, 0.0f}, 15.0f, 0.0f, 0.65f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x01, 0xE8, 0x420, {0.0f, 0.0f, 0.0f}, 15.0f, 0.0f, 0.65f, 0.0f, {0, 0, 0}},
};

// The hint: keep clear of the arms, shoot when the laser strike ends. Six text languages, the sixth
// repeating the second.
#define Q407MK2_PAGE(name, text) const StageHintPage name[] = {{text, kHintFrames}, {nullptr, 0}}
Q407MK2_PAGE(kHintJapanese, "Reeza no ato ga chansu da! Sono suki ni nerae!");
Q407MK2_PAGE(kHintEnglish, "After its laser strike it is open: lock on then!");
Q407MK2_PAGE(kHintFrench, "Apres son attaque laser, il est vulnerable : verrouille-le !");
Q407MK2_PAGE(kHintSpanish, "Tras su ataque laser queda expuesto: fijalo entonces.");
Q407MK2_PAGE(kHintGerman, "Nach seinem Laserangriff ist er offen: jetzt anvisieren!");
#undef Q407MK2_PAGE
const BossHint kHints[kBossTextLanguages] = {{kHintJapanese, kHintVoice}, {kHintEnglish, kHintVoice},
                                             {kHintFrench, kHintVoice},   {kHintSpanish, kHintVoice},
                                             {kHintGerman, kHintVoice},   {kHintEnglish, kHintVoice}};

// The body's actions: the battle's action records with this table's rows.
ActionEntry* ActionTable() {
    // The entries point at the battle block's records rather than copying them, so a bundle loaded
    // again shows through without a new table.
    static ActionEntry table[kQ407Mk2Actions] = {};
    struct Row {
        uint8_t play, next;
        float link, speed;
    };
    // Columns: play kind, following action, link and speed. Actions 2 to 5 are followed by action
    // 0, and ModeBombs depends on it: its lowering step just waits until action 0 is current.
    constexpr Row kRows[kQ407Mk2Actions] = {
        {3, 0, 0.125f, 1.0f},  {15, 1, 0.0625f, 1.0f}, {4, 0, 1.0f, 1.0f},
        {4, 0, 0.0625f, 0.5f}, {4, 0, 1.0f, 1.0f},     {4, 0, 1.0f, 1.0f},
        {15, 6, 1.0f, 0.5f},   {15, 7, 1.0f, 0.5f},    {3, 8, 0.0625f, 0.5f}};
    for (int32_t i = 0; i < kQ407Mk2Actions; ++i)
        table[i] = ActionEntry{&Q407Mk2BattleBlock.actions[i],
                               static_cast<uint8_t>(kQ407Mk2BodyNodes),
                               kRows[i].play,
                               kRows[i].next,
                               0,
                               kRows[i].link,
                               kRows[i].speed};
    return table;
}

Q407Mk2Work* Work(const Task* task) {
    return GetQ407Mk2Work(task);
}
TaskWork* Player() {
    return PlayerTaskWorks[0];
}
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}
float SignedRandom() {
    return RandomUnit() * 2.0f - 1.0f;
}
// The result runs from -32768 to 32768. Aim passes the boss's place minus the target's, so the
// boss's yaw points from the target to the boss; motion toward the target therefore has a negative
// forward speed.
int32_t Yaw(float dz, float dx) {
    return static_cast<int32_t>(std::atan2(dz, dx) * kAngleUnits / kTwoPi);
}
float SquaredXZ(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// This is a wish: the motion controller takes it up later, so code that depends on the new
// action's frame must wait for ActionCurrent.
void SetAction(Q407Mk2Work* r, int32_t action) {
    r->ctrl.requested = static_cast<uint16_t>(action);
}
// The controller may already name the action while it still blends into it; such frames do not
// count.
bool ActionCurrent(const Q407Mk2Work* r, int32_t action) {
    return r->ctrl.current == action && r->ctrl.mode != kCtrlLink && r->ctrl.mode != kCtrlStartLink;
}
// Bit 0 can still be set from an earlier action, so steps that lead up to a wait for the end clear
// it until their own action is current.
bool ActionEnded() {
    return (MotionEventFlags & 1) != 0;
}
ACTION* CurrentAction(const Q407Mk2Work* r) {
    // During a blend the drawn and posed motion is the controller's link record; an action number
    // outside the table falls back to action 0.
    if (r->ctrl.mode == kCtrlLink && r->ctrl.link != nullptr) return r->ctrl.link;
    return &Q407Mk2BattleBlock.actions[r->ctrl.current < kQ407Mk2Actions ? r->ctrl.current : 0];
}

void RequestMode(const TaskWork* w, Q407Mk2Work* r, int32_t mode) {
    // Asking for the mode already running changes nothing, not even an earlier request of the same
    // frame. Otherwise the last request of a frame wins, which lets CheckHit override what the
    // mode asked for.
    if (w->mode == mode) return;
    r->requestedMode = mode;
    r->previousMode = w->mode;
}

// Collision shapes ---------------------------------------------------------------------------------------

void SetDefence(TaskWork* w, int32_t level) {
    if (CollisionShape* s = GetCollisionShape(w, 0)) {
        if (level == 3)
            s->damage = static_cast<uint8_t>(s->damage | kDefenceBits);
        else
            s->damage = static_cast<uint8_t>((s->damage & ~kDefenceBits) | kDefenceNormal);
    }
}
// Makes CheckHit turn hits away. The flag is separate from the shape's defence level, so modes at
// defence 2 can be immune as well.
void BecomeImmune(Q407Mk2Work* r) {
    r->flags |= Q407Mk2Immune;
}
template <typename F> void EachArm(TaskWork* w, F f) {
    for (int32_t i = 1; i <= 3; ++i)
        if (CollisionShape* s = GetCollisionShape(w, i)) f(*s);
}
void ArmsHarmless(TaskWork* w) {
    EachArm(w, [](CollisionShape& s) { s.damage = static_cast<uint8_t>(s.damage & ~kAttackBits); });
}
void ArmsStrike(TaskWork* w) {
    EachArm(w, [](CollisionShape& s) { s.damage = static_cast<uint8_t>(s.damage | kAttackBits); });
}
void ArmsPassive(TaskWork* w) {
    EachArm(w, [](CollisionShape& s) { s.flags &= ~static_cast<uint32_t>(kArmFlag); });
}
void ArmsActive(TaskWork* w) {
    EachArm(w, [](CollisionShape& s) { s.flags |= kArmFlag; });
}
// Bits 0 and 4 trade places, so after either this function or ArmsPushOff exactly one of them is
// set.
void ArmsPushOn(TaskWork* w) {
    EachArm(w, [](CollisionShape& s) { s.push = static_cast<uint8_t>((s.push | kPushBit0) & ~kPushBit4); });
}
void ArmsPushOff(TaskWork* w) {
    EachArm(w, [](CollisionShape& s) { s.push = static_cast<uint8_t>((s.push & ~kPushBit0) | kPushBit4); });
}

// The lock-on shot aimed at the boss, or null.
Task* LockedShot(const Task* task) {
    const EnemyWork* ew = GetEnemyWork(task);
    return ew != nullptr ? GetWork4Value20(ew->lockOnMarker) : nullptr;
}
float ShotDistanceSq(const Task* task) {
    // With no shot the distance is 0 and passes any nearness test, so a caller that needs a real
    // shot must test LockedShot as well.
    const Task* shot = LockedShot(task);
    if (shot == nullptr || shot->work == nullptr) return 0.0f;
    const VECTOR& a = shot->work->position;
    const VECTOR& b = task->work->position;
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Movement ---------------------------------------------------------------------------------------------

void EaseYaw(TaskWork* w, Q407Mk2Work* r) {
    if ((r->flags & Q407Mk2YawLocked) == 0)
        EaseAngleToTarget(&w->angle.y, &r->yawRate, r->targetYaw, kEaseMax, kEaseGain, kEaseDamping);
}
// Unlike EaseYaw this keeps no rate: it turns by the gap itself, limited to the step, and so lands
// exactly on the target.
void TurnToward(TaskWork* w, const Q407Mk2Work* r, int32_t step) {
    if ((r->flags & Q407Mk2YawLocked) == 0)
        w->angle.y += std::clamp(DiffAngle(w->angle.y, r->targetYaw), -step, step);
}

void Floor(TaskWork* w, Q407Mk2Work* r) {
    // The fall is cut short so that it cannot pass the floor, and a boss below the floor is lifted
    // to it at once. With the floor at 772.09 and the boss at 770 the velocity becomes 2.09, then
    // 2.04 after gravity, and the last test sets the height to exactly 772.09. ModeDash compares
    // for that equality.
    const float gap = r->floor - w->position.y;
    if (gap > r->velocity.y) r->velocity.y = gap;
    // Holding the height zeroes the velocity and leaves gravity out, which keeps the boss up at
    // the warp point.
    r->velocity.y = (r->flags & Q407Mk2HoldHeight) ? 0.0f : r->velocity.y - kGravity;
    w->position.y += r->velocity.y;
    if (w->position.y <= r->floor) {
        w->position.y = r->floor;
        r->velocity.y = 0.0f;
    }
}

void Move(TaskWork* w, Q407Mk2Work* r) {
    r->previousPosition = w->position;
    w->position.x += r->velocity.x;
    w->position.z += r->velocity.z;
    r->velocity.x *= kDrag;
    r->velocity.z *= kDrag;
    Floor(w, r);
}

void SetForwardVelocity(const TaskWork* w, Q407Mk2Work* r) {
    r->velocity.x = r->forwardSpeed * hxCos(w->angle.y);
    r->velocity.z = r->forwardSpeed * hxSin(w->angle.y);
}

void StartCircle(const TaskWork* w, Q407Mk2Work* r) {
    // The circle starts at the boss's present bearing from the player, so the point to follow
    // begins on the boss's side of him and then turns at random one way or the other.
    if (const TaskWork* p = Player())
        r->circleAngle = Yaw(w->position.z - p->position.z, w->position.x - p->position.x);
    r->circleRate = (host::rand() & 1) ? kCircleRate : -kCircleRate;
}

void CirclePoint(Q407Mk2Work* r) {
    const TaskWork* p = Player();
    if (p == nullptr) return;
    // playerAngle, left by the last Aim, points from the player to the arena centre. Once the
    // circle point is more than 45 degrees off that line it is turned back toward it, which draws
    // the boss to the centre's side of the player.
    const int32_t d = DiffAngle(r->circleAngle, r->playerAngle);
    if (std::abs(d) > kCircleGap) {
        // The rate grows by 113.75 units for each unit of player speed: speed 2 gives 227, while
        // standing still leaves the 18.
        const int32_t rate = std::max(kCircleRate, static_cast<int32_t>(r->playerSpeed * 1820.0f * 0.0625f));
        r->circleRate = d < 0 ? -rate : rate;
    }
    r->circleAngle += r->circleRate;
    r->circlePoint = VECTOR{p->position.x + kCircleReach * hxCos(r->circleAngle), r->circlePoint.y,
                            p->position.z + kCircleReach * hxSin(r->circleAngle)};
}

void SteerToCircle(const TaskWork* w, Q407Mk2Work* r) {
    // Within 2 units the velocity is left to the drag. Farther off it goes 4 percent of the way
    // toward 6 percent of the distance: 100 units away and at rest, the first step adds 0.24.
    if (r->circleDistance <= kSteerNearSq) return;
    r->velocity.x += ((r->circlePoint.x - w->position.x) * kSteerShare - r->velocity.x) * kSteerEase;
    r->velocity.z += ((r->circlePoint.z - w->position.z) * kSteerShare - r->velocity.z) * kSteerEase;
}

// 2 when the point lies on the boss's left (as the swat picks its arm), else 1.
int32_t SideOf(const TaskWork* w, const VECTOR& point) {
    const float s =
        (w->position.z - point.z) * hxCos(w->angle.y) - (w->position.x - point.x) * hxSin(w->angle.y);
    return s > 0.0f ? 2 : 1;
}

// Player 1's velocity is taken from his move over the last frame.
void Aim(const TaskWork* w, Q407Mk2Work* r) {
    const TaskWork* p = Player();
    if (p == nullptr) return;
    // The speed is per frame, so a lead factor of 25 aims at where he would be 25 frames later at
    // the same speed.
    const VECTOR v{p->position.x - r->playerPrevious.x, 0.0f, p->position.z - r->playerPrevious.z};
    r->playerPrevious = p->position;
    r->predictedPoint =
        VECTOR{p->position.x + r->leadFactor * v.x, p->position.y, p->position.z + r->leadFactor * v.z};
    const VECTOR& aim = (r->flags & Q407Mk2AimAhead) ? r->predictedPoint : p->position;
    r->targetYaw = Yaw(w->position.z - aim.z, w->position.x - aim.x);
    // Bearing from the player to the centre of the arena, used by CirclePoint on the next frame.
    r->playerAngle = Yaw(kArenaCentre.z - p->position.z, kArenaCentre.x - p->position.x);
    r->playerSpeed = std::sqrt(v.x * v.x + v.z * v.z);
    Q407Mk2SetCameraPlayerInfo(r->playerSpeed, r->targetYaw);
    r->circleDistance = SquaredXZ(w->position, r->circlePoint);
}

// Turning the sway and tilt, the bob, the lean and the trail counts ------------------------------------

void Tilt(Q407Mk2Work* r) {
    if (r->flags & Q407Mk2Drift) {
        // The body tips with its speed, fully at 3 units a frame: a vx of 1.5 gives a tiltZ target
        // of -1638, about 9 degrees, before the sway is added.
        const float vx = r->velocity.x, vz = r->velocity.z;
        const int32_t tz = vx >= kTiltSpeed    ? -kTiltTop
                           : vx <= -kTiltSpeed ? kTiltTop
                                               : static_cast<int32_t>(vx / kTiltSpeed * -kTiltTop);
        const int32_t tx = vz >= kTiltSpeed    ? kTiltTop
                           : vz <= -kTiltSpeed ? -kTiltTop
                                               : static_cast<int32_t>(vz / kTiltSpeed * kTiltTop);
        r->swayPhases[0] += r->swaySpeeds[0];
        r->swayPhases[1] += r->swaySpeeds[1];
        // The amplitude is in degrees and is turned into angle units here: 4 degrees are 728
        // units.
        const int32_t sx =
            static_cast<int32_t>(r->swayAmplitude * hxSin(r->swayPhases[0]) * kAngleUnits / 360.0f);
        const int32_t sz =
            static_cast<int32_t>(r->swayAmplitude * hxSin(r->swayPhases[1]) * kAngleUnits / 360.0f);
        r->tiltX += static_cast<int32_t>(static_cast<float>(tx + sx - r->tiltX) * kTiltEase);
        r->tiltZ += static_cast<int32_t>(static_cast<float>(tz + sz - r->tiltZ) * kTiltEase);
    } else {
        r->tiltX = static_cast<int32_t>(static_cast<float>(r->tiltX) * kTiltKeep);
        r->tiltZ = static_cast<int32_t>(static_cast<float>(r->tiltZ) * kTiltKeep);
    }
    const float before = r->bobOffset;
    // The bob is a spring around 0: the speed loses a hundredth of the offset each frame, and a
    // speed of 0.1 at the middle swings about 1 unit each way.
    r->bobSpeed -= r->bobOffset * kBobPull;
    r->bobOffset += r->bobSpeed;
    // Each time the bob rises through 0 with too little speed it gets the standard kick and loses
    // its damping, so the hovering does not die out. After a dash the damping first wears the
    // larger bounce down to this.
    if (before < 0.0f && r->bobOffset >= 0.0f && std::fabs(r->bobSpeed) < kBobKick) {
        r->bobSpeed = r->bobSpeed < 0.0f ? -kBobKick : kBobKick;
        r->bobDamping = 0.0f;
    }
    r->bobSpeed -= r->bobSpeed * r->bobDamping;
}

void TrailCount(int32_t* count, bool on, int32_t frame) {
    // Counts move on even frames alone, so four images take about eight frames to come and as long
    // to go.
    if ((frame & 1) != 0) return;
    if (on)
        *count = std::min(kTrailTop, *count + 1);
    else
        *count = std::max(0, *count - 1);
}

void Lean(const TaskWork* w, Q407Mk2Work* r) {
    if (r->flags & Q407Mk2Lean) {
        // The lean is a shift along z for one node, not an angle: a gap of 30 degrees, the limit,
        // asks for about -2.5 units, and the shift follows by at most 0.1 a frame.
        const int32_t d = std::clamp(DiffAngle(w->angle.y, r->targetYaw), -kLeanLimit, kLeanLimit);
        const float target = static_cast<float>(d) * 360.0f / kAngleUnits * kLeanShare;
        r->lean += std::clamp(target - r->lean, -kLeanStep, kLeanStep);
    } else {
        r->lean *= kLeanKeep;
    }
    TrailCount(&r->ghostCount, (r->flags & (Q407Mk2Ghosts | Q407Mk2WarpGhosts)) != 0, r->frameCounter);
    TrailCount(&r->trailCounts[0], (r->flags & Q407Mk2TrailA) != 0, r->frameCounter);
    TrailCount(&r->trailCounts[1], (r->flags & Q407Mk2TrailB) != 0, r->frameCounter);
}

// The pose: the body's frame and the nodes the battle follows ------------------------------------------

void BodyFrame(const VECTOR& at, const ANGLE3& angles, int32_t tiltX, int32_t tiltZ) {
    // The tilts come before the yaw, so they tip the body about the world's axes whichever way it
    // faces. Pose, the body drawing and the afterimages share this order; a change for one alone
    // would part the collision shapes from the picture.
    hxTranslate(nullptr, at.x, at.y, at.z);
    if (tiltZ) hxRotateZ(nullptr, tiltZ);
    if (tiltX) hxRotateX(nullptr, tiltX);
    if (angles.z) hxRotateZ(nullptr, angles.z);
    if (angles.y) hxRotateY(nullptr, -angles.y);
    if (angles.x) hxRotateX(nullptr, angles.x);
}

Q407Mk2Pose CurrentPose(const TaskWork* w, const Q407Mk2Work* r) {
    return Q407Mk2Pose{w->position, w->angle, r->tiltX, r->tiltZ, r->ctrl.frame, r->lean, r->ctrl.current};
}

void RecordPose(const TaskWork* w, Q407Mk2Work* r) {
    const Q407Mk2Pose pose = CurrentPose(w, r);
    // In a warp the newest eight entries are all overwritten with the present pose. DrawGhosts
    // reads 2, 4, 6 and 8 entries back from the advanced index, so its four images then stand on
    // the body and differ in scale and alpha.
    const int32_t fill = (r->flags & Q407Mk2WarpGhosts) ? kWarpGhostFill + 1 : 1;
    for (int32_t i = 0; i < fill; ++i)
        r->poses[(r->poseIndex - i + kQ407Mk2PoseRing) % kQ407Mk2PoseRing] = pose;
    r->poseIndex = (r->poseIndex + 1) % kQ407Mk2PoseRing;
}

void Pose(TaskWork* w, Q407Mk2Work* r) {
    if (!Q407Mk2BattleBlock.loaded) return;
    hxPushCurrentMatrix();
    // Starting from the unit matrix makes the node results world positions, free of the camera.
    hxUnitMatrix(nullptr);
    BodyFrame(VECTOR{w->position.x, w->position.y + r->bobOffset, w->position.z}, w->angle, r->tiltX,
              r->tiltZ);
    // The node readings further down take their values from this call, so it has to come first,
    // with no other motion computed in between.
    CalcMotionMatrices(nullptr, CurrentAction(r), r->ctrl.frame, kQ407Mk2BodyNodes, nullptr);
    RecordPose(w, r);
    for (int32_t arm = 0; arm < 2; ++arm) {
        GetMotionNodeMatrix(arm == 0 ? kQ407Mk2NodeHandA : kQ407Mk2NodeHandB,
                            &r->trails[arm][r->trailIndex[arm]]);
        r->trailIndex[arm] = (r->trailIndex[arm] + 1) % kQ407Mk2PoseRing;
    }
    const int32_t shapeNodes[3] = {kQ407Mk2NodeArmA, kQ407Mk2NodeHandA, kQ407Mk2NodeHandB};
    for (int32_t i = 0; i < 3; ++i)
        if (CollisionShape* s = GetCollisionShape(w, i + 1)) {
            // Shape offsets are relative to the boss, so the position is taken off; the bob stays
            // in the offset, and the arms' shapes move with the drawn body.
            const VECTOR at = MotionNodePoint(shapeNodes[i], {});
            s->offset = VECTOR{at.x - w->position.x, at.y - w->position.y, at.z - w->position.z};
        }
    if (w->mode == kQ407Mk2ModeBomb || w->mode == kQ407Mk2ModeBombs) {
        // Halfway between the hands, each point taken 15 units down along its own node's y axis.
        // Outside the two bomb modes the field keeps its last value.
        const VECTOR a = MotionNodePoint(kQ407Mk2NodeHandA, {0.0f, kBombPointDrop, 0.0f});
        const VECTOR b = MotionNodePoint(kQ407Mk2NodeHandB, {0.0f, kBombPointDrop, 0.0f});
        r->bombPoint = VECTOR{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
    }
    const int32_t emitters[2] = {kQ407Mk2NodeEmitterA, kQ407Mk2NodeEmitterB};
    for (int32_t i = 0; i < 2; ++i) {
        r->emitterPoints[i] = MotionNodePoint(emitters[i], {kEmitterReach, 0.0f, 0.0f});
        r->emitterDirections[i] = MotionNodePoint(emitters[i], {1.0f, 0.0f, 0.0f}, true);
    }
    if (w->mode == kQ407Mk2ModeLaser) {
        r->laserOrigin = MotionNodePoint(kQ407Mk2NodeLaser, {0.0f, -2.0f, 0.0f});
        r->laserDirection = MotionNodePoint(kQ407Mk2NodeLaser, {0.0f, 1.0f, 0.0f}, true);
    }
    hxPopMatrix1();
}

// The attack sequence ---------------------------------------------------------------------------------

void NextAttack(const TaskWork* w, Q407Mk2Work* r) {
    int32_t next = kQ407Mk2ModeHover;
    // After a dash provoked by a lock-on the flag sends the boss back to hover; ModeHover later
    // clears it and takes the row from its first entry.
    if (r->flags & Q407Mk2RestartSequence) {
        r->sequenceIndex = 0;
    } else {
        next = Q407Mk2SequenceMode(r->hitPointRow, r->sequenceIndex);
        ++r->sequenceIndex;
        if (next == kQ407Mk2ModeHover || r->sequenceIndex >= kSequenceLength) r->sequenceIndex = 0;
    }
    RequestMode(w, r, next);
    // Thirty frames per hit point lost: 0, 30, 60 and 90. ModeBombs uses it both as the wait
    // before the last bomb and in that bomb's size.
    r->bombDelay = (kStartHitPoints - r->hitPoints) * 0.25f * 120.0f;
}

void SetFanRow(Q407Mk2Work* r) {
    const FanRow& row = kFanRows[std::clamp(r->hitPointRow, 0, 4)];
    r->fanChance = row.chance;
    r->fanCount = row.count;
}

void DeflectShot(Task* task) {
    Task* shot = LockedShot(task);
    // The shot is found through the lock-on marker, which is why the marker is let go at the very
    // end.
    if (shot == nullptr || shot->work == nullptr) return;
    const VECTOR& b = task->work->position;
    VECTOR& s = shot->work->position;
    Q407Mk2SparkBurst(s);
    VECTOR u{s.x - b.x, s.y - b.y, s.z - b.z};
    const float len = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    if (len > 0.0f) u = VECTOR{u.x / len, u.y / len, u.z / len};
    // The shot is thrown outward at speed 8, with the vertical part made positive so that it does
    // not fly down.
    if (shot->motionWork != nullptr && shot->secondWorkKind == kSecondWorkMotion)
        shot->motionWork->speed = VECTOR{8.0f * u.x, std::fabs(8.0f * u.y), 8.0f * u.z};
    PlaySE3D(kSoundDeflect, nullptr, 0, 0, s.x, s.y, s.z);
    ReleaseLockOnMarkerHit(task);
}

void Sound(int32_t id, const TaskWork* w) {
    PlaySE3D(id, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
}
void LoopSound(int32_t id, Task* task) {
    // The sound is asked for four frames at a time, so a mode calls this every frame for as long
    // as it should last.
    const VECTOR& p = task->work->position;
    PlaySE3DTimed(id, task, 0, 0, kLoopFrames, p.x, p.y, p.z);
}

// The modes ------------------------------------------------------------------------------------------

void ModeIntro(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) return;
    CameraSetViewAngle(kIntroViewAngle);
    StopTimer();
    DisableControl();
    if (w->subMode == kQ407Mk2IntroStart) {
        r->hitPointRow = 4;
        r->hitPoints = kStartHitPoints;
        r->flags = 0;
        r->frameCounter = r->waitCounter = 0;
        SetFanRow(r);
        Q407Mk2ResetShotCount();
        w->position = kArenaCentre;
        w->angle = ANGLE3{0, 0, 0};
        r->velocity = VECTOR{0.0f, 0.0f, 0.0f};
        r->circlePoint = r->movePoint = w->position;
        r->floor = r->previousFloor = kStartFloor;
        r->tiltX = r->tiltZ = r->ghostCount = 0;
        for (Q407Mk2Pose& p : r->poses)
            p = CurrentPose(w, r);
        r->trailCounts[0] = r->trailCounts[1] = 0;
        r->trailIndex[0] = r->trailIndex[1] = 0;
        StartCircle(w, r);
        r->bobOffset = 0.0f;
        r->bobSpeed = 0.1f;
        r->bobDamping = 0.0f;
        r->swayPhases[0] = r->swayPhases[1] = 0;
        r->swaySpeeds[0] = r->swaySpeeds[1] = kSwaySpeed;
        r->swayAmplitude = kSwayAmplitude;
        ArmsActive(w);
        ArmsHarmless(w);
        Q407Mk2BattleBlock.startTime = BossClock();
        r->flags |= Q407Mk2YawLocked;
        CameraSetOrbit(w, kOrbitHeight, kOrbitDistance, kOrbitFrames);
        CameraSetMode(kOrbitCamera, 0);
        if (r->ctrl.current != 0) SetAction(r, 0);
        CreateQ407Mk2Halo(r->emitterPoints, r->emitterDirections);
        w->subMode = kQ407Mk2IntroOrbit;
    } else if (w->subMode == kQ407Mk2IntroOrbit && CameraOrbitDone()) {
        w->subMode = kQ407Mk2ExitStep;
        r->flags &= ~Q407Mk2YawLocked;
        StartTimer();
        EnableControl();
        CreateCountdownDisplay(0, 0, kGaugeUnits);
        Q407Mk2CameraInit();
        Q407Mk2CameraStart(&w->position);
        CameraSetMode(kFightCamera, 0);
        Q407Mk2SetCameraMode(kQ407Mk2CamFollow);
        RequestMode(w, r, kQ407Mk2ModeHover);
    }
}

void ModeHover(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) return;
    Move(w, r);
    if (w->subMode == kQ407Mk2HoverStart) {
        r->flags = (r->flags & ~Q407Mk2HoldHeight) | Q407Mk2Drift | Q407Mk2Lean | Q407Mk2Immune;
        SetAction(r, 0);
        SetDefence(w, 2);
        ArmsPassive(w);
        ArmsHarmless(w);
        // waitCounter is advanced by the exec in every mode. After a counter or a dash it is kept,
        // so being shot at does not put off the next attack; after other modes the 200 frames
        // start anew.
        if (r->previousMode != kQ407Mk2ModeCounter && r->previousMode != kQ407Mk2ModeDash) r->waitCounter = 0;
        w->subMode = kQ407Mk2HoverWait;
        return;
    }
    if (w->subMode == kQ407Mk2HoverWait) {
        if (r->waitCounter > kHoverWait) {
            r->waitCounter = 0;
            // A strict test, and never with no shots to fire.
            if (r->fanCount > 0 && RandomUnit() < r->fanChance) {
                r->fanChance *= 0.8f;
                RequestMode(w, r, kQ407Mk2ModeFan);
                return;
            }
            r->flags &= ~Q407Mk2RestartSequence;
            r->sequenceIndex = 0;
            NextAttack(w, r);
            // A row that begins with hover requests nothing, and the boss then goes on waiting
            // here.
            if (r->requestedMode != kQ407Mk2ModeHover) w->subMode = kQ407Mk2ExitStep;
        }
        if (w->subMode == kQ407Mk2HoverWait && LockedShot(task) != nullptr) {
            // A lock-on is answered with an even chance: raise the defence and dash once the shot
            // is within 30 units, or go over to the counter.
            if (host::rand() & 1) {
                SetDefence(w, 3);
                w->subMode = kQ407Mk2HoverShield;
            } else {
                RequestMode(w, r, kQ407Mk2ModeCounter);
                w->subMode = kQ407Mk2ExitStep;
            }
        }
    } else if (w->subMode == kQ407Mk2HoverShield && ShotDistanceSq(task) <= kShieldNearSq) {
        // This is also reached when the lock-on shot has vanished, as its distance then reads 0.
        RequestMode(w, r, kQ407Mk2ModeDash);
        r->flags |= Q407Mk2RestartSequence;
        w->subMode = kQ407Mk2ExitStep;
    }
    SteerToCircle(w, r);
    EaseYaw(w, r);
}

VECTOR DashPoint() {
    const TaskWork* p = Player();
    float ux = 1.0f, uz = 0.0f;
    if (p != nullptr) {
        // The vector from the player to the centre, carried on past the centre: with the player 50
        // units out on the +x side, the boss goes 140 units out on the -x side. With no player, or
        // one exactly at the centre, the +x direction serves.
        const float dx = kArenaCentre.x - p->position.x, dz = kArenaCentre.z - p->position.z;
        const float len = std::sqrt(dx * dx + dz * dz);
        if (len > 0.0f) ux = dx / len, uz = dz / len;
    }
    return VECTOR{kArenaCentre.x + kDashDistance * ux, kDeckHeight, kArenaCentre.z + kDashDistance * uz};
}

void ModeDash(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        StartCircle(w, r);
        Q407Mk2SetHaloState(Q407Mk2HaloOff);
        r->flags &= ~Q407Mk2Ghosts;
        ArmsPassive(w);
        return;
    }
    ReleaseLockOnMarkerHit(task);
    Move(w, r);
    // Set after Move, so it takes effect on the next frame and replaces the drag: the boss covers
    // 6 percent of what is left each frame, fast at first and slower near the point.
    r->velocity.x = (r->movePoint.x - w->position.x) * kDashShare;
    r->velocity.z = (r->movePoint.z - w->position.z) * kDashShare;
    TurnToward(w, r, kDashTurn);
    switch (w->subMode) {
    case kQ407Mk2DashStart:
        r->flags = (r->flags & ~Q407Mk2HoldHeight) | Q407Mk2Ghosts | Q407Mk2Immune;
        SetDefence(w, 3);
        ArmsActive(w);
        r->movePoint = DashPoint();
        Sound(kSoundDash, w);
        w->subMode = kQ407Mk2DashRun;
        break;
    case kQ407Mk2DashRun:
        r->bobOffset = 0.0f;
        // The exact comparison works because Floor assigns the floor height on landing.
        if (SquaredXZ(w->position, r->movePoint) <= kArrivedSq && w->position.y == r->floor) {
            Q407Mk2SetHaloState(Q407Mk2HaloFlare);
            r->flags &= ~Q407Mk2Ghosts;
            // The last vertical step becomes the bob's speed, so the landing runs on into the
            // bounce, which the damping then wears down.
            r->bobSpeed = w->position.y - r->previousPosition.y;
            r->bobDamping = kDashBobDamping;
            w->subMode = kQ407Mk2DashSettle;
        }
        break;
    case kQ407Mk2DashSettle:
        // The ghost flag is already off; the attack waits until the images have faded one by one.
        if (r->ghostCount == 0) NextAttack(w, r);
        break;
    default:
        break;
    }
}

void ModeWarp(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        r->flags &= ~(Q407Mk2Ghosts | Q407Mk2WarpGhosts);
        ArmsPassive(w);
        return;
    }
    ReleaseLockOnMarkerHit(task);
    switch (w->subMode) {
    case kQ407Mk2WarpStart: {
        r->flags |= Q407Mk2Ghosts | Q407Mk2WarpGhosts | Q407Mk2Immune;
        SetDefence(w, 3);
        ArmsActive(w);
        const int32_t yaw = Q407Mk2GetCameraYaw();
        r->movePoint = VECTOR{kArenaCentre.x - static_cast<float>(kWarpDistance) * hxCos(yaw),
                              kArenaCentre.y + kWarpLift,
                              kArenaCentre.z - static_cast<float>(kWarpDistance) * hxSin(yaw)};
        r->stateTimer = 0;
        Sound(kSoundDash, w);
        w->subMode = kQ407Mk2WarpMove;
        break;
    }
    case kQ407Mk2WarpMove:
        Move(w, r);
        EaseYaw(w, r);
        if (++r->stateTimer > kWarpFrames) {
            // Made before the jump, because the ghost copies the boss's pose and has to stay
            // behind at the old place.
            CreateQ407Mk2Ghost(task);
            // The height is held from here on, as the next mode's Move would otherwise let the
            // boss sink to the floor. Hover and dash let it go again.
            r->flags = (r->flags & ~(Q407Mk2Ghosts | Q407Mk2WarpGhosts)) | Q407Mk2HoldHeight;
            w->position = r->movePoint;
            Q407Mk2SetCameraMode(kQ407Mk2CamSettle);
            r->stateTimer = 0;
            w->subMode = kQ407Mk2WarpRest;
        }
        break;
    case kQ407Mk2WarpRest:
        if (++r->stateTimer > kWarpRest) NextAttack(w, r);
        break;
    default:
        break;
    }
}

void ModeCounter(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        r->flags &= ~(Q407Mk2TrailA | Q407Mk2TrailB);
        return;
    }
    Move(w, r);
    SteerToCircle(w, r);
    EaseYaw(w, r);
    switch (w->subMode) {
    case kQ407Mk2CounterStart:
        SetDefence(w, 3);
        BecomeImmune(r);
        w->subMode = kQ407Mk2CounterWatch;
        break;
    case kQ407Mk2CounterWatch:
        // The mode waits for a shot within 100 units, then swings the arm on the shot's side, with
        // that arm's trail on.
        if (const Task* shot = LockedShot(task); shot != nullptr && ShotDistanceSq(task) <= kCounterNearSq) {
            if (SideOf(w, shot->work->position) == 2) {
                SetAction(r, kCounterActionA);
                r->flags |= Q407Mk2TrailA;
            } else {
                SetAction(r, kCounterActionB);
                r->flags |= Q407Mk2TrailB;
            }
            w->subMode = kQ407Mk2CounterSwing;
        }
        break;
    case kQ407Mk2CounterSwing:
        // Cleared each frame until the swing is current, so an end flag left from the earlier
        // action cannot finish the swat at once.
        MotionEventFlags = static_cast<uint8_t>(MotionEventFlags & ~1);
        if (ActionCurrent(r, kCounterActionA) || ActionCurrent(r, kCounterActionB))
            w->subMode = kQ407Mk2CounterSwat;
        break;
    case kQ407Mk2CounterSwat:
        // The swat has to meet the shot within 6 units while the action runs; the mode ends with
        // the action whether or not it did.
        if (LockedShot(task) != nullptr && ShotDistanceSq(task) <= kSwatNearSq) DeflectShot(task);
        if (ActionEnded()) w->subMode = kQ407Mk2CounterEnd;
        break;
    case kQ407Mk2CounterEnd:
        StartCircle(w, r);
        RequestMode(w, r, kQ407Mk2ModeHover);
        break;
    default:
        break;
    }
}

void ModeFan(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        Q407Mk2SetCameraMode(kQ407Mk2CamFollow);
        Q407Mk2SetCameraLift(0.0f);
        return;
    }
    Move(w, r);
    switch (w->subMode) {
    case kQ407Mk2FanStart:
        SetDefence(w, 2);
        BecomeImmune(r);
        ArmsPassive(w);
        ArmsHarmless(w);
        Q407Mk2SetCameraMode(kQ407Mk2CamTurn);
        r->stateTimer = 0;
        w->subMode = kQ407Mk2FanTurn;
        break;
    case kQ407Mk2FanTurn:
        if (Q407Mk2CameraAngleGap() <= kFanCameraGap) {
            Q407Mk2SetCameraLift(kFanLift);
            w->subMode = kQ407Mk2FanFire;
        }
        break;
    case kQ407Mk2FanFire:
        // A lock-on breaks the fan off between shots, and hover can then answer it.
        if (LockedShot(task) != nullptr) {
            RequestMode(w, r, kQ407Mk2ModeHover);
            break;
        }
        if (r->fanCount <= 0) { // nothing to fire: the mode ends at once
            StartCircle(w, r);
            NextAttack(w, r);
            break;
        }
        // One shot every 10 frames, at angles from 30 degrees up: four shots go out at 30, 60, 90
        // and 120, eight in steps of 15 up to 135. The count was tested above, so there is no
        // division by 0.
        if (r->stateTimer % kFanEvery == 0) {
            const int32_t k = r->stateTimer / kFanEvery;
            const float e =
                (kFanSpread / static_cast<float>(r->fanCount) * static_cast<float>(k) + kFanBase) * kTwoPi /
                360.0f;
            const int32_t yaw = -w->angle.y;
            // The horizontal part is at right angles to the boss's yaw, so the fan stands upright
            // across its view; past 90 degrees the cosine turns negative and the shots go to the
            // other side.
            const VECTOR v{kShotSpeed * hxSin(yaw) * std::cos(e), kShotSpeed * std::sin(e),
                           kShotSpeed * hxCos(yaw) * std::cos(e)};
            CreateQ407Mk2Shot(w->position, v, w->angle.y);
            Sound(kSoundFan, w);
        }
        if (++r->stateTimer >= r->fanCount * kFanEvery) {
            StartCircle(w, r);
            NextAttack(w, r);
        }
        break;
    default:
        break;
    }
    EaseYaw(w, r);
}

void LaserExit(TaskWork* w, Q407Mk2Work* r) {
    // Runs at whichever step the laser was broken off, by a hit in its open phase for instance, so
    // it puts back what the steps switched on and restores the immunity.
    Q407Mk2SetHaloState(Q407Mk2HaloOff);
    r->flags = (r->flags & ~(Q407Mk2SmokeOn | Q407Mk2TrailA | Q407Mk2TrailB | Q407Mk2AimAhead)) |
               Q407Mk2Drift | Q407Mk2Lean | Q407Mk2Immune;
    Q407Mk2SetCameraMode(kQ407Mk2CamFollow);
    Q407Mk2SetGlow(false);
    ArmsHarmless(w);
    ArmsPushOn(w);
}

void ModeLaser(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        LaserExit(w, r);
        return;
    }
    // Move is not used here: its drag would come on top of the slowing that the steps do for
    // themselves.
    r->previousPosition = w->position;
    w->position.x += r->velocity.x;
    w->position.z += r->velocity.z;
    Floor(w, r);
    // Read once, before the controller advances it. It belongs to the strike only after action 1
    // has become current, which is why the charge step waits for that.
    const float frame = r->ctrl.frame;
    switch (w->subMode) {
    case kQ407Mk2LaserStart:
        Q407Mk2SetCameraMode(kQ407Mk2CamTurn);
        r->flags &= ~(Q407Mk2Drift | Q407Mk2Lean);
        SetDefence(w, 2);
        BecomeImmune(r);
        ArmsPassive(w);
        ArmsStrike(w);
        Q407Mk2SetGlow(true);
        Sound(kSoundCharge, w);
        w->subMode = kQ407Mk2LaserTurn;
        [[fallthrough]];
    case kQ407Mk2LaserTurn:
        r->velocity.x *= kLaserKeep, r->velocity.z *= kLaserKeep;
        TurnToward(w, r, kDashTurn);
        if (Q407Mk2CameraAngleGap() <= kFanCameraGap) {
            SetAction(r, 1);
            r->flags |= Q407Mk2TrailA | Q407Mk2TrailB;
            w->subMode = kQ407Mk2LaserCharge;
        }
        break;
    case kQ407Mk2LaserCharge:
        r->velocity.x *= kLaserKeep, r->velocity.z *= kLaserKeep;
        TurnToward(w, r, kDashTurn);
        if (ActionCurrent(r, 1)) {
            r->flags |= Q407Mk2AimAhead;
            r->leadFactor = kLaserLead;
            r->stateTimer = 0;
            ArmsPushOff(w);
            w->subMode = kQ407Mk2LaserAim;
        }
        break;
    case kQ407Mk2LaserAim:
        r->velocity.x *= kLaserAimKeep, r->velocity.z *= kLaserAimKeep;
        TurnToward(w, r, kLaserAimTurn);
        if (frame >= kLaserAimFrame) {
            Q407Mk2SetCameraMode(kQ407Mk2CamSweep);
            Q407Mk2SetHaloState(Q407Mk2HaloFlare);
            r->leadFactor = kLaserSweepLead;
            // The yaw points away from the target, hence the minus sign: 170 units to the
            // predicted point give -5 a frame. The speed is fixed here, and the course can then
            // turn by no more than half a degree a frame.
            r->forwardSpeed = -std::sqrt(SquaredXZ(w->position, r->predictedPoint)) * kLaserSweepShare;
            w->subMode = kQ407Mk2LaserSweep;
        }
        break;
    case kQ407Mk2LaserSweep:
        SetForwardVelocity(w, r);
        TurnToward(w, r, kLaserSweepTurn);
        LoopSound(kSoundLaser, task);
        if (frame >= kLaserSmokeFrame) r->flags |= Q407Mk2SmokeOn;
        if (frame >= kLaserOpenFrame) {
            r->flags &= ~Q407Mk2Immune; // the strike's end: hits count
            r->stateTimer = 0;
            Q407Mk2SetGlow(false);
            Q407Mk2SetCameraMode(kQ407Mk2CamFollowFar);
            w->subMode = kQ407Mk2LaserOpen;
        }
        break;
    case kQ407Mk2LaserOpen:
        SetForwardVelocity(w, r);
        r->forwardSpeed *= kForwardKeep;
        LoopSound(kSoundLaser, task);
        // Hits count through these 60 or so frames and on through the recovery, until LaserExit
        // brings the immunity back.
        if (++r->stateTimer > kLaserOpenFrames) {
            r->flags &= ~Q407Mk2SmokeOn;
            Q407Mk2SetHaloState(Q407Mk2HaloOff);
            ArmsHarmless(w);
            ArmsPushOn(w);
            SetAction(r, 2);
            w->subMode = kQ407Mk2LaserRecoverStart;
        }
        break;
    case kQ407Mk2LaserRecoverStart:
        SetForwardVelocity(w, r);
        r->forwardSpeed *= kForwardKeep;
        MotionEventFlags = static_cast<uint8_t>(MotionEventFlags & ~1);
        if (ActionCurrent(r, 2)) w->subMode = kQ407Mk2LaserRecover;
        break;
    case kQ407Mk2LaserRecover:
        SetForwardVelocity(w, r);
        r->forwardSpeed *= kForwardKeep;
        if (frame >= kLaserRecoverFrame) {
            r->velocity = VECTOR{0.0f, r->velocity.y, 0.0f};
            w->subMode = kQ407Mk2LaserEnd;
        }
        break;
    case kQ407Mk2LaserEnd:
        EaseYaw(w, r);
        if (ActionEnded()) {
            StartCircle(w, r);
            NextAttack(w, r);
        }
        break;
    default:
        break;
    }
    // While immune, a shot within 35 units is knocked away; once the strike is over, shots are let
    // through to hit.
    if ((r->flags & Q407Mk2Immune) && LockedShot(task) != nullptr && ShotDistanceSq(task) <= kLaserSwatSq)
        DeflectShot(task);
}

void ModeBombs(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        // A frozen motion or the strong sway would otherwise outlast a mode left midway.
        r->flags &= ~(Q407Mk2YawLocked | Q407Mk2MotionFrozen | Q407Mk2AimAhead);
        r->swayAmplitude = kSwayAmplitude;
        r->swaySpeeds[0] = kSwaySpeed;
        Q407Mk2SetCameraMode(kQ407Mk2CamFollow);
        return;
    }
    Move(w, r);
    EaseYaw(w, r);
    const float frame = r->ctrl.frame;
    switch (w->subMode) {
    case kQ407Mk2BombsStart:
        Q407Mk2SetCameraMode(kQ407Mk2CamWatch);
        SetDefence(w, 3);
        BecomeImmune(r);
        r->stateTimer = 0;
        r->bombsLeft = w->mode == kQ407Mk2ModeBombs ? kBombsLong : kBombsShort;
        w->subMode = kQ407Mk2BombsWait;
        [[fallthrough]];
    case kQ407Mk2BombsWait:
        if (++r->stateTimer > kBombWait) {
            SetAction(r, 3);
            w->subMode = kQ407Mk2BombsRaise;
        }
        break;
    case kQ407Mk2BombsRaise:
        if (ActionCurrent(r, 3)) {
            r->heldBomb = CreateQ407Mk2Bomb(&r->bombPoint);
            w->subMode = kQ407Mk2BombsCharge;
        }
        break;
    case kQ407Mk2BombsCharge:
        if (frame >= kBombChargeFrame) {
            Q407Mk2SetBombState(r->heldBomb, Q407Mk2BombCharging);
            r->swayAmplitude = kSwayBombAmplitude;
            // About 100 degrees of phase a frame, against 2 in the usual sway, makes the body
            // tremble while the bomb charges.
            r->swaySpeeds[0] = kSwayBombSpeed;
            w->subMode = kQ407Mk2BombsHold;
        }
        break;
    case kQ407Mk2BombsHold:
        Q407Mk2Sparkles(r->bombPoint);
        LoopSound(kSoundBombHold, task);
        if (frame >= kBombHoldFrame) {
            // The exec stops advancing the motion while this flag is up, so the pose stands at
            // about frame 35 until the throw.
            r->flags |= Q407Mk2MotionFrozen | Q407Mk2AimAhead;
            --r->bombsLeft;
            r->leadFactor = kBombLead;
            // The last bomb is held for bombDelay frames, 60 with two hit points left. For the
            // others the timer is 0, and the next frame already ends the wait.
            r->stateTimer = r->bombsLeft <= 0 ? static_cast<int32_t>(r->bombDelay) : 0;
            w->subMode = kQ407Mk2BombsAim;
        }
        break;
    case kQ407Mk2BombsAim:
        Q407Mk2Sparkles(r->bombPoint);
        LoopSound(kSoundBombHold, task);
        if (--r->stateTimer < 1) {
            r->flags &= ~Q407Mk2MotionFrozen;
            w->subMode = kQ407Mk2BombsThrow;
        }
        break;
    case kQ407Mk2BombsThrow:
        Q407Mk2Sparkles(r->bombPoint);
        if (frame >= kBombThrowFrame) {
            float size = kBombBlast;
            if (r->bombsLeft <= 0) {
                // Other bombs have size 60; the last one runs from 40 at full hit points to 130
                // with one left. For it the aim ahead ends and the yaw stays as it is until the
                // mode is left.
                size = r->bombDelay + kLastBombExtra;
                r->flags = (r->flags & ~Q407Mk2AimAhead) | Q407Mk2YawLocked;
            }
            Q407Mk2ThrowBomb(task, size);
            r->swayAmplitude = kSwayAmplitude;
            r->swaySpeeds[0] = kSwaySpeed;
            w->subMode = kQ407Mk2BombsNext;
        }
        break;
    case kQ407Mk2BombsNext:
        if (frame >= kBombNextFrame) {
            if (r->bombsLeft > 0) {
                // Setting the frame back repeats the same action from its charge to its throw,
                // with no new request to the controller.
                r->ctrl.frame = kBombChargeFrame;
                r->heldBomb = CreateQ407Mk2Bomb(&r->bombPoint);
                w->subMode = kQ407Mk2BombsCharge;
            } else {
                w->subMode = kQ407Mk2BombsLower;
            }
        }
        break;
    case kQ407Mk2BombsLower:
        // The controller goes on to action 0 by itself once action 3 is done, as the action table
        // says.
        if (r->ctrl.current == 0) {
            r->stateTimer = 0;
            w->subMode = kQ407Mk2BombsRest;
        }
        break;
    case kQ407Mk2BombsRest:
        if (++r->stateTimer > kBombRest) {
            StartCircle(w, r);
            Q407Mk2SetCameraMode(kQ407Mk2CamFollow);
            NextAttack(w, r);
        }
        break;
    default:
        break;
    }
}

void ModeDamaged(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        r->sequenceIndex = 0;
        r->flags = (r->flags & ~Q407Mk2YawLocked) | Q407Mk2Lean;
        return;
    }
    Move(w, r);
    if (w->subMode == kQ407Mk2DamagedStart) {
        SetDefence(w, 3);
        BecomeImmune(r);
        ArmsPassive(w);
        ArmsHarmless(w);
        r->flags = (r->flags & ~Q407Mk2Lean) | Q407Mk2YawLocked;
        SetFanRow(r);
        SetAction(r, 7);
        r->ctrl.current = 1; // so that action 7 starts again
        Sound(kSoundHit, w);
        Sound(kSoundCrackle, w);
        CreateQ407Mk2SparkCrackle(&w->position);
        w->subMode = kQ407Mk2DamagedReel;
    } else if (w->subMode == kQ407Mk2DamagedReel && ActionCurrent(r, 7) && r->ctrl.frame >= kDamagedFrame) {
        if (r->ctrl.current != 0) SetAction(r, 0);
        RequestMode(w, r, kQ407Mk2ModeHover);
    }
}

void DefeatBursts(TaskWork* w, Q407Mk2Work* r, int32_t scale, int32_t span) {
    // The gap between bursts follows the timer. Counting down from 200 with scale 40 it shrinks
    // from 40 frames to every frame; counting up to 180 with scale 30 it widens toward 30. A gap
    // of 0 means a burst each frame and is tested first, so the remainder never divides by zero.
    const int32_t n = r->stateTimer * scale / span;
    if (n == 0 || r->stateTimer % n == 0) {
        Q407Mk2LightRay(w->position, kDefeatRay);
        Q407Mk2ExplosionNear(w->position, 20.0f);
        if (RandomUnit() <= 0.5f) Sound(kSoundDefeatBurst, w);
    }
}

void ModeDefeat(Task* task) {
    // The whole course takes about 780 frames: a pause of 200, bursts for 200, a spin of 180 and a
    // fade of 200, then the stage clear.
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (w->subMode == kQ407Mk2ExitStep) {
        EnableControl();
        r->flags &= ~Q407Mk2Ghosts;
        return;
    }
    Move(w, r);
    if (w->subMode >= kQ407Mk2DefeatBursts && w->subMode <= kQ407Mk2DefeatFade && r->stateTimer % 60 == 0)
        PlaySE3D(kSoundCrackle, nullptr, 0, kDefeatCrackleParam, w->position.x, w->position.y, w->position.z);
    switch (w->subMode) {
    case kQ407Mk2DefeatStart:
        Q407Mk2SetCameraMode(kQ407Mk2CamTurn);
        r->flags = (r->flags & ~(Q407Mk2Drift | Q407Mk2Lean)) | Q407Mk2Ghosts;
        SetAction(r, 8);
        r->stateTimer = kDefeatTimer;
        Q407Mk2ExplodeShots();
        StopTimer();
        w->subMode = kQ407Mk2DefeatPause;
        break;
    case kQ407Mk2DefeatPause:
        if (--r->stateTimer < 1) {
            r->stateTimer = kDefeatTimer;
            w->subMode = kQ407Mk2DefeatBursts;
        }
        break;
    case kQ407Mk2DefeatBursts:
        if (r->frameCounter % 4 == 0) Q407Mk2ImpactNear(w->position, 10.0f);
        DefeatBursts(w, r, 40, kDefeatTimer);
        if (r->stateTimer % 20 == 0)
            r->velocity = VECTOR{SignedRandom() * kDefeatDrift, r->velocity.y, SignedRandom() * kDefeatDrift};
        if (--r->stateTimer < 1) {
            Q407Mk2SetCameraMode(kQ407Mk2CamOrbit);
            DisableControl();
            Q407Mk2FreeHalo();
            r->stateTimer = 0;
            w->subMode = kQ407Mk2DefeatSpin;
        }
        break;
    case kQ407Mk2DefeatSpin:
        Q407Mk2ImpactNear(w->position, 10.0f);
        if (r->stateTimer > 0) DefeatBursts(w, r, 30, kDefeatSpin);
        if (++r->stateTimer >= kDefeatSpin) {
            r->flags &= ~Q407Mk2Ghosts;
            Q407Mk2SetCameraMode(kQ407Mk2CamOrbitOut);
            r->stateTimer = 0;
            w->subMode = kQ407Mk2DefeatFade;
        }
        break;
    case kQ407Mk2DefeatFade:
        Q407Mk2ImpactNear(w->position, 10.0f);
        if (++r->stateTimer >= kDefeatTimer) w->subMode = kQ407Mk2DefeatClear;
        break;
    case kQ407Mk2DefeatClear:
        BeginStageClear();
        w->subMode = kQ407Mk2DefeatDone; // the clear starts once
        break;
    default:
        break;
    }
}

void ModeWaitPad(Task* task) {
    TaskWork* w = task->work;
    if (w->subMode == kQ407Mk2ExitStep || !BossDebugHooksEnabled()) return;
    if ((PlayerPads[0].pressed & kWaitPadButtons) != 0) {
        RequestMode(w, Work(task), kQ407Mk2ModeHover);
        CameraSetMode(kFightCamera, 0);
    }
}

void RunMode(Task* task) {
    switch (task->work->mode) {
    case kQ407Mk2ModeIntro:
        ModeIntro(task);
        break;
    case kQ407Mk2ModeHover:
        ModeHover(task);
        break;
    case kQ407Mk2ModeDash:
        ModeDash(task);
        break;
    case kQ407Mk2ModeWarp:
        ModeWarp(task);
        break;
    case kQ407Mk2ModeCounter:
        ModeCounter(task);
        break;
    case kQ407Mk2ModeFan:
        ModeFan(task);
        break;
    case kQ407Mk2ModeLaser:
        ModeLaser(task);
        break;
    case kQ407Mk2ModeBomb:
    case kQ407Mk2ModeBombs:
        ModeBombs(task);
        break;
    case kQ407Mk2ModeDamaged:
        ModeDamaged(task);
        break;
    case kQ407Mk2ModeDefeat:
        ModeDefeat(task);
        break;
    case kQ407Mk2ModeWaitPad:
        ModeWaitPad(task);
        break;
    default:
        break;
    }
}

void CheckHit(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if ((w->flags & CollisionWorkDamaged) == 0) return;
    // Cleared before anything else, so one contact is counted once even when it is then ignored.
    w->flags &= ~CollisionWorkDamaged;
    if (w->mode == kQ407Mk2ModeCounter) return; // ignored completely
    if (r->flags & Q407Mk2Immune) {
        // In the laser the marker is kept, as ModeLaser needs it to find the shot and deflect it.
        if (w->mode != kQ407Mk2ModeLaser) ReleaseLockOnMarkerHit(task);
        return;
    }
    const Task* shot = LockedShot(task);
    // A copy of the shot's place, taken before the marker that leads to the shot is released;
    // without a shot the blast is at the boss.
    const VECTOR point = shot != nullptr && shot->work != nullptr ? shot->work->position : w->position;
    ReleaseLockOnMarker(task);
    CreateBlastExplosion(&point, kHitBlastScale);
    if (w->mode == kQ407Mk2ModeDamaged) return;
    // Set at once, so a second hit cannot count before the damaged mode starts on the next frame.
    r->flags |= Q407Mk2Immune;
    r->hitPoints -= 1.0f;
    r->hitPointRow = static_cast<int32_t>(r->hitPoints);
    if (r->hitPoints > 0.0f) {
        RequestMode(w, r, kQ407Mk2ModeDamaged);
    } else {
        r->hitPoints = 0.0f;
        r->hitPointRow = 0;
        RequestMode(w, r, kQ407Mk2ModeDefeat);
    }
}

void CheckHint(const Q407Mk2Work* r) {
    Q407Mk2Battle& b = Q407Mk2BattleBlock;
    CheckBossHint(b.hintDone, r->hitPoints == kStartHitPoints, b.startTime, kHintAfter, kHints);
}

// Drawing ----------------------------------------------------------------------------------------------

Q407Mk2Work* g_drawn = nullptr; // the boss whose lean node the callback moves

void LeanNodeCallback(OBJECT* node) {
    if (g_drawn != nullptr &&
        node == BossBundleObject(kQ407Mk2PartsAt + kQ407Mk2LeanPart * kQ407Mk2ObjectBytes))
        hxTranslate(nullptr, 0.0f, 0.0f, g_drawn->lean);
}

// The lean of the afterimage being drawn: its lean node takes the recorded pose's shift.
float g_ghostLean = 0.0f;

void GhostNodeCallback(OBJECT* node) {
    if (node == BossBundleObject(kQ407Mk2PartsAt + kQ407Mk2LeanPart * kQ407Mk2ObjectBytes))
        hxTranslate(nullptr, 0.0f, 0.0f, g_ghostLean);
}

void DrawGhost(const Q407Mk2Pose& pose, float alpha, float scale) {
    hxPushCurrentMatrix();
    BodyFrame(pose.position, pose.angles, pose.tiltX, pose.tiltZ);
    hxScale(nullptr, scale, scale, scale);
    SetMaterialARGB(alpha, alpha, alpha, alpha);
    // GhostNodeCallback reads this global, so it must be set before the draw.
    g_ghostLean = pose.lean;
    DrawActionSorted(&Q407Mk2BattleBlock.actions[std::clamp(pose.action, 0, kQ407Mk2Actions - 1)], pose.frame,
                     1);
    hxPopMatrix1();
}

void DrawGhosts(const Q407Mk2Work* r) {
    SaveControlFlags();
    EnableControlFlags(kGhostControlFlags);
    hxSetMaterialAttrMask(0x09999999u, 0x24100000u);
    hxSetMotionNodeCallback(GhostNodeCallback);
    for (int32_t n = 0; n < r->ghostCount; ++n) {
        // Every second entry is read, 2, 4, 6 and 8 back. C++ keeps the sign in a remainder, so
        // the ring size is added and the remainder taken again to bring a negative index into
        // range.
        const int32_t at =
            ((r->poseIndex - 2 - 2 * n) % kQ407Mk2PoseRing + kQ407Mk2PoseRing) % kQ407Mk2PoseRing;
        // With four images the alphas are 0.3, 0.25, 0.2 and 0.15; with one it is 0.15, so the set
        // fades as the count falls. A count above 4 would index before the table; TrailCount keeps
        // it at 4.
        DrawGhost(r->poses[at], kGhostAlphas[4 - r->ghostCount + n],
                  1.0f + kGhostGrow * static_cast<float>(n));
    }
    hxSetMotionNodeCallback(nullptr);
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0);
    ResetMaterialColor();
    RestoreControlFlags();
}

void DrawArmTrail(const Q407Mk2Work* r, int32_t arm) {
    const OBJECT* part = &Q407Mk2BattleBlock.partObjects[arm];
    SaveControlFlags();
    EnableControlFlags(kGhostControlFlags);
    for (int32_t n = 0; n < r->trailCounts[arm]; ++n) {
        const int32_t at =
            ((r->trailIndex[arm] - 2 - 2 * n) % kQ407Mk2PoseRing + kQ407Mk2PoseRing) % kQ407Mk2PoseRing;
        const float alpha = kGhostAlphas[4 - r->trailCounts[arm] + n];
        const float scale = kTrailScale + kGhostGrow * static_cast<float>(n);
        hxPushCurrentMatrix();
        // The ring holds world matrices of the hand from Pose, so they are applied on top of the
        // current camera matrix, outside the body's frame.
        hxMultiplyMatrix(nullptr, &r->trails[arm][at]);
        hxScale(nullptr, scale, scale, scale);
        SetMaterialARGB(alpha, alpha, alpha, alpha);
        LateDrawObject(part, 1);
        hxPopMatrix1();
    }
    ResetMaterialColor();
    RestoreControlFlags();
}

struct Ghost {
    Q407Mk2Pose pose;
    float scale, alpha;
};
constexpr float kGhostStartAlpha = 0.5f, kGhostGrowth = 1.05f, kGhostFade = 0.05f;

void GhostDestroy(Task* task) {
    if (task->work != nullptr && task->work->user0.p != nullptr) {
        GameFree(task->work->user0.p);
        task->work->user0.p = nullptr;
    }
}

void GhostExec(Task* task) {
    auto* g = static_cast<Ghost*>(task->work->user0.p);
    if (g == nullptr) return;
    g->scale *= kGhostGrowth;
    g->alpha -= kGhostFade;
    // The destructor frees g, so the function ends here without touching it again.
    if (g->alpha <= 0.0f) {
        DestroyTask(task);
        return;
    }
    // Ageing goes on when drawing is skipped, so the image does not last longer for it.
    if (DrawsSkipped() || !Q407Mk2BattleBlock.loaded) return;
    SaveControlFlags();
    EnableControlFlags(kGhostControlFlags);
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0x100000u);
    SetupLighting(kBodyLighting);
    hxSetMotionNodeCallback(GhostNodeCallback);
    DrawGhost(g->pose, g->alpha, g->scale);
    hxSetMotionNodeCallback(nullptr);
    SetupLighting(0);
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0);
    ResetMaterialColor();
    RestoreControlFlags();
}

} // namespace

Task* CreateQ407Mk2Ghost(Task* boss) {
    const Q407Mk2Work* r = GetQ407Mk2Work(boss);
    if (r == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, GhostExec);
    if (task == nullptr) return nullptr;
    auto* g = static_cast<Ghost*>(GameCalloc(1, sizeof(Ghost)));
    if (g == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *g = Ghost{CurrentPose(boss->work, r), 1.0f, kGhostStartAlpha};
    task->work->user0.p = g;
    task->destructor = GhostDestroy;
    return task;
}

int32_t Q407Mk2SequenceMode(int32_t row, int32_t index) {
    return kSequences[std::clamp(row, 0, 4)][std::clamp(index, 0, kSequenceLength - 1)];
}

// Gives null until CreateQ407Mk2Boss has stored the boss pointer, and again once the destructor
// has cleared it.
Q407Mk2Work* GetQ407Mk2Work(const Task* task) {
    // By the battle's own pointer: a lock-on on the boss hooks its destructor while it lasts.
    if (task == nullptr || task->work == nullptr || task != Q407Mk2BattleBlock.boss) return nullptr;
    return static_cast<Q407Mk2Work*>(task->work->user0.p);
}

Task* CreateQ407Mk2Boss() {
    Task* task = CreateTask(kTaskFlagTaskWork, 2, Q407Mk2BossExec);
    if (task == nullptr) return nullptr;
    // Each failure from here to the motion work ends with the task gone and the battle block
    // untouched, so there is then no boss.
    if (CreateCollision(task, kShapes, 4, kBossKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    if (InitEnemyWork(task) == nullptr) return nullptr; // the task is gone
    TaskWork* w = task->work;
    // InitMotionCtrl is asked for the size of the whole boss record, so its result can serve as
    // both the controller and the record.
    auto* r = static_cast<Q407Mk2Work*>(static_cast<void*>(InitMotionCtrl(w, sizeof(Q407Mk2Work))));
    if (r == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    w->user0.p = r;
    r->ctrl.actions = ActionTable();
    w->mode = kQ407Mk2ModeIntro;
    w->subMode = kQ407Mk2FirstStep;
    r->requestedMode = r->previousMode = kQ407Mk2ModeIntro;
    r->hitPoints = kStartHitPoints;
    r->hitPointRow = 4;
    w->position = kArenaCentre;
    UpdateMotionCtrl(task, &r->ctrl);
    CreateBitmapText(GetScreenSettings().language == 0 ? "Q407{" : "Q407mk{", kTitleX, kTitleY, kTitleDelay);
    task->display = Q407Mk2BossDisplay;
    task->destructor = Q407Mk2BossDestroy;
    // From here on Work finds the record; before that the exec and display would return without
    // doing anything.
    Q407Mk2BattleBlock.boss = task;
    BossState.trackedBoss = w;
    CreateQ407Mk2SparkPool();
    Q407Mk2GlowInit(BossBundleObject(kQ407Mk2ShellAt));
    Q407Mk2SetupTrailPart();
    CreateQ407Mk2SparklePool();
    RegisterBossTrace(task, &r->sequenceIndex);
    GetBossGauge().value = r->hitPoints;
    return task;
}

void Q407Mk2BossExec(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (r == nullptr || !Q407Mk2BattleBlock.loaded) return; // its bundle gone, the boss waits for the end
    // The line is far below the deck at 752.09, so this catches a player who has fallen off.
    if (const TaskWork* p = Player(); p != nullptr && p->position.y <= kDeathHeight) BossKillPlayerOnce(0);
    ++r->frameCounter;
    ++r->waitCounter;
    Lean(w, r);
    // Posed before the mode runs, so the mode finds this frame's node points, such as bombPoint;
    // the mode's own move shows in them on the next frame.
    Pose(w, r);
    CirclePoint(r);
    RunMode(task);
    Tilt(r);
    CheckHit(task);
    Aim(w, r);
    Q407Mk2GlowUpdate();
    Q407Mk2SetCameraShotsOut(Q407Mk2BattleBlock.shotCount > 0 ? 1 : 0);
    if (r->flags & Q407Mk2SmokeOn)
        for (int32_t i = 0; i < 2; ++i)
            Q407Mk2LaserSmoke(r->laserOrigin, r->laserDirection);
    if (r->hitPoints <= 1.0f && r->frameCounter % kCrackleEvery == 0 && RandomUnit() < kCrackleChance) {
        CreateQ407Mk2SparkCrackle(&w->position);
        Sound(kSoundCrackle, w);
    }
    CheckHint(r);
    if (r->requestedMode != w->mode) {
        // A mode that has set the exit step itself is not run again, so its exit code is skipped;
        // otherwise the old mode gets one call to undo its changes.
        if (w->subMode != kQ407Mk2ExitStep) {
            w->subMode = kQ407Mk2ExitStep;
            RunMode(task);
        }
        w->mode = static_cast<uint8_t>(r->requestedMode);
        w->subMode = kQ407Mk2FirstStep;
    }
    GetBossGauge().value = r->hitPoints;
    // Left out while a bomb is held, which stops ctrl.frame and with it the steps that wait for a
    // frame.
    if ((r->flags & Q407Mk2MotionFrozen) == 0) UpdateMotionCtrl(task, &r->ctrl);
    RegisterCollision(w);
    Q407Mk2BossDisplay(task);
}

void Q407Mk2BossDisplay(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (r == nullptr || !Q407Mk2BattleBlock.loaded) return;
    if ((r->flags & Q407Mk2Hidden) == 0) {
        // This stands ahead of the DrawsSkipped test because it also measures the height that
        // Floor uses: the shadow's height plus 30, so ground at 752.09 gives 782.09. A result not
        // above 772.09 is replaced by the one remembered in previousFloor, and the floor does not
        // go under 772.09.
        float ground = DrawShadow(w, kShadowSize) + kShadowLift;
        if (ground <= kStartFloor) ground = r->previousFloor;
        r->previousFloor = r->floor;
        r->floor = std::max(ground, kStartFloor);
        r->heightAboveFloor = w->position.y - r->floor;
    }
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    BodyFrame(VECTOR{w->position.x, w->position.y + r->bobOffset, w->position.z}, w->angle, r->tiltX,
              r->tiltZ);
    Q407Mk2GlowDraw();
    SetupLighting(kBodyLighting);
    if ((r->flags & Q407Mk2Hidden) == 0) {
        SaveControlFlags();
        EnableControlFlags(kBodyControlFlags);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        g_drawn = r;
        hxSetMotionNodeCallback(LeanNodeCallback);
        DrawAction(CurrentAction(r), r->ctrl.frame);
        hxSetMotionNodeCallback(nullptr);
        g_drawn = nullptr;
        ResetMaterialColor();
        RestoreControlFlags();
    }
    SetupLighting(0);
    // The body's frame is dropped first, because the images bring their own positions.
    hxPopMatrix1();
    SetupLighting(kBodyLighting);
    // Arm trails are left out while body images are shown.
    if (r->ghostCount > 0) {
        DrawGhosts(r);
    } else {
        for (int32_t arm = 0; arm < 2; ++arm)
            if (r->trailCounts[arm] > 0) DrawArmTrail(r, arm);
    }
    SetupLighting(0);
}

void Q407Mk2BossDestroy(Task* task) {
    TaskWork* w = task->work;
    Q407Mk2Work* r = Work(task);
    if (r == nullptr) return;
    Q407Mk2GlowInit(nullptr);
    Q407Mk2FreeSparklePool();
    Q407Mk2FreeSparkPool();
    // The halo was handed addresses inside r, so it goes before r is freed.
    Q407Mk2FreeHalo();
    // The controller's release reads the bundle's motions: once the level's release has freed them, the
    // blend buffers go with the heap's reset.
    if (Q407Mk2BattleBlock.loaded) {
        r->ctrl.mode = kCtrlRelease;
        UpdateMotionCtrl(task, &r->ctrl);
    }
    EndFollowSparkle();
    // Work needs this pointer, so it is cleared after the last lookup.
    if (Q407Mk2BattleBlock.boss == task) Q407Mk2BattleBlock.boss = nullptr;
    if (BossState.trackedBoss == w) BossState.trackedBoss = nullptr;
    // The camera was given the address of the boss's position, which ends with the task.
    Q407Mk2CameraStart(nullptr);
    w->user0.p = nullptr;
    GameFree(r);
}
