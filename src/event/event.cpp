// The event lifecycle: load, start, the event thread's phases, the end sequence, the hand-back with its
// picture-hold and music tasks, the skip and the seen flags.
#include "event/eventengine.h"

#include "Advertise/frontend.h"
#include "Advertise/hints.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "coopthread.h"
#include "fenwold/debugtext.h"
#include "gamestate.h"
#include "gameview.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "mainloop.h"
#include "music.h"
#include "objects/placedobject.h"
#include "objects/spritepool.h"
#include "objects/storysequence.h"
#include "orv/ControllerManager.h"
#include "orv/SystemTick.h"
#include "pad.h"
#include "player/kipopartner.h"
#include "render/texlist.h"
#include "sebank.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stagemode.h"
#include "sysroutines.h"
#include "task.h"

#include <cstdio>
#include <cstring>
#include <new>

uint8_t EventSeenFlags[kEventCount] = {};

namespace {

EventState g_state;

static_assert(sizeof(EventThreadWork) <= kCoopWorkBytes);

constexpr int32_t kSkipGraceFrames = 60;
constexpr uint32_t kSkipButton = 0x8; // start, in the pressed word of port 0's record
constexpr int32_t kStartHoldRuns = 16;
constexpr int32_t kReleaseShowRun = 7;
constexpr int32_t kReleaseEndRun = 8;
constexpr int32_t kMusicDecideRun = 8;
constexpr int32_t kSkipHoldSwitches = 10;
constexpr int32_t kHoldPicture = 1;
constexpr int32_t kEventPerspective = 0x31c7;
constexpr int32_t kEventEndPendingRelease = 5;
constexpr int32_t kMusicResumeEvent = 358;

// The events whose music the game does not restart at their end (358 only gets its music task back).
constexpr int32_t kOwnMusicEvents[] = {26, 75, 193, 40, 56, 138, kMusicResumeEvent};
// The events EV_CheckListedEvent knows.
constexpr int32_t kListedEvents[] = {1,   11,  17,  20,  21, 35,  42,  48,  57,  80,  81,  86,  64,  128, 134,
                                     139, 142, 152, 159, 96, 108, 176, 185, 208, 219, 221, 374, 375, 376, 377,
                                     378, 379, 380, 8,   18, 52,  103, 38,  62,  82,  226, 242, 243};

template <size_t N> bool Listed(const int32_t (&list)[N], int32_t n) {
    for (int32_t v : list)
        if (v == n) return true;
    return false;
}

void SetPresentHold(int32_t value) {
    GetFrameEndState().presentHold = value;
}

// The hold and music tasks keep their count in userWord and run state in mode.
enum : uint8_t { kTaskFirstRun = 0, kTaskCounting = 1 };

void StartHoldExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskFirstRun) {
        w->mode = kTaskCounting;
        w->userWord = 0;
        return;
    }
    if (++w->userWord >= kStartHoldRuns) {
        SetPresentHold(0);
        FreeTask(task);
        return;
    }
    SetPresentHold(kHoldPicture);
}

void ReleaseHoldExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskFirstRun) {
        w->mode = kTaskCounting;
        w->userWord = 0;
        return;
    }
    ++w->userWord;
    if (w->userWord == kReleaseShowRun) SetPresentHold(0);
    if (w->userWord >= kReleaseEndRun) {
        GetGameState().afterClearEvent = 0;
        FreeTask(task);
    }
}

// The field music an event leaves behind, by level and act.
void RestoreFieldMusic(int32_t level, int32_t act) {
    constexpr int32_t kCityTrack = 76, kFortressTrack = 31, kJungleTrack = 67, kJungleAct3Track = 42;
    int32_t track = -1;
    if (level == 26) {
        track = kCityTrack;
    } else if (level >= 29 && level <= 32) {
        track = kFortressTrack;
    } else if (level == 33) {
        if (act >= 0 && act <= 2) track = kJungleTrack;
        if (act == 3) track = kJungleAct3Track;
        if (track < 0) return;
    } else if (level != 34) {
        return;
    }
    CreateBGMTask();
    if (track >= 0) SetBGM(track);
}

