// The landing walker: the ground probe, the drop, the landing motion with its dust, the shadow and the draw
// with the rider on node 3.
#include "event/eventwalker.h"

#include "collision/landray.h"
#include "collision/shadow.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>

namespace {

// Sub-mode of a landing: whether its dust has been thrown up.
enum WalkerDustMode : uint8_t { kWalkerNoDust = 0, kWalkerDustMade = 1 };

constexpr int32_t kTaskLevel = 5;
constexpr int32_t kLitSet = 2;
constexpr int32_t kSortFlags = 0;

// The walker's model: a jointed figure and its 60-frame landing motion; the rider sits on node 3.
constexpr int32_t kNodes = 12;
constexpr int32_t kVariant = 7710;
constexpr int32_t kRiderVariant = 7711;
constexpr int32_t kLandingFrames = 60;
constexpr int32_t kRiderNode = 3;
constexpr const char* kWalkerTexList = "EV_WALKER";
constexpr const char* kRiderTexList = "EV_RIDER";

constexpr float kStartFrame = 40.0f;
constexpr float kFrameStep = 0.2f;
constexpr float kGravity = 0.09f;
constexpr float kProbeReach = 1000.0f;
constexpr float kRayLimit = 400.0f; // the land ray's longest cast
// With 60 frames the dust window lies strictly between motion frames 45 and 46.
constexpr float kDustFrom = kLandingFrames - 15.0f;
constexpr float kDustTo = kLandingFrames - 14.0f;

// The shadow flags (the TaskWork's fourth byte).
constexpr uint8_t kNoShadow = 1;
constexpr uint8_t kShadow = 2;

// MotionWork words: shadow size and height, the ground height.
constexpr int32_t kWordShadowSize = 0;
constexpr int32_t kWordShadowHeight = 1;
constexpr int32_t kWordGround = 2;
constexpr int32_t kWordPuffs = 3;

// Dust: the feet in the walker's frame, 15 puffs on a circle of radius 10 moving out by 2 a frame.
constexpr VECTOR kFeet[4] = {
    {-34.7f, 0.0f, 51.4f}, {34.7f, 0.0f, 51.4f}, {-34.7f, 0.0f, -51.4f}, {34.7f, 0.0f, -51.4f}};
constexpr int32_t kPuffsPerFoot = 15;
constexpr int32_t kPuffAngleStep = 4096;
constexpr float kPuffRadius = 10.0f;
constexpr float kPuffSpeed = 2.0f;
constexpr SpriteEffectParams kDust = {3.0f, 0.03f, 0.09f, 0.09f, 0.025f, {}, {}, 0.3f, 0.8f, 0.8f, 1.0f};

// A handle, not a pointer, so every use looks the task up again and has to handle null.
TaskHandle g_slot;

// Built on the first call and shared from then on. The motion frame lives in the task, so nothing
// here changes between draws.
ACTION* Landing() {
    static ACTION action{GetLinkedFigure(kNodes, kVariant),
                         BuildSwayMotion(kNodes, kVariant, kLandingFrames)};
    return &action;
}

float& Frame(TaskWork* w) {
    return w->user0.f;
}
float& FallSpeed(TaskWork* w) {
    return w->user1.f;
}
TaskWord& Word(Task* task, int32_t i) {
    return task->motionWork->words[i];
}

// Rotations do not commute: Dust and Display must both turn in this z, x, y order, or the puffs
// would miss the drawn feet.
void Turn(const TaskWork* w) {
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

// The ground straight below within the probe's reach, cast in pieces the land ray can take.
bool GroundBelow(const VECTOR& from, float* height) {
    // Casts run from the top down with lengths 400, 400 and 200, starting 0, 400 and 800 below the
    // point, so the first hit is the nearest ground. Without a hit `height` is left untouched.
    for (float done = 0.0f; done < kProbeReach; done += kRayLimit) {
        LandRayQuery q{};
        q.length = std::min(kRayLimit, kProbeReach - done);
        q.origin = VECTOR{from.x, from.y - done, from.z};
        q.direction = VECTOR{0.0f, -1.0f, 0.0f};
        if (RayCastLand(&q) != 0) {
            *height = q.point.y;
            return true;
        }
    }
    return false;
}

void Dust(Task* task) {
    const TaskWork* w = task->work;
    MATRIX unit;
    hxUnitMatrix(&unit);
    // Starting from a unit matrix, the walker's move and turn take each foot to world space, free
    // of whatever was on the stack before.
    hxPushMatrix(&unit);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    Turn(w);
    static SpriteEffectParams shared;
    for (const VECTOR& foot : kFeet) {
        VECTOR centre;
        hxTransformPoint(nullptr, &foot, &centre);
        for (int32_t k = 0; k < kPuffsPerFoot; ++k) {
            const int32_t e = kPuffAngleStep * k;
            // Refilled for every puff, since the position and velocity of the previous one were
            // written over it. Puff 0 has angle 0, so it starts 10 along x from the foot and moves
            // 2 a frame that way.
            shared = kDust;
            shared.position =
                VECTOR{centre.x + kPuffRadius * hxCos(e), centre.y, centre.z + kPuffRadius * hxSin(e)};
            shared.velocity = VECTOR{kPuffSpeed * hxCos(e), 0.0f, kPuffSpeed * hxSin(e)};
            CreateSmokeEx(&shared);
            ++Word(task, kWordPuffs).i;
        }
    }
    hxPopMatrix1();
}

void Display(Task* task) {
    TaskWork* w = task->work;
    SetupLighting(kLitSet);
    SetTexList(GetLinkedTexList(kWalkerTexList));
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    Turn(w);
    ACTION* landing = Landing();
    DrawActionPolySortedEx(landing, Frame(w), kSortFlags, 0);
    SetTexList(GetLinkedTexList(kRiderTexList));
    MATRIX unit;
    hxUnitMatrix(&unit);
    // Worked out from a unit matrix, the seat is relative to the walker. Multiplying it onto the
    // stacked matrix, which still holds the walker's place and turn, puts the rider on the moving
    // node; without a node matrix the rider is not drawn.
    CalcMotionMatrices(&unit, landing, Frame(w), kRiderNode, nullptr);
    MATRIX seat;
    if (GetMotionNodeMatrix(kRiderNode, &seat) != 0) {
        hxMultiplyMatrix(nullptr, &seat);
        DrawObjectClip(GetLinkedObject(kRiderVariant), 1.0f);
    }
    hxPopMatrix1();
    SetupLighting(0);
}

void Exec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kWalkerSetUp: {
        // This case must run before another mode is set: it alone stores the ground height and the
        // display function that the later steps rely on.
        w->mode = kWalkerWait;
        FallSpeed(w) = 0.0f;
        Frame(w) = kStartFrame;
        float ground = 0.0f;
        if (!GroundBelow(w->position, &ground)) {
            DebugPrintf("EV_CreateLandingWalker: no ground below\n");
            // The slot is emptied before the task goes, and the return keeps the code below from
            // touching a destroyed task.
            if (TaskFromHandle(g_slot) == task) g_slot = TaskHandle{};
            DestroyTask(task);
            return;
        }
        Word(task, kWordGround).f = ground;
        task->display = Display;
        break;
    }
    case kWalkerDrop:
        // Speed grows before the move, so the steps are 0.09, 0.18, 0.27 and so on. The walker is
        // put exactly on the ground once it passes below it.
        FallSpeed(w) += kGravity;
        w->position.y -= FallSpeed(w);
        if (w->position.y < Word(task, kWordGround).f) {
            w->position.y = Word(task, kWordGround).f;
            w->mode = kWalkerLanding;
        }
        break;
    case kWalkerLanding:
        // From frame 40 at 0.2 a call, the motion passes 59 after about 95 calls, then goes back
        // to frame 0.
        Frame(w) += kFrameStep;
        if (Frame(w) > kLandingFrames - 1.0f) {
            Frame(w) = 0.0f;
            w->mode = kWalkerLanded;
        }
        // About five calls fall inside the window at this step; the sub-mode lets only the first
        // throw dust, and as nothing resets it, a walker does so once in its life.
        if (w->subMode == kWalkerNoDust && Frame(w) > kDustFrom && Frame(w) < kDustTo) {
            Dust(task);
            w->subMode = kWalkerDustMade;
        }
        break;
    case kWalkerLanded:
        // Landed lasts a single frame, so a script polling for it has to look every frame.
        w->mode = kWalkerWait;
        break;
    default:
        break;
    }
    if (task->display == nullptr) return;
    if (w->userByte == kShadow) {
        const ANGLE3 level{};
        // Uses the stored ground height rather than the walker's own y, so the shadow stays down
        // while the walker falls.
        const VECTOR at{w->position.x, Word(task, kWordGround).f + Word(task, kWordShadowHeight).f,
                        w->position.z};
        DrawShadowAt(&level, &at, Word(task, kWordShadowSize).f);
    }
    Display(task);
}

