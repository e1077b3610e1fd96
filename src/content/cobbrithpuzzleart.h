// The built-in models and tables of level 12's act-1 puzzle: the coloured push boxes and their slot
// table, the box hole (a tree whose four plate nodes the boxes lower; colours c and c + 4 share a plate),
// the screens with their picture list, the bursting screen intact and broken, the rotary key and its
// meter with the bar table, the key gate's shutter, the key lift, the turning bridge's deck, end and base,
// and the dynamite container. Built once, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int32_t kBoxColours = 8;
inline constexpr int32_t kBoxKinds = 4;
inline constexpr int32_t kMeterBars = 6;
inline constexpr int32_t kRoboTvPictures = 138;

// One slot of the box table: its centre (x, y, z) in the world.
struct BoxSlotRow {
    VECTOR centre;
};

struct CobbrithPuzzleArt {
    TEXLIST* boxTexList; // "COBBRITH2"
    OBJECT* boxes[kBoxKinds];
    // The hole: the root node (the land and the rim) with the four plate nodes as its children.
    ACTION* boxHole;
    OBJECT* boxPlates[kBoxKinds];
    // The screen: its set with the noise screen (the screen mesh's four texture coordinates in
    // roboTvNoiseUv), the set without it and the picture quad (its material's texture number is the
    // picture shown), with the picture texture list.
    OBJECT* roboTvNoiseSet;
    MESHSET_UV* roboTvNoiseUv;
    OBJECT* roboTvPictureSet;
    OBJECT* roboTvPicture;
    TEXLIST* pictureTexList;
    // The picture list: lists of texture numbers each ended by -1, the list of lists ended by null.
    const int16_t* const* pictureLists;
    // The bursting screen: a root with sibling nodes, intact; the broken model.
    OBJECT* crashTvIntact;
    OBJECT* crashTvBroken;
    // The small screen: its set and its two screens' texture coordinates, with the corner table.
    OBJECT* subTv;
    MESHSET_UV* subTvUv[2];
    const MESHSET_UV* subTvCorners; // four corners
    // The rotary key: base, handle (its pos the handle's offset from the base), meter body and bars.
    OBJECT* keyBase;
    OBJECT* keyHandle;
    OBJECT* meterBody;
    OBJECT* meterBars[2];
    const float* barLengths; // kMeterBars entries
    // The key gate's shutter (41 wide and 62 high at scale 1, its foot at the origin), the lift.
    OBJECT* gateShutter;
    OBJECT* liftModel;
    OBJECT* liftLand;
    // The bridge: the deck (along +z of its origin), the end piece and base at the pivot.
    OBJECT* bridgeDeck;
    OBJECT* bridgeEnd;
    OBJECT* bridgeBase;
    // The dynamite container: a root with sibling nodes, each a piece when it bursts.
    OBJECT* container;
};
const CobbrithPuzzleArt& GetCobbrithPuzzleArt();

// The slot of colour c (masked to 0..7).
const BoxSlotRow& GetBoxSlot(int32_t colour);
