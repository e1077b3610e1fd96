/*
 * Runs the field's loose puzzle pieces: keys taken to locks, a plunger switch set down near cages,
 * and a stand that pushes an egg out onto the water. The loaders fill the task's work, pick a mode
 * and install the exec, which draws the piece and advances it one logic step per call. The key and
 * switch execs compare the held bit with the one remembered from the last step, and that edge
 * drives pick-up, release and the player's carry type. A release searches the lock list and a
 * finished press searches the cage list, so the lock and cage objects must have entered themselves
 * first. Static slots hold the one registered key per kind, the switch and the egg; a destructor
 * clears its slot only while the slot still names its own task.
 */
#include "fields/jungle/jdkeys.h"

#include "Advertise/hints.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spriteeffects.h"
#include "orv/AppMain.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

// The loaders store run or idle. The execs test only for idle, which marks a piece that was
// refused at load and has no collision, display or destructor.
enum : uint8_t { PieceSetup = 0, kPieceRun = 1, kPieceIdle = 2 };

// Only read here: the execs learn from this bit of the work's flags whether the piece is being
// carried.
constexpr uint16_t kHeld = kTaskWorkOutsideControl;
constexpr uint16_t kPhysicsFlag = 0x2;
constexpr uint32_t kPieceCollisionKind = 4;
constexpr float kPieceRadius = 50.0f;
// Squared distances, 520 and 500 units. They apply only while the piece is not held, so a carried
// piece can go any distance from its starting place.
constexpr float kKeyRangeSq = 270400.0f, kSwitchRangeSq = 250000.0f;
constexpr int32_t kPhysicsType = 4;
// At 0.2 a step, one motion frame lasts five logic steps.
constexpr float kKeyFrameStep = 0.2f;
constexpr int32_t kKeyAction = 29;
constexpr int32_t kPickupFrames = 180;
// Compared with the key's scale.y at load: from 10 up, a key whose lock is already open is still
// created, as a placed one.
constexpr float kKeepPlacedParameter = 10.0f;
constexpr int32_t kLanguages = 5, kEnglish = 1;
constexpr int32_t kPieceTexList = 21;

// Per kind: the carry type while held and the story flag while held (-1 none).
constexpr int32_t kKeyCarry[kJDKeyKinds] = {1, 2, 7, 8};
// The -1 entries must be tested for before the event flag calls, as KeyExec and KeyRelease do.
constexpr int32_t kKeyHeldFlag[kJDKeyKinds] = {49, 48, -1, -1};

// Lock flags by character (rows 0-7) and kind.
constexpr int16_t kLockFlags[8][kJDKeyKinds] = {
    {151, 148, -1, -1}, {-1, -1, -1, -1}, {214, 211, -1, -1}, {-1, -1, 277, 278},
    {-1, -1, -1, -1},   {-1, -1, -1, -1}, {-1, 400, -1, -1},  {461, -1, -1, -1},
};
// Cage flags by character and cage id.
constexpr int16_t kCageFlags[8][kJDCages] = {{-1, 153}, {-1, -1}, {-1, -1},  {299, 272},
                                             {-1, -1},  {-1, -1}, {-1, 403}, {-1, -1}};

// The pick-up message of a key carried away from the jungle (one per text language).
const char* const kKeyAway[kLanguages] = {
    "A key from the jungle ruins.", "A key from the jungle ruins.", "Une cle des ruines de la jungle.",
    "Una llave de las ruinas de la selva.", "Ein Schluessel aus den Dschungelruinen."};
// The messages of the key at a lock, the plunger and the switch (one per text language).
const char* const kFits[kLanguages] = {"The key fits.", "The key fits.", "La cle entre.", "La llave encaja.",
                                       "Der Schluessel passt."};
const char* const kNoFit[kLanguages] = {"This key does not fit.", "This key does not fit.",
                                        "Cette cle n'entre pas.", "Esta llave no encaja.",
                                        "Dieser Schluessel passt nicht."};
const char* const kSwitchPickup[kLanguages] = {"A plunger switch.", "A plunger switch.", "Un detonateur.",
                                               "Un detonador.", "Ein Zuender."};
const char* const kCageOpened[kLanguages] = {"The cage broke open!", "The cage broke open!",
                                             "La cage s'est ouverte !", "La jaula se abrio!",
                                             "Der Kaefig ist offen!"};
