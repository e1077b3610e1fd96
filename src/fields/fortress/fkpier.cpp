/*
 * Runs a pier as a state machine that does nothing until FKFieldIsDown returns non-zero. The first
 * active frame makes two child tasks, a land object and a vessel, and later frames watch two stair
 * triggers. Touching one takes control from player 1, fades to black, moves the player to the
 * other end and fades back before control returns. The sign of the pier's x mirrors the trigger
 * and landing positions, so both piers share one code path. Direction and fade level stay in the
 * task's work, where the draw and the two getters at the end read them.
 */
#include "fields/fortress/fkpier.h"

#include "collision/dynamicland.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkexits.h"
#include "fields/fortress/fkfield.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kPierModel = 47, kPierLand = 49;
constexpr uint32_t kPierLandFlags = 1, kSkipChildren = 0x10;
constexpr float kLandReachBelow = 400.0f, kLandReachNear = 60.0f;
constexpr int32_t kVesselHeading = 0x4000;
constexpr VECTOR kBoatAt{587.0f, 416.0f, -702.0f}, kRaftAt{-596.0f, 417.0f, -744.0f};
constexpr int16_t kSettleFrames = 10, kDarkFrames = 25;
constexpr float kTriggerRadius = 10.0f, kTriggerHeight = 30.0f;
constexpr float kUpperX = 326.0f, kUpperY = 570.0f, kLowerX = 515.0f, kLowerY = 438.0f, kStairZ = -723.0f;
constexpr float kLandingX = 548.0f, kLandingY = 424.6f, kLandingAboveY = 550.0f, kLandingSide = 22.0f;
constexpr float kTopX = 306.0f, kTopY = 570.0f, kTopZ = -722.0f;
constexpr float kFadeStep = 0.02f;
// Fifty steps of 0.02 reach the end even where the float sum falls a hair short of it.
constexpr float kFadeEnd = 0.001f;
constexpr float kScreenWidth = 640.0f, kScreenHeight = 480.0f, kFadeDepth = 22038.0f;
constexpr int32_t kBlendSource = 8, kBlendDestination = 6;
constexpr uint8_t kHeldAction = 1;
constexpr uint16_t kHeldClears = 0x100 | 0x400 | 0x2000;
enum : uint8_t { kPierSetup = 0 };
enum : uint8_t { kGoingDown = 1, kGoingUp = 2 };

// Pier work: mode; subMode the direction; userWord the counter; user1 the fade.
float Side(const TaskWork* w) {
    // An x of exactly 0 counts as west, so the result is never 0 and the mirrored x positions
    // cannot collapse onto the middle.
    return w->position.x > 0.0f ? 1.0f : -1.0f;
}

// The pier's land: solid while player 1 is within 400 below the pier, or within 60 otherwise.
void PierLandExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    const bool below = p != nullptr && w->position.y > p->position.y;
    // Only the result 1 turns the land on. With player 1 straight below at a distance of 100 the
    // reach is 400 and the land is solid; at 100 straight above the reach is 60 and it is off.
    if (IsPlayerInSphere(&w->position, below ? kLandReachBelow : kLandReachNear) == 1)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Without a task or a model the pier simply runs on without land. The node and the destructor
// belong to the child task, not to the pier, so the cleanup comes with the end of the child.
void MakeLand(Task* pier) {
    Task* land = CreateChildTask(kTaskFlagTaskWork, PierLandExec, pier);
    const OBJECT* model = FKObject(kPierLand);
    if (land == nullptr || model == nullptr) return;
    if (OBJECT* node = FKAddLand(model, land, kPierLandFlags)) {
        node->flags |= kSkipChildren;
        land->work->user0.p = node;
    }
    land->destructor = FreeObjectLand;
}

void MakeVessel(Task* pier, float side) {
    const bool boat = side > 0.0f;
    Task* vessel = CreateChildTask(kTaskFlagTaskWork, boat ? FKBoatLoader : FKRaftLoader, pier);
    if (vessel == nullptr) return;
    // The two places are not exact mirrors of each other (587 against -596 in x), so each vessel
    // has its own constant instead of a product with the side.
    vessel->work->position = boat ? kBoatAt : kRaftAt;
    vessel->work->angle = {0, kVesselHeading, 0};
}

bool InUpperTrigger(float s) {
    const VECTOR at{kUpperX * s, kUpperY, kStairZ};
    return IsPlayerInCylinder(&at, kTriggerRadius, kTriggerHeight) != 0;
}

bool InLowerTrigger(float s) {
    const VECTOR at{kLowerX * s, kLowerY, kStairZ};
    return IsPlayerInCylinder(&at, kTriggerRadius, kTriggerHeight) != 0;
}

