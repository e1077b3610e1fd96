// The full-screen movie player: PlayMoviePlaylist takes over the frame loop (with its own message
// pump) until the movies of one playlist have played or been skipped. Each decoded frame is drawn
// over the whole back buffer with a black overlay for the fades. Called by the front end's movie
// sequence; while it runs no tasks run and the sound-effect queue stands still.
//
// The fades follow the movie clock and the frame count; a skip (START or A newly pressed on pad 0)
// ends the movie in the frame of the press. Game thread only.
#pragma once

#include <cstdint>
#include <string>

class MovieDevice;
struct MovieStream;

// A row of the movie table (movies 0 to 8, all 640 x 480).
struct MovieTableRow {
    const char* file;     // the ".mpg" name; the file opened ends in "sfd"
    int32_t fadeKind;     // 0 no fade-in, 1 fades, 2 a slow fade-out
    int32_t fadeOutFrame; // frame count at which the fade-out starts (2147483647 never)
    int32_t width;
    int32_t height;
};

// The movie's row; movie 0 is the opening movie of the text language (Japanese or the others).
// Movies outside 0..8 give null.
const MovieTableRow* GetMovieTableRow(int32_t movie);

// Fade states.
enum : int32_t {
    kFadeIn = 0,
    kFadeShowing = 1,
    kFadeOut = 2,
    kFadeDone = 3,
    kFadeSkipStart = 4,
    kFadeSkip = 5,
};

struct MoviePlayerState {
    MovieDevice* movieDevice = nullptr;
    MovieStream* movieStream = nullptr;
    int32_t currentMovie = 0;
    int32_t startMs = 0;     // clock time at the movie's start
    int32_t elapsedCs = 0;   // hundredths of a second since the start
    int32_t frameCount = -1; // frames shown, -1 before the first
    int32_t fadeState = kFadeIn;
    int32_t fadeValue = 0; // 0 black .. 255 clear; the overlay's alpha is 255 - fadeValue
    int32_t fadeStartFrame = 0;
    int32_t skipRequested = 0;
    int32_t backgroundState = 1; // 1 active, 0 background
    int32_t backgroundKnown = 0; // the first frame only records the state
    int32_t playlist = 0;
};

// The player's process-wide state (read by tests and the fade step).
MoviePlayerState& GetMoviePlayerState();

// Plays playlist n (0 to 8; playlist n holds movie n). Returns 1 for playlist 0 and 0 for the
// others, whether the movies played, were skipped or could not be opened.
int32_t PlayMoviePlaylist(int32_t n);

// Opens the movie file `name` with its last three characters replaced by "sfd", releasing the
// previous stream. False when no stream can be made (no sound output) or the file does not open.
bool OpenMovie(const std::string& name);

// The fade of the current movie, run each frame after its picture is drawn, at clock time nowMs.
// True when a skip fade has finished.
bool RunMovieFade(int32_t nowMs);

// The player's clock in milliseconds (created on first use).
int32_t MovieClockMs();
