// Level 8's land pictures: the floors of its acts carry the snow, ice and rock pictures the content step
// draws into the land's archive, not the archive's plain two-colour checker.
#include "collision/landtable.h"
#include "content/yorrel.h"
#include "content/yorrelart.h"
#include "lib3d/types.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The first picture of each act's drawn solid land, by the acts' floors: snow on the field and the slope,
// ice in the cave, rock in the lake cave.
TEST(YorrelLand, TheFloorsDrawSnowIceAndRockPictures) {
    const uint32_t floors[kYorrelActs] = {kYorrelSnowTexture, kYorrelIceTexture, kYorrelSnowTexture,
                                          kYorrelRockTexture};
    for (int32_t act = 0; act < kYorrelActs; ++act) {
        const LANDTABLE* land = BuildYorrelLand(act);
        ASSERT_NE(land, nullptr);
        std::set<uint32_t> pictures;
        for (int32_t i = 0; i < land->entryCount; ++i) {
            const LANDENTRY& e = land->entries[i];
            if ((e.attributes & kLandDrawn) == 0 || (e.attributes & kLandWater) != 0) continue;
            pictures.insert(e.object->model->materials[0].texture);
        }
        EXPECT_TRUE(pictures.count(floors[act]) == 1) << "act " << act;
        for (uint32_t t : pictures)
            EXPECT_TRUE(IsYorrelLandPicture(kYorrelLandArchive, t)) << "act " << act << " texture " << t;
    }
}

// Each picture is shaded in many greys (a checker has two), light enough for the material colour to tint;
// the ring counter's frames (textures 0-10) are not among them.
TEST(YorrelLand, ThePicturesAreLightAndShaded) {
    EXPECT_FALSE(IsYorrelLandPicture(kYorrelLandArchive, 0));
    EXPECT_FALSE(IsYorrelLandPicture("OBJ_REGULAR", kYorrelSnowTexture));
    for (uint32_t t : {kYorrelSnowTexture, kYorrelIceTexture, kYorrelRockTexture}) {
        ASSERT_TRUE(IsYorrelLandPicture(kYorrelLandArchive, t));
        const pvrwrite::ArchiveTexture tex = YorrelLandTexture(kYorrelLandArchive, 5000, t);
        constexpr size_t kTexels = 32 * 32;
        ASSERT_GE(tex.pvrt.size(), kTexels * 2);
        std::set<uint32_t> shades;
        double green = 0.0;
        for (size_t i = tex.pvrt.size() - kTexels * 2; i < tex.pvrt.size(); i += 2) {
            const uint32_t v = tex.pvrt[i] | uint32_t(tex.pvrt[i + 1]) << 8; // RGB 565
            shades.insert(v);
            green += double(v >> 5 & 63) / 63.0;
        }
        EXPECT_GT(shades.size(), 8u) << "texture " << t;
        EXPECT_GT(green / kTexels, 0.6) << "texture " << t;
    }
}

} // namespace
