/*
 * Runs a floating enemy in three kinds, each a body with four satellites as child tasks. Loading
 * fills in the work, creates the children and then replaces the task's exec, so it runs once. Each
 * frame the body moves, draws, tests for a hit and finally runs its children, which therefore
 * react to its new position and mode in the same frame. Satellites follow the parent by reading
 * its mode, heading, position and flags; they circle on an orbit built from phase, radius and
 * tilts until a mode releases them. A dying or absent parent makes them explode or, for the fire
 * balls, fall.
 */
#include "enemies/urchin.h"

#include "characters/hunt.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/enemyart.h"
#include "content/enemyfamilyart.h"
#include "enemies/enemy.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kBodyKind = 3, kSatelliteKind = 4;
// This is 700 squared; like the search ranges below, it is compared with a squared distance.
constexpr float kRangeOutSq = 490000.0f;
constexpr float kNoFollowParam = 1000.0f;
constexpr float kRangeMargin = 50.0f;
constexpr int32_t kFacing = 256;
constexpr float kPushAB = 0.02f, kPushC = 0.008f;
constexpr float kAltitudeAbove = 8.0f, kAltitudeStep = 0.1f, kAltitudeDrop = 50.0f;
// At 768 a frame one bob takes 65536 / 768, about 85 frames.
constexpr int32_t kBobStep = 768;
constexpr float kBobHeight = 0.4f;
constexpr float kVisibleRadius = 20.0f;
constexpr int32_t kSoundBurning = 858;
constexpr int32_t kSatellites = 4;

// The body's EnemyWork: itemIndex unused (the piece is rotation Z), familyAngle the bob phase, floats0[0]
// the move range, familyByte 1 while the altitude is kept.
// A satellite's EnemyWork: familyFloat the orbit radius, familyFloat2 the radius speed, familyAngle the
// orbit phase, words2[0] and [1] the X and Z tilts, turnStep the orbit speed.
enum : int32_t { WTiltX = 0, WTiltZ = 1 };

enum : uint8_t { KindA = 0, KindB = 1, KindC = 2 };

struct KindSettings {
    int32_t turnStep;
    float searchRange, nearRange;
    float lift; // above the ground at loading
    float push;
    TaskFunc exec, display, satellite;
};

const KindSettings kKinds[3] = {
    {688, 90000.0f, 40000.0f, 12.0f, kPushAB, UniAExec, UniBodyDisplay, UniASpikeLoad},
    {688, 90000.0f, 40000.0f, 9.0f, kPushAB, UniBExec, UniBodyDisplay, UniBSpikeLoad},
    {256, 160000.0f, 78400.0f, 8.0f, kPushC, UniCExec, UniCDisplay, UniCFireLoad},
};

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t RandomAngle() {
    return static_cast<int32_t>(RandomUnit() * 65536.0f);
}

bool KeepsAltitude(const EnemyWork* ew) {
    return ew->familyByte != 0;
}

// Body ---------------------------------------------------------------------------------------------------

