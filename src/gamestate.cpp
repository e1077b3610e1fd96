#include "gamestate.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/savedata.h"
#include "content/leveldata.h"
#include "event/event.h"
#include "fields/fieldentry.h"
#include "gameview.h"
#include "leveltables.h"
#include "mainloop.h"
#include "music.h"
#include "objects/storymodules.h"
#include "orv/SteamStats.h"
#include "pad.h"
#include "render/screenquad.h"
#include "sebank.h"
#include "storyfight.h"
#include "task.h"

#include <cstring>

namespace {

GameStateWords State;
StoryProgress Story;

// Unlock-notice flags and story-done flags by character (0, 2, 3, 5, 6, 7; 8 the last story).
int NoticeFlagOf(int character) {
    switch (character) {
    case kCharacterTorvo:
        return 65;
    case kCharacterKipo:
        return 66;
    case kCharacterBrudo:
        return 67;
    case kCharacterLirra:
        return 68;
    case kCharacterQ408:
        return 69;
    case kCharacterDunmo:
        return 70;
    default:
        return -1;
    }
}

int StoryDoneFlagOf(int character) {
    switch (character) {
    case kCharacterTorvo:
        return 147;
    case kCharacterKipo:
        return 210;
    case kCharacterBrudo:
        return 271;
    case kCharacterLirra:
        return 333;
    case kCharacterQ408:
        return 396;
    case kCharacterDunmo:
        return 459;
    case 8:
        return 240;
    default:
        return -1;
    }
}

bool ValidFlag(int32_t n) {
    return n >= 0 && n < kEventFlagCount;
}

int16_t PackLevelAct(int level, int act) {
    return static_cast<int16_t>((level & 0xFF) << 8 | (act & 0xFF));
}

// Logic steps since start-up. The milliseconds handed out wrap after about 24 days of play; callers
// compare differences.
uint64_t g_clockSteps = 0;
constexpr uint64_t kMsPerSecond = 1000;
constexpr uint64_t kStepsPerSecond = 60;

} // namespace

int32_t GetGameClockMs() {
    return static_cast<int32_t>(static_cast<uint32_t>(g_clockSteps * kMsPerSecond / kStepsPerSecond));
}

void AdvanceGameClock(int32_t steps) {
    if (steps > 0) g_clockSteps += static_cast<uint64_t>(steps);
}

int16_t& CurrentLevel = State.level;
int32_t SaveInProgress = 0;
uint8_t AlternateFormFlag = 0;
uint8_t& MiniGameFlag = SubGameTrialFlag;

GameStateWords& GetGameState() {
    return State;
}
StoryProgress& GetStoryProgress() {
    return Story;
}

// Event flags take n in 0-511 from their callers; a number outside is ignored rather than written
// outside the array.
int32_t SetEventFlag(int32_t n) {
    if (ValidFlag(n)) Story.eventFlags[n] = 1;
    return n;
}

int32_t ClearEventFlag(int32_t n) {
    if (ValidFlag(n)) Story.eventFlags[n] = 0;
    return n;
}

int32_t GetEventFlag(int32_t n) {
    return ValidFlag(n) && Story.eventFlags[n] != 0 ? 1 : 0;
}

int32_t GetCharacterNoticeFlag(int32_t character) {
    int f = NoticeFlagOf(character);
    return f < 0 ? 0 : GetEventFlag(f);
}

void SetCharacterNoticeFlag(int32_t character) {
    int f = NoticeFlagOf(character);
    if (f >= 0) SetEventFlag(f);
}

int32_t CheckCharacterStoryFlag() {
    int f = StoryDoneFlagOf(State.character);
    return f < 0 ? 0 : GetEventFlag(f);
}

int32_t GetCharacterFlag(int32_t level) {
    if (level < 0 || level >= 43 || State.character >= 8) return 0;
    return Story.clearCounts[State.character][level] != 0 ? 1 : 0;
}

void MarkLevelCleared(int32_t level) {
    for (const ClearFlagRow* row = GetClearFlagTable(State.character); row != nullptr && row->level != -1;
         ++row) {
        if (row->level == level) {
            SetEventFlag(row->flag);
            return;
        }
    }
}

