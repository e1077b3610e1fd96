// Calls of the city field into its street traffic and hotel doors.
#pragma once
#include <cstdint>

// Starts the street traffic of area 0 or 3.
void QMTrafficStart(int32_t area);
// The state of the hotel's pool door in area 4: 0 closed.
int32_t QMPoolDoorState();
