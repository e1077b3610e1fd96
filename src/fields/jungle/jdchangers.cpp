/*
 * Runs the jungle's scene-changing set objects as tasks: each loader prepares its work fields,
 * installs an exec function and calls it at once, so the first step happens during loading. The
 * larger objects then step through TaskWork's mode and reuse user0, user1, userWord and value for
 * their own purposes. Level changes all pass through GoTo, reached from a timed updraft or from a
 * trigger cylinder matched against kChanges. Story flags, looked up per character with jdcommon's
 * helpers, decide what is open, shown or reachable.
 */
#include "fields/jungle/jdchangers.h"

#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "event/event.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdfield.h"
#include "fields/jungle/jdprops.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr float kCaveLift = 0.7f;
constexpr float kPushPerHeight = 0.02f, kPushLeast = 0.01f;
constexpr int32_t kAct1 = 1, kAct2 = 2;

// Set objects' own modes.
enum : uint8_t { ObjectSetup = 0, ObjectRun = 1, kObjectIdle = 2, kObjectOpen = 3 };

// The whirlwind.
constexpr int32_t kLeafEvery = 8;
constexpr float kLeafSpread = 15.0f, kLeafRise = 20.0f;
constexpr int32_t kLiftPhaseStep = 0x800;
constexpr float kLiftGrowth = 0.05f, kLiftLimit = 0.5f;
constexpr float kClosedHeight = 10.0f;
constexpr int32_t kWhirlwindLevel = 3;
constexpr int32_t kThimbrayLevel = 2;
// Indexed by character, with -1 where a character has no flag; only 0, 2 and 6 have one here. Its
// state picks which of the next two tables JDWindOpen reads.
constexpr JDCharacterFlags kWindWhenSet{{167, -1, 225, -1, -1, -1, 412, -1}};
constexpr JDCharacterFlags kWindLate{{168, -1, 226, -1, -1, -1, 413, -1}};
constexpr JDCharacterFlags kWindEarly{{148, -1, 211, -1, -1, -1, 400, -1}};
constexpr JDCharacterFlags kWindOpened{{149, -1, 212, -1, -1, -1, 401, -1}};

// The updraft effects.
constexpr float kEffectDrop = 20.0f, kLeafRadius = 40.0f, kSpriteRadius = 30.0f, kDebrisRadius = 30.0f;

// "O SCENECHG": kind, characters and their condition, destination.
enum Condition : uint8_t { Always, FlagSet, kFlagClearOrSet };
// One destination for one kind and character. An entrance of -1 makes SceneChgExec skip
// SetEntrance, so the current entrance stays.
struct ChangeRow {
    int8_t kind;
    int8_t character;
    Condition condition;
    int16_t flagA, flagB; // FlagSet: A; FlagClearOrSet: A clear or B set
    int8_t level, act, entrance;
};
// Each kind and character pair appears once. The lookup stops at the first match, so a second row
// for the same pair would never be reached.
constexpr ChangeRow kChanges[] = {
    {0, 0, FlagSet, 153, 0, 5, 0, -1},
    {0, 3, FlagSet, 272, 0, 5, 2, -1},
    {0, 6, FlagSet, 403, 0, 5, 1, -1},
    {1, 0, kFlagClearOrSet, 172, 169, 8, 0, -1},
    {1, 2, kFlagClearOrSet, 228, 229, 8, 2, -1},
    {1, 7, kFlagClearOrSet, 472, 469, 8, 3, -1},
    {2, 6, Always, 0, 0, 10, 2, -1},
    {3, 0, FlagSet, 160, 0, 10, 0, -1},
    {3, 5, FlagSet, 337, 0, 10, 0, -1},
    {4, 0, Always, 0, 0, 33, 2, 4},
    {4, 5, Always, 0, 0, 33, 2, 4},
    {4, 6, FlagSet, 399, 0, 33, 2, 4},
    {5, 0, FlagSet, 157, 0, 33, 3, 0},
    {5, 5, FlagSet, 336, 0, 33, 3, 0},
    {5, 6, FlagSet, 406, 0, 33, 3, 0},
    {6, 0, FlagSet, 156, 0, 7, 0, -1},
    {7, 3, FlagSet, 279, 0, 7, 1, -1},
    {8, 0, FlagSet, 230, 0, 38, 0, -1},
    {8, 2, Always, 0, 0, 38, 0, -1},
};

