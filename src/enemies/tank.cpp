/*
 * Drives a ground enemy as a state machine. Each frame the exec runs one mode function, which sets
 * the forward acceleration, the turning and perhaps the next mode; common steps then scroll the
 * treads, move, collide with the land, test for a hit and draw. A mode change takes effect in the
 * next frame, because the exec works from the mode it read at the start. Each tank owns two heap
 * blocks of tread texture coordinates, which are bound to the shared models just around the draw
 * and must be freed when the tank goes. The display function redraws the current state without
 * advancing it.
 */
#include "enemies/tank.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/enemyart.h"
#include "enemies/enemy.h"
#include "enemies/strider.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kTankKind = 3;
constexpr int32_t kExhaustFloor = 35;
constexpr int32_t kExhaustTop = 127; // a signed byte: it stays at its top instead of wrapping
// With a rise of 2 the level climbs from 35 to 127 in 46 frames of charging; with a fall of 8 it
// is back at 35 after 12 calls of LowerExhaust.
constexpr int32_t kExhaustFall = 8;
constexpr int32_t kExhaustRise = 2;
constexpr float kSearchRange = 10000.0f;
constexpr float kNearRange = 225.0f;
constexpr float kSpeedTop = 3.4f;
// Roll caps the speed before MoveChargingTank adds the acceleration, so a rolling tank settles at
// 0.48 + 0.02 = 0.5 units a frame.
constexpr float kRollAccel = 0.02f, kRollTop = 0.48f;
constexpr float kRevAccel = -0.5f;
constexpr float kChargeAccel = 0.1f;
// Braking from the top speed takes twenty steps of 0.15 to get below the stop speed (3.4 - 3.0 =
// 0.4), and Brake then sets the speed to zero.
constexpr float kBrakeAccel = -0.15f, kBrakeStop = 0.5f;
// Angles count 65536 to the full circle, so these steps are about 1.3, 4.2 and 0.35 degrees a
// frame.
constexpr int32_t kTurnStep = 240, kRevTurn = 768, kChargeTurn = 64;
constexpr int16_t kTurnDone = 2048;
// The exec adds one to the timer at the end of the frame that changes the mode, so Rev first sees
// 1. It leaves at 100, after 100 frames.
constexpr int32_t kRevFrames = 101;
constexpr int32_t kChargeFrames = 180;
constexpr int32_t kKnockedFrames = 11;
// Roll multiplies a random number less one half by this, which puts the aim up to 4000 from home
// on each axis.
constexpr float kHomeSpread = 40000.0f * 0.2f;
// The drag grows with the fall speed and balances gravity at 0.4 / 0.01 = 40 units a frame.
constexpr float kGravity = -0.4f, kFallDrag = 0.01f;
constexpr float kTreadScroll = 20.0f, kTreadTurn = 3.14159265f / 180.0f * 1.5f;
constexpr float kSmokeSize = 0.7f;
constexpr float kVisibleRadius = 10.0f;
constexpr int32_t kLightingEnemy = 6;
constexpr float kRevRate = 0.75f, kDriveRate = 0.5f;
constexpr int32_t kRevSound = 867, kChargeSound = 868;
constexpr float kHitSpring = 0.35f;
constexpr uint8_t kTurnPush = 0x70;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendAlpha = 6;

// One shake cycle in sixteen samples. The angles in the next table run in step with these offsets,
// so both reach their peaks at the same index.
constexpr float kShakeOffset[16] = {1.0f,    0.889f,  0.603f,  0.213f,  -0.213f, -0.603f, -0.889f, -1.0f,
                                    -0.931f, -0.748f, -0.481f, -0.166f, 0.166f,  0.481f,  0.748f,  0.931f};
constexpr int32_t kShakeAngle[16] = {1820,  1618,  1098, 387,  -387, -1098, -1618, -1820,
                                     -1695, -1360, -876, -302, 302,  876,   1360,  1695};

