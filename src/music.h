// Music and voices.
#pragma once
#include <cstdint>

// Remembers the voice level and lowers it by `amount` when it is greater (0 only records it).
void AdjustVoiceLevel(int32_t amount);

// Puts back the voice level remembered by AdjustVoiceLevel.
void RestoreVoiceLevel();

// Stops stream 0 (music) or 1 (voice).
void StopStream(int32_t stream);

// Creates and releases the music and voice stream holders.
void CreateStreamHolders();
void ReleaseStreamHolders();

// Frees the music task.
void FreeBGMTask();
