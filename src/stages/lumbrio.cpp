/*
 * Drives a four-act level from one master task whose mode byte selects the work of the frame. An
 * act change moves the stage tables by a signed number of acts and puts the master back to its
 * start mode; the next run resets the request and the balls, and the one after builds the new act
 * and enters its mode. Warp requests arrive through a global that other code writes, while lost
 * balls are found by the ball's height. Texture lists are tracked by bits in PinballState.flags,
 * so loading and releasing can be repeated without harm. The display is held from leaving an act
 * until the set-up runs.
 */
#include "stages/lumbrio.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hud.h"
#include "Advertise/mission.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "content/lumbrio.h"
#include "event/event.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/fog.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "music.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbrioswarm.h"
#include "task.h"

#include <cmath>
#include <cstring>

int32_t LumbrioWarpRequest = 0;
uint8_t LumbrioEntryPoint = kLumbrioEntryStart;
int32_t LumbrioGoldCount = 0;
PinballStateRecord PinballState = {};
LumbrioHistoryRing LumbrioPlayerHistory = {};

namespace {

constexpr int32_t kActs = 4;
constexpr uint8_t kBalls = 3;
constexpr uint8_t kMusicDelay = 10;
constexpr uint8_t kBallActionDelay = 2;
constexpr int32_t kBallAction = 45;
constexpr int32_t kLeaveTableAction = 24;
constexpr uint32_t kActionButton = 0x200;
// Either of these flags on the player blocks the forced ball action.
constexpr uint16_t kNoBallAction = kTaskWorkRolled | kTaskWorkAttached;
constexpr int32_t kMusicTracks[kActs] = {12, 13, 14, 15};
constexpr int32_t kViewHall = 12743, kViewTable = 15473;
constexpr int32_t kTableTilt = -910, kTiltUp = 910;
constexpr int32_t kSoundBallLost = 249, kSoundTableStart = 252;
constexpr int32_t kRingsForHall = 100;
constexpr int32_t kMissionMode = 10;

constexpr VECTOR kHallStart = kLumbrioHallStart;
constexpr VECTOR kHallFromLower{-236.0f, -201.0f, -555.0f};
constexpr VECTOR kHallFromTable{238.0f, -70.0f, -101.0f};
constexpr VECTOR kLowerStart = kLumbrioLowerStart;
constexpr VECTOR kTable1Start = kLumbrioTable1Start;
constexpr VECTOR kTable1Respawn{81.0f, 35.0f, 120.0f};
constexpr float kTable1Drain = -10.0f;
constexpr VECTOR kTable2Start = kLumbrioTable2Start;
constexpr VECTOR kTable2Respawn{-430.0f, -205.0f, 100.0f};
constexpr float kTable2Drain = -245.0f;

// The draw rows: fog per act (the same in all three detail rows), land clip per act and detail row, the
// far land's far value (applied 1000 farther) and the sky scale.
constexpr LevelFogRecord kFog[kActs] = {{1.0f, 1700.0f, 0xFF2020FFu, 0},
                                        {1.0f, 1700.0f, 0xFF4756A9u, 1},
                                        {1.0f, 1700.0f, 0xFF2020FFu, 0},
                                        {1.0f, 1700.0f, 0xFF2020FFu, 0}};
// Far values are negative distances, and a higher detail row draws less: act 0 reaches 1300 units
// in row 0 and 900 in row 2.
constexpr float kLandFar[kActs][3] = {{-1300.0f, -1100.0f, -900.0f},
                                      {-1100.0f, -1000.0f, -900.0f},
                                      {-3000.0f, -1000.0f, -500.0f},
                                      {-9000.0f, -5000.0f, -4000.0f}};
constexpr float kFarLandFar[kActs] = {-3000.0f, -3000.0f, -3000.0f, -10000.0f};
constexpr float kNear = -1.0f;
constexpr float kFarLandMargin = 1000.0f;
constexpr VECTOR kSkyScale{1.0f, 1.0f, 1.0f};

// The first table's lamps: materials per group and the texture numbers of the two phases.
struct LampGroup {
    // Number of consecutive entries in the lamp material array that belong to this group.
    int32_t count;
    uint32_t base;
    bool rising; // base + u, else base - u
};
// The counts add up to 59, which is how many entries BlinkTableLamps reads from the art's lamp
// array. Groups 0 and 1 share textures 6 and 7 but start from opposite ends, so they blink in
// opposite phase.
constexpr LampGroup kLampGroups[kLumbrioLampGroups] = {{3, 6, true},   {1, 7, false}, {46, 10, true},
                                                       {1, 15, false}, {7, 14, true}, {1, 11, false}};
constexpr uint32_t kLampPhaseBit = 3;

// The table head-up display.
constexpr float kHudDepth = -1.1f;
constexpr int32_t kHudFlags = 1;
constexpr float kLabelDepth = 22046.9f;
constexpr int32_t kLabelAttr = 0x20, kLabelFlags = 4;
constexpr float kLabelX = 458.0f, kLabelY = 58.0f;
constexpr float kDashX = 487.0f, kCountX = 506.0f, kDigitsY = 42.0f, kDigitScale = 1.4f;
constexpr int32_t kBlendSource = 8, kBlendDestination = 6;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr int32_t kMaxShown = 3;

int32_t Act() {
    return GetGameState().act;
}

// Clamps ClipLevel to 0..2 so that it can index the columns of kLandFar.
int32_t Detail() {
    return ClipLevel < 0 ? 0 : ClipLevel > 2 ? 2 : ClipLevel;
}

TaskWork* Ball() {
    return PlayerTaskWorks[0];
}

// Speed is held in both the motion work and the player work, so both are cleared; either record
// may be absent.
void StopBall() {
    if (MotionWork* m = PlayerMotionWorks[0]) m->speed = {0.0f, 0.0f, 0.0f};
    if (PlayerWork* pw = PlayerWorks[0]) pw->localSpeed = {0.0f, 0.0f, 0.0f};
}

// Moves by n acts, back when n is negative. The four steps must get the same n, or land, objects,
// camera and act would no longer agree.
void ChangeActBy(int32_t n) {
    ChangeLandTableAct(n);
    AdvanceSetLayoutAct(n);
    CameraChangeAct(n);
    ChangeAct(n);
}

// Called after ChangeActBy, so the start position is asked for once the act has changed. The
// set-up later places the player again at the point that suits the entry.
void RestartMaster(Task* task) {
    if (TaskWork* p = Ball()) SetPlayerStartPosition(p);
    task->work->mode = kLumbrioStart;
}

// Loads a list once: the bit in PinballState.flags marks it as loaded, and a repeated call returns
// at once. The argument must be a single list bit, since the switch compares it whole and anything
// unmatched is taken as the second table's list.
void LoadList(uint32_t bit) {
    if ((PinballState.flags & bit) != 0) return;
    const LumbrioArt& art = GetLumbrioArt();
    switch (bit) {
    case PinballListsHall9:
        LoadPvm(kLumbrioHallArchive, art.hallTexList);
        break;
    case PinballListsHall8:
        LoadPvm(kLumbrioHall8Archive, art.hall8TexList);
        break;
    case PinballListsTableE:
        LoadPvm(kLumbrioTableArchive, art.tableTexList);
        LoadTexList(art.ballCountTexList);
        break;
    default:
        LoadPvm(kLumbrioTable2Archive, art.table2TexList);
        LoadTexList(art.ballCountTexList);
        break;
    }
    PinballState.flags |= bit;
}

// The mirror of LoadList: a list whose bit is clear is left alone, so the destructor may release
// both groups whichever act was running.
void ReleaseList(uint32_t bit) {
    if ((PinballState.flags & bit) == 0) return;
    const LumbrioArt& art = GetLumbrioArt();
    switch (bit) {
    case PinballListsHall9:
        ReleaseTexList(art.hallTexList);
        break;
    case PinballListsHall8:
        ReleaseTexList(art.hall8TexList);
        break;
    case PinballListsTableE:
        ReleaseTexList(art.tableTexList);
        ReleaseTexList(art.ballCountTexList);
        break;
    default:
        ReleaseTexList(art.table2TexList);
        ReleaseTexList(art.ballCountTexList);
        break;
    }
    PinballState.flags &= ~bit;
}

Task* StartBallAction() {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, LumbrioBallActionStarter);
    if (t != nullptr) t->work->userByte = kBallActionDelay;
    return t;
}