void UniLoad(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    const KindSettings& k = kKinds[kind];
    static const CollisionShape kBody = {0,    ShapeSphere, 0x10, 0x21, ShapeDamageable, {0.0f, 0.4f, 0.0f},
                                         4.5f, 0,           0,    0,    {0, 0, 0}};
    CreateCollision(task, &kBody, 1, kBodyKind);
    // The placed object's scale carries settings instead of a size: x is the move range and a z
    // below 1000 turns on altitude keeping.
    const VECTOR params = w->scale;
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->flags |= EnemyKeepLedge | EnemyShadow;
    ew->turnStep = k.turnStep;
    ew->searchRange = k.searchRange;
    // Half a circle to either side, so the body sees all round.
    ew->viewHalfAngle = 0x8000;
    ew->nearRange = k.nearRange;
    ew->probeOffset = {0.0f, 0.0f, 0.0f};
    ew->headHeight = 5.0f;
    ew->wallRadius = 5.0f;
    ew->footOffset = -5.0f;
    ew->wallRestitution = 1.0f;
    ew->groundBounce = 1.0f;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    ew->familyAngle = RandomAngle();
    ew->wantedAngle = w->angle.y;
    ew->floats0[0] = params.x;
    ew->familyByte = params.z < kNoFollowParam ? 1 : 0;
    // Kinds A and B are lifted off the ground in any case, kind C just when it keeps its altitude;
    // otherwise C stays at its placed height.
    if (kind != KindC || KeepsAltitude(ew)) {
        const float g = GetGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
        if (g != kNoGround) w->position.y = g + k.lift;
    }
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    w->flags |= UniCollide;
    w->mode = kUniIdle;
    // The index is written into the new child before its load function runs, since SatelliteLoad
    // picks the starting phase and tilts by it. A child that cannot be created is left out.
    for (int32_t i = 0; i < kSatellites; ++i)
        if (Task* s = CreateChildTask(kTaskFlagTaskWork, k.satellite, task))
            s->work->subMode = static_cast<uint8_t>(i);
    HuntPieceSetPos(w->angle.z, &w->position);
    // Rotation Z holds the piece number here, not an angle. Kind C keeps a copy so that its exec
    // can put the number back each frame.
    if (kind == KindC) w->value = static_cast<uint32_t>(w->angle.z);
    task->exec = k.exec;
    task->display = k.display;
    task->destructor = nullptr;
}

void UniKeepAltitude(TaskWork* w, EnemyWork* ew) {
    if (!KeepsAltitude(ew)) return;
    const float g = GetGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
    // Ground more than 50 below the last height counts as a drop, and the body returns to its last
    // position instead of sinking after it.
    if (g < ew->lastPosition.y - kAltitudeDrop) {
        EnemyRestoreLastPosition(w, ew);
        return;
    }
    // Moves a fixed 0.1 a frame towards 8 above the ground, so at rest it hovers within one step
    // of that height. A body loaded 12 above flat ground needs about 40 frames to come down.
    if (w->position.y > g + kAltitudeAbove)
        w->position.y -= kAltitudeStep;
    else
        w->position.y += kAltitudeStep;
}

void UniCheckSearch(TaskWork* w, const EnemyWork* ew) {
    if (EnemySearchPlayer(w, ew))
        w->flags |= UniPlayerSeen;
    else
        w->flags &= static_cast<uint16_t>(~UniPlayerSeen);
}

void UniCheckMoveRange(TaskWork* w, const EnemyWork* ew) {
    // The margin of 50 lets the body overshoot its range a little before it turns back. A range of
    // 100 gives 150, compared as 22500.
    const float range = ew->floats0[0] + kRangeMargin;
    if (EnemyHomeDistSq(w, ew) > range * range)
        w->flags |= UniBeyondRange;
    else
        w->flags &= static_cast<uint16_t>(~UniBeyondRange);
}

// True when the urchin faces player 1 (the difference before the turn below 256).
bool UniTurn(TaskWork* w, EnemyWork* ew) {
    // Going home takes precedence over the player, and its false result keeps kind A from starting
    // an attack while it is out of range.
    if (w->flags & UniBeyondRange) {
        EnemyTurnToHome(w, ew);
        return false;
    }
    if (w->flags & UniPlayerSeen) return EnemyTurnToPlayer(w, ew, 0) < kFacing;
    return false;
}

// One frame of a moving mode; true when the urchin faces the player.
bool MoveBody(TaskWork* w, EnemyWork* ew, float push) {
    // The order counts: UniTurn reads the two flags set here, and the acceleration uses the
    // heading it leaves. The altitude step comes last because it needs the ground under the new
    // position.
    UniCheckSearch(w, ew);
    UniCheckMoveRange(w, ew);
    const bool facing = UniTurn(w, ew);
    ew->accel = {hxCos(w->angle.y) * push, 0.0f, -hxSin(w->angle.y) * push};
    EnemyMoveWithDrag(w, ew);
    UniKeepAltitude(w, ew);
    return facing;
}

