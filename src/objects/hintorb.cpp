/*
 * Drives a light orb that plays a hint, in two forms that share their steps. ObjectHintOrb is the
 * exec of the placed orb until its hint is available and player 1 is near; HintOrbExec then takes
 * it through appear, wait, circle, leave and hidden, and hands back. CreateFollowSparkle starts
 * the other form beside the player, and FollowSparkleExec runs it to its end. OrbState carries the
 * hint, orbit phase and speed from step to step, and userByte tells Circle when the message is
 * over.
 */
#include "objects/hintorb.h"

#include "Advertise/hints.h"
#include "gameheap.h"
#include "lib3d/trig.h"
#include "modedispatch.h"
#include "objects/sparkle.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

enum : uint8_t {
    kModeAppear = 0,
    kModeWait = 1,
    kModeCircle = 2,
    kModeLeave = 3,
    kModeHidden = 4,
};
// The follow sparkle's modes.
enum : uint8_t {
    kFollowAppear = 0,
    kFollowCircle = 1,
    kFollowLeave = 2,
    kFollowFade = 3,
};
enum : uint8_t {
    kKindPlaced = 0,
    kKindFollow = 1,
};

constexpr int32_t kOrbLevel = 3;
constexpr float kNearSq = 115600.0f; // 340
constexpr float kTouchSq = 225.0f;   // 15
constexpr int16_t kAppearFrames = 60;
constexpr int16_t kFollowAppearFrames = 24;
constexpr int16_t kLeaveFrames = 240;
constexpr int16_t kHiddenFrames = 300;
constexpr float kFullSize = 4.0f;
constexpr float kRestIntensity = 0.8f;
constexpr int32_t kPhaseStep = 695;
constexpr float kLeaveAccel = 0.0791667f;
constexpr float kOrbitRadius = 15.0f;
constexpr int32_t kSoundTouch = 6;
constexpr int32_t kSoundLeave = 760;
constexpr float kPi = 3.14159265f;

// What an orb keeps beside its TaskWork (mode, kind in subMode, the message-busy byte in userByte, the
// timer in userWord, the sparkle in user0, size and intensity in scale.x and scale.y, the hint number in
// scale.z): the hint record, the orbit phase, the leave speed and the placed orb's home.
struct OrbState {
    HintRecord hint;
    int32_t phase = 0;
    float speed = 0.0f;
    VECTOR home{};
    bool homeTaken = false;
};

Task* g_follow = nullptr;

OrbState* State(Task* task) {
    return static_cast<OrbState*>(task->work->user1.p);
}

Task*& Sparkle(Task* task) {
    return *reinterpret_cast<Task**>(&task->work->user0.p);
}

const TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// Infinity when there is no player, so that both distance tests fail and the orb stays as it is.
float DistSqToPlayer1(const TaskWork* w) {
    const TaskWork* p = Player1();
    if (p == nullptr) return INFINITY;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz;
}

void MoveToward(TaskWork* w, VECTOR target, float step) {
    VECTOR d = target;
    VectorDirScaled(&w->position, &d, step);
}

// One step along the orbit around player 1: the phase moves on and the orb 1 unit toward its point.
void StepOrbit(Task* task) {
    OrbState* s = State(task);
    s->phase += kPhaseStep;
    VECTOR p{};
    GetOrbitPoint(&p, s->phase);
    MoveToward(task->work, p, 1.0f);
}

void UpdateSparkle(Task* task) {
    SetSparkleParams(Sparkle(task), task->work->scale.x, task->work->scale.y);
}

// g_follow is cleared just when it still names this task, so an older follow sparkle that ends
// late does not wipe out the pointer to a newer one.
void OrbDestructor(Task* task) {
    StopOwnerSE(task);
    ClearMessageBusyFlag(&task->work->userByte);
    if (OrbState* s = State(task)) GameFree(s);
    task->work->user1.p = nullptr;
    if (task == g_follow) g_follow = nullptr;
}

void StartHint(Task* task) {
    task->work->userByte = 0;
    SetMessageBusyFlag(&task->work->userByte);
    ShowHint(&State(task)->hint);
}

