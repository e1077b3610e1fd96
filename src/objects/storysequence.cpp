/*
 * Keeps the current story's place, its step and scene in a story record, and plays that story's
 * scenes while a hub field runs. StartStory picks the record and step table, GetStoryEntryPosition
 * turns them into a level, act and entrance, PrepareStoryScene chooses the scenario as a field
 * starts, and FieldStoryStep then calls its scene function frame by frame. They share the
 * StoryProgress block: a delayed cutscene waits there as a countdown, and a question or fight as
 * pendingChoice. Tasks created here draw the fades and ask the questions.
 */
#include "objects/storysequence.h"

#include "Advertise/dialog.h"
#include "Advertise/savedata.h"
#include "event/event.h"
#include "fields/fieldentry.h"
#include "gamestate.h"
#include "gameview.h"
#include "leveltables.h"
#include "music.h"
#include "objects/storymodules.h"
#include "orv/SteamStats.h"
#include "pad.h"
#include "player/storyfight.h"
#include "render/screenquad.h"
#include "sebank.h"
#include "task.h"

#include <cstring>

namespace {

// Modes of the task that asks a story choice: set-up, opening the question, the yes/no answer.
enum EventChoiceMode : uint8_t { kEventChoiceSetUp = 0, kEventChoiceOpen = 1, kEventChoiceAnswer = 2 };

// Level in the high byte, act in the low one: level 26, act 3 packs to 0x1A03. The levels used
// here stay below 128, so a packed place is never -1, the value that means no destination.
int16_t PackLevelAct(int level, int act) {
    return static_cast<int16_t>((level & 0xFF) << 8 | (act & 0xFF));
}

// The last story started again from its first step, with its scenes unseen.
void RestartLastStory() {
    StoryProgress& story = GetStoryProgress();
    GameStateWords& state = GetGameState();
    if (story.current == nullptr) return;
    StoryRecord& r = *story.current;
    r.step = 0;
    r.scene = 0;
    if (story.rows != nullptr && story.rowCount > 0) {
        const StoryRow& first = story.rows[0];
        SetEntrance(first.entrance);
        SetLevelAct(first.level, first.act);
    }
    // Packed from the current state, not from the row, so there is a destination even when the
    // story has no rows.
    r.pendingDestination = PackLevelAct(state.level, state.act);
    // StartStoryEvent drops an event that counts as seen, so these must be unseen again for the
    // story to replay. Events 241 and 252 are not in the list and keep their flags.
    static const int kEvents[] = {240, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 253};
    for (int e : kEvents)
        EventSeenFlags[e] = 0;
}

} // namespace

// Each sizeof is taken of the member itself, so these members must stay arrays; a pointer would
// clear only its own few bytes. Slot, rows and pendingChoice are not touched here: StartStory and
// GetStoryEntryPosition set them in story mode.
void ResetStoryProgress() {
    StoryProgress& story = GetStoryProgress();
    std::memset(story.eventFlags, 0, sizeof story.eventFlags);
    std::memset(story.clearCounts, 0, sizeof story.clearCounts);
    std::memset(story.stateBlock, 0, sizeof story.stateBlock);
    std::memset(story.extra96, 0, sizeof story.extra96);
    std::memset(story.extra512a, 0, sizeof story.extra512a);
    std::memset(story.extra512b, 0, sizeof story.extra512b);
    std::memset(story.extra344, 0, sizeof story.extra344);
    story.current = nullptr;
    story.scenario = nullptr;
    SetCharacterNoticeFlag(kCharacterTorvo);
    EV_ResetSeen();
    story.pendingEventCount = 0;
}

// Must run before GetStoryEntryPosition and PrepareStoryScene, which return early without a record
// and rows. While the last story runs, slot 4 and its record are used whatever the character.
void StartStory(int32_t character) {
    StoryProgress& story = GetStoryProgress();
    if (!story.storyMode) return;
    if (story.lastStory) {
        SetEventFlag(88);
        story.slot = 4;
    } else {
        ClearEventFlag(88);
        story.slot = static_cast<int16_t>(character);
    }
    if (story.slot < 0 || story.slot >= kStorySlots) {
        story.current = nullptr;
        story.rows = nullptr;
        story.rowCount = 0;
        return;
    }
    story.current = &story.records[story.slot];
    // A valid slot may still have no module (slots 1 and 8): the record is then set, but rows is
    // null and rowCount 0, so the later calls find no step to play.
    const StoryModule* module = GetStoryModule(story.slot);
    story.rows = module != nullptr ? module->rows : nullptr;
    story.rowCount = module != nullptr ? module->rowCount : 0;
}

