/*
 * Each device here is a task whose exec routine sets itself up on its first active frame and then
 * runs from its mode. Those that can be touched test the hits of their last registration and
 * register their collision again, since an unregistered one is left out of the next pass. The wind
 * wall writes the shared VorraspState and the signals read its cloud base. The lever is a pair:
 * the base owns the land and runs the handle as its child, and the handle turns under player 0's
 * push, sets gravity and leaves its tilt in globals for the next handle.
 */
#include "stages/vorraspdevices.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "collision/objphysics.h"
#include "content/vorrasp.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/RenderStates.h"
#include "render/colorramp.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcollapse.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <cmath>

namespace {

// The modes of the homing point, the vent, the decal, the signal and the lever base: set up on the first
// frame, then running.
enum : uint8_t { kDeviceSetUp = 0, kDeviceRunning = 1 };
constexpr uint32_t kHitKind = 4;
constexpr const CollisionShape kNextActShape{0,     ShapeCylinder, 0x70, 0,    0x2400,   {0.0f, 0.0f, 0.0f},
                                             20.0f, 20.0f,         0.0f, 0.0f, {0, 0, 0}};
constexpr const CollisionShape kWindWallShape{0,     ShapeSoftWall, 0x70,  0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                              40.0f, 30.0f,         10.0f, 0.0f, {0, 0, 0}};
constexpr const CollisionShape kHomingShape{0,    ShapeCylinder, 0x70, 0,    0x2400,   {0.0f, 0.0f, 0.0f},
                                            5.0f, 5.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr const CollisionShape kLeverShapes[2] = {
    {0, ShapeCylinder, 0x70, 0, 0, {0.0f, 10.7f, 0.0f}, 8.0f, 4.3f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 10.7f, 0.0f}, 2.0f, 4.3f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr uint16_t kNearTargetFlag = 0x40;
constexpr float kHomingReach = 50.0f;

// Vents.
constexpr float kVentTurnScale = 32.0f, kVentBounce = -0.5f, kVentRadius = 250.0f;
// A quarter turn one way and an eighth the other.
constexpr int32_t kVentOpen = 0x4000, kVentShut = -0x2000;

// Decals.
constexpr int32_t kDecalTurn = 0x100;
constexpr float kDecalRise = 3.4f, kDecalDrift = 3.5f, kDecalRadius = 50.0f;
constexpr uint32_t kKipoColours[4] = {0x00FF00FFu, 0x000000FFu, 0x00FF0000u, 0u};
constexpr uint32_t kOtherColours[4] = {0x00FF0000u, 0u, 0x00FF00FFu, 0x000000FFu};
constexpr int32_t kDepthLessEqual = 3;

// Signals.
constexpr float kSignalFade = 0.025f, kSignalRadius = 20.0f, kSignalSizeScale = 0.0625f;
constexpr int32_t kSignalSpriteFlags = 0x32;

// The engine hum.
constexpr int32_t kEngineSound = 984, kEngineParam = 0x30, kEngineFrames = 2;

// The lever.
constexpr float kLeverRangeSq = 1020100.0f, kLeverNear = 68.13577f, kHandleRaise = 6.0f;
constexpr uint32_t kLeverLandAttr = 0x20000000;
// The handle needs motion work as well, for the push on it and its two target angles.
constexpr uint8_t kHandleTaskFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int32_t kLeverSound = 978, kLeverSoundFrames = 30;
constexpr uintptr_t kLeverSoundOwner = 0x1041;
constexpr uint32_t kActionButtons = 0x402;
constexpr float kAngleUnits = 65536.0f / 6.283184f;
constexpr int32_t kMoveType = 5;

bool Visible(const TaskWork* w, float radius) {
    return !DrawsSkipped() && IsSphereVisible(&w->position, radius) != 0;
}

bool HitByPlayer(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    return c != nullptr && (c->flags & CollisionHitNow) != 0 && c->lastPartner != nullptr &&
           c->lastPartner->kind == 0;
}

// Accepts a hit from anything, unlike HitByPlayer, which also wants a partner of kind 0.
bool HitNow(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

bool PlayerHolds(int32_t n, const Task* task) {
    const PlayerWork* pw = GetPlayerWork(n);
    return pw != nullptr && pw->heldObject == task;
}

// Does nothing when the work has no collision, so a device without one still runs.
void Register(TaskWork* w) {
    if (w->collision != nullptr) RegisterCollision(w);
}

bool InArea(const TaskWork* w) {
    return IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0;
}

// The lever's targets while turning (its MotionWork words 0 and 1).
int32_t& TargetX(Task* task) {
    return task->motionWork->words[0].i;
}
int32_t& TargetZ(Task* task) {
    return task->motionWork->words[1].i;
}

} // namespace

void NextActExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == NextActSetUp) {
        CreateCollision(task, &kNextActShape, 1, kHitKind);
        task->destructor = EmptyFunction;
        w->mode = NextActWaiting;
        return;
    }
    // Once it has moved the stage on, the trigger lives on into the next act until the act's tasks are
    // replaced; a hit it still reports there (the frame's record of the touch) must not move it on again.
    if (w->mode == NextActDone) return;
    // The hit is tested before registering again, and the mode changes in the same frame, so one
    // touch moves the stage on once.
    if (HitByPlayer(w)) {
        StageChangeToNextAct(PlayerTaskWorks[0]);
        w->mode = NextActDone;
        return;
    }
    // While player 0 holds this task as his object, it stays out of the collision pass.
    if (!PlayerHolds(0, task)) Register(w);
}

void WindWallExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kWindWallSetUp:
        CreateCollision(task, &kWindWallShape, 1, kHitKind);
        w->mode = kWindWallStanding;
        break;
    case kWindWallStanding:
        // The flag is only ever set here, never cleared, so a frame without a hit leaves it as it
        // was.
        if (HitNow(w)) VorraspState.windCover = 1;
        Register(w);
        break;
    // An unknown mode goes back to set-up, and the collision is made on the next run.
    default:
        w->mode = kWindWallSetUp;
        break;
    }
}

void HomingExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task) != 0) return;
    if (w->mode == kDeviceSetUp) {
        CreateCollision(task, &kHomingShape, 1, kHitKind);
        task->destructor = EmptyFunction;
        w->mode = kDeviceRunning;
    }
    if (w->collision == nullptr) return;
    // Only the result 1 counts, not just any non-zero one. The flag is rewritten on each run, so
    // it drops again when the test fails.
    if (IsPlayerInSphere(&w->position, kHomingReach) == 1)
        w->collision->flags |= kNearTargetFlag;
    else
        w->collision->flags &= static_cast<uint16_t>(~kNearTargetFlag);
    Register(w);
}

// Swings angle.z about a target set by the cloud height, with its speed kept in user1. The placed
// scale.y is the pull towards open and scale.x the pull back. One of the two always acts, even at
// the target, so the vent keeps swinging and does not settle.
void VorraspVentExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task) != 0) return;
    float& speed = w->user1.f;
    if (w->mode == kDeviceSetUp) {
        w->mode = kDeviceRunning;
        speed = 0.0f;
        task->display = DrawVent;
        task->destructor = EmptyFunction;
    }
    const int32_t target =
        static_cast<int32_t>(GetCloudSurfaceHeight(w->position.x, w->position.z) * kVentTurnScale);
    speed += w->angle.z < target ? w->scale.y : -w->scale.x;
    // The cast drops the fraction, so a speed of 0.7 turns nothing this frame but still builds up.
    w->angle.z += static_cast<int32_t>(speed);
    // At a stop the angle is clamped and the speed halved and reversed: arriving at 200, the vent
    // leaves at -100.
    if (w->angle.z > kVentOpen) {
        w->angle.z = kVentOpen;
        speed *= kVentBounce;
    } else if (w->angle.z < kVentShut) {
        w->angle.z = kVentShut;
        speed *= kVentBounce;
    }
    DrawVent(task);
}

