// The cutscene engine: event table, loading and playback of cutscene scripts.
#pragma once

// Forgets the event sound-slot table (count and pointer to 0) without freeing it: the table lives in the
// game heap, which is being reset. Called by GameHeapInit.
void EV_ResetSoundSlots();
