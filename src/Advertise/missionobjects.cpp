// The mission object list and its objects: the card that starts a mission, the goal, the balloon, flag
// and coin targets, the sign board, the timer trigger, the carryable person and the test marker. The
// three mission enemies are the enemies' own, the fish the fishing character's (characters/missionfish.h).
#include "Advertise/missionobjects.h"

#include "Advertise/gamestatus.h"
#include "Advertise/l_edit.h"
#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "Advertise/savedata.h"
#include "characters/missionfish.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/objphysics.h"
#include "collision/shadow.h"
#include "content/missionart.h"
#include "content/modules.h"
#include "content/propart.h"
#include "enemies/missionenemies.h"
#include "event/event.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint32_t kMissionCollisionKind = 4;
constexpr uint8_t kTaskLevel = 3;
constexpr int32_t kMissionSwitchBase = 32;
// Looking starts within 40 units and ends beyond about 40.5. The gap stops the head from
// flickering when the player stands on the edge.
constexpr float kLookNearSq = 1600.0f;
constexpr float kLookFarSq = 1640.0f;
constexpr int32_t kCardTextHold = 160;
constexpr int32_t kSoundCardStart = 6;
constexpr int32_t kSoundBalloon = 11;
constexpr int32_t kSoundCoin = 7;
constexpr int32_t kSoundTestMarker = 2;
constexpr int32_t kNoSound = -1;
constexpr int32_t kCoinFloatSteps = 120;
constexpr float kCoinRise = 0.2f;
// Limits only the climb, not the starting height: a coin that starts at 16 stays there, one that
// starts at 0 climbs to about 4 in some 20 steps.
constexpr float kCoinRiseLimit = 4.0f;
constexpr int32_t kPersonAirSteps = 600;

// Task flags: 2 a TaskWork, 3 also a MotionWork.
constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWorkAndMotion = kTaskFlagTaskWork | kTaskFlagMotionWork;

// Work fields the objects share: mode the state, user0 and user1 their own counters.

bool PlayerNear(const TaskWork* w, float distanceSq) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Without a player this is false, so the callers treat the player as far away.
    return p != nullptr && IsWithinSquaredDistance(p->position, w->position, distanceSq);
}

bool Touched(TaskWork* w) {
    return w->collision != nullptr && IsCollisionHit(w) != 0;
}

// Touched by player 1 itself (a kind-0 partner whose task is player 1's).
bool TouchedByPlayer1(TaskWork* w) {
    // The player pointer is checked first, because with no player and no hit two nulls would
    // compare equal and count as a touch.
    return w->collision != nullptr && PlayerTaskWorks[0] != nullptr &&
           GetHitPlayerWork(w) == PlayerTaskWorks[0];
}

float RandomIn(float low, float high) {
    // Scales a 15-bit random number: 16384 in the range -2.0 to 3.5 gives the middle, 0.75.
    return low + (high - low) * static_cast<float>(host::rand()) / 32768.0f;
}

void SparkleBurst(const TaskWork* w, int32_t sound) {
    // The flag passes kNoSound and gets the sparkles without a sound from here.
    if (sound != kNoSound) PlaySE(sound, w, 1, 0);
    for (int32_t i = 0; i < 10; ++i) {
        const VECTOR v = {RandomIn(-2.75f, 2.75f), RandomIn(-2.0f, 3.5f), RandomIn(-2.75f, 2.75f)};
        CreateSparkle(&w->position, &v, 0.1f, 32);
    }
    CreateFlashEffect(&w->position, 1.0f, 0.3f);
}

const uint8_t* Params(const Task* task) {
    return GetMissionParams(task);
}

int32_t MissionOf(const Task* task) {
    const uint8_t* p = Params(task);
    // A task outside the layout has no parameters and gets kNoMission.
    return p != nullptr ? p[MissionParamMission] : kNoMission;
}

bool Running(int32_t mission) {
    // The range test comes before the array access, so callers may pass a mission number without
    // checking it first.
    return mission >= 0 && mission < kMissionCount && (MissionProgressBytes[mission] & kMissionRunning) != 0;
}

