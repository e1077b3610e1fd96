/*
 * Runs the level as one state machine: YorrelLevelTask picks a step by its work's mode, and the
 * steps change the mode as the player reaches exits or a script finishes. YorrelActSetup enters
 * the machine at the mode of the current act, while the act steps carry a running game from one
 * act into the next. User1 counts the cut-in's frames, and the board-taken flag in the work's
 * flags releases the board run. Short-lived helper tasks start the music, hold a minimum speed,
 * mount the board and raise the chase flag.
 */
#include "stages/yorrel.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "characters/fishing.h"
#include "characters/kipo.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "content/yorrel.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/matrix.h"
#include "music.h"
#include "objects/gameutil.h"
#include "pad.h"
#include "player/charext.h"
#include "player/mouth.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playervelocity.h"
#include "player/playerwork.h"
#include "player/supporttasks.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/yorreldescent.h"
#include "stages/yorreleffects.h"
#include "stages/yorrelrings.h"
#include "stages/yorrelscenery.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

// Raised at the end of the cut-in, or by a helper task when play starts directly in the descent.
uint8_t YorrelChaseFlag = 0;

namespace {

constexpr int32_t kMusicField = 52, kMusicCave = 53, kMusicDescent = 54;
constexpr int32_t kLoopOpen = 993, kLoopCave = 991;
constexpr int32_t kLoopPriority = 8;
constexpr uint8_t kMusicDelay = 10;
constexpr int32_t kBreathLevel = 2, kBoardLevel = 2, kFloorLevel = 2, kChaseLaterLevel = 2;
constexpr int32_t kDescentTaskLevel = 3, kJoinLevel = 3, kBoardStartLevel = 0;

constexpr VECTOR kJoin12At{1075.0f, 336.0f, 336.0f};
constexpr VECTOR kJoin23At{410.0f, 365.0f, -105.0f};
constexpr VECTOR kFieldExit = kYorrelExitAct0;
constexpr float kFieldExitRadius = 35.0f;
constexpr float kFallOutHeight = -475.0f;
constexpr VECTOR kCaveExit = kYorrelExitAct1;
constexpr float kCaveExitRadius = 40.0f;
constexpr VECTOR kBoardAt{16.44f, 267.85f, -79.45f};
constexpr uint16_t kBoardRestFlag = 0x8;

constexpr VECTOR kLensFlareAt{0.0f, 10000.0f, 0.0f};
// Angles are in units of 65536 to the full turn.
constexpr int32_t kViewNarrow = 12743; // 70 degrees
constexpr int32_t kViewWiden = 5461;   // up to 100 degrees
constexpr int32_t kViewStep = 512;
constexpr float kViewFullSpeed = 7.82f;
constexpr int32_t kSnowboardAdjust = 6, kFixedAdjust = 1, kCameraKind = 2;

// The board run's script.
constexpr float kFirstMoveX = 81.37f, kFirstMoveZ = -66.29f;
constexpr float kSecondMoveX = 15.75f, kSecondMoveZ = -79.57f;
constexpr int32_t kCutInHeading = 0x3000;
constexpr int32_t kLookFrame = 29, kShoutFrame = 39, kSecondShotFrame = 79, kCutInFrames = 180;
constexpr VECTOR kLookAt{343.0f, 663.0f, 38.0f};
constexpr int32_t kLookFrames = 240;
constexpr VECTOR kFirstShot{100.0f, 385.0f, -54.0f};
constexpr float kShotRaise = 7.5f;
constexpr VECTOR kSecondShot{73.0f, 402.0f, -74.0f}, kSecondShotAim{371.0f, 592.0f, 36.0f};
constexpr VECTOR kThirdShot{-30.0f, 216.0f, -104.0f}, kThirdShotAim{15.0f, 259.0f, -79.0f};
constexpr int32_t kShoutMouth = 8;
constexpr int32_t kShoutSound = 1232;
constexpr int32_t kBoardAction = 44, kEndAction = 24;

// The descent.
constexpr VECTOR kKickPoint{132.0f, 375.0f, -42.0f};
constexpr float kKickRadius = 30.0f;
constexpr VECTOR kKickSpeed{4.0f, 0.4f, 0.0f};
constexpr int32_t kKickHeading = 0xB200;
constexpr int32_t kKickNoInput = 60;
constexpr VECTOR kDescentEnd{-3798.0f, -23289.0f, -5526.0f};
constexpr float kDescentEndRadius = 200.0f;

// The speed floor.
constexpr float kSpeedFloor = 4.0f;
constexpr int32_t kSpeedFloorFrames = 100;

// Act 3's land groups.
constexpr uint8_t kFishingFollowsCamera = 0x40;
constexpr uint32_t kLandGroupBits = 0x60000000u;
constexpr uint32_t kLandGroupOn = 0x1u;
// By height: above kGroupHigh, from 0 to kGroupHigh, below 0; each the mask below and at or above its x
// limit.
struct GroupRow {
    uint32_t low, high;
    float limit;
};
constexpr float kGroupHigh = 200.0f;
// The two masks of a row may share bits: 98 and 120 both hold 32 and 64, so land in those groups
// stays drawn on both sides of the limit.
constexpr GroupRow kGroupRows[3] = {{98, 120, 1666.0f}, {6, 24, 1666.0f}, {6, 28, 1612.0f}};

int32_t Character() {
    return GetCurrentCharacter();
}

float DistanceTo(const TaskWork* p, const VECTOR& at) {
    const float dx = p->position.x - at.x, dy = p->position.y - at.y, dz = p->position.z - at.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void StartLoop(int32_t sound) {
    PlaySEHeld(sound, nullptr, kLoopPriority, 0);
}

// The track is not known yet: YorrelActSetup stores it in the child's value before YorrelLevelTask
// reaches RunChildTasks.
Task* StartMusicChild(Task* master) {
    Task* t = CreateChildTask(kTaskFlagTaskWork, DelayedMusicStart, master);
    if (t != nullptr) t->work->userByte = kMusicDelay;
    return t;
}

void CreateJoinPiece(TaskFunc loader, const VECTOR& at) {
    if (Task* join = CreateTask(kTaskFlagTaskWork, kJoinLevel, loader)) join->work->position = at;
}

// Makes a board for two characters only and does nothing for others. With a position the board is
// placed there and marked as resting; with null it gets neither, as when YorrelBoardStart has the
// player riding from the start.
void CreateBoardTask(int32_t character, const VECTOR* at) {
    if (character != kCharacterTorvo && character != kCharacterKipo) return;
    Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBoardLevel,
                             character == kCharacterKipo ? InitPlayerAttachedObject : InitPlayerBoard);
    if (board == nullptr) return;
    board->work->value = 0; // player 0 rides it
    if (at != nullptr) {
        board->work->position = *at;
        board->work->flags |= kBoardRestFlag;
    }
}

void CreateDescentTasks() {
    CreateTask(kTaskFlagTaskWork, kDescentTaskLevel, RingCounterSetup);
    CreateTask(kTaskFlagTaskWork, kDescentTaskLevel, AvalancheSetup);
    CreateLensFlareTask(&kLensFlareAt);
}

// Frees the music task along with the act change, so each caller creates it again afterwards.
void NextAct() {
    FreeBGMTask();
    StageChangeToNextAct(PlayerTaskWorks[0]);
}

// Only fills in the camera's parameters; the view follows them while CameraFuncFixed is the chosen
// camera function.
void FixedShot(const VECTOR& position, const VECTOR& target) {
    Camera.objectParam.position = position;
    Camera.objectParam.target = target;
}

// A missing player or extension reads as kAutoNone, which keeps the board run waiting, since its
// moves end only on kAutoStop.
uint8_t AutoModeOfPlayer0() {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || p->extension == nullptr) return kAutoNone;
    return p->extension->autoMode;
}

