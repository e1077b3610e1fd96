#include "objects/jumppanel.h"

#include <cmath>

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/objectmodels.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/objectmath.h"
#include "objects/placedobject.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_primitives.h"

namespace {

enum : uint8_t { kPanelPlain = 0, kPanelUsed = 1, kPanelArmed = 2 };

constexpr uint32_t kPanelKind = 4;
constexpr float kPanelRadius = 10.3f;
constexpr int32_t kLandingShape = 1;
constexpr int32_t kStandLimit = 30;
constexpr int32_t kStandMax = 3600;
constexpr float kPanelDrawDistance = 500.0f;
constexpr uint32_t kPanelControlFlags = 16;

// Flight to the armed panel.
constexpr float kAimLift = 3.8f;
constexpr float kArrivalLift = 3.3f;
constexpr float kFlightStart = 9.0f;
constexpr float kFlightTop = 15.0f;
constexpr float kFlightStep = 0.5f;
constexpr int32_t kTurnStep = 4096;
constexpr float kRadiansToAngle = 65536.0f / 6.2831853f;

// Landing flash.
constexpr int32_t kFlashLevel = 6;
constexpr uint8_t kFlashFrames = 9;
constexpr int32_t kFlashSprites = 5;

const CollisionShape kPanelShapes[2] = {
    {0, ShapeTube, 0x77, 0xE0, 0x2400, {0, 1.5f, 0}, 8.2f, 3.0f, 0, 0, {0, 0, 0}},
    {0, ShapeTube, 0x70, 0xE0, 0x2400, {0, 1.5f, 0}, 6.0f, 3.8f, 0, 0, {0, 0, 0}},
};
const CollisionShape kStartMarkerShape = {0,    ShapeSphere, 0x70, 0xE0, 0x2400,   {0, 0, 0},
                                          5.0f, 0,           0,    0,    {0, 0, 0}};

Task* JumpPanelChain[kJumpPanelChainLength] = {};

SpriteAnimEntry FlashFrames[kFlashSprites] = {};

// A panel keeps its number in the 16-bit word and its stand time in user0.
int32_t PanelNumber(const Task* panel) {
    return panel->work->userWord;
}

void ClearJumpPanelMarks() {
    for (Task* t : JumpPanelChain)
        if (t != nullptr && t->work != nullptr) t->work->mode = kPanelPlain;
}

Task* TouchedPanel(const TaskWork* player) {
    const CollisionInfo* info = player->collision;
    if (info == nullptr || info->lastPartner == nullptr) return nullptr;
    return info->lastPartner->owner;
}

void DrawJumpPanelFlash(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t f = w->userByte / 2;
    SpriteRecord sprite{{0, 0, 0}, 1.0f, 1.0f, 0, GetJumpFlashTexList(f), &FlashFrames[f]};
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    hxRotateX(nullptr, 0x4000);
    LateDrawSprite3D(&sprite, 0, 0x20, kLatePlain);
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void JumpPanelFlashExec(Task* task) {
    if (++task->work->userByte >= kFlashFrames) {
        DestroyTask(task);
        return;
    }
    DrawJumpPanelFlash(task);
}

void JumpPanelFlashStart(Task* task) {
    for (int32_t i = 0; i < kFlashSprites; ++i) {
        const auto side = static_cast<int16_t>(32 + 8 * i);
        FlashFrames[i] = SpriteAnimEntry{
            side, side, static_cast<int16_t>(side / 2), static_cast<int16_t>(side / 2), 0, 0, 255, 255, 0};
    }
    task->exec = JumpPanelFlashExec;
    task->display = DrawJumpPanelFlash;
    DrawJumpPanelFlash(task);
}

void UpdateJumpPanelStandTime(Task* task) {
    TaskWork* w = task->work;
    const CollisionInfo* partner = w->collision != nullptr ? w->collision->lastPartner : nullptr;
    const int32_t n = PanelNumber(task);
    const bool player0 = partner != nullptr && partner->kind == 0 && partner->owner != nullptr &&
                         partner->owner->work != nullptr && PlayerNumberOf(partner->owner->work) == 0;
    if (player0 && n != 0 && n != 1) {
        if (w->user0.i < kStandMax) ++w->user0.i;
    } else {
        w->user0.i = 0;
    }
}

void DisplayJumpPanel(Task* task) {
    if (DrawsSkipped() || PlayerTaskWorks[0] == nullptr) return;
    const TaskWork* w = task->work;
    const int32_t n = PanelNumber(task);
    if (n == 0) return;
    const TaskWork* cam = CameraTaskWork;
    if (cam != nullptr) {
        const float dx = cam->position.x - w->position.x, dy = cam->position.y - w->position.y,
                    dz = cam->position.z - w->position.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) >= kPanelDrawDistance) return;
    }
    SaveControlFlags();
    hxSetControlFlags(kPanelControlFlags);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    SetTexList(GetJumpDigitTexList(n));
    DrawObjectClip(GetSetObjectModel(SetObjectModel::kJumpDigit), 1.0f);
    SetCommonTexList();
    DrawObjectPolySortedClip(GetSetObjectModel(SetObjectModel::kJumpPanel), 0, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}

void JumpPanelExec(Task* task) {
    if (CheckRangeOut(task)) return;
    UpdateJumpPanelStandTime(task);
    TaskWork* w = task->work;
    if (w->mode != kPanelUsed) RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
    DisplayJumpPanel(task);
}

void JumpPanelDestruct(Task* task) {
    const int32_t n = PanelNumber(task);
    if (n >= 0 && n < kJumpPanelChainLength && JumpPanelChain[n] == task) JumpPanelChain[n] = nullptr;
}

} // namespace

