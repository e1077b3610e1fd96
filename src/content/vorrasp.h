// The built-in content of level 6, the flying ship: the land of its three acts, the start rows, the sky
// domes and cloud sheets, the cloud puff, and the deck objects' models (the part-kind table with its
// motions, the decals, the vent, the lever and the signal). Act 0 is a deck running from the start along
// -x to the act change, with a raised stern (land group 1) that is hidden while the camera is on the
// bow's side deck (x > 211, z < 3570); act 1 a deck of breakable pieces (group 2, drawn) on supports
// (group 4, solid) at z >= 0 that the start lies on, and a solid deck beyond z < 0 to the act change;
// on both decks rails along the far edges and a funnel of rails round the act change. Act 2 is the
// hull's floor along x, ending at x -1600 over the open sky, with unseen fences along its -z edge and
// the -x edge's far corner, where the way from the start runs. Built once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct SpriteRecord;

// The object texture list that the sky, the clouds and the deck objects draw with.
inline constexpr char kVorraspObjectArchive[] = "OBJ_VORRASP";
inline constexpr uint32_t kVorraspObjectTextures = 214;

// The starts and the act changes. The stick held forward runs from a start along (-1, 0, -1) under the
// acts' opening camera, which is the way from each start to its act's change.
inline constexpr VECTOR kVorraspStartAct0{0.0f, 100.0f, 4000.0f};
inline constexpr VECTOR kVorraspStartAct1{300.0f, 150.0f, 500.0f};
inline constexpr VECTOR kVorraspStartAct2{0.0f, 0.0f, 0.0f};
inline constexpr int32_t kVorraspStartAngle = 0;
inline constexpr VECTOR kVorraspAct0Change{-500.0f, 100.0f, 3500.0f};
inline constexpr VECTOR kVorraspAct1Change{-600.0f, 150.0f, -400.0f};
inline constexpr VECTOR kVorraspReleaseBox{500.0f, 0.0f, 0.0f};
// Act 1's guns: the launch cannon this far behind the start along x and z; the deck cannon off the
// ship's side, and the rocket launcher beside the way with the point its rockets fly to.
inline constexpr float kVorraspCannonSBack = 70.0f;
inline constexpr VECTOR kVorraspCannonHAct1{-1400.0f, -22.5f, 100.0f};
inline constexpr VECTOR kVorraspRocketAct1{-700.0f, 150.0f, 400.0f};
inline constexpr VECTOR kVorraspRocketTargetAct1{-1600.0f, 170.0f, 400.0f};
// Act 2's floor: x from its end to 600, z from -1700 to 300.
inline constexpr float kVorraspFloorEnd = -1600.0f;

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildVorraspLand(int32_t act);

inline constexpr int32_t kVorraspPartKinds = 81;
inline constexpr int32_t kVorraspPartMotions = 10;
inline constexpr int32_t kVorraspDecals = 18;

// One row of the part-kind table.
// The sky lift: its car floor above the car's origin, the car's bottom and top heights, the shaft cut
// out of act 2's hull floor on the way from the start along (1, 0, 1) (short of the x where the hull
// tips), the car's place at the bottom of the shaft, its back wall to +z, with a landing at the top to the
// car's -x side.
inline constexpr float kVorraspLiftCarFloor = 17.56f;
inline constexpr float kVorraspLiftBottomY = -214.32f, kVorraspLiftTopY = -117.5f;
struct VorraspShaftBox {
    float x0, x1, z0, z1;
};
inline constexpr VorraspShaftBox kVorraspShaft{120.0f, 200.0f, 120.0f, 220.0f};
inline constexpr VECTOR kVorraspLiftAct2{170.0f, kVorraspLiftBottomY, 185.0f};
// The container chamber under the hull floor: its origin, and its two floors (at -198 over x -850..-550,
// and at -100 over x 0..850, the lift's top landing, both over z -454..362), the shaft cut out.
inline constexpr VECTOR kVorraspChamberAct2{0.0f, 0.0f, 0.0f};

// The crane's mast: its origin stands this high over the deck.
inline constexpr float kVorraspCraneHeight = 225.0f;

struct VorraspPartKind {
    OBJECT* display;   // or null
    OBJECT* collision; // made into dynamic land, or null
    OBJECT* shadow;    // drawn on the cloud sea, or null
    uint32_t unused;
};

struct VorraspArt {
    TEXLIST* objectTexList;
    OBJECT* skyAbove;
    OBJECT* skyBelow;
    OBJECT* sheetAbove; // one strip of four points; its first set takes four UVs
    OBJECT* sheetBelow;
    MESHSET_UV sheetUVs[4]; // the "above" sheet's own UVs
    OBJECT* puff;
    VorraspPartKind parts[kVorraspPartKinds];
    MOTION* partMotions[kVorraspPartMotions + 1]; // index 0 none
    OBJECT* act1Extra;                            // the second model of the act-1 part display
    OBJECT* decals[kVorraspDecals];
    uint32_t* decalColours; // the four vertex colours all decals share
    OBJECT* vent;
    OBJECT* leverBase;
    OBJECT* leverHandle;
    SpriteRecord* signal;
    OBJECT* liftFrame; // the sky lift's back wall, standing on its origin
    OBJECT* liftCar;   // the car, whose floor lies kVorraspLiftCarFloor above its origin
    OBJECT* liftTop;   // the crossbar over the back wall
    OBJECT* crane;     // the slewing crane: a jib along x (its ends 210 out) on a mast down to the deck
    OBJECT* craneLand; // its land: the mast
};
const VorraspArt& GetVorraspArt();

// The frame counts of part motions 1..10.
inline constexpr int32_t kVorraspMotionFrames[kVorraspPartMotions] = {80, 120, 150, 60, 60,
                                                                      80, 20,  30,  15, 20};
