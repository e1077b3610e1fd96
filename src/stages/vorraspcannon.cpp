/*
 * Runs three kinds of deck gun as per-frame state machines, plus the step lists that drive the
 * smallest kind. Each Load function attaches collision and storage and hands the task to an Exec
 * function, which moves a mode, a frame timer and a recoil value; the Draw functions pose the
 * model from the same state. The large and the small gun keep their aim point in the work's scale
 * and solve a shot twice, from the pivot for the angles and from the muzzle for the velocity.
 * CannonStepRoutine drives the small guns by setting modes and aim points, then waits for
 * CannonBExec to reach the next mode.
 */
#include "stages/vorraspcannon.h"

#include "angleutil.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/vorrasp.h"
#include "content/vorrasparms.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/explosions.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/vorraspdebris.h"
#include "stages/vorraspguns.h"
#include "stages/vorrasplinks.h"
#include "stages/vorraspparts.h"
#include "stages/vorraspshells.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
// Integer division gives 182 units a degree, so a full turn comes to 65520 and not 65536. Minus 90
// degrees becomes -16380, 4 units off the exact 0xC000 (-16384).
constexpr int32_t kDegree = 65536 / 360;
constexpr float kGunRise = 180.0f;
constexpr VECTOR kBarrelEnd{0.0f, 15.0f, 360.0f};
constexpr int32_t kSoundTurn = 167, kSoundFire = 168, kSoundBreak = 169, kSoundRise = 171, kSoundAim = 163;