void DrawVent(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kVentRadius)) return;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The placed angle.x is a fixed offset added to the swing, so the stops in VorraspVentExec do
    // not take it into account.
    hxRotateZ(nullptr, w->angle.x + w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    LateDrawObjectClip(GetVorraspArt().vent, 1, 1.0f);
    hxPopMatrix1();
}

int32_t DecalNumber(float parameter) {
    // Written as a negated test so that NaN also gives 0. The clamps come before the cast, which
    // is undefined for values an int cannot hold: 3.9 gives 3, 40 gives 17 and -1 gives 0.
    if (!(parameter >= 0.0f)) return 0;
    if (parameter >= float(kVorraspDecalLast)) return kVorraspDecalLast;
    return static_cast<int32_t>(parameter);
}

void DecalExec(Task* task) {
    TaskWork* w = task->work;
    const bool running = w->mode == kDeviceRunning;
    if (CheckRangeOut(task) != 0) {
        // A decal already running that goes out of range inside the collapse area is also deleted
        // as a set object; elsewhere the range check alone decides.
        if (running && InArea(w)) DeleteSetObject(task);
        return;
    }
    if (w->mode == kDeviceSetUp) {
        task->display = DrawDecal;
        task->destructor = EmptyFunction;
        w->mode = kDeviceRunning;
    } else if (InArea(w)) {
        // Inside the collapse area the decal is carried off, up and along +x, turning about 1.4
        // degrees a frame.
        w->angle.z -= kDecalTurn;
        w->position.y += kDecalRise;
        w->position.x += kDecalDrift;
    }
}

void DrawDecal(Task* task) {
    const TaskWork* w = task->work;
    const VorraspArt& art = GetVorraspArt();
    const uint32_t* colours = GetCurrentCharacter() == kCharacterKipo ? kKipoColours : kOtherColours;
    // All decals share this one palette. It is filled before the visibility test, so it follows
    // the current character even when this decal is not drawn.
    for (int32_t i = 0; i < 4; ++i)
        art.decalColours[i] = colours[i];
    if (!Visible(w, kDecalRadius)) return;
    const float s = w->scale.y;
    SetTexList(art.objectTexList);
    // Less-or-equal lets a marking pass at the same depth as the surface it lies on.
    SetDepthCompare(kDepthLessEqual);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, s, s, s);
    // The light is scaled along with the model and reset after the draw, so the size does not
    // carry over into the lighting of later objects.
    ScaleLightVector(s);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    // The placed scale.z holds the decal number, not a size; scale.y alone sets the size on all
    // three axes.
    DrawObject(art.decals[DecalNumber(w->scale.z)]);
    ResetLightVector();
    hxPopMatrix1();
    ResetDepthCompare();
}

void SignalExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOut(task) != 0) return;
    float& brightness = w->user1.f;
    if (w->mode == kDeviceSetUp) {
        w->mode = kDeviceRunning;
        task->display = DrawSignal;
        task->destructor = EmptyFunction;
        brightness = 0.0f;
        w->user0.i = 0;
    }
    // The lamp fades in while it lies at least kVorraspCloudDrop below the cloud base and fades
    // out otherwise. At 0.025 a frame a full fade takes 40 frames.
    if (w->position.y <= VorraspState.cloudBase.y - kVorraspCloudDrop)
        brightness = std::fmin(brightness + kSignalFade, 1.0f);
    else
        brightness = std::fmax(brightness - kSignalFade, 0.0f);
    // The counter wraps at 256. The blink passes the wrap without a jump when angle.x is a
    // multiple of 0x100, since 256 steps then make whole turns.
    w->user0.i = (w->user0.i + 1) & 0xFF;
}

