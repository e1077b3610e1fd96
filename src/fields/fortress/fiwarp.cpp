/*
 * Gives the player two ways out of the area: a pad that needs unbroken contact, and an invisible
 * trigger that acts once. The pad's exec steps through its modes on one frame counter, which it
 * raises at the end of each call, and it draws the pad and registers its collision in every mode.
 * In the ring mode it spawns light rings as separate tasks, which move, draw and end themselves
 * without looking back at the pad. The trigger tests range, spent state, position and story
 * condition in that order, and sets the entrance before it asks for a level.
 */
#include "fields/fortress/fiwarp.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "fenwold/debugtext.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fidata.h"
#include "fields/fortress/fifield.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kCollisionKind = 4;
constexpr int32_t kWarpTexList = 13;
constexpr int32_t kPadObject = 38, kRingModel = 32;
// The budget runs 60, 50, 40, 30, 20, 10, and the pad leaves once it is below 20. The fourth ring
// leaves exactly 20, which is not below, so the fifth ring is the last.
constexpr int8_t kRingBudget = 60, kRingCost = 10, kRingBudgetEnd = 20;
constexpr int16_t kStopFrames = 2, kRingFrames = 20;
constexpr int32_t kWobbleStepX = 0x2000, kWobbleStepZ = 0x1200;
constexpr int32_t kPlayerTurn = 256;
constexpr float kPlayerLift = 0.1f;
constexpr float kRingBase = 2.0f;
constexpr int32_t kRingTaskLevel = 4;
constexpr float kPadVisibleRadius = 20.0f, kPadScale = 0.7f;
constexpr uint16_t kPlayerStopBits = 0x0100 | 0x0400 | 0x2000;

// Light rings.
constexpr int32_t kRingTurn = 384, kRingPhaseStep = 546, kRingPhaseEnd = 0x8000, kRingHalfPhase = 0x3FFF;
constexpr float kRingShrink = 0.002f, kRingFade = 1.0f / 55.0f, kRingRise = 9.0f;
constexpr float kRingRadiusScale = 0.7f, kRingHeightScale = 4.5f;
constexpr uint32_t kFadeAttr = 0x100000u;

// Scene change.
constexpr int32_t kOnlyWithFlag = 0x10, kOnlyWithoutFlag = 0x20;
constexpr int32_t kFirstActCode = 0x30, kLastActCode = 0x35;
constexpr int32_t kStageCode = 0x200, kStageLevel = 12;

CollisionShape Cylinder(float radius, float height) {
    return FieldShape(ShapeCylinder, {}, radius, height, 0.0f, 0x77, 0, 0);
}
CollisionShape Knob() {
    return FieldShape(ShapeSphere, {0.0f, 4.8f, 0.0f}, 3.7f, 0.0f, 0.0f, 0x70, 0, 0x2400);
}
const CollisionShape kPadShapes[4] = {Cylinder(14.7f, 1.4f), Cylinder(12.7f, 2.8f), Cylinder(8.5f, 4.5f),
                                      Knob()};

int32_t g_ringCount = 0;

// Warp work: mode; userWord the frame counter; userByte the ring budget; angle.x and angle.z the wobble.
void PadDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kPadVisibleRadius) == 0) return;
    OBJECT* pad = FIObject(kPadObject);
    if (pad == nullptr) return;
    SetTexList(FITexList(kWarpTexList));
    hxPushCurrentMatrix();
    // angle.x and angle.z are wobble phases here, not rotations; only angle.y turns the pad. The
    // offsets, at most 0.08 units, apply to the drawing alone, so the position used for the
    // collision stays put.
    hxTranslate(nullptr, w->position.x + 0.03f * hxSin(w->angle.x),
                w->position.y + 0.05f * hxSin(w->angle.x + w->angle.z),
                w->position.z + 0.08f * hxSin(w->angle.z));
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, kPadScale, kPadScale, kPadScale);
    DrawObjectClip(pad, kPadScale);
    hxPopMatrix1();
}

