/*
 * Runs level 3's traps and props as tasks whose mode selects the step taken in the current frame.
 * A set-up mode turns the layout parameters held in scale into working values, creates the
 * collision and installs the display function; later modes move counters and positions, draw, and
 * register the collision while it is needed. Work fields are reused for different purposes by each
 * prop, so the layout notes above the constants matter when changing a field. The models are
 * shared between instances, so draw functions that alter texture coordinates or materials put them
 * back before returning.
 */
#include "stages/pompelltraps.h"

#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/pompellgameart.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/gameutil.h"
#include "objects/rings.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/mirror.h"
#include "stages/pompelldraw.h"
#include "stages/pompellplatforms.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint8_t kSolidPush = 119;

// Each call takes one draw from the host generator, so adding, removing or reordering calls
// changes the numbers every later caller receives.
float Random01() {
    return static_cast<float>(host::rand()) / static_cast<float>(host::kRandMax + 1);
}

// With no player 1 the distance is infinite, so the callers' "closer than" tests fail: a barrel
// stays unlit and a shutter stays shut without a null test of their own.
float DistanceToPlayer1(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The barrel --------------------------------------------------------------------------------------------

// The barrel's work: the fuse length in user0, the burnt frames in userWord, the blast's growth in user1.
enum : int32_t { kBarrelBody = 0, kBarrelBlast = 1 };
// The order must match kBarrelBody and kBarrelBlast, which index this table. The body starts
// enabled and the blast sphere disabled; BurnBarrelFuse swaps the two in one frame.
constexpr CollisionShape kBarrelShapes[2] = {
    {0, ShapeCylinder, kSolidPush, 0, 0, {0.0f, 9.0f, 0.0f}, 7.5f, 8.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0,
     ShapeSphere,
     112,
     0xE3,
     ShapeDamageable | ShapeDisabled,
     {0.0f, 0.0f, 0.0f},
     5.0f,
     0.0f,
     0.0f,
     0.0f,
     {0, 0, 0}},
};
constexpr float kBarrelRadius = 15.0f, kBarrelBlastReach = 30.0f, kBarrelLightDistance = 30.0f;
// The first parameter is clamped to -600..31400 before 600 is added, so a fuse lasts 0 to 32000
// frames; a parameter of 50 gives 650. The ceiling stays below 32767, leaving the 16-bit burnt
// count room to pass it.
constexpr int32_t kFuseBase = 600, kFuseLongest = 32000;
// Counted in steps of 1.0, one per frame, so the sphere's radius goes from 5 to 35 in 30 frames.
constexpr float kBlastGrowth = 30.0f;
constexpr float kBarrelScale = 3.0f;
constexpr int32_t kBlastSound = 25, kBlastSoundFrames = 120, kFusePriority = 8;
constexpr float kSparkRise = 20.0f;
constexpr float kPieceRangeOut = 96100.0f, kPieceGravity = 0.05f;
// Angle units are 65536 to a turn, so a piece turns once about x in 512 frames and once about y in
// 256.
constexpr int32_t kPieceTurnX = 128, kPieceTurnY = 256;

// The scale comes last in the matrix chain, so it enlarges the model but not the world position.
// The standing barrel passes turnX as false and ignores angle.x; the flying pieces pass true
// because they tumble about both axes.
void DrawScaled(MODEL* model, const TaskWork* w, bool turnX) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (turnX && w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, kBarrelScale, kBarrelScale, kBarrelScale);
    DrawModelClip(model, kBarrelScale);
    hxPopMatrix1();
}

// Picks reflections out of the child list by their exec function and leaves other children alone.
// It works on the task's own children only; the pieces' reflections hang under the pieces.
void DropReflection(Task* task) {
    for (Task* c = task->child; c != nullptr; c = c->next)
        if (c->exec == MirrorReflectionExec) DestroyTask(c);
}

// The pit ---------------------------------------------------------------------------------------------

// The pit's work: the land node in user0, the shake time in user1, the rest height in scale y (the
// second parameter is not used), the lid angle in userWord; the third parameter stays in scale z.
constexpr CollisionShape kPitShape{0,     ShapeBox, 112,   0xE0, 0x2000,   {-22.5f, 4.0f, 0.0f},
                                   22.5f, 2.0f,     30.0f, 0.0f, {0, 0, 0}};
