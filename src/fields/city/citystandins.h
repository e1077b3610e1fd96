// Calls of the city field into its townspeople, street traffic and hotel doors.
#pragma once
#include <cstdint>

// The field's message file and people set-up, run once by the master task on entry.
void QMPeopleSetup();
// Starts the street traffic of area 0 or 3.
void QMTrafficStart(int32_t area);
// The state of the hotel's pool door in area 4: 0 closed.
int32_t QMPoolDoorState();
