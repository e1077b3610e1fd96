// The models the common objects and the beach's own draw from vertex buffers written once (rings, springs,
// dash panels, balloons, switches, item boxes, gulls, palms): while player 0 runs through the beach's first
// act, nothing changes their points, normals, corner colours or materials, and they are drawn from their
// buffers.
#include "content/itemboxart.h"
#include "content/objectmodels.h"
#include "content/propart.h"
#include "content/tolvisk.h"
#include "content/tolviskcourseart.h"
#include "lib3d/types.h"
#include "objects/effects.h"
#include "stageharness.h"
#include "vy/vy_meshcache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using stageharness::Stage;

constexpr int32_t kPreparedEntryFrames = 220; // the title card and the fade
// Added to the 220 entry frames this makes 460, the length of the stick-forward entry in the
// test's pads, so the stick is held for the whole measured run.
constexpr int32_t kPreparedRunFrames = 240;

// Takes count in elements of T, not bytes, and adds nothing for a null array, so models without
// normals or colours can be passed as they are.
template <class T> void AppendBytes(std::vector<uint8_t>* out, const T* data, size_t count) {
    if (data == nullptr) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + count * sizeof(T));
}

// Reads pointCount normals, one for each point. The mesh sets' buffer pointers are left out, so a
// buffer being made or replaced does not count as a change to the model.
void AppendPreparedModel(std::vector<uint8_t>* out, const MODEL* m) {
    if (m == nullptr) return;
    AppendBytes(out, m->points, m->pointCount);
    AppendBytes(out, m->normals, m->pointCount);
    AppendBytes(out, m->materials, m->materialCount);
    // Each set adds four colour elements per unit of its count: a count of 6 adds 24.
    for (uint16_t s = 0; s < m->meshsetCount; ++s)
        AppendBytes(out, m->meshsets[s].colors, size_t(m->meshsets[s].count) * 4);
}

// The loop follows siblings and the recursion goes down to children, so siblings of the node
// passed in are included too. The visiting order depends only on the links, which lets two
// snapshots be compared byte by byte.
void AppendPreparedTree(std::vector<uint8_t>* out, const OBJECT* node) {
    for (; node != nullptr; node = node->sibling) {
        AppendPreparedModel(out, node->model);
        AppendPreparedTree(out, node->child);
    }
}

// Every such model, whole, and the ring's single set.
std::vector<uint8_t> PreparedSnapshot() {
    std::vector<uint8_t> out;
    for (SetObjectModel which :
         {SetObjectModel::kRing, SetObjectModel::kSpringBase, SetObjectModel::kSpringCoil,
          SetObjectModel::kSpringTop, SetObjectModel::kSpringBBase, SetObjectModel::kSpringBCoil,
          SetObjectModel::kSpringBTop, SetObjectModel::kSpringHBase, SetObjectModel::kSpringHPlate})
        AppendPreparedTree(&out, GetSetObjectModel(which));
    AppendPreparedTree(&out, GetDashPanelAction()->object);
    for (PropArt which :
         {PropArt::kBalloonBody, PropArt::kBalloonKnot, PropArt::kBalloonString, PropArt::kBalloonBasket})
        AppendPreparedTree(&out, GetPropArt(which));
    for (CommonModel which :
         {CommonModel::kSwitchBase, CommonModel::kSwitchButtonOn, CommonModel::kSwitchButtonOff})
        AppendPreparedTree(&out, GetCommonModel(which));
    for (ItemBoxArt which : {ItemBoxArt::kBoxPartA, ItemBoxArt::kBoxPartB, ItemBoxArt::kBoxPartC})
        AppendPreparedTree(&out, GetItemBoxArt(which));
    AppendPreparedTree(&out, GetGullAction()->object);
    // A palm's trunk and crowns are bare models rather than node trees, so they are added without
    // a walk; a null crown entry adds nothing.
    for (int32_t d = 0; d < kTolviskPalmDesigns; ++d) {
        const TolviskPalmDesign* palm = GetTolviskPalm(d);
        AppendPreparedTree(&out, palm->whole);
        AppendPreparedModel(&out, palm->trunk);
        AppendPreparedTree(&out, palm->sibling);
        for (const MODEL* crown : palm->crown)
            AppendPreparedModel(&out, crown);
    }
    return out;
}

TEST(PreparedModelsPlay, NothingChangesTheModelsDrawnFromBuffersWhilePlayerZeroRunsTheBeach) {
    Stage stage({.level = kTolviskLevel, .act = 0, .character = 0, .pads = "460 0 0 -128\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kPreparedEntryFrames);
    // Taken after the entry frames, so only changes made during the run that follows can show up
    // as a difference.
    const std::vector<uint8_t> before = PreparedSnapshot();
    ASSERT_FALSE(before.empty());
    const float x = stage.Last().pos[0], z = stage.Last().pos[2];
    stage.Step(kPreparedRunFrames);
    // Compares squared distance on the ground plane: 150 along both x and z gives 45000, above the
    // required 40000. A player who stood still would make the equality below prove little.
    const float dx = stage.Last().pos[0] - x, dz = stage.Last().pos[2] - z;
    ASSERT_GT(dx * dx + dz * dz, 200.0f * 200.0f) << "player 0 ran";
    EXPECT_TRUE(PreparedSnapshot() == before) << "a model drawn from its buffer was changed in play";
    const MESHSET& ring = GetSetObjectModel(SetObjectModel::kRing)->model->meshsets[0];
    // Stops the test here on null, because the next line reads through this pointer.
    ASSERT_NE(ring.buffer, nullptr) << "the ring draws from its buffer";
    EXPECT_NE(ring.buffer->buffer, nullptr);
    EXPECT_GT(MeshsetCacheCount(), 0);
}

} // namespace