const char* const kCageDone[kLanguages] = {"That cage is already open.", "That cage is already open.",
                                           "Cette cage est deja ouverte.", "Esa jaula ya esta abierta.",
                                           "Der Kaefig ist schon offen."};
const char* const kNoCage[kLanguages] = {"Nothing happens here.", "Nothing happens here.",
                                         "Rien ne se passe ici.", "Aqui no pasa nada.",
                                         "Hier passiert nichts."};

// Two shapes: the handle (shape 0, by which it is picked up) and the body.
const CollisionShape kPieceShapes[2] = {
    {0, ShapeCylinder, 0x70, 0x00, 0, {0.0f, 3.0f, 0.0f}, 6.0f, 3.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 3.0f, 0.0f}, 2.5f, 3.0f, 0.0f, 0.0f, {0, 0, 0}}};

// The plunger.
constexpr int32_t kSwitchCarry = 9;
// The plunger sinks from 0 to -1 in about ten steps, and only at the bottom does the press take
// effect.
constexpr float kPlungerStep = 0.1f, kPlungerDown = -1.0f;
constexpr int32_t kSwitchBody = 10, kSwitchPlunger = 11;

// The egg stand and its egg.
constexpr int32_t kEggCarry = 10;
constexpr int32_t kEggGoneFlag = 80;
// The lid angle is in degrees and takes about 90 steps to open (27 / 0.3).
constexpr float kLidOpen = 27.0f, kLidStep = 0.3f;
// The raise takes 25 steps. The egg moves 2 units a step meanwhile, so it leaves the stand's top
// 50 units along the stand's heading.
constexpr float kRaiseTop = 50.0f, kRaiseStep = 2.0f;
constexpr float kEggPush = 2.0f, kEggDrag = 0.95f, kEggFallLimit = -6.0f, kEggGravity = 0.1f;
constexpr float kWaterY = -27.0f, kBob = 0.3f;
constexpr int32_t kBobStep = 2048;
// Each floating step makes the speed (v + 0.035) * 0.8 toward the rest point, which settles at
// 0.14 units a step.
constexpr float kPull = 0.035f, kDamp = 0.8f, kRippleChance = 0.1f;
constexpr VECTOR kEggRest{75.4f, -27.0f, -38.5f};
constexpr VECTOR kEggOffset{0.0f, 10.0f, 0.0f};
constexpr int32_t kStandObject = 68;
constexpr float kStandRadius = 250.0f;
constexpr int32_t kEggModel = 12;
// The states run in this order and never go back; a stand loaded after a finished run starts
// directly at the last one, which StandExec leaves to its default case.
enum : uint8_t {
    kStandClosed = 0,
    kStandOpening = 1,
    kStandPushing = 2,
    kStandFalling = 3,
    kStandFloating = 4,
    kStandFinished = 5
};

// Indexed by kind. Idle duplicates are never entered here, so a slot's key is the one that can be
// carried and placed.
JDKeySlot g_keys[kJDKeyKinds] = {};
Task* g_switch = nullptr;
Task* g_locks[kJDKeyKinds] = {};
Task* g_cages[kJDCages] = {};
Task* g_egg = nullptr;
bool g_standOpened = false; // lasts for the run of the program
// Written only through Say, so a key's pick-up message leaves it unchanged while the switch's
// pick-up sets it back to nothing.
int32_t g_lastSaid = kJDSaidNothing;

// A language outside 0-4 falls back to entry 1, so the result can index every text table here
// without a further check.
int32_t Language() {
    const int32_t l = GetScreenSettings().language;
    return l >= 0 && l < kLanguages ? l : kEnglish;
}

// The array reference makes the compiler insist on one text per language. The page list is static,
// so it outlives the call, and a null ends it; each new message overwrites the same list.
void Say(const char* const (&texts)[kLanguages], int32_t said) {
    static const char* pages[2] = {};
    pages[0] = texts[Language()];
    pages[1] = nullptr;
    ShowMessagePagesFor(pages, kPickupFrames);
    g_lastSaid = said;
}

// A missing player, one without an exec and one parked on EmptyFunction all count as stopped; the
// pieces then skip their step.
bool PlayerStopped() {
    Task* p = GetPlayerTask(0);
    return p == nullptr || p->exec == nullptr || p->exec == EmptyFunction;
}

