/*
 * Supplies the raw material of the built-in movies: the list of files, the pixels of a frame and
 * the sound. The number in a list entry is what the drawing and the soundtrack take: it seeds the
 * colours, is drawn as a digit and goes into the tune's name. No frame depends on another, so they
 * can be drawn in any order.
 */
#include "content/moviecontent.h"

#include <algorithm>
#include <cmath>

#include "content/musiccontent.h"
#include "content/soundsynth.h"
#include "orv/AppMain.h"
#include "orv/MoviePlayer.h"

namespace {

constexpr int32_t kFadeFrames = 15;
constexpr int32_t kDigitCell = 16;

// 3 x 5 digits, the top row in the high bits.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                  0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// Replaces the last three characters and keeps the dot, so the name passed in must end in a
// three-letter extension.
std::string SfdPath(const char* mpg) {
    std::string path = mpg;
    return path.substr(0, path.size() - 3) + "sfd";
}

} // namespace

std::vector<MovieContentFile> MovieContentFiles() {
    std::vector<MovieContentFile> files;
    // Row 0 is read once under language 0 and once under 1, so the setting itself is changed
    // through this reference and put back before the other rows are read. The second opening gets
    // number 9 because 1 to 8 belong to the story movies.
    int32_t& language = GetScreenSettings().language;
    const int32_t kept = language;
    language = 0;
    files.push_back({SfdPath(GetMovieTableRow(0)->file), 0});
    language = 1;
    files.push_back({SfdPath(GetMovieTableRow(0)->file), 9});
    language = kept;
    for (int32_t movie = 1; movie <= 8; ++movie)
        files.push_back({SfdPath(GetMovieTableRow(movie)->file), movie});
    return files;
}

void DrawMovieFrame(int32_t number, int32_t frame, std::vector<uint8_t>& rgb) {
    rgb.assign(static_cast<size_t>(kMovieWidth) * kMovieHeight * 3, 0);
    // Reseeded from the number on each call, so all frames of one movie share their colours.
    SynthRandom r{SynthHash("movie", static_cast<uint32_t>(number)) | 1u};
    const double hue[3] = {0.3 + 0.7 * r.Unit(), 0.3 + 0.7 * r.Unit(), 0.3 + 0.7 * r.Unit()};
    // Rises from 1/15 at frame 0 to full at frame 14, then drops from 14/15 at frame 46 to 1/15 at
    // frame 59.
    const double fade =
        std::min({1.0, (frame + 1.0) / kFadeFrames, (kMovieFrames - frame) / double(kFadeFrames)});
    // Distances from the centre in quarter pixels, the same for every frame.
    static const std::vector<int32_t> distance = [] {
        std::vector<int32_t> d(static_cast<size_t>(kMovieWidth) * kMovieHeight);
        for (int32_t y = 0; y < kMovieHeight; ++y)
            for (int32_t x = 0; x < kMovieWidth; ++x)
                d[static_cast<size_t>(y) * kMovieWidth + x] = static_cast<int32_t>(
                    std::lrint(4.0 * std::hypot(x - kMovieWidth / 2.0, y - kMovieHeight / 2.0)));
        return d;
    }();
    constexpr int32_t kRingSpacing = 320, kRingEdge = 24; // quarter pixels
    // The rings move 12 quarter pixels, or 3 pixels, a frame and lie 80 pixels apart.
    const int32_t spread = frame * 12;
    int32_t level[3][kRingEdge + 1];
    for (int32_t y = 0; y < kMovieHeight; ++y) {
        const double sky = 0.25 + 0.55 * y / kMovieHeight;
        // Rings spreading from the centre, brightest at their edge: a row's colours by ring phase.
        for (int32_t k = 0; k <= kRingEdge; ++k) {
            const double ring = k < kRingEdge ? 1.0 - static_cast<double>(k) / kRingEdge : 0.0;
            for (int c = 0; c < 3; ++c)
                level[c][k] =
                    static_cast<int32_t>(std::clamp((sky * hue[c] + ring * 0.6) * fade, 0.0, 1.0) * 255.0);
        }
        for (int32_t x = 0; x < kMovieWidth; ++x) {
            const size_t at = static_cast<size_t>(y) * kMovieWidth + x;
            // The first remainder is negative inside the spread, hence the second one: at the
            // centre in frame 1, -12 becomes 308, which is then limited to 24, the entry without
            // ring light.
            const int32_t phase = ((distance[at] - spread) % kRingSpacing + kRingSpacing) % kRingSpacing;
            const int32_t k = std::min(phase, kRingEdge);
            uint8_t* p = &rgb[at * 3];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(level[c][k]);
        }
    }
    // The movie's number in the lower right corner.
    const uint16_t glyph = kDigits[number % 10];
    const int32_t left = kMovieWidth - 5 * kDigitCell, top = kMovieHeight - 7 * kDigitCell;
    for (int32_t row = 0; row < 5; ++row)
        for (int32_t col = 0; col < 3; ++col) {
            // Bit 14 is the top left cell, bit 0 the bottom right.
            if (!(glyph >> (14 - row * 3 - col) & 1)) continue;
            for (int32_t y = 0; y < kDigitCell; ++y)
                for (int32_t x = 0; x < kDigitCell; ++x) {
                    uint8_t* p = &rgb[(static_cast<size_t>(top + row * kDigitCell + y) * kMovieWidth + left +
                                       col * kDigitCell + x) *
                                      3];
                    p[0] = p[1] = p[2] = static_cast<uint8_t>(255.0 * fade);
                }
        }
}

std::vector<int16_t> MovieSoundtrack(int32_t number) {
    MusicTune tune = ComposeTune("movie" + std::to_string(number), true);
    const size_t length = static_cast<size_t>(kMovieFrames) * kSynthRate / kMovieFrameRate;
    std::vector<int16_t> out(length, 0);
    // A tune shorter than the movie repeats from its first sample; an empty one leaves silence.
    for (size_t i = 0; i < length && !tune.samples.empty(); ++i)
        out[i] = tune.samples[i % tune.samples.size()];
    return out;
}
