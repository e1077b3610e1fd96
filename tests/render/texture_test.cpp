// The texture table over the renderer as the game sets it up: archives and images built with the
// content's own texture writer.
#include "render/texture.h"
#include "texturetablescope.h"

#include "../../tools/texwriter/pvrwriter.h"
#include "fenwold/display.h"
#include "lib3d/texentry.h"
#include "render/draw3d.h"
#include "renderer_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace rendertest;
namespace pw = pvrwrite;

pw::Picture Solid(uint32_t side, uint32_t argb) {
    pw::Picture p;
    p.width = p.height = side;
    // The side is widened before multiplying, so the texel count is computed in size_t and not in
    // 32 bits.
    p.argb.assign(size_t(side) * side, argb);
    return p;
}

// A bare texture chunk with no global index in front of it; archives and single images wrap it,
// and two tests use it as it is.
pw::Bytes Twiddled(uint32_t side, uint32_t argb) {
    return pw::PvrtChunk(pw::kArgb1555, pw::kTwiddled, side, side,
                         pw::Texels16(Solid(side, argb), pw::kArgb1555, true));
}

// Texture i gets index firstIndex + i. The colour is a plain sum, so i = 1 carries out of the blue
// byte and gives 0xFF000100.
std::vector<pw::ArchiveTexture> Textures(int n, uint32_t firstIndex) {
    std::vector<pw::ArchiveTexture> t;
    for (int i = 0; i < n; ++i)
        t.push_back({std::string("T").append(std::to_string(i)), firstIndex + uint32_t(i),
                     Twiddled(4, 0xFF0000FFu + uint32_t(i))});
    return t;
}

// A list whose array has room for n entries.
struct List {
    explicit List(uint32_t n) : names(n), list{names.data(), n} {}
    std::vector<TEXNAME> names;
    TEXLIST list;
    // Loading stores the table entry's address in texaddr; before that, or after a failed load, it
    // is null.
    TextureEntry* Entry(int i) const { return static_cast<TextureEntry*>(names[size_t(i)].texaddr); }
};

class TextureTableTest : public RendererTest {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        // The palette textures and banks are set up on the renderer the base class has just made,
        // before a test can bind a texture or load a palette.
        renderer_->CreatePaletteTextures();
        InitPaletteBanks();
        hxInitTextureTable(table_.data(), kTextureTableSize);
    }
    void TearDown() override {
        // Every reference a test left is dropped, so every device texture is deleted.
        for (bool left = true; left;) {
            // An entry may be held more than once, as when two lists share an archive, so the
            // passes repeat until no count is above zero. This has to finish before the table is
            // detached and the renderer goes away.
            ReleaseTextureRefs();
            left = false;
            for (const TextureEntry& e : table_)
                left = left || e.refCount > 0;
        }
        hxInitTextureTable(nullptr, 0);
        RendererTest::TearDown();
    }
    // Counts table entries that own a device texture, so one shared by two lists counts once.
    int DeviceTextures() const {
        int n = 0;
        for (const TextureEntry& e : table_)
            n += e.info.texture != nullptr ? 1 : 0;
        return n;
    }
    std::vector<TextureEntry> table_ = std::vector<TextureEntry>(kTextureTableSize);
};

} // namespace