// ---- CANNON_H
constexpr CollisionShape kHShape{0,      ShapeSphere, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                 310.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr float kHBroad = 129600.0f, kHViewRadius = 430.0f, kHSpeed = 10.0f;
// World yaws 45 degrees apart, indexed by the work's id. Keep them in step with the angle (id * 45
// - 90) in the choosing mode: the barrel turns to this table, while the landing points are laid
// out by that formula.
constexpr int32_t kHSectorYaw[kCannonHSectors] = {0xC000, 0xE000, 0x0000, 0x2000, 0x4000};
constexpr int32_t kHPitchStep = 18, kHYawStep = 72, kHCool = 60, kHShots = 3;
const ShellDescriptor kHShell{ShellMarker | ShellGround, -0.1f, 7.0f, nullptr};
// Slots of the task's gun words. The first two go through GunWordI and the last two through
// GunWordF, so a slot and its accessor must be changed together.
enum : int32_t { HPitch = 0, HYaw = 1, HVelocity = 2, HOffset = 3 };

// ---- CANNON_S
constexpr CollisionShape kSShape{
    0, ShapeTube, 0x70, 0xE0, 0x2000, {0.0f, 0.0f, 0.0f}, 30.0f, 90.0f, 0.0f, 0.0f, {0x4000, 0x4000, 0x4000}};
constexpr float kSBroad = 100.0f;
constexpr uint32_t kSLandFlags = 0x40000001u;
constexpr VECTOR kSMuzzle{0.0f, 0.0f, 55.0f};
constexpr float kSMuzzleRadius = 76.0f;
constexpr int32_t kSoundLoad = 161, kSoundSeat = 162, kSoundLaunch = 184;
constexpr int32_t kLaunchVoiceTorvo = 1509, kLaunchVoiceOther = 1473;
constexpr int32_t kVoicePlaying = 3;
enum : int32_t { SVelocity = 0, SOffset = 1 };

// ---- CANNON_B
constexpr CollisionShape kBShapes[2] = {
    {0, ShapeSphere, 0x77, 0, 0, {0.0f, 24.0f, 0.0f}, 28.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 11.5f, 0.0f}, 23.0f, 11.5f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr float kBViewRadius = 210.0f, kBSpeed = 4.0f, kBPivotDrop = 142.0f;
constexpr int32_t kBTurn = 546, kBTurretBase = 19660, kBPitchBase = 14472;
constexpr float kBTargetHalfWidth = 8.0f, kBTargetHalfHeight = 16.0f, kBKick = 15.0f;
const ShellDescriptor kBShell{ShellMarker | ShellSmallBlast | ShellHarmless, -0.1f, 0.8f,
                              ShellLandingCallback};

// The scripts, kind:cannon:target.
constexpr CannonStep kScript1[] = {
    {1, 1, 0}, {2, 1, 2}, {1, 2, 0}, {2, 1, 3},  {3, 1, 0},  {2, 2, 4}, {1, 3, 0},
    {2, 2, 5}, {3, 2, 0}, {2, 3, 6}, {1, 4, 0},  {2, 3, 7},  {3, 3, 0}, {2, 4, 8},
    {1, 5, 0}, {2, 4, 9}, {3, 4, 0}, {2, 5, 10}, {2, 5, 11}, {3, 5, 0}, {0, 0, 0},
};
// CannonStepRoutine indexes a list without a bound, so the row of kind 0 has to close it. The
// lists need static storage because a script is started with a bare pointer and runs over many
// frames.
constexpr CannonStep kScript6[] = {{1, 6, 0}, {2, 6, 15}, {3, 6, 0}, {0, 0, 0}};
constexpr CannonStep kScript7[] = {{1, 7, 0}, {2, 7, 18}, {3, 7, 0}, {0, 0, 0}};
constexpr CannonStep kScript8[] = {{1, 8, 0}, {2, 8, 21}, {2, 8, 22}, {3, 8, 0}, {0, 0, 0}};

float Dist(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The result is folded to 16 bits and sign-extended, so a yaw of 0xC000 is kept as -16384. A
// stored angle can therefore differ from its goal by a full turn and still point the same way;
// compare with Same, not with ==.
int32_t Toward(int32_t angle, int32_t goal, int32_t step) {
    return static_cast<int16_t>(AdjustAngle(angle, goal, step) & 0xFFFF);
}

// Compares modulo a full turn: -16384 and 0xC000 differ by -65536, whose low 16 bits are 0, so
// they match. With plain equality the large gun would never finish aiming at sectors 0 and 1.
bool Same(int32_t a, int32_t b) {
    return ((a - b) & 0xFFFF) == 0;
}

// Applies only the node's offset, not its rotation or its children, and restores the matrix.
// Callers turn the turret and the barrel themselves between calls.
void DrawNode(const OBJECT* node) {
    if (node == nullptr || node->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &node->pos);
    DrawModelClip(node->model, 1.0f);
    hxPopMatrix1();
}

// The two Y turns add up to yaw, so the argument is an absolute angle and not one relative to the
// placement. The rise is applied after the pitch and tilts with it; at pitch 0 kBarrelEnd comes
// out 195 above the position and 360 ahead.
void HFrame(Task* task, int32_t yaw, int32_t pitch, MATRIX* m) {
    const TaskWork* w = task->work;
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    hxRotateY(m, w->angle.y);
    hxRotateY(m, yaw - w->angle.y);
    hxRotateX(m, pitch);
    hxTranslate(m, 0.0f, kGunRise, 0.0f);
}

// Looks for a hit whose partner has collision kind 0, the kind taken for a player here. Free slots
// and partners without collision are passed over, so other objects that touch the cannon do not
// start the boarding.
bool PlayerPartner(const TaskWork* w) {
    if (w->collision == nullptr || (w->collision->flags & CollisionHitNow) == 0) return false;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = w->collision->hits[i];
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr) continue;
        if (h.partner->collision != nullptr && h.partner->collision->kind == 0) return true;
    }
    return false;
}

// The frame timer counts the frames a mode has held: a mode entered this frame starts at 0 next frame.
void CountFrame(TaskWork* w, uint8_t modeAtStart) {
    if (w->mode == modeAtStart) ++GunTimer(w);
}

bool HitNow(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

void PlacePlayers(const VECTOR& p1, const VECTOR& p2) {
    if (PlayerTaskWorks[0] != nullptr) SetPlayerPosition(0, p1.x, p1.y, p1.z);
    if (PlayerTaskWorks[1] != nullptr) SetPlayerPosition(1, p2.x, p2.y, p2.z);
}

void ControlOff() {
    DisablePlayerControl(0);
    DisablePlayerControl(1);
}

CannonBarrel* Barrel(const TaskWork* w) {
    return static_cast<CannonBarrel*>(w->user1.p);
}

LinkEntry* Entry(const TaskWork* w) {
    return static_cast<LinkEntry*>(w->user0.p);
}

// The registry entry is cleared before the barrel is freed, so that no later script step reaches
// this work through it.
void CannonBDestroy(Task* task) {
    TaskWork* w = task->work;
    ClearLinkEntry(Entry(w));
    w->user0.p = nullptr;
    GameFree(w->user1.p);
    w->user1.p = nullptr;
}

// The ranges for 6, 7 and 8 overlap: a target of 20 fits all three, one of 14 only the first, and
// 12 fits none. An id needs a case here as well as in CannonScript, or its script never starts.
bool ScriptFits(int32_t id, int32_t target) {
    switch (id) {
    case 1:
        return target >= 2 && target <= 11;
    case 6:
        return target > 12;
    case 7:
        return target > 15;
    case 8:
        return target > 18;
    default:
        return false;
    }
}

// Takes the angles as arguments, so the tip can be found for a solved aim before the barrel has
// turned there. With pitch at kBPitchBase the X turn is zero and the tip lies 70 + 102 + 40 = 212
// below the position.
void BMuzzle(const TaskWork* w, int32_t yaw, int32_t pitch, VECTOR* out) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    hxRotateY(&m, yaw);
    hxTranslate(&m, 0.0f, -70.0f, 0.0f);
    hxTranslate(&m, 0.0f, -102.0f, -6.03f);
    hxRotateX(&m, pitch - kBPitchBase);
    const VECTOR tip{0.0f, -40.0f, 0.0f};
    hxTransformPoint(&m, &tip, out);
}

} // namespace

