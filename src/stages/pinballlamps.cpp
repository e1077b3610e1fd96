/*
 * Animates the fountains, lamps and rollers of the first table. Fountains and the lamp group do
 * their work through child tasks: a fountain creates its sparks when its bit in PinballState.flags
 * is set, and the lamps read that same word each frame to decide whether they show. Rollers need
 * no table bits and turn by their own counters, taking their land along. State advances in the
 * exec functions, while the display callbacks only draw what the last exec left.
 */
#include "stages/pinballlamps.h"

#include "collision/dynamicland.h"
#include "content/pinball.h"
#include "event/event.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <cmath>

// The index is the lamp number that Condition, StopperBit and the model choice in LampDraw go by,
// so the rows can't be reordered alone. Positions are relative to the group's origin. The last two
// fields are the yaw and the starting phase, which sets neighbouring lamps pulsing out of step.
const StatusLampPlace StatusLampPlaces[kStatusLamps] = {
    {{25.5f, 63.0f, -168.5f}, 1.0f, 1.0f, 0x6C1, 0},
    {{46.0f, 63.0f, -166.0f}, 1.0f, 1.0f, -0xC71, 0x5555},
    {{64.0f, 63.0f, -156.5f}, 1.0f, 1.0f, -0x1FA4, 0x2AAA},
    {{9.0f, 0.5f, 139.0f}, 38.0f, 38.0f, 0, 0},
    {{-83.5f, 0.5f, 48.0f}, 17.4f, 28.0f, 0, 0},
    {{102.0f, 0.5f, 48.0f}, 17.4f, 28.0f, 0, 0},
    {{-11.5f, 0.5f, -45.0f}, 28.0f, 28.0f, 0x871C, 0},
    {{36.0f, 0.5f, -10.5f}, 28.0f, 28.0f, 0x6B60, 0},
    {{1.5f, 0.5f, -84.0f}, 22.0f, 22.0f, 0x8444, 0},
    {{38.5f, 0.5f, -50.0f}, 22.0f, 22.0f, 0x705B, 0},
    {{-66.0f, 0.5f, 48.0f}, 17.4f, 23.0f, 0, 0},
    {{84.5f, 0.5f, 48.0f}, 17.4f, 23.0f, 0, 0},
    {{86.5f, 0.5f, 11.0f}, 14.0f, 19.0f, 0x4B60, 0},
    {{83.0f, 0.5f, -2.0f}, 14.0f, 19.0f, 0x4B60, 0x5555},
    {{79.5f, 0.5f, -15.0f}, 14.0f, 19.0f, 0x4B60, 0x2AAA},
    {{50.0f, 0.5f, -36.0f}, 28.0f, 28.0f, 0x6B60, 0x4000},
    {{-15.0f, 0.5f, -73.5f}, 28.0f, 28.0f, 0x871C, 0x4000},
    {{4.0f, 0.5f, -50.0f}, 22.0f, 22.0f, 0x8444, 0x4000},
    {{29.0f, 0.5f, -26.5f}, 22.0f, 22.0f, 0x705B, 0x4000},
};

