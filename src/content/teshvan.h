// The built-in content of level 7, the temple in the jungle: the land of its three acts, the starts, the
// fixed places its objects and its control use, the paths of acts 0 and 1 and the stage's own models.
// Act 0 is a courtyard from the start to the exit; act 1 the dark halls, with the act's start beside its
// exit, the hall floor round the light point, the slide's top and the boulder's and carry path's run;
// act 2 a terrace from the start to the stage's goal. The way on from every start runs along (-1, 0, -1),
// the way the stick held forward runs. Built once, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "collision/landtable.h"
#include "lib3d/types.h"

struct PathRecord;
struct StartPosition;

inline constexpr int32_t kTeshvanLevel = 7;
inline constexpr int32_t kTeshvanActs = 3;
inline constexpr char kTeshvanLandArchive[] = "OBJ_TESHVAN";
inline constexpr uint32_t kTeshvanLandTextures = 82;
inline constexpr char kTeshvanSkyArchive[] = "BG_TESHVAN";
inline constexpr uint32_t kTeshvanSkyTextures = 2;

// The exits of acts 0 and 1 and their reach.
inline constexpr VECTOR kTeshvanExitAct0{6111.0f, -2445.0f, 1333.0f};
inline constexpr float kTeshvanExitAct0Radius = 40.0f;
inline constexpr VECTOR kTeshvanExitAct1{6441.0f, -2421.0f, 1162.0f};
inline constexpr float kTeshvanExitAct1Radius = 50.0f;
// The starts: 300 behind each exit (and act 2's goal) on the way on.
inline constexpr float kTeshvanRunUp = 212.1f;
inline constexpr VECTOR kTeshvanStartAct0{kTeshvanExitAct0.x + kTeshvanRunUp, kTeshvanExitAct0.y,
                                          kTeshvanExitAct0.z + kTeshvanRunUp};
inline constexpr VECTOR kTeshvanStartAct1{kTeshvanExitAct1.x + kTeshvanRunUp, kTeshvanExitAct1.y,
                                          kTeshvanExitAct1.z + kTeshvanRunUp};
inline constexpr VECTOR kTeshvanStartAct2{300.0f, 0.0f, 300.0f};
inline constexpr VECTOR kTeshvanGoal{kTeshvanStartAct2.x - kTeshvanRunUp, kTeshvanStartAct2.y,
                                     kTeshvanStartAct2.z - kTeshvanRunUp};
// The players start acts 1 and 2 facing the way on, along (-1, 0, -1) (a facing a is (cos a, 0, sin a)).
inline constexpr int32_t kTeshvanWayAngle = 0xA000;

// Act 1's dark halls: their centre and the light's first point.
inline constexpr VECTOR kTeshvanDarkHallCentre{62.0f, 120.0f, 300.0f};
// Character 3 hunts in the dark hall instead: he starts on its floor by its +x +z corner, and the way
// the stick held forward runs from there (along (-1, 0, -1) under the act's opening camera) crosses the
// floor past the hunt's candidate places, clear of the hall's objects.
inline constexpr VECTOR kTeshvanBrudoStart{kTeshvanDarkHallCentre.x + 130.0f, kTeshvanDarkHallCentre.y,
                                           kTeshvanDarkHallCentre.z + 380.0f};
inline constexpr int32_t kTeshvanBrudoAngle = 0;
inline constexpr VECTOR kTeshvanLightPoint{62.0f, 127.0f, -56.0f};
// The slide's entry box (270 < x < 480, 1660 < z < 1725, y below 140).
inline constexpr float kTeshvanSlideX0 = 270.0f, kTeshvanSlideX1 = 480.0f;
inline constexpr float kTeshvanSlideZ0 = 1660.0f, kTeshvanSlideZ1 = 1725.0f, kTeshvanSlideTopY = 140.0f;
inline constexpr int32_t kTeshvanSlidePoints = 81;
inline constexpr float kTeshvanSlideLength = 2568.2f;
// The carry path's first placement, and its points.
inline constexpr VECTOR kTeshvanCarryStart{6950.0f, -2440.0f, 993.0f};
inline constexpr int32_t kTeshvanCarryPoints = 55;
// The boulder's path (longer than the boulder ever rolls, 5755).
inline constexpr VECTOR kTeshvanBoulderStart{1500.0f, 0.0f, 3000.0f};
inline constexpr float kTeshvanBoulderPathLength = 6000.0f;
// Act 0's pool and its pads.
inline constexpr VECTOR kTeshvanPool{5599.5f, -2679.0f, 1355.0f};
// The rune door's buttons: the door's frame and the three buttons' places and yaws.
struct TeshvanPlace {
    VECTOR position;
    int16_t yaw;
};
inline constexpr VECTOR kTeshvanRuneDoorFrame{6004.0f, -2426.0f, 1332.0f};
inline constexpr TeshvanPlace kTeshvanRuneButtons[3] = {
    {{5900.0f, -2445.0f, 1260.0f}, 0}, {{5900.0f, -2445.0f, 1400.0f}, 0}, {{5860.0f, -2445.0f, 1330.0f}, 0}};

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildTeshvanLand(int32_t act);
// A character's own start row (character 3, act 1), or null: the others start on the shared rows.
const StartPosition* GetTeshvanStart(int32_t character, int32_t act);
// The path list of an act (null-ended): act 0 two path-action paths and the floating chain, act 1 the
// boulder, the carry path and the slide; null for another act.
const PathRecord* const* GetTeshvanActPaths(int32_t act);

