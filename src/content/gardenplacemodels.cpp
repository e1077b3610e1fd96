/*
 * Builds the garden's fixed scenery from boxes, plus one grid of water, and keeps each piece in a
 * static slot after its first request. Single models go through one caching helper, while doors,
 * gate and water features are cached as pairs, so an object always matches its motion or its
 * texture coordinates. Callers share the returned pointers. The coordinate arrays are handed out
 * writable, and since the meshes point at the same arrays, writing to them moves the water.
 */
#include "content/gardenplacemodels.h"

#include "content/modelkit.h"

#include <vector>

namespace {

constexpr uint32_t kMachineColour = 0xFFB8B0A0u;
constexpr uint32_t kPlateColour = 0xFFE0C040u;
constexpr uint32_t kHatchColour = 0xFF8090A8u;
constexpr uint32_t kFrameColour = 0xFF707880u;
constexpr uint32_t kExitColour = 0xFFD04040u;
constexpr uint32_t kDoorColour = 0xFFA07040u;
constexpr uint32_t kGateColour = 0xFF604020u;
constexpr uint32_t kOrbColour = 0xFF90C0FFu;
// The top byte is alpha: 0x80 gives a half-transparent black, while the 0xFF colours above are
// opaque.
constexpr uint32_t kBlobColour = 0x80000000u;
constexpr uint32_t kWaterColour = 0xC04080E0u;
// Base and glow colours of the transporters to the city, fortress and jungle gardens.
constexpr uint32_t kBaseColours[3] = {0xFF4070D0u, 0xFFA060D0u, 0xFF40A050u};
constexpr uint32_t kGlowColours[3] = {0xA080B0FFu, 0xA0E0A0FFu, 0xA080FF90u};
constexpr int32_t kDoorKeys = 4;

// The slot is taken by reference, so the pointer stored here lands in the caller's static. Null
// means not built yet, so `make` has to return a real model or it would run again on the next
// call.
template <typename Make> MODEL* Once(MODEL*& slot, Make make) {
    if (slot == nullptr) slot = make();
    return slot;
}

// Callers must test for -1 before using the result as an index.
int32_t TransporterIndex(int32_t stage) {
    return stage >= 4 && stage <= 6 ? stage - 4 : -1;
}

// A root with two leaves that slide apart along x: from `from` to `to` units from the middle over the
// four keys.
struct SlidingPair {
    OBJECT* object;
    MOTION* motion;
};
// The node order is root 0, left 1, right 2, then the `extra` chain. The motion addresses the
// leaves by these numbers, so extras have to stay behind them, and `extraNodes` must equal the
// number of nodes in the chain or the motion and the tree disagree.
SlidingPair MakeSliding(float from, float to, VECTOR half, uint32_t colour, OBJECT* extra = nullptr,
                        int32_t extraNodes = 0) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT* left = BuildBoxObject(VECTOR{-from, half.y, 0.0f}, half, colour);
    OBJECT* right = BuildBoxObject(VECTOR{from, half.y, 0.0f}, half, colour);
    root->child = left;
    left->sibling = right;
    right->sibling = extra;
    std::vector<KEY_VECTOR> l, r;
    for (int32_t k = 0; k < kDoorKeys; ++k) {
        // Even steps that include both ends: a door going from 20 to 43 has its keys at 20, 27.67,
        // 35.33 and 43.
        const float x = from + (to - from) * static_cast<float>(k) / static_cast<float>(kDoorKeys - 1);
        // A key holds the full position, so the height is repeated in each; the left leaf mirrors
        // the right one.
        l.push_back(KEY_VECTOR{static_cast<uint32_t>(k), -x, half.y, 0.0f});
        r.push_back(KEY_VECTOR{static_cast<uint32_t>(k), x, half.y, 0.0f});
    }
    MOTION* m = BuildKeyedMotion(3 + extraNodes, kDoorKeys, {NodePath{1, l}, NodePath{2, r}});
    return {root, m};
}

// `n` must be 0 or 1; the public getters check it. Closed, the leaves meet at 0 and cover -40 to
// 40. Open, their inner edges stand at -23 and 23, leaving a way 46 wide.
SlidingPair& Door(int32_t n) {
    static SlidingPair doors[2] = {};
    if (doors[n].object == nullptr)
        doors[n] = MakeSliding(20.0f, 43.0f, VECTOR{20.0f, 30.0f, 1.0f}, kDoorColour);
    return doors[n];
}

SlidingPair& Gate() {
    static SlidingPair gate = {};
    if (gate.object == nullptr) {
        // The leaf opens as two halves pulled back to the posts; the posts stay.
        OBJECT* post0 = BuildBoxObject(VECTOR{-13.5f, 15.0f, 0.0f}, VECTOR{1.5f, 15.0f, 1.5f}, kFrameColour);
        OBJECT* post1 = BuildBoxObject(VECTOR{13.5f, 15.0f, 0.0f}, VECTOR{1.5f, 15.0f, 1.5f}, kFrameColour);
        post0->sibling = post1;
        // Closed, the halves cover -13.5 to 13.5; open, their inner edges are at 6.25 on either
        // side. The posts are passed as two extra nodes without keys, which makes five nodes in
        // all.
        gate = MakeSliding(6.75f, 13.0f, VECTOR{6.75f, 15.0f, 0.5f}, kGateColour, post0, 2);
    }
    return gate;
}

