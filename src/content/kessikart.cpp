/*
 * Draws the kessik textures by formula and packs them into a PVM archive, and also supplies the
 * matching texture list and the sky dome. The entry number ties it together: it selects the name,
 * the global index, the look and the pixel format. The list and the archive both take their names
 * from KessikTextureName in the same order, so an entry has the same place in each. The list and
 * the dome are built on first use and then shared by later callers.
 */
#include "content/kessikart.h"

#include "../../tools/texwriter/pvrwriter.h"
#include "content/nyruart.h"
#include "host/fileio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

namespace pw = pvrwrite;

// The rest of the list lies below the lightning frames.
constexpr uint32_t kFirstOtherTexture = 406800;
constexpr uint32_t kSide = 32;

// The groups of the list: first entry, entries, the name's stem and the number of its first entry.
struct Group {
    int32_t first, count;
    const char* format; // "%02d" entry, then the group's own counter
    int32_t firstNumber;
};
// Covers entries 0 to 70 in order with no gap. Entry 9 stands alone because its name has no
// underscore, and the next group counts on from 2: 09bthunder01, then 10_bthunder02.
constexpr Group kGroups[] = {
    {0, 7, "%02d_mpoliexp%02d", 1},        {7, 2, "%02d_lpoliexp%02d", 1},
    {9, 1, "%02dbthunder%02d", 1},         {10, 7, "%02d_bthunder%02d", 2},
    {17, 3, "%02d_kessik_kan%02d", 1},     {20, 8, "%02d_kessik_kandb%02d", 1},
    {28, 6, "%02d_kessik_thunder%02d", 1}, {34, 2, "%02d_kessik_shock%02d", 1},
    {36, 6, "%02d_kessik_spark%02d", 1},   {42, 26, "%02d_ertx_metal%d", 0},
    {68, 3, "%02d_ertx_32x%d", 1},
};

enum class Look { kBlast, kBolt, kFlame, kShock, kSpark, kMetal };

// The order of the tests matters: 28 to 33 must be caught as bolts before i < 36 would make them
// shock rings. The limits repeat borders of kGroups by hand and must move with them.
Look LookOf(int32_t i) {
    if (i < 9) return Look::kBlast;
    if (i < 17 || (i >= 28 && i < 34)) return Look::kBolt;
    if (i < 28) return Look::kFlame;
    if (i < 36) return Look::kShock;
    if (i < 42) return Look::kSpark;
    return Look::kMetal;
}

uint32_t Argb(float a, float r, float g, float b) {
    // The clamp lets Picture pass values outside 0 to 1, such as the negative alpha in a blast's
    // corners. Adding 0.5 rounds to nearest, so 0.5 becomes 128.
    auto c = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Entry i's picture: a soft fire ball, a jagged bolt band (its upper and lower halves are two frames
// of the lightning quad), a flame tongue, a ring, a star, or brushed metal.
pw::Picture Picture(int32_t i) {
    pw::Picture p;
    p.width = p.height = kSide;
    const Look look = LookOf(i);
    // Shifts the waves of the bolts and the metal, repeating after 8 entries. The other looks
    // ignore it, so entries that share one of them get identical pictures.
    const float phase = static_cast<float>(i % 8) * 0.7f;
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
            const float r = std::sqrt(u * u + v * v);
            float a = 0.0f;
            uint32_t colour = 0;
            switch (look) {
            case Look::kBlast:
                a = 1.0f - r;
                colour = Argb(a, 1.0f, 0.9f - 0.5f * r, 0.4f - 0.4f * r);
                break;
            case Look::kBolt: {
                // Both halves get the same bolt, measured from each half's middle. The path strays
                // at most 0.26 and the glow fades within 1/9, so it ends by 0.38, short of the
                // border at 0.5, and neither frame bleeds into the other.
                const float half = v < 0.0f ? v + 0.5f : v - 0.5f;
                const float path = 0.18f * std::sin(u * 9.0f + phase) + 0.08f * std::sin(u * 23.0f + phase);
                a = std::max(0.0f, 1.0f - std::fabs(half - path) * 9.0f);
                colour = Argb(a, 0.7f + 0.3f * a, 0.8f + 0.2f * a, 1.0f);
                break;
            }
            case Look::kFlame:
                a = std::max(0.0f, 1.0f - std::sqrt(u * u * 2.5f + (v + 0.3f) * (v + 0.3f)));
                colour = Argb(a, 1.0f, 0.6f + 0.4f * a, 0.2f + 0.6f * a);
                break;
            case Look::kShock:
                // The ring fades out 1/6 either side of radius 0.75, so it ends near 0.92, just
                // inside the picture's edge.
                a = std::max(0.0f, 1.0f - std::fabs(r - 0.75f) * 6.0f);
                colour = Argb(a, 0.8f, 0.9f, 1.0f);
                break;
            case Look::kSpark:
                a = std::max(0.0f, 1.0f - std::min(std::fabs(u), std::fabs(v)) * 8.0f - r * 0.6f);
                colour = Argb(a, 1.0f, 1.0f, 0.7f + 0.3f * a);
                break;
            case Look::kMetal: {
                const float shade = 0.45f + 0.08f * static_cast<float>(i % 5) +
                                    0.05f * std::sin(static_cast<float>(y) * 1.3f + phase);
                colour = Argb(1.0f, shade, shade, shade + 0.04f);
                break;
            }
            }
            p.argb.push_back(colour);
        }
    return p;
}

} // namespace

