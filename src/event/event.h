// The cutscene engine: event table, loading and playback of cutscene scripts.
#pragma once

// Forgets the event sound-slot table (count and pointer to 0) without freeing it: the table lives in the
// game heap, which is being reset. Called by GameHeapInit.
void EV_ResetSoundSlots();

// Clears the current-subtitle word (the full reset between top-level modes).
void ClearCurrentSubtitle();

// Releases the texture lists the engine queued for release; once per frame from the main loop.
void ReleaseQueuedEventTexLists();
