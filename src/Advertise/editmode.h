// The object edit mode of the front end.
#pragma once
#include <cstdint>

// 1 while objects are being edited; this build has no editor, so it answers 0.
int32_t IsEditMode();