const CollisionShape kShapes[2] = {
    {0, ShapeCylinder, 0x07, 0x21, ShapeDamageable, {-1.5f, 6.5f, 0.0f}, 8.5f, 8.5f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeSphere, 0x07, 0x26, ShapeDamageable, {8.0f, 4.5f, 0.0f}, 4.5f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

// TaskWork: userByte the frame counter; userWord the mode's timer; scale x (z), y and the spring speed;
// user0 and user1 the left and right tread copies. EnemyWork: words0[0] the exhaust level, words0[1] the
// knocked frames; speed x the forward speed, y the upward speed, z the forward acceleration; floats0[0]
// the shake offset, familyAngle the shake angle.
int32_t& Exhaust(EnemyWork* ew) {
    return ew->words0[0].i;
}
int32_t& Knocked(EnemyWork* ew) {
    return ew->words0[1].i;
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Goes through here for each mode change, because the mode functions rely on a timer that starts
// again from zero.
void SetMode(TaskWork* w, EnemyWork* ew, uint8_t mode) {
    ew->previousMode = w->mode;
    w->mode = mode;
    w->userWord = 0;
}

void LowerExhaust(EnemyWork* ew) {
    Exhaust(ew) = Exhaust(ew) - kExhaustFall < kExhaustFloor ? kExhaustFloor : Exhaust(ew) - kExhaustFall;
}

// Clearing the pointers matters: this runs both directly and as the task's destructor, and a
// second run must not hand the same blocks to the heap again. The tread functions also test for
// null.
void FreeTreadCopies(Task* task) {
    GameFree(task->work->user0.p);
    GameFree(task->work->user1.p);
    task->work->user0.p = nullptr;
    task->work->user1.p = nullptr;
}

// A point of the body frame (turned by roll, pitch and heading) in the world.
VECTOR BodyPoint(const TaskWork* w, VECTOR local, bool direction) {
    VECTOR out = local;
    hxPushCurrentMatrix();
    // Starting from the unit matrix gives the result in world space instead of the space of the
    // current matrix; the push and pop keep the caller's matrix intact.
    hxUnitMatrix(nullptr);
    // A direction is turned but not moved, so the translation is left out for it.
    if (!direction) hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y & 0xFFFF) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x & 0xFFFF) hxRotateX(nullptr, w->angle.x);
    if (w->angle.z & 0xFFFF) hxRotateZ(nullptr, w->angle.z);
    if (direction)
        hxTransformVector(nullptr, &local, &out);
    else
        hxTransformPoint(nullptr, &local, &out);
    hxPopMatrix1();
    return out;
}

void Smoke(const TaskWork* w, VECTOR a, VECTOR b, VECTOR velocity) {
    const VECTOR v = BodyPoint(w, velocity, true);
    for (const VECTOR& local : {a, b}) {
        const VECTOR at = BodyPoint(w, local, false);
        CreateSmoke(&at, &v, kSmokeSize);
    }
}

void TreadSmoke(const TaskWork* w) {
    Smoke(w, {-1.0f, 0.0f, -4.0f}, {-1.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f});
}

void Shake(const TaskWork* w, EnemyWork* ew) {
    // The index wraps at sixteen and the fraction blends towards the next sample. At motion frame
    // 2.75 the offset is 0.603 + (0.213 - 0.603) * 0.75, about 0.31, and the angle is 1098 - 533 =
    // 565.
    const int32_t i = static_cast<int32_t>(ew->motionFrame) & 15;
    const float f = ew->motionFrame - std::floor(ew->motionFrame);
    const int32_t j = (i + 1) & 15;
    ew->floats0[0] = kShakeOffset[i] + (kShakeOffset[j] - kShakeOffset[i]) * f;
    ew->familyAngle =
        kShakeAngle[i] + static_cast<int32_t>(static_cast<float>(kShakeAngle[j] - kShakeAngle[i]) * f);
    Smoke(w, {-4.0f, 1.0f, -4.0f}, {-4.0f, 1.0f, 4.0f}, {-3.0f, 0.0f, 0.0f});
}

// Every tread corner scrolls by the forward speed, the two treads apart by the turn.
void ScrollTankTreads(Task* task, const EnemyWork* ew) {
    const TankArt* art = GetTankArt();
    // The turn is added to one tread and taken from the other. Turning on the spot with a step of
    // 240 gives about 6.28, so the treads shift by 6 and -6; at speed 3.4 with a step of 64 they
    // shift by 69 and 66.
    const float turn = static_cast<float>(ew->turnStep) * kTreadTurn;
    const int16_t shift[2] = {static_cast<int16_t>(ew->speed.x * kTreadScroll + turn),
                              static_cast<int16_t>(ew->speed.x * kTreadScroll - turn)};
    MESHSET_UV* copies[2] = {static_cast<MESHSET_UV*>(task->work->user0.p),
                             static_cast<MESHSET_UV*>(task->work->user1.p)};
    for (int32_t t = 0; t < 2; ++t) {
        if (copies[t] == nullptr) continue;
        for (int32_t i = 0; i < art->treads[t].uvCount; ++i)
            copies[t][i].u = static_cast<int16_t>(copies[t][i].u + shift[t]);
    }
}

// Points the shared tread models at the copies (or back at their own arrays).
void BindTreads(const Task* task, bool own) {
    const TankArt* art = GetTankArt();
    for (int32_t t = 0; t < 2; ++t) {
        const TreadArt& tread = art->treads[t];
        auto* copy = static_cast<MESHSET_UV*>(t == 0 ? task->work->user0.p : task->work->user1.p);
        // The models are shared by the tanks, so a pointer to one tank's copy must not outlast its
        // draw. Passing own as true restores the art's own array.
        MESHSET_UV* base = own || copy == nullptr ? tread.uvs : copy;
        // Each meshset takes four consecutive coordinates, so meshset f starts at entry 4 * f.
        for (int32_t f = 0; f < tread.model->meshsetCount; ++f)
            tread.model->meshsets[f].uvs = base + 4 * f;
    }
}

void MoveChargingTank(TaskWork* w, EnemyWork* ew) {
    // The clamp keeps the tank from rolling backwards: the strong negative acceleration of Rev
    // just brings it to rest at zero.
    float s = ew->speed.x + ew->speed.z;
    ew->speed.x = s < 0.0f ? 0.0f : (s > kSpeedTop ? kSpeedTop : s);
    ew->speed.y += kGravity - kFallDrag * ew->speed.y;
    // Heading 0 points along +X and the Z part is negated, a convention that the angle formulas in
    // Roll and Rev and the test in Charge share.
    w->position.x += hxCos(w->angle.y) * ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z -= hxSin(w->angle.y) * ew->speed.x;
}

void DrawTankExhaust(const TaskWork* w, const EnemyWork* ew) {
    // The level sets the opacity: 35 gives 38 / 255, about 0.15, and 127 gives 130 / 255, about
    // 0.51.
    const float alpha = static_cast<float>(Exhaust(const_cast<EnemyWork*>(ew)) + 3) / 255.0f;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z & 0xFFFF) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x & 0xFFFF) hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y + ew->familyAngle);
    // The offset comes after the heading, so the exhaust sways along the body's own Z axis, across
    // its direction of travel.
    hxTranslate(nullptr, 0.0f, 0.0f, ew->floats0[0]);
    LateDrawObject(GetTankArt()->exhaust, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    // Blend modes and material colour are drawing state shared with later objects, so both are put
    // back.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
}