TEST_F(TextureTableTest, OneArchiveInTwoListsSharesItsTexturesAndCountsEachRelease) {
    const pw::Bytes archive = pw::Pvm(Textures(2, 100));
    List a(2), b(2);
    ASSERT_EQ(ParsePvmArchive(archive.data(), archive.size(), &a.list), 1);
    // The second load finds global indices 100 and 101 already in the table, so it adds a
    // reference to each entry and makes no new device texture.
    ASSERT_EQ(ParsePvmArchive(archive.data(), archive.size(), &b.list), 1);
    EXPECT_EQ(a.Entry(0), b.Entry(0));
    EXPECT_EQ(a.Entry(0)->refCount, 2);
    EXPECT_EQ(a.Entry(1)->globalIndex, 101u);
    EXPECT_EQ(DeviceTextures(), 2);

    EXPECT_EQ(hxReleaseTexList(&a.list), 1);
    // The first release drops one of two references, so the texture must live on for the other
    // list.
    EXPECT_EQ(b.Entry(0)->refCount, 1);
    EXPECT_NE(b.Entry(0)->info.texture, nullptr);
    EXPECT_EQ(hxReleaseTexList(&b.list), 1);
    EXPECT_EQ(hxReleaseTexList(&b.list), 1); // a second release changes nothing
    EXPECT_EQ(table_[0].refCount, 0);
    // A freed entry has its index set to all ones, so a later search for 100 cannot find it.
    EXPECT_EQ(table_[0].globalIndex, 0xFFFFFFFFu);
    EXPECT_EQ(DeviceTextures(), 0);
    EXPECT_EQ(hxReleaseTexList(nullptr), -1);
}

TEST_F(TextureTableTest, ArchiveCountsDecideWhatIsLoaded) {
    struct Case {
        int textures;
        // Written into the archive header in place of the true number of textures, so the two can
        // disagree.
        uint32_t headerCount;
        uint32_t room;
        int32_t result;
        // Entries filled afterwards. A load that runs out of chunks fails but keeps the two it
        // read, while a list that is too small is refused before the first is stored.
        int stored;
    };
    const Case cases[] = {
        {4, 3, 8, 1, 3},  // textures past the count are not read
        {2, 3, 8, -1, 2}, // the chunks run out before the count
        {3, 3, 2, -1, 0}, // more than the list can take
    };
    for (const Case& c : cases) {
        const pw::Bytes archive = pw::Pvm(Textures(c.textures, 10), c.headerCount);
        List list(c.room);
        EXPECT_EQ(ParsePvmArchive(archive.data(), archive.size(), &list.list), c.result) << c.textures;
        // The array starts with null addresses, so the non-null ones are those this load filled.
        int stored = 0;
        for (const TEXNAME& t : list.names)
            stored += t.texaddr != nullptr ? 1 : 0;
        EXPECT_EQ(stored, c.stored) << c.textures;
        // The cases reuse the indices from 10 up, so the references are dropped before the next
        // one starts.
        hxReleaseTexList(&list.list);
    }
    // A texture chunk before the archive header is a malformed archive.
    pw::Bytes bad = Twiddled(4, 0xFFFFFFFFu);
    const pw::Bytes good = pw::Pvm(Textures(1, 10));
    // A complete archive follows the stray chunk, so the failure comes from the order of the
    // chunks and not from missing data.
    bad.insert(bad.end(), good.begin(), good.end());
    List list(4);
    EXPECT_EQ(ParsePvmArchive(bad.data(), bad.size(), &list.list), -1);
    EXPECT_EQ(list.names[0].texaddr, nullptr);
}

