// The debug font's list over the texture table as the game sets it up: the table comes after the font,
// and a game reset releases every texture under the list.
#include "render/debugfont.h"
#include "texturetablescope.h"

#include "lib3d/types.h"
#include "render/texture.h"
#include "renderer_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DebugFontTest : public rendertest::RendererTest {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        // The system set-up's order: the debug-text buffer (and the font) first, then the table.
        ResetDebugFontTexList();
        CreateDebugFontTexture();
        hxInitTextureTable(table_.data(), kTextureTableSize);
    }
    void TearDown() override {
        ReleaseDebugFont();
        hxInitTextureTable(nullptr, 0);
        RendererTest::TearDown();
    }
    int References() const {
        int n = 0;
        for (const TextureEntry& e : table_)
            n += e.refCount;
        return n;
    }
    std::vector<TextureEntry> table_ = std::vector<TextureEntry>(kTextureTableSize);
};

TEST_F(DebugFontTest, TheListHoldsItsTextureThroughAReleaseOfEveryTexture) {
    int32_t index = 0;
    float width = 0.0f, height = 0.0f;
    ASSERT_EQ(GetTexListTextureInfo(GetDebugFontTexList(), 0, &index, &width, &height), 1);
    EXPECT_EQ(index, -2);
    EXPECT_EQ(width, 128.0f);
    EXPECT_EQ(height, 128.0f);
    GetDebugFontTexList(); // asked for every frame: still one reference
    EXPECT_EQ(References(), 1);

    ReleaseTextureRefs(); // a game reset
    EXPECT_EQ(References(), 0);
    ASSERT_EQ(GetTexListTextureInfo(GetDebugFontTexList(), 0, &index, nullptr, nullptr), 1);
    EXPECT_EQ(index, -2);
    EXPECT_EQ(References(), 1);

    ReleaseDebugFont();
    EXPECT_EQ(References(), 0);
}

} // namespace
