// The market's scenery ("PomiMarketObj"): the shopkeeper, the counter's goods stand and the lamp over the
// counter, jointed models with their motions, the shared shell of the shell hats, and the object list
// their draws need. Generated, deterministic.
#pragma once
#include <cstdint>
#include <string>

#include "lib3d/types.h"

inline constexpr const char* kMarketObjectArchive = "PomiMarketObj";
inline constexpr uint32_t kMarketObjectPictures = 1;

// Scenery pieces, each with motions 0-2 (the lamp only 0).
enum : int32_t {
    MarketKeeper = 0,
    MarketStand = 1,
    MarketLamp = 2,
    MarketSceneryCount = 3,
};
inline constexpr int32_t kMarketMotions = 3;

OBJECT* MarketSceneryModel(int32_t piece);
// The market data's shared shell, the look of every hat from index 16 on (a hatched egg's shell, each
// drawn in its egg's colour kind): a cup with a broken rim, 2.4 across, its underside 0.4 below the origin
// and its points 1.0 above.
MODEL* MarketShellModel();
// Motion m (0-2) of the piece with `frames` frames.
MOTION* MarketSceneryMotion(int32_t piece, int32_t m, int32_t frames);

// Writes the object list into the folder; false when it cannot be written.
bool WriteMarketSceneryArt(const std::string& folder);
