// Calls of the city field into its hotel doors.
#pragma once
#include <cstdint>

// The state of the hotel's pool door in area 4: 0 closed.
int32_t QMPoolDoorState();
