/*
 * Runs the hall's moving barriers: drop shutters, motion doors, a switch-driven flap and a
 * swinging arm. Their setup functions create collision shapes and set exec and display; each exec
 * draws the current pose first, then steps its state, moves the shapes and registers them. The
 * doors and the flap share the kLumbrioDoor states and a timer in userWord, which Enter clears and
 * CountUp advances as the exec's last step. Shutters instead keep their height in user1 and their
 * drop speed in scale.y, and are linked through LumbrioShutterList so that those with the same id
 * drop together.
 */
#include "stages/lumbriodoors.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbriomech.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "stages/vorraspparts.h"
#include "task.h"

#include <algorithm>
#include <cmath>

Task* LumbrioShutterList = nullptr;

namespace {

constexpr uint8_t kPush = 0x77;
constexpr uint32_t kCollisionKind = 4;
constexpr float kRadians = 6.283184f;
constexpr float kPresence = 600.0f;
constexpr float kDoorRange = 360010.0f, kArmRange = 62510.0f;

// Shutters.
struct ShutterKind {
    // Panel, lower edge, and a third shape that stays at the placed height while the other two
    // move.
    CollisionShape shapes[3];
    // Reach of the near zone beyond the panel's own half thickness; it matters on the front side
    // only.
    float depth;
    float raised;
};
constexpr int32_t kShapePanel = 0, kShapeEdge = 1;
const ShutterKind kShutterTable[2] = {
    {{{0, ShapeBox, kPush, 0, 0, {0.0f, 30.0f, -2.865f}, 24.0f, 30.0f, 2.865f, 0.0f, {}},
      {0, ShapeTube, kPush, 0, 0, {0.0f, 0.0f, -2.865f}, 2.865f, 24.0f, 0.0f, 0.0f, {0, 0, 0x4000}},
      {0, ShapeBox, kPush, 0, 0, {0.0f, -9.0f, -2.865f}, 30.0f, 8.0f, 2.865f, 0.0f, {}}},
     30.0f,
     50.0f},
    {{{0, ShapeBox, kPush, 0, 0, {0.0f, 72.5f, 0.0f}, 64.0f, 72.5f, 5.0f, 0.0f, {}},
      {0, ShapeTube, kPush, 0, 0, {0.0f, 0.0f, 0.0f}, 5.0f, 64.0f, 0.0f, 0.0f, {0, 0, 0x4000}},
      {0, ShapeBox, kPush, 0, 0, {0.0f, -9.0f, 0.0f}, 65.0f, 8.0f, 5.0f, 0.0f, {}}},
     50.0f,
     105.0f},
};
constexpr float kShutterGravity = -0.2f, kShutterDrag = 0.9f, kShutterBounce = -0.4f;
constexpr float kDustSize = 2.0f, kDustLift = 0.01f, kDustBack = -0.5f, kDustSpacing = 15.0f;
constexpr float kDustSpread = 10.0f, kDustDistance = 8.0f;
constexpr float kSideMargin = 20.0f;
constexpr int32_t kShutterSound = 277;
constexpr uint8_t kSideFront = 0x2;
constexpr float kRiseStep = 1.0f, kRadiusMargin = 10.0f;

// The fourth record of a shutter.
enum { kWordPrev = 0, kWordNext = 1, kWordId = 2, kWordSides = 3 };
Task*& PrevOf(Task* t) {
    return reinterpret_cast<Task*&>(t->work4->words[kWordPrev].p);
}
Task*& NextOf(Task* t) {
    return reinterpret_cast<Task*&>(t->work4->words[kWordNext].p);
}
int32_t IdOf(const Task* t) {
    return t->work4->words[kWordId].i;
}
uint8_t* SidesOf(Task* t) {
    // One byte for each player, side by side in the same 32-bit word, so clearing the word resets
    // both.
    return reinterpret_cast<uint8_t*>(&t->work4->words[kWordSides].u);
}
const ShutterKind& KindOf(const Task* t) {
    return kShutterTable[t->work->subMode & 1];
}

float Height(const TaskWork* w) {
    // 0 is fully down; the placed position plus this is where the panel is drawn.
    return w->user1.f;
}

VECTOR TurnY(int32_t angle, VECTOR v) {
    // 65536 units make a turn. At 0x4000 the cosine is 0 and the sine 1, so (1, 0, 0) goes to (0,
    // 0, -1).
    const float a = float(angle) * kRadians / 65536.0f, c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
VECTOR UnturnY(int32_t angle, VECTOR v) {
    return TurnY(-angle, v);
}

void ShutterDust(Task* task, float speed) {
    const TaskWork* w = task->work;
    const float v = std::fabs(speed);
    const VECTOR dir = TurnY(w->angle.y, {0.0f, kDustLift * v, kDustBack * v});
    const float size = kDustSize * v;
    // Puffs go out from the middle in pairs, 15 apart with up to 10 of random shift. A half width
    // of 24 gives n = 1 and one puff; 64 gives n = 4 and seven.
    const int32_t n = static_cast<int32_t>(KindOf(task).shapes[kShapePanel].a / kDustSpacing);
    for (int32_t i = 0; i < n; ++i) {
        const float x1 = kDustSpacing * float(i) + kDustSpread * StageRandomUnit();
        const float x2 = kDustSpread * StageRandomUnit() - kDustSpacing * float(i);
        for (int32_t k = 0; k < 2; ++k) {
            // At i = 0 both sides would start from the middle, so it gets a single puff.
            if (k == 1 && i == 0) break;
            const VECTOR local = TurnY(w->angle.y, {k == 0 ? x1 : x2, 0.0f, 0.0f});
            const VECTOR at{w->position.x + local.x, w->position.y + local.y, w->position.z + local.z};
            CreateSmokeTowardCamera(&at, &dir, size, kDustDistance);
        }
    }
}

// Called in each shutter state, even where the answers go unused, because it also updates the
// remembered side; skipping it would lose a player who walks through while the shutter moves.
void Sides(Task* task, int32_t answers[2]) {
    uint8_t* sides = SidesOf(task);
    for (int32_t n = 0; n < 2; ++n)
        answers[n] = LumbrioShutterSide(task, n, &sides[n]);
}

void Drop(Task* t) {
    t->work->mode = kLumbrioShutterDropping;
    t->work->userWord = 0;
}

} // namespace

// Tells where a player stands and remembers having seen them in front. In front and near gives -1
// and sets the bit; in front but out of the zone clears it. Behind the panel the bit is only read,
// so 1 means the player was near the front and then passed to the back, and it stays 1 at any
// distance there.
int32_t LumbrioShutterSide(Task* task, int32_t player, uint8_t* side) {
    const TaskWork* p = player >= 0 && player < 2 ? PlayerTaskWorks[player] : nullptr;
    if (p == nullptr) return 0;
    const TaskWork* w = task->work;
    const CollisionShape& panel = KindOf(task).shapes[kShapePanel];
    // Works in the shutter's own space, with z measured from the panel's centre. For kind 0 the
    // near zone is 24 to each side, 50 above or below the panel's centre and 32.865 deep.
    VECTOR l = UnturnY(w->angle.y, {p->position.x - w->position.x, p->position.y - w->position.y,
                                    p->position.z - w->position.z});
    l.z -= panel.offset.z;
    const bool outside = std::fabs(panel.offset.y + w->position.y - p->position.y) > panel.b + kSideMargin ||
                         std::fabs(l.x) > panel.a;
    const bool far = std::fabs(l.z) > KindOf(task).depth + panel.c;
    if (l.z >= 0.0f) {
        if (outside || far) {
            *side &= static_cast<uint8_t>(~kSideFront);
            return 0;
        }
        *side |= kSideFront;
        return -1;
    }
    return (*side & kSideFront) != 0 ? 1 : 0;
}

void InitLumbrioShutter(int32_t kind, Task* task) {
    TaskWork* w = task->work;
    // Links, id and sides live in work4, so a task without it cannot be a shutter.
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    kind &= 1;
    task->exec = LumbrioShutterExec;
    task->display = LumbrioShutterDisplay;
    task->destructor = LumbrioShutterUnlink;
    w->mode = kLumbrioShutterOpen;
    w->subMode = static_cast<uint8_t>(kind);
    w->userByte = 0;
    w->user1.f = kShutterTable[kind].raised;
    w->angle.x = w->angle.z = 0;
    task->work4->words[kWordSides].u = 0;
    // The placed scale carries settings: z is the group id, cut to a whole number, and bit 0 of x
    // keeps the shutter open.
    task->work4->words[kWordId].i = static_cast<int16_t>(static_cast<int32_t>(w->scale.z));
    CreateCollision(task, kShutterTable[kind].shapes, 3, kCollisionKind);
    PrevOf(task) = nullptr;
    NextOf(task) = LumbrioShutterList;
    if (LumbrioShutterList != nullptr) PrevOf(LumbrioShutterList) = task;
    LumbrioShutterList = task;
    if ((static_cast<int32_t>(w->scale.x) & 1) != 0)
        w->flags |= kShutterStaysOpen;
    else
        w->flags &= static_cast<uint16_t>(~kShutterStaysOpen);
    // From here on scale.y is the drop speed.
    w->scale.y = 0.0f;
}

void LoadShutter1(Task* task) {
    InitLumbrioShutter(0, task);
}
void LoadShutter2(Task* task) {
    InitLumbrioShutter(1, task);
}

void LumbrioShutterUnlink(Task* task) {
    if (task->work4 == nullptr) return;
    Task* prev = PrevOf(task);
    Task* next = NextOf(task);
    // A missing prev moves the head only if the task really is the head, so a second call changes
    // nothing.
    if (prev != nullptr)
        NextOf(prev) = next;
    else if (LumbrioShutterList == task)
        LumbrioShutterList = next;
    if (next != nullptr) PrevOf(next) = prev;
    PrevOf(task) = NextOf(task) = nullptr;
}

bool StepShutterDrop(Task* task) {
    TaskWork* w = task->work;
    float& speed = w->scale.y;
    w->user1.f += speed;
    // Height moves by the old speed first, then gravity and drag act: 0, -0.18, -0.342 and so on
    // toward a limit of -1.8.
    speed = (speed + kShutterGravity) * kShutterDrag;
    if (w->user1.f >= 0.0f) return false;
    w->user1.f = 0.0f;
    // Faster than 0.4 down it bounces: at -1.8 it comes back up at 0.72, with sound and dust. At a
    // slower speed it rests and closes. True is returned only for a bounce.
    if (speed < 2.0f * kShutterGravity) {
        PlaySE3D(kShutterSound, nullptr, 0, static_cast<int32_t>(std::fabs(speed)), w->position.x,
                 w->position.y, w->position.z);
        ShutterDust(task, speed);
        speed *= kShutterBounce;
        return true;
    }
    w->mode = kLumbrioShutterClosed;
    w->userWord = 0;
    return false;
}

void LumbrioShutterExec(Task* task) {
    TaskWork* w = task->work;
    // With no player within 600 the shutter stands still: no step, no count and no collision.
    if (IsPlayerInSphere(&w->position, kPresence) == 0) return;
    LumbrioShutterDisplay(task);
    int32_t side[2] = {0, 0};
    const bool staysOpen = (w->flags & kShutterStaysOpen) != 0;
    switch (w->mode) {
    case kLumbrioShutterOpen:
        Sides(task, side);
        if (staysOpen || (side[0] != 1 && side[1] != 1)) {
            // The count must run without a break; one frame with no player past the shutter, and
            // it starts over.
            w->userByte = 0;
        } else if (w->userByte++ == kShutterDropFrames - 1) {
            w->userByte = 0;
            Drop(task);
            // The open ones in the group drop in the same frame, without waiting for their own
            // count.
            for (Task* t = LumbrioShutterList; t != nullptr; t = NextOf(t))
                if (t != task && IdOf(t) == IdOf(task) && t->work->mode == kLumbrioShutterOpen) {
                    Drop(t);
                    t->work->userByte = 0;
                }
        }
        break;
    case kLumbrioShutterDropping:
        Sides(task, side);
        StepShutterDrop(task);
        break;
    case kLumbrioShutterRising:
        Sides(task, side);
        w->user1.f += kRiseStep;
        // Clears the speed left from the last landing, so the next drop starts from rest.
        w->scale.y = 0.0f;
        if (w->user1.f > KindOf(task).raised) {
            w->user1.f = KindOf(task).raised;
            w->mode = kLumbrioShutterOpen;
            w->userWord = 0;
        }
        break;
    case kLumbrioShutterClosed:
        Sides(task, side);
        // Opens again only for a player near the front; someone behind the closed shutter does not
        // raise it.
        if (staysOpen || (side[0] != -1 && side[1] != -1)) {
            w->userByte = 0;
        } else if (w->userByte++ == kShutterRiseFrames - 1) {
            w->userByte = 0;
            w->mode = kLumbrioShutterRising;
            w->userWord = 0;
        }
        break;
    default:
        break;
    }
    if (CollisionInfo* c = w->collision) {
        const ShutterKind& k = KindOf(task);
        // Taken from the table each time, so the height is added once and not piled on the last
        // offset.
        c->shapes[kShapePanel].offset.y = k.shapes[kShapePanel].offset.y + Height(w);
        c->shapes[kShapeEdge].offset.y = k.shapes[kShapeEdge].offset.y + Height(w);
        RegisterCollision(w);
        // The shapes travel up to the raised height, so the radius is set from it: 60 or 115.
        SetCollisionRadius(c, k.raised + kRadiusMargin);
    }
}

void LumbrioShutterDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (IsPlayerInSphere(&w->position, kPresence) == 0 || DrawsSkipped()) return;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + Height(w), w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(GetLumbrioMechArt().shutters[w->subMode & 1], 1.0f);
    hxPopMatrix1();
}