// Flight time t is the horizontal distance over speed, and the vertical speed is chosen so that
// the height fits after t frames. From 180 above a point 600 away at speed 10, t is 60 and the
// vertical speed is (-180 + 0.05 * 3600) / 60 = 0; at 700 away it is (-180 + 245) / 70, about
// 0.93. The speed must be above 0.
void SolveDeckShot(const VECTOR* origin, const VECTOR* target, float speed, VECTOR* velocity, int32_t* pitch,
                   int32_t* yaw) {
    const VECTOR d{target->x - origin->x, target->y - origin->y, target->z - origin->z};
    const float t = std::sqrt(d.x * d.x + d.z * d.z) / speed;
    // The negated form also catches NaN, which a distance of 0 at speed 0 would give, before t is
    // used as a divisor.
    if (!(t > 0.0f)) {
        *velocity = {0.0f, 0.0f, 0.0f};
        *pitch = 0;
        *yaw = 0;
        return;
    }
    *velocity = {d.x / t, (d.y + 0.05f * t * t) / t, d.z / t};
    float a;
    // A rising shot is given the angle to its apex, not its launch slope: the tangent works out to
    // half of velocity y over speed. For 0.93 at speed 10 that is about 2.7 degrees. A falling
    // shot has no apex ahead and uses the slope itself.
    if (velocity->y >= 0.0f) {
        const float apex = velocity->y / 0.1f;
        a = std::atan2(
            velocity->y * apex - 0.05f * apex * apex,
            std::sqrt(velocity->x * apex * velocity->x * apex + velocity->z * apex * velocity->z * apex));
    } else {
        a = std::atan2(velocity->y, speed);
    }
    *pitch = static_cast<int16_t>(hxRadiansToAngle(-a) & 0xFFFF);
    *yaw = static_cast<int16_t>(hxRadiansToAngle(std::atan2(velocity->x, velocity->z)) & 0xFFFF);
}

// ---- CANNON_H

void LoadCannonH(Task* task) {
    // A nonzero result ends the call before any state is changed; the loaders and Exec functions
    // here all keep this order.
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    if (CreateCollision(task, &kHShape, 1, kObjectKind) != 0) SetCollisionRadius(w->collision, kHBroad);
    task->exec = CannonHExec;
    task->display = DrawCannonH;
    task->destructor = nullptr;
    SetGunMode(w, kCannonHClosed);
    // From here on scale holds the point the shells are aimed at, not a size. The choosing mode
    // fills it before the first shot is solved.
    w->scale = {0.0f, 0.0f, 0.0f};
}

// Uses the angles the barrel has now and leaves out the recoil offset, so the rocket test follows
// the gun as it turns.
void CannonHBarrel(Task* task, VECTOR* a, VECTOR* b) {
    MATRIX m;
    HFrame(task, GunWordI(task, HYaw), GunWordI(task, HPitch), &m);
    const VECTOR zero{0.0f, 0.0f, 0.0f};
    hxTransformPoint(&m, &zero, a);
    hxTransformPoint(&m, &kBarrelEnd, b);
}