// Resets the heading only; SetUpLumbrioAct has already cleared the other two angles.
void PlacePlayer(const VECTOR& at) {
    SetPlayerPosition(0, at.x, at.y, at.z);
    if (TaskWork* p = Ball()) p->angle.y = 0;
}

// Shared by acts 0 and 1, which use the same two lists and level gravity. Going between them by a
// warp therefore reloads nothing that is still marked as loaded.
void SetUpHallCamera() {
    CameraAllowFree(1);
    LoadList(PinballListsHall9);
    LoadList(PinballListsHall8);
    CameraSetViewAngle(kViewHall);
    SetGravityFromAngles(0, 0);
}

// Shared by both tables: the free camera is off and gravity is tilted, so that the ball rolls down
// the table. Both tables' lists are loaded, whichever one is played.
void SetUpTableCamera() {
    CameraAllowFree(0);
    LoadList(PinballListsTableE);
    LoadList(PinballListsTable2);
    CameraSetViewAngle(kViewTable);
    SetGravityFromAngles(kTableTilt, 0);
}

void BallActionInput() {
    const TaskWork* p = Ball();
    if (p == nullptr) return;
    // Tests the held state, not a new press, so holding the button asks for the action again on
    // each frame until one of the blocking flags is set.
    if ((p->flags & kNoBallAction) == 0 && (PlayerPads[0].held & kActionButton) != 0)
        ForcePlayerAction(0, kBallAction);
}