// The start of every exec: 1 when the object is gone (ranged out, or its mission state no longer fits).
bool Leaves(Task* task) {
    // After a true result the task must not be touched again, so callers return at once. The
    // mission test frees the task here, for example a goal whose mission stopped running.
    if (CheckRangeOut(task)) return true;
    if (!IsMissionObjectActive(task)) {
        FreeTask(task);
        return true;
    }
    return false;
}

// Leaves one matrix on the stack; the caller has to pop it after drawing.
void PushPlaced(const TaskWork* w, float raise) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + raise, w->position.z);
}

// Mission_Start ---------------------------------------------------------------------------------------

enum : uint8_t { kCardNear = 0, kCardFar = 1, kCardTaken = 2, kCardBanner = 3, kCardReading = 4 };

const CollisionShape kCardShape[] = {{0, ShapeSphere, 0x77, 0x00, 0, {0, 0, 0}, 10.0f, 0, 0, 0, {0, 0, 0}}};

void DrawCard(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (TEXLIST* list = GetMissionObjectTexList()) SetTexList(list);
    PushPlaced(w, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    // A scale of zero draws as 1 on that axis, since MissionStart does not fill in missing scales
    // as some of the other objects do.
    hxScale(nullptr, w->scale.x != 0.0f ? w->scale.x : 1.0f, w->scale.y != 0.0f ? w->scale.y : 1.0f,
            w->scale.z != 0.0f ? w->scale.z : 1.0f);
    DrawObject(GetMissionArt(MissionArt::kCard));
    hxPopMatrix1();
}

void MissionCardDestruct(Task*) {
    // Runs on whichever path frees the card, so a card ranged out during the reading does not
    // leave its text on the screen.
    CloseMissionText();
}

// Far and near only steer the player's gaze. A touch in the near state starts the mission, and the
// card then passes through a short wait, the banner and the reading, and frees itself when the
// text fades.
void MissionCardExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t mission = MissionOf(task);
    // Taking the card sets the running bit, after which a card placed for an idle mission no
    // longer fits its own appear kind. From then on only the range test applies, or the card would
    // vanish before showing its text.
    if (w->mode <= kCardFar && Leaves(task)) return;
    if (w->mode > kCardFar && CheckRangeOut(task)) return;
    // The card turns through its animation frames.
    w->user1.f += 0.1f;
    if (w->user1.f > 29.0f) w->user1.f = -0.8f;
    switch (w->mode) {
    case kCardNear:
        if (!PlayerNear(w, kLookFarSq)) {
            ClearPlayerLookAt(0);
            w->mode = kCardFar;
        }
        // Touch is tested only in the near state. The sphere's radius of 10 lies well inside the
        // 40 units that bring the card there.
        if (!Running(mission) && Touched(w)) {
            // Both bits are set before the save is written, so the file records the mission as
            // started and its card as found.
            MissionProgressBytes[mission] |= kMissionRunning | kMissionCardFound;
            WriteSaveFile();
            w->user0.i = 3;
            w->mode = kCardTaken;
        }
        break;
    case kCardFar:
        if (PlayerNear(w, kLookNearSq)) {
            SetPlayerLookAtPoint(0, &w->position);
            w->mode = kCardNear;
        }
        break;
    case kCardTaken:
        DisableControl();
        // Starting from 3, the counter goes 2, 1, 0, -1, so the banner state begins after four
        // steps.
        if (--w->user0.i < 0) w->mode = kCardBanner;
        break;
    case kCardBanner:
        // The banner counts missions from 1, the table from 0.
        CreateMissionBanner(mission + 1, 0);
        PlaySE(kSoundCardStart, nullptr, 1, 0);
        OpenMissionText(mission, kCardTextHold);
        DisableControl();
        w->mode = kCardReading;
        break;
    default:
        DisableControl();
        // The card waits for the text to reach its fade-out. Only then is control given back,
        // after being switched off on each step since the touch.
        if (GetMissionTextState() == MissionTextFadeOut) {
            ClearPlayerLookAt(0);
            EnableControl();
            FreeTask(task);
            // The task is gone, so the registration and the drawing below must be skipped.
            return;
        }
        break;
    }
    RegisterCollision(w);
    DrawCard(task);
}