// The base view and its walkway.
constexpr JDCharacterFlags kBaseView{{157, -1, -1, 280, -1, 336, 406, -1}};
constexpr float kDrummetStep = 0.2f, kDrummetFrames = 59.0f;
constexpr int32_t kDrummetTexList = 1, kDrummetAction = 0, kDrummetAction2 = 30;
constexpr float kViewNear = -1.0f, kViewFar = -100000.0f;
constexpr int32_t kWayObject = 89;
constexpr uint32_t kWayLandFlags = 0x20000001u;
constexpr float kWayNear = 100.0f;

// The sand gate.
constexpr VECTOR kGatePosition{-1583.5f, 59.61f, -65.08f};
constexpr int32_t kGateAngleZ = -12933;
constexpr float kGateOpen = 58.99f, kGateStep = 0.1f;
constexpr float kGateDrawReach = 500.0f;
constexpr int32_t kGateObject = 113, kGateMotion = 1, kGateShape = 2;
constexpr JDCharacterFlags kSandGate{{158, -1, 218, -1, -1, -1, -1, -1}};
constexpr uint32_t kShapeOff = 0x10;
// Shape flag 0x20 makes the centre a world position.
const CollisionShape kGateBox{0,     ShapeBox, 0,     0,    0x2020,   {-1581.0f, 67.0f, -66.0f},
                              22.0f, 30.0f,    50.0f, 0.0f, {0, 0, 0}};
const SpriteEffectParams kGateSmoke{0.5f, 0.02f, 0.2f, 0.9f, 0.02f, {}, {}, 1.0f, 0.9f, 0.8f, 0.6f};

// The one whirlwind that works. JDChgThimbrayLoad claims it and WhirlwindDestroy gives it up;
// later whirlwinds stay idle while it is live.
Task* g_whirlwind = nullptr;

void GoTo(int32_t level, int32_t act) {
    CameraEnableCollision();
    StoryGoToLevelAct(level, act);
}

// Uses value as a step counter: a leaf every step, a sprite every second and debris every fourth,
// so step 0 spawns all three.
void UpdraftEffects(TaskWork* w) {
    const uint32_t frame = w->value++;
    JDSpawnLeafParticle(w->position.x, w->position.y - kEffectDrop, w->position.z, kLeafRadius);
    if (frame % 2 == 0) JDSpawnUpdraftSprite(w, kSpriteRadius);
    if (frame % 4 == 0)
        JDSpawnDebrisParticle(w->position.x, w->position.y - kEffectDrop, w->position.z, kDebrisRadius);
}

// The entrance is set before GoTo, here and in the other changers that choose one. This updraft
// leads to act 1 of the jungle with entrance 0, the second one to act 0 with entrance 1.
void CaveExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    UpdraftEffects(w);
    if (JDUpdraftStep(w, kCaveLift)) {
        SetEntrance(0);
        GoTo(kJDLevel, kAct1);
    }
}

void Cave2Exec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (JDUpdraftStep(task->work, kCaveLift)) {
        SetEntrance(1);
        GoTo(kJDLevel, 0);
    }
}

// Compares first, so that destroying another whirlwind's task cannot clear the pointer to the
// working one.
void WhirlwindDestroy(Task* task) {
    if (g_whirlwind == task) g_whirlwind = nullptr;
}