void ResetStoryProgress() {
    std::memset(Story.eventFlags, 0, sizeof Story.eventFlags);
    std::memset(Story.clearCounts, 0, sizeof Story.clearCounts);
    std::memset(Story.stateBlock, 0, sizeof Story.stateBlock);
    std::memset(Story.extra96, 0, sizeof Story.extra96);
    std::memset(Story.extra512a, 0, sizeof Story.extra512a);
    std::memset(Story.extra512b, 0, sizeof Story.extra512b);
    std::memset(Story.extra344, 0, sizeof Story.extra344);
    Story.current = nullptr;
    Story.scenario = nullptr;
    SetCharacterNoticeFlag(kCharacterTorvo);
    EV_ResetSeen();
    Story.pendingEventCount = 0;
}

void AddPlayTime(int32_t frames) {
    State.playTime += static_cast<uint32_t>(frames);
}

void ResetProgressWords() {
    State.previousLevel = State.previousAct = 0;
    State.nextLevel = State.nextAct = 0;
}

void SetStoryMode() {
    Story.storyMode = 1;
}
void ClearStoryMode() {
    Story.storyMode = 0;
}
int32_t IsStoryMode() {
    return Story.storyMode != 0 ? 1 : 0;
}

void StartStory(int32_t character) {
    if (!Story.storyMode) return;
    if (Story.lastStory) {
        SetEventFlag(88);
        Story.slot = 4;
    } else {
        ClearEventFlag(88);
        Story.slot = static_cast<int16_t>(character);
    }
    if (Story.slot < 0 || Story.slot >= kStorySlots) {
        Story.current = nullptr;
        Story.rows = nullptr;
        Story.rowCount = 0;
        return;
    }
    Story.current = &Story.records[Story.slot];
    const StoryModule* module = GetStoryModule(Story.slot);
    Story.rows = module != nullptr ? module->rows : nullptr;
    Story.rowCount = module != nullptr ? module->rowCount : 0;
}

void GetStoryEntryPosition() {
    if (!Story.storyMode || Story.rows == nullptr || Story.rowCount <= 0 || Story.current == nullptr) return;
    StoryRecord& r = *Story.current;
    if (r.scene == 0 && r.step == 0) {
        const StoryRow& first = Story.rows[0];
        SetEntrance(first.entrance);
        SetLevelAct(first.level, first.act);
        r.savedPosition = PackLevelAct(first.level, first.act);
        r.entrance = first.entrance;
        r.pendingDestination = r.savedPosition;
    } else if (r.step >= 0) {
        SetEntrance(r.entrance);
        SetLevelAct((r.savedPosition >> 8) & 0xFF, r.savedPosition & 0xFF);
    } else if (Story.slot == 4) {
        RestartLastStory();
    } else {
        SetEntrance(0);
        SetLevelAct(26, 3);
    }
    Story.pendingChoice = -1;
    if (State.character == kCharacterTorvo && GetEventFlag(131) && GetEventFlag(141) && !GetEventFlag(132)) {
        SetEntrance(0);
        SetLevelAct(26, 2);
    }
    if (State.character == kCharacterQ408 && !GetEventFlag(391) && GetEventFlag(393)) {
        SetEntrance(0);
        SetLevelAct(32, 0);
    }
}

void SaveGameOrDefer() {
    if (SaveFlags.savingEnabled) {
        PackSaveData();
        GetMainLoopBlock().saveRequest = 1;
    } else {
        SaveFlags.savePending = 1;
    }
}

void StorySavePosition() {
    if (Story.current == nullptr) return;
    Story.current->savedPosition = PackLevelAct(State.level, State.act);
    Story.current->entrance = State.entrance;
    SaveGameOrDefer();
}

void AdvanceStoryScene() {
    if (Story.current == nullptr || Story.current->scene < 0 || Story.pendingEventCount != 0) return;
    ++Story.current->scene;
}

