// The stadium entrance's built-in scene: the lobby floor as a land table, the two scenery trees (the
// lobby walls with eight lamps, and the hall's banners), the starting board with its rising motion, and
// the eight lamp materials whose attribute words the lamp pattern rewrites. Linked data: built on the
// first call and kept. Game thread only.
#pragma once
#include <cstdint>

struct LANDTABLE;
struct OBJECT;
struct MOTION;
struct MATERIAL;

inline constexpr int32_t kEntranceLamps = 8;

LANDTABLE* EntranceLand();
// Scenery tree n (0 the walls with the lamps, 1 the pillars: both drawn by the first scenery task; 2 the
// hall's banners, drawn by the second) and its looping motion.
OBJECT* EntranceScenery(int32_t n);
MOTION* EntranceSceneryMotion(int32_t n);
// The starting board and its motion (the board rises out of the floor).
OBJECT* EntranceBoard();
MOTION* EntranceBoardMotion();
inline constexpr float kEntranceBoardLastFrame = 59.0f;
// Lamp n's materials (every face of its box) and their count; null outside 0..7.
MATERIAL* EntranceLampMaterials(int32_t n, int32_t* count);
