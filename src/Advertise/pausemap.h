// The pause map: the area map of a hub field that the pause list's map item opens, drawn by the field's
// own map routines with a pulsing icon of the player's character at the player's place.
//
// State: closed, requested, shown, closing; it lives across paused frames and the stage machines force it
// closed when a stage ends. The icon pulse is a counter advanced per drawn icon, no clock. Game thread only.
#pragma once
#include <cstdint>

struct TEXLIST;

enum : uint8_t { PauseMapClosed = 0, PauseMapRequested = 1, PauseMapShown = 2, PauseMapClosing = 3 };

// 1 on levels 26-34 in acts 0-5, but level 33 only in acts 0-2 and level 34 only in acts 0-1.
int32_t IsPauseMapAvailable();
// Closed -> requested (any other state stays).
void RequestPauseMap();
// Forces the state closed (the stage machines, when a stage ends).
void ResetPauseMapScreen();
uint8_t GetPauseMapState();
// One paused frame: 0 closed, 1 shown this frame, 2 closed this frame. Cancel (0x02, newly pressed on
// pad 1) closes a shown map on the next call.
int32_t PauseMapStep();
// Opens the level's map (0 when the level or area has none) with the icon list / releases both / draws
// the level's map at player 1's place (the late-draw callback's body).
int32_t OpenPauseMap();
void ClosePauseMap();
void DrawPauseMap();
void PauseMapDrawCallback(void* argument);
// Draws the current character's icon centred at back-buffer (x, y) with the pulsing scale, and advances
// the pulse; returns the scale it drew with (0.7 to 1.7). The field map routines call it.
float DrawMapPlayerIcon(float x, float y);
// The pulse phase in 16-bit angle units.
int32_t GetMapIconPhase();

// A level's map routines (levels 26-34). The table holds the fields' routines; tests may put their own
// in and must put the old ones back.
struct FieldMapRoutines {
    int32_t (*open)(int32_t area) = nullptr;
    void (*draw)(int32_t area, float x, float y, float z) = nullptr;
    void (*close)(int32_t area) = nullptr;
};
FieldMapRoutines& PauseMapRoutines(int32_t level);
