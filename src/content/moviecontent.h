// The built-in movies: the opening movie of each text language and the eight story movies, each
// two seconds of a picture drawn here (rings spreading over a sky of the movie's own colour, with the
// movie's number) and a tune of its own. The build's sound step hands the frames and the sound to the
// movie encoder that tools/setup installs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kMovieWidth = 640;
inline constexpr int32_t kMovieHeight = 480;
inline constexpr int32_t kMovieFrameRate = 30;
inline constexpr int32_t kMovieFrames = 60;

// A movie file of the movie table: the game path the player opens (".sfd") and a number choosing its
// picture and tune.
struct MovieContentFile {
    std::string gamePath;
    int32_t number;
};
// The movie table's files: both openings, then movies 1 to 8.
std::vector<MovieContentFile> MovieContentFiles();

// Frame `frame` (0..kMovieFrames-1) of movie `number` as RGB rows, kMovieWidth x kMovieHeight.
void DrawMovieFrame(int32_t number, int32_t frame, std::vector<uint8_t>& rgb);

// The movie's sound: mono 16-bit at kSynthRate, as long as its frames.
std::vector<int16_t> MovieSoundtrack(int32_t number);