void ClearJumpPanelChain() {
    for (Task*& t : JumpPanelChain)
        t = nullptr;
}

int32_t IsOnJumpPanel(TaskWork* work) {
    if (work == nullptr || PlayerNumberOf(work) != 0) return 0;
    const Task* panel = TouchedPanel(work);
    return panel != nullptr && panel->work != nullptr && panel->work->id == kJumpPanelKindMark ? 1 : 0;
}

int32_t CheckJumpPanelHit(TaskWork* work) {
    if (IsOnJumpPanel(work)) {
        const Task* panel = TouchedPanel(work);
        if (PanelNumber(panel) == 0) {
            ClearJumpPanelMarks();
            return -1;
        }
        if (work->collision->lastPartnerShape == kLandingShape && panel->work->user0.i < kStandLimit)
            return 1;
        ClearJumpPanelMarks();
        return 0;
    }
    if (work == nullptr || PlayerNumberOf(work) != 0) return 0;
    ClearJumpPanelMarks();
    return 0;
}

void ActivateNextJumpPanel(TaskWork* work) {
    ClearJumpPanelMarks();
    Task* panel = work != nullptr ? TouchedPanel(work) : nullptr;
    if (panel == nullptr || panel->work == nullptr || panel->work->id != kJumpPanelKindMark) return;
    panel->work->mode = kPanelUsed;
    const int32_t n = PanelNumber(panel);
    int32_t next = n + 1;
    if (n >= kJumpPanelChainLength - 1 || JumpPanelChain[next] == nullptr) next = 0;
    // An empty slot to arm leaves the route without a target.
    if (JumpPanelChain[next] != nullptr) JumpPanelChain[next]->work->mode = kPanelArmed;
}

