// The game state: current character, story progress, event flags and the play-time counter.
#pragma once
#include <cstdint>

// The current character id (0 Torvo .. 7 Dunmo).
int32_t GetCurrentCharacter();
void SetCurrentCharacter(int32_t character);

// Story start for a character: story mode, the story's start and its entry position.
void SetStoryMode(int32_t character);
void StartStory(int32_t character);
void GetStoryEntryPosition(int32_t character);

// The hub fields' time of day.
void SetTimeOfDay(int32_t time);

// A story event flag (0 clear).
int32_t GetEventFlag(int32_t flag);

// Adds frames to the play-time counter.
void AddPlayTime(int32_t frames);

// Resets the two pairs of progress words (the full reset between top-level modes).
void ResetProgressWords();

// The current level, 0..42.
extern int16_t CurrentLevel;

// The lead character's alternate-form flag (a byte kept in the save record); selects the alternate
// player sound bank.
extern uint8_t AlternateFormFlag;
