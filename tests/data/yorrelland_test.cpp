// Level 8's land pictures: the floors of its acts carry the snow, ice and rock pictures the content step
// draws into the land's archive, not the archive's plain two-colour checker.
#include "collision/landprobe.h"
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

namespace {

// The drawn walls of an act: the rails.
std::vector<Fence> RailsOf(int32_t act) {
    std::vector<Fence> out;
    const LANDTABLE* land = BuildYorrelLand(act);
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        if ((e.attributes & kLandDrawn) == 0 || (e.attributes & kLandSolid) == 0) continue;
        const VECTOR* p = e.object->model->points;
        const VECTOR& o = e.object->pos;
        const float height = p[0].y - p[2].y;
        const bool upright = std::fabs(p[0].x - p[2].x) < 0.01f && std::fabs(p[0].z - p[2].z) < 0.01f;
        if (!upright || height < 1.0f) continue; // a floor or a chute
        out.push_back(
            {{o.x + p[2].x, o.y + p[2].y, o.z + p[2].z}, {o.x + p[3].x, o.y + p[3].y, o.z + p[3].z}, height});
    }
    return out;
}

// Held on a slant a runner slides along an edge until he drops off it: the cave's corridor is railed on
// both sides (on the landing's side up to where the ramp comes onto it), and act 2's platform on every
// edge but where the slope chute leaves its west edge.
TEST(YorrelLand, TheCorridorAndThePlatformAreRailedWhereTheirEdgesDropAway) {
    constexpr float kAbove = 20.0f, kInside = 50.0f, kOutside = 20.0f;
    const std::vector<Fence> cave = RailsOf(1);
    const VECTOR& a = kYorrelExitAct0;
    const VECTOR& b = kYorrelExitAct1;
    const float length = std::hypot(b.x - a.x, b.z - a.z);
    const float ux = (b.x - a.x) / length, uz = (b.z - a.z) / length;
    auto at = [&](float along, float across) {
        return VECTOR{a.x + ux * along - uz * across, a.y + (b.y - a.y) * along / length + kAbove,
                      a.z + uz * along + ux * across};
    };
    const VECTOR& e = kYorrelDirectEntry;
    const float landing = -(e.x - a.x) * uz + (e.z - a.z) * ux > 0.0f ? 1.0f : -1.0f;
    for (float along = 0.0f; along <= 500.0f; along += 100.0f)
        for (float k : {-1.0f, 1.0f}) {
            if (k == landing && along > 300.0f) continue; // the ramp's join
            EXPECT_TRUE(Fenced(cave, at(along, 0.0f), at(along, k * (kYorrelCorridorHalf + kOutside))))
                << "corridor at " << along << " on side " << k;
        }
    const std::vector<Fence> platform = RailsOf(2);
    const float y = kYorrelStartAct2.y + kAbove;
    const float x0 = kYorrelPlatformX0, x1 = kYorrelPlatformX1, z0 = kYorrelPlatformZ0,
                z1 = kYorrelPlatformZ1;
    for (float x = 100.0f; x < x1; x += 100.0f) {
        EXPECT_TRUE(Fenced(platform, {x, y, z1 - kInside}, {x, y, z1 + kOutside})) << "north at " << x;
        EXPECT_TRUE(Fenced(platform, {x, y, z0 + kInside}, {x, y, z0 - kOutside})) << "south at " << x;
    }
    for (float z = z0 + kInside; z < z1; z += 100.0f)
        EXPECT_TRUE(Fenced(platform, {x1 - kInside, y, z}, {x1 + kOutside, y, z})) << "east at " << z;
    for (float z = kYorrelBoardStand.z + 30.0f; z < z1; z += 50.0f)
        EXPECT_TRUE(Fenced(platform, {x0 + kInside, y, z}, {x0 - kOutside, y, z})) << "west at " << z;
    for (float z = kYorrelBoardStand.z - 30.0f; z > z0 + kInside; z -= 50.0f)
        EXPECT_FALSE(Fenced(platform, {x0 + kInside, y, z}, {x0 - kOutside, y, z})) << "chute at " << z;
}

// Where the platform's chute meets the avalanche's line they turn a little: ground lies under the whole
// way's width just past the chute's foot, on the outer side of the turn too.
TEST(YorrelLand, GroundRunsOnUnbrokenFromThePlatformsChuteOntoTheLine) {
    const LANDTABLE* land = BuildYorrelLand(2);
    const VECTOR top{kYorrelPlatformX0, kYorrelExitAct1.y - 1.0f, kYorrelBoardStand.z};
    const VECTOR& f = kYorrelChuteFoot;
    const float flat = std::hypot(f.x - top.x, f.z - top.z);
    const float ux = (f.x - top.x) / flat, uz = (f.z - top.z) / flat;
    constexpr float kAbove = 10.0f, kDeepest = 40.0f, kHalf = 250.0f;
    for (float past : {5.0f, 15.0f, 30.0f})
        for (float across = -kHalf; across <= kHalf; across += 50.0f) {
            LandVerticalQuery q{};
            q.point = {f.x + ux * past - uz * across, f.y + kAbove, f.z + uz * past + ux * across};
            bool ground = false;
            for (int32_t i = 0; i < land->entryCount && !ground; ++i) {
                const LANDENTRY& e = land->entries[i];
                if ((e.attributes & kLandSolid) == 0) continue;
                ProbeLandModelVertical(&q, e.object);
                ground = q.below.hit && q.below.coordinate > f.y - kDeepest;
            }
            EXPECT_TRUE(ground) << past << " past the foot, " << across << " across";
        }
}

} // namespace
