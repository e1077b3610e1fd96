/*
 * Composes a tune from nothing but its name and writes one encoded file per music track. The name
 * seeds a single random stream that settles mode, key, tempo and chords and then every note, bar
 * by bar, into one float buffer that becomes 16-bit samples at the end. Because all parts draw
 * from that stream in turn, adding, removing or reordering a draw changes everything composed
 * after it.
 */
#include "content/musiccontent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "content/adxwriter.h"
#include "content/soundsynth.h"
#include "host/fileio.h"
#include "music.h"

namespace {

constexpr int32_t kTracks = 125;
constexpr int kBeatsPerBar = 4;
constexpr int kLoopBars = 4;
constexpr int kOnceBars = 2;
constexpr float kMusicPeak = 0.8f;

// Semitones above the key note for the seven steps of the scale. Higher or lower degrees are
// reduced to 0..6 before indexing, and the octave is added separately as multiples of 12.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Equal temperament around A4: -12 gives 220 Hz, and -9, the lowest key, about 261.6 Hz.
double Frequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

MusicTune ComposeTune(const std::string& stem, bool loops) {
    SynthRandom r{SynthHash(stem, 0x6D75) | 1u};
    std::string lower = stem;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Boss, danger and creature-of-the-deep tracks in a minor mode and faster; the rest by the name.
    const bool dark = Contains(lower, "boss") || Contains(lower, "nyru") || Contains(lower, "hurry") ||
                      Contains(lower, "miss") || Contains(lower, "dead") || r.Next() % 3 == 0;
    const int* mode = dark ? kMinor : kMajor;
    const int key = -9 + static_cast<int>(r.Next() % 12); // C4 .. B4, as semitones from A4
    const double bpm = (dark ? 130.0 : 96.0) + r.Unit() * 50.0;
    const double beat = 60.0 / bpm;
    const int bars = loops ? 1 + kLoopBars : kOnceBars;
    // A tune played once gets 0.6 seconds more for its last notes to ring out; a looping one is
    // cut to whole bars below.
    const double length = bars * kBeatsPerBar * beat + (loops ? 0.0 : 0.6);
    const Wave lead = r.Next() % 2 == 0 ? Wave::kSquare : Wave::kTriangle;
    const int progressions[4][4] = {{0, 5, 3, 4}, {0, 3, 4, 4}, {0, 4, 5, 3}, {0, 2, 3, 4}};
    const int* chords = progressions[r.Next() % 4];

    std::vector<float> mix(static_cast<size_t>(length * kSynthRate) + 1, 0.0f);
    int degree = 0;
    for (int bar = 0; bar < bars; ++bar) {
        // The lead-in bar and the last bar of a phrase rest on the key's chord.
        const int root = (bar == 0 || bar == bars - 1) ? 0 : chords[(bar - 1) % 4];
        const double barStart = bar * kBeatsPerBar * beat;
        for (int b = 0; b < kBeatsPerBar; ++b) {
            const double t = barStart + b * beat;
            // Bass on the chord's root, two octaves down.
            const int bassNote = key + mode[root % 7] - 24;
            Tone bass;
            bass.wave = Wave::kSaw;
            bass.from = bass.to = Frequency(bassNote);
            bass.start = t;
            bass.length = beat * 0.9;
            bass.gain = 0.28;
            bass.decay = 0.3;
            bass.lowpass = 500.0;
            AddTone(mix, bass, r.Next());
            // Drums: a thump on beats 1 and 3, a short hiss on every half beat after the lead-in.
            if (bar > 0 || !loops) {
                if (b % 2 == 0) {
                    Tone kick;
                    kick.from = 150.0;
                    kick.to = 45.0;
                    kick.start = t;
                    kick.length = 0.12;
                    kick.gain = 0.5;
                    AddTone(mix, kick, r.Next());
                }
                for (int h = 0; h < 2; ++h) {
                    Tone hat;
                    hat.wave = Wave::kNoise;
                    hat.start = t + h * beat / 2;
                    hat.length = 0.03;
                    hat.gain = h == 0 && b % 2 == 1 ? 0.22 : 0.1;
                    hat.lowpass = 8000.0;
                    AddTone(mix, hat, r.Next());
                }
            }
            // A soft chord on the first beat of each bar.
            if (b == 0)
                for (int n : {0, 2, 4}) {
                    Tone pad;
                    // Chord notes past the seventh step wrap into the next octave: root 5 with n 4
                    // is step 9, so mode[2] plus 12, before the whole chord is lowered by an
                    // octave.
                    pad.from = pad.to = Frequency(key + mode[(root + n) % 7] + ((root + n) / 7) * 12 - 12);
                    pad.start = t;
                    pad.length = kBeatsPerBar * beat;
                    pad.attack = 0.05;
                    pad.decay = 0.4;
                    pad.gain = 0.09;
                    AddTone(mix, pad, r.Next());
                }
            // The melody: a walk over the mode, mostly eighths, leaning on chord notes on the beat.
            for (int half = 0; half < 2; ++half) {
                // The draw is made on both halves, but just the off-beat can fall silent, one time
                // in five.
                if (r.Next() % 5 == 0 && half == 1) continue;
                const int step = static_cast<int>(r.Next() % 5) - 2;
                // The degree carries over from note to note and bar to bar. The range keeps the
                // walk within the octaves that the note formula below handles.
                degree = std::clamp(degree + step, -3, 9);
                if (half == 0 && r.Next() % 2 == 0) degree = root + 2 * static_cast<int>(r.Next() % 3);
                if (bar == bars - 1 && b == kBeatsPerBar - 1) degree = 7; // end on the key note
                // Division rounds toward zero, so degrees below 0 need their octave set by hand.
                // Degree -3 gives octave -1 and step 4, which in major is key + 7 - 12 + 12 = key
                // + 7.
                const int octave = degree >= 0 ? degree / 7 : -1;
                const int note = key + mode[((degree % 7) + 7) % 7] + 12 * octave + 12;
                Tone melody;
                melody.wave = lead;
                melody.from = melody.to = Frequency(note);
                melody.start = t + half * beat / 2;
                melody.length = beat * (half == 0 && r.Next() % 3 == 0 ? 0.95 : 0.45);
                melody.gain = 0.22;
                melody.decay = 0.5;
                melody.vibrato = 5.5;
                melody.depth = 0.003;
                AddTone(mix, melody, r.Next());
            }
        }
    }
    MusicTune tune;
    const size_t bodyEnd = static_cast<size_t>(bars * kBeatsPerBar * beat * kSynthRate);
    if (loops) {
        mix.resize(bodyEnd); // notes ringing past the body are cut where the loop goes back
        // The loop skips the lead-in bar. At 120 beats a minute a bar lasts 2 seconds, so the tune
        // plays from 0 to 10 seconds and returns to 2.
        tune.loopStart = static_cast<int64_t>(kBeatsPerBar * beat * kSynthRate);
        tune.loopEnd = static_cast<int64_t>(bodyEnd);
    }
    tune.samples = ToPcm16(mix, kMusicPeak);
    return tune;
}

// Returns false at the first folder or file that can't be written, leaving the tracks already
// written in place.
bool WriteMusicTracks(const std::string& root) {
    const std::string folder = root + "/SoundData/BGM/WMA";
    if (!host::MakeFolders(folder)) return false;
    for (int32_t track = 0; track < kTracks; ++track) {
        std::string path = MusicTrackPath(track);
        const size_t slash = path.rfind('\\');
        std::string stem = path.substr(slash + 1, path.size() - slash - 1 - 4); // drop ".wma"
        // Composed before the stem is lowered for the file name, so the seed comes from the
        // spelling in the track's path.
        const MusicTune tune = ComposeTune(stem, MusicTrackLoops(track));
        const std::vector<uint8_t> adx = EncodeAdx(tune.samples, kSynthRate, tune.loopStart, tune.loopEnd);
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (!WriteGeneratedFile(folder + "/" + stem + ".adx", adx)) return false;
    }
    return true;
}
