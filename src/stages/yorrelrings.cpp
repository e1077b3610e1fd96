/*
 * Scores passes through rings and shows the running combo. The rings and the counter task share
 * two globals: a ring raises the combo and refills the timer, while the counter runs the timer
 * down and queues the drawing. Without the counter the timer would never fall, and a combo would
 * not lapse. The combo is read when the queued draw runs, not when it is queued.
 */
#include "stages/yorrelrings.h"

#include "Advertise/gamestatus.h"
#include "Advertise/menushape.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/yorrel.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "modedispatch.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

uint8_t RingCombo = 1;
uint8_t RingComboTimer = 0;

namespace {

constexpr uint8_t kTrialRings = 1;
constexpr uint16_t kRingPassed = 0x200;
constexpr int32_t kRingScore = 10;
constexpr int32_t kRingSound = 21;
constexpr uint32_t kKindObject = 4;
constexpr CollisionShape kRingShape{0, ShapeCapsule, 0x70, 0, 0, {0.0f, 23.0f, 0.0f}, 20.0f, 17.0f, 0.0f,
                                    0, {0, 0, 16384}};
constexpr int32_t kDescentAct = 2;
constexpr float kCounterDepth = 22047.99f;
constexpr int32_t kCounterLateFlags = 1;
constexpr int32_t kCounterView = 12743;
constexpr int32_t kSignFrame = 10;
constexpr float kSignX = 498.0f, kTensX = 530.0f, kOnesX = 562.0f, kCounterY = 40.0f;
constexpr float kSpriteDepth = -1.0f;
constexpr int32_t kSpriteMode = 32;

void EmptyDestructor(Task*) {}

void DrawDigit(SpriteRecord* sprite, int32_t frame, float x) {
    sprite->pos = {x, kCounterY, 0.0f};
    LateDrawSprite(sprite, frame, kSpriteDepth, kSpriteMode, 0);
}

} // namespace

void RingLoad(Task* task) {
    if (ModeWord != kTopModeMenuStage || TrialKindByte != kTrialRings) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    w->flags &= static_cast<uint16_t>(~kRingPassed);
    CreateCollision(task, &kRingShape, 1, kKindObject);
    task->destructor = EmptyDestructor;
    task->exec = RingExec;
    task->display = RingExec;
}

void RingExec(Task* task) {
    TaskWork* w = task->work;
    if (!DrawsSkipped()) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
        hxRotateY(nullptr, w->angle.y);
        DrawModelClip(GetYorrelArt().ring, 1.0f);
        hxPopMatrix1();
    }
    if (w->collision == nullptr) return;
    // The passed flag is never cleared after loading, so a ring scores once however long the
    // contact lasts.
    if ((w->collision->flags & CollisionHitNow) != 0 && (w->flags & kRingPassed) == 0) {
        w->flags |= kRingPassed;
        // A lapsed timer restarts the combo at 1; otherwise it grows by one up to 50. Three rings
        // in quick succession give 10 + 20 + 30 = 60 points, and from the fiftieth on each gives
        // 500.
        RingCombo = RingComboTimer == 0
                        ? 1
                        : static_cast<uint8_t>(RingCombo >= kRingComboMax ? kRingComboMax : RingCombo + 1);
        RingComboTimer = kRingComboFrames;
        AddScore(RingCombo * kRingScore);
        PlaySE(kRingSound, nullptr, 0, 0);
    }
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
}

void RingCounterSetup(Task* task) {
    RingCombo = 1;
    RingComboTimer = 0;
    task->exec = RingCounterExec;
    task->display = RingCounterDisplay;
}

void RingCounterExec(Task* task) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kYorrelLevel || gs.act != kDescentAct) {
        DestroyTask(task);
        return;
    }
    // Stopping at zero keeps the unsigned byte from wrapping to 255. The combo keeps its old value
    // until the next ring replaces it.
    if (RingComboTimer > 0) --RingComboTimer;
    RingCounterDisplay(task);
}

void RingCounterDisplay(Task* task) {
    LateDrawCallback(RingCounterDraw, task, kCounterDepth, kCounterLateFlags);
}

void RingCounterDraw(void*) {
    SpriteRecord* sprite = GetYorrelArt().counter;
    const TEXLIST* list = sprite != nullptr ? sprite->texList : nullptr;
    // These tests come before any draw state is changed, so returning here leaves nothing to
    // restore.
    if (RingComboTimer == 0 || list == nullptr || list->nbTexture == 0 ||
        list->textures[0].texaddr == nullptr)
        return;
    hxSetPerspective(kCounterView);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    DrawDigit(sprite, kSignFrame, kSignX);
    float onesX = kTensX;
    // The sign stays put and the digits fill from the left: 7 shows one digit at 530, 23 shows 2
    // at 530 and 3 at 562.
    if (RingCombo >= 10) {
        DrawDigit(sprite, RingCombo / 10, kTensX);
        onesX = kOnesX;
    }
    DrawDigit(sprite, RingCombo % 10, onesX);
    ResetMaterialColor();
    // Puts back the camera's own view angle, which the counter replaced for its sprites.
    hxSetPerspective(CameraGetViewAngle());
}
