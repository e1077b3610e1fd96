/*
 * Runs four set objects as small state machines kept in the task work: a button lift, an egg lift,
 * a turntable and a bridge. The button lift is set up by ObjectBLift, which then hands over to
 * BLiftExec; the other three set themselves up on a run that finds mode 0. The two lifts move the
 * work, the dynamic land and the movement record together, so what is drawn and what a player
 * stands on stay in step. The turntable and the bridge are driven from outside through story flag
 * bytes. The meaning of user0 and user1 differs from object to object, so a helper fits just the
 * objects whose words it reads.
 */
#include "fields/fortress/filifts.h"

#include "collision/dynamicland.h"
#include "event/event.h"
#include "fields/fortress/fidata.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/pier.h"
#include "task.h"

#include <cmath>

namespace {

// Button lift.
constexpr int32_t kBLiftModel = 4, kBLiftLand = 5;
constexpr uint32_t kBLiftLandFlags = 0x8000000u;
// The land node sits kBLiftSink below its model place, and kBLiftReach is added to the land
// model's radius to decide when a player is near enough for the land to be active.
constexpr float kBLiftSink = 3.0f, kBLiftReach = 10.0f;
constexpr float kDefaultSpeed = 1.0f;
constexpr int32_t kDefaultMoveTime = 180;
constexpr int16_t kStopFrames = 10;
constexpr int32_t kSoundStop = 559, kSoundMove = 560;

// Egg lift.
constexpr int32_t kEggLiftLand = 24, kEggLiftAction = 7;
constexpr uint32_t kEggLiftLandFlags = 0x48000001u;
constexpr float kBoardRadius = 10.0f, kBoardHalfHeight = 20.0f, kEggLiftReach = 40.0f;
// The egg lift adds kFrameStep a run, so it needs about 334 runs to reach kLastFrame. The bridge
// shares this end frame but has its own step.
constexpr float kFrameStep = 0.3f, kLastFrame = 99.99f;
constexpr uint8_t kActionLimit = 2;
constexpr int32_t kSoundRise = 578;
constexpr int32_t kOutsideLevel = 29;
// The three tables are read by the same index: character 3 is entry 2, so its gate flag is 267 and
// its destination flag 268. A new character needs an entry in all three.
constexpr int32_t kCharacters[6] = {0, 2, 3, 5, 6, 7};
constexpr int32_t kGateFlags[6] = {144, 207, 267, 329, 391, 456};
constexpr int32_t kDestinationFlags[6] = {145, 208, 268, 330, 392, 457};

// Turntable.
constexpr int32_t kRotaryModel = 37;
constexpr int32_t kThirdTurn = 21845, kTurnStep = 256;
constexpr uint8_t kTurnRequest = 1, kTurnFinished = 2;

// Bridge.
constexpr int32_t kBridgeLand = 14, kBridgeParts[4] = {16, 17, 18, 19};
constexpr uint32_t kBridgeLandFlags = 1, kBridgePartFlags = 0x20000001u;
constexpr uint16_t kBridgeOutBit = 0x800, kBridgeInBit = 0x400;
constexpr float kBridgeStep = 0.5f, kBridgeLow = 60.0f, kBridgeHigh = 90.0f;
constexpr int32_t kSoundBridge = 745;

// A character that is not in kCharacters gets 0, the same as a clear flag, so the egg lift neither
// sets up nor draws for it.
int32_t StoryFlagOf(const int32_t (&table)[6]) {
    const int32_t c = GetCurrentCharacter();
    for (int32_t i = 0; i < 6; ++i)
        if (kCharacters[i] == c) return GetEventFlag(table[i]);
    return 0;
}

void SetLandActive(TaskWork* w, bool on) {
    if (on)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Compares squared distances in three dimensions, so height counts too and a player at exactly the
// reach is outside. Empty player slots are passed over.
bool PlayerWithin(const VECTOR& at, float reach) {
    for (const TaskWork* p : PlayerTaskWorks) {
        if (p == nullptr) continue;
        const float dx = p->position.x - at.x, dy = p->position.y - at.y, dz = p->position.z - at.z;
        if (dx * dx + dy * dy + dz * dz < reach * reach) return true;
    }
    return false;
}

// The frame movement record: block 0 words 0 the angle change, 1-3 the movement.
void SetMovement(Task* task, int32_t angle, float x, float y, float z) {
    // A task without the third work record just goes without movement data. Nothing in this helper
    // ages the record, so a lift that stops has to write zeros itself.
    if (task->work3 == nullptr) return;
    TaskWord* m = task->work3->block[0].words;
    m[0].i = angle;
    m[1].f = x;
    m[2].f = y;
    m[3].f = z;
}

// Valid for the two lifts and the bridge, which keep their land node in user0. The turntable keeps
// its turn as an integer in that same word. The result is null when no land was made, so callers
// test it.
OBJECT* Land(const Task* task) {
    return static_cast<OBJECT*>(task->work->user0.p);
}

void AllControl(bool on) {
    for (int32_t n = 0; n < 2; ++n)
        if (on)
            EnablePlayerControl(n);
        else
            DisablePlayerControl(n);
}

// Button lift work: mode; subMode 1 at the top; userByte the standing mark; userWord the counter; scale.x
// the speed, scale.y the move time; user1 the rise.
void BLiftDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* lift = FIObject(kBLiftModel);
    if (lift == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(lift, 1.0f);
    hxPopMatrix1();
}

// Adds one step to the work position, the rise in user1 and the land node alike. The node gets the
// difference and not the work's position, because it has its own offset from the lift.
void BLiftMove(Task* task, float dy) {
    TaskWork* w = task->work;
    w->position.y += dy;
    w->user1.f += dy;
    if (OBJECT* land = Land(task)) land->pos.y += dy;
    SetMovement(task, 0, 0.0f, dy, 0.0f);
    PlaySETimed(kSoundMove, w, 0, 0, 2);
}

// Egg lift work: mode; subMode 1 while boarding; user0 the land; user1 the frame.
void EggLiftPose(Task* task) {
    // Samples the motion at frame user1 and makes the result the new place of the work and the
    // land. The old place is saved first, since the movement record needs the difference between
    // the two poses. A repeated call with the same frame therefore records no movement.
    TaskWork* w = task->work;
    ACTION* action = FIAction(kEggLiftAction);
    if (action == nullptr || action->object == nullptr) return;
    VECTOR position{};
    ANGLE3 angle{};
    VECTOR scale{};
    const PoseRecord pose{&position, &angle, &scale};
    hxCalcObjectMotionPose(action->object, action->motion, &pose, w->user1.f);
    const VECTOR before = w->position;
    const int32_t angleBefore = w->angle.y;
    w->position = position;
    w->angle.y = angle.y;
    if (OBJECT* land = Land(task)) {
        land->pos = position;
        land->ang.y = angle.y;
    }
    SetMovement(task, angle.y - angleBefore, position.x - before.x, position.y - before.y,
                position.z - before.z);
}

void EggLiftDisplay(Task* task) {
    // The gate is tested here as well because this function is also the task's display hook and
    // can't rely on the test in ObjectEggLiftInside.
    if (DrawsSkipped() || StoryFlagOf(kGateFlags) == 0) return;
    ACTION* action = FIAction(kEggLiftAction);
    if (action == nullptr) return;
    SetLevelTexList();
    DrawActionEx(action, task->work->user1.f, 0);
}

void SmokeRing(const TaskWork* w) {
    static SpriteEffectParams puffs[32];
    for (int32_t i = 0; i < 32; ++i) {
        // 32 steps of 0x800 make one full turn of 0x10000. Puff 8 has angle 0x4000, a quarter
        // turn, so it starts 20 units along z from the lift and drifts outwards along z at 0.3.
        const int32_t a = i * 0x800;
        const float r = static_cast<float>(host::rand()) / 32768.0f;
        SpriteEffectParams& p = puffs[i];
        p = SmokeDefaults;
        p.scale = 0.8f;
        p.position = {w->position.x + 20.0f * hxCos(a), w->position.y + r, w->position.z + 20.0f * hxSin(a)};
        p.velocity = {0.3f * hxCos(a), 0.0f, 0.3f * hxSin(a)};
        CreateSmokeAdditiveEx(&p);
    }
}

// Turntable work: mode; user0 the turn; user1 the target.
void RotaryDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* table = FIObject(kRotaryModel);
    if (table == nullptr || table->model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The turn grows past 16 bits over several requests, so the sum is wrapped before use: 0x8000
    // plus a turn of 43690 is 76458, which becomes 10922.
    hxRotateY(nullptr, (w->angle.y + w->user0.i) & 0xFFFF);
    DrawModelClip(table->model, 1.0f);
    hxPopMatrix1();
}

// Bridge work: mode; user0 the land; user1 the frame.
void BridgeDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLevelTexList();
    auto draw = [&](int32_t n) {
        if (ACTION* a = FIAction(n)) DrawActionEx(a, w->user1.f, 0);
    };
    // Both bits are set while the bridge moves, so both groups of actions are drawn then, at the
    // same frame. At rest one bit is left and one group is drawn.
    if ((w->flags & kBridgeInBit) != 0) {
        draw(0);
        draw(3);
    }
    if ((w->flags & kBridgeOutBit) != 0)
        for (int32_t n : {1, 4, 2, 5})
            draw(n);
}

void BridgePartExec(Task* task) {
    TaskWork* w = task->work;
    // Reads the parent's bits, not the child's own, so the parts are active while the bridge
    // extends, is out or retracts. ObjectBridge runs its children after its state step, so they
    // see this run's bits.
    if (task->parent != nullptr) SetLandActive(w, (task->parent->work->flags & kBridgeOutBit) != 0);
}

void CentreOnModel(TaskWork* w, const OBJECT* o) {
    if (o->model == nullptr) return;
    // Moves just the work to the middle of the model. The land node keeps the object's own place,
    // so this has to come after any use of the work position as that place.
    w->position = {o->pos.x + o->model->centre.x, o->pos.y + o->model->centre.y,
                   o->pos.z + o->model->centre.z};
}

} // namespace