void MissionStart(Task* task) {
    if (CheckRangeOut(task)) return;
    // Returning here leaves MissionStart as the exec, so the set-up is tried again on the next
    // step; the other objects of this list wait the same way.
    if (!MissionObjectCanAppear(task)) return;
    const int32_t mission = MissionOf(task);
    if (mission >= kMissionCount) return;
    const MissionStateView v = GetMissionStateView();
    // Cleared missions offer no card while some mission is still open. Once the cleared count
    // reaches the full number, cards appear for cleared missions again.
    if (v.clearedCount < kMissionCount && (MissionProgressBytes[mission] & kMissionCleared)) return;
    if (v.currentMission == mission) return;
    TaskWork* w = task->work;
    w->angle.x = 0;
    w->angle.z = 0;
    w->mode = kCardFar;
    w->user1.f = 0.0f;
    CreateCollision(task, kCardShape, 1, kMissionCollisionKind);
    task->destructor = MissionCardDestruct;
    task->display = DrawCard;
    // The exec is replaced last, once the collision, destructor and display are in place; the
    // set-up does not run again.
    task->exec = MissionCardExec;
}

// Mission_End ------------------------------------------------------------------------------------------

enum : uint8_t { kGoalDeliver = 0, kGoalReach = 1, kGoalBringNear = 2, kGoalDone = 3 };

constexpr int32_t kCarryCheckLevel = 26;
constexpr int32_t kCarryCheckAct = 3;

bool OnGround(const Task* t) {
    return t->work != nullptr && (t->work->flags & kTaskWorkOnGround) != 0;
}

bool EnoughRings(const uint8_t* p) {
    // The count itself is enough: a parameter of 50 passes with 50 rings, and 0 asks for none.
    return GetRings() >= p[MissionParamCount];
}

// In the hub field's carrying mission only a plain carried object counts.
bool PlainCarriedObject(const Task* r) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kCarryCheckLevel || gs.act != kCarryCheckAct) return true;
    // Plain means not placed by a set file: the object has no status, or a status without an
    // entry.
    return r->setStatus == nullptr || r->setStatus->entry == nullptr;
}

void DrawGoal(Task* task) {
    if (DrawsSkipped()) return;
    const uint8_t* p = Params(task);
    // A nonzero byte 8 hides the goal's model; its tests in MissionGoalExec go on as before.
    if (p == nullptr || p[MissionParamByte8] != 0) return;
    const TaskWork* w = task->work;
    if (TEXLIST* list = GetMissionObjectTexList()) SetTexList(list);
    PushPlaced(w, 0.5f);
    hxRotateY(nullptr, w->angle.y);
    // The x scale serves for z too, which keeps the base round like the trigger, whose radius also
    // comes from x.
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    DrawObject(GetMissionArt(MissionArt::kGoal));
    hxPopMatrix1();
}

void MissionGoalExec(Task* task) {
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    const uint8_t* p = Params(task);
    // The goal keeps its reference in its own bytes 6 and 7, high byte first; bytes 8 and 9 belong
    // to the appear test. 80 03 names entry 3 of the mission table.
    const uint16_t reference = static_cast<uint16_t>(p[MissionParamLast] << 8 | p[MissionParamByte7]);
    // Looked up on every step, since the referenced object can spawn or be freed while the goal
    // stands.
    Task* r = GetReferencedTask(reference);
    switch (w->mode) {
    case kGoalDeliver:
        // This kind asks the referenced object's collision, not the goal's: the object must be hit
        // while standing on the ground.
        if (r != nullptr && r->work != nullptr && r->work->collision != nullptr && IsCollisionHit(r->work) &&
            OnGround(r) && EnoughRings(p)) {
            StartMissionClear(task);
            w->mode = kGoalDone;
        }
        break;
    case kGoalReach:
        if (Touched(w) && EnoughRings(p)) {
            StartMissionClear(task);
            w->mode = kGoalDone;
        }
        break;
    case kGoalBringNear:
        // The distance is measured between the two positions and needs no contact. On the ground
        // means that the object was put down, not merely carried past, and mission 0 also asks
        // PlainCarriedObject.
        if (r != nullptr && r->work != nullptr &&
            IsWithinSquaredDistance(r->work->position, w->position, w->user0.f) && OnGround(r) &&
            EnoughRings(p) && (MissionOf(task) != 0 || PlainCarriedObject(r))) {
            StartMissionClear(task);
            w->mode = kGoalDone;
            // The delivered object disappears. The mode is already done, so the goal does not look
            // at the reference again.
            FreeTask(r);
        }
        break;
    default:
        // A finished goal stays visible until its mission stops running.
        if (!Running(MissionOf(task))) {
            FreeTask(task);
            return;
        }
        break;
    }
    RegisterCollision(w);
    DrawGoal(task);
}

