// The hub fields' pause map tiles: the six of the language form, three by two in steps of 256 from
// (-64, -16), in normal blending.
#include "fields/areamap.h"
#include "texturetablescope.h"

#include "../lib3d/drawfixture.h"
#include "render/texture.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kRgb565 = 0x08000000;

// Keeps the texture, blending and top-left corner of each textured 2D draw of the map's tiles (global
// indices 100 to 111).
struct TileLog final : DrawBackEnd {
    struct Tile {
        int32_t texture;
        int32_t blend[2];
        float x, y;
    };
    void Submit(const DrawCall& c) override {
        // Draws of other kinds and textures outside 100 to 111 are passed over, so the log's size
        // is the number of map tiles drawn.
        if (c.op != DrawOp::TexturedPolygon2DByIndex || c.args[1] < 100 || c.args[1] >= 112) return;
        const auto* v = static_cast<const TexturedVertex2D*>(c.object);
        tiles.push_back({c.args[1], {c.state.blendMode[0], c.state.blendMode[1]}, v[0].x, v[0].y});
    }
    std::vector<Tile> tiles;
};

class AreaMapTest : public DrawTest {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Puts the fixture's own table in place and fills each entry by hand, so no texture has to
        // be loaded.
        hxInitTextureTable(table_, kAreaMapTiles);
        for (uint32_t i = 0; i < kAreaMapTiles; ++i) {
            table_[i].globalIndex = 100u + i;
            table_[i].refCount = 1;
            table_[i].info.width = 256;
            table_[i].info.height = 256;
            table_[i].info.pixelFormat = kRgb565;
            tiles_[i] = {const_cast<char*>("tile"), 0, &table_[i]};
        }
        map_ = {tiles_, kAreaMapTiles};
    }
    void TearDown() override {
        GetScreenSettings().language = language_;
        // The list and table point into this fixture's arrays, so both are unset before the arrays
        // go away.
        SetTexList(nullptr);
        hxInitTextureTable(nullptr, 0);
    }
    // Taken when the fixture is constructed, before a test changes the language.
    const int32_t language_ = GetScreenSettings().language;
    TextureEntry table_[kAreaMapTiles] = {};
    TEXNAME tiles_[kAreaMapTiles] = {};
    TEXLIST map_ = {};
};

TEST_F(AreaMapTest, DrawsTheSixTilesOfTheLanguageFormInNormalBlending) {
    const struct {
        int32_t language;
        int32_t firstTile;
    } cases[] = {{0, 0}, {1, 6}, {4, 6}};
    for (const auto& c : cases) {
        TileLog log;
        // The former back end is put back before the assertions, because a failing ASSERT leaves
        // the function while `log` is a local object.
        DrawBackEnd* const before = SetDrawBackEnd(&log);
        GetScreenSettings().language = c.language;
        // The six tiles cover 768 by 512 around this point: 320 - 384 = -64 and 240 - 256 = -16.
        DrawAreaMap(&map_, 320.0f, 240.0f);
        SetDrawBackEnd(before);
        ASSERT_EQ(log.tiles.size(), 6u) << "language " << c.language;
        for (int32_t n = 0; n < 6; ++n) {
            const TileLog::Tile& t = log.tiles[n];
            // With a first tile of 6 the textures run from 106 to 111.
            EXPECT_EQ(t.texture, 100 + c.firstTile + n) << "language " << c.language << " tile " << n;
            // Tiles go row by row: number 5 is in column 2 of row 1, at (448, 240).
            EXPECT_FLOAT_EQ(t.x, -64.0f + 256.0f * static_cast<float>(n % 3)) << n;
            EXPECT_FLOAT_EQ(t.y, -16.0f + 256.0f * static_cast<float>(n / 3)) << n;
            EXPECT_EQ(t.blend[0], 8);
            EXPECT_EQ(t.blend[1], 6);
        }
    }
}

} // namespace
