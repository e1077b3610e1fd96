// The built-in content of level 2, the valley of strong winds: the land of its three acts, its skies, the
// whirlwind and what it tears away, and the goal gem. Act 0 is a valley floor from the start along +x,
// across two gaps spanned by bridges, then bending down toward the whirlwind's end point; act 1 a ledge at
// the foot of a rising wind stream; act 2 a course straight ahead to the gem, with a lower course for
// character 2's race and, far off, two land pieces drawn by display group (masks 1 and 2). Every
// character's start stands on land. Built once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kThimbrayLevel = 2;
inline constexpr int32_t kThimbrayActs = 3;
// The objects' archive, which the land's textures come from too, and its size.
inline constexpr char kThimbrayObjectArchive[] = "OBJ_THIMBRAY";
inline constexpr uint32_t kThimbrayLandTextures = 64;
// The three skies' archives.
struct ThimbraySkyArchive {
    const char* name;
    uint32_t textures;
};
inline constexpr ThimbraySkyArchive kThimbraySkyArchives[3] = {
    {"THIMBRAY_BACK", 4}, {"THIMBRAY_BACK2", 3}, {"THIMBRAY_BACK3", 4}};

// The starts the content is laid out around (character 0; characters 2 and 6 are in the start table).
inline constexpr VECTOR kThimbrayStartAct0{1230.0f, -333.0f, -140.0f};
inline constexpr VECTOR kThimbrayStartAct1{42.0f, 380.0f, -20.0f};
inline constexpr VECTOR kThimbrayStartAct2{1096.0f, 205.0f, -1251.0f};
inline constexpr VECTOR kThimbrayKipoStartAct2{1093.0f, -158.0f, -1254.0f};
// Character 6's act 0 ends in the duel with its rival robot: the start stands at the arena's corner, so
// that the stick held forward runs into the arena (its pad, at the start's height, holds the robot's
// three waypoints), toward the robot waiting on its middle waypoint.
inline constexpr VECTOR kThimbrayDuelRobot{3043.0f, -521.0f, -1460.0f};
inline constexpr VECTOR kThimbrayQ408Starts[3] = {
    {3290.0f, -535.0f, -1213.0f}, {694.0f, -113.0f, -205.0f}, {0.0f, 700.0f, 0.0f}};
// Act 0's valley floor runs from the start along +x to this bend, then on to the whirlwind's end point (and
// along +x as a spur, below); a second arm runs from the start along (-1, 0, -1), the way the stick held
// forward runs from the start.
inline constexpr VECTOR kThimbrayValleyBend{2430.0f, -333.0f, -140.0f};
inline constexpr float kThimbrayForwardArm = 2400.0f;
// Act 2's courses run this far from their starts along (-1, 0, -1), the way the stick held forward runs,
// to a goal gem each.
inline constexpr float kThimbrayAct2Run = 1400.0f;
// The unit direction of the forward arms.
inline constexpr VECTOR kThimbrayForward{-0.70710678f, 0.0f, -0.70710678f};
// Acts 1 and 2 are entered by an act change as well as from the start: their players start facing the
// way on (a facing a is (cos a, 0, sin a)), along kThimbrayForward, and character 6 on act 1 along his
// stream, across it; the acts' cameras start at the player's back.
inline constexpr int32_t kThimbrayForwardAngle = 0xA000;
inline constexpr int32_t kThimbraySideAngle = 0xE000;
// Two gaps cut across the valley's +x arm, each one land tile wide, the full width of the arm: a hanging
// bridge "O TURI1" spans the first, a breaking bridge "O TURIBR" the second (both decks 101.81 long, laid
// along +x from just short of the gap's near edge at the start's height).
inline constexpr float kThimbrayHangingGapX = 1500.0f;
inline constexpr float kThimbrayBreakingGapX = 2300.0f;
inline constexpr float kThimbrayGapWidth = 100.0f;
inline constexpr float kThimbrayBridgeOverlap = 0.9f;
// The breaking bridge's deck falls toward its far end, and the column of tiles beyond its gap lies this
// much lower (the deck's fall, content/bridgeart.h).
inline constexpr float kThimbrayBreakingBankDrop = 8.0f;
// Past the bend the valley goes on along +x as a spur to kThimbraySpurEndX: first a gap of two columns
// spanned by the long breaking bridge "O TURIBR2" (laid along +x from just short of the gap, at the
// road's height), whose two slopes under the far half of its deck lead down to the rest of the spur,
// kThimbraySpurBankDrop lower; there a gap of one column that the target bridge "O Q408BR" spans.
inline constexpr float kThimbrayLongGapX = 3300.0f;
inline constexpr int32_t kThimbrayLongGapColumns = 2;
inline constexpr float kThimbraySpurBankDrop = 47.0f;
inline constexpr float kThimbrayTargetGapX = 3800.0f;
inline constexpr float kThimbraySpurEndX = 4200.0f;

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildThimbrayLand(int32_t act);