void MissionEnd(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    TaskWork* w = task->work;
    const uint8_t* p = Params(task);
    // A scale of 2 gives a trigger radius of 10, and user0 keeps its square, 100, for the
    // bring-near test.
    const float radius = 5.0f * w->scale.x;
    const CollisionShape shape = {0, ShapeSphere, 0x77, 0x00, 0, {0, 0, 0}, radius, 0, 0, 0, {0, 0, 0}};
    CreateCollision(task, &shape, 1, kMissionCollisionKind);
    w->user0.f = radius * radius;
    // An unknown kind starts in the done state, so such a goal is drawn but cannot clear its
    // mission.
    w->mode =
        p != nullptr && p[MissionParamKind] <= kGoalBringNear ? p[MissionParamKind] : uint8_t{kGoalDone};
    task->display = DrawGoal;
    task->exec = MissionGoalExec;
}

// Mi_Baloon ----------------------------------------------------------------------------------------------

const CollisionShape kBalloonShapes[] = {
    {0, ShapeSphere, 0x77, 0x00, 0, {0, 17, 0}, 17.0f, 0, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0x00, 0, {0, 0, 0}, 1.0f, 20.0f, 0, 0, {0, 0, 0}},
};

int32_t Phase(int32_t t, uint32_t mul, uint32_t add) {
    // Multiplied as unsigned so that a long-lived counter wraps round instead of overflowing a
    // signed value; the wrap does no harm to an angle of 65536 units per turn.
    return static_cast<int32_t>(static_cast<uint32_t>(t) * mul + add);
}

// The balloon's bobbing height is user1, its roll angle z and its squash scale x and y; the phase user0.
void DrawMissionBalloon(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    PushPlaced(w, w->user1.f);
    // The inner push limits roll and squash to the body; knot and string keep only the bob. The
    // string model is drawn twice, at half length and then, 9 lower, at double length.
    hxPushCurrentMatrix();
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.y, 1.0f);
    DrawObject(GetPropArt(PropArt::kBalloonBody));
    hxPopMatrix1();
    DrawObject(GetPropArt(PropArt::kBalloonKnot));
    hxPushCurrentMatrix();
    hxScale(nullptr, 1.0f, 0.5f, 1.0f);
    DrawObject(GetPropArt(PropArt::kBalloonString));
    hxPopMatrix1();
    hxTranslate(nullptr, 0.0f, -9.0f, 0.0f);
    hxScale(nullptr, 1.0f, 2.0f, 1.0f);
    DrawObject(GetPropArt(PropArt::kBalloonString));
    hxPopMatrix1();
    DrawShadow(w, 4.8f);
}

void MissionBalloonExec(Task* task) {
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    if (w->collision != nullptr) w->collision->flags |= CollisionNearTarget;
    const int32_t t = w->user0.i;
    // The bob reaches 4 units and repeats every 65536 / 256 = 256 steps. The roll swings up to
    // 4096, or 22.5 degrees, in about 328 steps, and the squash repeats every 32.
    w->user1.f = 4.0f * hxSin(Phase(t + 800, 256, 0));
    w->angle.z = static_cast<int32_t>(4096.0f * hxCos(Phase(t, 200, 400000)));
    // Cosine for the width and sine for the height put the two a quarter turn apart, so the body
    // wobbles between 0.95 and 1.05 instead of just growing and shrinking.
    w->scale.x = 1.0f - 0.05f * hxCos(Phase(t, 2048, 0));
    w->scale.y = 1.0f - 0.05f * hxSin(Phase(t, 2048, 0));
    ++w->user0.i;
    if (Touched(w)) {
        SparkleBurst(w, kSoundBalloon);
        // The target is counted before the delete, while the task still leads to its entry and
        // mission.
        TakeMissionTarget(task);
        DeleteSetObject(task);
        return;
    }
    RegisterCollision(w);
    DrawMissionBalloon(task);
}

