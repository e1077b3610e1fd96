// The built-in music: every track of the music table as an ADX stream, a short tune of its own per
// track (key, mode, tempo, melody, bass and drums drawn from the track's name). Looping tracks are a
// one-bar lead-in and a body the loop points enclose; tracks played once are a two-bar phrase ending
// on the key note. Written by the build's sound step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A track's samples (mono, kSynthRate) and its loop points (0, 0 when it plays once).
struct MusicTune {
    std::vector<int16_t> samples;
    int64_t loopStart = 0, loopEnd = 0;
};
MusicTune ComposeTune(const std::string& stem, bool loops);

// Writes every track into "<root>/SoundData/BGM/WMA" as "<stem>.adx" in lower case; false when a file
// cannot be written.
bool WriteMusicTracks(const std::string& root);