TEST_F(TextureTableTest, ImagesWithoutAPictureKeepTheirEntryUntextured) {
    // A global index chunk after the texture chunk does not count.
    pw::Bytes late = Twiddled(2, 0xFFFFFFFFu);
    const pw::Bytes index = pw::Pvr(77, {});
    late.insert(late.end(), index.begin(), index.end());
    // The last argument is the index to use when the image gives none ahead of its texture. The 77
    // comes too late, so the entry gets 5.
    TextureEntry* e = hxCreateTextureFromPvr(late.data(), late.size(), 5);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->globalIndex, 5u);
    EXPECT_NE(e->info.texture, nullptr);

    struct Case {
        const char* what;
        pw::Bytes image;
    };
    // The short image has 10 bytes where 4 x 4 texels of 16 bits need 32. The 4 x 2 one has 32
    // where 16 would do, so its shape is what gets it refused.
    const Case cases[] = {
        {"unreadable file", {}},
        {"YUV picture", pw::Pvr(26, pw::PvrtChunk(3, pw::kTwiddled, 2, 2, pw::Bytes(8)))},
        {"texels cut short", pw::Pvr(27, pw::PvrtChunk(pw::kArgb1555, pw::kTwiddled, 4, 4, pw::Bytes(10)))},
        {"non-square twiddled",
         pw::Pvr(28, pw::PvrtChunk(pw::kArgb1555, pw::kTwiddled, 4, 2, pw::Bytes(32)))},
    };
    // Starts after 5, which the textured entry above holds and which is looked up again below.
    uint32_t n = 6;
    for (const Case& c : cases) {
        // Even an unreadable image yields an entry with one reference, so callers get a valid
        // pointer and have to test info.texture.
        TextureEntry* t = hxCreateTextureFromPvr(c.image.data(), c.image.size(), n++);
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->refCount, 1) << c.what;
        EXPECT_EQ(t->info.texture, nullptr) << c.what;
    }
    // Binding an untextured entry leaves nothing bound rather than the previous texture.
    List list(1);
    // Index 6 already belongs to the unreadable image from the loop, so this is an entry without a
    // device texture.
    list.names[0].texaddr = hxCreateTextureFromPvr(nullptr, 0, 6);
    hxSetCurrentTexList(&list.list);
    // A real texture is bound first; otherwise the null after the next bind would prove nothing.
    EXPECT_EQ(hxSetTextureByGlobalIndex(5), 1);
    EXPECT_EQ(renderer_->currentTexture, e->info.texture);
    hxBindTextureOfList(0);
    EXPECT_EQ(renderer_->currentTexture, nullptr);
    // The current list is a local variable, so it is unset before it goes out of scope.
    hxSetCurrentTexList(nullptr);
}

TEST_F(TextureTableTest, BindingSkipsTheCurrentTextureAndSelectsItsPaletteBank) {
    const pw::Bytes archive = pw::Pvm(Textures(2, 300));
    List list(2);
    ASSERT_EQ(ParsePvmArchive(archive.data(), archive.size(), &list.list), 1);
    hxSetCurrentTexList(&list.list);
    // Two colours are given and the other fourteen are zero.
    const uint16_t colours[16] = {0x7C00, 0x03E0};
    RenderLoadPalette(3, 16, colours, 0);
    // The bank belongs to position 1 of the current list, so the list has to be set first. Binding
    // that position then selects bank 3 and turns palette mode on.
    EXPECT_EQ(hxSetTexturePaletteBank(1, 3), 3);
    hxBindTextureOfList(1);
    EXPECT_EQ(GetCurrentTextureIndex(), 301);
    EXPECT_EQ(GetCurrentPaletteBank(), 3);
    EXPECT_EQ(renderer_->paletteMode, 1u);
    hxBindTextureOfList(0);
    EXPECT_EQ(GetCurrentTextureIndex(), 300);
    // Position 0 was given no bank, so binding it must clear the one the previous texture
    // selected, or it would be drawn through a palette that is not its own.
    EXPECT_EQ(GetCurrentPaletteBank(), -1);
    EXPECT_EQ(renderer_->paletteMode, 0u);
    // An unknown bank changes nothing.
    SelectPaletteBank(9);
    EXPECT_EQ(GetCurrentPaletteBank(), -1);
    // Releasing the current list unbinds its texture.
    hxReleaseTexList(&list.list);
    EXPECT_EQ(hxGetCurrentTexList(), nullptr);
    EXPECT_EQ(GetCurrentTextureIndex(), -1);
    // The release freed the entries, so index 300 is no longer found.
    EXPECT_EQ(hxSetTextureByGlobalIndex(300), -1);
}

