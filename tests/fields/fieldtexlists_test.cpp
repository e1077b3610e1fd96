// The hub fields' texture lists that their acts draw with (the city's people, the fortress deck's sea,
// skies and transformation, the fortress inside's ball, hall lights, warp pad, water, moles and panel game,
// the jungle's skies, objects and pyramid) are loaded once the act has been entered, as the level's row and
// the act's key load them.
#include "content/fortress.h"
#include "content/fortressinside.h"
#include "fields/fortress/fidata.h"
#include "fields/fortress/fkdata.h"
#include "fields/jungle/jdcommon.h"
#include "lib3d/drawstate.h"
#include "orv/DataModule.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The most frames an act's entry takes until its lists are in (past the title card).
constexpr int32_t kMostEntryFrames = 300;
constexpr int32_t kFramesPerCheck = 10;

TEXLIST* CityList(int32_t n) {
    auto** table = static_cast<TEXLIST**>(BoundTables.KUV00_TEXLISTS);
    return table != nullptr ? table[n] : nullptr;
}

// The deck's backdrop lists: 0 the clouds, 1 the clear sky.
TEXLIST* DeckSkyList(int32_t n) {
    return n == 0 ? GetFortressCloudTexList() : GetFortressClearSkyTexList();
}

TEXLIST* PanelList(int32_t) {
    return GetFortressPanelTexList();
}

struct Case {
    int32_t level, act;
    std::function<TEXLIST*(int32_t)> table;
    std::vector<int32_t> lists;
    const char* what;
    uint32_t leastTextures = 0; // the fewest textures each list holds (the highest one drawn, plus one)
};

TEST(FieldTexLists, EachListAnActDrawsWithIsLoadedInThatAct) {
    const Case cases[] = {
        {0, 0, FITexList, {0}, "the hammer machine's moles"},
        {26, 0, CityList, {6, 7, 8, 9}, "the city's people"},
        {29, 0, FKTexList, {0}, "the deck's sea, act 0", kFortressSeaTexture[0] + kFortressSeaLayers},
        {29, 2, FKTexList, {2}, "the deck's sea, act 2", kFortressSeaTexture[2] + kFortressSeaLayers},
        {29, 1, DeckSkyList, {0, 1}, "the deck's clouds and clear sky"},
        {29, 6, FKTexList, {39}, "the fortress transforming"},
        {32, 0, FITexList, {3}, "the hall's ball"},
        {32, 0, PanelList, {0}, "the panel game"},
        {32, 1, FITexList, {12, 13}, "the hall lights and the warp pad"},
        {32, 4, FITexList, {14}, "the reservoir's water"},
        {32, 5, FITexList, {0}, "the mole machine"},
        {33, 0, JDTexList, {9, 21}, "the jungle's sky and objects, act 0"},
        {33, 2, JDTexList, {2, 11}, "the pyramid and the sky of act 2"},
    };
    for (const Case& c : cases) {
        // A release keeps a list's textures: they are forgotten first, so only this act's load shows.
        for (const int32_t n : c.lists) {
            const TEXLIST* list = c.table(n);
            for (uint32_t i = 0; list != nullptr && i < list->nbTexture; ++i)
                list->textures[i].texaddr = nullptr;
        }
        Stage stage(StageSetup{.level = c.level, .act = c.act});
        ASSERT_TRUE(stage.Ready());
        const auto allLoaded = [&] {
            for (const int32_t n : c.lists)
                if (TexListNotReady(c.table(n)) != 0) return false;
            return true;
        };
        for (int32_t frames = 0; frames < kMostEntryFrames && !allLoaded(); frames += kFramesPerCheck)
            stage.Step(kFramesPerCheck);
        for (const int32_t n : c.lists) {
            EXPECT_EQ(TexListNotReady(c.table(n)), 0) << c.what << ": list " << n << " of level " << c.level;
            const TEXLIST* list = c.table(n);
            ASSERT_NE(list, nullptr) << c.what;
            EXPECT_GE(list->nbTexture, c.leastTextures) << c.what;
        }
    }
}

} // namespace