// Choosing, aiming, firing and cooling repeat once for each shot. The rocket test after the switch
// runs in every mode except destroyed, so the gun can be broken even while it is still closed.
void CannonHExec(Task* task) {
    TaskWork* w = task->work;
    if (VorraspRangeOut(task) != 0) return;
    if (w->mode == kCannonHDestroyed) {
        ExplodeAllRockets();
        return;
    }
    // Drawn before the switch, so the pose shown is the one the previous step left.
    DrawCannonH(task);
    const uint8_t mode = w->mode;
    int32_t& pitch = GunWordI(task, HPitch);
    int32_t& yaw = GunWordI(task, HYaw);
    float& velocity = GunWordF(task, HVelocity);
    float& offset = GunWordF(task, HOffset);
    const VECTOR origin{w->position.x, w->position.y + kGunRise, w->position.z};
    switch (w->mode) {
    case kCannonHClosed: {
        const TaskWork* near = PlayerTaskWorks[GetNearestPlayer(&w->position)];
        if (near != nullptr && Dist(near->position, w->position) < kCannonHWake) {
            velocity = 0.0f;
            offset = 0.0f;
            // The opening motion is drawn at the placement angle. Starting the yaw there keeps the
            // turret from jumping when the aimed drawing takes over.
            yaw = w->angle.y;
            SetGunMode(w, kCannonHOpening);
        }
        break;
    }
    case kCannonHOpening:
        PlaySEFollowTimed(kSoundTurn, task, 1, 96, 2, w);
        if (GunTimer(w) >= kCannonHOpenFrames) {
            yaw = w->angle.y;
            w->subMode = 0;
            SetGunMode(w, kCannonHChoosing);
        }
        break;
    case kCannonHChoosing: {
        float reach;
        // subMode counts the shots of a salvo. At 0 a new sector is drawn and the aim point
        // restarts at the gun; the next two shots move it on along the same line, which gives 600,
        // 700 and 800. The third shot brings the count to 3, and it goes back to 0 for the next
        // salvo.
        if (w->subMode == 0) {
            w->subMode = 1;
            // The cap at 4 keeps a draw of 1.0 from giving 5, one past the last sector.
            w->id = static_cast<uint8_t>(std::fmin(StageRandomUnit() * float(kCannonHSectors), 4.0f));
            w->scale = w->position;
            reach = kCannonHFirst;
        } else {
            ++w->subMode;
            reach = kCannonHNext;
        }
        const int32_t a = (int32_t(w->id) * 45 - 90) * kDegree;
        w->scale = {w->scale.x + reach * hxSin(a), w->scale.y, w->scale.z + reach * hxCos(a)};
        if (w->subMode >= kHShots) w->subMode = 0;
        SetGunMode(w, kCannonHAiming);
        break;
    }
    case kCannonHAiming: {
        PlaySEFollowTimed(kSoundTurn, task, 1, 64, 2, w);
        VECTOR v;
        int32_t goalPitch = 0, solvedYaw = 0;
        SolveDeckShot(&origin, &w->scale, kHSpeed, &v, &goalPitch, &solvedYaw);
        // Only the solved pitch is used in this mode; the yaw goal is the exact table value.
        const int32_t goalYaw = kHSectorYaw[w->id % kCannonHSectors];
        pitch = Toward(pitch, goalPitch, kHPitchStep);
        yaw = Toward(yaw, goalYaw, kHYawStep);
        if (Same(pitch, goalPitch) && Same(yaw, goalYaw)) {
            // The kick comes before the shell. The firing mode holds the shot until StepRecoil has
            // brought this velocity back to 0 or above.
            velocity -= 8.0f;
            SetGunMode(w, kCannonHFiring);
        }
        break;
    }
    case kCannonHFiring:
        if (velocity >= 0.0f) {
            VECTOR v;
            int32_t p = 0, y = 0;
            // The first solution gives the angles that place the muzzle, and the second starts
            // from that muzzle. Launching with the first velocity would move the landing point by
            // the length of the barrel.
            SolveDeckShot(&origin, &w->scale, kHSpeed, &v, &p, &y);
            MATRIX m;
            HFrame(task, y, p, &m);
            VECTOR muzzle;
            hxTransformPoint(&m, &kBarrelEnd, &muzzle);
            PlaySEFollow(kSoundFire, nullptr, 0, 96, 120, w);
            SolveDeckShot(&muzzle, &w->scale, kHSpeed, &v, &p, &y);
            LaunchCannonShell(&muzzle, &w->scale, &v, &kHShell);
            SetGunMode(w, kCannonHCooling);
        }
        break;
    case kCannonHCooling:
        if (GunTimer(w) > kHCool) SetGunMode(w, kCannonHChoosing);
        break;
    default:
        break;
    }
    StepRecoil(&offset, &velocity, 0.05f, 0.1f, 0.92f);
    RegisterCollision(w);
    VECTOR a, b;
    CannonHBarrel(task, &a, &b);
    if (TestRocketsAtBarrel(&w->position, kCannonHBody, &a, &b, kCannonHBarrelReach, kCannonHBarrelReach) !=
        0) {
        // This runs once, because the destroyed mode set below makes the next call return before
        // the test. Without that the debris and the act change would repeat.
        CreateExplosionAtWork(w, 40.0f);
        const ANGLE3 angles{0, w->angle.y, 0};
        const VECTOR up{0.0f, 2.0f, 0.0f}, fall{0.0f, -0.12f, 0.0f};
        CreateModelDebris(&w->position, &angles, &up, &fall, w->position.y,
                          &GetVorraspArmsArt().cannonDebris);
        PlaySEFollow(kSoundBreak, nullptr, 0, 96, 120, w);
        SetGunMode(w, kCannonHDestroyed);
        CreateActAdvanceTask();
        return;
    }
    CountFrame(w, mode);
}

