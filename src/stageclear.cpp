#include "stageclear.h"

#include "Advertise/dialog.h"
#include "Advertise/hud.h"
#include "Advertise/mission.h"
#include "Advertise/results.h"
#include "Advertise/stageui.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "event/event.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/releasebox.h"
#include "objects/sprites.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "render/screentextures.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"
#include "taskmode.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr int kDelayFrames = 5;
constexpr int kWinAction = 19;
constexpr int32_t kClearMusic = 75;

int32_t StartNextEntryEvent();

void StartEntryEventDestructor(Task*) {
    StartNextEntryEvent();
}
void RequestClearDestructor(Task*) {
    RequestStageEnd(kStageEndClear);
}

// The cutscenes that start when a level or act is entered. Level 19's first cutscene names the entry
// start as its destructor, so its end starts the next matching row.
const LevelEventRow EntryEvents[] = {
    {19, 0, 0, 0, 253, StartEntryEventDestructor},
    {19, 0, 0, 0, 255, nullptr},
    {9, 1, 2, 0, 0x058, nullptr},                // Kipo placed at level 9 act 1's start
    {10, 0, kCharacterLirra, 0, 0x06F, nullptr}, // the pursuer robot at the base's entrance
    {16, 0, 3, 0, 0x087, nullptr}, // Brudo meets Grauvik and the creature before the first battle
    {18, 1, 3, 0, 0x099, nullptr}, // Brudo, Grauvik and Torvo before the battle of level 18
    {18, 0, 0, 0, 0x01C, nullptr}, // Torvo meets Dunmo and the frog before the battle on the deck
    {15, 0, 0, 0, 0x02B, nullptr}, // the police and the creature in the city before Torvo's first battle
    {'+', 0, 0, 0, 0, nullptr},
};

// The cutscenes that start when a stage is cleared in story play.
const LevelEventRow AfterClearEvents[] = {
    {1, 0, 6, 0, 0x0B8, nullptr}, // Q408 spots the frog at the end of Tolvisk
    {15, 0, 0, 0, 0x002, nullptr},
    {12, 1, kCharacterLirra, 0, 0x066, nullptr}, // Lirra leaves Cobbrith for the past
    {1, 2, 7, 0, 0x0D4, nullptr},  // character 7: the robot takes the frog after the Tolvisk stage
    {12, 0, 7, 0, 0x0DA, nullptr}, // character 7: the frog back after the Cobbrith stage
    {18, 0, 7, 0, 0x0DF, nullptr}, // character 7: the frog back from character 0 after the lake battle
    {19, 0, 0, 0, 0x0FE, nullptr}, // the last story's ending after the final battle
    {9, 0, 3, 0, 0x083, nullptr},
    {16, 0, 3, 0, 0x088, nullptr},
    {7, 1, 3, 0, 0x08D, nullptr},
    {38, 0, 2, 0, 0x055, nullptr}, // Kipo meets the frog after the sand-board descent
    {6, 2, 3, 0, 0x095, nullptr},  // Brudo holds the last piece at the end of Vorrasp
    {5, 1, 0, 0, 0x017, nullptr},  // Kipo picks Torvo up on the volcano in the upgraded biplane
    {5, 1, 2, 0, 0x048, nullptr},  // Kipo's biplane comes for Torvo on the volcano
    {7, 2, 0, 0, 0x020, nullptr},  // Torvo follows the drifting light to the mural
    {'+', 0, 0, 0, 0, nullptr},
};

// The rows whose cutscene could not be loaded since the level was last entered (bit n: row n of its
// table): the story goes on without them, and they are not tried again until the next level start.
uint32_t g_refusedEntryRows = 0;
uint32_t g_refusedAfterClearRows = 0;
static_assert(std::size(EntryEvents) <= 32 && std::size(AfterClearEvents) <= 32, "a bit for each row");

uint32_t& RefusedRows(const LevelEventRow* rows) {
    return rows == EntryEvents ? g_refusedEntryRows : g_refusedAfterClearRows;
}

const LevelEventRow* FindUnseen(const LevelEventRow* rows) {
    const GameStateWords& gs = GetGameState();
    const uint32_t refused = RefusedRows(rows);
    for (const LevelEventRow* r = rows; r->level != '+'; ++r) {
        if (r->level == gs.level && r->act == gs.act && r->character == gs.character &&
            EV_CheckSeen(r->event) == 0 && (refused >> (r - rows) & 1u) == 0)
            return r;
    }
    return nullptr;
}