// Runs on each frame of the stopping mode, so speed regained between two frames is cleared again.
// The three work records are tested separately, and a missing one does not keep the others from
// being cleared.
void StopPlayer() {
    if (TaskWork* p = PlayerTaskWorks[0]) {
        p->mode = 1;
        p->flags &= static_cast<uint16_t>(~kPlayerStopBits);
    }
    if (MotionWork* m = PlayerMotionWorks[0]) {
        m->speed = {0.0f, 0.0f, 0.0f};
        m->push = {0.0f, 0.0f, 0.0f};
        m->words[kMotionWordDrive].f = 0.0f;
        m->words[kMotionWordExcess].f = 0.0f;
    }
    if (PlayerWork* pw = PlayerWorks[0]) {
        pw->accel = {0.0f, 0.0f, 0.0f};
        pw->localSpeed = {0.0f, 0.0f, 0.0f};
    }
}

// The ring takes its own copy of the pad's position. If no task can be made, nothing is counted,
// but the caller still lowers the budget, so the warp ends with fewer rings instead of hanging.
void MakeRing(const TaskWork* pad) {
    Task* ring = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kRingTaskLevel, FKInsideLightRingExec);
    if (ring == nullptr) return;
    TaskWork* r = ring->work;
    r->position = pad->position;
    r->scale = {pad->position.y + kRingBase, 1.0f, 0.0f}; // base height, radius scale, height scale
    r->user0.f = 0.0f;                                    // colour offset
    r->user1.i = 0;                                       // phase
    ++g_ringCount;
}

// Ring work: scale.x the base height, scale.y the radius scale, scale.z the height scale, user0 the
// colour offset, user1 the phase, angle.y the turn.
void RingDisplay(const TaskWork* w) {
    if (DrawsSkipped()) return;
    MODEL* model = FIModel(kRingModel);
    if (model == nullptr) return;
    SetTexList(FITexList(kWarpTexList));
    SaveMaterialAttr();
    EnableMaterialAttr(0, kFadeAttr);
    // One offset serves alpha and the three colours. Colour and attribute are shared drawing
    // state, hence the reset and restore at the end.
    SetMaterialARGB(w->user0.f, w->user0.f, w->user0.f, w->user0.f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.y * kRingRadiusScale, w->scale.z * kRingHeightScale,
            w->scale.y * kRingRadiusScale);
    DrawModelClip(model, std::max(w->scale.z, w->scale.y));
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreMaterialAttr();
}

// Characters without a case keep -1, which skips the flag lookup and reads as a clear flag.
bool DestinationFlag() {
    int32_t flag = -1;
    switch (GetCurrentCharacter()) {
    case kCharacterTorvo:
        flag = 145;
        break;
    case kCharacterKipo:
        flag = 208;
        break;
    case kCharacterBrudo:
        flag = 268;
        break;
    case kCharacterLirra:
        flag = 330;
        break;
    case kCharacterQ408:
        flag = 392;
        break;
    case kCharacterDunmo:
        flag = 457;
        break;
    default:
        break;
    }
    return flag >= 0 && GetEventFlag(flag) != 0;
}

bool SceneConditionHolds(int32_t code) {
    // Bits 4-7 are compared as one value, not bit by bit. Code 0x31 gives 0x30, which equals
    // neither condition, so it passes unconditionally, as does 0x200 with 0.
    const int32_t condition = code & 0xF0;
    if (condition == kOnlyWithFlag) return DestinationFlag();
    if (condition == kOnlyWithoutFlag) return !DestinationFlag();
    return true;
}

void ChangeScene(const TaskWork* w) {
    const int32_t code = w->angle.x & 0xFFFF;
    // Comes before the code is looked at, so even a code that leads nowhere changes the entrance.
    SetEntrance(w->angle.z & 0x0F);
    if (code >= kFirstActCode && code <= kLastActCode) {
        CameraEnableCollision();
        StoryGoToLevelAct(32, code - kFirstActCode);
        return;
    }
    if (code == kStageCode) {
        const int32_t c = GetCurrentCharacter();
        if (c == kCharacterLirra || c == kCharacterDunmo) {
            CameraEnableCollision();
            StoryGoToLevelAct(kStageLevel, 0);
        } else if (c == kCharacterQ408) {
            CameraEnableCollision();
            StoryGoToLevelAct(kStageLevel, 2);
        }
        return;
    }
    DebugPrintf("SCENE CHANGE: destination code 0x%X leads nowhere; entrance only\n",
                static_cast<unsigned>(code));
}

} // namespace