// Gives a key, switch or egg its handle and body shapes and its physics state. Idle pieces never
// come through here, so they cannot be touched or picked up.
void SetupPiece(Task* task) {
    CreateCollision(task, kPieceShapes, 2, kPieceCollisionKind);
    if (task->work->collision != nullptr) task->work->collision->radius = kPieceRadius;
    InitMoveObject(task->work, task->motionWork, kPhysicsType);
}

// The flag is set again on every step before the update; a task without motion work gets the flag
// but no update.
void RunPhysics(Task* task) {
    task->work->flags |= kPhysicsFlag;
    if (task->motionWork != nullptr) UpdateObjectPhysics(task);
}

// A key's kind is kept in its value word (the loose-object physics takes the id byte).
int32_t Kind(const TaskWork* w) {
    // The value is unsigned, so the remainder is always 0-3 and can index the slots and tables
    // directly.
    return static_cast<int32_t>(w->value % kJDKeyKinds);
}

// The pieces' drawing: their texture list, and a matrix pushed at the work's place turned by its heading.
void PushPieceMatrix(const TaskWork* w) {
    // Leaves one matrix pushed: every caller must pop it once after drawing, on all its paths.
    JDSetTexList(kPieceTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
}

void KeyDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const KeyItemRecord& item = JungleKeyItems[Language()][Kind(w)];
    PushPieceMatrix(w);
    // An animated item is drawn at frame user1.f, which KeyExec advances; the still object is used
    // only when the item has no action.
    if (item.action != nullptr)
        DrawActionPolySortedEx(item.action, w->user1.f, 0, 0);
    else if (item.object != nullptr)
        DrawObjectPolySortedClip(item.object, 0, 1.0f);
    hxPopMatrix1();
}

void KeyDestroy(Task* task) {
    JDKeySlot& slot = g_keys[Kind(task->work)];
    // The slot may have been cleared or given to another key since this one registered, and that
    // newer entry must survive.
    if (slot.key == task) slot.key = nullptr;
}

// Runs on the step the key is let go. It looks for the nearest live lock of any kind first and
// only then asks whether the kind matches, so the closest lock decides the answer. The held flag
// and the carry type are dropped whether or not it fitted.
void KeyRelease(Task* task) {
    TaskWork* w = task->work;
    const int32_t kind = Kind(w);
    int32_t nearest = -1;
    float best = 0.0f;
    for (int32_t k = 0; k < kJDKeyKinds; ++k) {
        Task* lock = g_locks[k];
        if (lock == nullptr || !IsTaskLive(lock) || lock->work == nullptr) continue;
        const float d = JDDistanceSq(lock->work->position, w->position);
        if (nearest < 0 || d < best) {
            nearest = k;
            best = d;
        }
    }
    // With the wrong lock 20 away (400) and the right one 30 away (900), the wrong one wins and
    // the key does not fit. Exactly 40 away (1600) is already out of reach, and then nothing is
    // said.
    if (nearest >= 0 && best < kJDLockReachSq) {
        if (nearest == kind) {
            Say(kFits, kJDSaidFits);
            g_keys[kind].placed = 1;
        } else {
            Say(kNoFit, kJDSaidNoFit);
        }
    }
    if (kKeyHeldFlag[kind] >= 0) ClearEventFlag(kKeyHeldFlag[kind]);
    SetPlayerCarryType(0, 0);
}