void DrawUniBody(const TaskWork* w, const EnemyWork* ew, const OBJECT* body) {
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    // The bob moves the drawn model by up to 0.4 and leaves the work's position alone, so
    // collision and satellites do not bob with it.
    hxTranslate(nullptr, w->position.x, w->position.y + hxSin(ew->familyAngle) * kBobHeight, w->position.z);
    // The model faces the opposite way to the heading, hence the half turn.
    hxRotateY(nullptr, w->angle.y + 0x8000);
    DrawObject(body);
    hxPopMatrix1();
}

void UniCheckHit(Task* task, TaskWork* w, EnemyWork* ew) {
    if (!EnemyCheckHit(w, ew)) return;
    // The death itself is carried out by the next frame's exec. Clearing the display stops the
    // plain redraw of a body that is about to go.
    w->mode = kUniDeath;
    w->id = 0;
    w->userByte = 1;
    w->scale.z = 0.35f;
    task->display = nullptr;
}

void UniExplode(const TaskWork* w) {
    const VECTOR& p = w->position;
    CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
    ScatterDebris(w, 8);
    SpawnRandomAnimal(0, p.x, p.y + 15.0f, p.z);
}

void UniRemove(Task* task) {
    DeleteSetObject(task);
    // Set after DeleteSetObject so that this is the exec that stays in place; the task goes on
    // with its children instead of the body's modes.
    task->exec = FreeChildTasks;
    ReleaseLockOnMarker(task);
}

void UniExec(Task* task, uint8_t kind) {
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (kind == KindC) w->angle.z = static_cast<int32_t>(w->value);
    const OBJECT* body = kind == KindC ? GetUrchinArt()->burningBody : GetUrchinArt()->body;
    const float push = kKinds[kind].push;
    switch (w->mode) {
    case kUniIdle:
        // Kind C has no separate chase: it steers and moves while idle, and its fire balls choose
        // their own time from the UniPlayerSeen flag.
        if (kind == KindC) {
            MoveBody(w, ew, push);
            PlaySE3DTimed(kSoundBurning, task, 1, 0, 1, w->position.x, w->position.y, w->position.z);
            ew->familyAngle += kBobStep;
            break;
        }
        EnemyMoveWithDrag(w, ew);
        // Kind A must first turn to the player in the chase mode, while kind B attacks at once
        // from any heading.
        if (EnemySearchPlayer(w, ew)) w->mode = kind == KindA ? kUniChase : kUniAttackB;
        break;
    case kUniChase:
        // Facing means within 256 units, about 1.4 degrees, measured before this frame's turn.
        if (MoveBody(w, ew, push)) w->mode = kUniAttackA;
        break;
    case kUniAttackA:
    case kUniAttackB:
        MoveBody(w, ew, push);
        break;
    case kUniDeath:
        // The hunt piece is released at the place of death before the object is removed.
        HuntPieceCollect(w->angle.z, &w->position);
        UniExplode(w);
        UniRemove(task);
        return;
    default:
        break;
    }
    DrawUniBody(w, ew, body);
    UniCheckHit(task, w, ew);
    HuntPieceSetPos(w->angle.z, &w->position);
    EnemySaveLastPosition(w, ew);
    ++w->userWord;
    // Kind C has already advanced its phase in the idle case; doing it here too would double its
    // bob.
    if (kind != KindC) ew->familyAngle += kBobStep;
    if (w->flags & UniCollide) RegisterCollision(w);
    // Must follow UniCheckHit: satellites run here see kUniDeath in the very frame of the hit.
    RunChildTasks(task);
}

void UniDisplay(Task* task, const OBJECT* body) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    DrawUniBody(task->work, ew, body);
    DrawEnemyShadow(task->work, ew);
}

// Satellites --------------------------------------------------------------------------------------------

