// The built-in content of Torvo's last story scenes in the city and the sky: the police officer with his
// eleven event actions, the bullet with its two, the event-only tree Torvo's figure shows at the end of
// the flight over the clouds, the muzzle flash, and the texture archives these scenes' headers load that no
// other content writes. Linked data: built on the first request and kept for the process. Deterministic.
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;
struct SpriteAnimEntry;

// The officer's actions P1 to P11 and their motions' lengths.
inline constexpr int32_t kPoliceActions = 11;
inline constexpr int32_t kPoliceActionFrames[kPoliceActions] = {21, 21, 20, 30, 8, 12, 21, 21, 36, 41, 21};
// Label 1-11 (P1-P11); null outside.
ACTION* GetPoliceAction(int32_t label);

// The bullet's actions Bu1 and Bu2 (kBulletActionFrames each); label 1 or 2, null outside.
inline constexpr int32_t kBulletActionFrames = 120;
ACTION* GetBulletAction(int32_t label);

// The tree that hangs off node 6 of Torvo's figure while the flight over the clouds ends: one root with two
// children, no sibling.
OBJECT* GetTorvoSkyPart();

// The officers' muzzle flash: kMuzzleFlashFrames frames, shrinking, over texture 0 of the list the
// scene draws it with.
inline constexpr int32_t kMuzzleFlashFrames = 8;
SpriteAnimEntry* GetMuzzleFlashFrames();

// The texture archives of these scenes' headers that no other content writes (four textures each).
inline constexpr int32_t kTorvoCityArchiveCount = 3;
extern const char* const kTorvoCityArchives[kTorvoCityArchiveCount];
