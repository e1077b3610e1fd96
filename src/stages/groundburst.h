// The burst of snow lumps a fast player throws up on snow (level 8's snow spray).
#pragma once

#include <cstdint>

// 17 lumps at player n while it is on the ground and faster than 4 (the caller rolls the chance); nothing
// for a player number outside 0-7 or an absent player.
void CreatePlayerGroundBurst(int32_t player);