constexpr float kPitRadius = 45.0f, kPitShakeBase = 30.0f, kPitNear = 65.5f;
constexpr uint32_t kPitLandFlags = 0x40000000;
constexpr uint16_t kNearFlag = 0x100;
// At 256 a frame the lids need 64 frames to swing from 0 to 0x4000, a quarter turn.
constexpr int32_t kLidOpen = 0x4000, kLidStep = 256, kPitVibration = 4;
constexpr float kPuffReach = 45.0f, kPuffSpread = 60.0f;
constexpr uint32_t kDrawControlWhite = 16;

// Draws both lids about the pit's origin, with turn added to its y angle. The second lid is the
// first one's child in the tree, but the matrix is popped between them, so its offset counts from
// the pit and it does not inherit the first lid's swing. The angles are opposite, so the lids open
// away from each other.
void DrawPitCopy(const TaskWork* w, int32_t turn) {
    const OBJECT* first = GetPompellPitTree();
    const OBJECT* second = first->child;
    const int32_t lid = w->userWord;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y + turn != 0) hxRotateY(nullptr, w->angle.y + turn);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, first->pos.x, first->pos.y, first->pos.z);
    if (lid != 0) hxRotateZ(nullptr, lid);
    DrawModel(first->model);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, second->pos.x, second->pos.y, second->pos.z);
    if (lid != 0) hxRotateZ(nullptr, -lid);
    DrawModel(second->model);
    hxPopMatrix1();
    hxPopMatrix1();
}

// The mirror-hall ring -------------------------------------------------------------------------------

// The ring's work follows the placed rings' layout, so the shared collection sparkle plays on it: the
// first sparkle counter in value, the others in scale x and z, the ground height in scale y.
constexpr CollisionShape kHallRingShape{0,    ShapeSphere, 176,  0,    0,        {0, 0, 0},
                                        5.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr uint32_t kHallRingKind = 7;
// A step of 364 out of 65536 turns the ring once in about 180 frames.
constexpr int32_t kHallRingSpin = 364, kRingSound = 7;
constexpr uint32_t kHallRingAttribute = 0x80000;

// The gate shutter -------------------------------------------------------------------------------------

// The shutter's work: the kind in userByte, the timer in id, the light scroll in userWord, the bottom
// and top heights in user0 and user1.
constexpr CollisionShape kGateShape{0,     ShapeBox, kSolidPush, 0,    0,        {0.0f, 32.28f, 0.0f},
                                    68.0f, 32.28f,   1.9f,       0.0f, {0, 0, 0}};
// The lift of 64.6 is not a multiple of the 0.5 step, so the opening move is clamped to the top
// height: 129 full steps and one short one.
constexpr float kGateRadius = 102.8f, kGateRise = 64.6f, kGateNear = 80.0f, kGateStep = 0.5f;
constexpr float kGateRangeOut = 1020100.0f;
constexpr int32_t kRideLevel = 3, kRideAct = 0;
constexpr uint8_t kGateTimerTop = 120;
constexpr int32_t kLightStep = 16, kLightTop = 1024;
constexpr int32_t kGateSound = 88;
constexpr int32_t kLightMaterial = 5;
constexpr uint32_t kLightTexture = 80;
constexpr int16_t kLightLow = -765, kLightHigh = 255;

void GateSound(TaskWork* w) {
    PlaySE3DTimed(kGateSound, w, 1, 0, 2, w->position.x, w->position.y, w->position.z);
}

bool Player1Riding() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr && p->mode == kRidingAction;
}

// The monitor ------------------------------------------------------------------------------------------

// The monitor's work: the sway direction in userByte, the scroll speed in id, the picture scroll in
// userWord, the sway rate in user0 and the speaker angle in user1.
constexpr CollisionShape kMonitorShape{0,     ShapeCylinder, kSolidPush, 0,    0,        {0.0f, -18.0f, 2.0f},
                                       15.0f, 18.0f,         0.0f,       0.0f, {0, 0, 0}};
constexpr float kMonitorRadius = 20.0f, kMonitorRangeOut = 1020100.0f;
// The sway limit of 1820 units is about 10 degrees to either side.
constexpr int32_t kSwayLimit = 1820, kPictureTop = 512, kPicturePoints = 4;