// Plays the cut-in by frame number: the look and first shot at 29, the shout and music at 39, the
// second shot at 79 and the hand-over at 180. The events test for equality, so the counter must
// start at 0 and rise by one a call; BoardRunStep clears it on entry.
void CutInStep(TaskWork* w) {
    const int32_t frame = w->user1.i++;
    const TaskWork* p = PlayerTaskWorks[0];
    if (frame == kLookFrame && p != nullptr) {
        SetPlayerLookAtPointTimed(0, &kLookAt, kLookFrames);
        FixedShot(kFirstShot, {p->position.x, p->position.y + kShotRaise, p->position.z});
        CameraSetFunc(CameraFuncFixed, kFixedAdjust, kCameraKind);
    }
    if (frame == kShoutFrame) {
        SetPlayerMouth(0, kShoutMouth);
        // In the alternate form the mouth still moves but the shout is not played.
        if (AlternateFormFlag == 0) PlaySE(kShoutSound, nullptr, 0, 0);
        SetBGM(kMusicDescent);
    }
    // The fixed camera is already chosen, so new parameters are enough to cut to this shot.
    if (frame == kSecondShotFrame) FixedShot(kSecondShot, kSecondShotAim);
    if (frame >= kCutInFrames) {
        // The second automatic move starts in the same call as the third shot, and the view is
        // narrowed here to the angle the descent widens from.
        w->user1.i = 0;
        w->mode = kYorrelSecondMove;
        SetPlayerAutoMove(0, kSecondMoveX, kSecondMoveZ);
        CameraRestore();
        FixedShot(kThirdShot, kThirdShotAim);
        CameraSetFunc(CameraFuncFixed, kFixedAdjust, kCameraKind);
        CameraSetViewAngle(kViewNarrow);
        YorrelSetChaseFlag();
    }
}

