// Event 0x033: Grauvik demands the purple gem in the jungle field and his battle machine charges.
#pragma once
#include <cstdint>

struct Task;

void ev0033_main(int32_t phase);
// The marker actor the camera aims at while the event holds it, or null.
Task* ev0033_GetMarker();