TEST_F(TextureTableTest, PaletteUploadsFillTheStoreFromSixteenTimesTheKey) {
    const uint16_t argb1555[2] = {0xFC00, 0x001F};
    // Key 3 starts at colour 3 x 16 = 48. The store keeps red in the lowest byte, so full red in
    // 1555 reads 0xFF0000F7, and full blue with its alpha bit clear reads 0x00F70000.
    UploadPaletteBank(3, 2, 0, argb1555);
    EXPECT_EQ(PaletteStoreColour(48), 0xFF0000F7u); // A 255, R 31 x 7.96875 = 247
    EXPECT_EQ(PaletteStoreColour(49), 0x00F70000u);
    EXPECT_EQ(renderer_->paletteSlots[0].count, 2); // the first free bank takes key 3
    const uint32_t argb8888[1] = {0x80112233u};
    UploadPaletteBank(4, 1, 6, argb8888);
    // Key 4 starts at 64. Nothing is scaled for 32-bit colours; red and blue change places,
    // 0x80112233 to 0x80332211.
    EXPECT_EQ(PaletteStoreColour(64), 0x80332211u);
    const uint16_t rgb565[1] = {0xFFFF};
    UploadPaletteBank(5, 1, 1, rgb565);
    // White in 565 is opaque, with 31 scaled to 247 (0xF7) and the 6-bit green 63 x 3.984375 = 251
    // (0xFB).
    EXPECT_EQ(PaletteStoreColour(80), 0xFFF7FBF7u);
    // A bank reaching past the 2048-colour store is refused.
    std::vector<uint16_t> many(256, 0xFFFF);
    // Key 120 starts at 1920, and 256 more colours would end at 2176. The upload is refused whole:
    // the last colour of the store stays zero, and so does the slot after the three used above.
    UploadPaletteBank(120, 256, 0, many.data());
    EXPECT_EQ(PaletteStoreColour(2047), 0u);
    EXPECT_EQ(renderer_->paletteSlots[3].count, 0);
}

TEST_F(TextureTableTest, ConvertedTexelsReachTheDevice) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    pw::Picture p = Solid(8, 0xFFFF0000u);
    // One odd corner shows that the texels come out in the right order; the opposite corner must
    // stay red.
    p.argb[0] = 0xFF0000FFu; // top-left blue
    const pw::Bytes image =
        pw::Pvr(9, pw::PvrtChunk(pw::kRgb565, pw::kVq, 8, 8, pw::Vq(p, pw::kRgb565, 256)));
    TextureEntry* e = hxCreateTextureFromPvr(image.data(), image.size(), 0);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->info.texture, nullptr);
    // The size is that of the converted 16-bit texels, 128 bytes, not that of the VQ data in the
    // file.
    EXPECT_EQ(e->info.byteSize, 8u * 8u * 2u);
    uint32_t w = 0;
    const std::vector<uint32_t> px = TexturePixels(e->info.texture, &w);
    // Going through 5 and 6 bits a channel loses low bits, hence the tolerance of 8.
    EXPECT_LE(ColourDistance(px[0], 0xFF0000FFu), 8);
    EXPECT_LE(ColourDistance(px[size_t(7) * w + 7], 0xFFFF0000u), 8);
}

