/*
 * Keeps a table of colour ramps and bakes them, lit by one shared palette light, into output rows
 * that RampOutputColor reads. The editing functions change a source ramp and then, DarkenColorRamp
 * aside, ask for a rebuild, which acts only on ramps 0, 2, 4 and 6; edits to odd ramps stay in the
 * table until copied or blended into an even one. SetPaletteLight rebuilds those four as well.
 * Even ramp r fills rows r and r + 1, read back as pair r / 2.
 */
#include "render/colorramp.h"

#include <array>
#include <cstddef>

#include "lib3d/drawstate.h"

namespace {

constexpr int32_t kRampMask = kColorRamps - 1;
constexpr int32_t kShadedRamps = 8;
constexpr int32_t kRawEntriesBit = 0x80;
constexpr int32_t kDefaultRamps = 8;
constexpr int32_t kGreyRamp = 2;
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr uint32_t kLowChannels = 0x7F7F7Fu;
constexpr uint32_t kNumberMask = 0xFFFFFF;

struct RampEntry {
    uint32_t base;
    uint32_t second;
};
using Ramp = std::array<RampEntry, kColorRampEntries>;

// The ramp build reads only factor and ambientInt; the other light values are just stored here.
struct PaletteLight {
    VECTOR vector;
    VECTOR defaultVector;
    float level;
    float factor[3]; // red, green, blue
    uint8_t factorByte[3];
    float secondLevel;
    int32_t secondFixed; // 24.8
    float ambient;
    int32_t ambientInt;
    const Ramp* current;
};

std::array<Ramp, kColorRamps> g_ramps = {};
std::array<std::array<uint32_t, kColorRampEntries>, kShadedRamps* 2> g_output = {};
PaletteLight g_light = {};

int32_t RampOf(int32_t n) {
    return n & kRampMask;
}

uint32_t Grey(uint32_t v) {
    return kOpaque | v << 16 | v << 8 | v;
}

// One channel of a base colour shaded by the palette light.
uint32_t Shade(uint32_t colour, int shift, float factor, int32_t ambient) {
    const uint32_t channel = (colour >> shift) & 0xFFu;
    // The factor is cut to a whole number, so 2.5 multiplies by 2: channel 100 with ambient 30
    // gives 230, and channel 120 gives 270, held at 255.
    const uint32_t scaled =
        channel * static_cast<uint32_t>(static_cast<int32_t>(factor)) + static_cast<uint32_t>(ambient);
    return (scaled > 0xFFu ? 0xFFu : scaled) << shift;
}

// Keeps the low byte instead of clamping: 1.5 becomes 382, stored as 126.
uint8_t ChannelByte(float v) {
    return static_cast<uint8_t>(static_cast<int32_t>(v * 255.0f) & 0xFF);
}

} // namespace

void SetPaletteLight(const VECTOR* vector, float red, float green, float blue, float secondLevel, float level,
                     float ambient) {
    const VECTOR v = vector != nullptr ? *vector : VECTOR{0.0f, 0.0f, 0.0f};
    g_light.vector = v;
    g_light.defaultVector = v;
    g_light.level = level;
    const float factors[3] = {red * level, green * level, blue * level};
    for (int i = 0; i < 3; ++i) {
        g_light.factor[i] = factors[i];
        g_light.factorByte[i] = ChannelByte(factors[i]);
    }
    g_light.secondLevel = secondLevel;
    g_light.secondFixed = static_cast<int32_t>(secondLevel) << 8;
    g_light.ambient = ambient;
    g_light.ambientInt = static_cast<int32_t>(ambient * 255.0f);
    // Must come last, since the build reads the factors and ambient stored above. It passes plain
    // ramp numbers, so a pair built raw earlier turns shaded again.
    RebuildEvenColorRamps();
}

// Starts from the default vector, so repeated calls don't add up: x = 2 gives half the default
// each time. x must not be zero.
void ScaleLightVector(float x) {
    const float k = 1.0f / x;
    g_light.vector =
        VECTOR{g_light.defaultVector.x * k, g_light.defaultVector.y * k, g_light.defaultVector.z * k};
}

void ResetLightVector() {
    g_light.vector = g_light.defaultVector;
}

void BuildColorRamp(int32_t n) {
    const int32_t r = RampOf(n);
    const Ramp& ramp = g_ramps[static_cast<size_t>(r)];
    // Rounding down to even picks the row pair: ramps 4 and 5 both write rows 4 and 5, so the
    // later build wins.
    auto& first = g_output[static_cast<size_t>(r / 2 * 2)];
    auto& second = g_output[static_cast<size_t>(r / 2 * 2 + 1)];
    // Ramps 0 and 1 take the ambient whatever the draw state; from 2 up it is added only while
    // lateState is 0.
    const bool ambientOn = r < kGreyRamp || GetDrawState().lateState == 0;
    for (int32_t i = 0; i < kColorRampEntries; ++i) {
        const RampEntry& e = ramp[static_cast<size_t>(i)];
        // The output runs backwards: entry 0 lands in the last position.
        const size_t at = static_cast<size_t>(kColorRampEntries - 1 - i);
        if ((n & kRawEntriesBit) != 0) {
            first[at] = e.base;
            second[at] = e.second;
        } else if (r >= kShadedRamps) {
            first[at] = Grey(static_cast<uint32_t>(kColorRampEntries - 1 - i));
            second[at] = 0;
        } else {
            const int32_t ambient = ambientOn ? g_light.ambientInt : 0;
            first[at] = (e.base & kOpaque) | Shade(e.base, 16, g_light.factor[0], ambient) |
                        Shade(e.base, 8, g_light.factor[1], ambient) |
                        Shade(e.base, 0, g_light.factor[2], ambient);
            second[at] = e.second;
        }
    }
    g_light.current = &ramp;
}