void ObjectBLift(Task* task) {
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    // A speed or move time of zero or less takes the default. With both defaults the lift rises 1
    // unit a run for 180 runs, 180 units in all.
    w->scale.x = w->scale.x <= 0.0f ? kDefaultSpeed : w->scale.x;
    w->scale.y = w->scale.y <= 0.0f ? static_cast<float>(kDefaultMoveTime) : w->scale.y;
    SetMovement(task, 0, 0.0f, 0.0f, 0.0f);
    w->mode = FIBLiftWaiting;
    w->subMode = kFIBLiftAtBottom;
    w->userByte = 0;
    w->userWord = 0;
    w->user1.f = 0.0f;
    if (OBJECT* land = FIObject(kBLiftLand)) {
        w->user0.p = AddScaledDynamicLand(land, task, kBLiftLandFlags);
        if (OBJECT* node = Land(task))
            node->pos = {w->position.x + land->pos.x, w->position.y + land->pos.y - kBLiftSink,
                         w->position.z + land->pos.z};
    }
    task->destructor = FreeObjectLand;
    task->display = BLiftDisplay;
    task->exec = BLiftExec;
}

// Goes through waiting, moving, stopped and leaving, then back to waiting. subMode remembers which
// end the lift is at and so picks the next direction.
void BLiftExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const OBJECT* land = Land(task);
    // Without a land model the radius is 0 and the land is active within kBLiftReach alone.
    const float radius = land != nullptr && land->model != nullptr ? land->model->radius : 0.0f;
    SetLandActive(w, PlayerWithin(w->position, radius + kBLiftReach));
    const float speed = w->scale.x;
    const int32_t moveTime = static_cast<int32_t>(w->scale.y);
    switch (w->mode) {
    case FIBLiftWaiting:
        if (w->userByte == 0) {
            // Standing is noted on one run and acted on in the next, so the lift starts even if
            // the player steps off in between. The leaving state uses the same mark to start a
            // move with nobody aboard.
            w->userByte = static_cast<uint8_t>(IsPlayerStandingOn(0, task));
        } else {
            w->userByte = 0;
            w->userWord = 0;
            w->mode = w->subMode != kFIBLiftAtBottom ? FIBLiftLowering : FIBLiftRising;
        }
        break;
    case FIBLiftRising:
    case FIBLiftLowering: {
        const bool up = w->mode == FIBLiftRising;
        // The step below is also taken on the run that ends the move, so a move time of 180 gives
        // exactly 180 steps, up and down alike. A move time that truncates to 0 still gives one
        // step.
        if (++w->userWord >= moveTime) {
            w->subMode = up ? kFIBLiftAtTop : kFIBLiftAtBottom;
            w->mode = FIBLiftStopped;
            w->userWord = 0;
            PlaySE(kSoundStop, w, 0, 0);
        }
        BLiftMove(task, up ? speed : -speed);
        // BLiftMove has just written this step's movement, so it is cleared afterwards; the other
        // order would leave the lift standing still with a movement on record.
        if (w->mode == FIBLiftStopped) SetMovement(task, 0, 0.0f, 0.0f, 0.0f);
        break;
    }
    case FIBLiftStopped:
        if (++w->userWord >= kStopFrames) {
            w->userWord = 0;
            w->mode = FIBLiftLeaving;
            w->userByte = static_cast<uint8_t>(IsPlayerStandingOn(0, task));
        }
        break;
    case FIBLiftLeaving:
        // Waits until player 1 is off the lift. At the bottom this keeps a rider who stays on from
        // being taken up again at once.
        if (w->userByte != 0) {
            w->userByte = static_cast<uint8_t>(IsPlayerStandingOn(0, task));
        } else {
            w->mode = FIBLiftWaiting;
            if (w->subMode != kFIBLiftAtBottom) w->userByte = 1; // from the top it returns on its own
        }
        break;
    default:
        break;
    }
    BLiftDisplay(task);
}

