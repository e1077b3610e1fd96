// Level 5's machinery: the animated machine "OGL", the beacon "O LIGHT", the fixed lamp "O LIGHTB", the
// vent "O VENT", the scaled pipe pieces "O PIPEI", "O PIPEBOX" and "O PIPEL", the ridden fan
// "O PROPELLER", the sign "O SIGNBOARD", the relay mast "O RELAY P" and the smoking gear "O GEAR".
// The loaders are declared in stages/kaldrethobjects.h. No random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// TaskWork use. Machine: user0.f the frame. Beacon: user0.u the turn angle in degrees (u16). Fan: user0.p
// its land record, user1.u the fan angle (u16, 16-bit units), userWord the bob phase; its TaskWork4 holds
// the fan speed (word 0) and the base height (word 1); its TaskWork3 block 0 is the carry record that the
// land code moves player 1 by. Relay: user0.f the frame, user1.f the frame count
// (it runs at 1 frame per frame).
// Gear: user0.f the frame.
inline constexpr int32_t kBeaconTurnDegrees = 12;

// The fan speed of a placed "FAN SPEED" value: 20-unit steps, truncated toward minus infinity.
int16_t PropellerFanSpeed(float placed);
// The fan's current speed and angle (16-bit units), for tests and the benchmark.
int16_t GetPropellerFanSpeed(const Task* task);

// The installed routines.
void OglDisplay(Task* task);
void BeaconDisplay(Task* task);
void VentDisplay(Task* task);
void InitPropeller(Task* task);
void CreatePropellerLand(Task* task);
void UpdatePropeller(Task* task);
void DrawPropeller(Task* task);
void FreePropellerLand(Task* task);
void DrawSignboard(Task* task);
void RelayExec(Task* task);
void DrawRelay(Task* task);
void GearChimneySmoke(Task* task);
void DrawGear(Task* task);
