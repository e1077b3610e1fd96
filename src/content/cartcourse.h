// The built-in cart race course (level 35, acts 0-5): a rectangular loop of track around an infield on a
// flat floor, its route points, the intro flight of the camera, the layout of the race's objects, and
// the cart's models (three body variants with wheel nodes and the digit and colour plates, the driver,
// ten wreck pieces) with the race's object texture list. Linked data: built once, kept for the process.
#pragma once

#include "lib3d/types.h"

#include <cstdint>
#include <string>

struct LANDTABLE;
struct ObjectList;
struct TEXLIST;

inline constexpr int32_t kCartRaceLevel = 35;
inline constexpr int32_t kCartRaceActs = 6;
// The track's centre line: an oval of two straights (x 700..1700 at z 74 and z 1274) joined by half
// circles of radius 600, driven west along z 74 from the start grid, then round the west end.
inline constexpr float kCartLoopX0 = 700.0f, kCartLoopX1 = 1700.0f;
inline constexpr float kCartLoopZ0 = 74.0f;
inline constexpr float kCartLoopRadius = 600.0f;
inline constexpr float kCartLoopZ1 = kCartLoopZ0 + 2.0f * kCartLoopRadius;
inline constexpr float kCartTrackHalfWidth = 100.0f;
// The infield between the straights, whose corners the course posts guard.
inline constexpr float kCartInfieldX0 = kCartLoopX0, kCartInfieldX1 = kCartLoopX1;
inline constexpr float kCartInfieldZ0 = kCartLoopZ0 + kCartTrackHalfWidth;
inline constexpr float kCartInfieldZ1 = kCartLoopZ1 - kCartTrackHalfWidth;
// The trigger lines: the goal just ahead of the grid, the previous zone down the first straight, the
// next zone half-way round the east end before the goal.
inline constexpr VECTOR kCartGoalZone{1450.0f, 0.0f, kCartLoopZ0};
inline constexpr VECTOR kCartPreviousZone{1000.0f, 0.0f, kCartLoopZ0};
inline constexpr VECTOR kCartNextZone{kCartLoopX1 + kCartLoopRadius, 0.0f, kCartLoopZ0 + kCartLoopRadius};

// Where the player stands beside the grid before the race start seats it in the cart.
inline constexpr VECTOR kCartRacePlayerStart{1513.0f, 0.0f, 110.0f};
inline constexpr int32_t kCartRacePlayerStartAngle = 0x8000;

// The point at fraction t (0..1, wrapping) of the loop, driven from the start grid.
VECTOR CartLoopPoint(float t);
// The course land of an act (null outside 0-5).
LANDTABLE* BuildCartCourseLand(int32_t act);
// The intro flight's points of an act and their count.
const VECTOR* GetCartIntroPath(int32_t act, int32_t* count);
// The race's object list (41 entries, one list for every act).
const ObjectList* GetCartRaceObjectList();
// Writes the six acts' layout and camera files into the data folder; false on a write error.
bool WriteCartRaceLayouts(const std::string& folder);

// The cart's art.
struct CartArt {
    OBJECT* variants[3];
    OBJECT* wheels[3][4]; // each variant's wheel nodes (2, 4 and 2), the rest null
    int32_t wheelCount[3];
    OBJECT* driver;
    MODEL* pieces[10];
    OBJECT* dashPanel; // its first model's first polygon set is the arrow that scrolls
    OBJECT* jumpPanel;
    OBJECT* arrow;
    OBJECT* scenery[6]; // meteorites 1-3, planets 1-3
    OBJECT* lamp;       // "O LIGHT 1" and "O LIGHT 2"
    OBJECT* dial;       // the lap dial; dialMaterials: number left and right, lamps 1 to 4
    MATERIAL* dialMaterials[6];
    OBJECT* robot;     // the start and goal figures
    OBJECT* signboard; // its material 4 (the +z face) shows the picture
    OBJECT* sky;       // the starry sky about the camera, drawn with the sky archive's texture 0
    OBJECT* ship;      // hull; its child the two fins turned by the rocking angle
    OBJECT* satellite; // body and a long boom
    OBJECT* rocket;    // body, nose and flame
    OBJECT* arch;      // "O ARCH 1" and "O ARCH 2"
    OBJECT* spotlight; // the second arch's lamps
    OBJECT* pole;      // "O POLE"; its beam is beam
    OBJECT* beam;
    TEXLIST* texList;
};
const CartArt& GetCartArt();
// The sky's archive: one square picture of stars and a faint band of light on the dark of space.
inline constexpr char kCartSkyArchive[] = "BG_SHAREOBJ";
inline constexpr uint32_t kCartSkyTextures = 1, kCartSkySide = 64;
// Texel (x, y) of the sky picture (row 0 at the top), ARGB.
uint32_t CartSkyTexel(uint32_t x, uint32_t y);