// Shared by the field-music and music-resume tasks: the act in user0, resume-only in userByte.
void MusicTaskExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskFirstRun) {
        w->mode = kTaskCounting;
        w->userWord = 0;
        w->user0.i = GetGameState().act;
        return;
    }
    if (++w->userWord < kMusicDecideRun) return;
    const GameStateWords& gs = GetGameState();
    if (g_state.running == -1 && gs.act == w->user0.i) {
        if (w->userByte != 0)
            CreateBGMTask();
        else
            RestoreFieldMusic(gs.level, gs.act);
    }
    FreeTask(task);
}

void CreateMusicTask(bool resumeOnly) {
    Task* task = CreateTask(kTaskFlagTaskWork, 0, MusicTaskExec);
    if (task != nullptr) task->work->userByte = resumeOnly ? 1 : 0;
}

void BeginPlay() {
    FreeBGMTask();
    CreateBGMTask();
    SetFrameRateMode(2, 1);
    FieldEventEndHook();
}

// The stops both endings share after the script's phase 2.
void StopEventSounds(EventThreadWork* work) {
    for (int32_t k = 0; k < kEventSoundKeys; ++k)
        StopOwnerSE(EventSoundKey(work, k));
}

void ResetPerspective() {
    hxSetPerspective(kEventPerspective);
    CameraSetViewAngle(kEventPerspective);
}

void ClearPlayRecordOf(EventThreadRecord* record) {
    if (g_state.play == record) g_state.play = nullptr;
}

void ThreadDestructor() {
    EventThreadWork* work = EventWorkOf(nullptr);
    EventThreadRecord* record = work->record;
    if (work->window.buffer != nullptr) MSGC_CloseDetach(&work->window);
    ClearPlayRecordOf(record);
    EventCameraEndFor(record);
    if (record != nullptr) record->thread = nullptr;
}

void MainThread(void* argument) {
    auto* record = static_cast<EventThreadRecord*>(argument);
    EventThreadWork* work = EventWorkOf(nullptr);
    g_state.cancel = 0;
    g_state.skipGrace = kSkipGraceFrames;
    if (record->main == nullptr) {
        DebugPrintf("\nERROR : EV_MainThread() func=NULL\n\n");
        return;
    }
    DestroyKipoPartnerTask();
    CoopThreadSetValue(nullptr, kEventThreadPlaying);
    record->main(kEventPhasePlay);
    SetPresentHold(kHoldPicture);
    CoopThreadSetValue(nullptr, kEventThreadEnding);
    record->main(kEventPhaseEnd);
    CameraResetFrameCount();
    KillAllSpriteTasks();
    EV_MsgClose();
    EV_ReleasePvm(work->texlists);
    TaskKillByOwner(CoopThreadOwnerKey(nullptr));
    SkipLateDrawFrame();
    pdVibMxStop(0);
    StopEventSounds(work);
    CoopThreadSwitch();
    EV_Finish();
    CoopThreadSwitch();
    ResetPerspective();
    RestoreKipoPartnerTask();
    ClearPlayRecordOf(record);
    RunPendingRelease(kEventEndPendingRelease);
}

void CanselThread(void* argument) {
    auto* record = static_cast<EventThreadRecord*>(argument);
    EventThreadWork* work = EventWorkOf(nullptr);
    DebugPrintf("EV_CanselThread\n");
    SetPresentHold(kHoldPicture);
    MSGC_Display(nullptr);
    if (record->main == nullptr) {
        DebugPrintf("\nERROR : EV_CanselThread() func=NULL\n\n");
        return;
    }
    CoopThreadSetValue(nullptr, kEventThreadEnding);
    // Recorded input must not walk the characters off the places the end phase gives them.
    EventEndPadFeeds(nullptr);
    record->main(kEventPhaseEnd);
    KillAllSpriteTasks();
    EV_MsgClose();
    DebugPrintf("before EV_ReleasePvm on EV_Cansel_Thread\n");
    EV_ReleasePvm(work->texlists);
    DebugPrintf("before deleteThreadTask on EV_Cansel_Thread\n");
    TaskKillByOwner(CoopThreadOwnerKey(record->thread));
    DebugPrintf("before deleteThreadTask on EV_Cansel_Thread\n");
    SkipLateDrawFrame();
    CameraResetFrameCount();
    DebugPrintf("before pdVibMxStop on EV_Cansel_Thread\n");
    pdVibMxStop(0);
    StopEventSounds(work);
    CoopThreadSwitch();
    EV_Finish();
    CoopThreadSwitch();
    DebugPrintf("before hxSetPerspective on EV_Cansel_Thread\n");
    ResetPerspective();
    RestoreKipoPartnerTask();
    RunPendingRelease(kEventEndPendingRelease);
    GameStateWords& gs = GetGameState();
    if (gs.stageMode == kStageModeStartPlay) gs.stageMode = kStageModePlay;
    SetPresentHold(kHoldPicture);
    g_state.cancel = kEventCancelDone;
}

