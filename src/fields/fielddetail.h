// The hub fields' model detail level.
#pragma once
#include <cstdint>

// Applies the detail level to the hub fields' models (level 0 leaves their draw flags as they are).
void ApplyFieldModelDetail(int32_t level);
