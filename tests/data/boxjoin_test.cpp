// Boxes drawn at one go: a box whose faces are joined into one polygon set keeps its points, faces and
// shades (in its corners, or none for a box drawn under a constant colour), and a tree of boxes merged into
// one model puts every corner where the tree's own drawing walk puts it.
#include "content/modelkit.h"
#include "lib3d/matrix.h"
#include "lib3d/types.h"
#include "vy/vy_basicmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The three half sizes differ, so a corner with two axes swapped fails the comparison.
constexpr VECTOR kJoinHalf{1.6f, 0.6f, 0.5f};
constexpr uint32_t kJoinColour = 0xFFE8C020u;

// Builds the same box twice, joins the faces of one and compares it with the untouched one, once
// for each way of joining.
TEST(BoxJoin, AJoinedBoxKeepsItsPointsAndFacesInOneSetWithItsFacesShadesInTheCornersOrNone) {
    for (const bool shaded : {true, false}) {
        SCOPED_TRACE(shaded ? "shaded" : "unshaded");
        const MODEL* box = BuildBoxModel(kJoinHalf, kJoinColour);
        OBJECT* joinedNode = BuildBoxObject(VECTOR{0, 0, 0}, kJoinHalf, kJoinColour);
        if (shaded)
            JoinBoxFaces(joinedNode);
        else
            JoinBoxFacesUnshaded(joinedNode);
        // Read after the join, so the test holds whether the join edits the model or puts a new
        // one in the node.
        const MODEL* joined = joinedNode->model;
        ASSERT_EQ(box->meshsetCount, kBoxMaterials);
        ASSERT_EQ(joined->meshsetCount, 1);
        ASSERT_EQ(joined->materialCount, 1);
        EXPECT_EQ(joined->materials[0].diffuse, box->materials[0].diffuse);
        ASSERT_EQ(joined->pointCount, box->pointCount);
        for (uint32_t i = 0; i < box->pointCount; ++i) {
            EXPECT_EQ(joined->points[i].x, box->points[i].x);
            EXPECT_EQ(joined->points[i].y, box->points[i].y);
            EXPECT_EQ(joined->points[i].z, box->points[i].z);
            EXPECT_EQ(joined->normals[i].x, box->normals[i].x);
        }
        const MESHSET& set = joined->meshsets[0];
        // The whole field is compared, so it checks both the quad type and a material number of 0.
        ASSERT_EQ(set.typeMat, kMeshQuads) << "quads of material 0";
        ASSERT_EQ(set.count, kBoxMaterials);
        EXPECT_EQ(set.colors != nullptr, shaded);
        for (uint16_t f = 0; f < kBoxMaterials; ++f) {
            const MESHSET& face = box->meshsets[f];
            EXPECT_EQ(set.normals[f].x, face.normals[0].x);
            EXPECT_EQ(set.normals[f].z, face.normals[0].z);
            for (int c = 0; c < 4; ++c) {
                // Points keep their order, so the indices carry over unchanged; face 2's corner 3
                // is at 4 * 2 + 3 = 11.
                EXPECT_EQ(set.indices[4 * f + c], face.indices[c]) << "face " << f;
                if (shaded) {
                    // An unshaded join leaves colors null, so it may be read in the shaded pass
                    // alone.
                    EXPECT_EQ(set.colors[4 * f + c], box->materials[f].diffuse) << "face " << f;
                }
            }
        }
    }
}

// The models the tree's drawing walk reaches, each with the matrix it is drawn under.
struct WalkDrawn {
    const MODEL* model;
    // A copy, because the current matrix changes as the walk goes on.
    MATRIX m;
};
// The callback receives just the model, so its record has to live outside the test, which clears
// it before the walk.
std::vector<WalkDrawn> g_walkDrawn;
void RecordWalk(MODEL* model) {
    g_walkDrawn.push_back(WalkDrawn{model, *hxCurrentMatrix()});
}

TEST(BoxJoin, AMergedHoopPutsEveryCornerWhereTheTreesWalkDrawsItAndKeepsTheFacesShades) {
    constexpr int32_t kSegments = 8;
    OBJECT* hoop = BuildHoopObject(kSegments, 4.0f, kJoinHalf, kJoinColour);
    MATRIX identity;
    hxUnitMatrix(&identity);
    // With the identity as base, the recorded matrices are relative to the tree's root, the space
    // the merged points are compared in.
    hxPushMatrix(&identity);
    g_walkDrawn.clear();
    DrawObjectTreeWith(hoop, RecordWalk);
    hxPopMatrix1();
    ASSERT_EQ(g_walkDrawn.size(), size_t(kSegments));

    // The walk is recorded before the merge, so the expected corners come from the tree as it was
    // built.
    const OBJECT* merged = MergeBoxTree(hoop);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->child, nullptr);
    const MODEL* m = merged->model;
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->pointCount, kSegments * kBoxPoints);
    ASSERT_EQ(m->meshsetCount, 1) << "one colour, one set";
    ASSERT_EQ(m->materialCount, 1);
    EXPECT_EQ(m->materials[0].diffuse, kJoinColour);
    const MESHSET& set = m->meshsets[0];
    ASSERT_EQ(set.count, kSegments * kBoxMaterials);
    ASSERT_NE(set.colors, nullptr);
    float reach = 0.0f;
    for (int32_t b = 0; b < kSegments; ++b) {
        const MODEL* box = g_walkDrawn[size_t(b)].model;
        for (uint32_t k = 0; k < kBoxPoints; ++k) {
            VECTOR want;
            hxTransformPoint(&g_walkDrawn[size_t(b)].m, &box->points[k], &want);
            // Boxes follow each other in walk order: corner 3 of box 2 is point 2 * kBoxPoints +
            // 3.
            const VECTOR& got = m->points[uint32_t(b) * kBoxPoints + k];
            EXPECT_NEAR(got.x, want.x, 1e-4f) << "box " << b << " corner " << k;
            EXPECT_NEAR(got.y, want.y, 1e-4f) << "box " << b << " corner " << k;
            EXPECT_NEAR(got.z, want.z, 1e-4f) << "box " << b << " corner " << k;
            const VECTOR d{got.x - m->centre.x, got.y - m->centre.y, got.z - m->centre.z};
            reach = std::max(reach, d.x * d.x + d.y * d.y + d.z * d.z);
        }
        // The box's faces in its order, on its own corners, each with the shade its material had.
        for (uint16_t f = 0; f < kBoxMaterials; ++f)
            for (int c = 0; c < 4; ++c) {
                // Four corners a face and kBoxMaterials faces a box, so box 1 starts at
                // kBoxMaterials * 4.
                const size_t at = (size_t(b) * kBoxMaterials + f) * 4 + size_t(c);
                // Each box's indices are shifted past the points of the boxes before it; box 0's
                // stay as they were.
                EXPECT_EQ(set.indices[at], int16_t(b * int32_t(kBoxPoints) + box->meshsets[f].indices[c]));
                EXPECT_EQ(set.colors[at], box->materials[f].diffuse);
            }
    }
    // Compared as squares, which spares a root. Nearness works both ways: a radius that leaves a
    // corner out fails, and so does one well beyond the farthest corner.
    EXPECT_NEAR(m->radius * m->radius, reach, 1e-3f) << "the bounds hold every corner";
}

} // namespace
