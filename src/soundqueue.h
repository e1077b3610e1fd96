// The sound-effect queue and its channel layer.
#pragma once
#include <cstdint>

// Clears the two request words, every slot's remaining life and the recent-request list.
void ResetSoundRequests();

// Ends every entry and stops its channel; returns 0.
int32_t StopAllSE();

// Stops a channel (-1 every channel).
void StopSEChannel(int32_t channel);

// Once per frame after the frame's logic: starts, moves and ends the queued sounds.
void UpdateSoundQueue();

// Positional sound on (1) or off.
void SetPositionalMode(int32_t on);

// Window deactivation and reactivation: channels muted or restored; slot sounds paused or resumed.
void MuteSEChannels();
void RestoreSEChannels();
void AudioPauseAll();
void AudioResumeAll();
