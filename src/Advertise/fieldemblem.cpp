#include "Advertise/fieldemblem.h"

#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "Advertise/hud.h"
#include "Advertise/savedata.h"
#include "Advertise/unlocknotice.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/emblemart.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/Renderer.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

enum : uint8_t { kEmblemSetUp = 0, kEmblemWaiting = 1, kEmblemGone = 2 };
enum : uint8_t { kPickupStart = 0, kPickupShow = 1, kPickupFade = 2, kPickupNotice = 3 };

constexpr uint32_t kEmblemKind = 6;
constexpr uint32_t kPlayerKind = 0;
constexpr float kEmblemRadius = 5.0f;
constexpr int32_t kTouchVibration = 4;
constexpr int32_t kPickupLevel = 3;
constexpr int32_t kEmblemSound = 12;
constexpr int16_t kShowFrames = 46;
constexpr int16_t kBlinkCycle = 12;
constexpr int16_t kBlinkLit = 6;
constexpr float kFadeStep = 0.02f;
constexpr float kGrowStep = 0.08f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kDimWhite = 0x3FFFFFFFu;
constexpr uint32_t kFadeAttr = 0x100000;
constexpr int32_t kSortFlags = 0;
constexpr int32_t kMaxCount = 999;
constexpr float kCountX = 320.0f, kCountY = 370.0f, kCountScale = 2.5f;
constexpr uint8_t kCountLayout = 0x20;

const CollisionShape kEmblemShape = {0, ShapeSphere, 0xB0, 0x00,     0, {0, 0, 0}, kEmblemRadius,
                                     0, 0,           0,    {0, 0, 0}};

TEXLIST* EmblemList() {
    return GetLinkedTexList("EMBLEM");
}

// The y angle that turns the emblem's face (+z) toward the camera, in the horizontal plane.
int32_t FacingCamera(const VECTOR& at) {
    if (CameraTaskWork == nullptr) return 0;
    const float dx = CameraTaskWork->position.x - at.x, dz = CameraTaskWork->position.z - at.z;
    return hxRadiansToAngle(std::atan2(dx, dz));
}

void DrawEmblemAt(const VECTOR& at, int32_t angleY, float scale) {
    if (TEXLIST* list = EmblemList()) SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxRotateY(nullptr, angleY);
    if (scale != 1.0f) hxScale(nullptr, scale, scale, scale);
    DrawObjectPolySorted(GetEmblemModel(), kSortFlags);
    hxPopMatrix1();
}

// The pick-up effect: state in mode, frame counter in userWord, emblem count in value, the y rotation in
// angle.y, the scale in scale.x, the alpha offset in user1 and the count's colour in user0.
void DrawPickup(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SaveMaterialAttr();
    EnableMaterialAttr(0, kFadeAttr);
    SetMaterialARGB(w->user1.f, 0.0f, 0.0f, 0.0f);
    DrawEmblemAt(w->position, w->angle.y, w->scale.x);
    ResetMaterialColor();
    RestoreMaterialAttr();
}

void DrawPickupCount(const TaskWork* w) {
    const float sx = RenderScreenScaleX(), sy = RenderScreenScaleY();
    const HudNumber n = {kHudNumberScaled, kCountLayout, kMaxCount,        w->value,
                         kCountX * sx,     kCountY * sy, kCountScale * sx, static_cast<uint32_t>(w->user0.i)};
    DrawHudNumber(&n);
}

void EndPickup(Task* task) {
    EnableControl();
    DestroyTask(task);
}

void PickupExec(Task* task) {
    TaskWork* w = task->work;
    float speed = 0.0f;
    if (GetPlayerGroundSpeed(0, &speed) != 0) DisableControl();
    switch (w->mode) {
    case kPickupStart:
        w->mode = kPickupShow;
        w->value = static_cast<uint32_t>(CountEmblems(GetSaveData()));
        PlaySE(kEmblemSound, nullptr, 1, 0);
        break;
    case kPickupShow:
        w->angle.y = FacingCamera(w->position);
        DrawPickupCount(w);
        if (++w->userWord >= kShowFrames) {
            w->mode = kPickupFade;
            w->userWord = 0;
        }
        break;
    case kPickupFade:
        w->angle.y = FacingCamera(w->position);
        w->user0.i = static_cast<int32_t>(w->userWord % kBlinkCycle < kBlinkLit ? kWhite : kDimWhite);
        ++w->userWord;
        DrawPickupCount(w);
        w->user1.f -= kFadeStep;
        w->scale.x += kGrowStep;
        if (w->user1.f <= -1.0f) {
            w->mode = kPickupNotice;
            if (CheckUnlockNotice() == 0 || StartUnlockNotice() == 0) {
                EndPickup(task);
                return;
            }
        }
        break;
    default:
        if (IsUnlockNoticeShowing() == 0) {
            EndPickup(task);
            return;
        }
        break;
    }
    DrawPickup(task);
}

void CreateEmblemPickup(const VECTOR& at) {
    Task* task = CreateTask(kTaskFlagTaskWork, kPickupLevel, PickupExec);
    if (task == nullptr) return;
    TaskWork* w = task->work;
    w->position = at;
    w->scale = {1.0f, 1.0f, 1.0f};
    w->user1.f = 0.0f;
    w->user0.i = static_cast<int32_t>(kWhite);
    task->display = DrawPickup;
}

// The field object: the emblem number in userWord, the spin rate in angle.x, the y rotation in angle.y.
void DrawFieldEmblem(Task* task) {
    if (DrawsSkipped()) return;
    DrawEmblemAt(task->work->position, task->work->angle.y, 1.0f);
}

bool TouchedByPlayer(const TaskWork* w) {
    const CollisionInfo* info = w->collision;
    return info != nullptr && (info->flags & CollisionHitNow) != 0 && info->lastPartner != nullptr &&
           info->lastPartner->kind == kPlayerKind;
}

int32_t TouchingPlayer(const TaskWork* w) {
    for (int32_t n = 0; n < 2; ++n)
        if (PlayerTasks[n] != nullptr && PlayerTasks[n] == w->collision->lastPartner->owner) return n;
    return 0;
}

} // namespace

void ObjectFieldEmblem(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kEmblemSetUp: {
        const int32_t id = std::clamp(static_cast<int32_t>(w->scale.x), 0, 3);
        const int32_t number = GetFieldEmblemNumber(GetGameState().level, id);
        w->userWord = static_cast<int16_t>(number);
        w->mode = TestSaveEmblemBit(GetSaveData(), number) != 0 ? kEmblemGone : kEmblemWaiting;
        task->display = DrawFieldEmblem;
        if (CreateCollision(task, &kEmblemShape, 1, kEmblemKind) != 0)
            SetCollisionRadius(w->collision, kEmblemRadius);
        break;
    }
    case kEmblemWaiting:
        if (TouchedByPlayer(w)) {
            StartVibration(TouchingPlayer(w), kTouchVibration);
            SetSaveEmblemBit(GetSaveData(), w->userWord);
            CreateEmblemPickup(w->position);
            w->mode = kEmblemGone;
        }
        w->angle.y += w->angle.x;
        DrawFieldEmblem(task);
        RegisterCollision(w);
        break;
    default:
        if (task->setStatus != nullptr)
            DeleteSetObject(task);
        else
            DestroyTask(task);
        break;
    }
}