void RebuildColorRamp(int32_t n) {
    // Bit 0x80 is dropped for the test only: 0x84 passes as 4, and the build still sees the bit
    // and copies the entries unlit.
    const int32_t r = n & 127;
    if (r == 0 || r == 2 || r == 4 || r == 6) BuildColorRamp(n);
}

void RebuildEvenColorRamps() {
    for (int32_t n = 0; n < kShadedRamps; n += 2)
        BuildColorRamp(n);
}

void InitColorRamp(int32_t n) {
    Ramp& ramp = g_ramps[static_cast<size_t>(RampOf(n))];
    for (int32_t i = 0; i < kColorRampEntries; ++i) {
        RampEntry& e = ramp[static_cast<size_t>(i)];
        if (RampOf(n) == kGreyRamp) {
            // Levels fall towards 128 at the last entry, one step for two entries. Other ramps
            // keep their base colours and only have the second colour cleared.
            e.base = Grey(static_cast<uint32_t>((kColorRampEntries - 1 - i) / 2 + 128));
            e.second = kOpaque;
        } else {
            e.second = 0;
        }
    }
    RebuildColorRamp(n);
}

void InitColorRamps() {
    for (int32_t n = 0; n < kDefaultRamps; ++n)
        InitColorRamp(n);
}

void CopyColorRamp(int32_t n, int32_t m) {
    g_ramps[static_cast<size_t>(RampOf(n & kNumberMask))] =
        g_ramps[static_cast<size_t>(RampOf(m & kNumberMask))];
    RebuildColorRamp(n);
}

void BlendColorRamps(int32_t n, int32_t a, int32_t b, float x) {
    // x is the share of ramp a in 1/256 steps: 0.25 gives w = 64, so channels 200 and 100 mix to
    // (12800 + 19200) >> 8 = 125. Keep x within 0 to 1, as the result is masked to a byte, not
    // clamped.
    const int32_t w = static_cast<int32_t>(x * 256.0f);
    const Ramp& ra = g_ramps[static_cast<size_t>(RampOf(a & kNumberMask))];
    const Ramp& rb = g_ramps[static_cast<size_t>(RampOf(b & kNumberMask))];
    Ramp& out = g_ramps[static_cast<size_t>(RampOf(n & kNumberMask))];
    auto mix = [w](uint32_t ca, uint32_t cb) {
        uint32_t c = kOpaque;
        for (int shift = 0; shift < 24; shift += 8) {
            const int32_t va = static_cast<int32_t>((ca >> shift) & 0xFFu);
            const int32_t vb = static_cast<int32_t>((cb >> shift) & 0xFFu);
            c |= (static_cast<uint32_t>((w * va + (256 - w) * vb) >> 8) & 0xFFu) << shift;
        }
        return c;
    };
    for (size_t i = 0; i < out.size(); ++i) {
        // Both sources are read before the write, so n may equal a or b.
        const RampEntry e{mix(ra[i].base, rb[i].base), mix(ra[i].second, rb[i].second)};
        out[i] = e;
    }
    RebuildColorRamp(n);
}

void SetRampSecondColors(int32_t first, uint32_t colour, int32_t count) {
    for (int32_t n = first; n < first + count; ++n) {
        for (RampEntry& e : g_ramps[static_cast<size_t>(RampOf(n))])
            e.second = colour;
        RebuildColorRamp(n);
    }
}

void FillColorRamp(int32_t start, uint32_t colour, int32_t count) {
    for (int32_t n = start; n < start + count; ++n) {
        // The colour's top byte is stored as given and survives shading, unlike in a blend, which
        // forces it to 0xFF.
        for (RampEntry& e : g_ramps[static_cast<size_t>(RampOf(n))])
            e.base = colour;
        RebuildColorRamp(n);
    }
}

void DarkenColorRamp(int32_t n) {
    for (RampEntry& e : g_ramps[static_cast<size_t>(RampOf(n & kNumberMask))]) {
        // The mask removes the bit each channel receives from the one above: 0xFF204060 becomes
        // 0xFF102030. No rebuild follows, so the output rows change only at the ramp's next build.
        e.base = ((e.base >> 1) & kLowChannels) | kOpaque;
        e.second = kOpaque;
    }
}

uint32_t ColorRampEntry(int32_t n, int32_t i, bool second) {
    if (i < 0 || i >= kColorRampEntries) return 0;
    const RampEntry& e = g_ramps[static_cast<size_t>(RampOf(n))][static_cast<size_t>(i)];
    return second ? e.second : e.base;
}

uint32_t RampOutputColor(int32_t pair, int32_t i, bool second) {
    // Out-of-range pairs give 0 here, whereas ColorRampEntry wraps the ramp number and checks only
    // the entry.
    if (pair < 0 || pair >= kShadedRamps || i < 0 || i >= kColorRampEntries) return 0;
    return g_output[static_cast<size_t>(pair * 2 + (second ? 1 : 0))][static_cast<size_t>(i)];
}