// A texture made in memory and reloaded (as the garden's glyph texture is when a glyph is drawn into it)
// shows its new texels when drawn smaller: its lower levels are built again at the next frame begin.
TEST_F(TextureTableTest, AReloadedTextureRebuildsItsLowerLevels) {
    if (!HasGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    constexpr uint32_t kSide = 16;
    constexpr uint32_t kArgb4444Rectangle = 0x902;
    std::vector<uint16_t> texels(kSide * kSide, 0);
    TextureInfo info{};
    hxInitTextureInfo(&info, texels.data(), kArgb4444Rectangle, kSide, kSide);
    // Set by hand to the size of the 16-bit texels, 512 bytes.
    info.byteSize = kSide * kSide * 2;
    // The pointer argument carries the number 77 and not an address; the global index flag below
    // says so. The reload finds the texture by this number.
    TEXNAME name{};
    hxInitTexName(&name, &info, reinterpret_cast<void*>(uintptr_t{77}),
                  kTexNameInMemory | kTexNameGlobalIndex);
    TEXLIST list{&name, 1};
    ASSERT_GE(hxLoadTexList(&list), 0);
    auto* e = static_cast<TextureEntry*>(name.texaddr);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->info.texture, nullptr);
    // With a single level there would be nothing below the top to rebuild.
    ASSERT_GT(e->info.texture->GetLevelCount(), 1u);
    // Empties the queue the load filled, so the lower levels are built from the zero texels. The
    // second call after the reload then has to build them again, and level 1 would stay zero if
    // the reload did not queue the texture.
    GenerateQueuedMipmaps();
    std::fill(texels.begin(), texels.end(), uint16_t{0xFFFF});
    ASSERT_EQ(hxReloadTextureByGlobalIndex(77, texels.data(), texels.size() * 2), 1);
    GenerateQueuedMipmaps();
    host::gfx::Surface* s = nullptr;
    auto* native = static_cast<host::gfx::BaseTexture*>(e->info.texture->Native());
    // Level 1 is the first one the reload does not write directly.
    ASSERT_EQ(native->GetSurfaceLevel(1, &s), host::gfx::kOk);
    uint32_t w = 0;
    const std::vector<uint32_t> level = SurfacePixels(s, &w);
    ASSERT_FALSE(level.empty());
    EXPECT_EQ(level[0], 0xFFFFFFFFu);
    hxReleaseTexList(&list);
}

// Images no converter reads, or larger than any console texture, come from damaged files: each is refused
// with a line and draws untextured, and the program goes on.
TEST_F(TextureTableTest, ImagesNoConverterReadsAreRefusedAndDrawUntextured) {
    struct Case {
        const char* what;
        uint8_t dataFormat;
        uint32_t side;
    } cases[] = {
        {"a small VQ size without codebook", pw::kSmallVq, 128},
        {"a data format without converter", 0x0B, 8},
        {"a side past 4096", pw::kRectangle, 8192}, // refused before its texels are looked at
    };
    uint32_t index = 40;
    for (const Case& c : cases) {
        // The data is 256 bytes per unit of side, up to 32768. That covers 128 x 128 or 8 x 8
        // texels of 16 bits, so those two are refused for their format and not for being short;
        // the cap also spares the 8192 case a buffer of 128 MB.
        const pw::Bytes image = pw::Pvr(index++, pw::PvrtChunk(pw::kRgb565, c.dataFormat, c.side, c.side,
                                                               pw::Bytes(std::min(c.side, 128u) * 256)));
        testing::internal::CaptureStderr();
        TextureEntry* e = hxCreateTextureFromPvr(image.data(), image.size(), 0);
        // The capture ends before the first ASSERT, since leaving the test in between would keep
        // swallowing stderr.
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(e, nullptr) << c.what;
        EXPECT_EQ(e->info.texture, nullptr) << c.what;
        EXPECT_EQ(e->refCount, 1u) << c.what;
        EXPECT_NE(log.find("drawn untextured"), std::string::npos) << c.what << ": " << log;
    }
}

TEST(TextureNames, ExtensionsAreAppendedUnlessPresentInAnyCase) {
    struct Case {
        const char* name;
        const char* out;
    };
    // The dot belongs to the extension, so a bare "pvm" still gets one, and "obj.PVM" is kept with
    // its capitals.
    const Case cases[] = {
        {"OBJ_REGULAR", "OBJ_REGULAR.pvm"}, {"obj.PVM", "obj.PVM"}, {"pvm", "pvm.pvm"}, {"", ".pvm"}};
    for (const Case& c : cases) {
        char out[64];
        AppendExtension(out, sizeof out, c.name, ".pvm");
        EXPECT_STREQ(out, c.out);
    }
}