// Steps in a fixed order: range, pauses, drawing, animation, then physics and the held edge. While
// the player is stopped or an event plays, the animation, the physics and the loose counter all
// stand still.
void KeyExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kPieceIdle) {
        CheckRangeOutDist(task, kKeyRangeSq);
        return;
    }
    const bool held = (w->flags & kHeld) != 0;
    if (!held && CheckRangeOutDist(task, kKeyRangeSq)) return;
    if (PlayerStopped()) return;
    if (EV_IsPlaying() != 0) return;
    KeyDisplay(task);
    const KeyItemRecord& item = JungleKeyItems[Language()][Kind(w)];
    ACTION* motion = JDAction(kKeyAction);
    // The last frame index, for example 30 for a motion of 31 frames; without a motion it is 0 and
    // the frame is put back to 0 on every step.
    const float last = motion != nullptr && motion->motion != nullptr
                           ? static_cast<float>(motion->motion->frameCount) - 1.0f
                           : 0.0f;
    w->user1.f += kKeyFrameStep;
    if (w->user1.f >= last) w->user1.f = 0.0f;
    JDKeySlot& slot = g_keys[Kind(w)];
    // A placed key is still drawn and animated, but gets no more physics, pick-up or loose
    // counting, so it stays where it was released.
    if (slot.placed != 0) return;
    RunPhysics(task);
    const bool wasHeld = w->userByte != 0;
    if (held && !wasHeld) {
        static const char* pages[2] = {};
        // The item's own message is for the jungle level; in another level the key is described as
        // one from the jungle.
        pages[0] = (GetGameState().level & 0xFF) == kJDLevel ? item.message : kKeyAway[Language()];
        pages[1] = nullptr;
        if (pages[0] != nullptr) ShowMessagePagesFor(pages, kPickupFrames);
        if (kKeyHeldFlag[Kind(w)] >= 0) SetEventFlag(kKeyHeldFlag[Kind(w)]);
        SetPlayerCarryType(0, kKeyCarry[Kind(w)]);
        w->userWord = 0;
    } else if (!held && wasHeld) {
        // The counter restarts at release, so the 1800 steps run from the last time the key was
        // let go, or from loading if it was never taken.
        KeyRelease(task);
        w->userWord = 0;
    } else if (!held && ++w->userWord >= kJDLooseFrames) {
        DestroyTask(task);
        return;
    }
    // Stored last, because the branches above need the value of the previous step to see the edge.
    w->userByte = held ? 1 : 0;
}

void SwitchDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushPieceMatrix(w);
    if (MODEL* body = JDModel(kSwitchBody)) DrawModel(body);
    // Moves on from the body's matrix, so the plunger follows the switch's place and heading and
    // slides only along its height; the single pop undoes both.
    hxTranslate(nullptr, 0.0f, w->user1.f, 0.0f);
    if (MODEL* plunger = JDModel(kSwitchPlunger)) DrawModel(plunger);
    hxPopMatrix1();
}

void SwitchDestroy(Task* task) {
    if (g_switch == task) g_switch = nullptr;
}

// Called once per press, when the plunger reaches the bottom. It picks the nearest live cage
// closer than 60 units: with cages 50 and 30 away (2500 and 900) the second is taken. Without a
// switch the loop does not run and the answer is that nothing happens.
void PlungerDown() {
    int32_t nearest = -1;
    float best = 0.0f;
    const TaskWork* sw = g_switch != nullptr ? g_switch->work : nullptr;
    for (int32_t id = 0; id < kJDCages && sw != nullptr; ++id) {
        Task* cage = g_cages[id];
        if (cage == nullptr || !IsTaskLive(cage) || cage->work == nullptr) continue;
        const float d = JDDistanceSq(cage->work->position, sw->position);
        if (d < kJDCageReachSq && (nearest < 0 || d < best)) {
            nearest = id;
            best = d;
        }
    }
    if (nearest < 0) {
        Say(kNoCage, kJDSaidNoCage);
    } else if (IsCageFlagSet(nearest) == 0) {
        Say(kCageOpened, kJDSaidCageOpened);
        SetCageFlag(nearest, 1);
    } else {
        Say(kCageDone, kJDSaidCageDone);
    }
}

// The switch's work: userByte bit 0 held last frame, bit 1 plunger going down, bit 2 plunger resting down;
// user1.f the plunger offset; userWord the untouched counter.
constexpr uint8_t kWasHeld = 1, kGoingDown = 2, kRestingDown = 4;