inline constexpr int32_t kTeshvanAct0AnimGroups = 4, kTeshvanAct1AnimGroups = 9;
// The animated textures of acts 0 and 1 run from these numbers through 14 textures of the land archive;
// the act's first land entries (one a group) are the strips that show them.
inline constexpr uint8_t kTeshvanAct0FirstTexture = 47, kTeshvanAct1FirstTexture = 68;
inline constexpr int32_t kTeshvanAnimTextures = 14;
inline constexpr int32_t kTeshvanSurfaceFrames = 13;

// One group of a texture animator's table: the model whose materials take the texture number, the
// materials, the first texture number and the frames each texture stays.
struct TeshvanAnimGroup {
    OBJECT* object;
    uint8_t materialCount;
    uint8_t materials[3];
    uint8_t firstTexture;
    uint8_t pad;
    int16_t framesPerTexture;
};

struct TeshvanArt {
    OBJECT* skies[2];    // the sky dome's two models
    TEXLIST* skyTexList; // "BG_TESHVAN"
    TEXLIST* objectTexList;
    TeshvanAnimGroup act0Groups[kTeshvanAct0AnimGroups];
    TeshvanAnimGroup act1Groups[kTeshvanAct1AnimGroups];
    OBJECT* surface;    // act 2's water surface, material 0 cycling through textures 0-12
    MODEL* mirrorStand; // "O RMIRROR"
    MODEL* mirrorFace;
    OBJECT* bigMirror; // "O BIGMR"
    MODEL* lightShaft; // "O FOG_LI"
    MODEL* pillar;     // "O HOGHASIRA"
    MODEL* torch;      // "O_MRSNA"
    MODEL* switchBase; // "AokiSwitch": land template
    OBJECT* switchLand;
    MODEL* switchButton;
    MODEL* runeDoor; // "O SW DOOR" and "O SW DOOR X"
    MODEL* runeFrame;
    MODEL* runeButton;
    MODEL* bow; // "BurningBow"
    MODEL* arrow;
    MODEL* spikeBlock; // "TogedaiUD", "TogedaiD"
    MODEL* gate;       // "Gate"
    MODEL* spikes;     // "Toge"
    MODEL* boulder;
    MODEL* cube;          // "TurnCube"
    MODEL* solids[4];     // "Hasira1", "Hasira2", "Sekicyuu", "Terasu"
    OBJECT* footholds[5]; // "Ashiba01" to "Ashiba03", "Ashikabe01", "Ashikabe02": land templates
    OBJECT* jumpPlatform; // "LostJumpdai": land template
    OBJECT* floating;     // "UkiUki": land template
    OBJECT* cliffGrass;   // "GakeKusa"
    OBJECT* lamp;         // "O RLIGHT"
    ACTION* grass[3];     // "KusaA" to "KusaC": eight frames of sway
    OBJECT* drum;         // "O RRAF": land template
    MODEL* drumSpikes[2]; // its two spike models
    MODEL* blockParts[6]; // "O BROOBJ": parts 1-6 (the last five fly apart)
    VECTOR blockOffsets[6];
    MODEL* boxPieces[6]; // "HakoAF"
    MODEL* statue;       // "HebiZou", "HebiZouL", "HebiZouR"
    MODEL* statueBase;
    MODEL* statuePieces[9];
    OBJECT* snakeGateLand; // "HebiGate": land template
    ACTION* snakeGate;     // its opening motion, 100 frames
    MODEL* panel;          // "O TPANEL": its second material shows the active texture
    OBJECT* panelLand;
    MODEL* panelGlow;
    MODEL* glowRing;
    MODEL* pressSwitch; // "O TSWITCH"
    MODEL* waterfall;   // "O TAKI": its texture points scroll down
    OBJECT* poolLand;   // "O Suimen": the water surface, a land template
    MODEL* poolWater;
    MODEL* poolPad;
    MODEL* tap;         // "O TAP"
    MODEL* tapWater;    // its running water: every corner's u scrolls
    MODEL* undergrowth; // "Shitakusa"
    MODEL* leaf;
};
const TeshvanArt& GetTeshvanArt();