// One call advances at most one mode. Waiting for the board returns early and so does not rumble;
// the other modes of the run reach the vibration call at the end, including the call that hands
// over to the descent.
void BoardRunStep(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kYorrelBoardWait:
        if ((w->flags & kYorrelBoardTakenFlag) == 0) return;
        w->user1.i = 0;
        w->mode = kYorrelBoardTaken;
        // Control stays off from here until the second move ends, and the old velocity is dropped
        // so that it does not carry into the automatic move.
        DisablePlayerControl(0);
        ResetPlayerVelocity(PlayerMotionWorks[0], PlayerWorks[0]);
        return;
    case kYorrelBoardTaken:
        SetPlayerAutoMove(0, kFirstMoveX, kFirstMoveZ);
        // The descent's tasks are created during the run so that they exist before play resumes; a
        // start in act 2 creates them in YorrelActSetup instead.
        CreateDescentTasks();
        w->mode = kYorrelFirstMove;
        break;
    case kYorrelFirstMove:
        if (AutoModeOfPlayer0() == kAutoStop) {
            w->mode = kYorrelCutIn;
            SetPlayerHeading(0, kCutInHeading);
            HoldPlayer(0);
            w->user1.i = 0;
        }
        break;
    case kYorrelCutIn:
        CutInStep(w);
        break;
    case kYorrelSecondMove:
        if (AutoModeOfPlayer0() == kAutoStop) {
            w->mode = kYorrelDescent;
            // Ends the automatic move before giving control back, then restarts the timer that
            // YorrelAct1Step stopped.
            EndPlayerAutoControl(0);
            EnablePlayerControl(0);
            ForcePlayerAction(0, kBoardAction);
            StartTimer();
            CameraSetFunc(CameraFuncSnowboard, kSnowboardAdjust, kCameraKind);
        }
        break;
    default:
        return;
    }
    // A continuous rumble through the cut-in.
    StartVibration(0, 0);
}

// While the fishing flag is set, the land is chosen by the camera's place instead of the player's,
// as the two may be on different sides of a limit.
void LakeCaveStep() {
    const TaskWork* p = PlayerTaskWorks[0];
    const TaskWork* at = (FishingWork.fishingFlags & kFishingFollowsCamera) != 0 ? CameraTaskWork : p;
    if (at == nullptr) return;
    LandGroupMask = YorrelLandGroupMask(at->position.x, at->position.y);
    YorrelSetLandDrawGroups(LandGroupMask);
}

} // namespace

void YorrelSetChaseFlag() {
    YorrelChaseFlag = 1;
}

