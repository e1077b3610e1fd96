// The sound output: one SDL audio device (16-bit stereo, 48000 Hz, else 44100 Hz) whose callback
// renders the process mixer. The sound device set-up opens and closes it; everything else only
// talks to the mixer. All functions are for the game thread.
#pragma once

#include <cstdint>

#include "host/audiomixer.h"

namespace host {

// The mixer every player feeds. It exists for the whole run, also while no device is open (it is
// then rendered by nobody, or by tests calling Render themselves).
Mixer& OutputMixer();

// Opens the default output device. wanted = false (the configured "no output" device) opens
// nothing. A failed open is retried once after yielding. Returns true when a device is open; the
// device starts paused (see StartAudioOutput).
bool OpenAudioOutput(bool wanted);

// Starts or holds the callback (the device plays silence while held).
void StartAudioOutput();
void HoldAudioOutput();

// Closes the device; nothing when none is open.
void CloseAudioOutput();

// True while a device is open.
bool AudioOutputOpen();

// The sample rate of the open device, or 0.
int AudioOutputRate();

} // namespace host