void MiBaloon(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    TaskWork* w = task->work;
    CreateCollision(task, kBalloonShapes, 2, kMissionCollisionKind);
    // A random start of 0 to 99 steps keeps neighbouring balloons from moving in unison.
    w->user0.i = static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * 100.0f);
    w->angle.z = 0;
    w->scale = {1.0f, 1.0f, 1.0f};
    task->display = DrawMissionBalloon;
    task->exec = MissionBalloonExec;
}

// Mi_Flag ---------------------------------------------------------------------------------------------

const CollisionShape kFlagShape[] = {
    {0, ShapeSlope, 0x77, 0x00, 0, {3, 0, 0}, 6.0f, 8.0f, 0.5f, 0, {0, 0, 0}}};

void DrawFlag(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const uint8_t* p = Params(task);
    if (TEXLIST* list = GetMissionObjectTexList()) SetTexList(list);
    PushPlaced(w, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObject(GetMissionArt(MissionArt::kFlagPole));
    // The remainder keeps a large parameter byte inside the table of cloths; without parameters
    // the first one is used.
    DrawObject(GetMissionFlagCloth(p != nullptr ? p[MissionParamByte8] % kMissionFlagColours : 0));
    hxPopMatrix1();
}

void MissionFlagExec(Task* task) {
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    // Only player 1 takes a flag, while the balloon reacts to whatever hits it.
    if (TouchedByPlayer1(w)) {
        SparkleBurst(w, kNoSound);
        TakeMissionTarget(task);
        DeleteSetObject(task);
        return;
    }
    RegisterCollision(w);
    DrawFlag(task);
}

void MiFlag(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    CreateCollision(task, kFlagShape, 1, kMissionCollisionKind);
    // A zero x scale stands for no scale given, and replaces all three axes.
    if (task->work->scale.x == 0.0f) task->work->scale = {1.0f, 1.0f, 1.0f};
    task->display = DrawFlag;
    task->exec = MissionFlagExec;
}

// Mi_Kinka ---------------------------------------------------------------------------------------------

enum : uint8_t { kCoinStart = 0, kCoinWaiting = 1, kCoinTaken = 2 };

// Indexed by character id, the height above the player's position at which a taken coin starts.
constexpr float kCoinRaise[8] = {16.0f, 0.0f, 16.0f, 16.0f, 0.0f, 12.0f, 32.0f, 32.0f};

const CollisionShape kCoinShape[] = {{0, ShapeSphere, 0x77, 0x00, 0, {0, 0, 0}, 4.0f, 0, 0, 0, {0, 0, 0}}};

void DrawCoin(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (TEXLIST* list = GetMissionObjectTexList()) SetTexList(list);
    PushPlaced(w, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    // The quarter turn is added for drawing only; the angle kept in the work stays as placed.
    hxRotateX(nullptr, w->angle.x + 0x4000);
    hxRotateZ(nullptr, w->angle.z);
    DrawObject(GetMissionArt(MissionArt::kCoin));
    hxPopMatrix1();
    DrawShadow(w, 1.0f);
}

// The coin's countdown is user0, its height above player 1 user1.
void MissionCoinExec(Task* task) {
    TaskWork* w = task->work;
    // Taking the coin may change the mission's state, so a taken coin skips that test and finishes
    // its float; the range test still applies.
    if (w->mode != kCoinTaken && Leaves(task)) return;
    if (w->mode == kCoinTaken && CheckRangeOut(task)) return;
    w->angle.y += 128;
    switch (w->mode) {
    // The first step only registers the collision, so a hit is first asked for on the step after.
    case kCoinStart:
        w->mode = kCoinWaiting;
        break;
    case kCoinWaiting:
        if (w->collision != nullptr && GetHitPlayerWork(w) != nullptr) {
            SparkleBurst(w, kSoundCoin);
            TakeMissionTarget(task);
            w->mode = kCoinTaken;
            w->user0.i = kCoinFloatSteps;
            const int32_t character = GetGameState().character;
            // An id outside the eight entries starts at the player's own position instead of
            // reading past the table.
            w->user1.f = character >= 0 && character < 8 ? kCoinRaise[character] : 0.0f;
        }
        break;
    default:
        // Together with the 128 above this makes 1152 a step, one turn in about 57 steps instead
        // of 512.
        w->angle.y += 1024;
        if (const TaskWork* p = PlayerTaskWorks[0]) {
            // Copied anew on each step, so the coin follows player 1 even when another player's
            // hit took it.
            w->position = p->position;
            w->position.y += w->user1.f;
        }
        if (w->user1.f < kCoinRiseLimit) w->user1.f += kCoinRise;
        if (--w->user0.i <= 0) {
            DeleteSetObject(task);
            return;
        }
        DrawCoin(task);
        // A taken coin returns before RegisterCollision, so it offers no further hit during its
        // 120 steps.
        return;
    }
    RegisterCollision(w);
    DrawCoin(task);
}

void MiKinka(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    CreateCollision(task, kCoinShape, 1, kMissionCollisionKind);
    task->work->mode = kCoinStart;
    task->display = DrawCoin;
    task->exec = MissionCoinExec;
}

// Mi_Kanban --------------------------------------------------------------------------------------------

void DrawBoard(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const uint8_t* p = Params(task);
    if (TEXLIST* list = GetMissionObjectTexList()) SetTexList(list);
    PushPlaced(w, 0.0f);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObject(GetMissionArt(MissionArt::kBoard));
    DrawObject(GetMissionBoardPicture(p != nullptr ? p[MissionParamByte8] % kMissionBoardPictures : 0));
    hxPopMatrix1();
}

// user0: 1 while player 1 looks at the board.
void MissionBoardExec(Task* task) {
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    // user0 makes the look start and stop once per visit. Repeated on each step, the clear would
    // also cancel a look that another object had asked for.
    if (w->user0.i == 0 && PlayerNear(w, kLookNearSq)) {
        // Aims 5 units above the foot of the board.
        const VECTOR at = {w->position.x, w->position.y + 5.0f, w->position.z};
        SetPlayerLookAtPoint(0, &at);
        w->user0.i = 1;
    } else if (w->user0.i != 0 && !PlayerNear(w, kLookFarSq)) {
        ClearPlayerLookAt(0);
        w->user0.i = 0;
    }
    DrawBoard(task);
}

void MiKanban(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    if (task->work->scale.x == 0.0f) task->work->scale = {1.0f, 1.0f, 1.0f};
    task->display = DrawBoard;
    task->exec = MissionBoardExec;
}

// Mi_TIMER ---------------------------------------------------------------------------------------------

enum : uint8_t { kTimerWaiting = 0, kTimerRunning = 1, kTimerOver = 2 };

// The switch starts the countdown, expiry shows the banner, and one step later the mission's
// objects are reset for another try.
void MissionTimerExec(Task* task) {
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    const uint8_t* p = Params(task);
    // The same numbering as the appear switch: parameter 3 means switch 35.
    const int32_t sw = p[MissionParamKind] + kMissionSwitchBase;
    switch (w->mode) {
    case kTimerWaiting:
        // The timer is shared, so a second trigger waits until it is idle.
        if (GetSwitchState(sw) != 0 && GetMissionTimerState() == MissionTimerIdle) {
            BeginTimedMission(p[MissionParamMission], sw);
            SetMissionTimer(p[MissionParamCount], p[MissionParamLast], p[MissionParamByte7]);
            StartMissionTimer();
            w->mode = kTimerRunning;
        }
        break;
    case kTimerRunning:
        if (GetMissionTimerState() == MissionTimerExpired) {
            w->mode = kTimerOver;
            // Switched off so that the waiting state needs a fresh press before it starts the
            // countdown again.
            SetSwitchState(sw, 0);
            CreateTimeOverBanner();
        }
        break;
    default:
        // This task's own entry belongs to the mission too, so the call replaces its exec with
        // FreeTask. It is freed on its next turn, and the entry can then spawn a new timer.
        ResetMissionSet(p[MissionParamMission], true);
        MissionResetTarget();
        w->mode = kTimerWaiting;
        break;
    }
}

void MiTimer(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    // MissionTimerExec reads the parameters without a check, so a task without them must end here.
    if (Params(task) == nullptr) {
        FreeTask(task);
        return;
    }
    task->work->mode = kTimerWaiting;
    task->exec = MissionTimerExec;
}

// Mi_3DASU ---------------------------------------------------------------------------------------------

enum : uint8_t { kPersonLoose = 1, kPersonHeld = 2 };

constexpr uint16_t kHeld = kTaskWorkOutsideControl;
constexpr uint16_t kPersonFlag = 0x2;
constexpr int32_t kLooseObjectType = 4;

const CollisionShape kPersonShapes[] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0, 1, 0}, 5.5f, 10.5f, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0x00, 0, {0, 1, 0}, 5.0f, 10.0f, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x77, 0x00, 0, {0, 14, 0}, 5.0f, 0, 0, 0, {0, 0, 0}},
};

