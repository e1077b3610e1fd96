// The in-game display (rings, lives, score, time) and the counters behind it.
#pragma once
#include "Advertise/frontend.h"

#include <cstdint>

// Lives: the count, a change, back to 4, and the menu mode's stored value for the character.
int32_t GetLives();
void AddLives(int32_t n);
void ResetLives();
void SetTrialLives();

// Rings and the play time (ResetRingsAndTimes is the front end's).
void ResetRings();
// The ring count (16-bit).
int32_t GetRings();
void ResetPlayTime();

// The stage timer: reset to 0:00, run, stop, read and set (minutes, seconds).
void ResetTimer();
void StartTimer();
void StopTimer();
void GetTimeMinSec(int32_t* minutes, int32_t* seconds);
void SetStageTime(int32_t minutes, int32_t seconds);

// The HUD panels of a play frame.
void DrawRingsLivesHud();
void DrawScoreTimeHud();
// Negative hides the in-game display; the lives panel's display counter.
extern int8_t HudVisibility;
extern uint8_t LivesDisplayCounter;
// Switches the in-game display on or off (a held button combination in play).
void ToggleHudVisibility();

// The per-logic-step game-over check of action stages (requests the life loss when the player is lost).
void GameOverCheck();

struct TEXLIST;
struct SpriteAnimEntry;
// The HUD digits' texture list and animation table (entries 0-9 the digits, 10 the colon).
extern TEXLIST* HudDigitTexList;
extern SpriteAnimEntry* HudDigitAnim;