void SwitchExec(Task* task) {
    TaskWork* w = task->work;
    // A second switch was refused at load and removes itself on its first step.
    if (w->mode == kPieceIdle) {
        DestroyTask(task);
        return;
    }
    const bool held = (w->flags & kHeld) != 0;
    if (!held && CheckRangeOutDist(task, kSwitchRangeSq)) return;
    if (PlayerStopped()) return;
    SwitchDisplay(task);
    if (!held) {
        if ((w->userByte & kWasHeld) != 0) SetPlayerCarryType(0, 0);
        const CollisionInfo* c = w->collision;
        // A press needs a hit in this step between the switch's handle, shape 0, and the other
        // object's shape 0; contact with the body shape does not count.
        const bool pressed = c != nullptr && (c->flags & CollisionHitNow) != 0 && c->lastOwnShape == 0 &&
                             c->lastPartnerShape == 0;
        // The two plunger bits keep one long contact from starting a second press. While contact
        // lasts the loose counter does not run.
        if (pressed && (w->userByte & (kGoingDown | kRestingDown)) == 0) {
            w->userByte |= kGoingDown;
            w->userWord = 0;
        } else if (!pressed && ++w->userWord >= kJDLooseFrames) {
            DestroyTask(task);
            return;
        }
        w->userByte &= static_cast<uint8_t>(~kWasHeld);
    } else {
        if ((w->userByte & kWasHeld) == 0) {
            Say(kSwitchPickup, kJDSaidNothing);
            w->user1.f = 0.0f;
            // A plain assignment on purpose: it also drops both plunger bits, so picking the
            // switch up cancels a press under way and makes it ready for the next one.
            w->userByte = kWasHeld;
            SetPlayerCarryType(0, kSwitchCarry);
        }
        w->userWord = 0;
    }
    if ((w->userByte & kGoingDown) != 0) {
        w->user1.f -= kPlungerStep;
        if (w->user1.f <= kPlungerDown) {
            w->user1.f = kPlungerDown;
            // Changing from going down to resting before the call makes this block run once per
            // press.
            w->userByte = static_cast<uint8_t>((w->userByte & ~kGoingDown) | kRestingDown);
            PlungerDown();
        }
    } else if ((w->userByte & kRestingDown) != 0 && held) {
        w->user1.f += kPlungerStep;
        if (w->user1.f >= 0.0f) {
            w->user1.f = 0.0f;
            w->userByte &= static_cast<uint8_t>(~kRestingDown);
        }
    }
    RunPhysics(task);
}

// The egg: userByte 1 while the stand holds it; userWord the untouched counter; value the level and act
// it was made in (level << 8 | act).
void EggDestroy(Task* task) {
    if (g_egg == task) g_egg = nullptr;
}

void EggDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushPieceMatrix(w);
    if (MODEL* egg = JDModel(kEggModel)) DrawModel(egg);
    hxPopMatrix1();
}

uint32_t LevelActWord() {
    // The level sits above the low eight bits: level 3, act 2 gives 0x302, and shifting right by 8
    // gives the level back.
    return static_cast<uint32_t>((GetGameState().level & 0xFF) << 8 | JDAct());
}

// The egg lives by the level and act in its value. The id serves as the held bit of the previous
// step, so the carry type is set and cleared only on a change.
void EggExec(Task* task) {
    TaskWork* w = task->work;
    const bool held = (w->flags & kHeld) != 0;
    const uint32_t here = LevelActWord();
    // Another level always ends the egg; another act ends it only when it is not held. A carried
    // egg goes from 0x301 to 0x302 and takes the new value below, so it may be put down there.
    if ((here >> 8) != (w->value >> 8) || (here != w->value && !held)) {
        DestroyTask(task);
        return;
    }
    w->value = here;
    EggDisplay(task);
    // While the stand holds the egg, the stand alone writes its position; physics here would move
    // it as well.
    if (w->userByte != 0) return;
    RunPhysics(task);
    if (held) {
        if (const TaskWork* p = PlayerTaskWorks[0]) w->angle.y = -p->angle.y;
        if (w->id == 0) SetPlayerCarryType(0, kEggCarry);
        w->id = 1;
        w->userWord = 0;
    } else {
        if (w->id != 0) SetPlayerCarryType(0, 0);
        w->id = 0;
        if (++w->userWord >= kJDLooseFrames) DestroyTask(task);
    }
}

// Refuses the egg when its story flag is set or another one lives; g_egg then does not name this
// task, which is how StandExec can tell.
void EggSetup(Task* task) {
    TaskWork* w = task->work;
    if (GetEventFlag(kEggGoneFlag) != 0 || (g_egg != nullptr && g_egg != task && IsTaskLive(g_egg))) {
        DestroyTask(task);
        return;
    }
    g_egg = task;
    KeepTaskPointer(&g_egg);
    // Set before the first EggExec, which would otherwise find a different level and act and
    // destroy the egg.
    w->value = LevelActWord();
    SetupPiece(task);
    task->destructor = EggDestroy;
    task->display = EggDisplay;
    task->exec = EggExec;
}

