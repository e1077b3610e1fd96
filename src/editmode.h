// The object edit mode.
#pragma once
#include <cstdint>

// 1 while objects are being edited; this build has no editor, so it answers 0.
int32_t IsEditMode();
