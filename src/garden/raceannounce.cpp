/*
 * Turns the current race's finishing order into a podium result class, and draws a cheer voice at
 * random from a fixed table; the two functions share no state.
 */
#include "garden/raceannounce.h"

#include "garden/racework.h"
#include "host/random.h"
#include "music.h"

namespace {

constexpr int32_t kGeneratedKind = 4;
constexpr int32_t kPodiumPlaces = 3;

struct VoiceRow {
    int32_t voices[4];
    int32_t count;
    // Splits the row: entries before this index are the normal choice, those from it up to count
    // the alternative one.
    int32_t first;
};

constexpr VoiceRow kVoiceRows[] = {
    {{1878, 1879, 1880, 0}, 3, 2},    {{1882, 1883, 0, 0}, 2, 1},    {{1885, 1886, 1887, 0}, 3, 2},
    {{1889, 1890, 1891, 1892}, 4, 2}, {{1894, 1895, 1896, 0}, 3, 2}, {{1898, 1899, 1900, 0}, 3, 2},
};
constexpr int32_t kVoiceRowCount = static_cast<int32_t>(sizeof kVoiceRows / sizeof kVoiceRows[0]);

float Fraction() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

} // namespace

int32_t al_getpodiumresult() {
    const PomiRaceWork* work = al_getracework();
    if (work == nullptr) return kPodiumNone;
    // Places are tried from first to third, so a winner is reported even when another of the
    // player's creatures came second.
    for (int32_t place = 0; place < kPodiumPlaces; ++place) {
        const int32_t lane = al_racegetlaneatplace(work->board.order, place);
        if (lane < 0 || lane >= kRaceLanes || work->lanes[lane].kind == kGeneratedKind) continue;
        return place == 0 ? kPodiumWinner : kPodiumPlaced;
    }
    return kPodiumNone;
}

void al_playcheervoice(int32_t row, int32_t alternative) {
    if (row < 0 || row >= kVoiceRowCount) return;
    const VoiceRow& v = kVoiceRows[row];
    // Row 3 has count 4 and first 2: a fraction of 0.6 gives 2 + int(1.2) = 3 for the alternative
    // and int(1.2) = 1 otherwise.
    const int32_t index =
        alternative != 0 ? v.first + static_cast<int32_t>(Fraction() * static_cast<float>(v.count - v.first))
                         : static_cast<int32_t>(Fraction() * static_cast<float>(v.first));
    if (index >= 0 && index < v.count) PlayVoice(v.voices[index]);
}
