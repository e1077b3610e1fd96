/*
 * Runs one state machine for all three doors: the loaders differ only in the index they hand to
 * DoorLoad, which keeps it in the work's id. HotelDoorExec takes a door from locked through
 * closed, opening, open and closing, draws it and registers the collision for that state. Frame()
 * is the one measure of how far a door stands open, read by the drawing and the swinging collision
 * alike. PoolState is written for the pool door only and handed out by QMPoolDoorState; it tells
 * the state in which the exec began, not the one it has just chosen.
 */
#include "fields/city/cityhoteldoors.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/citydoors.h"
#include "fields/city/cityfield.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kDoorKind = 4;
constexpr int32_t kShapes = 9;
constexpr int32_t kLeafShapes = 6; // the four leaf halves and the two posts
constexpr int32_t kDoorwayShape = 6, kLeftPillar = 7, kRightPillar = 8;
constexpr float kOpenRadius = 20.0f;
constexpr int32_t kSwingAngle = 12743; // 70 degrees at the last frame
constexpr float kLeafHalf = 6.25f, kHingeX = 25.0f;
constexpr uint32_t kUnlitBit = 0x02000000u;
constexpr int32_t kOutsideAreaA = 1, kOutsideAreaB = 3;
constexpr int32_t kNoFlag = -1, kAlways = -2;
constexpr int32_t kCharacters = 8;
// 35 steps of 0.2 reach 7 (and 0 again) only within the rounding of single precision.
constexpr float kStepSlack = 0.001f;

int32_t PoolState = PoolDoorShut;

constexpr CollisionShape Box(float x, float halfWidth) {
    return CollisionShape{0, ShapeBox, 0x77, 0xE0, 0, {x, 12.5f, 0.0f}, halfWidth, 12.5f, 1.0f, 0, {0, 0, 0}};
}
constexpr CollisionShape Pillar(float x) {
    return CollisionShape{0, ShapeCylinder, 0x77, 0xE0, 0, {x, 12.5f, 0.0f}, 8.0f, 12.5f, 0.0f, 0, {0, 0, 0}};
}
// The index constants fix this order: 0 to 3 are the leaf halves from left to right, 4 and 5 the
// posts, 6 the closed doorway, 7 and 8 the pillars. SwingCollision moves entries 0 to 3 by number.
const CollisionShape kDoorShapes[kShapes] = {
    Box(-18.75f, 6.25f), Box(-6.25f, 6.25f), Box(6.25f, 6.25f), Box(18.75f, 6.25f), Box(-27.5f, 2.5f),
    Box(27.5f, 2.5f),    Box(0.0f, 30.0f),   Pillar(-30.0f),    Pillar(30.0f),
};

// The flag per door and character (kNoFlag never, kAlways at once).
constexpr int32_t kRules[3][kCharacters] = {
    {129, kNoFlag, 193, 257, kNoFlag, 320, 384, 448},
    {134, kNoFlag, 194, 258, kNoFlag, 321, kNoFlag, 449},
    {kAlways, kNoFlag, kAlways, kAlways, kNoFlag, kAlways, kAlways, 454},
};

float& Frame(TaskWork* w) {
    return w->user0.f;
}

// The leaf halves keep their last swung offsets while disabled; that does no harm, as
// SwingCollision places them anew before it registers them.
void ShutCollision(TaskWork* w) {
    for (int32_t n = 0; n < kLeafShapes; ++n)
        DisableCollisionShape(w, n);
    for (int32_t n = kDoorwayShape; n <= kRightPillar; ++n)
        EnableCollisionShape(w, n);
    RegisterCollision(w);
}

void SwingCollision(TaskWork* w) {
    DisableCollisionShape(w, kDoorwayShape);
    for (int32_t n = 0; n < kLeafShapes; ++n)
        EnableCollisionShape(w, n);
    EnableCollisionShape(w, kLeftPillar);
    EnableCollisionShape(w, kRightPillar);
    // Each leaf folds in its middle: its halves turn by opposite angles and share one z offset.
    // Frame 0 gives u = 6.25 and x = -18.75, -6.25, 6.25 and 18.75, the places in kDoorShapes. At
    // 70 degrees u is about 2.14, so the left halves stand near -22.9 and -18.6 with z near 5.9.
    const int32_t a = static_cast<int32_t>(std::floor(Frame(w) * kSwingAngle / (kCityDoorFrames - 1)));
    const float u = kLeafHalf * hxCos(a), wz = kLeafHalf * hxSin(a);
    const float x[4] = {u - kHingeX, 3.0f * u - kHingeX, kHingeX - 3.0f * u, kHingeX - u};
    const int32_t turn[4] = {-a, a, -a, a};
    for (int32_t n = 0; n < 4; ++n) {
        CollisionShape* s = GetCollisionShape(w, n);
        if (s == nullptr) continue;
        s->offset.x = x[n];
        s->offset.z = wz;
        s->rot.y = turn[n];
    }
    RegisterCollision(w);
}

bool PlayerNear(const TaskWork* w) {
    return IsPlayerInSphere(&w->position, kOpenRadius) != 0;
}

// The published values are numbered differently from the modes (closing is 2 here but 4 as a
// mode), so w->mode cannot be published as it is.
void SetPool(const TaskWork* w, int32_t state) {
    if (w->id == HotelPool) PoolState = state;
}