struct SatelliteStart {
    int32_t phase, tiltX, tiltZ;
};
// Two orbits tilted by 45 and 135 degrees cross at right angles, each with two balls half a circle
// apart.
constexpr SatelliteStart kSpikeAStarts[4] = {
    {0, 8192, 0}, {32768, 8192, 0}, {16384, 24576, 0}, {49152, 24576, 0}};
// A level ring with a ball at each quarter of the circle.
constexpr SatelliteStart kRingStarts[4] = {{0, 0, 0}, {16384, 0, 0}, {32768, 0, 0}, {49152, 0, 0}};

struct SatelliteSettings {
    float wallRadius, restitution, bounce, radius;
    const SatelliteStart* starts;
    TaskFunc exec;
};
const SatelliteSettings kSatelliteKinds[3] = {
    {15.0f, 0.7f, 0.7f, 10.0f, kSpikeAStarts, UniASpikeExec},
    {3.0f, 1.0f, 1.0f, 10.0f, kRingStarts, UniBSpikeExec},
    {3.0f, 0.7f, 0.9f, 7.0f, kRingStarts, UniCFireExec},
};

void SatelliteLoad(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    const SatelliteSettings& k = kSatelliteKinds[kind];
    static const CollisionShape kBall = {0,    ShapeSphere, 0x10, 0x26, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                         3.5f, 0,           0,    0,    {0, 0, 0}};
    CreateCollision(task, &kBall, 1, kSatelliteKind);
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->flags |= EnemyKeepLedge | EnemyShadow;
    ew->turnStep = 224;
    w->angle.x = RandomAngle();
    w->angle.z = RandomAngle();
    ew->probeOffset = {0.0f, 0.0f, 0.0f};
    ew->headHeight = 3.0f;
    ew->wallRadius = k.wallRadius;
    ew->footOffset = -3.0f;
    ew->wallRestitution = k.restitution;
    ew->groundBounce = k.bounce;
    ew->shadowSize = 1.6f;
    ew->shadowDepth = 1.0f;
    const SatelliteStart& s = k.starts[w->subMode & 3];
    ew->familyFloat = k.radius;
    ew->familyFloat2 = 0.0f;
    ew->familyAngle = s.phase;
    ew->words2[WTiltX].i = s.tiltX;
    ew->words2[WTiltZ].i = s.tiltZ;
    // Starts at the body's centre; the first orbit step then moves it out to its radius.
    if (task->parent != nullptr && task->parent->work != nullptr) w->position = task->parent->work->position;
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    w->flags |= UniCollide;
    w->mode = kUniSpikeOrbit; // a fire ball also starts in its orbit (kUniFireOrbit)
    w->userWord = 0;
    task->exec = k.exec;
}

const TaskWork* ParentWork(const Task* task) {
    return task->parent != nullptr ? task->parent->work : nullptr;
}

uint8_t ParentMode(const Task* task) {
    const TaskWork* p = ParentWork(task);
    // A satellite without a parent is treated as if the parent were dying, so it cannot circle on
    // alone.
    return p != nullptr ? p->mode : static_cast<uint8_t>(kUniDeath);
}

// (x, 0, 0) turned about Y by the angle, the way headings turn.
VECTOR TurnedForward(float x, float y, int32_t heading) {
    return {hxCos(heading) * x, y, -hxSin(heading) * x};
}

