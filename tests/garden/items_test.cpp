// The item table and the fruit item: lookups at the table edges, a fruit's bites from its record, and a
// whole fruit eaten bite by bite by its partner; the fruit models' colours.
#include "objectfixture.h"

#include <algorithm>
#include <set>

#include "content/gardenobjects.h"
#include "garden/items.h"
#include "garden/pomitask.h"
#include "garden/population.h"

namespace {

using Items = ObjectFixture;

TEST_F(Items, LookupsStopAtTheTableEdges) {
    struct Case {
        int32_t category, index;
        bool found;
    };
    const Case cases[] = {{3, 25, false}, {3, 24, true}, {9, 84, true},  {9, 85, false}, {2, 0, false},
                          {11, 0, false}, {1, 68, true}, {1, 69, false}, {3, -1, false}, {0, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(al_getitemdata(c.category, c.index) != nullptr, c.found) << c.category << "," << c.index;
    int32_t hats = 0;
    const ItemEntry* table = GardenItemTable(kItemHat, &hats);
    EXPECT_EQ(hats, kHatItemCount);
    EXPECT_EQ(al_getitemdata(9, 84), &table[84]);
    const ItemEntry* peach = al_getitemdata(3, 5);
    EXPECT_EQ(peach->buyPrice, 120u);
    EXPECT_EQ(peach->sellPrice, 40u);
    EXPECT_EQ(peach->nameIndex, 38);
    EXPECT_EQ(al_getitemdata(9, 3)->stockRule, 7);
}

TEST_F(Items, AFruitFromAFreeRecordHasFourBitesAndAnEatenOneIsNotRemade) {
    ObjectRecord* r = al_findfreeitemslot(kItemFruit);
    ASSERT_NE(r, nullptr);
    const VECTOR at{10.0f, 1.0f, 60.0f};
    Task* fruit = al_createfruit(7, &at, 0, nullptr, r);
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(al_getfruitbites(fruit), 4);
    EXPECT_EQ(ObjectGet(r, kObjectBites), 4);
    EXPECT_EQ(ObjectGet(r, kObjectId), 7);
    EXPECT_EQ(al_getobjectdata(fruit), r);

    // A record eaten up is cleared at the next entry, not made again.
    FreeTask(fruit);
    al_resetslots();
    ObjectPut(r, kObjectGarden, kGardenStageQM);
    ObjectPut(r, kObjectBites, 0);
    al_createobjects(kItemFruit);
    EXPECT_EQ(al_getobjectcount(kItemFruit), 0);
    EXPECT_EQ(ObjectGet(r, kObjectId), -1);
}

TEST_F(Items, AWholeFruitTakesFourBitesOf182ChewingFrames) {
    const VECTOR at{0.0f, 0.0f, 60.0f};
    Task* eater = CreatePomi(nullptr, 0, &at, 0);
    ASSERT_NE(eater, nullptr);
    al_setparam(eater, kParamBreed, 0);
    ObjectRecord* r = al_findfreeitemslot(kItemFruit);
    Task* fruit = al_createfruit(10, &at, 0, nullptr, r);
    ASSERT_NE(fruit, nullptr);
    al_pair(eater, fruit);
    int frames = 0;
    while (IsTaskLive(fruit) && fruit->exec != FreeTask && frames < 2000) {
        // The holder marks the slot busy every frame it holds it (following it clears the mark).
        if (GardenSlot* e = al_getslotentry(fruit)) al_setslotbusy(e);
        al_sendsignal(eater, 2); // chewing
        fruit->exec(fruit);
        ++frames;
    }
    // The lying fruit notices it was taken, starts being eaten, then four bites of 182 frames each.
    EXPECT_GE(frames, 4 * 182);
    EXPECT_LE(frames, 4 * 182 + 30);
    EXPECT_EQ(ObjectGet(r, kObjectId), -1) << "the record goes with the fruit";
    EXPECT_EQ(al_getparam(eater, kParamBreed), 10000);
}

} // namespace

// Every fruit's model shows in a colour of its own, none of them dark.
TEST(ItemModels, EveryFruitHasItsOwnVisibleColour) {
    std::set<uint32_t> colours;
    for (int32_t i = 0; i < kFruitItemCount; ++i) {
        const OBJECT* fruit = GardenItemModel(i);
        ASSERT_NE(fruit, nullptr);
        ASSERT_NE(fruit->model, nullptr);
        const uint32_t c = fruit->model->materials[0].diffuse;
        const uint32_t brightest = std::max({c >> 16 & 0xFFu, c >> 8 & 0xFFu, c & 0xFFu});
        EXPECT_GE(brightest, 0x90u) << "fruit " << i;
        colours.insert(c);
    }
    EXPECT_EQ(colours.size(), size_t(kFruitItemCount));
}