struct Feature {
    OBJECT* object;
    MESHSET_UV* uvs;
};
Feature& WaterFeature(int32_t n) {
    static Feature features[2] = {};
    if (features[n].object == nullptr) {
        const float x = n == 0 ? 0.0f : 24.0f;
        OBJECT* o = BuildBoxObject(VECTOR{x, 0.5f, -100.0f}, VECTOR{10.0f, 0.5f, 30.0f}, kWaterColour);
        // The array is kept beside the object so that GardenWaterFeatureUvs can return it. The
        // pattern repeats every four entries: (0, 0), (255, 0), (0, 255), (255, 255).
        auto* uvs = new MESHSET_UV[kWaterFeatureUvs]();
        for (int32_t i = 0; i < kWaterFeatureUvs; ++i)
            uvs[i] =
                MESHSET_UV{static_cast<int16_t>((i & 1) * 255), static_cast<int16_t>((i >> 1 & 1) * 255)};
        o->model->meshsets[2].uvs = uvs; // the top face shows the flowing water
        features[n] = Feature{o, uvs};
    }
    return features[n];
}

} // namespace

MODEL* GardenMachineBody() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        // A bare MODEL has no node position, so the offset goes into the model itself. The body
        // spans x -21.3 to -5.3 and stands on 0.
        return BuildBoxModelAt(VECTOR{-13.3f, 4.0f, 0.0f}, VECTOR{8.0f, 4.0f, 7.5f}, kMachineColour);
    });
}
MODEL* GardenMachinePlate() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        return BuildBoxModelAt(VECTOR{-0.4f, 0.25f, 0.0f}, VECTOR{4.0f, 0.25f, 4.0f}, kPlateColour);
    });
}
MODEL* GardenMachineHatch() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        return BuildBoxModelAt(VECTOR{0.0f, 0.5f, 0.0f}, VECTOR{5.0f, 0.5f, 6.0f}, kHatchColour);
    });
}

MODEL* GardenTransporterBase(int32_t stage) {
    static MODEL* m[3] = {};
    const int32_t i = TransporterIndex(stage);
    // Has to precede the use of m[i], which would otherwise be read at -1.
    if (i < 0) return nullptr;
    return Once(m[i], [i] {
        return BuildBoxModelAt(VECTOR{0.0f, 0.9f, 0.0f}, VECTOR{10.0f, 0.9f, 10.0f}, kBaseColours[i]);
    });
}
MODEL* GardenTransporterGlow(int32_t stage) {
    static MODEL* m[3] = {};
    const int32_t i = TransporterIndex(stage);
    if (i < 0) return nullptr;
    return Once(m[i], [i] {
        // Floats at heights 2 to 6, just clear of the base, whose top is at 1.8.
        return BuildBoxModelAt(VECTOR{0.0f, 4.0f, 0.0f}, VECTOR{6.0f, 2.0f, 6.0f}, kGlowColours[i]);
    });
}
MODEL* GardenTransporterFrame() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        // One unit wider than the base on each side, so it shows as a rim around it.
        return BuildBoxModelAt(VECTOR{0.0f, 0.2f, 0.0f}, VECTOR{11.0f, 0.2f, 11.0f}, kFrameColour);
    });
}
MODEL* GardenTransporterExit() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        return BuildBoxModelAt(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{10.0f, 1.0f, 10.0f}, kExitColour);
    });
}

OBJECT* GardenDoorObject(int32_t door) {
    return door == 0 || door == 1 ? Door(door).object : nullptr;
}
MOTION* GardenDoorMotion(int32_t door) {
    return door == 0 || door == 1 ? Door(door).motion : nullptr;
}
OBJECT* GardenGateObject() {
    return Gate().object;
}
MOTION* GardenGateMotion() {
    return Gate().motion;
}