// Sets up on the first run with the gate flag set, then walks the player to the centre, plays the
// rise and changes the level. A clear gate flag stops the whole run, setup included.
void ObjectEggLiftInside(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (StoryFlagOf(kGateFlags) == 0) return;
    TaskWork* w = task->work;
    if (w->mode == FIEggLiftSetup) {
        if (OBJECT* land = FIObject(kEggLiftLand)) {
            w->position = land->pos;
            w->angle = {0, land->ang.y, 0};
            w->user0.p = AddScaledDynamicLand(land, task, kEggLiftLandFlags);
        }
        task->destructor = FreeObjectLand;
        task->display = EggLiftDisplay;
        // The frame and the land in user0 must be set before EggLiftPose, which reads both. If the
        // action exists, its pose at frame 0 replaces the place taken from the land object.
        w->user1.f = 0.0f;
        w->mode = FIEggLiftBoarding;
        EggLiftPose(task);
    }
    TaskWork* p = PlayerTaskWorks[0];
    switch (w->mode) {
    case FIEggLiftBoarding: {
        const bool standing = p != nullptr && IsPlayerStandingOn(0, task) != 0 &&
                              IsPlayerInCylinder(&w->position, kBoardRadius, kBoardHalfHeight) != 0 &&
                              p->mode <= kActionLimit;
        // Once boarded, the walk to the centre goes on even if the standing test fails on a later
        // run. Control is taken once, on the change to boarded.
        if (standing || w->subMode != kFIEggLiftFree) {
            if (w->subMode == kFIEggLiftFree) {
                AllControl(false);
                w->subMode = kFIEggLiftBoarded;
            }
            HoldPlayer(0);
            SetPlayerAutoMove(0, w->position.x, w->position.z);
            if (p != nullptr) {
                const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
                // Within one unit of the centre, measured flat, the rise begins. The mode changes
                // in the same run, so the smoke ring is made once.
                if (dx * dx + dz * dz <= 1.0f) {
                    w->mode = FIEggLiftRising;
                    SmokeRing(w);
                }
            }
        } else if (EV_IsActive() == 0 && p != nullptr && PlayerWithin(w->position, kEggLiftReach)) {
            // With nobody boarding and a player near, control is handed back. The event test keeps
            // this from undoing the hold of a running cutscene.
            AllControl(true);
            EndPlayerAutoControl(0);
        }
        break;
    }
    case FIEggLiftRising:
        PlaySETimed(kSoundRise, w, 0, 0, 2);
        HoldPlayer(0);
        EggLiftPose(task);
        w->user1.f += kFrameStep;
        // Done has no case in the switch, so control, entrance and level change are dealt with
        // once. A set destination flag leads to act 2 at entrance 0, a clear one to act 0 at
        // entrance 3.
        if (w->user1.f >= kLastFrame) {
            w->mode = FIEggLiftDone;
            w->user1.f = kLastFrame;
            SetMovement(task, 0, 0.0f, 0.0f, 0.0f);
            AllControl(true);
            if (StoryFlagOf(kDestinationFlags) != 0) {
                SetEntrance(0);
                GoToLevelAct(kOutsideLevel, 2);
            } else {
                SetEntrance(3);
                GoToLevelAct(kOutsideLevel, 0);
            }
        }
        break;
    default:
        break;
    }
    SetLandActive(w, PlayerWithin(w->position, kEggLiftReach));
    EggLiftDisplay(task);
}