// Marks the row of the table whose cutscene's load was just refused (the start leaves it unseen).
void MarkRefused(const LevelEventRow* rows, int32_t event) {
    const GameStateWords& gs = GetGameState();
    for (const LevelEventRow* r = rows; r->level != '+'; ++r) {
        if (r->event == event && r->level == gs.level && r->act == gs.act && r->character == gs.character)
            RefusedRows(rows) |= 1u << (r - rows);
    }
}

// The event task: starts the event on its first frame (entry events), then waits for its end.
void EventWaitExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        if (w->id != 0) {
            // A load that goes through stops the level's music itself; a refused one leaves it playing.
            EV_Load(w->user0.i);
            EV_Start();
            if (EV_CheckSeen(w->user0.i) == 0) MarkRefused(EntryEvents, w->user0.i);
        }
        return;
    }
    if (EV_IsPlaying()) return;
    DestroyTask(task);
    EnableControl();
    if (GetGameState().level != 19) EnablePause();
    StartTimer();
}

Task* CreateEventTask(int32_t event, bool startsEvent, void (*destructor)(Task*)) {
    Task* task = CreateTask(kTaskFlagTaskWork, 0, EventWaitExec);
    if (task == nullptr) return nullptr;
    task->work->user0.i = event;
    task->work->id = startsEvent ? 1 : 0;
    task->destructor = destructor;
    return task;
}

void DelayedSEExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->userWord < kDelayFrames) return;
    PlaySE(w->user0.i, nullptr, 1, 0);
    FreeTask(task);
}

void DelayedBGMExec(Task* task) {
    TaskWork* w = task->work;
    if (++w->userWord < kDelayFrames) return;
    SetBGM(w->user0.i);
    FreeTask(task);
}

Task* CreateDelayTask(TaskFunc exec, int32_t id) {
    Task* task = CreateTask(kTaskFlagTaskWork, 1, exec);
    if (task != nullptr) task->work->user0.i = id;
    return task;
}

void WinPose() {
    ForcePlayerAction(0, kWinAction);
}

void CreateWaitTask() {
    CreateTask(0, 1, StageClearWaitExec);
}

// Standing on land or on an object (the release box's button is one).
bool OnGround(const TaskWork* w) {
    return w != nullptr && (w->flags & kTaskWorkGroundMask) != 0;
}

// The open question of ConfirmDialog.
struct DialogState {
    bool open;
};
DialogState Dialog;

const char* const DialogTextLists[3][2] = {
    {"ava_dlg", "ava_dlg_e"}, {"kuv_window", "kuv_window"}, {"ava_csr", "ava_csr"}};

const char* QuestionText(int row) {
    switch (row) {
    case kConfirmRowQuitToTitle:
        return "Quit to the title screen?\nProgress that has not been saved will be lost.";
    case kConfirmRowBackToField:
        return "End this stage and return to the field?\nProgress that has not been saved will be lost.";
    case kConfirmRowCharacterSelect:
        return "End the game and return to the character selection?\nProgress that has not been saved will "
               "be lost.";
    default:
        return "Restart from the beginning?\nProgress that has not been saved will be lost.";
    }
}

// Brudo's and Dunmo's clears start the results themselves, once: a later call finds the screen up.
void StartResultsOnce() {
    if (GetResultScreenState() >= 0) return;
    StopVibrationPort0();
    CreateResultTask();
}

} // namespace

void BeginStageClear() {
    GameStateWords& gs = GetGameState();
    DisablePlayerControl(0);
    DisablePause();
    StopTimer();
    if (ModeWord == kTopModeMission) MissionResetTarget();
    switch (gs.character) {
    case kCharacterKipo:
        if (RaceGetResult() == 1) {
            CreateWaitTask();
            return;
        }
        WinPose();
        KipoStageClear();
        StopVibrationPort0();
        CreateResultTask();
        break;
    case kCharacterBrudo:
        WinPose();
        CameraStartClearPath();
        FreeBGMTask();
        DelayedPlaySE(gs.level >= 15 ? 1448 : 1445);
        DelayedSetBGM(kClearMusic);
        // The results end the stage; without them the last piece found would leave him posing for ever.
        StartResultsOnce();
        break;
    case kCharacterLirra:
        if (gs.level >= 15 && gs.level <= 25) {
            CreateWaitTask();
            break;
        }
        WinPose();
        CameraStartClearPath();
        FreeBGMTask();
        DelayedPlaySE(1388);
        DelayedSetBGM(kClearMusic);
        // The results end the stage; without them her balloon would carry her up for ever.
        CreateResultTask();
        break;
    case kCharacterDunmo:
        WinPose();
        CameraSetClearOffset();
        if (gs.level < 15) FreeBGMTask();
        DelayedSetBGM(kClearMusic);
        // The results end the stage; without them he would hold his pose for ever. A second call (the
        // landing step after the frog's own clear) starts no second screen.
        StartResultsOnce();
        break;
    default:
        CreateWaitTask();
        FreeBGMTask();
        break;
    }
}