// Creates the record's thread running function(record), or restarts the existing one in it.
void EV_Create(EventThreadRecord* record, CoopThreadFunc function) {
    DebugPrintf("EV_Create\n");
    if (record->thread != nullptr) {
        CoopThreadStart(record->thread, function, record);
        return;
    }
    CoopThread* thread = CoopThreadCreateTop(function, record, 0);
    if (thread == nullptr) return;
    record->thread = thread;
    auto* work = new (CoopThreadGetWork(thread)) EventThreadWork{};
    work->record = record;
    ThreadSetDestructor(thread, ThreadDestructor);
}

} // namespace

EventState& EventEngine() {
    return g_state;
}

EventThreadWork* EventWorkOf(CoopThread* thread) {
    return static_cast<EventThreadWork*>(CoopThreadGetWork(thread));
}

const void* EventSoundKey(EventThreadWork* work, int32_t k) {
    return reinterpret_cast<const uint8_t*>(work) + k;
}

void EV_Load(int32_t event) {
    if (event < 0 || event >= kEventCount || EventTable[event] == nullptr) {
        DebugPrintf("EV_Load: no event %d\n", event);
        g_state.loadRefused = true;
        return;
    }
    if (EV_IsActive()) {
        DebugPrintf("EV_Load: event %d refused while event %d plays\n", event, g_state.event);
        g_state.loadRefused = true;
        return;
    }
    g_state.loadRefused = false;
    SetLoadStallFlag();
    char module[16];
    std::snprintf(module, sizeof module, "ev%04X.rel", static_cast<unsigned>(event));
    FreeBGMTask();
    FlipFrame();
    DebugPrintf("EV_Load: %s\n", module); // the event's data is in the program: nothing to link
    const EventHeader* header = EventTable[event];
    g_state.header = header;
    g_state.record.thread = nullptr;
    g_state.record.main = header->main;
    g_state.event = event;
    DisableControl();
    EV_LoadPvm(header->texlists);
    if (header->main != nullptr) header->main(kEventPhaseLoad);
    CreateBGMTask();
}

void EV_Start() {
    if (g_state.loadRefused) {
        g_state.loadRefused = false;
        DebugPrintf("EV_Start: the load was refused\n");
        return;
    }
    if (EV_ThreadState(&g_state.record) == kEventNoThread) {
        SetPresentHold(kHoldPicture);
        CreateTask(kTaskFlagTaskWork, 0, StartHoldExec);
        SetCoopThreadDropHook(EV_ForgetThread); // a thread reset drops the scene's thread
        EV_Create(&g_state.record, MainThread);
        if (g_state.record.thread != nullptr && g_state.header != nullptr)
            EventWorkOf(g_state.record.thread)->texlists = g_state.header->texlists;
        if (g_state.event >= 0 && g_state.event < kEventCount) EventSeenFlags[g_state.event] = 1;
        BeginPlay();
        g_state.running = g_state.event;
        StopMessage();
    } else {
        EV_Finish();
    }
    DemoPlaybackActive = 0;
}

int32_t EV_IsActive() {
    return g_state.record.thread != nullptr ? 1 : 0;
}

int32_t EV_IsPlaying() {
    return g_state.play != nullptr ? 1 : 0;
}

int32_t EV_ThreadState(const EventThreadRecord* record) {
    if (record == nullptr || record->thread == nullptr) return kEventNoThread;
    return CoopThreadGetValue(record->thread);
}

void EV_SetPlayThread() {
    if (g_state.play != nullptr || CoopThreadCurrent() == CoopThreadRoot()) return;
    SetCoopThreadDropHook(EV_ForgetThread);
    g_state.play = EventWorkOf(nullptr)->record;
}

void EV_ControlOff() {
    DisableControl();
}

void EV_ControlOn() {
    EnableControl();
}

