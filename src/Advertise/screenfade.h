// The one full-screen black fade of the game (from black when play or a screen begins, to black when it
// ends), the game-over screen that follows a fade to black, the black-screen flag the main loop raises
// around frames that must not show, and the reset of the 2D and 3D view between top-level modes.
//
// The fade moves 6 alpha steps per frame step (clamped to 6) and draws through the late-draw queue.
// Determinism: driven by calls and the frame step only. Game thread only.
#pragma once
#include <cstdint>

// The fade block (part of the game state).
struct ScreenFade {
    uint8_t blackScreen; // every frame is covered with opaque black while set
    uint8_t pulse;       // the game-over highlight's counter, +4 a frame
    uint8_t hold;        // frames before the fade moves
    uint32_t colour;     // ARGB; black with the alpha reached when a fade ends
    uint16_t alpha;      // 0..291; above 255 draws as 255
    uint8_t active;
};
const ScreenFade& GetScreenFade();

// Alpha and hold of a fade from black.
inline constexpr uint16_t kFadeFromBlackAlpha = 291;
inline constexpr uint8_t kFadeFromBlackHold = 5;
inline constexpr uint16_t kFadeStep = 6;

// Fade from black (hold 5, alpha 291) or from the stored colour's alpha (hold 1); both draw their first
// frame. UpdateScreenFade once a frame: 0 while it holds or runs, -1 when idle.
void StartFadeFromBlack();
void StartFadeFromCurrentColor();
int32_t UpdateScreenFade();
// Fade to black (alpha 0, hold 1). UpdateFadeToBlack once a frame: 0 while it runs, -1 in the frame
// after it turned black (then the background is black too).
void StartFadeToBlack();
int32_t UpdateFadeToBlack();
// The black rectangle at the current alpha (the updates call it).
void DrawScreenFade();

// The stored fade colour: set, read (out may be null; also the result), set to black with alpha a.
void SetFadeColor(uint32_t argb);
uint32_t GetFadeColor(uint32_t* out);
void SetFadeColorAlpha(uint32_t alpha);

// The game-over screen once a frame after the stage mode's StartFadeToBlack (choice 0 continue, 1
// quit): -1 once, in the frame the fade to black completes; 0 otherwise. In the next frame it loads
// the picture of the text language, and from then on draws it. FreeGameOver releases it and leaves
// the fade black with no hold. DrawContinuePrompt is the same screen drawn by the continue state.
int32_t GameOverScreen(int32_t choice);
void FreeGameOver();
void DrawContinuePrompt(int32_t choice);

// The black-screen flag: raised; cleared (with depth compare less-or-equal, depth writing and the
// default material colour); the frame covered in black while it is set.
void SetBlackScreen();
void ClearBlackScreen();
void DrawBlackScreen();

// The view between top-level modes: the frame's draw state, the black screen, the 640 x 480 layout
// scaled to the back buffer, the field of view, background, library flags, material and clip planes.
void ResetScreenView();
// A fresh late-draw arena and a forgotten keyboard.
void ResetLateDrawAndKeys();