void DrawPerson(Task* task) {
    // Raised by 8 because the model's origin is not at the feet; the shadow is drawn only when the
    // person stands on the ground.
    if (DrawsSkipped() || PlayerTaskWorks[0] == nullptr) return;
    const TaskWork* w = task->work;
    PushPlaced(w, 8.0f);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(GetMissionArt(MissionArt::kPerson));
    hxPopMatrix1();
    if (w->flags & kTaskWorkOnGround) DrawShadow(w, 1.0f);
}

void PersonDestruct(Task* task) {
    const TaskWork* w = task->work;
    if (w == nullptr || w->collision == nullptr || PlayerTaskWorks[0] == nullptr) return;
    const CollisionInfo* c = w->collision;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        // A slot's partner counts only when the slot is in use. If player 1 is among the contacts
        // the held object is dropped, so that the player is not left holding a freed task.
        if (c->hits[i].partnerShape != kCollisionFreeEntry && c->hits[i].partner == PlayerTaskWorks[0]) {
            DropPlayerHeldObject(0);
            return;
        }
    }
}

// user0: the steps counted off the ground.
void MissionPersonExec(Task* task) {
    // The person stands still during events, with neither physics nor the air count running.
    if (EV_IsPlaying()) return;
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kPersonLoose) {
        const VECTOR before = w->position;
        UpdateObjectPhysics(task);
        // The physics still decides whether the ground is there, but its movement is undone, so a
        // standing person does not slide.
        if (w->flags & kTaskWorkOnGround) w->position = before;
        if (w->flags & kHeld) {
            w->mode = kPersonHeld;
            // Only being picked up clears the count; landing does not, so several falls add up
            // towards the 600 steps after which the person is removed.
            w->user0.i = 0;
        } else if ((w->flags & kTaskWorkOnGround) == 0 && ++w->user0.i >= kPersonAirSteps) {
            FreeTask(task);
            return;
        }
    } else {
        // Turns against the player's angle while carried.
        if (const TaskWork* p = PlayerTaskWorks[0]) w->angle.y = -p->angle.y;
        UpdateObjectPhysics(task);
        // Read after the physics, so a release is noticed on the same step and the loose rules
        // apply from the next.
        if ((w->flags & kHeld) == 0) w->mode = kPersonLoose;
    }
    // Zeroed after both branches to keep the person upright whatever the physics did.
    w->angle.x = 0;
    w->angle.z = 0;
    DrawPerson(task);
}

