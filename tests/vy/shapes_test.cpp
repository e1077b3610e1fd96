// The test level's "TEST SHAPES" content drawn the way its object draws it: every strip and polygon set
// reaches the device in the layout its chunk or meshset asks for.
#include "backend_fixture.h"

#include "content/shapes.h"
#include "lib3d/motion.h"
#include "vy/vy_basicmodel.h"

#include <set>

namespace vytest {
namespace {

using Shapes = BackendTest;

std::set<uint32_t> Formats(const std::vector<DrawRecord>& draws) {
    std::set<uint32_t> f;
    for (const DrawRecord& d : draws)
        f.insert(d.format);
    return f;
}

TEST_F(Shapes, TheChunkTreeDrawsItsStripsInEveryLayoutItsVerticesAsk) {
    hxDrawObjectTree(GetTestShapesChunkTree());
    // Lit uncoloured (plain and fine-textured, the latter through the replay as lit coloured), unlit
    // uncoloured textured, lit coloured, lit coloured textured, unlit coloured, the weighted node.
    EXPECT_EQ(Draws().size(), 7u);
    EXPECT_EQ(Formats(Draws()), (std::set<uint32_t>{0x12, 0x142, 0x52, 0x152, 0x42}));
}

TEST_F(Shapes, TheBasicTreeDrawsEverySetButTheNSidedOne) {
    hxDrawObjectDirect(GetTestShapesBasicTree());
    EXPECT_EQ(Draws().size(), 3u) << "triangles, quads and strips; the n-sided set is not drawn";
    EXPECT_EQ(Formats(Draws()), (std::set<uint32_t>{0x52, 0x152}));
}

} // namespace
} // namespace vytest
