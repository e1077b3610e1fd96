/*
 * Runs the sand-board level from two tasks, SandMaster and SandBackground. The master waits for
 * player 1, forces the board ride, starts the music and creates the course manager, then fits the
 * view angle to the speed and watches for the fall. The manager resets the shared train and roller
 * records and parents their spawners, the combo task and the sun. g_manager and g_combo publish
 * the live tasks: SandSpawnChild needs the first, and SandTrickScore writes through the second.
 * The background keeps its own note of level and act and sets itself up again when the act
 * changes.
 */
#include "minigames/sandboard.h"

#include "Advertise/gamestatus.h"
#include "Advertise/mission.h"
#include "bosses/bossstate.h"
#include "characters/kipo.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/modules.h"
#include "content/sandboardart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "minigames/sandroll.h"
#include "objects/explosions.h"
#include "objects/gameutil.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "stageload.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Set by each task's init; the destructor clears the pointer only if it still names that task, so
// a late destructor cannot wipe a newer one.
Task* g_manager = nullptr;
Task* g_combo = nullptr;

constexpr int32_t kBoardAction = 44;
constexpr int32_t kBoardTaskLevel = 2;
constexpr int32_t kMusic = 77, kMusicDelay = 8;
// 12743 + 5461 = 18204: the angle reaches the wide value without a jump at kViewFullSpeed, so
// change the three together.
constexpr int32_t kViewNarrow = 12743, kViewWide = 18204, kViewWiden = 5461;
constexpr float kViewFullSpeed = 7.82f;

constexpr int16_t kComboMax = 50;
constexpr int16_t kComboHold = 180;
constexpr int32_t kTrickPoints = 10;
constexpr float kComboDepth = 22047.99f;
constexpr int32_t kComboLateFlags = 1;
constexpr int32_t kSignCell = 12;
constexpr float kComboX = 478.0f, kComboY = 40.0f, kCell = 32.0f;
constexpr float kSpriteDepth = -1.0f;
constexpr int32_t kSpriteMode = 32;

constexpr int32_t kBackgroundColour = 0xA88848;
constexpr uint32_t kControlSet = 2, kControlClear = 64;
constexpr uint16_t kSkyLoaded = 0x1;
constexpr VECTOR kSunAt{0.0f, 10000.0f, 0.0f};
constexpr int32_t kManagerLevel = 3;

// Fog, clip and sky scale per act and detail setting.
constexpr int32_t kActs = 2, kDetailLevels = 3;
struct DrawRow {
    LevelFogRecord fog;
    float skyNear, skyFar, clipNear, clipFar;
    VECTOR skyScale;
};
constexpr uint32_t kFogColour = 0xFFE0C8A0u;
constexpr VECTOR kSkyScale{1.0f, 1.0f, 1.0f};
// Indexed [act][detail]. Each higher detail index brings the fog end and the normal far clip 1000
// nearer; the fog ends 200 beyond that clip in each row, so move both together.
constexpr DrawRow kDrawRows[kActs][kDetailLevels] = {
    {{{600.0f, 5200.0f, kFogColour, 1}, -1.0f, -6000.0f, -1.0f, -5000.0f, kSkyScale},
     {{600.0f, 4200.0f, kFogColour, 1}, -1.0f, -6000.0f, -1.0f, -4000.0f, kSkyScale},
     {{600.0f, 3200.0f, kFogColour, 1}, -1.0f, -6000.0f, -1.0f, -3000.0f, kSkyScale}},
    {{{600.0f, 5200.0f, kFogColour, 1}, -1.0f, -6000.0f, -1.0f, -5000.0f, kSkyScale},
     {{600.0f, 4200.0f, kFogColour, 1}, -1.0f, -6000.0f, -1.0f, -4000.0f, kSkyScale},
     {{600.0f, 3200.0f, kFogColour, 1}, -1.0f, -6000.0f, -1.0f, -3000.0f, kSkyScale}},
};

// Packs level and act into one word that tasks store and later compare to notice a change: level
// 38, act 1 gives 38 x 256 + 1 = 9729.
uint32_t LevelAct() {
    const GameStateWords& gs = GetGameState();
    return static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

// The board under player 1: Torvo's own board or the object Kipo rides; nothing for the others.
void CreateBoard() {
    const int32_t character = GetCurrentCharacter();
    TaskFunc exec = character == kCharacterTorvo  ? InitPlayerBoard
                    : character == kCharacterKipo ? InitPlayerAttachedObject
                                                  : nullptr;
    if (exec == nullptr) return;
    if (Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBoardTaskLevel, exec))
        board->work->value = 0; // player 1 rides it
}

