// The menu screens' archives as the content step writes them, loaded by screen the way the menus load
// them: every texture a screen draws is there, and the font's width table fits its sheet.
#include "Advertise/menutextures.h"

#include "content/menuart.h"
#include "contentfolder.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "render/LogoSequence.h"
#include "render/texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MenuTextures : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::make_unique<ContentFolder>("menu-textures");
        ASSERT_TRUE(WriteMenuArt(folder_->System()));
        ASSERT_TRUE(folder_->Open());
    }
    void TearDown() override {
        ReleaseMenuScreenTexLists();
        folder_.reset();
    }
    std::unique_ptr<ContentFolder> folder_;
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