// The stand's work: mode its state, user0.f the lid angle, user1.f the raise, scale the egg's velocity.
void StandDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* stand = JDObject(kStandObject);
    if (stand == nullptr) return;
    PushPieceMatrix(w);
    if (stand->model != nullptr) DrawModel(stand->model);
    if (OBJECT* lid = stand->child) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, lid->pos.x, lid->pos.y, lid->pos.z);
        // Degrees become a 65536-step turn: the open lid's 27 degrees give 4915.
        hxRotateX(nullptr, static_cast<int32_t>(w->user0.f * 65536.0f / 360.0f));
        if (lid->model != nullptr) DrawModel(lid->model);
        hxPopMatrix1();
        // The top is drawn after the lid's matrix is popped, so it rises straight up and does not
        // tilt with the lid.
        if (OBJECT* top = lid->sibling) {
            hxPushCurrentMatrix();
            hxTranslate(nullptr, top->pos.x, top->pos.y + w->user1.f, top->pos.z);
            if (top->model != nullptr) DrawModel(top->model);
            hxPopMatrix1();
        }
    }
    hxPopMatrix1();
}

// Turns the offset by the stand's heading and adds its position; with the present offset the egg
// starts 10 units straight above the stand.
VECTOR EggStart(const TaskWork* stand) {
    const float s = hxSin(stand->angle.y), c = hxCos(stand->angle.y);
    return {stand->position.x + kEggOffset.x * c + kEggOffset.z * s, stand->position.y + kEggOffset.y,
            stand->position.z - kEggOffset.x * s + kEggOffset.z * c};
}

void StandExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Looks for a live egg on every step, so one that was destroyed is replaced: on the stand
    // before the run has finished, at the rest point and free afterwards.
    if (g_egg == nullptr || !IsTaskLive(g_egg)) {
        g_egg = nullptr;
        if (Task* egg = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, EggSetup)) {
            egg->work->position = w->mode == kStandFinished ? kEggRest : EggStart(w);
            // Called directly so that the egg is registered in this same step; it also replaces
            // the task's exec, so setup does not run a second time. The position is set first, and
            // a refused egg is not touched again.
            EggSetup(egg);
            if (g_egg == egg && w->mode != kStandFinished) egg->work->userByte = 1;
        }
    }
    TaskWork* egg = g_egg != nullptr ? g_egg->work : nullptr;
    const CollisionInfo* c = w->collision;
    switch (w->mode) {
    case kStandClosed:
        if (c != nullptr && (c->flags & CollisionHitNow) != 0 && c->lastPartner != nullptr &&
            c->lastPartner->kind == 0)
            w->mode = kStandOpening;
        break;
    case kStandOpening:
        w->user0.f += kLidStep;
        if (w->user0.f >= kLidOpen) {
            w->user0.f = kLidOpen;
            // The push velocity is fixed here from the heading; pushing uses it as it is, and
            // falling starts from it and slows it down.
            w->scale = {kEggPush * hxSin(w->angle.y), 0.0f, kEggPush * hxCos(w->angle.y)};
            w->mode = kStandPushing;
        }
        break;
    case kStandPushing:
        w->user1.f += kRaiseStep;
        if (egg != nullptr) {
            egg->position.x += w->scale.x;
            egg->position.z += w->scale.z;
        }
        if (w->user1.f >= kRaiseTop) {
            w->user1.f = kRaiseTop;
            w->mode = kStandFalling;
        }
        break;
    case kStandFalling:
        w->scale.x *= kEggDrag;
        w->scale.z *= kEggDrag;
        // The fall gains 0.1 a step and is capped at -6, reached after about 60 steps.
        w->scale.y = std::fmax(w->scale.y - kEggGravity, kEggFallLimit);
        if (egg != nullptr) {
            egg->position.x += w->scale.x;
            egg->position.y += w->scale.y;
            egg->position.z += w->scale.z;
            // Clamped to the water level, so floating starts exactly there whatever the last fall
            // step was.
            if (egg->position.y <= kWaterY) {
                egg->position.y = kWaterY;
                w->mode = kStandFloating;
            }
        }
        break;
    case kStandFloating:
        if (egg != nullptr) {
            const float dx = kEggRest.x - egg->position.x, dz = kEggRest.z - egg->position.z;
            const float len = std::sqrt(dx * dx + dz * dz);
            // At the rest point itself the length is 0 and the division must be skipped.
            if (len > 0.0f) {
                w->scale.x = (w->scale.x + dx / len * kPull) * kDamp;
                w->scale.z = (w->scale.z + dz / len * kPull) * kDamp;
            }
            const float sx = w->scale.x, sz = w->scale.z;
            egg->position.x += sx;
            egg->position.z += sz;
            // The stand's angle.x is borrowed as the bob's phase; the drawing turns only by
            // angle.y. At 2048 a step one bob takes 32 steps.
            w->angle.x += kBobStep;
            egg->position.y = kWaterY + kBob * hxSin(w->angle.x);
            if (Rand01() < kRippleChance) {
                SpriteEffectParams ripple = SmokeDefaults;
                ripple.position = egg->position;
                CreateSmokeEx(&ripple);
            }
            // dx is the distance before the move and dx - sx the one after it, so a product of
            // zero or less means the axis was reached or crossed: 0.1 left and a move of 0.14 give
            // -0.04 * 0.1. Both axes must pass in the same step.
            const bool pastX = (dx - sx) * dx <= 0.0f, pastZ = (dz - sz) * dz <= 0.0f;
            if (pastX && pastZ) {
                g_standOpened = true;
                // Hands the egg over to its own physics, from which point it can be carried.
                egg->userByte = 0;
                w->mode = kStandFinished;
            }
        }
        break;
    default:
        break;
    }
    // The lid's and the top's shapes move with them.
    if (w->collision != nullptr && w->collision->shapeCount >= 2) {
        const OBJECT* stand = JDObject(kStandObject);
        const OBJECT* lid = stand != nullptr ? stand->child : nullptr;
        const OBJECT* top = lid != nullptr ? lid->sibling : nullptr;
        if (lid != nullptr)
            w->collision->shapes[0].rot.x = static_cast<int32_t>(w->user0.f * 65536.0f / 360.0f);
        if (top != nullptr)
            w->collision->shapes[1].offset = {top->pos.x, top->pos.y + w->user1.f, top->pos.z};
    }
    RegisterCollision(w);
    StandDisplay(task);
}

} // namespace