// Idle duplicates return at once. In ObjectRun the whirlwind is closed and only bobs players up
// near its base; once JDWindOpen holds it becomes kObjectOpen and acts as an updraft to the next
// level.
void WhirlwindExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kObjectIdle) return;
    if (w->mode == ObjectRun) {
        if (++w->userWord % kLeafEvery == 0) {
            if (Task* leaf = CreateTask(kTaskFlagTaskWork, kWhirlwindLevel, JDWindLeafLoad)) {
                TaskWork* l = leaf->work;
                l->position = {w->position.x + (Rand01() - 0.5f) * 2.0f * kLeafSpread, w->position.y,
                               w->position.z + (Rand01() - 0.5f) * 2.0f * kLeafSpread};
                // user1 carries the leaf's height mark, 20 above the whirlwind's base, over to the
                // leaf's own task.
                l->user1.f = w->position.y + kLeafRise;
            }
        }
        w->id = 0;
        w->angle.x += kLiftPhaseStep;
        // The sine plus one is never negative, so the lift only grows, by at most 0.1 a step,
        // until it stays at 0.5. The open state later passes the same value to JDUpdraftStep.
        w->user0.f = std::min(w->user0.f + (hxSin(w->angle.x) + 1.0f) * kLiftGrowth, kLiftLimit);
        // While closed, both players are pushed, but only within 10 units above or below the base;
        // the open updraft carries player 1 alone.
        for (int32_t n = 0; n < 2; ++n) {
            const TaskWork* p = PlayerTaskWorks[n];
            if (p == nullptr) continue;
            const float dy = p->position.y - w->position.y;
            if (JDDistanceSqXZ(p->position, w->position) < kJDUpdraftRadius * kJDUpdraftRadius &&
                dy >= -kClosedHeight && dy <= kClosedHeight)
                ForcePlayerPush(n, 0.0f, w->user0.f, 0.0f);
        }
        if (JDWindOpen()) {
            // Records the opening in the story flags for characters that have such a flag; -1 must
            // not reach SetEventFlag.
            const int32_t opened = JDFlagFor(kWindOpened);
            if (opened >= 0) SetEventFlag(opened);
            w->mode = kObjectOpen;
        }
        return;
    }
    UpdraftEffects(w);
    if (JDUpdraftStep(w, w->user0.f)) GoTo(kThimbrayLevel, JDCharacter() == kCharacterKipo ? kAct2 : 0);
}

// kFlagClearOrSet fails only while A is set and B is clear. For kind 1 and character 0 that means
// the way closes when flag 172 is set and opens again with flag 169.
bool ConditionHolds(const ChangeRow& r) {
    switch (r.condition) {
    case Always:
        return true;
    case FlagSet:
        return GetEventFlag(r.flagA) != 0;
    case kFlagClearOrSet:
        return GetEventFlag(r.flagA) == 0 || GetEventFlag(r.flagB) != 0;
    }
    return false;
}

// The placement's scale gives the cylinder's radius and height, and the low byte of angle.x gives
// the kind. Nothing triggers while an event plays.
void SceneChgExec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    if (IsPlayerInCylinder(&w->position, w->scale.x, w->scale.y) == 0) return;
    int32_t level = 0, act = 0, entrance = -1;
    if (!JDSceneChangeDestination(w->angle.x & 0xFF, JDCharacter(), &level, &act, &entrance)) return;
    if (entrance >= 0) SetEntrance(entrance);
    GoTo(level, act);
    // Removes the trigger once used, so it cannot ask for the level change again on the next step.
    DeleteSetObject(task);
}

void DrummetDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The view lies far beyond the stage's usual depth, so clipping is widened and fog suspended
    // for these draws. Both are put back at the end; otherwise everything drawn later would
    // inherit them.
    SetNearFarClip(kViewNear, kViewFar);
    SuspendFog();
    JDSetTexList(kDrummetTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (ACTION* a = JDAction(kDrummetAction)) DrawAction(a, w->user0.f);
    if (ACTION* a = JDAction(kDrummetAction2)) DrawAction(a, w->scale.y);
    hxPopMatrix1();
    RestoreFog();
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

// Act and flag are tested only in the setup step: if either fails, the object stays idle until it
// is loaded again. The first action loops from the frame in scale.x, 0.2 a step, so a full loop of
// 59 frames takes about 295 steps; the second holds the frame in scale.y.
void DrummetExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == ObjectSetup) {
        if (JDAct() != kAct2 || !JDFlagSet(kBaseView)) {
            w->mode = kObjectIdle;
            return;
        }
        w->user0.f = w->scale.x;
        task->destructor = EmptyFunction;
        task->display = DrummetDisplay;
        w->mode = ObjectRun;
    }
    if (w->mode != ObjectRun) return;
    w->user0.f += kDrummetStep;
    if (w->user0.f >= kDrummetFrames) w->user0.f = 0.0f;
    DrummetDisplay(task);
}

void DrummetWayExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == ObjectSetup) {
        // Idle is set first so that the early return leaves the object switched off for good;
        // ObjectRun replaces it when the flag is set.
        w->mode = kObjectIdle;
        if (!JDFlagSet(kBaseView)) return;
        if (OBJECT* way = JDObject(kWayObject)) {
            OBJECT* land = AddScaledDynamicLand(way, task, kWayLandFlags);
            // Keeps the land in the work for as long as the task lives; the destructor is
            // installed only when land was created.
            w->user0.p = land;
            task->destructor = FreeObjectLand;
        }
        w->mode = ObjectRun;
    }
    if (w->mode != ObjectRun) return;
    // The walkway's land is active only while player 1 is within 100 units, measured in all three
    // axes; with no player 1 it is switched off.
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && JDDistanceSq(p->position, w->position) < kWayNear * kWayNear)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void SandEntryDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || JDDistanceSq(p->position, w->position) >= kGateDrawReach * kGateDrawReach) return;
    OBJECT* gate = JDObject(kGateObject);
    if (gate == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    DrawShapeMotion(gate, JDMotion(kGateMotion), JDMotion(kGateShape), w->user0.f);
    hxPopMatrix1();
}

// Modes run from closed (ObjectRun) through opening (kObjectIdle) to open (kObjectOpen), with
// user0 as the motion frame. Characters without a flag in kSandGate always find it closed.
void SandEntryExec(Task* task) {
    TaskWork* w = task->work;
    // The range check applies only to a gate that came from a set placement; one without setStatus
    // keeps running at any distance.
    if (task->setStatus != nullptr && CheckRangeOut(task)) return;
    if (w->mode == ObjectSetup) {
        // The fixed position and angle replace whatever the placement held, matching kGateBox,
        // whose centre is in world coordinates.
        w->position = kGatePosition;
        w->angle = {0, 0, kGateAngleZ};
        CreateCollision(task, &kGateBox, 1, 4);
        task->display = SandEntryDisplay;
        // With the flag already set, the gate starts fully open and its shape off, skipping the
        // opening motion and smoke.
        if (JDFlagSet(kSandGate)) {
            w->user0.f = kGateOpen;
            if (w->collision != nullptr) w->collision->shapes[0].flags |= kShapeOff;
            w->mode = kObjectOpen;
        } else {
            w->user0.f = 0.0f;
            w->mode = ObjectRun;
        }
    }
    if (w->mode == ObjectRun && JDFlagSet(kSandGate)) {
        w->user1.f = w->position.y;
        w->mode = kObjectIdle; // opening
    }
    if (w->mode == kObjectIdle) {
        // At 0.1 a step, reaching 58.99 takes about 590 steps. The collision shape stays on until
        // then, so the gate blocks during the whole opening.
        w->user0.f += kGateStep;
        if (w->user0.f >= kGateOpen) {
            w->user0.f = kGateOpen;
            if (w->collision != nullptr) w->collision->shapes[0].flags |= kShapeOff;
            w->mode = kObjectOpen;
        } else {
            SpriteEffectParams puff = kGateSmoke;
            // Each puff gets a scale from 0.5 up to 1 and is scattered up to 20 units vertically
            // and 25 along z around the gate.
            puff.scale = 0.5f + 0.5f * Rand01();
            puff.position = {w->position.x, w->position.y + (Rand01() - 0.5f) * 40.0f,
                             w->position.z + (Rand01() - 0.5f) * 50.0f};
            puff.velocity = {0.0f, 0.5f, 0.0f};
            CreateSmokeEx(&puff);
        }
    }
    if (w->mode != kObjectOpen) RegisterCollision(w);
    SandEntryDisplay(task);
}

} // namespace