// Placement fields are reused: angle.x is the blink step, angle.y the size in sixteenths and scale
// the colour. An angle.x of 0x400 blinks once in 64 frames, and an angle.y of 32 gives size 2.
void DrawSignal(Task* task) {
    const TaskWork* w = task->work;
    if (!Visible(w, kSignalRadius)) return;
    SpriteRecord* sprite = GetVorraspArt().signal;
    if (sprite == nullptr) return;
    const float size = static_cast<float>(w->angle.y) * kSignalSizeScale;
    const float blink = 0.5f + 0.5f * hxSin(w->user0.i * w->angle.x);
    SetBlendMode(0, 7);
    SetBlendMode(1, 10);
    SetMaterialARGB(w->user1.f * blink, w->scale.x, w->scale.y, w->scale.z);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    SuspendFog();
    // The sprite record is shared by all signals, so its own size is saved and put back after the
    // draw.
    const float sx = sprite->sx, sy = sprite->sy;
    sprite->sx = size;
    sprite->sy = size;
    DrawSprite3D(sprite, 0, kSignalSpriteFlags);
    sprite->sx = sx;
    sprite->sy = sy;
    RestoreFog();
    hxPopMatrix1();
    ResetMaterialColor();
}

void EngineSoundExec(Task* task) {
    const VECTOR& p = task->work->position;
    // Asked for again on each run with a count of 2 frames, so the hum depends on this task still
    // running.
    PlaySE3DTimed(kEngineSound, task, 1, kEngineParam, kEngineFrames, p.x, p.y, p.z);
}

namespace {

// The base's land: a pool node of its model, or none (the lever then stands without land).
void MakeLeverLand(Task* task) {
    TaskWork* w = task->work;
    const OBJECT* base = GetVorraspArt().leverBase;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr || base == nullptr) return;
    // The node holds the placed position and angles, so flags that would skip translating or
    // rotating must be cleared.
    node->flags = base->flags & ~(kObjNoTranslate | kObjNoRotate);
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = w->angle;
    node->pos = w->position;
    node->model = base->model;
    node->child = nullptr;
    node->sibling = nullptr;
    // LeverBaseExec moves the land through this pointer. While it is null, DrawLeverPart falls
    // back to the model in user1.
    w->user0.p = node;
    AddDynamicLand(kLeverLandAttr, task, node);
}

} // namespace

void LeverBaseExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kLeverRangeSq) != 0) return;
    if (w->mode == kDeviceSetUp) {
        w->mode = kDeviceRunning;
        w->user1.p = GetVorraspArt().leverBase;
        MakeLeverLand(task);
        task->display = DrawLeverPart;
        task->destructor = LeverBaseDestroy;
        // The handle is only created here; it first runs on the next frame, through RunChildTasks.
        CreateChildTask(kHandleTaskFlags, LeverHandleExec, task);
        return;
    }
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        node->ang = w->angle;
        node->pos = w->position;
    }
    // The land is switched on only while a player is near the lever.
    if (IsPlayerInSphere(&w->position, kLeverNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    DrawLeverPart(task);
    RunChildTasks(task);
}

void LeverBaseDestroy(Task* task) {
    // The child goes first, while it still has its parent: LeverHandleDestroy saves no tilt
    // without one.
    FreeChildTasks(task);
    ReleaseWorkDynamicLand(task);
}

void LeverTargets(int32_t a, float pushX, float pushZ, int32_t angleX, int32_t angleZ, int32_t* targetX,
                  int32_t* targetZ) {
    // The mask brings negative angles into one turn: -0x1000 becomes 0xF000, a z side. The x sides
    // are 0x2000 to 0x5FFF and 0xA000 to 0xDFFF. At 0x4000 a push of 0.5 along x gives targetZ
    // -0xE38 and targetX 0.
    a &= 0xFFFF;
    const bool zSide = a < 0x2000 || (a >= 0x6000 && a < 0xA000) || a >= 0xE000;
    if (zSide) {
        *targetX = pushZ > 0.0f ? kLeverTilt : pushZ < 0.0f ? -kLeverTilt : angleX;
        *targetZ = 0;
    } else {
        *targetZ = pushX > 0.0f ? -kLeverTilt : pushX < 0.0f ? kLeverTilt : angleZ;
        *targetX = 0;
    }
}

void LeverHandleExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // The modes below read the push and the targets from motion work, so nothing runs without it.
    if (m == nullptr) return;
    switch (w->mode) {
    case kLeverSetUp:
        w->mode = kLeverIdle;
        if (task->parent != nullptr) w->position.y = task->parent->work->position.y + kHandleRaise;
        w->user0.p = GetVorraspArt().leverHandle;
        CreateCollision(task, kLeverShapes, 2, kHitKind);
        InitMoveObject(w, m, kMoveType);
        task->display = DrawLeverPart;
        task->destructor = LeverHandleDestroy;
        w->angle.x = Level6SavedTiltX;
        w->angle.z = Level6SavedTiltZ;
        // The saved tilt is used up here, so it is not applied twice. Restoring it leaves gravity
        // alone; that is set in the turning mode.
        Level6SavedTiltX = Level6SavedTiltZ = 0;
        break;
    case kLeverIdle: {
        const TaskWork* p = PlayerTaskWorks[0];
        // The targets are chosen once, as player 0 takes hold, and do not change during the turn.
        if (p == nullptr || !PlayerHolds(0, task)) break;
        const int32_t a = static_cast<int32_t>(
            std::atan2(p->position.x - w->position.x, p->position.z - w->position.z) * kAngleUnits);
        LeverTargets(a, m->push.x, m->push.z, w->angle.x, w->angle.z, &TargetX(task), &TargetZ(task));
        w->mode = kLeverTurning;
        break;
    }
    case kLeverTurning: {
        // The owner is a fixed number cast to a pointer, not the address of an object.
        PlaySETimed(kLeverSound, reinterpret_cast<const void*>(kLeverSoundOwner), 1, 0, kLeverSoundFrames);
        // A step is about one degree and a full tilt about 20, so level to full takes 20 frames
        // and one side to the other 40.
        w->angle.x = AdjustAngle(w->angle.x, TargetX(task), kLeverStep);
        w->angle.z = AdjustAngle(w->angle.z, TargetZ(task), kLeverStep);
        const bool reached =
            DiffAngle(w->angle.x, TargetX(task)) == 0 && DiffAngle(w->angle.z, TargetZ(task)) == 0;
        // Letting go of the buttons stops the handle where it is, even part way; the next push
        // starts from that angle.
        if (reached || (PlayerPads[0].held & kActionButtons) == 0) w->mode = kLeverIdle;
        // Brings the angles back to signed form, so that 0xF1C8 becomes -0xE38 before gravity and
        // the saved tilt use it.
        w->angle.x = static_cast<int16_t>(w->angle.x);
        w->angle.z = static_cast<int16_t>(w->angle.z);
        // During an event gravity is held level, though the handle itself goes on turning.
        if (EV_IsPlaying() != 0)
            SetGravityFromAngles(0, 0);
        else
            SetGravityFromAngles(w->angle.x, w->angle.z);
        break;
    }
    default:
        break;
    }
    // Runs in all modes, and after the switch, so the push has been read before the hit flags are
    // cleared.
    Register(w);
    ClearObjectHitFlags(w, m);
    DrawLeverPart(task);
}

void LeverHandleDestroy(Task* task) {
    if (task->parent == nullptr) return;
    Level6SavedTiltX = task->work->angle.x;
    Level6SavedTiltZ = task->work->angle.z;
}

// Draws both the base and the handle. Just the model is taken from the object; place and angles
// come from the task's work.
void DrawLeverPart(Task* task) {
    const TaskWork* w = task->work;
    const auto* object = static_cast<const OBJECT*>(w->user0.p != nullptr ? w->user0.p : w->user1.p);
    if (DrawsSkipped() || object == nullptr || object->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    SetTexList(GetVorraspArt().objectTexList);
    DrawModelClip(object->model, 1.0f);
    hxPopMatrix1();
}
