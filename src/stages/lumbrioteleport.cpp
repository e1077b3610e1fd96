/*
 * Steps a pad through three states: idle until a collision contact, pulling the player to the
 * centre, then active while the contact lasts. In range, an exec call draws first, steps the
 * state, registers the collision shape and raises the state's frame counter, which times the
 * rings, the ramp and the warp. Losing contact returns the pad to idle. The pads share
 * LumbrioActiveTeleporter, so a pad takes it only when it is free and clears it only when it
 * points to itself.
 */
#include "stages/lumbrioteleport.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/colorramp.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/lumbrio.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>
#include <cmath>

Task* LumbrioActiveTeleporter = nullptr;

namespace {

constexpr float kPullSpeed = 2.0f;
// A squared horizontal distance, so the centre is about 3.16 units in radius; one pull step of 2
// cannot carry the player across it.
constexpr float kCentreSq = 10.0f;
constexpr float kLiftOffset = 10.0f;
constexpr int16_t kHoldInput = 3;
constexpr int32_t kIdleWrap = 150;
constexpr int32_t kSound = 269, kSoundPriority = 1, kSoundFrames = 5;
constexpr float kLiftExtra = 0.1f;
constexpr uint32_t kOpaqueBlack = 0xff000000u;
constexpr int32_t kRampCount = 1;
constexpr int32_t kFirstRingTurn = 10, kSecondRingTurn = -1100;
constexpr int32_t kFadeFrames = 30, kHoldUntil = 55, kSecondFrom = 30, kSecondFade = 25;
constexpr float kShrink = 0.975f, kSecondScale = 2.4f;
constexpr int32_t kBeamTick = 9;
constexpr float kRadians = 6.283184f;
constexpr int32_t kBeamEntries = 2;

const CollisionShape kPadShape = {0,     ShapeCylinder, 0x70, 0xe0, 0x2000,   {0.0f, 20.0f, 0.0f},
                                  10.0f, 20.0f,         0.0f, 0.0f, {0, 0, 0}};

int32_t LevelActCode() {
    const GameStateWords& gs = GetGameState();
    return (gs.level << 8) | (gs.act & 0xff);
}

bool OwnLevelAct(const TaskWork* w) {
    return static_cast<int32_t>(w->user1.u >> 16) == LevelActCode();
}

bool Contact(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

void HoldInput() {
    if (PlayerWork* pw = PlayerWorks[0]) pw->noInputTimer = kHoldInput;
}

void EndTeleport(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTeleporterActive) FillColorRamp(kTeleporterRamp, kOpaqueBlack, kRampCount);
    w->mode = kTeleporterIdle;
    w->userWord = 0;
    if (LumbrioActiveTeleporter == task) LumbrioActiveTeleporter = nullptr;
}

void Pull(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    VECTOR v{w->position.x - p->position.x, w->position.y - p->position.y - kLiftOffset,
             w->position.z - p->position.z};
    HoldInput();
    // Height is left out of the test, so the player may arrive above or below the target point.
    if (v.x * v.x + v.z * v.z < kCentreSq) {
        if (LumbrioActiveTeleporter == nullptr) LumbrioActiveTeleporter = task;
        w->mode = kTeleporterActive;
        w->userWord = 0;
        return;
    }
    // Cannot be zero here: the horizontal part alone is at least 10 when squared, or the branch
    // above has returned.
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    v = {v.x / len * kPullSpeed, v.y / len * kPullSpeed, v.z / len * kPullSpeed};
    // Angles run 65536 to the turn: a pull along +x gives heading 0xc000, one along +z a quarter
    // turn less, 0xc000 - 0x4000 = 0x8000.
    const int32_t heading = 0xc000 - static_cast<int32_t>(std::atan2(v.z, v.x) * 65536.0f / kRadians);
    SetPlayerAngle(0, p->angle.x, heading, p->angle.z);
    SetPlayerVelocity(0, v.x, v.y, v.z);
}

void Teleport(Task* task) {
    TaskWork* w = task->work;
    HoldInput();
    PlaySETimed(kSound, w, kSoundPriority, 0, kSoundFrames);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    if (MotionWork* m = PlayerMotionWorks[0]) {
        const PlayerWork* pw = PlayerWorks[0];
        // The velocity was just zeroed, so the rise comes from this push: the player's own gravity
        // value plus 0.1, or 0.1 alone without player work.
        m->push.y += (pw != nullptr ? pw->params.gravity : 0.0f) + kLiftExtra;
    }
    if (TaskWork* p = PlayerTaskWorks[0]) p->angle.y = (p->angle.y + kTeleporterSpin) & 0xffff;
    if (OwnLevelAct(w)) FillColorRamp(kTeleporterRamp, TeleporterRampColour(w->userWord), kRampCount);
    // The counter passes 100 once per teleport, so the request is written once; the teleport
    // itself goes on until contact ends.
    if (w->userWord == kTeleporterWarpFrame) LumbrioWarpRequest = static_cast<int32_t>(w->scale.x);
}

// Draws one ring at the caller's matrix. A shrinking ring skips the fade; before that the first
// material value climbs from -1 to 0, so the first ring at t = 15 has fade 0.5 and gets -0.5. The
// clip scale is held at 1 or more.
void DrawRing(MODEL* ring, int32_t turn, float scale, float fade, bool shrinking) {
    hxPushCurrentMatrix();
    if (turn != 0) hxRotateY(nullptr, turn);
    if (shrinking) {
        hxScale(nullptr, scale, 1.0f, scale);
        LateDrawModelClip(ring, 0, std::max(scale, 1.0f));
    } else {
        if (scale != 1.0f) hxScale(nullptr, scale, 1.0f, scale);
        SetMaterialARGB(-(1.0f - std::min(fade, 1.0f)), 0.0f, 0.0f, 0.0f);
        LateDrawModelClip(ring, 0, std::max(scale, 1.0f));
        ResetMaterialColor();
    }
    hxPopMatrix1();
}

} // namespace