void DoorLoad(Task* task, int32_t which) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (CreateCollision(task, kDoorShapes, kShapes, kDoorKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    CalcCollisionRadius(w);
    w->id = static_cast<uint8_t>(which);
    w->userByte = 0;
    Frame(w) = 0.0f;
    if (which == HotelPool) PoolState = PoolDoorShut;
    // A door whose rule already holds skips the locked state and starts closed.
    const bool open = HotelDoorRule(which, GetPlayerCharacter(0)) != 0;
    w->mode = open ? kHotelDoorClosed : which == HotelPool ? kHotelDoorPoolLocked : kHotelDoorLocked;
    task->exec = HotelDoorExec;
    task->display = HotelDoorDraw;
    task->destructor = FreeChildTasksStub;
}

} // namespace

// Rows are doors and columns are characters: character 2 needs flag 193 at the front door and no
// flag at the pool, while character 1 is refused at all three. An index outside the table gives 0.
int32_t HotelDoorRule(int32_t which, int32_t character) {
    if (which < HotelFront || which > HotelPool || character < 0 || character >= kCharacters) return 0;
    const int32_t flag = kRules[which][character];
    if (flag == kAlways) return 1;
    return flag != kNoFlag && GetEventFlag(flag) != 0 ? 1 : 0;
}

void HotelFrontLoad(Task* task) {
    DoorLoad(task, HotelFront);
}

void HotelBackLoad(Task* task) {
    DoorLoad(task, HotelBack);
}

void HotelPoolLoad(Task* task) {
    DoorLoad(task, HotelPool);
}

void HotelDoorExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kHotelDoorPoolLocked) {
        // The pool door's own locked state: no range-out test.
        PoolState = PoolDoorShut;
        if (HotelDoorRule(HotelPool, GetPlayerCharacter(0)) != 0) w->mode = kHotelDoorClosed;
        HotelDoorDraw(task);
        ShutCollision(w);
        return;
    }
    if (CheckRangeOut(task) != 0) return;
    switch (w->mode) {
    case kHotelDoorLocked:
        SetPool(w, PoolDoorShut);
        // The exec tests the rule only in the locked modes. A door that has reached closed answers
        // to PlayerNear alone, even if the character or the flags change later.
        if (HotelDoorRule(w->id, GetPlayerCharacter(0)) != 0) w->mode = kHotelDoorClosed;
        ShutCollision(w);
        HotelDoorDraw(task);
        break;
    case kHotelDoorClosed:
        SetPool(w, PoolDoorShut);
        HotelDoorDraw(task);
        if (PlayerNear(w)) {
            w->mode = kHotelDoorOpening;
            if (Frame(w) == 0.0f) PlaySE(kHotelDoorSound, w, 0, 0);
        }
        ShutCollision(w);
        break;
    case kHotelDoorOpening:
        SetPool(w, PoolDoorOpening);
        HotelDoorDraw(task);
        Frame(w) += kHotelDoorStep;
        if (Frame(w) >= kHotelDoorOpenFrame - kStepSlack) {
            // The exact constant is stored because the closing state compares the frame with it by
            // == to play the sound on its first step.
            Frame(w) = kHotelDoorOpenFrame;
            w->userByte = kHotelDoorHold;
            w->mode = kHotelDoorOpen;
        }
        SwingCollision(w);
        break;
    case kHotelDoorOpen:
        SetPool(w, PoolDoorOpen);
        HotelDoorDraw(task);
        // The hold runs down whether or not a player is near; one who still stands there is
        // noticed in the first closing frame.
        if (w->userByte > 0) --w->userByte;
        if (w->userByte == 0) w->mode = kHotelDoorClosing;
        SwingCollision(w);
        break;
    case kHotelDoorClosing:
        SetPool(w, PoolDoorClosing);
        HotelDoorDraw(task);
        if (PlayerNear(w)) {
            // Reopening goes on from the present frame without a sound. From frame 7 the next step
            // is clamped to 7 again and a new hold of 90 begins.
            w->mode = kHotelDoorOpening;
        } else {
            if (Frame(w) == kHotelDoorOpenFrame) PlaySE(kHotelDoorSound, w, 0, 0);
            Frame(w) -= kHotelDoorStep;
            if (Frame(w) <= kStepSlack) {
                Frame(w) = 0.0f;
                w->mode = kHotelDoorClosed;
            }
        }
        SwingCollision(w);
        break;
    default:
        break;
    }
}

void HotelDoorDraw(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    ACTION* action = GetCityHotelDoorAction();
    if (action == nullptr || action->object == nullptr) return;
    const int32_t area = GetGameState().act & 0xFF;
    const bool poolOutside = w->id == HotelPool && QMFieldHotelZone() == 0;
    const bool outside = area == kOutsideAreaA || area == kOutsideAreaB || poolOutside;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // All doors draw through the same action, so the model has to be chosen before each draw.
    action->object->model = GetCityHotelDoorModel(outside ? 0 : 1);
    SetLevelTexList();
    // Only the pool door seen from outside the hotel zone is drawn with the current material
    // attributes; the others add kUnlitBit between a save and a restore, so it does not reach
    // later draws.
    if (poolOutside) {
        DrawActionSortedEx(action, Frame(w), 0, 0);
    } else {
        SaveMaterialAttr();
        EnableMaterialAttr(0, kUnlitBit);
        DrawActionSortedEx(action, Frame(w), 0, 0);
        RestoreMaterialAttr();
    }
    hxPopMatrix1();
}

void RoukaLoad(Task* task) {
    DeleteSetObject(task);
}

int32_t QMPoolDoorState() {
    return PoolState;
}
