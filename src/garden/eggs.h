// Garden eggs.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct PomiRecord;

// The egg task of a type-1 record (parent may be null); null when none is made.
Task* al_createegg(Task* parent, PomiRecord* record, int32_t copy, const VECTOR* position, int32_t heading);