void StageClearWaitExec(Task* task) {
    GameStateWords& gs = GetGameState();
    bool p2Counts = GetReleaseObjectTask() != nullptr && GetRaceState() == 1;
    if (!OnGround(PlayerTaskWorks[0]) && !(p2Counts && OnGround(PlayerTaskWorks[1]))) return;
    WinPose();
    bool boss = gs.level >= 15 && gs.level <= 25;
    switch (gs.character) {
    case kCharacterTorvo:
        CameraStartClearPath();
        if (GetStoryProgress().lastStory)
            PlayVoice(2044);
        else
            PlaySE(boss ? 1498 : 1495, nullptr, 1, 0);
        break;
    case kCharacterKipo:
        KipoStageClear();
        break;
    case kCharacterQ408: {
        CameraStartClearPath();
        int32_t id = 1425;
        switch (gs.level) {
        case 1:
            id = 1427;
            break;
        case 2:
            id = 1430;
            break;
        case 5:
            id = 1429;
            break;
        case 12:
            id = 1428;
            break;
        default:
            break;
        }
        PlaySE(id, nullptr, 1, 0);
        break;
    }
    case kCharacterLirra:
        CameraStartClearPath();
        PlaySE(1390, nullptr, 1, 0);
        break;
    default:
        break;
    }
    StopVibrationPort0();
    CreateResultTask();
    DelayedSetBGM(kClearMusic);
    DestroyTask(task);
}

Task* DelayedPlaySE(int32_t id) {
    return CreateDelayTask(DelayedSEExec, id);
}
Task* DelayedSetBGM(int32_t id) {
    return CreateDelayTask(DelayedBGMExec, id);
}

namespace {

int32_t StartNextEntryEvent() {
    if (ModeWord == kTopModeMenuStage) return 0;
    const LevelEventRow* row = FindUnseen(EntryEvents);
    if (row == nullptr) return 0;
    return CreateEventTask(row->event, true, row->destructor) != nullptr ? 1 : 0;
}

} // namespace

int32_t StartEntryEvent() {
    GameStateWords& gs = GetGameState();
    if (gs.demoPlaying && gs.demoNumber != 0) {
        CreateDemoPlaybackTask();
        return 1;
    }
    g_refusedEntryRows = 0;
    g_refusedAfterClearRows = 0;
    return StartNextEntryEvent();
}

int32_t HasUnseenEntryEvent() {
    if (ModeWord == kTopModeMenuStage) return 0;
    return FindUnseen(EntryEvents) != nullptr ? 1 : 0;
}

int32_t StartAfterClearEvent() {
    if (ModeWord == kTopModeMenuStage) return 0;
    const LevelEventRow* row = FindUnseen(AfterClearEvents);
    if (row == nullptr) return 0;
    EV_Load(row->event);
    EV_Start();
    if (EV_CheckSeen(row->event) == 0) {
        // Refused: the clear goes on without the scene.
        MarkRefused(AfterClearEvents, row->event);
        return 0;
    }
    if (CreateEventTask(row->event, false, RequestClearDestructor) == nullptr) return 0;
    GetGameState().afterClearEvent = 1;
    return 1;
}

int32_t ConfirmDialog(int32_t open, int32_t row) {
    if (open != 0) {
        bool japanese = GetScreenSettings().language == 0;
        LoadNamedTexList(DialogTextLists[0][japanese ? 0 : 1]);
        LoadNamedTexList(DialogTextLists[1][0]);
        LoadNamedTexList(DialogTextLists[2][0]);
        DisableControl();
        OpenYesNoDialog(64, 188, 512, 84, 0xD0000020u, QuestionText(row));
        Dialog.open = true;
        return 1;
    }
    if (!Dialog.open) return 0;
    int32_t answer = RunYesNoDialog();
    if (answer < 0) return 1;
    CloseYesNoDialog();
    bool japanese = GetScreenSettings().language == 0;
    ReleaseNamedTexList(DialogTextLists[0][japanese ? 0 : 1]);
    ReleaseNamedTexList(DialogTextLists[1][0]);
    ReleaseNamedTexList(DialogTextLists[2][0]);
    EnableControl();
    Dialog.open = false;
    return answer == 0 ? 2 : 0;
}