void YorrelLevelTask(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kYorrelSetup:
        YorrelActSetup(task);
        break;
    case kYorrelField:
        YorrelAct0Step(task);
        break;
    case kYorrelCave:
        YorrelAct1Step(task);
        break;
    case kYorrelBoardWait:
    case kYorrelBoardTaken:
    case kYorrelFirstMove:
    case kYorrelCutIn:
    case kYorrelSecondMove:
        BoardRunStep(task);
        break;
    case kYorrelDescent:
        YorrelDescentStep(task);
        break;
    case kYorrelLakeCave:
        LakeCaveStep();
        break;
    // The modes after a fall or after the descent's end have no step; only the child tasks go on.
    default:
        break;
    }
    // Runs in every mode, because the delayed music is a child and would otherwise never start.
    RunChildTasks(task);
}

// Runs once, since each branch sets another mode. Acts 0 and 3 leave the music task to
// DelayedMusicStart, while acts 1 and 2 also create it here.
void YorrelActSetup(Task* task) {
    TaskWork* w = task->work;
    Task* music = StartMusicChild(task);
    CreateTask(kTaskFlagTaskWork, kBreathLevel, YorrelColdBreath);
    int32_t track = kMusicField;
    switch (GetGameState().act) {
    case 0:
        w->mode = kYorrelField;
        StartLoop(kLoopOpen);
        break;
    case 1:
        if (Character() != kCharacterDunmo) CreateJoinPiece(JoinPieceLoad, kJoin12At);
        w->mode = kYorrelCave;
        track = kMusicCave;
        StartLoop(kLoopCave);
        CreateBGMTask();
        break;
    case 2:
        CreateTask(kTaskFlagTaskWork, kBoardStartLevel, YorrelBoardStart);
        CameraSetViewAngle(kViewNarrow);
        CreateDescentTasks();
        CreateJoinPiece(JoinPieceLoad23, kJoin23At);
        CreateTask(kTaskFlagTaskWork, kChaseLaterLevel, YorrelChaseFlagLater);
        CameraSetFunc(CameraFuncSnowboard, kSnowboardAdjust, kCameraKind);
        w->mode = kYorrelDescent;
        track = kMusicDescent;
        StartLoop(kLoopOpen);
        // The board run is skipped on this path, so its flag is set by hand.
        w->flags |= kYorrelBoardTakenFlag;
        CreateBGMTask();
        break;
    default:
        w->mode = kYorrelLakeCave;
        track = kMusicCave;
        StartLoop(kLoopCave);
        break;
    }
    // Without the music child the level still runs; only the delayed start of the track is lost.
    if (music != nullptr) music->work->value = static_cast<uint32_t>(track);
}

void YorrelAct0Step(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    // Repeats what YorrelActSetup does for act 1 (join piece, loop, track), so a change to one
    // belongs in the other. The return keeps the fall test from running after the act has changed.
    if (DistanceTo(p, kFieldExit) < kFieldExitRadius) {
        NextAct();
        w->mode = kYorrelCave;
        if (Character() != kCharacterDunmo) CreateJoinPiece(JoinPieceLoad, kJoin12At);
        CreateBGMTask();
        SetBGM(kMusicCave);
        StartLoop(kLoopCave);
        return;
    }
    if (p->position.y < kFallOutHeight && (p->flags & kTaskWorkControlOff) == 0) {
        KillPlayerInBoss(0);
        // Leaving the field mode makes the kill happen once, although the player stays below the
        // limit.
        w->mode = kYorrelFellOut;
    }
}

void YorrelAct1Step(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || DistanceTo(p, kCaveExit) >= kCaveExitRadius) return;
    NextAct();
    w->mode = kYorrelBoardWait;
    StartLoop(kLoopOpen);
    StopTimer();
    // The resting board is Torvo's whichever character is playing. No track is chosen here; the
    // cut-in sets the descent's.
    CreateBoardTask(kCharacterTorvo, &kBoardAt);
    CreateBGMTask();
}