std::string KessikTextureName(int32_t i) {
    for (const Group& g : kGroups)
        if (i >= g.first && i < g.first + g.count) {
            char name[32];
            // Each format must take exactly these two integers. Entry 30 is in the group starting
            // at 28, so its counter is 1 + 30 - 28 = 3 and its name 30_kessik_thunder03.
            std::snprintf(name, sizeof name, g.format, i, g.firstNumber + i - g.first);
            return name;
        }
    // An entry outside the table gets an empty name.
    return {};
}

uint32_t KessikTextureGlobalIndex(int32_t i) {
    if (i >= kKessikFirstLightningEntry && i < kKessikFirstLightningEntry + kKessikLightningEntries)
        return kKessikFirstLightningTexture + static_cast<uint32_t>(i - kKessikFirstLightningEntry);
    if (i >= kKessikFirstBoltEntry && i < kKessikFirstBoltEntry + kKessikBoltEntries)
        return kKessikFirstStreakTexture + static_cast<uint32_t>(i - kKessikFirstBoltEntry);
    // The entry number itself is the offset, so the numbers that entries of the two ranges above
    // would have had here stay unused.
    return kFirstOtherTexture + static_cast<uint32_t>(i);
}

TEXLIST* BuildKessikTexList() {
    static TEXLIST* list = [] {
        std::vector<std::string> names;
        for (int32_t i = 0; i < static_cast<int32_t>(kKessikTextures); ++i)
            names.push_back(KessikTextureName(i));
        return BuildNyruNamedList(names);
    }();
    return list;
}

OBJECT* BuildKessikSky() {
    constexpr int32_t kRings = 6, kSegments = 16;
    constexpr float kRadius = 7000.0f, kHeight = 2600.0f;
    constexpr uint32_t kSkyColour = 0xFF4E7DB0u;
    static OBJECT* sky = BuildNyruDome(kRings, kSegments, kRadius, kHeight, kSkyColour);
    return sky;
}

bool WriteKessikArchive(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    std::vector<pw::ArchiveTexture> textures;
    for (int32_t i = 0; i < static_cast<int32_t>(kKessikTextures); ++i) {
        // Metal is fully opaque and needs no alpha bits, while the other looks fade out and do.
        // The chunk and its texels must be given the same format, or the header would misdescribe
        // the data.
        const uint8_t format = LookOf(i) == Look::kMetal ? pw::kRgb565 : pw::kArgb4444;
        textures.push_back(
            {KessikTextureName(i), KessikTextureGlobalIndex(i),
             pw::PvrtChunk(format, pw::kTwiddled, kSide, kSide, pw::Texels16(Picture(i), format, true))});
    }
    const pw::Bytes archive = pw::Pvm(textures);
    return host::WriteFileAtomic(folder + "/" + kKessikArchive + ".PVM", archive.data(), archive.size());
}