void Release(Task* task) {
    // Creating another walker overwrites the slot, so an older one that ends must not clear the
    // newer one's handle.
    if (TaskFromHandle(g_slot) == task) g_slot = TaskHandle{};
}

Task* Live(const char* operation) {
    Task* task = TaskFromHandle(g_slot);
    if (task == nullptr) DebugPrintf("%s: no walker\n", operation);
    return task;
}

} // namespace

// Only places the task; the ground is probed on its first run, where it may destroy itself.
// Callers should fetch it again through EV_GetLandingWalker rather than keep this pointer.
Task* EV_CreateLandingWalker(float x, float y, float z, int32_t ax, int32_t ay, int32_t az) {
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kTaskLevel, Exec);
    if (task == nullptr) {
        DebugPrintf("EV_CreateLandingWalker: no task\n");
        return nullptr;
    }
    task->destructor = Release;
    TaskWork* w = task->work;
    w->position = VECTOR{x, y, z};
    w->angle = ANGLE3{ax, ay, az};
    w->mode = kWalkerSetUp;
    w->userByte = kNoShadow;
    g_slot = MakeTaskHandle(task);
    return task;
}

void EV_LandingWalkerSetMode(int32_t mode) {
    if (Task* task = Live("EV_LandingWalkerSetMode")) task->work->mode = static_cast<uint8_t>(mode);
}

void EV_LandingWalkerShadow(float size, float height) {
    Task* task = Live("EV_LandingWalkerShadow");
    if (task == nullptr) return;
    // Turning the shadow off leaves the stored size and height alone; only the flag decides
    // whether it is drawn.
    if (size > 0.0f) {
        task->work->userByte = kShadow;
        Word(task, kWordShadowSize).f = size;
        Word(task, kWordShadowHeight).f = height;
    } else {
        task->work->userByte = kNoShadow;
    }
}

void EV_DeleteLandingWalker() {
    if (Task* task = Live("EV_DeleteLandingWalker")) DestroyTask(task);
    g_slot = TaskHandle{};
}

Task* EV_GetLandingWalker() {
    return TaskFromHandle(g_slot);
}

WalkerView EV_LandingWalkerView() {
    WalkerView view{};
    Task* task = TaskFromHandle(g_slot);
    // Without a walker the view stays zeroed, so its mode reads as kWalkerSetUp; test the task
    // first.
    if (task == nullptr) return view;
    TaskWork* w = task->work;
    view = WalkerView{task,
                      w->mode,
                      Frame(w),
                      Word(task, kWordGround).f,
                      w->subMode != kWalkerNoDust,
                      Word(task, kWordPuffs).i};
    return view;
}