// A layout parameter (outside input) as a whole number within lo..hi; NaN gives lo.
int32_t WholeWithin(float v, int32_t lo, int32_t hi) {
    // The negated comparison also catches NaN, for which a plain "below lo" test would be false.
    // Both bounds are checked before the cast because converting a float outside the integer's
    // range is undefined. Fractions round down, so 2.7 gives 2 and -1.5 gives -2.
    if (!(v >= static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int32_t>(std::floor(v));
}

// Degrees as 16-bit angle units; the parameter is kept within one turn either way.
int32_t DegreesToAngle(float degrees) {
    // 90 degrees gives 16384 and 1 degree gives 182, as the cast drops the fraction. A value
    // beyond one turn, or NaN, fails the range test and becomes 0 instead of being clamped.
    const float units = degrees * 65536.0f / 360.0f;
    return units >= -65536.0f && units <= 65536.0f ? static_cast<int32_t>(units) : 0;
}

} // namespace

// The barrel --------------------------------------------------------------------------------------------

void BarrelExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBarrelSetup:
        // The burnt count is a 16-bit word: a fuse beyond it would never burn down.
        w->user0.i = WholeWithin(w->scale.x, -kFuseBase, kFuseLongest - kFuseBase) + kFuseBase;
        w->userWord = 0;
        w->user1.f = 0.0f;
        if (CreateCollision(task, kBarrelShapes, 2, kObjectKind) != 0)
            SetCollisionRadius(w->collision, kBarrelRadius);
        task->display = DrawBarrel;
        // Covers a barrel removed while its fuse burns: the hiss is a held sound, and without this
        // it would outlive the task.
        task->destructor = StopFuseSound;
        CreateMirrorReflection(task);
        w->mode = kBarrelWaiting;
        break;
    case kBarrelWaiting:
        // Lighting is one way. Once the mode is burning, the distance is not looked at again, so
        // walking off does not put the fuse out.
        if (DistanceToPlayer1(w) < kBarrelLightDistance) {
            w->mode = kBarrelBurning;
            PlaySEHeld(kFuseSound, nullptr, kFusePriority, 0);
        }
        RegisterCollision(w);
        DrawBarrel(task);
        RunChildTasks(task);
        break;
    case kBarrelBurning:
        // This call may change the mode to exploding, which is why the mode is tested again before
        // the spark and the drawing: on the frame of the burst neither the spark nor the whole
        // barrel appears.
        BurnBarrelFuse(task);
        if (w->mode == kBarrelBurning) ThrowFuseSpark(task);
        if (w->mode == kBarrelBurning) DrawBarrel(task);
        RunChildTasks(task);
        RegisterCollision(w);
        break;
    case kBarrelExploding:
        RunChildTasks(task);
        RegisterCollision(w);
        GrowBarrelBlast(task);
        break;
    case kBarrelGone:
        DeleteSetObject(task);
        break;
    default:
        break;
    }
}

void BurnBarrelFuse(Task* task) {
    TaskWork* w = task->work;
    // The count is raised before the test and must exceed the fuse length. With a length of 600
    // the first 600 burning frames return here and the 601st bursts; a length of 0 bursts on the
    // first.
    ++w->userWord;
    if (w->userWord <= w->user0.i) return;
    w->mode = kBarrelExploding;
    DisableCollisionShape(w, kBarrelBody);
    EnableCollisionShape(w, kBarrelBlast);
    SetCollisionRadius(w->collision, kBarrelBlastReach);
    CreateExplosionSprite(&w->position, 1.0f);
    // Has to come before the pieces are made, as the intact barrel is no longer drawn and its
    // mirror image must go with it.
    DropReflection(task);
    // One row more than there are pieces: the zeroed last row ends the table, since no count is
    // passed with it. The index stored in each row reaches the piece as its work's value, which
    // DrawBarrelPiece uses to choose the model.
    ChildTaskEntry rows[kBarrelPieces + 1] = {};
    for (int32_t i = 0; i < kBarrelPieces; ++i)
        rows[i] = ChildTaskEntry{BarrelPieceExec, kTaskFlagTaskWork, 0,
                                 {0, 0, 0},       {0, 0, 0},         static_cast<uint32_t>(i)};
    CreateChildTasksFromTable(rows, task);
    // The destructor would be too late here, because the barrel's task lives on while the blast
    // grows.
    StopSE(kFuseSound);
    PlaySEFollow(kBlastSound, nullptr, 0, 0, kBlastSoundFrames, w);
}