void DrawChargingTank(Task* task, bool step) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (step) UpdateScaleSpring(w);
    // Shake writes these two fields in Rev alone; zeroing them elsewhere keeps the exhaust from
    // freezing at its last sway.
    if (w->mode != kTankRev) {
        ew->floats0[0] = 0.0f;
        ew->familyAngle = 0;
    }
    const TankArt* art = GetTankArt();
    ACTION* action = w->mode == kTankRev ? art->rev : art->drive;
    // The animation advances before the visibility test, so a tank off screen keeps its motion
    // running. A plain redraw leaves it as it is.
    if (step) {
        const float length = static_cast<float>(action->motion->frameCount);
        ew->motionFrame += w->mode == kTankRev ? kRevRate : kDriveRate;
        if (ew->motionFrame >= length) ew->motionFrame -= length;
    }
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    BindTreads(task, false);
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z & 0xFFFF) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x & 0xFFFF) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y & 0xFFFF) hxRotateY(nullptr, w->angle.y);
    // X and Z share one scale and Y has its own, while scale.z holds the spring's speed and must
    // not be used as a scale.
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    DrawAction(action, ew->motionFrame);
    hxPopMatrix1();
    SetupLighting(0);
    DrawTankExhaust(w, ew);
    BindTreads(task, true);
}

// Roll and TurnStep call this last, so seeing the player overrides a mode they have just chosen.
void Sight(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || std::fabs(p->position.y - w->position.y) >= ew->searchRange) return;
    if (!EnemySearchPlayer(w, ew)) return;
    SetMode(w, ew, kTankRev);
    // An on-screen tank aims at the player's position of this moment. Otherwise the target is
    // picked near the player with a random index from 0 to 3, given a random unit below 1. Charge
    // steers by this target.
    if (IsPointOnScreen(w))
        ew->target = p->position;
    else
        EnemySetTargetNearPlayer(w, ew, 0, static_cast<int32_t>(RandomUnit() * 4.0f));
}