void DrawCannonH(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kCannonHDestroyed || DrawsSkipped() || IsSphereVisible(&w->position, kHViewRadius) == 0)
        return;
    const VorraspGun& gun = GetVorraspArmsArt().cannonH;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    if (w->mode == kCannonHClosed || w->mode == kCannonHOpening) {
        // The timer can equal the frame count while the mode is still opening, so the frame is
        // held at the last one.
        const float frame =
            w->mode == kCannonHClosed ? 0.0f : std::fmin(float(GunTimer(w)), float(kCannonHOpenFrames - 1));
        DrawMotionSorted(gun.tree, gun.motion, frame, 1, 0);
    } else {
        DrawNode(gun.tree);
        const OBJECT* turret = gun.tree->child;
        hxPushCurrentMatrix();
        // The matrix already carries the placement angle; subtracting it leaves the turret at its
        // absolute yaw.
        hxRotateY(nullptr, GunWordI(task, HYaw) - w->angle.y);
        DrawNode(turret);
        if (turret != nullptr && turret->child != nullptr) {
            hxTranslate(nullptr, 0.0f, turret->pos.y, 0.0f);
            hxRotateX(nullptr, GunWordI(task, HPitch));
            hxTranslate(nullptr, 0.0f, 0.0f, -GunWordF(task, HOffset));
            DrawNode(turret->child);
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// ---- CANNON_S

void LoadCannonS(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    if (CreateCollision(task, &kSShape, 1, kObjectKind) != 0) SetCollisionRadius(w->collision, kSBroad);
    w->user0.p = AddScaledDynamicLand(GetVorraspArmsArt().cannonS.tree, task, kSLandFlags);
    task->exec = CannonSExec;
    task->display = DrawCannonS;
    task->destructor = FreeObjectLand;
    w->id = 0;
    SetGunMode(w, kCannonSWaiting);
}

// The modes only move forward and none leads back to waiting, so a loaded cannon shoots once.
// Control is switched off again on every frame up to the launch.
void CannonSExec(Task* task) {
    TaskWork* w = task->work;
    if (VorraspRangeOut(task) != 0) return;
    const int32_t t = GunTimer(w);
    const uint8_t mode = w->mode;
    float& velocity = GunWordF(task, SVelocity);
    float& offset = GunWordF(task, SOffset);
    switch (w->mode) {
    case kCannonSWaiting:
        if (PlayerPartner(w)) {
            CameraAllowFree(0);
            ControlOff();
            PlacePlayers(w->position, w->position);
            // id counts contact frames and is not cleared when contact breaks; the 61st one starts
            // the loading. The limit has to stay below 255, the largest value id can hold, or the
            // test could never pass.
            if (++w->id > kCannonSBoarding) {
                SetGunMode(w, kCannonSLoading);
                PlaySEFollow(kSoundLoad, nullptr, 0, 0, 120, w);
            }
        }
        break;
    case kCannonSLoading:
        ControlOff();
        PlacePlayers(w->position, w->position);
        if (t > kCannonSLoadFrames) {
            SetGunMode(w, kCannonSSeating);
            PlaySE(kSoundSeat, nullptr, 0, 0);
        }
        break;
    case kCannonSSeating: {
        ControlOff();
        const VECTOR& p = w->position;
        PlacePlayers({p.x, p.y, p.z + 90.0f}, {p.x, p.y, p.z + 80.0f});
        SetGunMode(w, kCannonSSwaying);
        break;
    }
    case kCannonSSwaying:
        ControlOff();
        if (t <= kCannonSSwayEnd) {
            // One swing takes 36 frames with a peak of 70 degrees, first reached at t = 9. The
            // last frame, 54, stands at 540 degrees, where the sine is back near 0, so the players
            // leave the sway almost straight.
            const int32_t sway = static_cast<int32_t>(hxSin(t * 10 * kDegree) * float(70 * kDegree));
            for (int32_t n = 0; n < 2; ++n) {
                if (PlayerTaskWorks[n] == nullptr) continue;
                HoldPlayer(n);
                SetPlayerAngle(n, 0, sway, 0);
            }
        } else {
            if (GetVoiceStatus() != kVoicePlaying)
                PlaySE(GetPlayerCharacter(0) == kCharacterTorvo ? kLaunchVoiceTorvo : kLaunchVoiceOther,
                       nullptr, 0, 0);
            PlaySE(kSoundLaunch, nullptr, 0, 0);
            SetGunMode(w, kCannonSLaunching);
        }
        break;
    case kCannonSLaunching:
        // The timer is 0 only on the first frame of this mode, so the dash is given once. On later
        // frames control returns as soon as the cannon's collision reports no hit at all, which is
        // when the players are clear of it.
        if (t == 0) {
            const VECTOR d1{0.0f, 2.5f, 5.0f}, d2{0.5f, 2.5f, 5.0f};
            const float l1 = std::sqrt(d1.y * d1.y + d1.z * d1.z);
            const float l2 = std::sqrt(d2.x * d2.x + d2.y * d2.y + d2.z * d2.z);
            const VECTOR n1{0.0f, d1.y / l1, d1.z / l1}, n2{d2.x / l2, d2.y / l2, d2.z / l2};
            // The hold of the sway ends with the shot: a held player would take no dash.
            for (int32_t n = 0; n < 2; ++n)
                if (PlayerTaskWorks[n] != nullptr) EndPlayerAutoControl(n);
            if (PlayerTaskWorks[0] != nullptr) DashPlayer(0, kCannonSDash, &n1);
            if (PlayerTaskWorks[1] != nullptr) DashPlayer(1, kCannonSDash, &n2);
            offset = 40.0f;
        } else if (!HitNow(w)) {
            EnablePlayerControl(0);
            EnablePlayerControl(1);
            SetGunMode(w, kCannonSDone);
        }
        break;
    case kCannonSDone:
        CameraAllowFree(1);
        break;
    default:
        break;
    }
    StepBarrelSpring(&offset, &velocity);
    RegisterCollision(w);
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) {
        land->pos = w->position;
        land->ang.y = w->angle.y;
    }
    const VECTOR muzzle{w->position.x + kSMuzzle.z * hxSin(w->angle.y), w->position.y,
                        w->position.z + kSMuzzle.z * hxCos(w->angle.y)};
    bool inside = false;
    // Both players are tested before the flag is written, so one of them leaving does not switch
    // the land off under the other. The land is active only while the centre of a player's first
    // shape is within 76 of the muzzle.
    for (int32_t n = 0; n < 2; ++n) {
        TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr || p->collision == nullptr) continue;
        VECTOR c;
        if (const CollisionShape* s = GetCollisionShape(p, 0)) {
            GetShapeWorldCentre(p, s, &c);
            if (Dist(c, muzzle) < kSMuzzleRadius) inside = true;
        }
    }
    if (inside)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    CountFrame(w, mode);
}

