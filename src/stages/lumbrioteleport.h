// The gaming hall's teleporter pad ("O TELEPOT"): a player standing on it is pulled to its centre,
// lifted and spun inside two light rings while colour ramp 2 brightens, and on the 100th frame of the
// teleport the pad writes its warp request (SET parameter 1) for the level control. While a teleport
// runs the pad is the stage's active teleporter. Work: mode = state, userWord = frames in the state,
// user1 = (level << 8 | act) << 16 at load; SET parameter 2 sets the touch radius |p2 + 10|. Game thread
// only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { kTeleporterIdle = 0, kTeleporterPulling = 1, kTeleporterActive = 2 };
inline constexpr int32_t kTeleporterWarpFrame = 100;
inline constexpr int32_t kTeleporterSpin = 2300;
inline constexpr int32_t kTeleporterRamp = 2;

extern Task* LumbrioActiveTeleporter;
bool IsTeleportActive();

// The ramp colour at a teleport frame: opaque grey of level 2 x frame, held at 255.
uint32_t TeleporterRampColour(int32_t frame);

void LoadLumbrioTeleporter(Task* task);
void LumbrioTeleporterExec(Task* task);
void LumbrioTeleporterDisplay(Task* task);
void LumbrioTeleporterDestroy(Task* task);
