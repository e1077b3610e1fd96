// Two more create routines for EV_CreateObjectFunc: the machine prop with three switchable effects
// (pulsing glows, spurting sparks, a scrolling texture) and the queued-action actor, which plays its
// queued actions with smooth links between them and collides while it has an action and a size.
//
// Both carry the character extension, so the entity controls (scripted moves, queued actions, ground
// mode, shadow and collision size) reach them. Random numbers come from the game generator, never the
// clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Machine prop effect bits (5, glows and scroll, at its first frame).
enum : uint8_t {
    MachineGlows = 0x1,
    MachineSparks = 0x2,
    MachineScroll = 0x4,
};

// The machine prop; null when no task or extension could be had.
Task* EV_CreateMachineProp();
// Scale (s, s, s); nothing for null.
void EV_MachinePropSetScale(Task* prop, float s);
// The effect bits; nothing for null.
void EV_MachinePropSetEffects(Task* prop, int32_t flags);
// The glow's alpha on its last frame (0 for anything but a machine prop), and the sparks it has made.
float EV_MachinePropGlowAlpha(const Task* prop);
int32_t EV_MachinePropSparks(const Task* prop);

// The queued-action actor; null when no task, extension or collision record could be had.
Task* EV_CreateQueuedActionActor();