void DrawCannonS(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped() || GetPendingLogicSteps() != 0) return;
    const VorraspGun& gun = GetVorraspArmsArt().cannonS;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    // Relies on waiting and loading being the two lowest modes. From seating on the parts are
    // drawn one by one, so that the recoil offset can move the barrel alone.
    if (w->mode <= kCannonSLoading) {
        const float frame =
            w->mode == kCannonSWaiting ? 0.0f : std::fmin(float(GunTimer(w)), float(kCannonSLoadFrames - 1));
        DrawMotionSorted(gun.tree, gun.motion, frame, 1, 0);
    } else {
        DrawNode(gun.tree);
        const OBJECT* turret = gun.tree->child;
        DrawNode(turret);
        if (turret != nullptr && turret->child != nullptr) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, 0.0f, turret->pos.y, -GunWordF(task, SOffset));
            DrawNode(turret->child);
            hxPopMatrix1();
        }
    }
    hxPopMatrix1();
}

// ---- CANNON_B

void LoadCannonB(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The placement passes the cannon's number in scale.x. It must be read here, since a fire step
    // later overwrites scale with the target's position. Values that truncate to 0 or less, or
    // reach 256, become 0.
    const float id = hxTruncate(w->scale.x);
    w->id = id > 0.0f && id < 256.0f ? static_cast<uint8_t>(id) : 0;
    CreateCollision(task, kBShapes, 2, kObjectKind);
    auto* barrel = static_cast<CannonBarrel*>(GameCalloc(1, sizeof(CannonBarrel)));
    if (barrel != nullptr) barrel->yaw = w->angle.y;
    w->user1.p = barrel;
    LinkEntry* e = nullptr;
    // A cannon without a number or a barrel record stays out of the registry, so no script step
    // can find it and it stays hidden.
    if (w->id != 0 && barrel != nullptr) {
        e = RegisterLinkEntry(w);
        if (e != nullptr) {
            e->kind = kLinkCannon;
            e->id = w->id;
        }
    }
    w->user0.p = e;
    task->exec = CannonBExec;
    task->display = DrawCannonB;
    task->destructor = CannonBDestroy;
    SetGunMode(w, kCannonBHidden);
}

