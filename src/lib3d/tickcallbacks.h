// The system tick's callback list: up to 32 per-frame services that the platform layer registers at
// start-up, and one tick hook. The system tick runs them once per frame, in list order.
#pragma once
#include <cstdint>

using TickCallback = void (*)();

// Appends a callback (no duplicate check). A full list of 32 refuses further entries.
void AddTickCallback(TickCallback callback);

// Removes the first entry equal to `callback` by moving the last entry into its place; returns the
// position where it was found, or the count when it was not found.
int32_t RemoveTickCallback(TickCallback callback);

// Empties the list.
void ClearTickCallbacks();

// Sets the hook run after the list (null: none).
void SetTickHook(TickCallback hook);

// Calls the listed callbacks in list order, then the hook when set. Called by the system tick.
void RunTickCallbacks();
