// The level masters of the aerial shooting game: level 36 (act 1, the flight under open sky) and level 37
// (act 2, the chase that ends at the flying fortress). A master starts the act (fog, clip, camera, music, the
// path, the wave enemies, the sea, clouds, display and fortress), advances the path clock one point per
// frame, plays the act's timed voices and scenes, and hands over to the result screen at the end.
//
// Determinism: the path clock counts logic frames; nothing reads a clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The masters' execs (the level table's entries of levels 36 and 37).
void ShootMasterAct1(Task* task);
void ShootMasterAct2(Task* task);
// The act's fog and clip (act 0 for level 36, 1 for level 37) at the current detail setting into the
// stage's fog and clip globals.
void ShootSetFogAndClip(int32_t act);
// One wave-enemy task per entry of the level's wave table, into ShootState.waveSlots.
void ShootSpawnWaves();
