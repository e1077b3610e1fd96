// Event screen overlays and small scene objects: the colour fade, the scan lines, the white flash, the
// ring of seven effects (the effect group), the fixed prop, and the two holders (A and D) that place the
// tracked object (BossState.trackedBoss) for a scene and give it back. All are tasks made on the event
// thread, so the end of the event deletes them; the single ones keep a task handle in a global slot.
//
// Bad script input: a frame count of 0 means "at once" (a flash with 0 fade-in frames is white on its
// first frame; with 0 fade-out frames it stays white until deleted); an operation on an object that does
// not exist does nothing and writes a debug line.
//
// Determinism: game thread only; no clock, no random numbers. Logic runs on every logic step; draws are
// skipped on catch-up steps.
#pragma once

#include <cstdint>

struct EventSprite;
struct SpriteRecord;
struct Task;

// Colour fade -------------------------------------------------------------------------------------------

// A full-screen rectangle of the colour whose alpha (0-1) moves by the step each frame, clamped to 0..1.
// The task, or null.
Task* EV_CreateFade(float step, float alpha, float red, float green, float blue);
// Setters for a fade's step, alpha, colour and depth (-1 at creation); anything but a live fade: nothing.
void EV_SetFadeStep(Task* fade, float step);
void EV_SetFadeAlpha(Task* fade, float alpha);
void EV_SetFadeColor(Task* fade, float red, float green, float blue);
void EV_SetFadeDepth(Task* fade, float depth);
// The fade's alpha (0 for anything but a live fade).
float EV_FadeAlpha(Task* fade);

// Screen sprite -----------------------------------------------------------------------------------------

// A sprite (a 640 x 480 layout sprite) centred on the screen, transparent at creation; queued as a sprite
// of the late-draw queue (late flag 1) or drawn by a late-draw callback at its depth (0). The task, or
// null.
Task* EV_CreateScreenSprite(const SpriteRecord* sprite, int32_t late);
// Alpha ramp to the target (0-1): each frame alpha := ((f - 1) alpha + target) / f, f counting down; at
// once for 0 frames.
void EV_SetScreenSpriteAlpha(Task* sprite, float target, int32_t frames);
void EV_SetScreenSpriteDepth(Task* sprite, float depth);
void EV_SetScreenSpriteFrame(Task* sprite, int32_t frame);
// Blend mode of side 0 (source) or 1 (destination).
void EV_SetScreenSpriteBlend(Task* sprite, int32_t side, int32_t mode);
// The sprite's alpha (0 for anything but a live screen sprite).
float EV_ScreenSpriteAlpha(Task* sprite);

// Scan lines --------------------------------------------------------------------------------------------

// Horizontal lines `spacing` + 1 pixels apart, in the colour of the four bytes, crawling down a pixel a
// frame. A second create replaces the first.
void EV_CreateScanlines(int32_t alpha, int32_t red, int32_t green, int32_t blue, int32_t spacing);
void EV_DeleteScanlines();

// White flash -------------------------------------------------------------------------------------------

// Creates the flash (idle), waits one frame (so only on the event thread), then fades white in over a
// frames, holds b frames and fades out over c frames; the flash then deletes itself.
void EV_CreateScreenFlash(int32_t fadeIn, int32_t hold, int32_t fadeOut);
// The same with no hold.
void EV_CreateScreenFlashQuick(int32_t fadeIn, int32_t fadeOut);
void EV_DeleteScreenFlash();
// The flash's alpha byte, or -1 while there is no flash.
int32_t EV_ScreenFlashAlpha();

// Effect group ------------------------------------------------------------------------------------------

inline constexpr int32_t kEffectGroupMembers = 7;

// Seven tasks turning round the centre at the radius, a seventh of a turn apart; the phase advances by
// the angular speed each frame. Members may be null.
void EV_CreateEffectGroup(float x, float y, float z, float radius, int32_t speed,
                          Task* const members[kEffectGroupMembers]);