bool IsTeleportActive() {
    return LumbrioActiveTeleporter != nullptr;
}

uint32_t TeleporterRampColour(int32_t frame) {
    const uint32_t g = static_cast<uint32_t>(std::clamp(2 * frame, 0, 255));
    return kOpaqueBlack | g << 16 | g << 8 | g;
}

void LoadLumbrioTeleporter(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    // If no collision is created the pad still loads but stays idle, because Contact then reports
    // false.
    if (CreateCollision(task, &kPadShape, 1, 4) != 0 && w->collision->shapeCount > 0)
        w->collision->shapes[0].a = std::fabs(w->scale.y + 10.0f);
    w->mode = kTeleporterIdle;
    w->userWord = 0;
    // Kept in the high half, where OwnLevelAct shifts it back down: level 3, act 2 is stored as
    // 0x03020000.
    w->user1.u = static_cast<uint32_t>(LevelActCode()) << 16;
    task->exec = LumbrioTeleporterExec;
    task->display = LumbrioTeleporterDisplay;
    task->destructor = LumbrioTeleporterDestroy;
    SaveScrollUvs(GetLumbrioArt().teleporterBeamScroll, kBeamEntries);
}

void LumbrioTeleporterExec(Task* task) {
    if (CheckRangeOutDist(task, kLumbrioKitRange) != 0) return;
    TaskWork* w = task->work;
    // Drawn before the state step, so a teleport begun in this call first shows on the next one,
    // at t = 1.
    LumbrioTeleporterDisplay(task);
    switch (w->mode) {
    case kTeleporterIdle:
        if (w->userWord > kIdleWrap) w->userWord = 0;
        if (Contact(w)) {
            w->mode = kTeleporterPulling;
            w->userWord = 0;
        }
        break;
    case kTeleporterPulling:
        if (!Contact(w)) {
            w->mode = kTeleporterIdle;
            w->userWord = 0;
        } else {
            Pull(task);
        }
        break;
    default:
        if (!Contact(w))
            EndTeleport(task);
        else
            Teleport(task);
        break;
    }
    if (w->collision != nullptr) RegisterCollision(w);
    ++w->userWord;
}

void LumbrioTeleporterDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode != kTeleporterActive || DrawsSkipped()) return;
    const LumbrioArt& art = GetLumbrioArt();
    const int32_t t = w->userWord;
    SetLumbrioTexList(kLumbrioHallList);
    MESHSET_UV buffer[kLumbrioScrollPoints];
    ScrollUvs(art.teleporterBeamScroll, kBeamEntries, buffer, kLumbrioScrollPoints, kBeamTick * t);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    LateDrawObjectClip(art.teleporterBeam, 0, 1.0f);
    // Full size up to frame 55, when the second ring has just finished its 25-frame fade. At t =
    // 75 the factor is 0.975^20, about 0.6, and the second ring's scale about 1.45.
    const float shrink = t > kHoldUntil ? std::pow(kShrink, float(t - kHoldUntil)) : 1.0f;
    DrawRing(art.teleporterRings[0], kFirstRingTurn * t, shrink, float(t) / float(kFadeFrames),
             t > kHoldUntil);
    if (t > kSecondFrom)
        DrawRing(art.teleporterRings[1], kSecondRingTurn * t, kSecondScale * shrink,
                 float(t - kSecondFrom) / float(kSecondFade), t > kHoldUntil);
    RestoreScrollUvs(art.teleporterBeamScroll, kBeamEntries);
    hxPopMatrix1();
}

// Fills the ramp with 0, not the opaque black of EndTeleport, and only when a running teleport's
// level and act are still current. Clearing the shared pointer keeps it from outliving the task.
void LumbrioTeleporterDestroy(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode == kTeleporterActive && OwnLevelAct(w)) FillColorRamp(kTeleporterRamp, 0u, kRampCount);
    if (LumbrioActiveTeleporter == task) LumbrioActiveTeleporter = nullptr;
}