MODEL* GardenOrbModel() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        MODEL* orb = BuildBoxModel(VECTOR{3.0f, 3.0f, 3.0f}, kOrbColour);
        auto* materials = new MATERIAL[kOrbGlowMaterial + 1]();
        // Repeats the box's own materials until index kOrbGlowMaterial exists. The loop reads the
        // old list and its count, so both may be replaced only afterwards.
        for (int32_t i = 0; i <= kOrbGlowMaterial; ++i)
            materials[i] = orb->materials[i % orb->materialCount];
        orb->materials = materials;
        orb->materialCount = kOrbGlowMaterial + 1;
        // The front and the top glow.
        for (int32_t face : {2, 4})
            orb->meshsets[face].typeMat =
                static_cast<uint16_t>((orb->meshsets[face].typeMat & kMeshKindMask) | kOrbGlowMaterial);
        return orb;
    });
}
MODEL* GardenOrbBase() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        // Spans heights -4 to -3, so its top touches the underside of the orb, which reaches from
        // -3 to 3.
        return BuildBoxModelAt(VECTOR{0.0f, -3.5f, 0.0f}, VECTOR{2.0f, 0.5f, 2.0f}, kFrameColour);
    });
}
MODEL* GardenGroundBlob() {
    static MODEL* m = nullptr;
    return Once(m, [] { return BuildBoxModel(VECTOR{2.0f, 0.05f, 2.0f}, kBlobColour); });
}

OBJECT* GardenWaterFeature(int32_t n) {
    return n == 0 || n == 1 ? WaterFeature(n).object : nullptr;
}
// Finds the array by comparing pointers, so only an object from GardenWaterFeature matches. A null
// model returns null without building anything.
MESHSET_UV* GardenWaterFeatureUvs(const OBJECT* model) {
    for (int32_t n = 0; n < 2; ++n)
        if (model != nullptr && WaterFeature(n).object == model) return WaterFeature(n).uvs;
    return nullptr;
}
MESHSET_UV* GardenFortressWaterUvs() {
    static MESHSET_UV* uvs = nullptr;
    if (uvs == nullptr) {
        uvs = new MESHSET_UV[kFortressWaterUvs]();
        // In strip order: strip s, pair c, the near then the far corner (a texture every five cells).
        constexpr int32_t kStripCorners = kFortressWaterUvs / 9;
        for (int32_t i = 0; i < kFortressWaterUvs; ++i) {
            // Entry 61 lies in strip 1, pair 1, far side, which gives (48, 96). The far edge of a
            // strip has the same coordinates as the near edge of the next, so the texture runs on
            // without a seam.
            const int32_t s = i / kStripCorners, c = i % kStripCorners / 2, side = i % 2;
            uvs[i] = MESHSET_UV{static_cast<int16_t>(c * 48), static_cast<int16_t>((s + side) * 48)};
        }
    }
    return uvs;
}

// Neighbouring strips share their rows of points, so nine strips need 10 * 29 = 290 points. The
// coordinates come one per strip corner instead, and the index loop must therefore walk strip,
// pair and side in the same order as GardenFortressWaterUvs.
MODEL* GardenFortressWater() {
    static MODEL* m = nullptr;
    return Once(m, [] {
        // Nine strips across the pond (x -240..-120, z 80..180), each of 29 pairs of corners: 522 in
        // all, taking the coordinates that the swaying task moves.
        constexpr int32_t kStrips = 9, kPairs = kFortressWaterUvs / kStrips / 2;
        static_assert(kStrips * kPairs * 2 == kFortressWaterUvs);
        constexpr float kX0 = -240.0f, kX1 = -120.0f, kZ0 = 80.0f, kZ1 = 180.0f, kY = 0.6f;
        constexpr int32_t kRows = kStrips + 1;
        auto* points = new VECTOR[static_cast<std::size_t>(kRows * kPairs)];
        for (int32_t r = 0; r < kRows; ++r)
            for (int32_t c = 0; c < kPairs; ++c)
                points[r * kPairs + c] = VECTOR{kX0 + (kX1 - kX0) * static_cast<float>(c) / (kPairs - 1), kY,
                                                kZ0 + (kZ1 - kZ0) * static_cast<float>(r) / kStrips};
        // Each strip is a length of 58 followed by 58 point indices, hence 2 * kPairs + 1. Strip
        // 1, pair 2, far side refers to point 2 * 29 + 2 = 60.
        auto* strips = new int16_t[static_cast<std::size_t>(kStrips * (2 * kPairs + 1))];
        MESHSET_UV* uvs = GardenFortressWaterUvs();
        int16_t* at = strips;
        for (int32_t s = 0; s < kStrips; ++s) {
            *at++ = static_cast<int16_t>(2 * kPairs);
            for (int32_t c = 0; c < kPairs; ++c)
                for (int32_t side = 0; side < 2; ++side)
                    *at++ = static_cast<int16_t>((s + side) * kPairs + c);
        }
        auto* set = new MESHSET{kMeshStrips, kStrips, strips, nullptr, nullptr, nullptr, uvs, nullptr};
        auto* material =
            new MATERIAL{0xC0FFFFFFu, 0xFF000000u, 8.0f, kFortressWaterTexture, kWaterAttributes};
        const VECTOR centre{(kX0 + kX1) * 0.5f, kY, (kZ0 + kZ1) * 0.5f};
        // The radius of 80 covers the corners, which lie about 78.1 from the centre.
        return new MODEL{points, nullptr, uint32_t(kRows * kPairs), set, material, 1, 1, centre, 80.0f};
    });
}
