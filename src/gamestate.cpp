/*
 * Keeps the process-wide game state and story progress in two static records and offers the
 * accessors that read and change them. Flag queries first map a character to a flag number, then
 * go through the bounds-checked event flag functions. The story position functions work on the
 * current story record, which is null outside story mode, so each tests it first. A separate step
 * counter supplies the game clock.
 */
#include "gamestate.h"

#include "content/leveldata.h"
#include "leveltables.h"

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

// Level goes in the high byte and act in the low one: level 33, act 1 gives 33 * 256 + 1 = 8449.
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
    // Converting the running total keeps rounding from piling up: 1, 2 and 3 steps give 16, 33 and
    // 50 ms.
    return static_cast<int32_t>(static_cast<uint32_t>(g_clockSteps * kMsPerSecond / kStepsPerSecond));
}

void AdvanceGameClock(int32_t steps) {
    // Zero and negative counts are dropped, so the clock cannot run backwards.
    if (steps > 0) g_clockSteps += static_cast<uint64_t>(steps);
}

// A reference to the same word, not a copy: a write through either name shows in the other.
int16_t& CurrentLevel = State.level;
int32_t SaveInProgress = 0;
uint8_t AlternateFormFlag = 0;
uint8_t MiniGameFlag = 0;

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
    // The character word is unsigned, so an upper bound is enough to stay inside the 8 by 43
    // table.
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

void AdvanceStoryScene() {
    // A negative scene counter stays as it is, and a scene cannot advance while an event start is
    // still counting down.
    if (Story.current == nullptr || Story.current->scene < 0 || Story.pendingEventCount != 0) return;
    ++Story.current->scene;
}

StoryRecord* SetTimeOfDay(int32_t time) {
    if (Story.current != nullptr) Story.current->timeOfDay = static_cast<int8_t>(time);
    return Story.current;
}

int32_t GetTimeOfDay() {
    if (Story.current != nullptr) return Story.current->timeOfDay;
    // Outside story mode it is day, except in demo 18, which plays in the evening.
    return State.demoNumber == 18 ? 1 : 0;
}

int32_t StoryRequestLevelAct(int32_t level, int32_t act) {
    // Already being there answers 1 and leaves the pending destination untouched; otherwise the
    // request is recorded and the answer is 0.
    if (State.level == level && State.act == act) return 1;
    if (Story.current != nullptr) Story.current->pendingDestination = PackLevelAct(level, act);
    return 0;
}

int32_t IsAtLevelAct(int32_t level, int32_t act) {
    // The pending destination is dropped whatever the answer, and the comparison uses the next
    // level and act, not the current pair.
    if (Story.current != nullptr) Story.current->pendingDestination = -1;
    return State.nextLevel == level && State.nextAct == act ? 1 : 0;
}

void StoryGoToLevelAct(int32_t level, int32_t act) {
    GoToLevelAct(level, act);
}