void ObjectEggWarp(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kPadShapes, 4, kCollisionKind);
    task->display = PadDisplay;
    task->destructor = nullptr;
    task->exec = EggWarpExec;
    w->mode = FIWarpWaiting;
    w->userWord = 0;
    // Running the exec at once draws the pad and registers its collision in the frame it is
    // loaded.
    EggWarpExec(task);
}

void EggWarpExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case FIWarpWaiting:
        if (GetHitPlayerTask(w) != nullptr) {
            // A frame without contact ends with the counter at 1, so contact frame n reads n, and
            // the 51st unbroken one starts the warp. A single missed frame starts the count over.
            if (w->userWord >= kFIWarpContactFrames) {
                w->mode = FIWarpStopping;
                w->userWord = 0;
                w->userByte = static_cast<uint8_t>(kRingBudget);
                DisablePlayerControl(0);
            }
        } else {
            w->userWord = 0;
        }
        break;
    case FIWarpStopping:
        StopPlayer();
        // The counter was raised to 1 after its reset, so the third call reads 3 and moves on. It
        // is not reset here: the ring mode starts at 4, and its first ring comes after 18 frames,
        // the later ones 21 frames apart.
        if (w->userWord > kStopFrames) w->mode = FIWarpRings;
        break;
    case FIWarpRings:
        w->angle.x = (w->angle.x + kWobbleStepX) & 0xFFFF;
        w->angle.z = (w->angle.z + kWobbleStepZ) & 0xFFFF;
        if (w->userWord > kRingFrames) {
            MakeRing(w);
            w->userByte = static_cast<uint8_t>(static_cast<int8_t>(w->userByte) - kRingCost);
            w->userWord = 0;
            if (TaskWork* p = PlayerTaskWorks[0]) {
                p->angle.y += kPlayerTurn;
                p->position.y += kPlayerLift;
            }
        }
        // Checked in the same frame as the ring, so the level change follows one frame after the
        // fifth ring, before that ring has played out.
        if (static_cast<int8_t>(w->userByte) < kRingBudgetEnd) w->mode = FIWarpLeaving;
        break;
    case FIWarpLeaving:
        SetEntrance(0);
        GoToLevelAct(kFIWarpLevel, 0);
        break;
    default:
        break;
    }
    PadDisplay(task);
    RegisterCollision(w);
    ++w->userWord;
}

// A ring lives 61 frames: 60 steps of 546 give 32760, still within 0x8000, and the 61st gives
// 33306. By then the radius scale has dropped from 1 to about 0.88. The mode is never advanced
// here, so the test lets every frame through.
void FKInsideLightRingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kTaskSetUp) return;
    w->angle.y += kRingTurn;
    w->scale.y -= kRingShrink;
    // The sine is taken before the phase moves on, so the first frame has height 0. The ring grows
    // to full height at mid-life and flattens again.
    const float s = hxSin(w->user1.i);
    w->user1.i += kRingPhaseStep;
    w->scale.z = s;
    w->user0.f -= kRingFade;
    // The sine rises and falls, but the ring must only climb. Past a quarter turn the mirrored
    // term takes over: at the peak both forms give 9 above the base, and as the sine returns to 0
    // the second reaches 18.
    w->position.y =
        w->user1.i <= kRingHalfPhase ? w->scale.x + kRingRise * s : w->scale.x + kRingRise * (2.0f - s);
    RingDisplay(w);
    if (w->user1.i > kRingPhaseEnd) DestroyTask(task);
}

int32_t FKInsideLightRingCount() {
    return g_ringCount;
}

void ObjectSceneChangeInside(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode != kTaskSetUp) return;
    // The height is halved because the test is given half of it above and below the position.
    if (IsPlayerInCylinder(&w->position, w->scale.x, w->scale.y * 0.5f) == 0) return;
    // A failed condition leaves the trigger unspent, so it is tested again on later frames and can
    // still fire once the flag changes.
    if (!SceneConditionHolds(w->angle.x & 0xFFFF)) return;
    ChangeScene(w);
    w->mode = kTaskRunning; // spent, also where no level change followed
}
