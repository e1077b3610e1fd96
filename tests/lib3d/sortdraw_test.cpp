/*
 * Checks whether a sorted model draw reaches the recorder at once or waits for FlushLateDraw, and
 * in what order the waiting pieces come out. The drawing tests place a small model with AtDepth,
 * call a draw function and read the recorded model calls before or after the flush. The recorded
 * object shows how the model was cut: whole, by set or by triangle. Presets change the sort state
 * for one draw and must leave it at its defaults.
 */
#include <gtest/gtest.h>

#include "drawfixture.h"

namespace {

// A model of `sets` triangle sets of three triangles each over nine points at z = 0, 1, ..., 8.
struct SortModel {
    VECTOR points[9];
    int16_t indices[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    VECTOR normals[9];
    uint32_t colors[9];
    MESHSET_UV uvs[9];
    MATERIAL materials[2] = {};
    MESHSET sets[2] = {};
    MODEL model{};

    explicit SortModel(uint32_t attr0, uint32_t attr1 = 0) {
        for (int i = 0; i < 9; ++i)
            points[i] = {0.0f, 0.0f, static_cast<float>(i)};
        materials[0].attrFlags = attr0;
        materials[1].attrFlags = attr1;
        for (int s = 0; s < 2; ++s) {
            // The low 14 bits hold the material index, which the tests read back with 0x3FFF to
            // tell the sets apart: set 0 uses materials[0] and set 1 uses materials[1].
            sets[s].typeMat = static_cast<uint16_t>(kMeshTriangles | s);
            sets[s].count = 3;
            sets[s].indices = indices;
            sets[s].normals = normals;
            sets[s].colors = colors;
            sets[s].uvs = uvs;
        }
        model.points = points;
        model.pointCount = 9;
        model.meshsets = sets;
        model.materials = materials;
        model.meshsetCount = 2;
        model.materialCount = 2;
        model.radius = 10.0f;
    }
};

constexpr uint32_t kAlpha = 0x100000;

class SortDrawTest : public DrawTest {
  protected:
    std::vector<const DrawCall*> Models() const {
        std::vector<const DrawCall*> out;
        for (const DrawCall& c : Calls())
            if (c.op == DrawOp::Model) out.push_back(&c);
        return out;
    }
};

TEST_F(SortDrawTest, TranslucencyFromTheFirstMaterial) {
    struct Case {
        uint32_t attr;
        int32_t t;
    };
    // Adding 0x2000000 raises the result from 1 to 2 for both 0x84000000 and 0x30000000.
    const Case cases[] = {
        {0x94000000u, 0},
        {kAlpha, 1},
        {0x84000000u, 1},
        {0x84000000u | 0x2000000u, 2},
        {0x24000000u | kAlpha, 1},
        {0x30000000u, 1},
        {0x30000000u | 0x2000000u, 2},
    };
    for (const Case& c : cases) {
        SortModel m(c.attr);
        EXPECT_EQ(GetModelTranslucency(&m.model), c.t) << std::hex << c.attr;
    }
}

TEST_F(SortDrawTest, MaterialSortQueuesNearTranslucentModels) {
    struct Case {
        const char* what;
        uint32_t attr;
        float depth;
        int32_t flags;
        bool queued;
    };
    // The last attribute has translucency 2 in the table above, and at 5000 it is still queued, so
    // the 1200 limit does not hold for it when flags is 0.
    const Case cases[] = {
        {"opaque: at once whatever the flags", 0x94000000u, 100.0f, 0, false},
        {"translucent within 1200: queued", kAlpha, 1000.0f, 0, true},
        {"translucent at 1500: at once", kAlpha, 1500.0f, 0, false},
        {"no fog kind without flag 1: queued far away", 0x84000000u | 0x2000000u, 5000.0f, 0, true},
    };
    for (const Case& c : cases) {
        Recorder().Clear();
        ResetDrawStateForFrame();
        SetTexList(&list_); // the flush leaves no list current
        SortModel m(c.attr);
        AtDepth(c.depth);
        DrawModelMaterialSorted(&m.model, c.flags);
        EXPECT_EQ(Models().size(), c.queued ? 0u : 1u) << c.what;
        FlushLateDraw();
        // One call in total either way: a queued model is drawn once by the flush, and one drawn
        // at once is not drawn again.
        EXPECT_EQ(Models().size(), 1u) << c.what;
    }
}

TEST_F(SortDrawTest, MeshSortBeyondItsDistanceFallsBackToTheMaterialSort) {
    SortModel m(kAlpha);
    AtDepth(2000.0f);
    DrawModelByMesh(&m.model, 0);
    ASSERT_EQ(Models().size(), 1u) << "translucent beyond 1200: drawn whole at once";
    EXPECT_EQ(Models()[0]->object, &m.model);
}

TEST_F(SortDrawTest, MeshSortKeysEachSetByItsFarthestVertex) {
    SortModel m(kAlpha, kAlpha);
    // Both sets reach to z = 8, so at depth 100 both have their farthest vertex at x = -108 and
    // their keys are equal.
    m.sets[1].indices = m.indices + 0; // the same triangles
    AtDepth(100.0f);
    DrawModelByMesh(&m.model, 0);
    EXPECT_TRUE(Models().empty());
    FlushLateDraw();
    ASSERT_EQ(Models().size(), 2u) << "one entry per set";
    const auto* first = static_cast<const MODEL*>(Models()[0]->object);
    EXPECT_EQ(first->meshsetCount, 1);
    EXPECT_EQ(first->meshsets->typeMat & 0x3FFF, 0);
    const auto* second = static_cast<const MODEL*>(Models()[1]->object);
    EXPECT_EQ(second->meshsets->typeMat & 0x3FFF, 1) << "equal keys keep the set order";
}

TEST_F(SortDrawTest, SpecialBlendSetsDrawAtOnce) {
    // Set 0 has translucency 0 and set 1 is translucent. There is no flush in this test, so the
    // one recorded call must be set 0.
    SortModel m(0x94000000u, kAlpha);
    AtDepth(100.0f);
    DrawModelByMesh(&m.model, 0);
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(static_cast<const MODEL*>(Models()[0]->object)->meshsets->typeMat & 0x3FFF, 0);
}

TEST_F(SortDrawTest, PolygonSortMovesThePerVertexArrays) {
    SortModel m(kAlpha);
    m.model.meshsetCount = 1;
    AtDepth(100.0f);
    DrawModelByPolygon(&m.model, 0);
    FlushLateDraw();
    ASSERT_EQ(Models().size(), 3u);
    // Farther polygons (larger z, so smaller x = -(z + 100)) draw first: the third triangle first.
    const auto* third = static_cast<const MODEL*>(Models()[0]->object);
    EXPECT_EQ(third->meshsets->count, 1);
    EXPECT_EQ(third->meshsets->indices, m.indices + 6);
    // Normals, uvs and colors are stored per index position, not per point, so they must advance
    // with the indices: the third triangle starts at 2 x 3 = 6. Otherwise it would be drawn with
    // the first triangle's values.
    EXPECT_EQ(third->meshsets->normals, m.normals + 6);
    EXPECT_EQ(third->meshsets->uvs, m.uvs + 6);
    EXPECT_EQ(third->meshsets->colors, m.colors + 6);
}

TEST_F(SortDrawTest, SortDistances) {
    // Only a negative distance is kept: -500 stays, while 0 and 2 are replaced by the default of
    // -1200.
    SetSortDistances(-500.0f, 0.0f, 2.0f);
    EXPECT_EQ(GetDrawState().sortDistance[0], -500.0f);
    EXPECT_EQ(GetDrawState().sortDistance[1], -1200.0f);
    EXPECT_EQ(GetDrawState().sortDistance[2], -1200.0f);
}

TEST_F(SortDrawTest, PresetSevenKeysByTextureNumberAndWritesDepth) {
    SortModel m(kAlpha);
    m.model.meshsetCount = 1;
    m.materials[0].texture = 1;
    MODEL* model = &m.model;
    SetDrawPreset(7);
    EXPECT_EQ(presetBiasOn, 1u);
    AtDepth(100.0f);
    DrawModelPreset(model);
    EXPECT_EQ(GetDrawState().sortDistance[1], -1200.0f) << "defaults after the preset draw";
    EXPECT_EQ(GetDrawState().sortBias, 0.0f);
    FlushLateDraw();
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0]->state.device[kRsDepthWrite], 1) << "marked depth-writing";

