// Small movies made by the tests themselves: MPEG-1 program streams (the container of the game's
// movie files) with a flat-coloured video track and, when asked, an MP2 tone.
#pragma once

#include <cstdint>
#include <string>

struct TestMovieDesc {
    int frames = 25;
    int width = 160;
    int height = 120;
    int fps = 25;
    uint8_t y = 81, u = 90, v = 240; // red
    bool audio = true;
};

// Writes the movie; false (with a test failure message) when the encoders or the muxer refuse.
bool WriteTestMovie(const std::string& path, const TestMovieDesc& shape);