void ThrowFuseSpark(Task* task) {
    const TaskWork* w = task->work;
    const VECTOR at{w->position.x, w->position.y + kSparkRise, w->position.z};
    // Sideways speeds fall between -0.6 and 0.6. The upward speed is 0.18 to about 1.08, so a
    // spark always starts out rising.
    const float r1 = Random01(), r2 = Random01(), r3 = Random01();
    const VECTOR v{(r1 - 0.5f) * 1.2f, (r2 + 0.2f) * 0.9f, (r3 - 0.5f) * 1.2f};
    CreateDebrisParticle(&at, &v, 1.0f);
}

void GrowBarrelBlast(Task* task) {
    TaskWork* w = task->work;
    // The counter grows even if the shape cannot be found, so the barrel still reaches
    // kBarrelGone. Thirty calls grow the sphere and the next one ends the blast.
    if (w->user1.f < kBlastGrowth) {
        w->user1.f += 1.0f;
        if (CollisionShape* s = GetCollisionShape(w, kBarrelBlast); s != nullptr) s->a += 1.0f;
        return;
    }
    w->mode = kBarrelGone;
}

int32_t GetBarrelBurnt(const Task* task) {
    return task->work->userWord;
}

float GetBarrelBlastRadius(const Task* task) {
    TaskWork* w = task->work;
    // Gives 0 without a collision. Before the burst it already reports the disabled sphere's
    // starting radius of 5.
    const CollisionShape* s = w->collision != nullptr ? GetCollisionShape(w, kBarrelBlast) : nullptr;
    return s != nullptr ? s->a : 0.0f;
}

void DrawBarrel(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // Relies on the order of the mode values: exploding and gone are the two highest, so one
    // comparison hides the barrel in both.
    if (w->mode == kBarrelSetup || w->mode >= kBarrelExploding) return;
    SetCommonTexList();
    DrawScaled(GetPompellBarrel()->model, w, false);
}

void StopFuseSound(Task*) {
    // Stops the sound by its number, not by barrel, so it ends the hiss whichever barrel started
    // it.
    StopSE(kFuseSound);
}

void BarrelPieceExec(Task* task) {
    if (CheckRangeOutDist(task, kPieceRangeOut) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // For a piece, scale holds its velocity, not a size: x and z between -0.5 and 0.5, y
        // between 0.5 and 1.5. Set-up then runs on into the first movement within the same frame.
        w->scale = {Random01() - 0.5f, Random01() + 0.5f, Random01() - 0.5f};
        task->destructor = StopFuseSound;
        task->display = DrawBarrelPiece;
        CreateMirrorReflection(task);
        w->mode = kTaskRunning;
    }
    w->angle.x += kPieceTurnX;
    w->angle.y += kPieceTurnY;
    w->position.x += w->scale.x;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    // Gravity is taken off after the move, so the first step uses the full starting speed. A piece
    // starting at 1.0 climbs for 20 frames, about 10.5 units, then falls. No ground test follows;
    // only the range check at the top can end the flight.
    w->scale.y -= kPieceGravity;
    DrawBarrelPiece(task);
    RunChildTasks(task);
}

void DrawBarrelPiece(Task* task) {
    if (DrawsSkipped()) return;
    const OBJECT* piece = GetPompellBarrelPiece(static_cast<int32_t>(task->work->value));
    if (piece == nullptr) return;
    SetCommonTexList();
    DrawScaled(piece->model, task->work, true);
}

// The pit ---------------------------------------------------------------------------------------------

void PitExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kPitSetup:
        // The order matters: the parameters are read from scale, after which scale.y is
        // overwritten with the rest height. Scale.z must stay untouched, as DrawPit reads it every
        // time.
        w->user1.f = w->scale.x + kPitShakeBase;
        w->userWord = 0;
        w->scale.y = w->position.y;
        if (CreateCollision(task, &kPitShape, 1, kObjectKind) != 0)
            SetCollisionRadius(w->collision, kPitRadius);
        AttachPlatformLand(task, GetPompellPitTree(), kPitLandFlags);
        task->destructor = FreePlatformLand;
        task->display = DrawPit;
        w->mode = kPitArmed;
        break;
    case kPitArmed: {
        // Touching the box is not enough. The player must also have a ground flag set, so one
        // passing through the box in the air leaves the pit armed.
        const TaskWork* p = w->collision != nullptr ? GetHitPlayerWork(w) : nullptr;
        if (p != nullptr && (p->flags & kTaskWorkGroundMask) != 0) w->mode = kPitShaking;
        UpdatePitNear(task);
        // The trigger box is registered only while armed; once the shaking has begun, nothing can
        // cancel it.
        RegisterCollision(w);
        break;
    }
    case kPitShaking:
        // The count drops before the test, and 0 still shakes. With a first parameter of 0 it
        // starts at 30, shakes on 29 down to 0, which is 30 frames, and opens on the 31st.
        w->user1.f -= 1.0f;
        if (w->user1.f < 0.0f) {
            // The open mode no longer calls UpdatePitNear, so the flag must be cleared here or it
            // would stay set. The height is also put back, as the last shake left it up to half a
            // unit off.
            w->flags &= static_cast<uint16_t>(~kNearFlag);
            w->position.y = w->scale.y;
            w->mode = kPitOpen;
            break;
        }
        // Worked out from the stored rest height each time, not from the current one, so the
        // random offsets of up to half a unit do not add up to a drift.
        w->position.y = w->scale.y + Random01() - 0.5f;
        {
            SpriteEffectParams puff = SmokeDefaults;
            puff.position = {w->position.x - Random01() * kPuffReach, w->position.y,
                             w->position.z + (Random01() - 0.5f) * kPuffSpread};
            CreateSmokeAdditiveEx(&puff);
        }
        UpdatePitNear(task);
        StartVibration(0, kPitVibration);
        break;
    case kPitOpen:
        w->userWord = static_cast<int16_t>(std::min(w->userWord + kLidStep, kLidOpen));
        break;
    default:
        break;
    }
    RefreshPlatformLand(task);
    DrawPit(task);
}

void UpdatePitNear(Task* task) {
    TaskWork* w = task->work;
    // The range is passed squared: 65.5 becomes 4290.25.
    if (GetPlayersInRangeMask(&w->position, kPitNear * kPitNear) != 0)
        w->flags |= kNearFlag;
    else
        w->flags &= static_cast<uint16_t>(~kNearFlag);
}

void DrawPit(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kPitSetup) return;
    SetCommonTexList();
    const uint32_t flags = hxGetControlFlags();
    float colour[4];
    // The colour is copied out value by value, so it can be restored after white has been set
    // below.
    for (int32_t i = 0; i < 4; ++i)
        colour[i] = hxGetMaterialColor()[i];
    constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    hxSetMaterialColor(kWhite);
    hxSetControlFlags(flags | kDrawControlWhite);
    DrawPitCopy(w, 0);
    // The twin shares position and lid angle with the first copy and is only turned by 0x8000,
    // half a turn.
    if (w->scale.z > 0.0f) DrawPitCopy(w, 0x8000);
    hxSetControlFlags(flags);
    hxSetMaterialColor(colour);
}

int32_t GetPitLidAngle(const Task* task) {
    return task->work->userWord;
}

// The mirror-hall ring -------------------------------------------------------------------------------

void MirrorHallRingExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kHallRingSetup: {
        CreateCollision(task, &kHallRingShape, 1, kHallRingKind);
        ANGLE3 slope{};
        w->scale.y = GetGroundHeight(w->position.x, w->position.y, w->position.z, &slope);
        w->value = 0; // the first sparkle counter, 0.0
        w->scale.x = -2.0f;
        w->scale.z = -4.0f;
        InitRingSparkleSprite();
        task->display = DrawMirrorHallRing;
        CreateMirrorReflection(task);
        w->mode = kHallRingSpinning;
        break;
    }
    case kHallRingSpinning:
        // Collecting leaves before the ring is registered or drawn again, and the sparkle mode
        // does not register it either, so one ring counts once.
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
            w->mode = kHallRingSparkle;
            AddRings(1);
            PlaySE(kRingSound, nullptr, 0, 0);
            break;
        }
        RegisterCollision(w);
        w->angle.y += kHallRingSpin;
        DrawMirrorHallRing(task);
        RunChildTasks(task);
        break;
    case kHallRingSparkle:
        DrawRingSparkle(w);
        break;
    case kHallRingGone:
        DeleteSetObject(task);
        break;
    default:
        break;
    }
}