    struct Case {
        uint32_t texture;
        float depth;
    };
    // Textures 6 and 7 share the key -200. Texture 2 gives 0 and is the one case whose entry is
    // not marked for depth writing.
    const Case cases[] = {{0, 10.0f}, {1, -300.0f}, {6, -200.0f}, {7, -200.0f}, {2, 0.0f}};
    for (const Case& c : cases) {
        m.materials[0].texture = c.texture;
        LateDrawEntry e{};
        EXPECT_EQ(PresetDepthCallback(&e, model, 0.0f), c.depth) << c.texture;
        EXPECT_EQ((e.kind & kLateKindDepthWrite) != 0, c.texture != 2) << c.texture;
    }
}

TEST_F(SortDrawTest, PresetFourBiasesTheDraw) {
    SortModel m(kAlpha);
    m.model.meshsetCount = 1;
    SetDrawPreset(4);
    AtDepth(100.0f);
    DrawModelPreset(&m.model);
    // Read before the flush: the preset draw itself leaves the bias at 0, so it cannot shift the
    // key of a later draw.
    EXPECT_EQ(GetDrawState().sortBias, 0.0f);
    FlushLateDraw();
    ASSERT_EQ(Models().size(), 1u);
    EXPECT_EQ(Models()[0]->state.device[kRsDepthWrite], 1) << "preset flags 1";
}

} // namespace