// Member n (1-7) gets an effect in effect slot n - 1 riding on it, of the size and colour.
void EV_EffectGroupSetMember(int32_t n, const EventSprite* sprite, float size, float alpha, float red,
                             float green, float blue);
void EV_EffectGroupDeleteMember(int32_t n);
// Every member flies off from the centre at the speed.
void EV_EffectGroupScatter(float speed);
// Deletes effect slots 0 to 6, then the group.
void EV_DeleteEffectGroup();

// Entity floor ------------------------------------------------------------------------------------------

// A walkable floor at the height that follows the entity's x and z every frame (a dynamic land node of
// the event floor model). The task, or null (no entity, no task or no land node).
Task* EV_CreateEntityFloor(Task* entity, float height);

// Fixed prop --------------------------------------------------------------------------------------------

// Shows the event's prop model (once: a second show while it is shown creates nothing) / deletes it.
void EV_ShowFixedProp();
void EV_HideFixedProp();
// The prop's task, or null.
Task* EV_GetFixedProp();

// Tracked-object holders --------------------------------------------------------------------------------

// Holder A / D: saves the tracked object's pose and sets holder and object to the position and angles;
// the value is kept and has no further effect.
void EV_CreateTrackedMover(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value);
void EV_CreateTrackedMoverD(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value);
// Sets the holder's and the tracked object's position / angles; nothing without the holder.
void EV_TrackedMoverSetPosition(float x, float y, float z);
void EV_TrackedMoverSetAngles(int32_t x, int32_t y, int32_t z);
void EV_TrackedMoverDSetPosition(float x, float y, float z);
void EV_TrackedMoverDSetAngles(int32_t x, int32_t y, int32_t z);
// Puts the tracked object back on its saved pose, deletes the holder and releases the object (D only
// when `release` is not 0); nothing without the holder.
void EV_DeleteTrackedMover();
void EV_DeleteTrackedMoverD(int32_t release);
// Holders B and C: the same as A (saved pose, position and angles of holder and object; the value kept),
// each in a slot of its own; deleting puts the pose back, frees the holder at once and releases the
// object. Nothing without the holder.
void EV_CreateTrackedMoverB(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value);
void EV_CreateTrackedMoverC(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t value);
void EV_TrackedMoverBSetPosition(float x, float y, float z);
void EV_TrackedMoverBSetAngles(int32_t x, int32_t y, int32_t z);
void EV_TrackedMoverCSetPosition(float x, float y, float z);
void EV_TrackedMoverCSetAngles(int32_t x, int32_t y, int32_t z);
void EV_DeleteTrackedMoverB();
void EV_DeleteTrackedMoverC();
// Holder 0 to 3 (A to D), or null.
Task* EV_GetTrackedMover(int32_t holder);
// The water creature's body, asked through the boss code: state 8 (follow-up 19), state 9 (follow-up
// 18), its cutscene landing played at the rate, and a value stored in its motion controller.
void EV_NyruBodyRequestState8();
void EV_NyruBodyRequestState9();
void EV_NyruBodySetRate(float rate);
void EV_NyruBodySetValue(float value);
// The script interface's names for the boss body's requests: mode 8 with event sub-mode 19 (A), mode 9 with
// sub-mode 18 (B), mode 13 with the value, and the extra amount of the body effect.
void EV_TrackedObjectModeA();
void EV_TrackedObjectModeB();
void EV_BossSetMode13(float value);
void EV_NyruBossSetBodyValue(float value);
// Ask the tracked object to enter its mode 13, 8 (sub-value 18) or 9 (sub-value 17), remembering its
// present mode unless it is in that mode already (the bosses' mode requests).
void EV_TrackedObjectMode13();
void EV_TrackedObjectMode8();
void EV_TrackedObjectMode9();
// Unless the tracked object is in its mode 16 already: asks for mode 16 and hands it the value.
void EV_TrackedObjectMode16(float value);