void Mi3Dasu(Task* task) {
    if (CheckRangeOut(task)) return;
    if (!MissionObjectCanAppear(task)) return;
    TaskWork* w = task->work;
    CreateCollision(task, kPersonShapes, 3, kMissionCollisionKind);
    InitMoveObject(w, task->motionWork, kLooseObjectType);
    w->flags |= kPersonFlag;
    w->mode = kPersonLoose;
    task->destructor = PersonDestruct;
    task->display = DrawPerson;
    task->exec = MissionPersonExec;
}

// Mi_TEST ----------------------------------------------------------------------------------------------

void DrawTestMarker(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (TEXLIST* list = GetMissionObjectTexList()) SetTexList(list);
    PushPlaced(w, 0.0f);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObjectSorted(GetMissionArt(MissionArt::kFlagPole), 0);
    hxPopMatrix1();
}

// user0.f the radius, user1.i the angular speed, angle.y the angle round player 1.
void MissionTestExec(Task* task) {
    if (Leaves(task)) return;
    TaskWork* w = task->work;
    // Taken from the second pad, so the first stays free to play. The tests use new presses, so
    // one press changes the speed by 10 or the radius by 1.
    const uint32_t pressed = PortPads[1].pressed;
    if (pressed & 0x10) w->user1.i += 10;
    if (pressed & 0x20) w->user1.i -= 10;
    if (pressed & 0x80) w->user0.f += 1.0f;
    if (pressed & 0x40) w->user0.f -= 1.0f;
    if (pressed & 0x04) PlaySE(kSoundTestMarker, w, 1, 0);
    w->angle.y += w->user1.i;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        // Circles the player 10 units up. With radius 20, an angle of 0x4000 puts it at the
        // player's x and 20 further along z.
        w->position = {p->position.x + w->user0.f * hxCos(w->angle.y), p->position.y + 10.0f,
                       p->position.z + w->user0.f * hxSin(w->angle.y)};
    }
    DrawTestMarker(task);
}