void AdvanceStoryStep() {
    if (Story.current == nullptr || Story.pendingEventCount != 0) return;
    Story.current->scene = -1;
    ++Story.current->step;
    if (Story.current->step >= Story.rowCount) {
        CompleteCharacterStory();
        Story.current->step = -1;
        StorySavePosition();
    }
}

StoryRecord* SetTimeOfDay(int32_t time) {
    if (Story.current != nullptr) Story.current->timeOfDay = static_cast<int8_t>(time);
    return Story.current;
}

int32_t GetTimeOfDay() {
    if (Story.current != nullptr) return Story.current->timeOfDay;
    return State.demoNumber == 18 ? 1 : 0;
}

int32_t StoryRequestLevelAct(int32_t level, int32_t act) {
    if (State.level == level && State.act == act) return 1;
    if (Story.current != nullptr) Story.current->pendingDestination = PackLevelAct(level, act);
    return 0;
}

int32_t IsAtLevelAct(int32_t level, int32_t act) {
    if (Story.current != nullptr) Story.current->pendingDestination = -1;
    return State.nextLevel == level && State.nextAct == act ? 1 : 0;
}

void StoryGoToLevelAct(int32_t level, int32_t act) {
    GoToLevelAct(level, act);
}

void CompleteCharacterStory() {
    static const int16_t kFlags0[] = {72, 161, 162, 163, 82, 183, 184, 185, -1};
    static const int16_t kFlags2[] = {73, 220, 221, 222, 83, 238, 239, 240, -1};
    static const int16_t kFlags3[] = {271, 74, 283, 284, 285, 84, 295, 296, 297, -1};
    static const int16_t kFlags5[] = {75, 339, 340, 341, 85, 347, 348, 349, -1};
    static const int16_t kFlags6[] = {76, 407, 408, 409, 86, 418, 419, 420, -1};
    static const int16_t kFlags7[] = {459, 77, 466, 467, 468, 87, 474, 475, 476, -1};
    const int16_t* flags = nullptr;
    switch (Story.slot) {
    case 0:
        flags = kFlags0;
        break;
    case 2:
        flags = kFlags2;
        break;
    case 3:
        flags = kFlags3;
        break;
    case 5:
        flags = kFlags5;
        break;
    case 6:
        flags = kFlags6;
        break;
    case 7:
        flags = kFlags7;
        break;
    default:
        return; // slot 4, the last story, and no story
    }
    for (const int16_t* f = flags; *f >= 0; ++f)
        SetEventFlag(*f);
    if (Story.slot == 0) GetStatsAchievementsManager()->SetAchievement(5);
    if (GetEventFlag(71)) return;
    for (int f = 72; f <= 77; ++f)
        if (!GetEventFlag(f)) return;
    SetEventFlag(71);
    GetStatsAchievementsManager()->SetAchievement(6);
}

void RestartLastStory() {
    if (Story.current == nullptr) return;
    StoryRecord& r = *Story.current;
    r.step = 0;
    r.scene = 0;
    if (Story.rows != nullptr && Story.rowCount > 0) {
        const StoryRow& first = Story.rows[0];
        SetEntrance(first.entrance);
        SetLevelAct(first.level, first.act);
    }
    r.pendingDestination = PackLevelAct(State.level, State.act);
    static const int kEvents[] = {240, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 253};
    for (int e : kEvents)
        EventSeenFlags[e] = 0;
}