// Shared circling: around player 1 until the message has ended, then off to the leave.
bool Circle(Task* task) {
    TaskWork* w = task->work;
    OrbState* s = State(task);
    StepOrbit(task);
    if (w->userByte != 0) return false;
    ClearPlayerLookAt(0);
    w->userWord = kLeaveFrames;
    s->speed = 1.0f;
    PlaySEFollow(kSoundLeave, task, 1, 0, -1, w);
    return true;
}

// Shared leave: a widening spiral with bursts; true when the 240 frames are over.
bool Leave(Task* task) {
    TaskWork* w = task->work;
    OrbState* s = State(task);
    // Takes the speed from 1 to about 20 over the leave, as 240 * 0.0791667 = 19.
    s->speed += kLeaveAccel;
    // One unit of arc on the 15-unit circle is 180 / (15 pi) = 12 / pi degrees, so the phase
    // advances by `speed` units of arc; 65536 / 360 turns degrees into angle units. The first
    // frame, at speed 1.079, adds 750.
    s->phase += static_cast<int32_t>(std::trunc(12.0f * s->speed / kPi * 65536.0f / 360.0f));
    const TaskWork* p = Player1();
    // Without a player the orb stands still, but the countdown below goes on and the leave still
    // ends.
    if (p != nullptr)
        MoveToward(w,
                   {p->position.x + kOrbitRadius * hxSin(s->phase), w->position.y + 0.5f,
                    p->position.z + kOrbitRadius * hxCos(s->phase)},
                   s->speed);
    if (w->userWord % 2 == 0) CreateSparkleBurst(Sparkle(task));
    return --w->userWord <= 0;
}

// Of the 60 frames, 59 add to size, intensity and height and the last sets the exact end values:
// 59 / 15 = 3.93 becomes 4, and 59 / 75 = 0.79 becomes 0.8. The orb has then risen about 19.7,
// which is why Hidden needs the stored home.
void Appear(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord <= 0) {
        w->scale.x = kFullSize;
        w->scale.y = kRestIntensity;
        w->mode = kModeWait;
    } else {
        w->scale.x += 1.0f / 15.0f;
        w->scale.y += 1.0f / 75.0f;
        w->position.y += 1.0f / 3.0f;
    }
}

void Wait(Task* task) {
    TaskWork* w = task->work;
    if (DistSqToPlayer1(w) >= kTouchSq) return;
    w->scale.x = kFullSize;
    w->scale.y = 1.0f;
    if (MotionWork* m = PlayerMotionWorks[0]) m->speed = {};
    if (PlayerWork* pw = PlayerWorks[0]) pw->localSpeed = {};
    SetPlayerLookAtObject(0, task, nullptr);
    PlaySE(kSoundTouch, task, 1, 0);
    StartHint(task);
    w->mode = kModeCircle;
}

void Hidden(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord > 0) return;
    w->position = State(task)->home;
    // Going back to the loader makes the orb wait again for its hint and a near player. The state
    // in user1 is reused and the home is not taken again.
    task->exec = ObjectHintOrb;
    ObjectHintOrb(task);
}

void FollowAppearStep(Task* task) {
    TaskWork* w = task->work;
    StepOrbit(task);
    w->scale.x += 1.0f / 6.0f;
    w->scale.y += 1.0f / 24.0f;
    // Here all 24 frames add (24 / 6 = 4, 24 / 24 = 1), so the values set below just remove the
    // rounding.
    if (--w->userWord > 0) return;
    w->scale.x = kFullSize;
    w->scale.y = 1.0f;
    StartHint(task);
    w->mode = kFollowCircle;
}

} // namespace

// At phase 0 the point is (0, 5, 15) from the player, and its height swings between 2.5 and 7.5.
// Without a player the world origin is the centre.
void GetOrbitPoint(VECTOR* out, int32_t phase) {
    const TaskWork* p = Player1();
    const VECTOR base = p != nullptr ? p->position : VECTOR{};
    const float s = hxSin(phase);
    *out = {base.x + kOrbitRadius * s, base.y + 5.0f * (0.5f * s + 1.0f),
            base.z + kOrbitRadius * hxCos(phase)};
}

