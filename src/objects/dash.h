// Speed devices: the dash panel ("O DUSH PANEL", "O AXPNL"), a plate that sets a grounded player running
// along its direction at a fixed speed without stick control for a while, and the dash ring
// ("O DUSH RING", "CMN_DRING"), a hoop that catches a player coming within 30 units and carries it along
// its axis (towards its target when it has one) with a sine ease, then lets it go with the speed of the
// last step. No clock, no random numbers. Game thread only.
#pragma once

#include <cstdint>

struct Task;

// Loader and exec of the dash panel (mode 0 is the set-up); its display.
void ObjectDashPanel(Task* task);
void DrawDashPanel(Task* task);

// Loader and exec of the dash ring; its set-up (the two catchers, one per player slot), its aim at the
// target (the carry distance: 400 without a target, else the distance to it, at most 1500), a catcher
// (1 when made, else 0), the catcher's exec, one carrying step (1 when the carry ends) and the display.
void ObjectDashRing(Task* task);
void InitDashRing(Task* task);
float GetDashRingDistance(Task* task);
int32_t CreateDashRingCatcher(Task* ring, int32_t slot, float distance);
void DashRingCatcher(Task* task);
int32_t DashRingCarryStep(Task* task);
void DrawDashRing(Task* task);
