/*
 * Holds the creatures' colour palettes and mixes each creature's own colours from them.
 * al_loadpalettes fills g_bank and has to run before al_buildpalette, which blends entries by
 * type, growth, alignment and two ability axes, keeps a 16-bit copy in the body work and uploads a
 * 32-bit one to the slot's banks. al_setpaletteset then selects those banks, so it needs the same
 * slot number. al_buildadultcolor gets a single icon colour by the same formula, but from the
 * model tables' rows.
 */
#include "garden/palettes.h"

#include <cmath>
#include <cstring>

#include "content/pomimodels.h"
#include "content/pomipalettes.h"
#include "garden/gardenstage.h"
#include "garden/pomibodywork.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "host/debuglog.h"
#include "render/texture.h"

namespace {

constexpr int32_t kPalettes = kPomiPaletteFiles;
constexpr uint32_t kReadBufferBytes = 10240;
constexpr int32_t kBankColours = 16;
// The three banks of 16 are uploaded from one array of kPomiPalColours, which therefore must not
// be below 48.
constexpr int32_t kBanksPerSlot = 3;
// Replaces an axis value of exactly 0, so that the sum AdultMix divides by cannot be 0.
constexpr float kAxisFloor = 0.000001f;

// Colour formats of a palette file.
enum : uint16_t {
    kFormat1555 = 0,
    kFormat565 = 1,
    kFormat4444 = 2,
    kFormat8888 = 6,
};

// Palette numbers.
enum : int32_t {
    kPalChild = 0,
    kPalChildGrown = 1,
    kPalHeroChild = 2,
    kPalHeroGrown = 3,
    kPalChildSwim = 4,
    kPalChildFly = 5,
    kPalChildRun = 6,
    kPalChildPower = 7,
    kPalDark = 8,
    kPalHeroAdults = 9, // six per hero type 6, 9, 12, 15, 18
};

// Colour row kinds.
enum : int32_t { kRowBase = 0, kRowGrown = 1, kRowSwim = 2, kRowFly = 3, kRowRun = 4, kRowPower = 5 };
constexpr int32_t kChildRows = 15;
constexpr int32_t kHeroRows = 1; // the rows of type 6
constexpr int32_t kDarkRows = 2; // the rows of type 7

uint8_t g_bank[kPalettes][kPomiPalColours][4]; // blue, green, red, alpha

// The top bits are repeated at the bottom to reach the full range: 31 gives 255, where a plain
// shift would stop at 248, and 16 gives 132.
uint8_t Expand5(uint32_t c) {
    return static_cast<uint8_t>(c << 3 | c >> 2);
}
uint8_t Expand6(uint32_t c) {
    return static_cast<uint8_t>(c << 2 | c >> 4);
}

bool HasPalette(int32_t type) {
    return type == kPomiTypeChild || type == 6 || type == 9 || type == 12 || type == 15 || type == 18;
}

// The axis values: |value| (0 replaced, limited to 1) and whether it chose the second palette.
struct Axis {
    float v;
    bool second; // power (x) or fly (y)
};
// An exact 0 counts as the second side. -0.4 gives 0.4 on the first side, and 3 gives 1 on the
// second.
Axis AxisOf(float value) {
    if (value == 0.0f) value = kAxisFloor;
    value = std::fmax(-1.0f, std::fmin(value, 1.0f));
    return value < 0.0f ? Axis{-value, false} : Axis{value, true};
}

// The adult formula on one channel.
float AdultMix(float base, float grown, float sf, float rp, float g, const Axis& x, const Axis& y) {
    // The weights add up to 1 and favour the stronger axis. With g at 1, x at 0.5 and y at 1 they
    // are 1/3 and 2/3, and the result is 2/3 sf, 1/6 rp and 1/6 grown.
    const float wx = x.v / (x.v + y.v), wy = y.v / (x.v + y.v);
    return base * (1.0f - g) +
           (wy * (grown * (1.0f - y.v) + sf * y.v) + wx * (grown * (1.0f - x.v) + rp * x.v)) * g;
}

float Channel(int32_t pal, int32_t i, int32_t c) {
    return float(g_bank[pal][i][c]);
}

} // namespace