void ObjectHintOrb(Task* task) {
    if (CheckRangeOut(task)) return;
    if (ModeWord == kTopModeMission) return;
    TaskWork* w = task->work;
    // Made once and then reused, since this function runs again each frame until the orb appears
    // and after each hidden spell.
    if (State(task) == nullptr) {
        auto* s = static_cast<OrbState*>(GameCalloc(1, sizeof(OrbState)));
        if (s == nullptr) return;
        *s = OrbState{};
        w->user1.p = s;
        task->destructor = OrbDestructor;
    }
    OrbState* s = State(task);
    // Looked up anew on each pass, so the orb stays away until the stage has an applicable hint.
    if (!FindStageHint(static_cast<int32_t>(w->scale.z), &s->hint)) return;
    if (!s->homeTaken) {
        s->home = w->position;
        s->homeTaken = true;
    }
    if (DistSqToPlayer1(w) >= kNearSq) return;
    Sparkle(task) = CreateSparkleTask(task, &Sparkle(task), &w->position);
    w->mode = kModeAppear;
    w->subMode = kKindPlaced;
    w->scale.x = 0.0f;
    w->scale.y = 0.0f;
    w->userWord = kAppearFrames;
    task->exec = HintOrbExec;
    task->display = nullptr;
}

void HintOrbExec(Task* task) {
    RunChildTasks(task);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kModeAppear:
        Appear(task);
        break;
    case kModeWait:
        Wait(task);
        break;
    case kModeCircle:
        if (Circle(task)) w->mode = kModeLeave;
        break;
    case kModeLeave:
        if (Leave(task)) {
            StopOwnerSE(task);
            if (Task* sparkle = Sparkle(task)) FreeTask(sparkle);
            Sparkle(task) = nullptr;
            w->mode = kModeHidden;
            w->userWord = kHiddenFrames;
        }
        break;
    case kModeHidden:
        Hidden(task);
        // Skips UpdateSparkle: a hidden orb has no sparkle, and the loader just run may have let
        // the task go.
        return;
    default:
        break;
    }
    UpdateSparkle(task);
}

Task* CreateFollowSparkle(const void* texts, int32_t voice) {
    Task* task = CreateTask(kTaskFlagTaskWork, kOrbLevel, FollowSparkleExec);
    auto* s = task != nullptr ? static_cast<OrbState*>(GameCalloc(1, sizeof(OrbState))) : nullptr;
    if (s == nullptr) {
        if (task != nullptr) FreeTask(task);
        g_follow = nullptr;
        return nullptr;
    }
    *s = OrbState{};
    s->hint = HintRecord{texts, voice, -1};
    TaskWork* w = task->work;
    w->user1.p = s;
    task->destructor = OrbDestructor;
    GetOrbitPoint(&w->position, 0);
    Sparkle(task) = CreateSparkleTask(task, &Sparkle(task), &w->position);
    w->mode = kFollowAppear;
    w->subMode = kKindFollow;
    w->scale.x = 0.0f;
    w->scale.y = 0.0f;
    w->userWord = kFollowAppearFrames;
    KeepTaskPointer(&g_follow);
    g_follow = task;
    return task;
}

void EndFollowSparkle() {
    if (g_follow == nullptr) return;
    TaskWork* w = g_follow->work;
    if (w->mode == kFollowAppear)
        w->mode = kFollowFade;
    else if (w->mode == kFollowCircle)
        StopMessage();
}

Task* GetFollowSparkle() {
    return g_follow;
}

void ClearFollowSparkle() {
    g_follow = nullptr;
}

void FollowSparkleExec(Task* task) {
    RunChildTasks(task);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFollowAppear:
        FollowAppearStep(task);
        break;
    case kFollowCircle:
        if (Circle(task)) w->mode = kFollowLeave;
        break;
    case kFollowLeave:
        if (Leave(task)) {
            DestroyTask(task);
            return;
        }
        break;
    case kFollowFade: {
        StepOrbit(task);
        // Undoes the appear steps at the same rate: a sparkle sent off after 12 frames, at size 2
        // and intensity 0.5, is gone about 12 frames later. No message was started on this path.
        w->scale.x -= 1.0f / 6.0f;
        w->scale.y -= 1.0f / 24.0f;
        if (w->scale.x < 0.0f || w->scale.y < 0.0f) {
            DestroyTask(task);
            return;
        }
        break;
    }
    default:
        break;
    }
    UpdateSparkle(task);
}