// Player 1 stands where it is: its action, the roll, hold and attachment bits, its speeds and push.
void HoldPlayerStill() {
    TaskWork* w = PlayerTaskWorks[0];
    if (w == nullptr) return;
    w->mode = kHeldAction;
    w->flags &= static_cast<uint16_t>(~kHeldClears);
    // The records are tested one by one, so a missing one does not keep the others from being
    // stilled.
    if (Task* t = GetPlayerTask(0); t != nullptr && t->motionWork != nullptr) {
        t->motionWork->speed = {0.0f, 0.0f, 0.0f};
        t->motionWork->push = {0.0f, 0.0f, 0.0f};
    }
    if (PlayerWork* p = GetPlayerWork(0)) {
        p->localSpeed = {0.0f, 0.0f, 0.0f};
        p->frameVector = {0.0f, 0.0f, 0.0f};
    }
}

void DrawPier(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    if (OBJECT* pier = FKObject(kPierModel)) {
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(pier, 1.0f);
        hxPopMatrix1();
    }
    // Opacity is the complement of the fade level: a user1 of 0.5 gives 127, which lands in the
    // top byte as 0x7F000000. The clamp keeps the value inside that byte whatever the float
    // rounding does.
    if (w->mode == FKPierDark || w->mode == FKPierFadingIn || w->mode == FKPierFadingOut) {
        const float a = std::clamp(1.0f - w->user1.f, 0.0f, 1.0f);
        SetBlendMode(0, kBlendSource);
        SetBlendMode(1, kBlendDestination);
        LateDrawRect2D(0.0f, 0.0f, kScreenWidth, kScreenHeight, kFadeDepth,
                       static_cast<uint32_t>(a * 255.0f) << 24, kLatePlain);
    }
}

} // namespace

void FKPierExec(Task* task) {
    if (FKFieldIsDown() == 0) return; // nothing at all while the fortress flies
    TaskWork* w = task->work;
    const float s = Side(w);
    switch (w->mode) {
    case kPierSetup:
        MakeLand(task);
        MakeVessel(task, s);
        w->userWord = kSettleFrames;
        task->display = DrawPier;
        w->mode = FKPierReady;
        break;
    // The wait and the trigger test keep a new ride from starting where the last one ended. From
    // 10 the counter uses up ten frames, and the triggers are first tested on the eleventh.
    case FKPierReady:
        if (w->userWord > 0)
            --w->userWord;
        else if (!InUpperTrigger(s) && !InLowerTrigger(s))
            w->mode = FKPierWatching;
        break;
    // The upper trigger wins if both match. With neither hit, the break leaves the switch before
    // control is taken away.
    case FKPierWatching:
        if (InUpperTrigger(s))
            w->subMode = kGoingDown;
        else if (InLowerTrigger(s))
            w->subMode = kGoingUp;
        else
            break;
        DisablePlayerControl(0);
        w->user1.f = 1.0f;
        w->mode = FKPierFadingOut;
        break;
    case FKPierFadingOut:
        HoldPlayerStill();
        w->user1.f -= kFadeStep;
        if (w->user1.f <= kFadeEnd) {
            w->user1.f = 0.0f;
            // Going down, player 1 is first put above the landing, at (548, 550, -701) for the
            // east pier and (-548, 550, -745) for the west one. Going up, the player stays below
            // until the dark frames are over.
            if (w->subMode == kGoingDown)
                SetPlayerPosition(0, kLandingX * s, kLandingAboveY, kStairZ + kLandingSide * s);
            w->userWord = kDarkFrames;
            w->mode = FKPierDark;
        }
        break;
    case FKPierDark:
        // The count reaches 0 on the twenty-fifth dark frame, and only then is player 1 put at the
        // final place, while user1 is still 0 and the screen black.
        if (--w->userWord > 0) break;
        if (w->subMode == kGoingDown)
            SetPlayerPosition(0, kLandingX * s, kLandingY, kStairZ + kLandingSide * s);
        else
            SetPlayerPosition(0, kTopX * s, kTopY, kTopZ);
        w->mode = FKPierFadingIn;
        break;
    case FKPierFadingIn:
        w->user1.f += kFadeStep;
        if (w->user1.f >= 1.0f - kFadeEnd) {
            w->user1.f = 1.0f;
            // Control returns only here, once the picture is fully clear, which pairs with the
            // disabling at the start of the ride.
            EnablePlayerControl(0);
            w->userWord = kSettleFrames;
            w->mode = FKPierReady;
        }
        break;
    default:
        break;
    }
    DrawPier(task);
    // Running the children from here means that the early return at the top holds back the land
    // and the vessel too.
    RunChildTasks(task);
}

float FKPierFade(const Task* pier) {
    return pier != nullptr ? pier->work->user1.f : 1.0f;
}

// The direction is not reset after a ride, so it tells which way the latest one went, not that one
// is under way. A null pier gives 0.
int32_t FKPierDirection(const Task* pier) {
    return pier != nullptr ? pier->work->subMode : 0;
}