// The lost ball's common part; true when no ball remains (the table is left).
bool BallLost(const VECTOR& respawn) {
    PlaySE(kSoundBallLost, nullptr, 0, 0);
    // The test keeps the byte from wrapping below 0. From 3 balls, the first two losses respawn
    // the player and the third goes on to leave the table.
    if (PinballState.ballsLeft > 0) --PinballState.ballsLeft;
    if (PinballState.ballsLeft != 0) {
        SetPlayerPosition(0, respawn.x, respawn.y, respawn.z);
        if (PlayerWork* pw = PlayerWorks[0]) pw->itemFlags &= static_cast<uint16_t>(~ItemShieldB);
        if (TaskWork* p = Ball()) p->angle = {0, 0, 0};
        // Without this the ball would keep its falling speed at the respawn point.
        StopBall();
        return false;
    }
    if (ModeWord == kMissionMode) MissionResetTarget();
    FreeBGMTask();
    // The table lists go before the act changes; the set-up of the next act loads the hall lists
    // instead.
    ReleaseLumbrioTexLists(1);
    GetFrameEndState().presentHold = 1;
    CameraRestore();
    ForcePlayerAction(0, kLeaveTableAction);
    return true;
}

// Goes from the hall to the table that lies the given number of acts ahead: from act 0, 2 leads to
// the first table and 3 to the second. While the act may not change, the request is not cleared,
// so it stays pending.
void WarpToTable(Task* task, int32_t request, int32_t acts) {
    if (CanChangeAct() == 0) return;
    if (GetPlayerCharacter(0) == kCharacterBrudo || LumbrioWarpRequest != request) return;
    FreeBGMTask();
    ReleaseLumbrioTexLists(0);
    GetFrameEndState().presentHold = 1;
    ChangeActBy(acts);
    RestartMaster(task);
    // Cleared at once rather than left to the start mode, because the hall runs both table checks
    // in the same frame and the second must not see a request already served.
    LumbrioWarpRequest = LumbrioWarpNone;
    PinballState.ballsLeft = kBalls;
}

void BlinkTableLamps() {
    const uint32_t frame = GetMainLoopBlock().frameCounter;
    MATERIAL* const* lamps = GetLumbrioArt().tableLamps;
    // Runs on across the groups and is not reset for each one, so the order and counts of
    // kLampGroups must match the lamp array. An empty entry is skipped but still counted.
    int32_t n = 0;
    for (int32_t g = 0; g < kLumbrioLampGroups; ++g) {
        const uint32_t texture = LumbrioLampTexture(g, frame);
        for (int32_t i = 0; i < kLampGroups[g].count; ++i, ++n)
            if (lamps[n] != nullptr) lamps[n]->texture = texture;
    }
}