namespace {

// The motion doors.
struct DoorKind {
    // The close distance is 10 more than the open one, so a player standing at 45 from a 40/50
    // door does not make it open and shut in turn. step is motion frames per run.
    float open, close, step;
    CollisionShape shapes[2];
    bool late;
};
const DoorKind kDoorKinds[kMotionDoorKinds] = {
    {40.0f,
     50.0f,
     0.3f,
     {{0, ShapeBox, kPush, 0, 0, {-8.5f, 19.25f, 0.05f}, 8.5f, 19.25f, 0.75f, 0.0f, {}},
      {0, ShapeBox, kPush, 0, 0, {8.5f, 19.25f, 0.05f}, 8.5f, 19.25f, 0.75f, 0.0f, {}}},
     true},
    {40.0f,
     50.0f,
     0.3f,
     {{0, ShapeBox, kPush, 0, 0, {7.5f, 15.0f, -0.325f}, 7.5f, 15.0f, -0.675f, 0.0f, {}},
      {0, ShapeBox, kPush, 0, 0, {-7.5f, 15.0f, -0.325f}, 7.5f, 15.0f, -0.675f, 0.0f, {}}},
     false},
    {70.0f,
     80.0f,
     0.15f,
     {{0, ShapeBox, kPush, 0xE4, ShapeDamageable, {0.0f, 34.0f, 15.5f}, 1.5f, 34.0f, 16.0f, 0.0f, {}},
      {0, ShapeBox, kPush, 0xE0, ShapeDamageable, {0.0f, 34.0f, -15.5f}, 1.5f, 34.0f, 16.0f, 0.0f, {}}},
     false},
};
constexpr int32_t kDoorSound = 268, kDoorHum = 270, kDoorHumAfter = 20, kDoorHumFrames = 3;

uint16_t Timer(const TaskWork* w) {
    // The signed word is read as unsigned, so the count runs past 32767 up to 65535, where CountUp
    // holds it.
    return static_cast<uint16_t>(w->userWord);
}
void CountUp(TaskWork* w) {
    if (Timer(w) != 0xFFFF) w->userWord = static_cast<int16_t>(Timer(w) + 1);
}
void Enter(TaskWork* w, uint8_t state) {
    w->mode = state;
    w->userWord = 0;
}

float Last(const ACTION* a) {
    return float(a->motion->frameCount) - 1.0f;
}

float NearestDistance(const TaskWork* w) {
    const int32_t n = GetNearestPlayer(&w->position);
    const TaskWork* p = n >= 0 && n < 2 ? PlayerTaskWorks[n] : nullptr;
    // No player counts as very far off: closed doors stay closed and open ones close.
    if (p == nullptr) return 1.0e9f;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The leaves' shapes follow nodes 0 and 1 of the motion at the frame.
void FollowLeaves(TaskWork* w, const ACTION* action, const CollisionShape* rest, float frame) {
    if (w->collision == nullptr) return;
    MATRIX base, m;
    hxUnitMatrix(&base);
    // Fills the node matrices that GetMotionNodeMatrix reads below, so it must come first. With an
    // identity base they are in the door's own space, as the rest offsets are.
    CalcMotionMatrices(&base, action, frame, 1, nullptr);
    for (int32_t i = 0; i < 2; ++i) {
        VECTOR at{0.0f, 0.0f, 0.0f};
        // If the node gives no matrix, the shape stays at its rest offset.
        if (GetMotionNodeMatrix(i, &m) != 0) hxGetTranslation(&m, &at);
        w->collision->shapes[i].offset = {at.x + rest[i].offset.x, at.y + rest[i].offset.y,
                                          at.z + rest[i].offset.z};
    }
}

// The frame a door shows in its state (its timer read as the exec's rule says), within the motion.
float DoorFrame(const TaskWork* w, const ACTION* action, float step) {
    const float last = Last(action);
    switch (w->mode) {
    case kLumbrioDoorOpening:
        // With a last frame of 30 and a step of 0.3 the opening takes about 100 runs; the clamp
        // holds the pose once the timer passes the end.
        return std::clamp(float(Timer(w)) * step, 0.0f, last);
    case kLumbrioDoorOpen:
        return last;
    case kLumbrioDoorClosing:
        return std::clamp(last - float(Timer(w)) * step, 0.0f, last);
    default:
        return 0.0f;
    }
}

void LoadDoor(Task* task, int32_t kind) {
    if (CheckRangeOutDist(task, kDoorRange) != 0) return;
    TaskWork* w = task->work;
    if (kind != 0) w->angle.x = w->angle.z = 0;
    CreateCollision(task, kDoorKinds[kind].shapes, 2, kCollisionKind);
    w->subMode = static_cast<uint8_t>(kind);
    Enter(w, kLumbrioDoorClosed);
    task->exec = MotionDoorExec;
    task->display = MotionDoorDisplay;
}

// Leaves a matrix on the stack: each caller must end with hxPopMatrix1.
void PushDraw(const TaskWork* w) {
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
}

} // namespace

void LoadTsDoor(Task* task) {
    LoadDoor(task, 0);
}
void LoadSrDoor(Task* task) {
    LoadDoor(task, 1);
}
void LoadKkDoor(Task* task) {
    LoadDoor(task, 2);
}

void MotionDoorExec(Task* task) {
    if (CheckRangeOutDist(task, kDoorRange) != 0) return;
    TaskWork* w = task->work;
    MotionDoorDisplay(task);
    const int32_t kind = w->subMode % kMotionDoorKinds;
    const DoorKind& k = kDoorKinds[kind];
    const ACTION* action = GetLumbrioMechArt().doors[kind];
    const float last = Last(action);
    const float distance = NearestDistance(w);
    switch (w->mode) {
    case kLumbrioDoorClosed:
        if (distance < k.open) {
            PlaySE(kDoorSound, w, 0, 0);
            Enter(w, kLumbrioDoorOpening);
        }
        break;
    case kLumbrioDoorOpening: {
        // Distance is not looked at while a door moves, so an opening runs to its end before the
        // door can close.
        const float frame = float(Timer(w)) * k.step;
        if (frame >= last)
            Enter(w, kLumbrioDoorOpen);
        else
            FollowLeaves(w, action, k.shapes, frame);
        break;
    }
    case kLumbrioDoorOpen:
        if (distance > k.close) {
            PlaySE(kDoorSound, w, 0, 0);
            Enter(w, kLumbrioDoorClosing);
        }
        break;
    case kLumbrioDoorClosing: {
        // Runs the opening backwards, from the last frame toward 0.
        const float frame = last - float(Timer(w)) * k.step;
        if (float(Timer(w)) * k.step >= last)
            Enter(w, kLumbrioDoorClosed);
        else
            FollowLeaves(w, action, k.shapes, frame);
        break;
    }
    default:
        break;
    }
    if (kind == 0 && GetPlayerCharacter(0) == kCharacterTorvo &&
        ((w->mode == kLumbrioDoorOpening && Timer(w) > kDoorHumAfter) || w->mode == kLumbrioDoorOpen))
        PlaySETimed(kDoorHum, w, 0, 0, kDoorHumFrames);
    if (w->collision != nullptr) RegisterCollision(w);
    CountUp(w);
}

void MotionDoorDisplay(Task* task) {
    if (CheckRangeOutDist(task, kDoorRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t kind = w->subMode % kMotionDoorKinds;
    const DoorKind& k = kDoorKinds[kind];
    ACTION* action = GetLumbrioMechArt().doors[kind];
    PushDraw(w);
    // A closed door stands still, so the plain object is drawn without the motion.
    if (w->mode == kLumbrioDoorClosed) {
        if (k.late)
            LateDrawObjectClip(action->object, 0, 1.0f);
        else
            DrawObjectClip(action->object, 1.0f);
    } else {
        const float frame = DoorFrame(w, action, k.step);
        if (k.late)
            DrawMotionLate(action->object, action->motion, frame, 0, 0);
        else
            DrawMotionEx(action->object, action->motion, frame, 0);
    }
    hxPopMatrix1();
}

namespace {

constexpr int32_t kFlapReach = 23;
constexpr uint32_t kFlapLand = 0x8000000u;
constexpr float kFlapStep = 0.3f;
constexpr int32_t kFlapSound = 265;
const CollisionShape kFlapShape{0,     ShapeSlope, kPush,         0, 0, {0.0f, 0.0f, -0.22f}, 8.17f, 0.5f,
                                7.93f, 0.0f,       {0, 0x4000, 0}};
constexpr VECTOR kFlapTip{0.0f, -0.25f, 7.93f};

int32_t FlapSwitch(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.z);
}

void PlaceFlap(TaskWork* w, float frame) {
    if (w->collision == nullptr) return;
    MATRIX base, m;
    hxUnitMatrix(&base);
    CalcMotionMatrices(&base, GetLumbrioMechArt().flap, frame, 1, &m);
    VECTOR at, d;
    hxTransformPoint(&m, &kFlapTip, &at);
    // As a vector the tip takes the turn but not the shift, which leaves its direction in the YZ
    // plane. An unturned tip of (0, -0.25, 7.93) gives an angle of 328.
    hxTransformVector(&m, &kFlapTip, &d);
    CollisionShape& s = w->collision->shapes[0];
    s.offset = at;
    s.rot.z = -static_cast<int32_t>(std::atan2(d.y, d.z) * 65536.0f / kRadians);
}

} // namespace

void LoadSwitchFlap(Task* task) {
    if (CheckRangeOutDist(task, kDoorRange) != 0) return;
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    // Taken here and given back in SwitchFlapDestroy; the destructor is set below for that.
    AddLumbrioDynamicLand(task, GetLumbrioMechArt().flap->object, kFlapReach, kFlapLand);
    CreateCollision(task, &kFlapShape, 1, kCollisionKind);
    Enter(w, kLumbrioDoorClosed);
    task->exec = SwitchFlapExec;
    task->display = SwitchFlapDisplay;
    task->destructor = SwitchFlapDestroy;
}

void SwitchFlapExec(Task* task) {
    if (CheckRangeOutDist(task, kDoorRange) != 0) return;
    TaskWork* w = task->work;
    SwitchFlapDisplay(task);
    const ACTION* action = GetLumbrioMechArt().flap;
    const float last = Last(action);
    const int32_t id = FlapSwitch(w);
    switch (w->mode) {
    case kLumbrioDoorClosed:
        // Id 0 means no switch, so such a flap stays closed.
        if (id != 0 && GetSwitchState(id) != 0) Enter(w, kLumbrioDoorOpening);
        break;
    case kLumbrioDoorOpening: {
        const float frame = float(Timer(w)) * kFlapStep;
        if (frame >= last) {
            PlaySE(kFlapSound, w, 0, 0);
            Enter(w, kLumbrioDoorOpen);
        } else {
            PlaceFlap(w, frame);
        }
        break;
    }
    case kLumbrioDoorOpen:
        if (id != 0 && GetSwitchState(id) == 0) Enter(w, kLumbrioDoorClosing);
        break;
    case kLumbrioDoorClosing: {
        const float frame = float(Timer(w)) * kFlapStep;
        if (frame >= last) {
            PlaySE(kFlapSound, w, 0, 0);
            Enter(w, kLumbrioDoorClosed);
        } else {
            // The timer counts up while closing too; subtracting from last plays the motion in
            // reverse.
            PlaceFlap(w, last - frame);
        }
        break;
    }
    default:
        break;
    }
    UpdateLumbrioDynamicLand(task, kFlapReach);
    if (w->collision != nullptr) RegisterCollision(w);
    CountUp(w);
}

void SwitchFlapDisplay(Task* task) {
    if (CheckRangeOutDist(task, kDoorRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* action = GetLumbrioMechArt().flap;
    PushDraw(w);
    DrawMotionEx(action->object, action->motion, DoorFrame(w, action, kFlapStep), 0);
    hxPopMatrix1();
}

void SwitchFlapDestroy(Task* task) {
    ReleaseWorkDynamicLand(task);
}

namespace {

constexpr float kArmStep = 0.2f;
// 64000 is 1536 short of a full turn, a lean of about -8.4 degrees.
constexpr int32_t kArmRest = 250, kArmTurn = 64000;
constexpr VECTOR kArmCentre{-5.0f, 17.5f, -4.5f};
const CollisionShape kArmShape{0,    ShapeCapsule, kPush,           0, 0, kArmCentre, 5.0f, 17.5f,
                               0.0f, 0.0f,         {kArmTurn, 0, 0}};

} // namespace

void LoadSwingArm(Task* task) {
    if (CheckRangeOutDist(task, kArmRange) != 0) return;
    TaskWork* w = task->work;
    CreateCollision(task, &kArmShape, 1, kCollisionKind);
    // user0 doubles as the swing's switch: 0 is at rest, anything else is the motion frame.
    w->user0.f = 0.0f;
    w->userWord = 0;
    task->exec = SwingArmExec;
    task->display = SwingArmDisplay;
}

void SwingArmExec(Task* task) {
    if (CheckRangeOutDist(task, kArmRange) != 0) return;
    TaskWork* w = task->work;
    SwingArmDisplay(task);
    const ACTION* action = GetLumbrioMechArt().arm;
    CollisionShape* s = w->collision != nullptr ? &w->collision->shapes[0] : nullptr;
    if (w->user0.f != 0.0f) {
        w->user0.f += kArmStep;
        // At the end the frame goes back to 0, and the shape below is placed for frame 0 in the
        // same run. The timer is cleared too, as it kept counting through the swing.
        if (w->user0.f >= float(action->motion->frameCount)) {
            w->user0.f = 0.0f;
            w->userWord = 0;
        }
        if (s != nullptr) {
            MATRIX base, m;
            hxUnitMatrix(&base);
            CalcMotionMatrices(&base, action, w->user0.f, 0, &m);
            const VECTOR up{0.0f, 1.0f, 0.0f};
            VECTOR d;
            hxTransformPoint(&m, &kArmCentre, &s->offset);
            hxTransformVector(&m, &up, &d);
            // The turned up-axis gives the lean about X. With no turn d is (0, 1, 0), atan2 gives
            // 0 and the result is kArmTurn, the rest pose.
            s->rot.x = kArmTurn + static_cast<int32_t>(std::atan2(d.z, d.y) * 65536.0f / kRadians);
        }
    } else {
        // The rest lasts until the timer reaches 251; starting at one step rather than 0 marks the
        // swing as begun.
        if (Timer(w) > kArmRest) w->user0.f = kArmStep;
        if (s != nullptr) {
            s->offset = kArmCentre;
            s->rot.x = kArmTurn;
        }
    }
    if (w->collision != nullptr) RegisterCollision(w);
    CountUp(w);
}

void SwingArmDisplay(Task* task) {
    if (CheckRangeOutDist(task, kArmRange) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    ACTION* action = GetLumbrioMechArt().arm;
    PushDraw(w);
    if (w->user0.f != 0.0f)
        DrawActionEx(action, w->user0.f, 0);
    else
        DrawObjectClip(action->object, 1.0f);
    hxPopMatrix1();
}
