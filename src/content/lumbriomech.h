// The built-in look of the gaming hall's mechanisms: the breakable statue (display, glow and land trees,
// its 168 piece nodes, the six rubble heaps) and the golden statue's build stages, the gold heap with its
// two scrolling surfaces, the two shutter kinds, the three motion doors, the switch flap and the swinging
// arm, the spinning reel with its lamp flip-book, the three turning tubes, the ring-collecting hand (its
// fingers are nodes 10 and 11), the counter board, the gold barrier, the gold coin, the shower water,
// the water drop sprite, the updraft fan with its pieces, the two buzzing lights, a flip-book neon and a
// moving pole.
// Linked data: built on the first request, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpriteRecord;
struct TexSwapEntry;
struct UvFrameEntry;
struct UvScrollEntry;

inline constexpr int32_t kStatuePieces = 168;
inline constexpr int32_t kStatueRubble = 6;
inline constexpr int32_t kGoldStatueStages = 5;
inline constexpr int32_t kReelPictures = 3;
inline constexpr int32_t kTubeKinds = 3;
inline constexpr int32_t kMotionDoorKinds = 3;
inline constexpr int32_t kShutterKinds = 2;
inline constexpr int32_t kNeonSets = 3;
inline constexpr int32_t kNeonPictures = 3;
// The neon's UV step for pictures 1-3, and per set whether it steps in v (set 0 steps in u).
inline constexpr uint16_t kNeonSteps[kNeonPictures] = {64, 128, 194};
inline constexpr bool kNeonStepsV[kNeonSets] = {false, true, true};
inline constexpr int32_t kPoleFrames = 60;
inline constexpr int32_t kPoleUpper = 1;
inline constexpr int32_t kPoleLower = 2;
inline constexpr int32_t kHandFingerA = 10;
inline constexpr int32_t kHandFingerB = 11;
// The board model's materials: the lamp and the thousands, ones, hundreds and tens digits.
inline constexpr int32_t kBoardLampMaterial = 4;
inline constexpr int32_t kBoardThousandsMaterial = 6;
inline constexpr int32_t kBoardOnesMaterial = 7;
inline constexpr int32_t kBoardHundredsMaterial = 8;
inline constexpr int32_t kBoardTensMaterial = 9;
inline constexpr int32_t kBoardFlashPoints = 18;
// Height of the breakable statue's origin above its floor (its base stands at -156).
inline constexpr float kStatueOriginHeight = 156.0f;

// Where Torvo's gold barrier stands in the hall (the barrier tree is placed there, unturned): across the
// passage beyond the gold heap that the gold wall also closes.
inline constexpr VECTOR kLumbrioGoldBarrier{260.0f, -201.0f, -260.0f};

struct LumbrioMechArt {
    OBJECT* statue;                      // display tree
    OBJECT* statueGlow;                  // drawn over it while it stands
    OBJECT* statueLand;                  // what a player climbs
    OBJECT* statuePieces[kStatuePieces]; // each piece starts at its node's position
    OBJECT* rubble[kStatueRubble];
    OBJECT* goldStatue[kGoldStatueStages][2]; // stage 0 draws nothing, stage 4 one model
    OBJECT* heap;
    UvScrollEntry* heapScroll; // two entries
    OBJECT* shutters[kShutterKinds];
    ACTION* doors[kMotionDoorKinds]; // "O TSDOOR", "O SRDOOR", "O KKDOOR": the leaves are nodes 0 and 1
    ACTION* flap;                    // node 1 the flap
    ACTION* arm;                     // node 0 the arm
    MODEL* reelPost;
    OBJECT* reel;
    UvFrameEntry* reelFrames; // one entry a picture
    MODEL* tubeBase[kTubeKinds];
    OBJECT* tubeTurn[kTubeKinds];
    ACTION* hand;
    OBJECT* boardPanel; // holds the board model
    MODEL* board;
    UvFrameEntry* boardFlash; // one entry of 18 points, u step 128
    OBJECT* barrier;
    OBJECT* coin;
    // The lower area's lion: pad A (-x side), pad B (+x side), the centre part, the body and the eyes as
    // a chain of siblings, the moving ones at height 0 at rest; two flash entries on the eyes.
    OBJECT* lion;
    UvFrameEntry* lionFlash;
    // The shower's water: two polygon sets of 12 texture points each, hanging below the spray origin.
    OBJECT* showerWater;
    SpriteRecord* waterDrop; // one picture of the hall list
    OBJECT* fan;             // the lower area's updraft fan, its base at the origin
    OBJECT* fanPiece;        // one of the pieces it whirls, about 1 across
    // The buzzing lights "O LHTG" and "O LHTR": a model each and two swap entries on its material
    // (entry 0 texture 16, lit; entry 1 texture 15, dark).
    OBJECT* buzzLights[2];
    TexSwapEntry* buzzLightSwaps[2];
    // The neon "O M1FNEO": three polygon sets and a flip-book of 3 entries a picture for pictures 1-3
    // (steps kNeonSteps, in u for set 0 and in v for sets 1 and 2).
    OBJECT* neon;
    // The pole "O KAZA": under an empty root, node kPoleUpper its upper half and node kPoleLower its
    // lower half, moving apart and together over kPoleFrames frames.
    ACTION* pole;
    UvFrameEntry* neonFrames;
};
inline constexpr int32_t kLionNodes = 5;
inline constexpr int32_t kLionFlashEntries = 2;
const LumbrioMechArt& GetLumbrioMechArt();