// The combo display.
SandCombo* ComboOf(Task* task) {
    // Only for a combo task, whose motionWork holds a SandCombo; a null task gives null, so
    // g_combo can be passed unchecked.
    return task != nullptr ? reinterpret_cast<SandCombo*>(task->motionWork) : nullptr;
}

// One static sprite serves all cells of the display and keeps the last values written, so
// ComboDraw must set the scale and DrawCell the position before a draw.
SpriteRecord* ComboSprite() {
    static SpriteAnimEntry frames[kQ408TimeTextures];
    static SpriteRecord sprite{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, frames};
    constexpr int16_t kSide = static_cast<int16_t>(kCell);
    for (uint32_t i = 0; i < kQ408TimeTextures; ++i)
        frames[i] = SpriteAnimEntry{kSide, kSide, kSide / 2, kSide / 2, 0, 0, 255, 255, int16_t(i)};
    sprite.texList = GetLinkedTexList("Q408TIME");
    return &sprite;
}

// A cell at x of the 640 x 480 layout, scaled to the screen.
void DrawCell(SpriteRecord* sprite, int32_t cell, float x) {
    sprite->pos = {x * ScreenScaleX(), kComboY * ScreenScaleY(), 0.0f};
    LateDrawSprite(sprite, cell, kSpriteDepth, kSpriteMode, 0);
}

// Runs as a late draw with the count itself packed into the pointer, so it does not read the combo
// task. The last digit keeps its place: 7 puts the sign at 510 and the 7 at 542; 50 puts the sign
// at 478, the 5 at 510 and the 0 at 542.
void ComboDraw(void* argument) {
    const int32_t count = static_cast<int32_t>(reinterpret_cast<intptr_t>(argument));
    SpriteRecord* sprite = ComboSprite();
    sprite->sx = ScreenScaleX();
    sprite->sy = ScreenScaleY();
    // A fixed angle keeps the widening of the ride out of the display; the camera's own angle is
    // put back at the end.
    hxSetPerspective(kViewNarrow);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    if (count > 9) {
        DrawCell(sprite, kSignCell, kComboX);
        DrawCell(sprite, count / 10 % 10, kComboX + kCell);
    } else {
        DrawCell(sprite, kSignCell, kComboX + kCell);
    }
    DrawCell(sprite, count % 10, kComboX + 2.0f * kCell);
    ResetMaterialColor();
    hxSetPerspective(CameraGetViewAngle());
}

void ComboInit(Task* task, void*) {
    *ComboOf(task) = SandCombo{0, 0};
    g_combo = task;
    KeepTaskPointer(&g_combo);
}

void ComboDisplay(Task* task) {
    const SandCombo* c = ComboOf(task);
    if (IsMissionCardOpen() != 0 || DrawsSkipped() || HudVisibility < 0 || c->count == 0) return;
    LateDrawCallback(ComboDraw, reinterpret_cast<void*>(static_cast<intptr_t>(c->count)), kComboDepth,
                     kComboLateFlags);
}

// A trick sets the timer to 180: the next 180 runs count it down to 0 and the one after clears the
// count. Clearing comes before the display, so an expired combo is not drawn again.
void ComboExec(Task* task) {
    SandCombo* c = ComboOf(task);
    if (c->timer < 1)
        c->count = 0;
    else
        --c->timer;
    ComboDisplay(task);
}

void ComboDestructor(Task* task) {
    if (g_combo == task) g_combo = nullptr;
}

const TaskInfo kComboInfo = {sizeof(SandCombo), kTaskFlagTaskWork, ComboInit,
                             ComboExec,         ComboDisplay,      ComboDestructor};

// The sun's lens flare, high over the course.
void SunExec(Task* task) {
    if (!DrawsSkipped()) DrawLensFlare(&task->work->position);
}

