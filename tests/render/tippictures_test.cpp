// The tip screen's pictures: the file of each slot by language, slots filled from the data folder's
// pictures, an unreadable picture leaving its slot empty until a later call finds it readable.
#include "render/tippictures.h"

#include "../gfx/dds_builder.h"
#include "renderer_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Builds a one-colour, uncompressed DDS in memory. The tests give the pictures different widths,
// so a slot's width shows which file filled it.
std::vector<uint8_t> FlatDds(uint32_t width, uint32_t height) {
    gfxtest::DdsDesc desc;
    desc.width = width;
    desc.height = height;
    // Bit 0x40 marks plain RGB texels and bit 0x01 adds alpha, so the four masks below describe
    // the texel and fourcc stays 0.
    desc.pfFlags = 0x41;
    desc.fourcc = 0;
    desc.bits = 32;
    desc.r = 0x00FF0000;
    desc.g = 0x0000FF00;
    desc.b = 0x000000FF;
    desc.a = 0xFF000000;
    std::vector<uint8_t> texels;
    // One 32-bit word a texel, to match desc.bits: 16 by 8 gives 128 words. Through the masks
    // 0xFF204080 is alpha FF, red 20, green 40, blue 80.
    for (uint32_t i = 0; i < width * height; ++i)
        gfxtest::Put32(texels, 0xFF204080u);
    return gfxtest::MakeDds(desc, texels);
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before a load can open it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using TipPictures = rendertest::RendererTest;

TEST(TipPicturePaths, ByLanguage) {
    const struct {
        int32_t slot, language;
        const char* path;
    } cases[] = {
        {kTipPictureBack, 3, "system\\Tips_DDS\\BackTips.dds"},
        {kTipPictureHelp, 0, "system\\Tips_DDS\\Tips_J.dds"},
        {kTipPictureHelp, 1, "system\\Tips_DDS\\Tips.dds"},
        {kTipPictureHelp, 5, "system\\Tips_DDS\\Tips_I.dds"},
        {kTipPictureHelp, 9, "system\\Tips_DDS\\Tips.dds"},
        {kTipPictureButtons, 2, "system\\Tips_DDS\\Button_fr.dds"},
        {kTipPictureButtons, 3, "system\\Tips_DDS\\Button_es.dds"},
        {kTipPictureButtons, 7, "system\\Tips_DDS\\Button.dds"},
        {kTipPictureTitleBack, 0, "system\\XQ\\AVA_TITLE_BACK2_E.dds"},
        {kTipPictureTitleBack, 4, "system\\XQ\\AVA_TITLE_BACK2_E.dds"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(TipPicturePath(c.slot, c.language), c.path) << c.slot << " " << c.language;
    EXPECT_EQ(TipPicturePath(4, 1), nullptr);
    EXPECT_EQ(GetTipPicture(-1), nullptr);
    EXPECT_EQ(GetTipPicture(4), nullptr);
}

TEST_F(TipPictures, AnUnreadablePictureStaysEmptyUntilALaterCallReadsIt) {
    const fs::path old = fs::current_path();
    char pattern[] = "/tmp/brakmoor-tips-XXXXXX";
    // mkdtemp writes the folder's real name over the X's in pattern, so dir can only be built
    // after this call.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(dir / "system/Tips_DDS");
    WriteFile(dir / "system/Tips_DDS/BackTips.dds", FlatDds(16, 8));
    WriteFile(dir / "system/Tips_DDS/Tips.dds", FlatDds(8, 8));
    // It starts with the right magic letters but is far too short to hold a DDS header.
    std::ofstream(dir / "system/Tips_DDS/Button.dds") << "DDS not really";
    // The picture paths are relative, so the working folder decides which files the loader finds.
    fs::current_path(dir);
    GetScreenSettings().language = 1;

    // A slot already filled would be kept and counted, so the slots are emptied before the first
    // load.
    FreeTipPictures();
    // BackTips and Tips load; Button is malformed and the title background has no file yet.
    EXPECT_EQ(LoadTipPictures(), 2);
    ASSERT_NE(GetTipPicture(kTipPictureBack), nullptr);
    EXPECT_EQ(GetTipPicture(kTipPictureBack)->GetWidth(), 16u);
    EXPECT_EQ(GetTipPicture(kTipPictureButtons), nullptr);
    RenderTexture* const back = GetTipPicture(kTipPictureBack);

    WriteFile(dir / "system/Tips_DDS/Button.dds", FlatDds(32, 8));
    fs::create_directories(dir / "system/XQ");
    WriteFile(dir / "system/XQ/AVA_TITLE_BACK2_E.dds", FlatDds(24, 8));
    // The result counts the slots now held, not the files read by this call: two kept and two new
    // make 4.
    EXPECT_EQ(LoadTipPictures(), 4);
    EXPECT_EQ(GetTipPicture(kTipPictureBack), back) << "a held picture is not read again";
    ASSERT_NE(GetTipPicture(kTipPictureButtons), nullptr);
    EXPECT_EQ(GetTipPicture(kTipPictureButtons)->GetWidth(), 32u);
    ASSERT_NE(GetTipPicture(kTipPictureTitleBack), nullptr);
    EXPECT_EQ(GetTipPicture(kTipPictureTitleBack)->GetWidth(), 24u);

    FreeTipPictures();
    for (int32_t slot = 0; slot < kTipPictureCount; ++slot)
        EXPECT_EQ(GetTipPicture(slot), nullptr);
    fs::current_path(old);
    fs::remove_all(dir);
}

} // namespace
