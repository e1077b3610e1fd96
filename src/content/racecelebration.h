// The race's models: the five course jewels of the prize, the five confetti pieces and course 0's ball.
// Linked data, built on first use and kept for the process; deterministic.
#pragma once
#include <cstdint>

struct OBJECT;

// Course 0-4's jewel, null outside.
OBJECT* RaceJewelObject(int32_t course);
// Course 0's ball.
OBJECT* RaceBallObject();
// Confetti piece 0-4, null outside.
OBJECT* RaceConfettiObject(int32_t n);