void YorrelDescentStep(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p = PlayerTaskWorks[0];
    const PlayerWork* pw = PlayerWorks[0];
    if (p == nullptr || pw == nullptr) return;
    // The kick takes effect only on the ground, so a player flying over the point passes
    // unhindered. The floor task then holds the forward speed at 4, the same as the kick's x
    // speed.
    if ((p->flags & kTaskWorkOnGround) != 0 && DistanceTo(p, kKickPoint) < kKickRadius) {
        const ANGLE3 angles{0, kKickHeading, 0};
        SetPlayerSpeedAndAngle(0, &kKickSpeed, &angles, kKickNoInput);
        CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kFloorLevel, YorrelSpeedFloor);
    }
    if (DistanceTo(p, kDescentEnd) < kDescentEndRadius) {
        ForcePlayerAction(0, kEndAction);
        CameraRestore();
        w->mode = kYorrelDescentDone;
    }
    const int32_t target = YorrelViewAngleForSpeed(pw->localSpeed.x);
    // Moves toward the target in steps of 512 units, about 2.8 degrees, so that a sudden change of
    // speed does not make the view jump.
    CameraSetViewAngle(AdjustAngle(CameraGetViewAngle(), target, kViewStep));
}

// Widens with the square root of the speed, so most of the change comes early: 1.955 is a quarter
// of full speed, its root 0.5 adds 2730 and the result is 15473, about 85 degrees. From 7.82 on it
// stays at 18204. The root is taken of the magnitude, so moving backward narrows the view instead
// of giving NaN.
int32_t YorrelViewAngleForSpeed(float forwardSpeed) {
    const float v = std::fmin(forwardSpeed / kViewFullSpeed, 1.0f);
    const float root = v < 0.0f ? -std::sqrt(-v) : std::sqrt(v);
    return kViewNarrow + static_cast<int32_t>(std::trunc(float(kViewWiden) * root));
}

// Heights of exactly 0 and 200 both use the middle row, and an x equal to the limit counts as
// high: x 1666 at y 0 gives 24, x 1665 gives 6.
uint32_t YorrelLandGroupMask(float x, float y) {
    const GroupRow& row = y > kGroupHigh ? kGroupRows[0] : y >= 0.0f ? kGroupRows[1] : kGroupRows[2];
    return x < row.limit ? row.low : row.high;
}

void YorrelSetLandDrawGroups(uint32_t mask) {
    LANDTABLE* table = GetCurrentLandTable();
    if (table == nullptr || table->entries == nullptr) return;
    for (int32_t i = 0; i < table->entryCount; ++i) {
        LANDENTRY& e = table->entries[i];
        // Land with neither group bit is not managed by groups and keeps its drawing state.
        if ((e.attributes & kLandGroupBits) == 0) continue;
        // One shared bit is enough: group 4 is drawn with mask 6 and hidden with mask 24.
        if ((e.groupMask & mask) != 0)
            e.attributes |= kLandGroupOn;
        else
            e.attributes &= ~kLandGroupOn;
    }
}

void DelayedMusicStart(Task* task) {
    TaskWork* w = task->work;
    // A delay of 10 returns nine times and starts the track on the tenth run; 0 or 1 starts it on
    // the first.
    if (w->userByte-- > 1) return;
    CreateBGMTask();
    SetBGM(static_cast<int32_t>(w->value));
    FreeTask(task);
}

// Raises slower speeds, backward ones included, to 4 for both players and leaves faster ones
// alone. Counting from 0, the task ends on its 102nd run; without a work4 to count in, it ends
// after one.
void YorrelSpeedFloor(Task* task) {
    for (int32_t n = 0; n < 2; ++n)
        if (PlayerWork* pw = PlayerWorks[n]) pw->localSpeed.x = std::fmax(pw->localSpeed.x, kSpeedFloor);
    if (task->work4 == nullptr || task->work4->words[0].i++ > kSpeedFloorFrames) DestroyTask(task);
}

void YorrelBoardStart(Task* task) {
    ForcePlayerAction(0, kBoardAction);
    CreateBoardTask(Character(), nullptr);
    DestroyTask(task);
}

namespace {
void SetChaseFlagOnFree(Task*) {
    YorrelSetChaseFlag();
}
} // namespace

// The flag is raised by the destructor, not by this call, so it goes up only when the task is torn
// down.
void YorrelChaseFlagLater(Task* task) {
    task->destructor = SetChaseFlagOnFree;
    DestroyTask(task);
}

// Leaves the matrix pushed: the caller adds its own rotation and scale, draws, and must pop it.
void PushYorrelObjectMatrix(const TaskWork* w) {
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
}