// userWord counts consecutive steps inside the cylinder, and leaving it starts the count over.
// Callers must therefore zero it before the first step.
bool JDUpdraftStep(TaskWork* w, float lift) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || IsPlayerInCylinder(&w->position, kJDUpdraftRadius, kJDUpdraftHeight) == 0) {
        w->userWord = 0;
        return false;
    }
    // The push weakens with height but never stops: with a lift of 0.7 it is 0.7 at the base, 0.1
    // at 30 units up and 0.01 from 34.5 upward.
    const float push = std::max(lift - (p->position.y - w->position.y) * kPushPerHeight, kPushLeast);
    ForcePlayerPush(0, 0.0f, push, 0.0f);
    // The old count is compared, so from zero the result is true on the 21st step in a row, and
    // the equality keeps it from repeating on the next one.
    return w->userWord++ == kJDUpdraftFrames;
}

bool JDSceneChangeDestination(int32_t kind, int32_t character, int32_t* level, int32_t* act,
                              int32_t* entrance) {
    for (const ChangeRow& r : kChanges) {
        if (r.kind != kind || r.character != character) continue;
        // A matching row whose condition fails ends the search, and the outputs are left
        // untouched.
        if (!ConditionHolds(r)) return false;
        *level = r.level;
        *act = r.act;
        *entrance = r.entrance;
        return true;
    }
    return false;
}

// Characters without an entry never open the wind. For character 0, flag 167 decides: when set,
// flag 168 is needed, otherwise flag 148.
bool JDWindOpen() {
    const int32_t gate = JDFlagFor(kWindWhenSet);
    if (gate < 0) return false;
    return GetEventFlag(gate) != 0 ? JDFlagSet(kWindLate) : JDFlagSet(kWindEarly);
}

Task* JDWhirlwind() {
    return g_whirlwind;
}

void JDChgCaveLoad(Task* task) {
    task->work->userWord = 0;
    task->work->value = 0;
    task->exec = CaveExec;
    CaveExec(task);
}

void JDChgCave2Load(Task* task) {
    task->work->userWord = 0;
    task->exec = Cave2Exec;
    Cave2Exec(task);
}

void JDChgThimbrayLoad(Task* task) {
    TaskWork* w = task->work;
    w->userWord = 0;
    w->angle.x = 0;
    w->user0.f = 0.0f;
    w->value = 0;
    // A live whirlwind other than this one keeps the role, and the new one is idled without a
    // destructor. The liveness test lets a stale pointer be replaced.
    if (g_whirlwind != nullptr && IsTaskLive(g_whirlwind) && g_whirlwind != task) {
        w->mode = kObjectIdle;
    } else {
        g_whirlwind = task;
        KeepTaskPointer(&g_whirlwind);
        task->destructor = WhirlwindDestroy;
        w->mode = ObjectRun;
    }
    task->exec = WhirlwindExec;
    WhirlwindExec(task);
}

void JDSceneChgLoad(Task* task) {
    task->exec = SceneChgExec;
    SceneChgExec(task);
}

void JDDrummetLoad(Task* task) {
    task->work->mode = ObjectSetup;
    task->exec = DrummetExec;
    DrummetExec(task);
}

void JDDrummetWayLoad(Task* task) {
    task->work->mode = ObjectSetup;
    task->exec = DrummetWayExec;
    DrummetWayExec(task);
}

void JDSandEntryLoad(Task* task) {
    task->work->mode = ObjectSetup;
    task->exec = SandEntryExec;
    SandEntryExec(task);
}
