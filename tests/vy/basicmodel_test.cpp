// Basic models drawn through hxDrawModelDirect (the call the 3D library makes) on the device back end,
// and the prepared buffers of the buffer cache.
#include "backend_fixture.h"

#include "vy/vy_basicmodel.h"
#include "vy/vy_meshcache.h"

namespace vytest {
namespace {

// A model of eight points whose x equals their index, so word 0 of a drawn vertex tells which
// point it came from. The two materials differ in diffuse, so an uncoloured vertex likewise tells
// its material. Each test fills sets_ and meshsetCount before it draws.
class BasicModel : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        for (int i = 0; i < 8; ++i)
            points_[i] = VECTOR{float(i), float(i * 10), 0.0f};
        materials_[0] = {0xFF204060u, 0, 2.0f, 0, 0};
        materials_[1] = {0xFF00FF00u, 0, 2.0f, 0, 0};
        model_.points = points_;
        model_.pointCount = 8;
        model_.meshsets = sets_;
        model_.materials = materials_;
        model_.materialCount = 2;
    }
    void TearDown() override {
        // Prepared sets are freed first, while the renderer and vertex streams that the base
        // fixture takes down still exist.
        FreeAllMeshsetCaches();
        BackendTest::TearDown();
    }

    VECTOR points_[8];
    MATERIAL materials_[2];
    MESHSET sets_[4] = {};
    MODEL model_ = {};
};

TEST_F(BasicModel, AQuadBecomesTwoTrianglesWithItsCornerColours) {
    int16_t quad[4] = {0, 1, 2, 3};
    uint32_t colours[4] = {0xA, 0xB, 0xC, 0xD};
    // The first field joins the set's kind with its material index in the low bits; the next is
    // the number of primitives in the index list.
    sets_[0] = {uint16_t(kMeshQuads | 0), 1, quad, nullptr, nullptr, colours, nullptr, nullptr};
    model_.meshsetCount = 1;
    hxDrawModelDirect(&model_);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    EXPECT_EQ(d.format, 0x42u);
    EXPECT_EQ(d.kind, PrimitiveKind::kTriangleList);
    ASSERT_EQ(d.count, 6u);
    // Corners are listed in zigzag order, so the second triangle shares the edge 1-2 with the
    // first. In the drawn vertex, word 0 is x and word 3 the colour.
    const int16_t order[6] = {0, 1, 2, 1, 2, 3};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(F(d, i, 0), float(order[i])) << i;
        EXPECT_EQ(U(d, i, 3), colours[order[i]]) << i;
    }
}

TEST_F(BasicModel, StripsOfASetJoinIntoOneStrip) {
    // Each strip starts with its length, and the top bit of that word is not part of it: 0x8004
    // still means four points.
    int16_t strips[] = {3, 0, 1, 2, int16_t(0x8000 | 4), 3, 4, 5, 6};
    sets_[0] = {uint16_t(kMeshStrips | 0), 2, strips, nullptr, nullptr, nullptr, nullptr, nullptr};
    model_.meshsetCount = 1;
    hxDrawModelDirect(&model_);
    ASSERT_EQ(Draws().size(), 1u);
    const DrawRecord& d = Draws()[0];
    EXPECT_EQ(d.kind, PrimitiveKind::kTriangleStrip);
    ASSERT_EQ(d.count, 11u) << "5 + 6 vertices, 9 triangles";
    // Each strip repeats its first and last point: 0 0 1 2 2, then 3 3 4 5 6 6. The repeats make
    // triangles without area, which join the strips unseen in a single draw.
    const float xs[11] = {0, 0, 1, 2, 2, 3, 3, 4, 5, 6, 6};
    for (size_t i = 0; i < 11; ++i)
        EXPECT_FLOAT_EQ(F(d, i, 0), xs[i]) << i;
    EXPECT_EQ(U(d, 0, 3), 0xFF204060u) << "uncoloured vertices take the material diffuse";
}