namespace {

// Sub-mode of a lamp: whether it is lit this frame.
enum PinLampLitMode : uint8_t { kPinLampDark = 0, kPinLampLit = 1 };

constexpr float kSparkLift = 5.0f, kSparkSpeed = 8.0f, kSparkSpread = 20.0f, kSparkSlow = 20.0f;
constexpr float kSparkFloor = -10.0f;
constexpr int32_t kSparkWait = 10, kSparkThrow = 20;
// Indexed by the fountain's userByte, 0 for the left one and 1 for the right.
constexpr uint32_t kFountainBit[2] = {0x800u, 0x1000u};
constexpr int32_t kSortedFlags = 4;
constexpr int32_t kPhaseStep = 0x200, kPhaseTop = 0xC000, kPhaseRestart = 0x4000;
constexpr int32_t kStopperFrames = 128;
constexpr int32_t kRollUpRStep = 0x80, kRollUpLStep = -0x200, kRollDownStep = 0x200;
constexpr int32_t kRollUpLPause = 60, kRollDownPause = 30;
constexpr uint32_t kRollUpLandFlags = 0x40000001u, kRollDownLandFlags = 0x40200001u;
enum : int32_t { kRollerUpR = 0, kRollerUpL = 1, kRollerDownL = 2 };

int32_t RandomAngle() {
    return static_cast<int32_t>(StageRandomUnit() * 65536.0f);
}
float Sin(int32_t a) {
    return hxSin(a);
}
float Cos(int32_t a) {
    return hxSin(a + 0x4000);
}

// --- the fountains ---

// Fountain work: the side in userByte. Spark work: the direction in scale, the speed in user0, the
// frame count in userWord, the frame's random angle in user1.
void SparkDraw(const TaskWork* w) {
    if (DrawsSkipped()) return;
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->user1.i);
    // The angle is random, so its bit 0x4 picks one of the two models afresh on each exec and the
    // spark flickers.
    DrawModelSortedClip(GetPinballArt().sparks[(w->user1.i & 0x4) != 0 ? 1 : 0], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

// A spark waits for frames 0 to 9, flies along its direction for frames 10 to 19, then drifts down
// until it reaches kSparkFloor. With a random value of 0.5 its speed is 18, so it flies 180 times
// its direction and then falls 0.9 a frame.
void SparkExec(Task* task) {
    TaskWork* w = task->work;
    w->user1.i = RandomAngle();
    const int32_t frame = w->userWord;
    w->userWord = static_cast<int16_t>(frame + 1);
    if (frame >= kSparkWait && frame < kSparkThrow) {
        w->position.x += w->scale.x * w->user0.f;
        w->position.y += w->scale.y * w->user0.f;
        w->position.z += w->scale.z * w->user0.f;
    } else if (frame >= kSparkThrow) {
        // Done on the one frame that equals kSparkThrow; a second division would slow the fall
        // further.
        if (frame == kSparkThrow) w->user0.f /= kSparkSlow;
        if (w->position.y <= kSparkFloor) {
            // Returns at once, so the destroyed task's work is neither moved nor drawn.
            DestroyTask(task);
            return;
        }
        // The angle drawn for this frame also gives a sideways step of length 1, so the spark
        // jitters as it falls.
        w->position.x += Sin(w->user1.i);
        w->position.z += Cos(w->user1.i);
        w->position.y -= w->user0.f;
    }
    SparkDraw(w);
}

void FountainDraw(const TaskWork* w) {
    if (DrawsSkipped()) return;
    PushLumbrioTableMatrix(w);
    hxRotateX(nullptr, w->angle.x);
    DrawModelSortedClip(GetPinballArt().fountain, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

// The display pass only draws.
void FountainDisplay(Task* task) {
    FountainDraw(task->work);
    for (const Task* c = task->child; c != nullptr; c = c->next)
        if (c->work != nullptr) SparkDraw(c->work);
}

// Existing sparks run before new ones are created, so a new spark takes its first step in the next
// frame.
void FountainExec(Task* task) {
    TaskWork* w = task->work;
    FountainDraw(w);
    RunChildTasks(task);
    const uint32_t bit = kFountainBit[w->userByte];
    const TaskWork* ball = PlayerTaskWorks[0];
    // The bit stays set while the ball is in the air or absent, so the spray is put off and not
    // lost.
    if ((PinballState.flags & bit) == 0 || ball == nullptr || (ball->flags & kTaskWorkOnGround) == 0) return;
    const float sign = w->userByte == 0 ? -1.0f : 1.0f;
    // The sign mirrors the two sides: with both angles 0 the left fountain throws along -z and the
    // right along +z. The sparks of one spray share this direction and differ in speed.
    const VECTOR d{sign * Sin(w->angle.y), sign * Sin(w->angle.x), sign * Cos(w->angle.y)};
    for (int32_t i = 0; i < kFountainSparks; ++i) {
        Task* s = CreateChildTask(kTaskFlagTaskWork, SparkExec, task);
        // A failed creation only makes the spray smaller; the sound still plays and the bit is
        // still cleared.
        if (s == nullptr) break;
        s->work->position = {w->position.x, w->position.y + kSparkLift, w->position.z};
        s->work->scale = d;
        s->work->user0.f = kSparkSpeed + kSparkSpread * StageRandomUnit();
        s->work->userWord = 0;
        s->work->user1.i = 0;
    }
    PlaySE(kFountainSound, task, 0, 0);
    PinballState.flags &= ~bit;
}

void LoadFountain(Task* task, uint8_t side) {
    task->work->userByte = side;
    task->exec = FountainExec;
    task->display = FountainDisplay;
}

// --- the status lamps ---

// Lamp child work: the lamp in mode, the phase in user0, the stopper lamps' count in userWord and the
// stopper bit seen last frame in userByte; lit this frame in subMode.
bool Condition(int32_t n) {
    // Bits 0x40 and 0x80 each switch between two pairs: with 0x40 set lamps 6 and 16 show, with it
    // clear 8 and 17 do. Lamps 3 to 5 fall to the default, but LampExec replaces that answer.
    const uint32_t f = PinballState.flags;
    switch (n) {
    case 6:
    case 16:
        return (f & 0x40u) != 0;
    case 7:
    case 15:
        return (f & 0x80u) != 0;
    case 8:
    case 17:
        return (f & 0x40u) == 0;
    case 9:
    case 18:
        return (f & 0x80u) == 0;
    case 12:
        return (f & 0x8u) != 0;
    case 13:
        return (f & 0x10u) != 0;
    case 14:
        return (f & 0x20u) != 0;
    default:
        return true;
    }
}
// The stopper bit of lamps 3-5 (0 for the others).
uint32_t StopperBit(int32_t n) {
    constexpr uint32_t kBits[3] = {0x1u, 0x2u, 0x4u};
    return n >= 3 && n <= 5 ? kBits[n - 3] : 0u;
}

void LampDraw(const TaskWork* w) {
    if (DrawsSkipped() || w->subMode == kPinLampDark) return;
    const int32_t n = w->mode;
    const StatusLampPlace& p = StatusLampPlaces[n];
    const PinballArt& art = GetPinballArt();
    MODEL* model = art.statusLamps[n <= 2 ? 0 : n <= 9 ? 1 : 2];
    // While the lamp is lit the phase settles into 0x4000 to 0xC000, so the first component slides
    // from 1 to -1 and then jumps back to 1.
    const float colour[4] = {Sin(w->user0.i), 1.0f, 1.0f, 1.0f};
    SetMaterialColor(colour);
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, p.angleY);
    hxScale(nullptr, p.scaleX, 1.0f, p.scaleZ);
    DrawModelSortedClip(model, kSortedFlags, 1.0f);
    hxPopMatrix1();
    // The material colour outlasts this call, so it is put back to plain for whatever is drawn
    // next.
    const float plain[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(plain);
}

void LampExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = w->mode;
    bool lit = Condition(n);
    if (const uint32_t bit = StopperBit(n); bit != 0) {
        const bool set = (PinballState.flags & bit) != 0;
        // Acts only on the frame the bit turns on. The lamp then pulses for 128 frames and goes
        // dark even if the bit stays set; the bit must clear and set again to restart it.
        if (set && w->userByte == 0) {
            w->userWord = kStopperFrames;
            w->user0.i = kPhaseRestart;
        }
        w->userByte = set ? 1 : 0;
        lit = set && w->userWord > 0;
        if (lit) --w->userWord;
        if (!set) w->userWord = 0;
    }
    w->subMode = lit ? kPinLampLit : kPinLampDark;
    if (lit) {
        // The phase stands still in a dark lamp. In a lit one the cycle takes 65 frames, 64 steps
        // of 0x200 plus the restart.
        w->user0.i += kPhaseStep;
        if (w->user0.i > kPhaseTop) w->user0.i = kPhaseRestart;
    }
    LampDraw(w);
}

void LampDisplay(Task* task) {
    LampDraw(task->work);
}

// --- the rollers ---

// Roller work: the kind in userByte, the land entry in user0, the pause in userWord, the phase in user1.
void RollerDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    PushLumbrioTableMatrix(w);
    for (int32_t i = 0; i < kPinballRollerParts[w->userByte]; ++i)
        DrawModelSortedClip(art.rollers[w->userByte][i], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

// A pause of n holds the roller for exactly n calls.
bool Paused(TaskWork* w) {
    if (w->userWord <= 0) return false;
    --w->userWord;
    return true;
}

void RollerExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->userByte) {
    case kRollerUpR:
        w->angle.y += kRollUpRStep;
        break;
    case kRollerUpL:
        if (!Paused(w)) {
            w->angle.y += kRollUpLStep;
            // Stops at the quarter turns: from angle 0 it moves for 32 frames to -0x4000, then
            // rests for 60. The step never changes bit 0x100, so a starting angle with that bit
            // set would never match the mask.
            if ((w->angle.y & 0x3F00) == 0) w->userWord = kRollUpLPause;
        }
        break;
    default:
        if (!Paused(w)) {
            w->user1.i += kRollDownStep;
            const int32_t top = w->user1.i & 0xFF00;
            if (top == 0x4000 || top == 0xC000) w->userWord = kRollDownPause;
            // The sine eases the roller through a full turn and back. Phase 0x4000 gives angle 0
            // and phase 0xC000 gives -0x10000, the same facing, and it rests 30 frames at each
            // end. The placed angle is overwritten.
            w->angle.y = -0x8000 + static_cast<int32_t>(Sin(w->user1.i) * 32768.0f);
        }
        break;
    }
    // The land takes the new angle in the same frame as the model; a roller without land still
    // turns.
    if (auto* land = static_cast<OBJECT*>(w->user0.p)) land->ang.y = w->angle.y;
    RollerDisplay(task);
}

void LoadRoller(Task* task, uint8_t kind) {
    TaskWork* w = task->work;
    w->userByte = kind;
    w->userWord = 0;
    w->user1.i = 0;
    w->user0.p = AddScaledDynamicLand(GetPinballArt().rollerLand[kind], task,
                                      kind == kRollerDownL ? kRollDownLandFlags : kRollUpLandFlags);
    task->exec = RollerExec;
    task->display = RollerDisplay;
    task->destructor = FreeTaskDynamicLand;
}

} // namespace

void LoadFountainL(Task* task) {
    LoadFountain(task, 0);
}
void LoadFountainR(Task* task) {
    LoadFountain(task, 1);
}

void LoadStatusLamps(Task* task) {
    const VECTOR origin = task->work->position;
    for (int32_t n = 0; n < kStatusLamps; ++n) {
        Task* lamp = CreateChildTask(kTaskFlagTaskWork, LampExec, task);
        if (lamp == nullptr) break;
        TaskWork* w = lamp->work;
        const StatusLampPlace& p = StatusLampPlaces[n];
        w->mode = static_cast<uint8_t>(n);
        // The lamps' plane follows the felt's slope: each keeps its height above the felt under it as the
        // group's origin has above the felt under that.
        const float z = origin.z + p.position.z;
        // With an origin y of 10, a lamp y of 0.5 and felt 3 higher at the lamp than at the
        // origin, the result is 13.5.
        const float y = origin.y + p.position.y + PinballFeltHeight(z) - PinballFeltHeight(origin.z);
        w->position = {origin.x + p.position.x, y, z};
        w->user0.i = p.phase;
        w->userWord = 0;
        w->userByte = 0;
        w->subMode = kPinLampDark;
        lamp->display = LampDisplay;
    }
    task->exec = RunChildTasks;
}

void LoadRollerUpR(Task* task) {
    LoadRoller(task, kRollerUpR);
}
void LoadRollerUpL(Task* task) {
    LoadRoller(task, kRollerUpL);
}
void LoadRollerDownL(Task* task) {
    LoadRoller(task, kRollerDownL);
}

// Returns null for a lamp that wasn't created; the two getters below read their argument
// unchecked.
Task* StatusLamp(Task* lamps, int32_t n) {
    for (Task* c = lamps->child; c != nullptr; c = c->next)
        if (c->work != nullptr && c->work->mode == n) return c;
    return nullptr;
}
bool StatusLampLit(const Task* lamp) {
    return lamp->work->subMode != kPinLampDark;
}
int32_t StatusLampPhase(const Task* lamp) {
    return lamp->work->user0.i;
}
// Counts by exec function, so a child that isn't a spark would not be included.
int32_t FountainSparkCount(const Task* fountain) {
    int32_t n = 0;
    for (const Task* c = fountain->child; c != nullptr; c = c->next)
        if (c->exec == SparkExec) ++n;
    return n;
}
