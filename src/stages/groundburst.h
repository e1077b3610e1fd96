// The burst of ground particles a fast board throws up on snow and ice.
#pragma once

#include <cstdint>

// 17 particles at player n while it is on the ground and faster than 4.
void CreatePlayerGroundBurst(int32_t player);