TEST_F(BasicModel, OneMaterialOnTwoMeshsetsIsSentOnce) {
    int16_t tri[3] = {0, 1, 2};
    sets_[0] = {uint16_t(kMeshTriangles | 1), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    sets_[1] = sets_[0];
    sets_[2] = {uint16_t(kMeshTriangles | 0), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    sets_[3] = {uint16_t(kMeshPolygons | 0), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    model_.meshsetCount = 4;
    struct Callback {
        static void Count(const MATERIAL*) { ++Sends(); }
        // The count sits in a function because a local class cannot have static data members. It
        // outlives the test body, hence the reset before the draw.
        static int& Sends() {
            static int n = 0;
            return n;
        }
    };
    Callback::Sends() = 0;
    SetMaterialCallback(&Callback::Count);
    hxDrawModelDirect(&model_);
    // The callback is set outside the fixture, so it is removed before the checks and cannot count
    // materials for later tests.
    SetMaterialCallback(nullptr);
    EXPECT_EQ(Callback::Sends(), 2) << "material 1 once for two sets, then material 0";
    EXPECT_EQ(Draws().size(), 3u) << "the n-sided set draws nothing";
    EXPECT_EQ(U(Draws()[0], 0, 3), 0xFF00FF00u);
    EXPECT_EQ(U(Draws()[2], 0, 3), 0xFF204060u);
}

TEST_F(BasicModel, EachSetIsDrawnWithItsOwnMaterialsStates) {
    // Materials 1, 1, 0, then 1 again after a prepared set: the states the loop applies for a material
    // hold for every set drawn after it, written or prepared, until the next material.
    int16_t tri[3] = {0, 1, 2};
    materials_[0].exponent = 3.0f;
    materials_[1].exponent = 5.0f;
    sets_[0] = {uint16_t(kMeshTriangles | 1), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    sets_[1] = sets_[0];
    sets_[2] = {uint16_t(kMeshTriangles | 0), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    sets_[3] = sets_[0];
    model_.meshsetCount = 4;
    // Only the third set is prepared, so the loop goes from written vertices to a prepared buffer
    // and back. Exponents 5, 5, 3, 5 show that the prepared draw gets its own material's states
    // and that material 1 is applied again after it.
    PrepareMeshsetBuffer(&model_, &sets_[2]);
    hxDrawModelDirect(&model_);
    ASSERT_EQ(Draws().size(), 4u);
    const float exponents[4] = {5.0f, 5.0f, 3.0f, 5.0f};
    const uint32_t colours[4] = {0xFF00FF00u, 0xFF00FF00u, 0xFF204060u, 0xFF00FF00u};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Draws()[i].pixel24, exponents[i]) << i;
        EXPECT_EQ(U(Draws()[i], 0, 3), colours[i]) << i;
    }
}

TEST_F(BasicModel, MaterialFlagsReachTheRenderer) {
    // The attribute word holds the source blend code from bit 29 and the destination code from bit
    // 26, so 4 and 5 come back as 4 and 5. Address code 2 is clamp, 1 mirror and 0 neither; the
    // first case sets both flags on U and expects clamp to win.
    struct Case {
        uint32_t attr;
        uint32_t u, v;
        uint32_t source, dest; // wrapper blend codes
        bool lit;
    } cases[] = {
        {kMatTextured | kMatClampU | kMatMirrorU, 2, 0, 0, 0, true},
        {kMatTextured | kMatMirrorU | kMatMirrorV | 4u << 29 | 5u << 26, 1, 1, 4, 5, true},
        {kMatTextured | kMatClampV | kMatNoLighting | 1u << 29 | 1u << 26, 0, 2, 1, 1, false},
    };
    for (const Case& c : cases) {
        MATERIAL m{0xFFFFFFFFu, 0, 1.0f, 3, c.attr};
        ApplyBasicMaterial(&m);
        EXPECT_EQ(renderer_->samplerStates.addressU, c.u) << std::hex << c.attr;
        EXPECT_EQ(renderer_->samplerStates.addressV, c.v) << std::hex << c.attr;
        EXPECT_EQ(GetDeviceRenderState(kRsBlendSource), int32_t(c.source)) << std::hex << c.attr;
        EXPECT_EQ(GetDeviceRenderState(kRsBlendDest), int32_t(c.dest)) << std::hex << c.attr;
        EXPECT_EQ(renderer_->flag35, c.lit ? 1 : 0) << std::hex << c.attr;
    }
    // An untextured material leaves the blend factors of the previous textured one.
    MATERIAL plain{0xFFFFFFFFu, 0, 1.0f, 0, 0};
    // The last case left source code 1, while this material's attribute word is 0. Still reading 1
    // shows that the blend bits are ignored without the textured flag.
    ApplyBasicMaterial(&plain);
    EXPECT_EQ(GetDeviceRenderState(kRsBlendSource), 1);
}

TEST_F(BasicModel, APreparedQuadSetIsOneDrawOfTwoTrianglesPerQuad) {
    int16_t quads[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    sets_[0] = {uint16_t(kMeshQuads | 0), 2, quads, nullptr, nullptr, nullptr, nullptr, nullptr};
    model_.meshsetCount = 1;
    OBJECT node{};
    node.flags = kObjNoTranslate | kObjNoRotate | kObjNoScale;
    node.model = &model_;
    hxPrepareObjectBuffers(&node);
    ASSERT_NE(sets_[0].buffer, nullptr);
    MESHSET_BUFFER* record = sets_[0].buffer;
    hxPrepareObjectBuffers(&node);
    EXPECT_EQ(sets_[0].buffer, record) << "preparing twice builds nothing new";
    EXPECT_EQ(MeshsetCacheCount(), 1);
    // Two quads make four triangles, and as a list these take 4 * 3 = 12 vertices in the draw
    // below.
    EXPECT_EQ(record->primitiveCount, 4u);
    device_->draws.clear();
    hxDrawModelDirect(&model_);
    ASSERT_EQ(Draws().size(), 1u);
    EXPECT_EQ(Draws()[0].count, 12u);
    EXPECT_EQ(Draws()[0].kind, PrimitiveKind::kTriangleList);
    EXPECT_EQ(Draws()[0].format, 0x42u);
    EXPECT_EQ(U(Draws()[0], 0, 3), 0xFF204060u) << "the diffuse baked at preparation";
    // Releasing must also clear the set's pointer, since drawing and preparing look at it to find
    // the record.
    hxReleaseObjectBuffers(&node);
    EXPECT_EQ(sets_[0].buffer, nullptr);
    EXPECT_EQ(MeshsetCacheCount(), 0);
    hxReleaseObjectBuffers(&node); // never prepared: nothing
}

// The four sets are identical and share one index list, yet each gets a record of its own: the
// cache goes by set, not by content. Freeing them all without the object must still reset every
// set's pointer.
TEST_F(BasicModel, TheGameLoopsEndFreesEveryPreparedSet) {
    int16_t tri[3] = {0, 1, 2};
    for (MESHSET& m : sets_)
        m = {uint16_t(kMeshTriangles | 0), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    model_.meshsetCount = 4;
    OBJECT node{};
    node.model = &model_;
    hxPrepareObjectBuffers(&node);
    EXPECT_EQ(MeshsetCacheCount(), 4);
    FreeAllMeshsetCaches();
    EXPECT_EQ(MeshsetCacheCount(), 0);
    for (const MESHSET& m : sets_)
        EXPECT_EQ(m.buffer, nullptr);
}

TEST_F(BasicModel, TheConstantColourReplacesMaterialAndUncolouredVertices) {
    int16_t quad[4] = {0, 1, 2, 3};
    uint32_t colours[4] = {0xA, 0xB, 0xC, 0xD};
    int16_t tri[3] = {0, 1, 2};
    sets_[0] = {uint16_t(kMeshQuads | 0), 1, quad, nullptr, nullptr, colours, nullptr, nullptr};
    sets_[1] = {uint16_t(kMeshTriangles | 1), 1, tri, nullptr, nullptr, nullptr, nullptr, nullptr};
    model_.meshsetCount = 2;
    OBJECT node{};
    node.model = &model_;
    hxPrepareObjectBuffers(&node); // not used while the colour mode is on
    // The order is alpha, red, green, blue, so these values pack to 0xFFFF0000.
    const float red[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    hxSetMaterialColor(red);
    hxSetControlFlags(kCtrlConstantColor);
    device_->draws.clear();
    hxDrawModelDirect(&model_);
    // The flags are global, so they are cleared before the ASSERT below, which can leave the test
    // early.
    hxSetControlFlags(0);
    ASSERT_EQ(Draws().size(), 2u);
    EXPECT_EQ(U(Draws()[0], 0, 3), 0xAu) << "corner colours still come from the set";
    // Material 1 is green, so a prepared buffer with its baked diffuse would show 0xFF00FF00 here.
    // Red proves that the vertices were written anew with the constant colour.
    EXPECT_EQ(U(Draws()[1], 0, 3), 0xFFFF0000u);
    EXPECT_EQ(BasicDrawMode() & (kBasicColourReplace | kBasicColourAdd), 0u) << "cleared at the end";
}

} // namespace
} // namespace vytest
