// The race's celebration models: the five course jewels of the prize and the five confetti pieces.
// Linked data, built on first use and kept for the process; deterministic.
#pragma once
#include <cstdint>

struct OBJECT;

// Course 0-4's jewel, null outside.
OBJECT* RaceJewelObject(int32_t course);
// Confetti piece 0-4, null outside.
OBJECT* RaceConfettiObject(int32_t n);
