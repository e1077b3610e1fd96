// The fruit trees: a new garden's trees, withering, growth held back by lying fruit, and shaking.
#include "objectfixture.h"

#include "garden/items.h"
#include "garden/population.h"
#include "garden/trees.h"

namespace {

class Trees : public ObjectFixture {
  protected:
    // Takes a snapshot, so a test must call it again after stepping the tree to see new values.
    static TreeView View(const Task* t) {
        TreeView v{};
        EXPECT_TRUE(al_gettreeview(t, &v));
        return v;
    }
};

TEST_F(Trees, ANewGardensTreesAreFullyWateredAndTheirThirdFruitNeverGrows) {
    al_createtrees();
    ASSERT_EQ(al_getobjectcount(5), kTreesPerGarden);
    for (int32_t i = 0; i < kTreesPerGarden; ++i) {
        const uint8_t* rec = al_treerecord(kGardenStageQM, i);
        const TreeView v = View(al_getobject(5, i));
        EXPECT_EQ(v.state, kTreeGarden);
        EXPECT_EQ(v.water, 10000);
        // The record keeps sizes as signed bytes in steps of 0.02. Without the signed cast the
        // third fruit's 246 would read as 4.92 and not as -10 * 0.02 = -0.2.
        EXPECT_FLOAT_EQ(v.fruitSize[0], static_cast<int8_t>(rec[4]) * 0.02f);
        EXPECT_FLOAT_EQ(v.fruitSize[1], static_cast<int8_t>(rec[5]) * 0.02f);
        EXPECT_FLOAT_EQ(v.fruitSize[2], -0.2f);
    }
    Frames(300);
    for (int32_t i = 0; i < kTreesPerGarden; ++i) {
        const TreeView v = View(al_getobject(5, i));
        EXPECT_FLOAT_EQ(v.fruitSize[2], -0.2f);
        EXPECT_EQ(v.state, kTreeGarden) << "the garden's own trees never wither";
        EXPECT_EQ(al_treerecord(kGardenStageQM, i)[6], 246) << "written back every frame";
    }
}

TEST_F(Trees, AGrownTreeAtHealthOneAndLittleWaterWithersAtTheNextPeriod) {
    uint8_t* rec = al_treerecord(kGardenStageQM, 0);
    rec[0] = 3; // a planted tree, not one of the garden's own
    rec[1] = kTreeGrown;
    Task* t = al_createtree(0, rec);
    ASSERT_NE(t, nullptr);
    al_settreehealthwater(t, 1, 1000);
    // The limit of 200 keeps the test from hanging if the tree never withers.
    int frames = 0;
    while (View(t).state == kTreeGrown && frames < 200) {
        t->exec(t);
        ++frames;
    }
    EXPECT_EQ(frames, 102);
    EXPECT_EQ(View(t).mode, kTreeModeWithering);
    // The record already says seed while the tree itself is still in its withering mode.
    EXPECT_EQ(rec[1], kTreeSeed);
}

TEST_F(Trees, TenLyingFruitsStopTheGrowthButRipeFruitStillFalls) {
    uint8_t* rec = al_treerecord(kGardenStageQM, 0);
    rec[4] = 60; // 1.2: ripe
    rec[5] = 10; // 0.2: small
    Task* t = al_createtree(0, rec);
    // Fills the garden up to the fruit limit, which holds back growth: the small fruit must keep
    // its size for 50 frames.
    for (int i = 0; i < kMostLiveFruit; ++i) {
        const VECTOR at{-50.0f + 3.0f * float(i), 0.0f, 100.0f};
        al_createfruit(kTreeFruitItem, &at, 0, nullptr, nullptr);
    }
    const float small = View(t).fruitSize[1];
    for (int i = 0; i < 50; ++i)
        t->exec(t);
    EXPECT_FLOAT_EQ(View(t).fruitSize[1], small);
    // Shakes until the ripe fruit's countdown (11..24 edges) runs out.
    for (int i = 0; i < 30 && al_getobjectcount(kItemFruit) == kMostLiveFruit; ++i) {
        // Each pass pushes once and steps the tree twice, so a shake can begin and end before the
        // next push. Thirty passes leave room for the longest countdown of 24 edges, and the loop
        // stops once a fruit has dropped.
        const VECTOR push{1.0f, 0.0f, 0.0f};
        al_pushtree(t, &push);
        t->exec(t);
        t->exec(t);
    }
    EXPECT_EQ(al_getobjectcount(kItemFruit), kMostLiveFruit + 1);
    EXPECT_LT(View(t).fruitSize[0], 0.0f) << "it regrows from below 0";
}

TEST_F(Trees, AShakeCountsTwoEdges) {
    Task* t = al_createtree(1, al_treerecord(kGardenStageQM, 1));
    ASSERT_NE(t, nullptr);
    // The strength peaks at 0.96 and dies away over six frames, yet two edges are counted, so a
    // mere change in strength is not an edge.
    const float pushes[] = {0.5f, 0.96f, 0.6f, 0.3f, 0.05f, 0.0f};
    for (float s : pushes) {
        const VECTOR v{0.0f, 0.0f, s};
        al_pushtree(t, &v);
        t->exec(t);
    }
    EXPECT_EQ(View(t).shakeEdges, 2);
}

} // namespace
