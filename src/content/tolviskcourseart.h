// The built-in look of level 1's course objects: the toppling rocks and the rock arch with their piece
// tables, the pier sections and their planks, the waterfall curtain, the fish, the elastic band, the gulls,
// the jump ramp, the rocking stone and the stamper. Generated boxes and strips; made on the first request
// and kept for the process (linked data). Deterministic.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// One part record: the part's tree and its offset from the whole object's origin.
struct CoursePart {
    OBJECT* object = nullptr;
    VECTOR offset = {};
};

// A rock's part table (kind 0 or 1): entry 0 the whole rock, then 9 (kind 0) or 10 (kind 1) pieces. The
// count includes entry 0; null and 0 for another kind.
const CoursePart* GetRockParts(int32_t kind, int32_t* count);
// The arch body (drawn 110 above the arch) and its 7 pieces (offsets from the body).
OBJECT* GetArchBody();
const CoursePart* GetArchPieces(int32_t* count);
inline constexpr int32_t kArchPieceCount = 7;

// A pier section (kind 0 or 1): its land tree (the deck, its top 1 above the origin) and its plank table
// (entry 0 the whole section, then 25 planks for kind 0, 24 for kind 1; the count includes entry 0).
OBJECT* GetPierSection(int32_t kind);
const CoursePart* GetPierPlanks(int32_t kind, int32_t* count);

// The waterfall curtain: three polygon sets (one strip each) of 50 texture coordinate pairs.
inline constexpr int32_t kWaterfallSets = 3;
inline constexpr int32_t kWaterfallUvPairs = 50;
MODEL* GetWaterfallModel();
// The fall speed shared by every waterfall.
inline constexpr uint8_t kWaterfallFallSpeed = 10;

// The fish of kind 1-3 (null for another kind).
MODEL* GetFishModel(int32_t kind);

// The band's frame (two posts) and the band: its first 15 points (three rows of five along z, at
// z = -34, -17, 0, 17, 34) have a rest shape and a shape stretched 4.95 back along -x at the middle.
inline constexpr int32_t kBandPoints = 15;
OBJECT* GetBandFrame();
MODEL* GetBandModel();
const VECTOR* GetBandRestPoints();
const VECTOR* GetBandStretchedPoints();

// The gulls: the flying action of "O KAMOME", and the body and wings of "O KAMOMEL".
ACTION* GetGullAction();
MODEL* GetGullBody();
MODEL* GetGullWing(int32_t side);

// The jump ramp: its land tree (a sloped deck), the side part and the roller with their offsets and angles.
struct RampPart {
    MODEL* model = nullptr;
    VECTOR offset = {};
    ANGLE3 angle = {};
};
OBJECT* GetRampLand();
const RampPart& GetRampSide();
const RampPart& GetRampRoller();

// The rocking stone (a land tree, radius about 23).
OBJECT* GetStoneLand();

// The stamper: the frame, the head (drawn at its offset plus the drop) and the column.
MODEL* GetStamperFrame();
MODEL* GetStamperHead();
VECTOR GetStamperHeadOffset();
MODEL* GetStamperColumn();
