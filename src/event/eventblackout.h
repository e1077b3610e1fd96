// The blackout overlay (black screen, flickering static, a timed fade; or idle, flashed with static on
// demand) and the screen polygon (a flat 2D polygon whose alpha eases towards a target). Both draw on the
// 640 x 480 virtual screen through the late-draw queue and are tasks of the event thread.
//
// Bad script input: fade frames of 0 count as 1; noise on a missing overlay does nothing and logs. The
// polygon keeps the script's 640 x 480 points untouched and scales a copy when it draws.
//
// Determinism: the static's dots take the game generator (host::rand), only on drawn frames; no clock.
#pragma once

#include <cstdint>

struct Task;

// The overlay's modes.
inline constexpr uint8_t kBlackoutBlack = 0;
inline constexpr uint8_t kBlackoutFlicker = 1;
inline constexpr uint8_t kBlackoutFade = 2;
inline constexpr uint8_t kBlackoutHold = 3;
inline constexpr uint8_t kBlackoutIdle = 4;
inline constexpr uint8_t kBlackoutNoise = 5;

// Black for `black` frames, static flickering in for `flicker`, fading out over `fade`, held `hold`, then
// gone (idle). Takes the slot.
void EV_CreateBlackoutOverlay(int32_t black, int32_t flicker, int32_t fade, int32_t hold);
// The overlay idle (nothing visible). Takes the slot.
void EV_CreateBlackoutOverlayIdle();
// Static at the alpha for n frames, then idle again.
void EV_BlackoutOverlayNoise(int32_t frames, int32_t alpha);
// Deletes the overlay (deferred) and clears the slot; the deleted task, or null when there was none.
Task* EV_DeleteBlackoutOverlay();
// The overlay's mode, alpha and alpha step; -1 each without an overlay (for checks).
int32_t EV_BlackoutOverlayMode();
int32_t EV_BlackoutOverlayAlpha();
int32_t EV_BlackoutOverlayStep();

// The polygon of `count` points (x, y pairs on the 640 x 480 screen, owned by the script and read every
// frame) in the ARGB colour. The task, or null (no points, fewer than 3, no task).
Task* EV_CreateScreenPolygon(const float* points, int32_t count, uint32_t argb);
// Eases the alpha to the target: each frame alpha := (alpha x (n - 1) + target) / n; n below 1: at once.
void EV_ScreenPolygonFade(Task* polygon, int32_t target, int32_t frames);
// The polygon's alpha byte, or -1 for anything but a live polygon.
int32_t EV_ScreenPolygonAlpha(Task* polygon);
