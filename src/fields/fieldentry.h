// The hub fields' entrance routines.
#pragma once
#include <cstdint>

struct TaskWork;

// Places the player for the current entrance of hub-field level 26-29 or 32-34.
void RunFieldEntrance(int32_t level, TaskWork* work);

// The field's cutscene hook in hub-field level 26-29 or 32-34: 1 when a cutscene hands control back,
// 0 when one begins.
void RunFieldEventHook(int32_t level, int32_t start);

// The other hub fields' cutscene hooks, run by RunFieldEventHook: End frees the field's hint actors when a
// cutscene begins, Start makes the current act's again when the cutscene hands control back.
void FKFieldEventStart(); // fortress outside, level 29
void FKFieldEventEnd();
void FKInsideEventStart(); // fortress inside, level 32
void FKInsideEventEnd();
void JDFieldEventStart(); // jungle, level 33
void JDFieldEventEnd();
void PastFieldEventStart(); // past, level 34
void PastFieldEventEnd();