int32_t al_loadpalette(int32_t n, const char* name) {
    if (n < 0 || n >= kPalettes || name == nullptr) return 0;
    // Static, so all calls share it and must not overlap.
    static uint8_t buffer[kReadBufferBytes];
    PaletteFile file{};
    file.colors = buffer;
    file.bufferBytes = kReadBufferBytes;
    if (LoadPvpPalette(name, &file) != 1) return 0;
    // An unknown format is counted at 2 bytes here and refused in the switch below.
    const uint32_t entry = file.colorFormat == kFormat8888 ? 4 : 2;
    if (file.colorBytes / entry < uint32_t(kPomiPalColours)) {
        host::OutputDebugFormat("%s.pvp: fewer than %d colours, palette kept\n", name, kPomiPalColours);
        return 0;
    }
    // Colours are decoded into a local copy first, so a refusal leaves the old palette whole.
    uint8_t out[kPomiPalColours][4];
    for (int32_t i = 0; i < kPomiPalColours; ++i) {
        const uint8_t* p = buffer + size_t(i) * entry;
        const uint32_t w = entry == 4 ? uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24)
                                      : uint32_t(p[0] | p[1] << 8);
        uint8_t b, g, r, a;
        switch (file.colorFormat) {
        case kFormat1555:
            // The top bit is not used; colours of this format are stored opaque.
            r = Expand5(w >> 10 & 31), g = Expand5(w >> 5 & 31), b = Expand5(w & 31), a = 255;
            break;
        case kFormat565:
            r = Expand5(w >> 11 & 31), g = Expand6(w >> 5 & 63), b = Expand5(w & 31), a = 255;
            break;
        case kFormat4444:
            // Multiplying by 17 repeats the four bits in both halves of the byte: 15 gives 255 and
            // 8 gives 136.
            a = uint8_t((w >> 12 & 15) * 17), r = uint8_t((w >> 8 & 15) * 17),
            g = uint8_t((w >> 4 & 15) * 17), b = uint8_t((w & 15) * 17);
            break;
        case kFormat8888:
            b = p[0], g = p[1], r = p[2], a = p[3];
            break;
        default:
            host::OutputDebugFormat("%s.pvp: colour format %u unknown, palette kept\n", name,
                                    file.colorFormat);
            return 0;
        }
        out[i][0] = b, out[i][1] = g, out[i][2] = r, out[i][3] = a;
    }
    std::memcpy(g_bank[n], out, sizeof out);
    return 1;
}

void al_loadpalettes() {
    for (int32_t n = 0; n < kPalettes; ++n) {
        const char* name = PomiPaletteName(n);
        host::OutputDebugFormat("Loading %s\n", name);
        // The result is not tested: a palette that fails keeps its former contents and the others
        // still load.
        al_loadpalette(n, name);
    }
    // Has to match the 32-bit words that al_buildpalette uploads.
    SetPaletteFormat(kFormat8888);
}

uint32_t al_palettecolour(int32_t n, int32_t i) {
    if (n < 0 || n >= kPalettes || i < 0 || i >= kPomiPalColours) return 0;
    const uint8_t* c = g_bank[n][i];
    // Blue is the lowest byte, so the word reads 0xAARRGGBB. al_setpalettecolour takes the same
    // layout.
    return uint32_t(c[0]) | uint32_t(c[1]) << 8 | uint32_t(c[2]) << 16 | uint32_t(c[3]) << 24;
}

void al_setpalettecolour(int32_t n, int32_t i, uint32_t bgra) {
    if (n < 0 || n >= kPalettes || i < 0 || i >= kPomiPalColours) return;
    for (int k = 0; k < 4; ++k)
        g_bank[n][i][k] = uint8_t(bgra >> (8 * k));
}

int32_t al_paletteslot(const Task* task) {
    const GardenSlot* s = al_getslotentry(task);
    // A task without a creature slot also gets 0, which callers cannot tell from the real slot 0.
    if (s == nullptr || s->kind != 0 || s->index >= kCreatureSlots) return 0;
    return s->index;
}