void ObjectRotary(Task* task) {
    TaskWork* w = task->work;
    // This flag is used as a byte with two bits, so it is read and written directly. Setup clears
    // both, which also drops a request made before it.
    uint8_t& byte = GetStoryProgress().eventFlags[kFIFlagRotary];
    if (w->mode == FIRotarySetUp) {
        byte = 0;
        task->display = RotaryDisplay;
        w->user0.i = 0;
        w->mode = FIRotaryIdle;
    }
    switch (w->mode) {
    case FIRotaryIdle:
        if ((byte & kTurnRequest) != 0) {
            // The finished bit is cleared as the turn starts, so a reader can't take the previous
            // turn's mark for this one. The request bit stays set until the turn ends.
            byte = static_cast<uint8_t>(byte & ~kTurnFinished);
            w->user1.i = w->user0.i + kThirdTurn;
            w->mode = FIRotaryTurning;
        }
        break;
    case FIRotaryTurning:
        w->user0.i += kTurnStep;
        // 21845 is not a multiple of 256: after 85 steps the turn stands at 21760, and the 86th is
        // cut back to the target.
        if (w->user0.i >= w->user1.i) {
            w->user0.i = w->user1.i;
            byte = static_cast<uint8_t>((byte & ~kTurnRequest) | kTurnFinished);
            w->mode = FIRotaryIdle;
        }
        break;
    default:
        break;
    }
    RotaryDisplay(task);
}