// Three cases: a record at step 0, scene 0 starts from the first row; one with a step under way
// resumes at its saved place; step -1, a finished story, restarts the last story or puts another
// character in level 26, act 3.
void GetStoryEntryPosition() {
    StoryProgress& story = GetStoryProgress();
    GameStateWords& state = GetGameState();
    if (!story.storyMode || story.rows == nullptr || story.rowCount <= 0 || story.current == nullptr) return;
    StoryRecord& r = *story.current;
    if (r.scene == 0 && r.step == 0) {
        const StoryRow& first = story.rows[0];
        SetEntrance(first.entrance);
        SetLevelAct(first.level, first.act);
        r.savedPosition = PackLevelAct(first.level, first.act);
        r.entrance = first.entrance;
        // FieldStoryStep holds the scenes back until the player is in this level and act.
        r.pendingDestination = r.savedPosition;
    } else if (r.step >= 0) {
        SetEntrance(r.entrance);
        SetLevelAct((r.savedPosition >> 8) & 0xFF, r.savedPosition & 0xFF);
    } else if (story.slot == 4) {
        RestartLastStory();
    } else {
        SetEntrance(0);
        SetLevelAct(26, 3);
    }
    // Drops a question or fight left pending earlier, which PrepareStoryScene would otherwise
    // bring back.
    story.pendingChoice = -1;
    // The two flag cases come last so that they override the place chosen above. They change only
    // where the player enters; the record keeps its saved position.
    if (state.character == kCharacterTorvo && GetEventFlag(131) && GetEventFlag(141) && !GetEventFlag(132)) {
        SetEntrance(0);
        SetLevelAct(26, 2);
    }
    if (state.character == kCharacterQ408 && !GetEventFlag(391) && GetEventFlag(393)) {
        SetEntrance(0);
        SetLevelAct(32, 0);
    }
}

void StorySavePosition() {
    StoryProgress& story = GetStoryProgress();
    GameStateWords& state = GetGameState();
    if (story.current == nullptr) return;
    story.current->savedPosition = PackLevelAct(state.level, state.act);
    story.current->entrance = state.entrance;
    SaveGameOrDefer();
}

// Does nothing while a delayed event is counting down, so that event still belongs to the step
// that asked for it.
void AdvanceStoryStep() {
    StoryProgress& story = GetStoryProgress();
    if (story.current == nullptr || story.pendingEventCount != 0) return;
    // Scene -1 marks a step not yet entered. PrepareStoryScene turns it into scene 0 and sets the
    // new row's destination when a field of that row starts; until then the old scenario stays in
    // use.
    story.current->scene = -1;
    ++story.current->step;
    // With 16 rows, the step going from 15 to 16 ends the story. The end flags are set before the
    // position is saved, so they are already in place when the save is requested.
    if (story.current->step >= story.rowCount) {
        CompleteCharacterStory();
        story.current->step = -1;
        StorySavePosition();
    }
}