int32_t JumpPanelAimPlayer(TaskWork* t, MotionWork* m, PlayerWork* w) {
    Task* target = nullptr;
    for (Task* panel : JumpPanelChain) {
        if (panel == nullptr) return 0;
        if (panel->work->mode == kPanelArmed) {
            target = panel;
            break;
        }
    }
    if (target == nullptr || t == nullptr || m == nullptr || w == nullptr || t->collision == nullptr ||
        t->collision->shapeCount < 1)
        return 0;
    const TaskWork* pw = target->work;
    const VECTOR lift = TurnByAngles(pw->angle, VECTOR{0.0f, w->params.centreHeight + kAimLift, 0.0f}, true);
    const VECTOR aim{pw->position.x + lift.x, pw->position.y + lift.y, pw->position.z + lift.z};
    const VECTOR& centre = t->collision->shapes[0].offset;
    VECTOR d{aim.x - centre.x, aim.y - centre.y, aim.z - centre.z};
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float speed =
        std::sqrt(m->speed.x * m->speed.x + m->speed.y * m->speed.y + m->speed.z * m->speed.z);
    if (dist > 0.0f) d = VECTOR{d.x / dist, d.y / dist, d.z / dist};
    if (speed >= dist) {
        const VECTOR up = TurnByAngles(pw->angle, VECTOR{0.0f, kArrivalLift, 0.0f}, false);
        t->position = VECTOR{pw->position.x + up.x, pw->position.y + up.y, pw->position.z + up.z};
        t->angle = ANGLE3{pw->angle.x, -pw->angle.y, pw->angle.z};
        ResetPlayerVelocity(m, w);
        t->flags |= kTaskWorkOnObject;
        ClearJumpPanelMarks();
        if (Task* flash = CreateTask(kTaskFlagTaskWork, kFlashLevel, JumpPanelFlashStart)) {
            flash->work->position = t->position;
            flash->work->angle = pw->angle;
        }
        return 0;
    }
    float s = speed;
    if (s < kFlightStart)
        s = kFlightStart;
    else if (s < kFlightTop)
        s += kFlightStep;
    const VECTOR v{d.x * s, d.y * s, d.z * s};
    m->speed = v;
    t->position = VECTOR{t->position.x + v.x, t->position.y + v.y, t->position.z + v.z};
    const auto targetX =
        static_cast<int32_t>(std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.z))) * kRadiansToAngle);
    const auto targetY = static_cast<int32_t>(std::atan2(v.x, -v.z) * kRadiansToAngle);
    const auto targetZ = static_cast<int32_t>(-std::atan2(v.x, v.y) * kRadiansToAngle);
    t->angle.x = AdjustAngle(t->angle.x, targetX, kTurnStep);
    t->angle.y = AdjustAngle(t->angle.y, targetY, kTurnStep);
    t->angle.z = AdjustAngle(t->angle.z, targetZ, kTurnStep);
    VECTOR local = v;
    WorldToLocalVector(t, &local);
    w->localSpeed = local;
    return static_cast<int32_t>(dist / 9.0f);
}

int32_t GetLastUsedJumpPanel() {
    for (int32_t n = kJumpPanelChainLength - 1; n >= 0; --n)
        if (JumpPanelChain[n] != nullptr && JumpPanelChain[n]->work->mode == kPanelUsed) return n;
    return 0;
}

void ObjectJumpPanel(Task* task) {
    TaskWork* w = task->work;
    const float v = w->scale.x;
    const int32_t n =
        v >= static_cast<float>(kJumpPanelChainLength) || v < 0.0f ? 0 : static_cast<int32_t>(v);
    w->userWord = static_cast<int16_t>(n);
    w->user0.i = 0;
    if (n == 0)
        CreateCollision(task, &kStartMarkerShape, 1, kPanelKind);
    else
        CreateCollision(task, kPanelShapes, 2, kPanelKind);
    SetCollisionRadius(w->collision, kPanelRadius);
    JumpPanelChain[n] = task;
    KeepTaskPointer(&JumpPanelChain[n]);
    w->id = kJumpPanelKindMark;
    w->mode = kPanelPlain;
    task->exec = JumpPanelExec;
    task->display = DisplayJumpPanel;
    task->destructor = JumpPanelDestruct;
}