void CannonBExec(Task* task) {
    TaskWork* w = task->work;
    if (VorraspRangeOut(task) != 0) return;
    CannonBarrel* barrel = Barrel(w);
    // Without the record there is nothing to aim, but the cannon still takes part in collision.
    if (barrel == nullptr) {
        RegisterCollision(w);
        return;
    }
    LinkEntry* own = Entry(w);
    const int32_t t = GunTimer(w);
    const uint8_t mode = w->mode;
    switch (w->mode) {
    case kCannonBHidden:
        // Only a cannon whose id has a script can start one. The flag is set only after
        // StartLinkScript succeeds, so a refused start is tried again on the next frame and a
        // successful one is not repeated.
        if (own != nullptr && (own->state & kLinkScriptStarted) == 0 && CannonScript(w->id) != nullptr) {
            const LinkEntry* e = FindFlaggedLinkEntry();
            if (e != nullptr && (e->kind & 4) != 0 && e->id != 0 && ScriptFits(w->id, e->id) &&
                StartLinkScript(CannonStepRoutine, CannonScript(w->id)) != 0)
                own->state |= kLinkScriptStarted;
        }
        break;
    case kCannonBRising:
        PlaySE3DInRange(kSoundRise, task, 1, 0, 2, w->position.x, w->position.y, w->position.z, 200.0f);
        if (t >= kCannonBRiseFrames) SetGunMode(w, kCannonBReady);
        break;
    case kCannonBAiming: {
        const VECTOR pivot{w->position.x, w->position.y - kBPivotDrop, w->position.z};
        VECTOR v;
        int32_t pitch = 0, yaw = 0;
        SolveDeckShot(&pivot, &w->scale, kBSpeed, &v, &pitch, &yaw);
        VECTOR muzzle;
        // Has to come before the second solution below, which overwrites pitch and yaw. The
        // comparisons with the barrel need the angles solved from the pivot too.
        BMuzzle(w, yaw, pitch, &muzzle);
        barrel->yaw = Toward(barrel->yaw, yaw, kBTurn);
        barrel->pitch = Toward(barrel->pitch, pitch, kBTurn);
        if (Same(barrel->yaw, yaw) && Same(barrel->pitch, pitch)) {
            LinkEntry* target =
                FindLinkEntryNear(kLinkTarget, &w->scale, kBTargetHalfWidth, kBTargetHalfHeight, 0, 0xFE);
            // When no numbered target is left near the aim point, no shell is fired, but the
            // cannon still becomes ready. Otherwise the script's next step for it would wait
            // forever.
            if (target != nullptr && target->id > 0) {
                SolveDeckShot(&muzzle, &w->scale, kBSpeed, &v, &pitch, &yaw);
                LaunchLinkedCannonShell(&muzzle, &w->scale, &v, target, &kBShell);
                barrel->offset += kBKick;
            }
            SetGunMode(w, kCannonBReady);
        }
        break;
    }
    case kCannonBLowering: {
        // Taken before the turn, so the frame that brings the barrel home still counts as moving.
        // The timer is held down until then, and the full rise time must pass afterwards before
        // the cannon is hidden.
        const bool moving = !Same(barrel->yaw, w->angle.y) || barrel->pitch != 0;
        barrel->yaw = Toward(barrel->yaw, w->angle.y, kBTurn);
        barrel->pitch = Toward(barrel->pitch, 0, kBTurn);
        if (moving)
            GunTimer(w) = 0;
        else if (t >= kCannonBRiseFrames)
            SetGunMode(w, kCannonBHidden);
        break;
    }
    default:
        break;
    }
    StepBarrelSpring(&barrel->offset, &barrel->velocity);
    RegisterCollision(w);
    CountFrame(w, mode);
}