int32_t EV_CheckListedEvent() {
    return g_state.running == -1 || !Listed(kListedEvents, g_state.running) ? 1 : 0;
}

void EV_Finish() {
    FreeBGMTask();
    SetFrameRateMode(2, 2);
    LoadCharacterSEBank();
    FieldEventStartHook(); // it does nothing during an attract demo
    CreateTask(kTaskFlagTaskWork, 0, ReleaseHoldExec);
    GetGameState().afterClearEvent = -1;
    if (!Listed(kOwnMusicEvents, g_state.running))
        CreateMusicTask(false);
    else if (g_state.running == kMusicResumeEvent)
        CreateMusicTask(true);
    g_state.running = -1;
}

void EV_Cansel() {
    DebugPrintf("EV_Cansel\n");
    if (g_state.play != nullptr && EV_ThreadState(g_state.play) == kEventThreadPlaying)
        EV_Create(g_state.play, CanselThread);
}

void EventSkipCheck() {
    if (g_state.skipGrace > 0) --g_state.skipGrace;
    if (g_state.play != nullptr && (PortPads[0].pressed & kSkipButton) != 0 &&
        GetGameState().demoPlaying == 0 && g_state.skipGrace <= 0) {
        DebugPrintf("cantcansel\n");
        g_state.cancel = 1;
    }
    if (g_state.cancel == 0) return;
    DebugPrintf("canselcansel\n");
    if (GetMainLoopBlock().saveState != 0) return; // carried out at the first wait after the save
    DebugPrintf("canselcansel2\n");
    if (EV_ThreadState(g_state.play) != kEventThreadPlaying) return; // the end phase is not interrupted
    DebugPrintf("canselcansel3\n");
    EventEndPadFeeds(g_state.play->thread); // the recorded input stops with the skip
    FreeBGMTask();
    DebugPrintf("canselcansel4\n");
    EV_MsgClose();
    DebugPrintf("canselcansel5\n");
    SetPresentHold(kHoldPicture);
    for (int32_t i = 0; i < kSkipHoldSwitches; ++i)
        CoopThreadSwitch();
    DebugPrintf("canselcansel6\n");
    DebugPrintf("before EV_Cansel\n");
    EV_Cansel();
}

void EV_LoadPvm(const EventTexlistEntry* lists) {
    if (lists == nullptr) {
        DebugPrintf("ERROR : EV_LoadPvm(NULL)\n");
        return;
    }
    for (const EventTexlistEntry* e = lists; e->list != nullptr; ++e) {
        if (e->name != nullptr)
            LoadPvm(e->name, e->list);
        else
            LoadTexList(e->list);
    }
}

void EV_ReleasePvm(const EventTexlistEntry* lists) {
    g_state.pendingRelease = lists;
}

void EV_ReleasePendingPvm() {
    const EventTexlistEntry* lists = g_state.pendingRelease;
    if (lists == nullptr) return;
    g_state.pendingRelease = nullptr;
    for (const EventTexlistEntry* e = lists; e->list != nullptr; ++e)
        if (e->list->nbTexture > 0 && e->list->textures != nullptr && e->list->textures[0].texaddr != nullptr)
            ReleaseTexList(e->list);
}

void ReleaseQueuedEventTexLists() {
    EV_ReleasePendingPvm();
}

int32_t EV_CheckSeen(int32_t event) {
    return event >= 0 && event < kEventCount ? EventSeenFlags[event] : 0;
}

void EV_ResetSeen() {
    std::memset(EventSeenFlags, 0, sizeof EventSeenFlags);
    g_state.header = nullptr;
    g_state.play = nullptr;
    SubtitleOption = 1;
    g_state.running = -1;
}

void EV_SetCurrentEvent(int32_t event) {
    g_state.running = event;
}

int32_t EV_CurrentEvent() {
    return g_state.running;
}

int32_t EV_HoldsFadeIn() {
    return g_state.cancel;
}

void ClearCurrentSubtitle() {
    g_state.play = nullptr;
    g_state.cancel = 0;
}

void EV_ForgetThread() {
    g_state.record.thread = nullptr;
    g_state.play = nullptr;
}

void FreeTaskDynamicLand(Task* task) {
    if (task == nullptr || task->work == nullptr) return;
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    RemoveLandObject(task, node);
    task->work->user0.p = nullptr;
}