void al_buildpalette(Task* task, const PomiRecord* r, int32_t slot) {
    PomiBodyWork* b = al_getbodywork(task);
    if (r == nullptr || b == nullptr) return;
    const int32_t type = PomiGetU8(r, kPomiType);
    if (!HasPalette(type) || slot < 0 || slot >= kCreatureSlots) return;
    const float g = std::fmin(PomiGetF32(r, kPomiGrowth), 1.0f);
    const Axis x = AxisOf(PomiGetF32(r, kPomiRunPower));
    const Axis y = AxisOf(PomiGetF32(r, kPomiSwimFly));
    uint32_t argb[kPomiPalColours];
    for (int32_t i = 0; i < kPomiPalColours; ++i) {
        int32_t rgb[3];
        for (int32_t c = 0; c < 3; ++c) {
            float v;
            if (type == kPomiTypeChild) {
                const int32_t sf = y.second ? kPalChildFly : kPalChildSwim;
                const int32_t rp = x.second ? kPalChildPower : kPalChildRun;
                const float base = Channel(kPalChild, i, c) * (1.0f - g) + Channel(kPalChildGrown, i, c) * g;
                const float a = std::fmax(-1.0f, std::fmin(PomiGetF32(r, kPomiAlignment), 1.0f));
                // At 0 the base stands alone; at 0.25 the result is 3/4 base and 1/4 hero. The
                // hero side depends on growth and the axes, while the dark side is one fixed
                // palette.
                if (a >= 0.0f) {
                    // With 1 passed as the growth the base term drops out, so its 0 has no effect;
                    // growth is applied outside.
                    const float hero = Channel(kPalHeroChild, i, c) * (1.0f - g) +
                                       (AdultMix(0.0f, Channel(kPalHeroGrown, i, c), Channel(sf, i, c),
                                                 Channel(rp, i, c), 1.0f, x, y)) *
                                           g;
                    v = base * (1.0f - a) + hero * a;
                } else {
                    v = Channel(kPalDark, i, c) * -a + base * (1.0f + a);
                }
            } else {
                // Type 12 gives 9 + 2 * 6 = 21, so its palettes are 21 to 26 in the order of the
                // row kinds.
                const int32_t first = kPalHeroAdults + (type - 6) / 3 * 6;
                v = AdultMix(Channel(first + kRowBase, i, c), Channel(first + kRowGrown, i, c),
                             Channel(first + (y.second ? kRowFly : kRowSwim), i, c),
                             Channel(first + (x.second ? kRowPower : kRowRun), i, c), g, x, y);
            }
            // Limited to a byte before packing, since a larger or negative value would spill into
            // the neighbouring channels.
            const float rounded = std::round(v);
            rgb[c] = int32_t(rounded < 0.0f ? 0.0f : rounded > 255.0f ? 255.0f : rounded);
        }
        const uint32_t bl = uint32_t(rgb[0]), gr = uint32_t(rgb[1]), rd = uint32_t(rgb[2]);
        // Packed as 5, 6 and 5 bits: red 255, green 128 and blue 0 give 0xFC00. The alpha kept in
        // g_bank is not used; the uploaded colours are opaque.
        b->paletteBuf[i] = uint16_t((rd & 0xF8) << 8 | (gr & 0xFC) << 3 | bl >> 3);
        argb[i] = 0xFF000000u | rd << 16 | gr << 8 | bl;
    }
    // Slot 2, for example, fills banks 6, 7 and 8.
    for (int32_t k = 0; k < kBanksPerSlot; ++k)
        UploadPalette(kBanksPerSlot * slot + k, kBankColours, argb + k * kBankColours);
}

void al_setpaletteset(Task* task, int32_t slot) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || !HasPalette(PomiGetU8(w->record, kPomiType)) || slot < 0 || slot >= kCreatureSlots)
        return;
    // Only selects banks and uploads nothing, so al_buildpalette must have filled this slot
    // before.
    for (int32_t k = 0; k < kBanksPerSlot; ++k)
        SetTexturePaletteBank(k, kBanksPerSlot * slot + k);
}

void al_buildadultcolor(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr) return;
    const PomiRecord* r = w->record;
    const int32_t type = PomiGetU8(r, kPomiType);
    switch (type) {
    case 20:
    case 22:
        b->icon.colorWord = 0xFFFFFFFFu;
        return;
    case 21:
        b->icon.colorWord = 0xFFFFFF00u;
        return;
    case 23:
    case 24:
        b->icon.colorWord = 0xFF4CFF00u;
        return;
    case 25:
        b->icon.colorWord = 0xFFFF0000u;
        return;
    default:
        break;
    }
    // Types outside these ranges keep the colour word they had.
    if (type != kPomiTypeChild && (type < kPomiTypeFirstAdult || type > 19)) return;
    const auto& rows = GetPomiModelTables()->colourRows;
    const float g = std::fmin(PomiGetF32(r, kPomiGrowth), 1.0f);
    const Axis x = AxisOf(PomiGetF32(r, kPomiRunPower));
    const Axis y = AxisOf(PomiGetF32(r, kPomiSwimFly));
    auto mix = [&](int32_t group, int32_t c) {
        const auto& k = rows[group];
        return AdultMix(k[kRowBase][c], k[kRowGrown][c], k[y.second ? kRowFly : kRowSwim][c],
                        k[x.second ? kRowPower : kRowRun][c], g, x, y);
    };
    uint32_t word = 0xFF000000u;
    for (int32_t c = 0; c < 3; ++c) {
        float v;
        if (type == kPomiTypeChild) {
            const float a = std::fmax(-1.0f, std::fmin(PomiGetF32(r, kPomiAlignment), 1.0f));
            // The dark side is mixed by growth and axes here just like the hero side, unlike in
            // al_buildpalette.
            const float side = mix(a >= 0.0f ? kHeroRows : kDarkRows, c);
            v = mix(kChildRows, c) * (1.0f - std::fabs(a)) + side * std::fabs(a);
        } else {
            v = mix(type - kPomiTypeFirstAdult, c);
        }
        const float rounded = std::round(v);
        // These rows hold red first, so channel 0 moves up by 16 bits, whereas g_bank starts with
        // blue.
        word |= uint32_t(rounded < 0.0f ? 0.0f : rounded > 255.0f ? 255.0f : rounded) << (16 - 8 * c);
    }
    b->icon.colorWord = word;
}