void DrawLumbrioTableHud(void*) {
    const LumbrioArt& art = GetLumbrioArt();
    // Leaves before any draw state is changed, so there is nothing to put back. Past this point
    // fog and perspective are altered and must be restored at the end.
    if (TexListNotReady(art.ballCountTexList) != 0) return;
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    hxSetPerspective(kViewHall);
    SuspendFog();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDestination);
    SpriteRecord label = *art.ballCountLabel;
    label.pos = {kLabelX * sx, kLabelY * sy, 0.0f};
    label.sx = sx;
    label.sy = sy;
    LateDrawSprite(&label, 0, kLabelDepth, kLabelAttr, kLabelFlags);
    HudNumber dash{};
    dash.flags = kHudNumberScaled | kHudNumberAllSeparators;
    dash.x = kDashX * sx;
    dash.y = kDigitsY * sy;
    dash.scale = kDigitScale * sx;
    dash.colour = kOpaqueWhite;
    DrawHudNumber(&dash);
    // Takes over the dash's height, scale and colour; flags, value and x are replaced.
    HudNumber count = dash;
    count.flags = kHudNumberScaled;
    count.value = static_cast<uint32_t>(LumbrioBallDisplayValue(PinballState.ballsLeft));
    count.x = kCountX * sx;
    DrawHudNumber(&count);
    RestoreFog();
    hxSetPerspective(Camera.viewAngle);
}

} // namespace

// Clearing the whole record also clears the loaded-list bits, so lists should have been released
// before this, as the destructor does; otherwise LoadList would load them a second time.
void InitLumbrioLevelState() {
    LumbrioWarpRequest = LumbrioWarpNone;
    LumbrioEntryPoint = kLumbrioEntryStart;
    LumbrioGoldCount = 0;
    PinballState = PinballStateRecord{};
    PinballState.ballsLeft = kBalls;
    PinballState.vessipCount = 1;
    LumbrioPlayerHistory = LumbrioHistoryRing{};
    ResetLumbrioSwarmState();
}

// Clears just the gold count; the balls, cards and flags in PinballState stay as they are.
void ClearLevel9TableState() {
    LumbrioGoldCount = 0;
}

int32_t LumbrioBallDisplayValue(int32_t ballsLeft) {
    // The ball in play is not counted: 3 left shows 2, and both 1 and 0 show 0.
    const int32_t v = ballsLeft - 1;
    return v < 0 ? 0 : v > kMaxShown ? kMaxShown : v;
}

uint32_t LumbrioLampTexture(int32_t group, uint32_t displayFrame) {
    const LampGroup& g = kLampGroups[group < 0                     ? 0
                                     : group >= kLumbrioLampGroups ? kLumbrioLampGroups - 1
                                                                   : group];
    // Bit 3 of the frame number flips every 8 frames. Frame 8 gives u = 1, so group 0 shows 6 + 1
    // = 7 while group 1 shows 7 - 1 = 6; at frame 16 both are back at their base.
    const uint32_t u = (displayFrame >> kLampPhaseBit) & 1u;
    return g.rising ? g.base + u : g.base - u;
}

void SetLumbrioFogAndClip() {
    // An act outside 0..3 uses the rows of act 0, which keeps the table lookups in range.
    const int32_t act = Act() >= 0 && Act() < kActs ? Act() : 0;
    LevelFog = kFog[act];
    StageViewSettings.clipNear = kNear;
    StageViewSettings.clipFar = kLandFar[act][Detail()];
    StageViewSettings.skyClipNear = kNear;
    // Subtracting moves the limit farther out because the values are negative: -3000 becomes
    // -4000, and the second table's -10000 becomes -11000.
    StageViewSettings.skyClipFar = kFarLandFar[act] - kFarLandMargin;
    StageViewSettings.skyScale = kSkyScale;
}

void ReleaseLumbrioTexLists(int32_t which) {
    if (which == 0) {
        ReleaseList(PinballListsHall9);
        ReleaseList(PinballListsHall8);
    } else {
        ReleaseList(PinballListsTableE);
        ReleaseList(PinballListsTable2);
    }
}

namespace {

// The shake-off spot's action: shaking the mud off does not gather more.
constexpr uint8_t kShakeOffAction = 42;
// The ground speed above which a player walks through the mud rather than stands in it.
constexpr float kMudWalkSpeed = 0.1f;

// The lower area's floor dirties whoever walks it: player 0's dirt bit is set while he walks on its
// ground (not while he stands still or shakes the mud off) and cleared otherwise, so the terrain manager
// raises the dirt only as he walks.
void MarkLowerAreaDirt() {
    PlayerWork* pw = PlayerWorks[0];
    const TaskWork* p = PlayerTaskWorks[0];
    if (pw == nullptr || p == nullptr) return;
    // Vertical speed is left out, so only movement along the ground axes counts as walking.
    const float speed = std::sqrt(pw->localSpeed.x * pw->localSpeed.x + pw->localSpeed.z * pw->localSpeed.z);
    if ((p->flags & kTaskWorkOnGround) && p->mode != kShakeOffAction && speed > kMudWalkSpeed)
        pw->itemFlags |= kLowerAreaDirtBit;
    else
        pw->itemFlags &= static_cast<uint16_t>(~kLowerAreaDirtBit);
}

} // namespace

