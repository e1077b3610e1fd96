// The menu screens' archives as the content step writes them, loaded by screen the way the menus load
// them: every texture a screen draws is there, and the font's width table fits its sheet.
#include "Advertise/menutextures.h"

#include "content/menuart.h"
#include "fenwold/fs.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "render/LogoSequence.h"
#include "render/texture.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

class MenuTextures : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = fs::current_path();
        root_ = fs::path(TestBuildDir()) / "testhome" / "menu-textures";
        fs::remove_all(root_);
        fs::create_directories(root_ / "SYSTEM");
        fs::current_path(root_);
        ASSERT_TRUE(WriteMenuArt((root_ / "SYSTEM").string()));
        ASSERT_EQ(FsInit(8, &work_, 712, dirBuffer_), 0);
        hxInitTextureTable(table_.data(), kTextureTableSize);
    }
    void TearDown() override {
        ReleaseMenuScreenTexLists();
        hxInitTextureTable(nullptr, 0);
        FsShutdown();
        fs::current_path(saved_);
    }
    fs::path saved_, root_;
    FsWork work_;
    uint8_t dirBuffer_[16 + 44 * 712];
    std::vector<TextureEntry> table_ = std::vector<TextureEntry>(kTextureTableSize);
};

TEST_F(MenuTextures, EachScreenLoadsTheTexturesItDraws) {
    struct Case {
        int32_t screen;
        const char* base;
        uint32_t textures;
    } cases[] = {
        {5, "ava_title_cmn", 67}, {5, "ava_title_cmn_small", 21}, {5, "ava_gtitle0_e", 11},
        {2, "ava_filesel", 32},   {2, "ava_vmssel", 9},           {2, "ava_fsdlg", 5},
        {2, "abc_txt", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMenuScreenTexListLoaded(c.base), 0) << c.base;
        LoadTips(c.screen);
        EXPECT_EQ(IsMenuScreenTexListLoaded(c.base), 1) << c.base;
        EXPECT_EQ(GetMenuScreenTexList(c.base)->nbTexture, c.textures) << c.base;
        ReleaseMenuScreenTexLists();
        EXPECT_EQ(IsMenuScreenTexListLoaded(c.base), 0) << c.base;
    }
    EXPECT_EQ(GetMenuScreenTexList("ava_dlg"), nullptr) << "the dialog window's lists are not ours";
}

TEST_F(MenuTextures, TheFontIsProportional) {
    const uint8_t* w = AbcTxtWidths();
    EXPECT_GT(w['W'], w['i']);
    EXPECT_EQ(w[' '], 0) << "a space advances by the font's gap";
    for (int c = 33; c <= 126; ++c) {
        EXPECT_GE(w[c], 1) << c;
        EXPECT_LE(w[c], 16) << c;
    }
}

} // namespace
