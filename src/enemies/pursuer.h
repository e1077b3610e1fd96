// The pursuing robot, as the other subsystems start it.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// The pursuing robot's start record.
struct PursuerStartRecord {
    int32_t kind = 0; // 0, 1 or 2
    VECTOR point = {};
    VECTOR point2 = {};
};
// The pursuing robot (level 3), only while the current character is 5 and player 0 exists; null
// otherwise or when no task is free. Its stop bit is bit 0 of its TaskWork userByte.
Task* SpawnPursuerRobotTask(const PursuerStartRecord* record);