void PlaceOnOrbit(Task* task, const EnemyWork* ew) {
    const TaskWork* p = ParentWork(task);
    // Without a parent there is no centre, and the position stays where it was.
    if (p == nullptr) return;
    const float r = ew->familyFloat;
    // Starts as a point on a level circle, then applies the tilts and the heading in a fixed
    // order; changing the order changes the orbit. With radius 10, phase 16384 and X tilt 8192 the
    // point (0, 0, 10) becomes about (0, -7.07, 7.07).
    float x = hxCos(ew->familyAngle) * r, y = 0.0f, z = hxSin(ew->familyAngle) * r;
    // About X by the X tilt.
    const int32_t ax = ew->words2[WTiltX].i;
    const float y1 = y * hxCos(ax) - z * hxSin(ax), z1 = y * hxSin(ax) + z * hxCos(ax);
    y = y1;
    z = z1;
    // About Z by the Z tilt.
    const int32_t az = ew->words2[WTiltZ].i;
    const float x2 = x * hxCos(az) - y * hxSin(az), y2 = x * hxSin(az) + y * hxCos(az);
    x = x2;
    y = y2;
    // About Y by the parent's heading.
    const int32_t h = p->angle.y;
    // Turns the same way as TurnedForward, so the orbit swings round with the body's heading.
    const float x3 = x * hxCos(h) + z * hxSin(h), z3 = -x * hxSin(h) + z * hxCos(h);
    task->work->position = {p->position.x + x3, p->position.y + y, p->position.z + z3};
}

void DrawUniSpike(TaskWork* w) {
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    // The spin advances here, after the early return, so a ball that is not drawn does not turn.
    w->angle.x += 512;
    w->angle.z += 768;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    DrawObject(GetMonkeyArt()->spikeBall);
    hxPopMatrix1();
}

void ExplodeSatellite(Task* task) {
    const TaskWork* w = task->work;
    CreateExplosion(w->position.x, w->position.y + 2.0f, w->position.z, 1.0f);
    EnemyDestroyTask(task);
}

bool TouchedLand(const EnemyWork* ew) {
    // Walls count as well as ground: a spike bursts on either.
    return (ew->flags & (EnemyOnGround | EnemyWall)) != 0;
}

// Also runs in the frame that chooses the exploding mode, so the ball still registers its
// collision once more before it goes.
void FinishSatellite(TaskWork* w, EnemyWork* ew) {
    EnemySaveLastPosition(w, ew);
    ++w->userWord;
    RegisterCollision(w);
}

void UniSpikeMove(TaskWork* w, EnemyWork* ew) {
    ew->speed.y += ew->accel.y - 0.0004f;
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    // The acceleration is used up each frame, so a push lasts one frame while the speed it gave
    // remains.
    ew->accel = {0.0f, 0.0f, 0.0f};
}

void DrawUniCFire(TaskWork* w, const EnemyWork* ew) {
    if (!IsSphereVisible(&w->position, kVisibleRadius)) return;
    w->angle.x += 512;
    w->angle.z += 768;
    // Only the model depends on this test; the flames below are still created when drawing is
    // skipped.
    if (!DrawsSkipped()) {
        SetCommonTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
        hxScale(nullptr, 0.6f, 0.6f, 0.6f);
        DrawObject(GetUrchinArt()->fireBall);
        hxPopMatrix1();
    }
    VECTOR at = w->position;
    if (const TaskWork* cam = CameraTaskWork) {
        const float dx = cam->position.x - at.x, dy = cam->position.y - at.y, dz = cam->position.z - at.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Shifts the flame 4 units towards the camera so that the ball does not hide it. With the
        // camera 3 away on X and 4 on Z the distance is 5 and the shift is 2.4 and 3.2. A distance
        // of zero is left out because it would divide by zero.
        if (d > 0.0f) at = {at.x + 4.0f * dx / d, at.y + 4.0f * dy / d, at.z + 4.0f * dz / d};
    }
    const VECTOR up{0.0f, 0.1f, 0.0f};
    // Wide orbits get a flame each frame; closer ones get a smaller flame each third frame,
    // counted in userByte.
    if (ew->familyFloat >= 20.0f) {
        CreateFire(&at, &up, 1.0f);
    } else if (++w->userByte >= 3) {
        w->userByte = 0;
        CreateFire(&at, &up, 0.9f);
    }
}

} // namespace

void UniALoad(Task* task) {
    UniLoad(task, KindA);
}
void UniBLoad(Task* task) {
    UniLoad(task, KindB);
}
void UniCLoad(Task* task) {
    UniLoad(task, KindC);
}