bool SetUp(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kShapes, 2, kTankKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return false;
    const TankArt* art = GetTankArt();
    // Each tank scrolls its own copy of the treads' texture coordinates.
    void* copies[2] = {};
    for (int32_t t = 0; t < 2; ++t) {
        const size_t bytes = sizeof(MESHSET_UV) * static_cast<size_t>(art->treads[t].uvCount);
        copies[t] = GameMalloc(bytes);
        if (copies[t] != nullptr) std::memcpy(copies[t], art->treads[t].uvs, bytes);
    }
    w->user0.p = copies[0];
    w->user1.p = copies[1];
    // The destructor is not installed yet at this point, so the block that may have been obtained
    // is freed by hand before the task goes. The false result makes the exec stop at once.
    if (copies[0] == nullptr || copies[1] == nullptr) {
        FreeTreadCopies(task);
        DestroyTask(task);
        return false;
    }
    SetMode(w, ew, kTankRoll);
    w->scale = {1.0f, 1.0f, 0.0f};
    ew->flags |= EnemyKeepLedge | EnemyShadow | EnemyTiltToSlope;
    // A random starting frame keeps tanks that load together from moving in step.
    ew->motionFrame = RandomUnit() * 16.0f;
    Exhaust(ew) = kExhaustFloor;
    ew->searchRange = kSearchRange;
    ew->nearRange = kNearRange;
    ew->probeOffset = {0.0f, 8.0f, 0.0f};
    ew->headHeight = 6.0f;
    ew->wallRadius = 15.0f;
    ew->footOffset = -8.0f;
    ew->groundBounce = 0.2f;
    ew->landingFriction = 1.0f;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    // Home and last position are recorded before the height is set to the ground. Where no ground
    // is found the loaded height stays.
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    const float ground = GetGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
    if (ground != kNoGround) w->position.y = ground;
    w->angle.x = 0;
    w->angle.z = 0;
    task->display = ChargingTankDisplay;
    task->destructor = FreeTreadCopies;
    return true;
}

void Roll(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->speed.z = kRollAccel;
    if (ew->speed.x > kRollTop) ew->speed.x = kRollTop;
    ew->turnStep = 0;
    const TaskWork* bumped = GetHitWorkKind4or5(w);
    // The query also reports kind 5, but just kind 4 makes the tank turn away.
    if (bumped != nullptr && bumped->collision != nullptr && bumped->collision->kind == 4) {
        const VECTOR aim{ew->home.x + (RandomUnit() - 0.5f) * kHomeSpread, 0.0f,
                         ew->home.z + (RandomUnit() - 0.5f) * kHomeSpread};
        // Converts radians to 65536 units a circle and subtracts a quarter turn, because atan2(x,
        // z) measures from +Z while heading 0 is +X. An aim straight along +X gives 16384 - 16384
        // = 0.
        ew->wantedAngle = static_cast<int32_t>(std::atan2(aim.x - w->position.x, aim.z - w->position.z) *
                                               65536.0f / 6.283184f) -
                          0x4000;
        SetMode(w, ew, kTankTurn);
        w->position.x = ew->lastPosition.x;
        w->position.z = ew->lastPosition.z;
    }
    LowerExhaust(ew);
    Sight(task, ew);
}

void TurnStep(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->speed.x = 0.0f;
    ew->turnStep = kTurnStep;
    w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle, kTurnStep);
    // The difference is taken after this frame's step; 2048 is 11.25 degrees, so the tank rolls on
    // without having to reach the wanted angle exactly.
    if (static_cast<int16_t>(ew->wantedAngle - w->angle.y) < kTurnDone) SetMode(w, ew, kTankRoll);
    Sight(task, ew);
}

void Rev(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->speed.z = kRevAccel;
    ew->turnStep = 0;
    // The aim follows the player while the tank revs; with no player the last wanted angle stays
    // in use. At 768 a frame half a circle takes 43 frames, well within the mode's 100.
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        ew->wantedAngle =
            static_cast<int32_t>(std::atan2(p->position.x - w->position.x, p->position.z - w->position.z) *
                                 65536.0f / 6.283184f) -
            0x4000;
    }
    w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle, kRevTurn);
    LowerExhaust(ew);
    // Shaking on odd timer values halves the smoke; in between, the offset and angle hold their
    // last values.
    if (w->userWord & 1) Shake(w, ew);
    if (w->userWord >= kRevFrames - 1) SetMode(w, ew, kTankCharge);
    PlaySEFollowTimed(kRevSound, task, 1, 0, 2, w);
}