// The course manager.
void ManagerInit(Task* task, void*) {
    task->work->value = LevelAct();
    // Published before the spawns below, because SandSpawnChild makes nothing while g_manager is
    // null.
    g_manager = task;
    KeepTaskPointer(&g_manager);
    // The records live for the process while a pool reset (restart, act set-up) frees the spawners
    // without their destructors: the new course starts from fresh counts and flags.
    SandTrainRecord* trains = GetSandTrainRecords();
    SandRollerRecord* rollers = GetSandRollerRecords();
    for (int32_t i = 0; i < kSandTrains; ++i) {
        trains[i].live = 1;
        for (int32_t t = 0; t < trains[i].triggerCount; ++t)
            trains[i].triggers[t].stopped = 0;
    }
    for (int32_t i = 0; i < kSandRollers; ++i)
        rollers[i].live = 1;
    for (int32_t i = 0; i < kSandTrains; ++i)
        SandSpawnChild(&SandTrainSpawnerInfo, &trains[i]);
    for (int32_t i = 0; i < kSandRollers; ++i)
        SandSpawnChild(&SandRollerSpawnerInfo, &rollers[i]);
    SandSpawnChild(&kComboInfo, nullptr);
    if (Task* sun = CreateChildTask(kTaskFlagTaskWork, SunExec, task)) {
        sun->work->position = kSunAt;
        sun->display = SunExec;
    }
}

// A change of act already ends the manager, and its children are not run in that frame; the
// background outlives an act change.
void ManagerExec(Task* task) {
    if (task->work->value != LevelAct()) {
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
}

void ManagerDestructor(Task* task) {
    if (g_manager == task) g_manager = nullptr;
}

const TaskInfo kManagerInfo = {0, kTaskFlagTaskWork, ManagerInit, ManagerExec, nullptr, ManagerDestructor};

// The background.
void BackgroundStart(TaskWork* w) {
    SetBackgroundColor(kBackgroundColour, kBackgroundColour, kBackgroundColour);
    // The flag makes a later set-up skip the load and tells the destructor that there is a list to
    // release. A negative result leaves it clear, so the next set-up tries again.
    if ((w->flags & kSkyLoaded) == 0 && LoadPvm(kSandSkyArchive, GetSandArt().skyList) >= 0)
        w->flags |= kSkyLoaded;
    SandSetFogAndClip();
    RestoreFog();
    w->mode = kTaskRunning;
}

// The sky is centred on the camera, without fog and with its own clip, so the ride never brings it
// nearer. Control flags, matrix, clip and fog are changed for this draw alone and must all be put
// back before returning.
void BackgroundDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode == kTaskSetUp || DrawsSkipped()) return;
    SaveControlFlags();
    EnableControlFlags(kControlSet);
    DisableControlFlags(kControlClear);
    SuspendFog();
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    hxPushCurrentMatrix();
    if (CameraTaskWork != nullptr) hxTranslateV(nullptr, &CameraTaskWork->position);
    const SandArt& art = GetSandArt();
    SetTexList(art.skyList);
    const VECTOR& s = StageViewSettings.skyScale;
    hxScaleV(nullptr, &s);
    DrawObjectClip(art.sky, GetMaxScale(s.x, s.y, s.z));
    hxPopMatrix1();
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    RestoreFog();
    RestoreControlFlags();
}

void BackgroundExec(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    if ((w->value >> 8) != static_cast<uint32_t>(gs.level & 0xFF)) {
        DestroyTask(task);
        return;
    }
    if ((w->value & 0xFF) != static_cast<uint32_t>(gs.act & 0xFF)) {
        w->value = LevelAct();
        w->mode = kTaskSetUp;
        return; // the start is redone on the next frame
    }
    if (w->mode == kTaskSetUp) BackgroundStart(w);
    BackgroundDisplay(task);
}

void BackgroundDestructor(Task* task) {
    if ((task->work->flags & kSkyLoaded) != 0) ReleaseTexList(GetSandArt().skyList);
}

} // namespace