void DrawCannonB(Task* task) {
    TaskWork* w = task->work;
    const CannonBarrel* barrel = Barrel(w);
    if (barrel == nullptr || DrawsSkipped() || GetPendingLogicSteps() != 0 ||
        IsSphereVisible(&w->position, kBViewRadius) == 0)
        return;
    const VorraspGun& gun = GetVorraspArmsArt().cannonB;
    const float last = float(kCannonBRiseFrames - 1);
    const int32_t t = GunTimer(w);
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    const bool atRest = Same(barrel->yaw, w->angle.y) && barrel->pitch == 0;
    if (w->mode == kCannonBHidden) {
        DrawMotionSorted(gun.tree, gun.motion, 0.0f, 1, 0);
    } else if (w->mode == kCannonBRising) {
        DrawMotionSorted(gun.tree, gun.motion, std::fmin(float(t), last), 1, 0);
    } else if (w->mode == kCannonBLowering && atRest) {
        // Plays the rise motion backwards by the same timer. It needs the barrel at rest, because
        // the motion cannot show an aimed turret; until then the branch below draws the parts.
        DrawMotionSorted(gun.tree, gun.motion, std::fmax(last - float(t), 0.0f), 1, 0);
    } else {
        DrawNode(gun.tree);
        const OBJECT* turret = gun.tree->child;
        hxPushCurrentMatrix();
        hxRotateY(nullptr, kBTurretBase);
        // The base turn cancels out here, so the net turn is the barrel's yaw relative to the
        // placement.
        hxRotateY(nullptr, barrel->yaw - w->angle.y - kBTurretBase);
        DrawNode(turret);
        if (turret != nullptr && turret->child != nullptr) {
            hxTranslate(nullptr, 0.0f, turret->pos.y, 0.0f);
            hxRotateX(nullptr, barrel->pitch - kBPitchBase);
            hxTranslate(nullptr, 0.0f, 0.0f, -barrel->offset);
            DrawNode(turret->child);
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

// ---- the scripts

int32_t CannonStepRoutine(const void* steps, int32_t step, int32_t* keep) {
    // A result of 0 keeps the script on this step, to be tried again, and 1 moves it on. At the
    // end row keep is cleared as well, which tells the end from a wait.
    const CannonStep& s = static_cast<const CannonStep*>(steps)[step];
    if (s.kind == CannonStepEnd) {
        *keep = 0;
        return 0;
    }
    LinkEntry* cannon = FindLinkEntryById(kLinkCannon, 0, 0xFE, static_cast<uint8_t>(s.cannon));
    // A step whose cannon is gone is passed over rather than waited for, so the rest of the list
    // still runs.
    if (cannon == nullptr || cannon->owner == nullptr) return 1;
    TaskWork* w = cannon->owner;
    switch (s.kind) {
    case CannonStepWake:
        if (w->mode != kCannonBHidden) return 0;
        SetGunMode(w, kCannonBRising);
        return 1;
    case CannonStepFire: {
        LinkEntry* target = FindLinkEntryById(kLinkTarget, 0, 0xFE, static_cast<uint8_t>(s.target));
        if (target == nullptr || target->owner == nullptr) return 1;
        const CannonBarrel* barrel = Barrel(w);
        // The shot waits until the spring has settled from the last one. In the first script
        // cannon 1 fires at 2, cannon 2 is woken at once, and the shot at 3 is held until cannon 1
        // is ready with its barrel back in place.
        if (w->mode != kCannonBReady || barrel == nullptr || barrel->offset != 0.0f ||
            std::fabs(barrel->velocity) >= 0.5f)
            return 0;
        // The position is copied once, so the aim does not follow a moving target. If the target
        // has left the small box around this point when the barrel is in line, no shell is
        // launched.
        w->scale = target->owner->position;
        SetGunMode(w, kCannonBAiming);
        PlaySEFollow(kSoundAim, nullptr, 0, 96, 120, w);
        return 1;
    }
    case CannonStepLower:
        // Ready is reached only after the aiming mode has ended, so a cannon is not lowered before
        // its last shot.
        if (w->mode != kCannonBReady) return 0;
        SetGunMode(w, kCannonBLowering);
        return 1;
    default:
        return 1;
    }
}

// The id is that of the cannon that starts the list, not of the only one in it: list 1 also wakes
// cannons 2 to 5, and cannon n there fires at targets 2n and 2n + 1.
const CannonStep* CannonScript(int32_t id) {
    switch (id) {
    case 1:
        return kScript1;
    case 6:
        return kScript6;
    case 7:
        return kScript7;
    case 8:
        return kScript8;
    default:
        return nullptr;
    }
}