// A part (a one-node tree) with the offset it sits at within its broken object.
struct ThimbrayPiece {
    OBJECT* part;
    VECTOR offset;
};
inline constexpr int32_t kThimbraySkyAct0 = 5;
inline constexpr int32_t kThimbrayCloudLayers = 3;
inline constexpr int32_t kThimbraySkyAct2 = 4;
inline constexpr int32_t kThimbrayCloudPieces = 10;
inline constexpr int32_t kThimbrayHutPieces = 18;
inline constexpr int32_t kThimbrayRockPieces = 5;
inline constexpr int32_t kThimbrayLeaves = 3;
inline constexpr int32_t kThimbraySpiralPieces = 10;

struct ThimbrayArt {
    OBJECT* skyAct0[kThimbraySkyAct0];
    OBJECT* cloudLayers[kThimbrayCloudLayers]; // act 1
    OBJECT* skyAct2[kThimbraySkyAct2];
    TEXLIST* skyTexLists[3]; // "THIMBRAY_BACK", "THIMBRAY_BACK2", "THIMBRAY_BACK3"
    OBJECT* approachFunnel;  // the dark funnel about the camera near act 0's end
    OBJECT* gems[3];
    TEXLIST* gemTexList;
    OBJECT* gemShine[2];
    OBJECT* whirlwindLayers[3];
    OBJECT* cloudPieces[kThimbrayCloudPieces];
    MODEL* stageDebris[3];
    MODEL* commonDebris;
    OBJECT* huts[4]; // 0 the default hut (also the flying bundle), 1-3 by the hut's scale x
    ThimbrayPiece hutPieces[kThimbrayHutPieces];
    OBJECT* rocks[2];
    ThimbrayPiece rockPieces[kThimbrayRockPieces];
    OBJECT* leaves[kThimbrayLeaves];             // the wind's three leaf models
    OBJECT* spiralPieces[kThimbraySpiralPieces]; // the rising leaf spirals
    OBJECT* trampolineSprings[2];                // the spring drawn stretched, and squashed
    OBJECT* trampolineBase;
    OBJECT* ball;
    OBJECT* vane[3];       // the base, the vane turned by its heading, the propeller under it
    OBJECT* turners[4];    // "O SAKUC", "O HANEA", "O HANEB", "O BIGFLO": a base, its first child turns
    OBJECT* twinTurner[3]; // the base and its two turning parts
    OBJECT* gate[4];       // the base, two parts turning about Y, one about Z
    ACTION* tree;          // "O TREEM"
    ACTION* sway;          // "O YURE"
    OBJECT* dandelion[3];  // the stem, the head, one seed
    OBJECT* puffPlant[2];  // the stem, a puff
    ACTION* eagle;         // the flying action
    // The scenery: flowers (2), cubes (3), the islet, the big land piece and the stone bridge, upright
    // panels (large, small), grass, stones (2) and fences (2).
    OBJECT* flowers[2];
    OBJECT* cubes[3];
    OBJECT* islet;
    OBJECT* bigLand;
    OBJECT* stoneBridge;
    OBJECT* panels[2];
    OBJECT* grass;
    OBJECT* stones[2];
    OBJECT* fences[2];
};
const ThimbrayArt& GetThimbrayArt();

struct PathRecord;
// The wind's paths of an act (a null-ended list; empty for act 0 and other acts): act 1 a stream rising
// from each start ledge (character 0's from just ahead of its start along kThimbrayForward, up past
// kThimbrayStreamTop), act 2 two streams beside the courses and the ride path near its catch point.
const PathRecord* const* GetThimbrayActPaths(int32_t act);
// Where act 1's streams end, above the act's end height.
inline constexpr float kThimbrayStreamTop = 2450.0f;
// How far ahead of character 0's act 1 start its stream begins.
inline constexpr float kThimbrayStreamAhead = 60.0f;