void UniAExec(Task* task) {
    UniExec(task, KindA);
}
void UniBExec(Task* task) {
    UniExec(task, KindB);
}
void UniCExec(Task* task) {
    UniExec(task, KindC);
}

void UniBodyDisplay(Task* task) {
    UniDisplay(task, GetUrchinArt()->body);
}
void UniCDisplay(Task* task) {
    UniDisplay(task, GetUrchinArt()->burningBody);
}

void UniASpikeLoad(Task* task) {
    SatelliteLoad(task, KindA);
}
void UniBSpikeLoad(Task* task) {
    SatelliteLoad(task, KindB);
}
void UniCFireLoad(Task* task) {
    SatelliteLoad(task, KindC);
}

void UniASpikeExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    switch (w->mode) {
    case kUniSpikeOrbit: {
        PlaceOnOrbit(task, ew);
        DrawUniSpike(w);
        const int32_t before = ew->familyAngle & 0xFFFF;
        ew->familyAngle += 1024;
        const uint8_t parent = ParentMode(task);
        // Phases start at multiples of 16384 and step by 1024, so 50176 is the one value inside
        // these open bounds. Each ball thus gets one chance in a 64-frame circuit, near the top of
        // its orbit, about 7 above the centre.
        if (parent == kUniAttackA && before > 49152 && before < 51200) {
            w->mode = kUniSpikeFly;
            // The parent's work exists here, because ParentMode reports kUniDeath when it does
            // not.
            ew->speed = TurnedForward(1.45f, -0.1f, ParentWork(task)->angle.y);
        }
        // Comes after the release test, so a dying parent takes precedence.
        if (parent == kUniDeath) w->mode = UniSpikeExplode;
        break;
    }
    case kUniSpikeFly:
        UniSpikeMove(w, ew);
        EnemyLandCollision(w, ew);
        if (TouchedLand(ew)) w->mode = UniSpikeExplode;
        DrawUniSpike(w);
        ew->familyAngle += 512;
        ew->familyFloat += 0.3f;
        break;
    default:
        // The mode change was made in the frame before, so the explosion appears where the ball
        // last stood.
        ExplodeSatellite(task);
        return;
    }
    FinishSatellite(w, ew);
}

void UniBSpikeExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    switch (w->mode) {
    case kUniSpikeOrbit:
        PlaceOnOrbit(task, ew);
        DrawUniSpike(w);
        ew->familyAngle += 512;
        if (ParentMode(task) == kUniAttackB) w->mode = kUniSpikeFly;
        break;
    case kUniSpikeFly: {
        // The released ring stays centred on the body and spirals outwards, so moving the body
        // moves the whole ring.
        PlaceOnOrbit(task, ew);
        // From 224 the orbit speed reaches its top of 1024 after 200 frames.
        ew->turnStep = std::min(ew->turnStep + 4, 1024);
        // The radius grows faster and faster: from 10 it is about 25 after 100 frames and about 70
        // after 200.
        ew->familyFloat2 = std::fmin(ew->familyFloat2 + 0.003f, 2.5f);
        ew->familyFloat += ew->familyFloat2;
        ew->familyAngle += ew->turnStep;
        EnemyLandCollision(w, ew);
        // Unlike a flying spike of kind A, this one also bursts when its collision reports a hit.
        const bool contact = w->collision != nullptr && (w->collision->flags & CollisionHitNow);
        if (TouchedLand(ew) || contact) w->mode = UniSpikeExplode;
        DrawUniSpike(w);
        break;
    }
    default:
        ExplodeSatellite(task);
        return;
    }
    if (ParentMode(task) == kUniDeath) w->mode = UniSpikeExplode;
    FinishSatellite(w, ew);
}

void UniCFireExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    float& radius = ew->familyFloat;
    float& radiusSpeed = ew->familyFloat2;
    int32_t& speed = ew->turnStep;
    const TaskWork* parent = ParentWork(task);
    switch (w->mode) {
    case kUniFireOrbit:
        ew->familyAngle += 864;
        // Rolling the tilt along with the phase makes the orbit plane tumble, which spreads the
        // balls' paths around the body.
        ew->words2[WTiltX].i += 416;
        // The timer gives at least 60 frames of close orbit between attacks, and the parent's flag
        // holds the balls back until the player is seen.
        if (w->userWord > 60 && parent != nullptr && (parent->flags & UniPlayerSeen)) {
            w->mode = kUniFireExpand;
            speed = 864;
        }
        break;
    case kUniFireExpand: {
        int32_t& tilt = ew->words2[WTiltX].i;
        // Reading the tilt as a signed 16-bit value finds the shorter way back to level, and the
        // clamp at 0 stops it from overshooting. A tilt of 1300 goes to 788, 276 and then 0.
        const int32_t t = static_cast<int16_t>(tilt);
        tilt = t > 0 ? std::max(t - 512, 0) : std::min(t + 512, 0);
        speed = std::min(speed + 2, 1280);
        radiusSpeed = std::fmin(radiusSpeed + 0.015f, 2.5f);
        radius += radiusSpeed;
        ew->familyAngle += speed;
        // Starting at 7 with a radius speed of zero, the ring passes 50 after 76 frames, at a
        // radius of about 50.9.
        if (radius > 50.0f) {
            w->mode = kUniFireCircle;
            w->userWord = 0;
        }
        break;
    }
    case kUniFireCircle:
        ew->familyAngle += speed;
        // The radius is left alone here, so the ring circles at full width until the timer passes
        // 60.
        if (w->userWord > 60) {
            w->mode = kUniFireContract;
            // The radius speed left over from expanding must be cleared, or the ring would go on
            // growing at first.
            radiusSpeed = 0.0f;
        }
        break;
    case kUniFireContract:
        speed = std::max(speed - 4, 864);
        // Contracting is much gentler than expanding: from about 50.9 it takes roughly 209 frames
        // to return below 7.
        radiusSpeed = std::fmax(radiusSpeed - 0.002f, -2.0f);
        radius += radiusSpeed;
        ew->familyAngle += speed;
        if (radius < 7.0f) {
            w->mode = kUniFireOrbit;
            radiusSpeed = 0.0f;
            // Restarting the timer makes the balls wait in close orbit again before the next
            // expansion.
            w->userWord = 0;
            if (task->parent != nullptr && task->parent->work != nullptr) task->parent->work->mode = kUniIdle;
        }
        break;
    case kUniFireFall:
        ew->accel.x -= 0.012f * ew->speed.x;
        ew->accel.z -= 0.012f * ew->speed.z;
        ew->speed.x += ew->accel.x;
        ew->speed.z += ew->accel.z;
        ew->speed.y -= 0.3f;
        w->position.x += ew->speed.x;
        w->position.y += ew->speed.y;
        w->position.z += ew->speed.z;
        EnemyLandCollision(w, ew);
        DrawUniCFire(w, ew);
        // A falling ball explodes on the ground and not on a wall, unlike the spikes, which use
        // TouchedLand.
        if (ew->flags & EnemyOnGround) w->mode = kUniFireExplode;
        FinishSatellite(w, ew);
        // Returns early because PlaceOnOrbit below would pull the falling ball back onto its ring.
        return;
    default:
        ExplodeSatellite(task);
        return;
    }
    PlaceOnOrbit(task, ew);
    DrawUniCFire(w, ew);
    if (ParentMode(task) == kUniDeath) {
        // Gives the heading along the orbit's tangent, so the ball leaves in the direction it was
        // circling. At parent heading 0 and phase 0 it sits on +X; heading 0xC000 then sends it
        // along +Z at speed 1.
        const int32_t h = (parent != nullptr ? parent->angle.y : 0) - ew->familyAngle + 0xC000;
        ew->speed = TurnedForward(1.0f, 0.0f, h);
        ew->accel = {0.0f, 0.0f, 0.0f};
        w->mode = kUniFireFall;
    }
    FinishSatellite(w, ew);
}