JDKeySlot* JDKeyHolder(int32_t kind) {
    return kind >= 0 && kind < kJDKeyKinds ? &g_keys[kind] : nullptr;
}

// Drops the task pointers without destroying the tasks; placed keeps its value until the next key
// of that kind loads.
void JDClearKeySlots() {
    for (JDKeySlot& s : g_keys)
        s.key = nullptr;
    g_switch = nullptr;
}

Task* JDCarriedSwitch() {
    return g_switch;
}

void JDSetLockTask(int32_t kind, Task* lock) {
    if (kind < 0 || kind >= kJDKeyKinds) return;
    g_locks[kind] = lock;
    // The address given is that of the static list entry, which stays valid for the whole run, not
    // that of the parameter.
    KeepTaskPointer(&g_locks[kind]);
}

Task* JDLockTask(int32_t kind) {
    return kind >= 0 && kind < kJDKeyKinds ? g_locks[kind] : nullptr;
}

void JDSetCageTask(int32_t id, Task* cage) {
    if (id < 0 || id >= kJDCages) return;
    g_cages[id] = cage;
    KeepTaskPointer(&g_cages[id]);
}

Task* JDCageTask(int32_t id) {
    return id >= 0 && id < kJDCages ? g_cages[id] : nullptr;
}

// Returns -1 both for numbers out of range and for a character without that lock, so callers need
// only test for a negative flag.
int32_t JDLockFlag(int32_t character, int32_t kind) {
    if (character < 0 || character >= 8 || kind < 0 || kind >= kJDKeyKinds) return -1;
    return kLockFlags[character][kind];
}

// A missing lock also reads as not open; the key loader asks JDLockFlag separately to tell the two
// apart.
int32_t IsLockOpen(int32_t kind) {
    const int32_t flag = JDLockFlag(JDCharacter(), kind);
    return flag >= 0 && GetEventFlag(flag) != 0 ? 1 : 0;
}

int32_t IsCageFlagSet(int32_t id) {
    const int32_t c = JDCharacter();
    if (c < 0 || c >= 8 || id < 0 || id >= kJDCages || kCageFlags[c][id] < 0) return 0;
    return GetEventFlag(kCageFlags[c][id]) != 0 ? 1 : 0;
}

// Does nothing where the character has no flag for the cage, for example cage 0 for character 0.
void SetCageFlag(int32_t id, int32_t value) {
    const int32_t c = JDCharacter();
    if (c < 0 || c >= 8 || id < 0 || id >= kJDCages || kCageFlags[c][id] < 0) return;
    if (value != 0)
        SetEventFlag(kCageFlags[c][id]);
    else
        ClearEventFlag(kCageFlags[c][id]);
}

