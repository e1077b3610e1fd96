// The built-in content of level 3, the night-time amusement park: the land of its three acts, the
// points its stage control watches, the start rows of characters 0, 5 and 7, the sky, the four trees
// whose textures the park's animation task cycles, the blinking and glowing materials, and the mirror
// table of the mirror hall. Act 0 is a cart track descending along +z to its end point; act 1 the park:
// an entry platform high above it with a ramp down to a plaza (character 0's course, ending at a
// release box), a floor below the ramp leading to the mirror hall's door (character 5's) with a pond
// beside it, and the hall's exit terrace; act 2 the mirror hall, walled on its five mirror planes, from
// the door up to the exit.
// Built once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "content/tolvisk.h"
#include "lib3d/types.h"

struct MirrorPlane;
struct StartPosition;

inline constexpr int32_t kPompellLevel = 3;
inline constexpr int32_t kPompellActs = 3;
// The land's archive and its texture list: the rides' lamps use numbers up to 95.
inline constexpr char kPompellLandArchive[] = "POMPELLTEX";
inline constexpr uint32_t kPompellLandTextures = 96;

// The points the stage control watches (world coordinates shared by acts 1 and 2).
inline constexpr VECTOR kPompellRideEnd{-6550.0f, -6720.0f, 23320.0f};
inline constexpr VECTOR kPompellEntryStart{520.0f, 975.0f, 1620.0f};
inline constexpr VECTOR kPompellEntryEnd{-55.0f, 153.0f, -1000.0f};
inline constexpr VECTOR kPompellHallDoor{80.0f, 0.0f, -300.0f};
inline constexpr VECTOR kPompellHallExit{350.0f, 100.0f, 550.0f};
// Character 5's act-1 start: on the park floor 150 from the hall's door, facing it. The camera's first
// placement always looks at the player from +x +z, so the stick held forward runs along -x -z: she stands
// on that diagonal from the door and runs straight to it, and the camera behind her stays in front of the
// hall's low front wall (z -100).
inline constexpr float kPompellLirraRun = 106.0f; // 150 along the diagonal
inline constexpr VECTOR kPompellLirraStart{kPompellHallDoor.x + kPompellLirraRun, 0.0f,
                                           kPompellHallDoor.z + kPompellLirraRun};
// The pond south of the rides' ground (west of the park floor), for the strider, the bubbles and the
// fishing: its water surface a little under the floor, its bed below, a slope from the bed up to the floor at
// its north (-z) end and walls round the rest.
inline constexpr float kPompellPondX0 = -620.0f, kPompellPondX1 = -380.0f;
inline constexpr float kPompellPondZ0 = -60.0f, kPompellPondZ1 = 260.0f;
inline constexpr float kPompellPondWater = -8.0f, kPompellPondBed = -90.0f;
// Where the bed, rising from the deep part toward the north end, starts its slope.
inline constexpr float kPompellPondDeepFrom = 100.0f;
// The bed's height at z along the pond: the floor north of it, the slope, the deep part.
float PompellPondBedHeight(float z);
// Where character 0's course ends: the release box on the plaza, 400 on from the entry's end.
inline constexpr float kPompellBoxRun = 400.0f;
VECTOR GetPompellReleaseBoxPosition();

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildPompellLand(int32_t act);

// The start row of character 0, 5 or 7 for an act (0-2), or null. Act 0 starts on the track's top
// facing down it; act 1 at the entry platform (character 0), at kPompellLirraStart (character 5) and on
// the park floor (character 7); act 2 at the hall's door facing the exit.
const StartPosition* GetPompellStart(int32_t character, int32_t act);

// The sky: one object tree and its texture list of two textures.
OBJECT* GetPompellSkyObject();
TEXLIST* GetPompellSkyTexList();

// The animated trees of act 1: four rows, the first tree's materials 0, 1 and 2 and the other trees'
// material 0 take the cycled texture (63 to 76, one frame each; the first row carries the first texture
// and the period). The trees stand in act 1's land.
inline constexpr int32_t kPompellTreeRows = 4;
inline constexpr int32_t kPompellTreeFrames = 14;
const LandTextureAnim* GetPompellTreeAnim();

// Act 0's blinking lamps: materials 0 and 1 take textures 23/24, materials 2 and 3 textures 21/22.
inline constexpr int32_t kPompellBlinkMaterials = 4;
MATERIAL* GetPompellBlinkMaterial(int32_t index);
// The two park models whose first material the park keeps glowing (attribute bit 0x100000).
MODEL* GetPompellGlowModel(int32_t index);

// The mirror hall's five planes in their loading order.
inline constexpr int32_t kPompellMirrorPlanes = 5;
const MirrorPlane* GetPompellMirrorTable();