namespace {

const int16_t FadeFirstEvents[] = {7,   40,  19,  51,  56,  59,  66,  69,  99,  104, 110, 133, 138,
                                   143, 146, 151, 177, 178, 186, 220, 224, 248, 250, 13,  -1};
const int16_t FadeInEvents[] = {
    7,   40,  11,  19,  27,  51,  56,  57,  59,  66,  69,  76,  99,  104, 110, 133, 138, 139, 143, 146,
    151, 177, 178, 186, 194, 220, 224, 248, 250, 12,  58,  77,  97,  109, 128, 130, 140, 148, 157, 159,
    216, 226, 242, 17,  41,  62,  84,  106, 180, 357, 358, 359, 360, 361, 362, 363, 364, 365, 366, 367,
    368, 369, 374, 375, 376, 377, 378, 379, 380, 1,   8,   13,  30,  52,  219, 221, -1};

// The event-choice table: the message shown and the flag a yes sets.
struct EventChoice {
    int16_t message;
    int16_t flag;
};
const EventChoice EventChoices[] = {{2, 165}, {4, 164}, {3, 224}, {5, 223}};
// Indexed story events past the questions (4 to 7) start their character fight at once; the story flag a
// win sets (the fortress deck's fight of character 6's story is index 5; no story waits on the others).
constexpr int32_t kFirstFightIndex = 4, kLastFightIndex = 7;
constexpr int16_t kFightWinFlags[kLastFightIndex - kFirstFightIndex + 1] = {-1, 410, -1, -1};
constexpr int16_t kFightPending = 0x7FFF; // the pending-choice code of an indexed fight (not a message)

constexpr int kFadeFirstDelay = 18;
constexpr int kFadeStep = 16;

bool InList(const int16_t* list, int32_t event) {
    for (; *list >= 0; ++list)
        if (*list == event) return true;
    return false;
}

bool IsStoryRowInField(int rowLevel, int level) {
    if (rowLevel == 26) return level == 26;
    if (rowLevel == 29 || rowLevel == 32) return level == 29 || level == 32;
    if (rowLevel == 33) return level == 33;
    if (rowLevel == 34) return level == 34;
    return false;
}

bool IsFieldWithHooks(int level) {
    return (level >= 26 && level <= 29) || (level >= 32 && level <= 34);
}

void StartEventWithFade(int32_t event) {
    EV_Load(event);
    EV_Start();
    if (InList(FadeInEvents, event))
        CreateFadeInTask();
    else
        State.transition = 0;
}

void FadeDisplay(Task* task) {
    DrawFullScreenOverlay(static_cast<uint32_t>(task->work->user0.i) << 24);
}

void FadeInExec(Task* task) {
    TaskWork* w = task->work;
    State.transition = 0;
    w->user0.i -= kFadeStep;
    if (w->user0.i <= 0 || EV_HoldsFadeIn() != 0) FreeTask(task);
}

void FadeOutExec(Task* task) {
    TaskWork* w = task->work;
    w->user0.i += kFadeStep;
    if (w->user0.i > 255) {
        State.transition = 1;
        FreeTask(task);
    }
}

Task* CreateFadeTask(TaskFunc exec, int32_t alpha) {
    Task* task = CreateTask(TaskFlagTaskWork, 5, exec);
    if (task == nullptr) return nullptr;
    task->work->user0.i = alpha;
    task->display = FadeDisplay;
    return task;
}

// The event-choice task: mode 0 prepares, mode 1 waits for player 1 and asks, mode 2 runs the answer.
void EventChoiceExec(Task* task) {
    TaskWork* w = task->work;
    const EventChoice& choice = EventChoices[Story.choiceIndex];
    switch (w->mode) {
    case kEventChoiceSetUp:
        FreeBGMTask();
        FieldEventEndHook();
        LoadPartnerEventBanks();
        w->mode = kEventChoiceOpen;
        break;
    case kEventChoiceOpen:
        if (PlayerTaskWorks[0] == nullptr) break;
        OpenMessageChoice(choice.message);
        w->mode = kEventChoiceAnswer;
        break;
    default: {
        int32_t answer = RunYesNoDialog();
        if (answer < 0) break;
        CloseYesNoDialog();
        if (answer == 0) {
            SetEventFlag(choice.flag);
            Story.pendingChoice = -1;
        }
        LoadStageSEBanks();
        FreeTask(task);
        break;
    }
    }
}

void CreateEventChoiceTask() {
    if (Story.choiceIndex < 0 || Story.choiceIndex >= 4) return;
    CreateTask(TaskFlagTaskWork, 1, EventChoiceExec);
}

bool IsFightIndex(int32_t index) {
    return index >= kFirstFightIndex && index <= kLastFightIndex;
}

int32_t FightWinFlag(int32_t index) {
    return kFightWinFlags[index - kFirstFightIndex];
}

// A pending indexed event at a field's start: a fight already won is done; a fight not yet won starts
// again (the fight was lost, or the field was left before it ended); a question is asked again.
void ResumePendingChoice() {
    if (!IsFightIndex(Story.choiceIndex)) {
        CreateEventChoiceTask();
        return;
    }
    const int32_t flag = FightWinFlag(Story.choiceIndex);
    if (flag >= 0 && GetEventFlag(flag) != 0) {
        Story.pendingChoice = -1;
        return;
    }
    StartStoryFight(Story.choiceIndex, flag);
}

} // namespace