void DrawMirrorHallRing(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode != kHallRingSpinning) return;
    // The shadow is drawn before the material masks change, so the ring's mask does not affect it.
    // Over a place without ground no shadow is drawn.
    if (w->scale.y != kNoGround) DrawShadowBlob(w, w->scale.y);
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    const uint32_t flags = hxGetControlFlags();
    hxSetMaterialAttrMask(andMask & ~kHallRingAttribute, orMask);
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObject(GetPompellHallRing());
    hxPopMatrix1();
    hxSetControlFlags(flags);
    hxSetMaterialAttrMask(andMask, orMask);
}

// The gate shutter -------------------------------------------------------------------------------------

void ShutterExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    // On other levels or acts the task does nothing at all, not even its set-up or range check.
    if (gs.level != kRideLevel || gs.act != kRideAct) return;
    if (CheckRangeOutDist(task, kGateRangeOut) != 0) return;
    TaskWork* w = task->work;
    float& bottom = w->user0.f;
    float& top = w->user1.f;
    switch (w->mode) {
    case kShutterSetup:
        w->mode = w->scale.x < 0.0f ? kShutterRideClosed : kShutterNearClosed;
        bottom = w->position.y;
        top = w->position.y + kGateRise;
        w->userByte = 0;
        w->id = 0;
        w->userWord = 0;
        if (CreateCollision(task, &kGateShape, 1, kObjectKind) != 0)
            SetCollisionRadius(w->collision, kGateRadius);
        task->display = DrawShutter;
        task->destructor = EmptyFunction;
        return;
    case kShutterNearClosed:
        if (DistanceToPlayer1(w) < kGateNear) {
            w->userByte = ShutterByProximity;
            w->mode = kShutterOpening;
        }
        break;
    case kShutterRideClosed:
        if (Player1Riding()) {
            w->userByte = ShutterByRide;
            w->mode = kShutterOpening;
        }
        break;
    case kShutterOpening:
        // Only a gate opened by riding can close again. One opened by proximity stays in the
        // opening mode, resting at the top once it gets there.
        if (w->userByte == ShutterByRide && !Player1Riding()) {
            w->mode = kShutterClosing;
            break;
        }
        // The timer delays the rise: from 0 it takes 121 frames to pass 120. Each rise then sets
        // it back to 120, so the following frame only counts up to 121 and the gate moves 0.5 on
        // every second frame. The sound plays only on frames that move it.
        if (w->id > kGateTimerTop) {
            w->id = kGateTimerTop;
            if (w->position.y < top) {
                w->position.y = std::fmin(w->position.y + kGateStep, top);
                GateSound(w);
            }
        } else {
            ++w->id;
        }
        // While opening, the lights scroll backwards: 1024, 1008 and so on down to 16, then 1024
        // again. In the other modes the step at the end of the function counts up from 0 to 1008
        // and returns to 0.
        w->userWord =
            static_cast<int16_t>(w->userWord - kLightStep <= 0 ? kLightTop : w->userWord - kLightStep);
        RegisterCollision(w);
        DrawShutter(task);
        return;
    case kShutterClosing:
        if (Player1Riding()) {
            // The timer is not reset here, so a gate caught while closing keeps the delay it has
            // already served. Only a fully closed gate sets it back to 0.
            w->mode = kShutterOpening;
            break;
        }
        w->position.y = std::fmax(w->position.y - kGateStep, bottom);
        GateSound(w);
        if (w->position.y <= bottom) {
            w->mode = kShutterRideClosed;
            w->id = 0;
        }
        break;
    default:
        break;
    }
    w->userWord =
        static_cast<int16_t>(w->userWord + kLightStep > kLightTop - 1 ? 0 : w->userWord + kLightStep);
    DrawShutter(task);
    RegisterCollision(w);
}