void MiTest(Task* task) {
    // Of the appear tests only the range is asked; switch, reference and delay have no say over
    // this object.
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    w->user0.f = 20.0f;
    w->user1.i = 0;
    if (w->scale.x == 0.0f) w->scale = {1.0f, 1.0f, 1.0f};
    task->display = DrawTestMarker;
    task->exec = MissionTestExec;
}

constexpr int16_t kAnywhere = kObjectSpawnAnywhere;

// The position in this table is the object index that placement files use, so the order must not
// change: index 2 is the balloon. Types without a spawn flag fall back to the default of 800
// units, while the card, the balloon and the timer appear at any distance.
const ObjectListEntry kMissionObjects[kMissionObjectCount] = {
    {kWorkAndMotion, kTaskLevel, kAnywhere, 0.0f, 0, MissionStart, "Mission_Start "},
    {kWork, kTaskLevel, 0, 0.0f, 0, MissionEnd, "Mission_End   "},
    {kWork, kTaskLevel, kAnywhere, 0.0f, 0, MiBaloon, "Mi_Baloon     "},
    {kWork, kTaskLevel, 0, 0.0f, 0, MiFlag, "Mi_Flag       "},
    {kWork, kTaskLevel, 0, 0.0f, 0, MiKinka, "Mi_Kinka      "},
    {kWork, kTaskLevel, 0, 0.0f, 0, MiKanban, "Mi_Kanban     "},
    {kWork, kTaskLevel, 0, 0.0f, 0, Mi_SpinnaA, "Mi_SpinnaA    "},
    {kWork, kTaskLevel, 0, 0.0f, 0, Mi_SpinnaB, "Mi_SpinnaB    "},
    {kWorkAndMotion, kTaskLevel, 0, 0.0f, 0, Mi_SpinnaC, "Mi_SpinnaC    "},
    {kWorkAndMotion, kTaskLevel, 0, 0.0f, 0, MiSakana, "Mi_Sakana     "},
    {kWork, kTaskLevel, kAnywhere, 0.0f, 0, MiTimer, "Mi_TIMER      "},
    {kWorkAndMotion, kTaskLevel, 0, 0.0f, 0, Mi3Dasu, "Mi_3DASU      "},
    {kWork, kTaskLevel, 0, 0.0f, 0, MiTest, "Mi_TEST       "},
};
const ObjectList kMissionObjectList = {kMissionObjectCount, kMissionObjects};

} // namespace

const ObjectList* GetMissionObjectList() {
    return &kMissionObjectList;
}

TEXLIST* GetMissionObjectTexList() {
    return GetLinkedTexList("Mission");
}