void PrepareStoryScene() {
    for (int f = 0; f < 64; ++f)
        Story.eventFlags[f] = 0;
    Story.fieldFrames = 0;
    Story.scenario = nullptr;
    if (!Story.storyMode || Story.current == nullptr || Story.rows == nullptr) return;
    StoryRecord& r = *Story.current;
    if (r.step < 0 || r.step >= Story.rowCount) return;
    const StoryRow& row = Story.rows[r.step];
    if (!IsStoryRowInField(row.level, State.level)) return;
    Story.scenario = row.scenario;
    if (r.scene < 0) {
        r.scene = 0;
        r.pendingDestination = PackLevelAct(row.level, row.act);
    }
    if (Story.pendingChoice != -1) ResumePendingChoice();
    if (Story.scenario != nullptr && Story.scenario->setup != nullptr) Story.scenario->setup();
}

void FieldStoryStep() {
    Story.storyComplete = 0;
    ++Story.fieldFrames;
    if (Story.fieldFrames <= 2) return;
    if (!Story.storyMode || Story.current == nullptr || Story.scenario == nullptr) return;
    const StoryModule* module = GetStoryModule(Story.slot);
    if (module != nullptr && module->fieldCheck != nullptr && module->fieldCheck() != 0) return;
    // Also while an event that never declared itself playing runs: a new load would be refused.
    if (EV_IsPlaying() || EV_IsActive()) return;
    StoryRecord& r = *Story.current;
    auto runScene = [&] {
        if (Story.scenario->scene != nullptr) Story.scenario->scene(r.scene);
    };
    if (Story.pendingEventCount != 0) {
        if (--Story.pendingEventCount != 1) return;
        StartEventWithFade(Story.pendingEvent);
        Story.pendingEventCount = 0;
        int16_t before = r.scene;
        runScene();
        if (r.scene == before && r.scene != -1) AdvanceStoryScene();
        return;
    }
    if (r.pendingDestination != -1 && r.pendingDestination != PackLevelAct(State.level, State.act)) return;
    r.pendingDestination = -1;
    if (r.step == -1) Story.storyComplete = 1;
    runScene();
}

void StartStoryEvent(int32_t event) {
    if (EV_CheckSeen(event) != 0 || Story.pendingEventCount != 0) return;
    if (InList(FadeFirstEvents, event)) {
        CreateFadeOutTask();
        DisableControl();
        Story.pendingEventCount = kFadeFirstDelay;
        Story.pendingEvent = event;
        return;
    }
    StartEventWithFade(event);
}

void StartEventByIndex(int32_t index) {
    if (IsFightIndex(index)) {
        Story.pendingChoice = kFightPending;
        Story.choiceIndex = index;
        StartStoryFight(index, FightWinFlag(index));
        return;
    }
    if (index < 0 || index >= 4) return;
    Story.pendingChoice = EventChoices[index].message;
    Story.choiceIndex = index;
    CreateEventChoiceTask();
}

void FieldEventStartHook() {
    if (State.demoPlaying) return;
    if (IsFieldWithHooks(State.level)) RunFieldEventHook(State.level, 1);
}

void FieldEventEndHook() {
    if (IsFieldWithHooks(State.level)) RunFieldEventHook(State.level, 0);
}

Task* CreateFadeInTask() {
    return CreateFadeTask(FadeInExec, 255);
}
Task* CreateFadeOutTask() {
    return CreateFadeTask(FadeOutExec, 15);
}