void Charge(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    ew->turnStep = kChargeTurn;
    EnemyTurnToTarget(w, ew);
    if (w->userWord & 1) TreadSmoke(w);
    ew->speed.z = kChargeAccel;
    Exhaust(ew) = Exhaust(ew) + kExhaustRise > kExhaustTop ? kExhaustTop : Exhaust(ew) + kExhaustRise;
    bool behind = false;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        // This is the dot product of the heading and the way to the player, negative once the
        // player is behind. At heading 0 a player 5 units back on X gives 1 * -5 = -5.
        behind = hxCos(w->angle.y) * dx - hxSin(w->angle.y) * dz < 0.0f;
    }
    if (behind || w->userWord >= kChargeFrames) SetMode(w, ew, kTankBrake);
    PlaySEFollowTimed(kChargeSound, task, 1, 0, 2, w);
}

void Brake(Task* task, EnemyWork* ew) {
    TaskWork* w = task->work;
    LowerExhaust(ew);
    ew->turnStep = 0;
    ew->speed.z = kBrakeAccel;
    if (w->userWord & 1) TreadSmoke(w);
    if (ew->speed.x < kBrakeStop) {
        ew->speed.x = 0.0f;
        ew->speed.z = 0.0f;
        SetMode(w, ew, kTankRev);
    }
}

void Destroy(Task* task) {
    TaskWork* w = task->work;
    const VECTOR& p = w->position;
    // The effects read the position and the body parts from the task work, so they must come
    // before the object is deleted.
    CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
    BreakIntoPieces(w, GetTankArt()->parts, nullptr);
    ScatterDebris(w, 8);
    SpawnRandomAnimal(0, p.x, p.y + 15.0f, p.z);
    FreeTreadCopies(task);
    DeleteSetObject(task);
}

} // namespace

void ChargingTankExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTankSetUp) {
        // A successful setup leaves the tank in its rolling mode, and it runs its first roll in
        // this same frame.
        if (!SetUp(task)) return;
    }
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    // Keeps the mode the frame began with, since the calls below may change w->mode. A tank hit in
    // this frame therefore still gets its range test and registers its collision.
    const uint8_t mode = w->mode;
    switch (mode) {
    case kTankRoll:
        Roll(task, ew);
        break;
    case kTankTurn:
        TurnStep(task, ew);
        break;
    case kTankRev:
        Rev(task, ew);
        break;
    case kTankCharge:
        Charge(task, ew);
        break;
    case kTankBrake:
        Brake(task, ew);
        break;
    // The wreck keeps moving but is neither tested for hits nor registered for collision. The
    // eleventh frame sets the destroyed mode, and the explosion follows in the next.
    case kTankKnocked:
        ScrollTankTreads(task, ew);
        MoveChargingTank(w, ew);
        EnemyRunLandCollision(w, ew);
        DrawChargingTank(task, true);
        if (++Knocked(ew) >= kKnockedFrames) SetMode(w, ew, kTankDestroyed);
        break;
    default:
        Destroy(task);
        return;
    }
    if (mode != kTankKnocked) {
        ScrollTankTreads(task, ew);
        MoveChargingTank(w, ew);
        EnemyRunLandCollision(w, ew);
        if (EnemyCheckHit(w, ew)) {
            SetMode(w, ew, kTankKnocked);
            Knocked(ew) = 0;
            // Gives the scale spring a starting speed, so the body visibly bounces when hit.
            w->scale.z = kHitSpring;
        }
        DrawChargingTank(task, true);
    }
    ++w->userByte;
    ++w->userWord;
    // Tests the current mode, not the saved one, so the push bits are set in the same frame in
    // which Roll starts a turn.
    if (w->mode == kTankTurn && w->collision != nullptr) w->collision->shapes[0].push |= kTurnPush;
    EnemySaveLastPosition(w, ew);
    if (mode == kTankKnocked) return;
    if (CheckRangeOut(task)) {
        FreeTreadCopies(task);
        return;
    }
    RegisterCollision(w);
}

void ChargingTankDisplay(Task* task) {
    DrawChargingTank(task, false);
}

// Gives 0 for a task without enemy work, the one case in which the result lies outside 35 to 127
// once the tank is set up.
int32_t GetTankExhaust(const Task* task) {
    const EnemyWork* ew = GetEnemyWork(task);
    return ew != nullptr ? ew->words0[0].i : 0;
}
