// The in-game display: the ring counter with its icon, the lives counter with the character's face, the
// stage clock (or the board stages' score), and the general number drawer of the result screens. Laid
// out on the 640 x 480 virtual screen, queued through the late-draw queue. The counters it shows are
// gamestatus.h's. Game thread only; draws nothing while logic steps are pending.
#pragma once
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"

#include <cstdint>

// The ring and lives counters (stage and field machines, once per frame); afterwards both display flags
// are set: hidden in the hub fields and gardens, else the HUD flag.
void DrawRingsLivesHud();
// The clock panel, or the board score on a board stage entered from the sub-game trial.
void DrawScoreTimeHud();

// The argument of DrawHudNumber.
struct HudNumber {
    uint8_t flags;  // kHudNumber* bits
    uint8_t layout; // bits 0-2 depth code, 4 no y offset, 5 offset -16 (else -8), 6 right, 7 left aligned
    int32_t maximum;
    uint32_t value;
    float x, y; // back-buffer pixels
    float scale;
    uint32_t colour; // ARGB, as the constant material colour
};
inline constexpr uint8_t kHudNumberScaled = 0x01;
inline constexpr uint8_t kHudNumberClamp = 0x08;
inline constexpr uint8_t kHudNumberAllSeparators = 0x20;
inline constexpr uint8_t kHudNumberLeadingZeros = 0x40;
// Draws a number digit by digit from the least significant one (nothing while logic steps are pending).
void DrawHudNumber(const HudNumber* number);

// 1 on the cart race (level 35); 1 on level 38, or level 8 act 2 in top-level mode 9.
int32_t IsCartRaceStage();
int32_t IsBoardScoreStage();

// The display's texture lists: "CON_REGULAR" in the text language's form and "BOARD_SCORE", loaded by
// the stage load and released by the stage release (a missing archive leaves its sprites undrawn).
void LoadHudTexLists();
void ReleaseHudTexLists();

struct TEXLIST;
struct SpriteAnimEntry;
// The HUD's texture list and sprite table (entries 0-9 the digits, 10 the separator, 11 the ring icon,
// 12-19 the faces, 24 the metal face); null lists while not loaded.
extern TEXLIST* HudDigitTexList;
extern SpriteAnimEntry* HudDigitAnim;
