// Level 8's land pictures: the floors of its acts carry the snow, ice and rock pictures the content step
// draws into the land's archive, not the archive's plain two-colour checker.
#include "collision/landtable.h"
#include "content/yorrel.h"
#include "content/yorrelart.h"
#include "lib3d/types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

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

namespace {

struct Fence {
    VECTOR bottom0, bottom1;
    float height;
};

std::vector<Fence> FencesOfAct2() {
    std::vector<Fence> out;
    const LANDTABLE* land = BuildYorrelLand(2);
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        if ((e.attributes & kLandDrawn) != 0 || (e.attributes & kLandSolid) == 0) continue;
        const VECTOR* p = e.object->model->points;
        const VECTOR& o = e.object->pos;
        out.push_back({{o.x + p[0].x, o.y + p[0].y, o.z + p[0].z},
                       {o.x + p[1].x, o.y + p[1].y, o.z + p[1].z},
                       p[2].y - p[0].y});
    }
    return out;
}

// Whether the level line from a to b (x and z, at height y) crosses one of the fences.
bool Fenced(const std::vector<Fence>& fences, VECTOR a, VECTOR b) {
    for (const Fence& f : fences) {
        const float rx = b.x - a.x, rz = b.z - a.z;
        const float sx = f.bottom1.x - f.bottom0.x, sz = f.bottom1.z - f.bottom0.z;
        const float d = rx * sz - rz * sx;
        if (std::fabs(d) < 1e-6f) continue;
        const float qx = f.bottom0.x - a.x, qz = f.bottom0.z - a.z;
        const float t = (qx * sz - qz * sx) / d, u = (qx * rz - qz * rx) / d;
        if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) continue;
        const float base = f.bottom0.y + (f.bottom1.y - f.bottom0.y) * u;
        if (a.y >= base && a.y <= base + f.height) return true;
    }
    return false;
}

// Along the whole way of act 2, from the platform's edge down the line, past the launcher pad, down the
// landing chute and the lower chute, a fence stands on both sides within the way's half width.
TEST(YorrelLand, TheWayDownIsFencedOnBothSides) {
    const std::vector<Fence> fences = FencesOfAct2();
    const VECTOR platformEdge{kYorrelPlatformX0, kYorrelExitAct1.y - 1.0f, kYorrelBoardStand.z};
    const VECTOR landingTop{kYorrelLineEnd.x + kYorrelThrow.x * kYorrelLandingFrom, kYorrelLineEnd.y,
                            kYorrelLineEnd.z + kYorrelThrow.z * kYorrelLandingFrom};
    // The lower chute runs from a little back under the basin to the end pad's edge facing it.
    const float ex = kYorrelEndPad.x - kYorrelLowerTop.x, ez = kYorrelEndPad.z - kYorrelLowerTop.z;
    const float reach = std::hypot(ex, ez);
    const VECTOR lowerStart{kYorrelLowerTop.x - ex / reach * 100.0f, kYorrelLowerTop.y,
                            kYorrelLowerTop.z - ez / reach * 100.0f};
    const VECTOR lowerFoot{kYorrelEndPad.x - ex / reach * 300.0f, kYorrelEndPad.y,
                           kYorrelEndPad.z - ez / reach * 300.0f};
    const VECTOR ways[][2] = {{platformEdge, kYorrelChuteFoot},
                              {kYorrelChuteFoot, kYorrelLineEnd},
                              {kYorrelLineEnd, landingTop},
                              {landingTop, kYorrelLandingFoot},
                              {lowerStart, lowerFoot}};
    constexpr float kHalf = 300.0f, kAbove = 20.0f;
    for (const auto& way : ways) {
        const VECTOR& a = way[0];
        const VECTOR& b = way[1];
        const float flat = std::hypot(b.x - a.x, b.z - a.z);
        const float sx = -(b.z - a.z) / flat * kHalf, sz = (b.x - a.x) / flat * kHalf;
        for (float t = 0.05f; t < 0.9f; t += 0.1f) {
            const VECTOR c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + kAbove, a.z + (b.z - a.z) * t};
            for (float k : {-1.0f, 1.0f})
                EXPECT_TRUE(Fenced(fences, c, {c.x + k * sx, c.y, c.z + k * sz}))
                    << "no fence at " << c.x << ", " << c.y << ", " << c.z << " on side " << k;
        }
    }
}

} // namespace