void CompleteCharacterStory() {
    StoryProgress& story = GetStoryProgress();
    static const int16_t kFlags0[] = {72, 161, 162, 163, 82, 183, 184, 185, -1};
    static const int16_t kFlags2[] = {73, 220, 221, 222, 83, 238, 239, 240, -1};
    static const int16_t kFlags3[] = {271, 74, 283, 284, 285, 84, 295, 296, 297, -1};
    static const int16_t kFlags5[] = {75, 339, 340, 341, 85, 347, 348, 349, -1};
    static const int16_t kFlags6[] = {76, 407, 408, 409, 86, 418, 419, 420, -1};
    static const int16_t kFlags7[] = {459, 77, 466, 467, 468, 87, 474, 475, 476, -1};
    const int16_t* flags = nullptr;
    switch (story.slot) {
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
    if (story.slot == 0) GetStatsAchievementsManager()->SetAchievement(5);
    // Flags 72 to 77 are spread over the six lists, one in each, so 71 is set by whichever story
    // is finished last. Once it is set, later completions stop here.
    if (GetEventFlag(71)) return;
    for (int f = 72; f <= 77; ++f)
        if (!GetEventFlag(f)) return;
    SetEventFlag(71);
    GetStatsAchievementsManager()->SetAchievement(6);
}

namespace {

// Events that wait for a fade to black before they load. Each is also in FadeInEvents, which
// brings the picture back; an event added only here would start with no fade in. Both lists need
// the closing -1, where InList stops.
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
// Read with the index minus 4, so index 5 gives flag 410. With -1 there is no flag to test, and
// ResumePendingChoice starts the fight again for as long as the choice stays pending.
constexpr int16_t kFightWinFlags[kLastFightIndex - kFirstFightIndex + 1] = {-1, 410, -1, -1};
constexpr int16_t kFightPending = 0x7FFF; // the pending-choice code of an indexed fight (not a message)

// FieldStoryStep counts 18 down to 1, so the event loads on its 17th counting call, just after the
// 16 runs the fade out needs.
constexpr int kFadeFirstDelay = 18;
constexpr int kFadeStep = 16;

bool InList(const int16_t* list, int32_t event) {
    for (; *list >= 0; ++list)
        if (*list == event) return true;
    return false;
}

// Levels 29 and 32 count as one field here: a step whose row names 29 is also taken up when the
// player starts in 32.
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

// The fade tasks of story events (full-screen black, 16 alpha steps per frame).
void FadeDisplay(Task* task) {
    DrawFullScreenOverlay(static_cast<uint32_t>(task->work->user0.i) << 24);
}

// Alpha falls from 255 by 16 a run: 15 after fifteen runs, -1 on the sixteenth, which ends the
// task. The event engine can end it sooner through EV_HoldsFadeIn.
void FadeInExec(Task* task) {
    GameStateWords& state = GetGameState();
    TaskWork* w = task->work;
    state.transition = 0;
    w->user0.i -= kFadeStep;
    if (w->user0.i <= 0 || EV_HoldsFadeIn() != 0) FreeTask(task);
}

// Alpha rises from 15 to exactly 255 in fifteen runs; the sixteenth passes 255, sets transition
// and ends the task. Transition stays set until StartEventWithFade or the fade in clears it.
void FadeOutExec(Task* task) {
    GameStateWords& state = GetGameState();
    TaskWork* w = task->work;
    w->user0.i += kFadeStep;
    if (w->user0.i > 255) {
        state.transition = 1;
        FreeTask(task);
    }
}

Task* CreateFadeTask(TaskFunc exec, int32_t alpha) {
    Task* task = CreateTask(kTaskFlagTaskWork, 5, exec);
    if (task == nullptr) return nullptr;
    task->work->user0.i = alpha;
    task->display = FadeDisplay;
    return task;
}

Task* CreateFadeInTask() {
    return CreateFadeTask(FadeInExec, 255);
}
Task* CreateFadeOutTask() {
    return CreateFadeTask(FadeOutExec, 15);
}

// Transition is cleared by the fade-in task on its first run, or here when the event has no fade
// in.
void StartEventWithFade(int32_t event) {
    GameStateWords& state = GetGameState();
    EV_Load(event);
    EV_Start();
    if (InList(FadeInEvents, event))
        CreateFadeInTask();
    else
        state.transition = 0;
}

// The event-choice task: mode 0 prepares, mode 1 waits for player 1 and asks, mode 2 runs the answer.
void EventChoiceExec(Task* task) {
    StoryProgress& story = GetStoryProgress();
    TaskWork* w = task->work;
    // Needs choiceIndex 0 to 3, which CreateEventChoiceTask checks before it creates this task.
    // The index is read again on every run, so it must not change while the question is open.
    const EventChoice& choice = EventChoices[story.choiceIndex];
    switch (w->mode) {
    case kEventChoiceSetUp:
        FreeBGMTask();
        FieldEventEndHook();
        LoadPartnerEventBanks();
        w->mode = kEventChoiceOpen;
        break;
    case kEventChoiceOpen:
        // The task can be created while a field is being prepared, before player 1 exists, so the
        // question waits.
        if (PlayerTaskWorks[0] == nullptr) break;
        OpenMessageChoice(choice.message);
        w->mode = kEventChoiceAnswer;
        break;
    default: {
        // Negative means no answer yet. A yes (0) sets the flag and ends the pending choice; a no
        // leaves pendingChoice as it is, so PrepareStoryScene asks again later. Either answer
        // reloads the stage's sound banks, replaced during set-up.
        int32_t answer = RunYesNoDialog();
        if (answer < 0) break;
        CloseYesNoDialog();
        if (answer == 0) {
            SetEventFlag(choice.flag);
            story.pendingChoice = -1;
        }
        LoadStageSEBanks();
        FreeTask(task);
        break;
    }
    }
}

void CreateEventChoiceTask() {
    StoryProgress& story = GetStoryProgress();
    if (story.choiceIndex < 0 || story.choiceIndex >= 4) return;
    CreateTask(kTaskFlagTaskWork, 1, EventChoiceExec);
}

bool IsFightIndex(int32_t index) {
    return index >= kFirstFightIndex && index <= kLastFightIndex;
}

// Valid only for an index that passed IsFightIndex; others would read outside the table.
int32_t FightWinFlag(int32_t index) {
    return kFightWinFlags[index - kFirstFightIndex];
}

// A pending indexed event at a field's start: a fight already won is done; a fight not yet won starts
// again (the fight was lost, or the field was left before it ended); a question is asked again.
void ResumePendingChoice() {
    StoryProgress& story = GetStoryProgress();
    if (!IsFightIndex(story.choiceIndex)) {
        CreateEventChoiceTask();
        return;
    }
    const int32_t flag = FightWinFlag(story.choiceIndex);
    if (flag >= 0 && GetEventFlag(flag) != 0) {
        story.pendingChoice = -1;
        return;
    }
    StartStoryFight(story.choiceIndex, flag);
}

} // namespace

void PrepareStoryScene() {
    StoryProgress& story = GetStoryProgress();
    GameStateWords& state = GetGameState();
    for (int f = 0; f < 64; ++f)
        story.eventFlags[f] = 0;
    story.fieldFrames = 0;
    story.scenario = nullptr;
    if (!story.storyMode || story.current == nullptr || story.rows == nullptr) return;
    StoryRecord& r = *story.current;
    if (r.step < 0 || r.step >= story.rowCount) return;
    const StoryRow& row = story.rows[r.step];
    // Leaves the scenario null outside the step's field, which keeps FieldStoryStep from running
    // scenes there.
    if (!IsStoryRowInField(row.level, state.level)) return;
    story.scenario = row.scenario;
    if (r.scene < 0) {
        r.scene = 0;
        r.pendingDestination = PackLevelAct(row.level, row.act);
    }
    // Reached only in the field of the current step, so a pending question or fight does not come
    // back elsewhere.
    if (story.pendingChoice != -1) ResumePendingChoice();
    if (story.scenario != nullptr && story.scenario->setup != nullptr) story.scenario->setup();
}

void FieldStoryStep() {
    StoryProgress& story = GetStoryProgress();
    GameStateWords& state = GetGameState();
    story.storyComplete = 0;
    ++story.fieldFrames;
    // The first two frames of a field run no scene; PrepareStoryScene restarts the count.
    if (story.fieldFrames <= 2) return;
    if (!story.storyMode || story.current == nullptr || story.scenario == nullptr) return;
    const StoryModule* module = GetStoryModule(story.slot);
    if (module != nullptr && module->fieldCheck != nullptr && module->fieldCheck() != 0) return;
    // Also while an event that never declared itself playing runs: a new load would be refused.
    if (EV_IsPlaying() || EV_IsActive()) return;
    StoryRecord& r = *story.current;
    auto runScene = [&] {
        if (story.scenario->scene != nullptr) story.scenario->scene(r.scene);
    };
    if (story.pendingEventCount != 0) {
        if (--story.pendingEventCount != 1) return;
        StartEventWithFade(story.pendingEvent);
        // Cleared before the scene function runs, because AdvanceStoryStep and StartStoryEvent do
        // nothing while the count is not 0.
        story.pendingEventCount = 0;
        int16_t before = r.scene;
        runScene();
        // If the scene function did not move on by itself, the scene is advanced here, now that
        // its event has started. Scene -1 means it has just ended the step, and advancing would
        // spoil that mark.
        if (r.scene == before && r.scene != -1) AdvanceStoryScene();
        return;
    }
    // Scenes wait until the player reaches the destination. It is then cleared, so later act
    // changes in the field no longer hold them back.
    if (r.pendingDestination != -1 && r.pendingDestination != PackLevelAct(state.level, state.act)) return;
    r.pendingDestination = -1;
    if (r.step == -1) story.storyComplete = 1;
    runScene();
}

void StartStoryEvent(int32_t event) {
    StoryProgress& story = GetStoryProgress();
    if (EV_CheckSeen(event) != 0 || story.pendingEventCount != 0) return;
    // The event is only noted here: control is taken away while the screen darkens, and
    // FieldStoryStep loads the event when the countdown ends. A request made meanwhile is dropped,
    // not queued.
    if (InList(FadeFirstEvents, event)) {
        CreateFadeOutTask();
        DisableControl();
        story.pendingEventCount = kFadeFirstDelay;
        story.pendingEvent = event;
        return;
    }
    StartEventWithFade(event);
}

void StartEventByIndex(int32_t index) {
    StoryProgress& story = GetStoryProgress();
    if (IsFightIndex(index)) {
        // Recorded before the fight starts, so a fight that is lost or left can be resumed by
        // PrepareStoryScene.
        story.pendingChoice = kFightPending;
        story.choiceIndex = index;
        StartStoryFight(index, FightWinFlag(index));
        return;
    }
    if (index < 0 || index >= 4) return;
    story.pendingChoice = EventChoices[index].message;
    story.choiceIndex = index;
    CreateEventChoiceTask();
}

void FieldEventStartHook() {
    GameStateWords& state = GetGameState();
    if (state.demoPlaying) return;
    if (IsFieldWithHooks(state.level)) RunFieldEventHook(state.level, 1);
}

void FieldEventEndHook() {
    GameStateWords& state = GetGameState();
    if (IsFieldWithHooks(state.level)) RunFieldEventHook(state.level, 0);
}