// The clip distances are applied on each run from StageViewSettings, so what the set-up writes
// there takes effect on the following run.
void LumbrioLevelTask(Task* task) {
    TaskWork* w = task->work;
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    switch (w->mode) {
    case kLumbrioStart:
        w->mode = kLumbrioSetup;
        LumbrioWarpRequest = LumbrioWarpNone;
        PinballState.ballsLeft = kBalls;
        break;
    case kLumbrioSetup:
        GetFrameEndState().presentHold = 0;
        SetUpLumbrioAct(task);
        break;
    case kLumbrioHall:
        CheckWarpToFirstTable(task);
        CheckWarpToSecondTable(task);
        break;
    case kLumbrioLower:
        MarkLowerAreaDirt();
        CheckWarpBackToHall(task);
        break;
    case kLumbrioTable1:
        RecordLumbrioPlayerHistory();
        BallActionInput();
        CheckFirstTableBallLost(task);
        // Must follow the ball check: if the table was just left, the mode is already
        // kLumbrioStart, and the head-up display is not queued with the texture lists that
        // BallLost released.
        LumbrioLevelDisplay(task);
        BlinkTableLamps();
        break;
    case kLumbrioTable2: {
        RecordLumbrioPlayerHistory();
        BallActionInput();
        CheckSecondTableBallLost(task);
        const TaskWork* p = Ball();
        // Above height 0 the tilt is reversed, so the ball rolls the other way on the upper part.
        // With no player the normal tilt is kept.
        SetGravityFromAngles(p != nullptr && p->position.y > 0.0f ? kTiltUp : kTableTilt, 0);
        LumbrioLevelDisplay(task);
        break;
    }
    default:
        break;
    }
}

void SetUpLumbrioAct(Task* task) {
    TaskWork* w = task->work;
    // The starter is created before the old music is freed below, but its countdown of 10 keeps it
    // from starting the new track until later runs. An act outside the table falls back to track
    // 0.
    if (Task* music = CreateTask(kTaskFlagTaskWork, 0, LumbrioMusicStarter)) {
        const int32_t act = Act();
        music->work->mode = static_cast<uint8_t>(act >= 0 && act < kActs ? kMusicTracks[act] : 0);
        music->work->userByte = kMusicDelay;
    }
    StopBall();
    if (TaskWork* p = Ball()) p->angle.x = p->angle.z = 0;
    FreeBGMTask();
    CameraSuspendFree();
    SetLumbrioFogAndClip();
    bool known = true;
    switch (Act()) {
    case 0:
        SetUpHallCamera();
        PlacePlayer(LumbrioEntryPoint == kLumbrioEntryStart       ? kHallStart
                    : LumbrioEntryPoint == kLumbrioEntryFromLower ? kHallFromLower
                                                                  : kHallFromTable);
        w->mode = kLumbrioHall;
        break;
    case 1:
        SetUpHallCamera();
        PlacePlayer(kLowerStart);
        w->mode = kLumbrioLower;
        break;
    case 2:
        SetUpTableCamera();
        StartBallAction();
        PlacePlayer(kTable1Start);
        w->mode = kLumbrioTable1;
        PlaySE(kSoundTableStart, nullptr, 0, 0);
        break;
    case 3:
        SetUpTableCamera();
        // On this table only one character gets the ball action at set-up; the first table starts
        // it for whoever plays.
        if (GetCurrentCharacter() == kCharacterTorvo) StartBallAction();
        PlacePlayer(kTable2Start);
        w->mode = kLumbrioTable2;
        PlaySE(kSoundTableStart, nullptr, 0, 0);
        break;
    default:
        known = false;
        break;
    }
    // Fog is switched back on only when an act was recognised.
    if (known) RestoreFog();
    task->destructor = LumbrioLevelDestructor;
    task->display = LumbrioLevelDisplay;
}

void CheckWarpToFirstTable(Task* task) {
    WarpToTable(task, LumbrioWarpToTable1, 2);
}

void CheckWarpToSecondTable(Task* task) {
    WarpToTable(task, LumbrioWarpToTable2, 3);
}