int32_t JDKeyKind(float parameter) {
    // Truncation goes toward zero: 2.9 gives 2 and -0.5 gives 0 without a message, while 7 is
    // reported and becomes 3.
    const int32_t k = static_cast<int32_t>(parameter);
    if (k < 0 || k >= kJDKeyKinds) {
        DebugPrintf("O HANDY KEY: kind %d outside 0-3; clamped\n", static_cast<int>(k));
        return k < 0 ? 0 : kJDKeyKinds - 1;
    }
    return k;
}

int32_t JDLastPieceMessage() {
    return g_lastSaid;
}

// The object's scale carries its parameters: x the kind, y whether to keep a key whose lock is
// open. A key is idle when its kind is already out, when the character has no such lock, or when
// the lock is open and y is below 10.
void JDHandyKeyLoad(Task* task) {
    TaskWork* w = task->work;
    const int32_t kind = JDKeyKind(w->scale.x);
    // Stored before anything else, since the exec, display and destructor all find their slot
    // through it.
    w->value = static_cast<uint32_t>(kind);
    JDKeySlot& slot = g_keys[kind];
    const bool taken = slot.key != nullptr && IsTaskLive(slot.key) && slot.key != task;
    const bool noLock = JDLockFlag(JDCharacter(), kind) < 0;
    const bool openAlready = IsLockOpen(kind) != 0 && w->scale.y < kKeepPlacedParameter;
    task->exec = KeyExec;
    if (taken || noLock || openAlready) {
        w->mode = kPieceIdle;
        return;
    }
    SetupPiece(task);
    w->user1.f = 0.0f;
    w->userByte = 0;
    w->userWord = 0;
    slot.key = task;
    // A key kept for an open lock starts as placed, so it is only shown and cannot be taken.
    slot.placed = static_cast<uint8_t>(IsLockOpen(kind));
    KeepTaskPointer(&slot.key);
    task->destructor = KeyDestroy;
    task->display = KeyDisplay;
    w->mode = kPieceRun;
}

void JDKillSwitchLoad(Task* task) {
    TaskWork* w = task->work;
    task->exec = SwitchExec;
    // Only one switch may live; the slot is left to the first, and this one has no destructor that
    // could clear it.
    if (g_switch != nullptr && IsTaskLive(g_switch) && g_switch != task) {
        w->mode = kPieceIdle;
        return;
    }
    g_switch = task;
    KeepTaskPointer(&g_switch);
    SetupPiece(task);
    w->user1.f = 0.0f;
    w->userByte = 0;
    w->userWord = 0;
    task->destructor = SwitchDestroy;
    task->display = SwitchDisplay;
    w->mode = kPieceRun;
}

void JDEggStandLoad(Task* task) {
    TaskWork* w = task->work;
    static const CollisionShape kStandShapes[2] = {
        {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 10.0f, 0.0f}, 20.0f, 10.0f, 0.0f, 0.0f, {0, 0, 0}},
        {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 22.0f, 0.0f}, 12.0f, 2.0f, 0.0f, 0.0f, {0, 0, 0}}};
    CreateCollision(task, kStandShapes, 2, kPieceCollisionKind);
    if (w->collision != nullptr) {
        w->collision->radius = kStandRadius;
        // The shapes sit on the stand's first two nodes.
        const OBJECT* stand = JDObject(kStandObject);
        const OBJECT* lid = stand != nullptr ? stand->child : nullptr;
        const OBJECT* top = lid != nullptr ? lid->sibling : nullptr;
        if (lid != nullptr) w->collision->shapes[0].offset = lid->pos;
        if (top != nullptr) w->collision->shapes[1].offset = top->pos;
    }
    task->display = StandDisplay;
    // The stand frees nothing of its own and leaves the egg alive, so a carried egg outlasts it.
    task->destructor = EmptyFunction;
    // Set only when the egg has reached its rest point; a stand unloaded before that starts closed
    // again.
    if (g_standOpened) {
        w->mode = kStandFinished;
        w->user0.f = kLidOpen;
        w->user1.f = kRaiseTop;
    } else {
        w->mode = kStandClosed;
        w->user0.f = 0.0f;
        w->user1.f = 0.0f;
        // The scale becomes the egg's velocity, so whatever the object list put there must be
        // cleared.
        w->scale = {0.0f, 0.0f, 0.0f};
    }
    task->exec = StandExec;
    // Runs the first step at once, so the egg is there as soon as the stand is loaded.
    StandExec(task);
}