void ObjectBridge(Task* task) {
    TaskWork* w = task->work;
    // Setup comes before the range test, so the land and the child parts are made even on a run
    // that then ends there.
    if (w->mode == FIBridgeSetUp) {
        if (OBJECT* land = FIObject(kBridgeLand)) {
            OBJECT* node = AddScaledDynamicLand(land, task, kBridgeLandFlags);
            w->user0.p = node;
            if (node != nullptr) {
                node->pos = land->pos;
                node->ang = {0, 0, 0};
            }
            CentreOnModel(w, land);
        }
        for (int32_t n : kBridgeParts) {
            OBJECT* part = FIObject(n);
            Task* child = CreateChildTask(kTaskFlagTaskWork, BridgePartExec, task);
            if (part == nullptr || child == nullptr) continue;
            child->work->position = part->pos;
            child->work->angle = part->ang;
            child->work->user0.p = AddScaledDynamicLand(part, child, kBridgePartFlags);
            if (OBJECT* node = static_cast<OBJECT*>(child->work->user0.p)) {
                node->pos = part->pos;
                node->ang = part->ang;
            }
            CentreOnModel(child->work, part);
            child->destructor = FreeObjectLand;
        }
        w->flags = static_cast<uint16_t>((w->flags & ~kBridgeOutBit) | kBridgeInBit);
        task->destructor = DynamicLandObjectDestructorB;
        task->display = BridgeDisplay;
        w->user1.f = 0.0f;
        w->mode = FIBridgeIn;
    }
    if (CheckRangeOut(task) != 0) return;
    // The flag is looked at just in the two resting states. If it goes to 0 while the bridge
    // extends, the bridge first runs fully out and then retracts. Values other than 0 and 1 start
    // nothing.
    const uint8_t flag = GetStoryProgress().eventFlags[kFIFlagBridge];
    switch (w->mode) {
    case FIBridgeIn:
        if (flag == 1) {
            PlaySE(kSoundBridge, w, 0, 0);
            w->flags |= kBridgeOutBit;
            w->mode = FIBridgeExtending;
        }
        break;
    case FIBridgeExtending:
        // At half a frame a run, the 200th step reaches 100.0, which is past the limit and is set
        // back to 99.99. Retracting from there also takes 200 steps.
        w->user1.f += kBridgeStep;
        if (w->user1.f > kLastFrame) {
            w->flags &= static_cast<uint16_t>(~kBridgeInBit);
            w->user1.f = kLastFrame;
            w->mode = FIBridgeOut;
        }
        break;
    case FIBridgeOut:
        if (flag == 0) {
            PlaySE(kSoundBridge, w, 0, 0);
            w->flags |= kBridgeInBit;
            w->mode = FIBridgeRetracting;
        }
        break;
    case FIBridgeRetracting:
        w->user1.f -= kBridgeStep;
        if (w->user1.f < 0.0f) {
            w->user1.f = 0.0f;
            w->flags &= static_cast<uint16_t>(~kBridgeOutBit);
            w->mode = FIBridgeIn;
        }
        break;
    default:
        break;
    }
    const TaskWork* p = PlayerTaskWorks[0];
    // The bridge's own land needs player 1 strictly between the two heights, and it goes inactive
    // once the bridge is fully out.
    SetLandActive(w, (w->flags & kBridgeInBit) != 0 && p != nullptr && p->position.y > kBridgeLow &&
                         p->position.y < kBridgeHigh);
    BridgeDisplay(task);
    RunChildTasks(task);
}

float FIBLiftRise(const Task* task) {
    return task->work->user1.f;
}

bool FIBLiftAtTop(const Task* task) {
    // subMode changes when a move ends, so this is still false while the lift rises and still true
    // while it goes down.
    return task->work->subMode != kFIBLiftAtBottom;
}

int32_t FIRotaryTurn(const Task* task) {
    return task->work->user0.i;
}

float FIAnimationFrame(const Task* task) {
    // Meaningful for the egg lift and the bridge. The button lift keeps its rise in the same word.
    return task->work->user1.f;
}