// The way from act 1 back to act 0. It records the entry point so that the set-up places the
// player at the lower area's exit instead of the level start.
void CheckWarpBackToHall(Task* task) {
    if (CanChangeAct() == 0) return;
    if (GetPlayerCharacter(0) == kCharacterBrudo || LumbrioWarpRequest != LumbrioWarpToHall) return;
    FreeBGMTask();
    ReleaseLumbrioTexLists(1);
    ChangeActBy(-1);
    RestartMaster(task);
    LumbrioWarpRequest = LumbrioWarpNone;
    LumbrioEntryPoint = kLumbrioEntryFromLower;
}

void CheckFirstTableBallLost(Task* task) {
    // While the act may not change, the balls are refilled to 3 and the drain is not checked, so
    // no ball can be lost.
    if (CanChangeAct() == 0) {
        PinballState.ballsLeft = kBalls;
        return;
    }
    const TaskWork* p = Ball();
    if (p == nullptr || p->position.y >= kTable1Drain) return;
    if (!BallLost(kTable1Respawn)) return;
    // Rings decide where the player lands: with 99 act 2 steps back by 1 to the lower area, with
    // 100 by 2 to the hall. The entry point is set just for the hall, since the lower area has a
    // single start.
    if (GetRings() < kRingsForHall) {
        ChangeActBy(-1);
    } else {
        ChangeActBy(-2);
        LumbrioEntryPoint = kLumbrioEntryFromTable;
    }
    RestartMaster(task);
}

void CheckSecondTableBallLost(Task* task) {
    if (CanChangeAct() == 0) {
        PinballState.ballsLeft = kBalls;
        return;
    }
    const TaskWork* p = Ball();
    if (p == nullptr || p->position.y >= kTable2Drain) return;
    // A ball lost with others left keeps the table running, but the cards collected so far are
    // dropped and the ball action is started again.
    if (!BallLost(kTable2Respawn)) {
        StartBallAction();
        PinballState.cardCount = 0;
        return;
    }
    // From act 3 the steps are one larger than on the first table: -2 reaches the lower area, -3
    // the hall. The captured flag and the special cards are cleared on the way to the hall and
    // survive a drop to the lower area.
    if (GetRings() < kRingsForHall) {
        ChangeActBy(-2);
    } else {
        ChangeActBy(-3);
        LumbrioEntryPoint = kLumbrioEntryFromTable;
        PinballState.flags &= ~PinballCaptured;
        PinballState.specialCards = 0;
    }
    PinballState.cardCount = 0;
    RestartMaster(task);
}

void LumbrioLevelDisplay(Task* task) {
    // Reads the mode afresh, so a call during start, set-up or the walking acts queues nothing.
    const uint8_t mode = task->work->mode;
    if (mode == kLumbrioTable1 || mode == kLumbrioTable2)
        LateDrawCallback(DrawLumbrioTableHud, nullptr, kHudDepth, kHudFlags);
}

// Undoes what any act may have set: music, view angle, gravity tilt and both groups of lists. Fog
// is turned off only when no logic steps are pending.
void LumbrioLevelDestructor(Task*) {
    FreeBGMTask();
    CameraSetViewAngle(kViewHall);
    SetGravityFromAngles(0, 0);
    ReleaseLumbrioTexLists(0);
    ReleaseLumbrioTexLists(1);
    if (GetPendingLogicSteps() == 0) {
        FogApplied = 0;
        DisableFog();
    }
}

void LumbrioMusicStarter(Task* task) {
    // The countdown stands still while an event plays, so the music waits for its end.
    if (EV_IsPlaying() != 0) return;
    TaskWork* w = task->work;
    // Decrements before testing, so a countdown of 10 starts the track on the tenth run that is
    // not held up.
    if (w->userByte > 0) --w->userByte;
    if (w->userByte != 0) return;
    CreateBGMTask();
    SetBGM(w->mode);
    FreeTask(task);
}

void LumbrioBallActionStarter(Task* task) {
    const int32_t act = Act();
    // The table may have been left during the countdown; in the two walking acts the action must
    // not be forced, so the task just ends.
    if (act == 0 || act == 1) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    // Tests the value from before the decrement: a countdown of 2 waits two runs and forces the
    // action on the third.
    const uint8_t taken = w->userByte;
    if (taken > 0) w->userByte = static_cast<uint8_t>(taken - 1);
    if (taken != 0) return;
    ForcePlayerAction(0, kBallAction);
    DestroyTask(task);
}
