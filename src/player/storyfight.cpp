// The story-event fight task.
#include "player/storyfight.h"

#include "Advertise/fightresult.h"
#include "gameheap.h"
#include "gamestate.h"
#include "player/fights.h"
#include "player/playertables.h"
#include "task.h"
#include "taskmode.h"

#include <new>

namespace {

constexpr int32_t kStoryFightTypes[8] = {2, 4, 3, 5, 0, 1, 0, 1};
constexpr int32_t kTaskLevel = 0;
constexpr int32_t kFightWon = 1;

// The running story fight; its TaskWork holds the event in userWord, the win flag in value (as a signed
// word), and its fourth work record the fight's start record.
Task* g_runningStoryFight = nullptr;

FightStartRecord* StartRecordOf(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<FightStartRecord*>(task->work4->words[0].p)
                                                     : nullptr;
}

// The argument is ignored: the ending fight is found through g_runningStoryFight, and with no
// story fight running nothing is done.
void StoryFightEnd(Task*) {
    Task* story = g_runningStoryFight;
    FightStartRecord* start = StartRecordOf(story);
    // The flag is kept unsigned in value, so the cast brings the sign back: a winFlag of -1 is
    // stored as 0xFFFFFFFF, reads as -1 here and sets no flag.
    if (story != nullptr && GetRivalFightResult() == kFightWon &&
        static_cast<int32_t>(story->work->value) >= 0)
        SetEventFlag(static_cast<int32_t>(story->work->value));
    // The start record was read from the story task before that task is destroyed, and the rival
    // is removed while the task still exists.
    if (start != nullptr) RemoveFightRival(start);
    if (story != nullptr) DestroyTask(story);
    g_runningStoryFight = nullptr;
}

void StoryFightDestruct(Task* task) {
    // The comparison keeps the destruction of some other task from clearing the pointer to the
    // running one.
    if (g_runningStoryFight == task) g_runningStoryFight = nullptr;
}

} // namespace

int32_t StoryFightType(int32_t event) {
    return event >= 0 && event < 8 ? kStoryFightTypes[event] : -1;
}

Task* StartStoryFight(int32_t event, int32_t winFlag) {
    if (StoryFightType(event) < 0 || g_runningStoryFight != nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kTaskLevel, StoryFightExec);
    if (task == nullptr) return nullptr;
    task->work->userWord = static_cast<int16_t>(event);
    task->work->value = static_cast<uint32_t>(winFlag);
    task->destructor = StoryFightDestruct;
    KeepTaskPointer(&g_runningStoryFight);
    g_runningStoryFight = task;
    return task;
}

void StoryFightExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kTaskSetUp) return; // the fight runs; its end callback ends this task
    if (PlayerTasks[0] == nullptr) {
        DestroyTask(task);
        return;
    }
    void* block = GameCalloc(1, sizeof(FightStartRecord));
    if (block == nullptr) return; // tried again next frame
    auto* start = new (block) FightStartRecord();
    task->work4->words[0].p = start;
    start->type = StoryFightType(w->userWord);
    start->player = PlayerTasks[0];
    start->onEnd = StoryFightEnd;
    // The mode changes before the rival is created, so later frames return at the top instead of
    // allocating a second record. If the start fails, the rival is removed and the task destroyed,
    // which clears g_runningStoryFight through StoryFightDestruct and lets another story fight
    // begin.
    w->mode = kTaskRunning;
    CreateFightRival(start);
    if (StartRivalFight(start) == nullptr) {
        RemoveFightRival(start);
        DestroyTask(task);
    }
}
