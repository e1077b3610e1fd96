// The grabbing hand: a two-fingered mechanical hand that a script places and opens or closes on command.
// Several may exist; the script keeps their tasks (event-thread tasks: the end of the event deletes them).
// Determinism: game thread only; no clock, no random numbers.
#pragma once

#include <cstdint>

struct Task;

inline constexpr int32_t kGrabHandIdle = 0;
inline constexpr int32_t kGrabHandOpen = 1;
inline constexpr int32_t kGrabHandClose = 2;
// The grip of the open hand (67.5 degrees in 16-bit angle units).
inline constexpr int32_t kGrabHandOpenGrip = 0x3000;

// A closed hand (idle, grip 0) at the position with the angles; opening speed 32, closing speed 512 per
// frame. The task, or null.
Task* EV_CreateGrabHand(float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
// On an idle hand: kGrabHandOpen or kGrabHandClose; a command while the hand moves is ignored, as is
// anything but a live hand.
void EV_GrabHandSetMode(Task* hand, int32_t mode);
// Both speeds (16-bit angle units per frame) of a live hand.
void EV_GrabHandSetSpeed(Task* hand, int32_t opening, int32_t closing);
// The hand's grip and mode, or -1 for anything but a live hand (for checks).
int32_t EV_GrabHandGrip(Task* hand);
int32_t EV_GrabHandMode(Task* hand);