void DrawShutter(Task* task) {
    if (DrawsSkipped()) return;
    const GameStateWords& gs = GetGameState();
    const TaskWork* w = task->work;
    if (gs.level != kRideLevel || gs.act != kRideAct || w->mode == kShutterSetup) return;
    OBJECT* gate = GetPompellGateShutter();
    MODEL* m = gate->model;
    const int32_t scroll = w->userWord;
    constexpr int32_t kHalf = kShutterLightPoints / 2;
    // The two halves of the light strip are shifted in opposite directions, so they run against
    // each other.
    ShiftTexturePointsV(m, kShutterLightSet, 0, kHalf, -scroll);
    ShiftTexturePointsV(m, kShutterLightSet, kHalf, kHalf, scroll);
    uint32_t texture = 0;
    // The material count is checked first, since index 5 exists only in a model with at least six
    // materials.
    const bool lit = w->mode == kShutterOpening && m->materialCount > kLightMaterial;
    if (lit) {
        texture = m->materials[kLightMaterial].texture;
        m->materials[kLightMaterial].texture = kLightTexture;
    }
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModel(m);
    hxPopMatrix1();
    // The model is shared, so the lit texture must not stay in it. The loop below likewise writes
    // fixed base coordinates, the first two points of each four high and the last two low;
    // otherwise the next draw would add its scroll to this one.
    if (lit) m->materials[kLightMaterial].texture = texture;
    MESHSET& set = m->meshsets[kShutterLightSet];
    if (set.uvs != nullptr)
        for (int32_t i = 0; i < kShutterLightPoints; ++i)
            set.uvs[i].v = (i & 3) >= 2 ? kLightLow : kLightHigh;
}

// Meaningful only after set-up has stored the bottom height in user0; from then on it runs from 0
// to 64.6.
float GetShutterLift(const Task* task) {
    return task->work->position.y - task->work->user0.f;
}

// The monitor ------------------------------------------------------------------------------------------

void MonitorExec(Task* task) {
    if (CheckRangeOutDist(task, kMonitorRangeOut) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->userByte = 0;
        w->id = static_cast<uint8_t>(WholeWithin(w->scale.x, 0, 255));
        w->userWord = 0;
        w->user0.i = DegreesToAngle(w->scale.y);
        w->user1.i = DegreesToAngle(w->scale.z);
        if (CreateCollision(task, &kMonitorShape, 1, kObjectKind) != 0)
            SetCollisionRadius(w->collision, kMonitorRadius);
        task->display = DrawMonitor;
        w->mode = kTaskRunning;
        return;
    }
    AnimateMonitor(task);
    DrawMonitor(task);
    RegisterCollision(w);
}

void AnimateMonitor(Task* task) {
    TaskWork* w = task->work;
    int32_t& angle = w->user1.i;
    if (w->userByte == 0) {
        angle += w->user0.i;
        // The direction turns only once the limit has been passed, so the sway overshoots by up to
        // one step. At a rate of 182 from 0, ten steps reach 1820 exactly and the eleventh, 2002,
        // turns it round.
        if (angle > kSwayLimit) w->userByte = 1;
    } else {
        angle -= w->user0.i;
        if (angle < -kSwayLimit) w->userByte = 0;
    }
    const int32_t scroll = w->userWord + w->id;
    // Going past 512 restarts at 0 and drops the excess: at a speed of 100 the scroll runs 100 to
    // 500, and 600 becomes 0.
    w->userWord = static_cast<int16_t>(scroll > kPictureTop ? 0 : scroll);
}

void DrawMonitor(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) return;
    OBJECT* screen = GetPompellMonitor();
    const OBJECT* speaker = screen->child;
    ShiftTexturePointsV(screen->model, kMonitorPictureSet, 0, kPicturePoints, -w->userWord);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, screen->pos.x, screen->pos.y, screen->pos.z);
    DrawModel(screen->model);
    // The screen's matrix is popped before the speaker is placed, so the speaker's offset counts
    // from the monitor's origin although it is the screen's child.
    hxPopMatrix1();
    hxTranslate(nullptr, speaker->pos.x, speaker->pos.y, speaker->pos.z);
    if (w->user1.i != 0) hxRotateX(nullptr, w->user1.i);
    DrawModel(speaker->model);
    hxPopMatrix1();
    // Undoes the earlier shift on the shared model. It relies on userWord being unchanged since
    // then; otherwise the picture would creep with every draw.
    ShiftTexturePointsV(screen->model, kMonitorPictureSet, 0, kPicturePoints, w->userWord);
}

int32_t GetMonitorSpeakerAngle(const Task* task) {
    return task->work->user1.i;
}
