#include "bosses/nyrubody.h"

// Play mode, next entry, link speed and frame speed of each row; the actions come with the battle.
ActionEntry Nyru2MotionList[kNyru2MotionCount] = {
    {nullptr, 0, 3, 0, 0, 1.0f, 0.5f},     // stand
    {nullptr, 0, 3, 1, 0, 1.0f, 0.5f},     // walk
    {nullptr, 0, 10, 2, 0, 1.0f, 0.5f},    // hit: the stand, its frame from the play ratio
    {nullptr, 0, 4, 4, 0, 0.125f, 0.5f},   // brain shot start
    {nullptr, 0, 4, 5, 0, 0.125f, 0.5f},   // brain shot
    {nullptr, 0, 4, 4, 0, 1.0f, 0.5f},     // brain shot end
    {nullptr, 0, 3, 6, 0, 0.125f, 0.5f},   // arm strike, right
    {nullptr, 0, 3, 7, 0, 0.125f, 0.5f},   // arm strike, left
    {nullptr, 0, 15, 9, 0, 0.25f, 1.0f},   // barrier
    {nullptr, 0, 15, 0, 0, 0.25f, 1.0f},   // barrier end
    {nullptr, 0, 15, 11, 0, 0.125f, 0.5f}, // leap
    {nullptr, 0, 15, 0, 0, 1.0f, 0.5f},    // landing
    {nullptr, 0, 3, 0, 0, 0.125f, 0.5f},   // arm strike wind-up
    {nullptr, 0, 15, 0, 0, 0.125f, 0.5f},  // the landing again, for cutscenes
};