// A mode that cannot finish is retried next frame: kStart until player 1's record exists, kMusic
// until the switch returns a task. Control and pause are enabled only after the course manager has
// been requested.
void SandMaster(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    switch (static_cast<SandMasterMode>(w->mode)) {
    case SandMasterMode::kStart:
        // The master runs ahead of the players in the first pass: the force waits for player 1's record,
        // or the player's own set-up would drop the request.
        if (PlayerWorks[0] == nullptr) break;
        ForcePlayerAction(0, kBoardAction);
        CreateBoard();
        w->mode = static_cast<uint8_t>(SandMasterMode::kMusic);
        break;
    case SandMasterMode::kMusic:
        if (SwitchBGMDelayed(kMusic, kMusicDelay) != nullptr)
            w->mode = static_cast<uint8_t>(SandMasterMode::kOpen);
        break;
    case SandMasterMode::kOpen:
        CameraSetViewAngle(kViewNarrow);
        SandCourseManagerCreate();
        EnableControl();
        EnablePause();
        w->mode = static_cast<uint8_t>(SandMasterMode::kRide);
        break;
    case SandMasterMode::kRide: {
        const PlayerWork* pw = PlayerWorks[0];
        if (pw != nullptr) CameraSetViewAngle(SandViewAngleForSpeed(pw->localSpeed.x));
        const TaskWork* p = PlayerTaskWorks[0];
        // Once per attempt: the defeat starts a countdown, and a fall goes on below the line.
        if (p != nullptr && p->position.y < kSandFallOutHeight && BossKillPlayerOnce(0)) CancelDelayedBGM();
        break;
    }
    }
}

void SandBackground(Task* task) {
    task->work->value = LevelAct();
    task->work->mode = kTaskSetUp;
    task->exec = BackgroundExec;
    task->display = BackgroundDisplay;
    task->destructor = BackgroundDestructor;
    // Runs the start and the first draw in this same call; value and mode must be set before it,
    // as BackgroundExec tests both.
    BackgroundExec(task);
}

void SandSetFogAndClip() {
    int32_t act = GetGameState().act;
    // An act outside the table takes act 0's rows, while the detail is clamped to the nearest end:
    // -1 becomes 0 and 5 becomes 2.
    if (act < 0 || act >= kActs) act = 0;
    const int32_t detail = ClipLevel < 0 ? 0 : ClipLevel >= kDetailLevels ? kDetailLevels - 1 : ClipLevel;
    const DrawRow& row = kDrawRows[act][detail];
    LevelFog = row.fog;
    StageViewSettings.skyClipNear = row.skyNear;
    StageViewSettings.skyClipFar = row.skyFar;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyScale = row.skyScale;
}

Task* SandCourseManagerCreate() {
    return CreateTaskFromInfo(kManagerLevel, &kManagerInfo, nullptr);
}

Task* SandSpawnChild(const TaskInfo* info, void* arg) {
    if (g_manager == nullptr || info == nullptr) return nullptr;
    return CreateChildTaskFromInfo(g_manager, info, arg);
}

Task* SandCourseManager() {
    return g_manager;
}

void SandTrickScore() {
    SandCombo* c = ComboOf(g_combo);
    if (c == nullptr) {
        AddScore(kTrickPoints);
        return;
    }
    // The count rises before the points are given: three tricks in a row from an empty combo pay
    // 10, 20 and 30. At 49 the test 50 < 50 fails and the cap is stored, so each further trick
    // pays 500 while the combo lasts.
    c->count = c->count + 1 < kComboMax ? static_cast<int16_t>(c->count + 1) : kComboMax;
    AddScore(c->count * kTrickPoints);
    c->timer = kComboHold;
}

const SandCombo* SandComboState() {
    return ComboOf(g_combo);
}

void SandVibrateNear(const VECTOR* position, float distance) {
    if (position == nullptr || CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    const float dx = position->x - c.x, dy = position->y - c.y, dz = position->z - c.z;
    if (dx * dx + dy * dy + dz * dz < distance * distance) StartVibration(0, 0);
}

std::string FormatSandTraceField() {
    const Task* master = GetGameState().levelTask;
    // The exec test tells this course's master from another level's, whose mode would have a
    // different meaning.
    if (master == nullptr || master->exec != SandMaster || master->work == nullptr) return "sand=-";
    const SandCombo* combo = ComboOf(g_combo);
    char text[64];
    std::snprintf(text, sizeof text, "sand=%d,%d,%d", master->work->mode, GetGameStatus().score,
                  combo != nullptr ? combo->count : 0);
    return text;
}

int32_t SandViewAngleForSpeed(float forwardSpeed) {
    if (forwardSpeed >= kViewFullSpeed) return kViewWide;
    // Standing or backward speed counts as 0, which also keeps the root real. At 1.955 the ratio
    // is 0.25, its root 0.5, the widening 2730 after truncation and the angle 15473.
    const float v = forwardSpeed > 0.0f ? forwardSpeed / kViewFullSpeed : 0.0f;
    return kViewNarrow + static_cast<int32_t>(std::sqrt(v) * float(kViewWiden));
}
