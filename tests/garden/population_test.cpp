// The loose-object records written back on leaving and the creatures made on entering: fruit that rots,
// hats that come back at a spawn point, the at-most-eight move, and which records become creatures.
#include "objectfixture.h"

#include "content/gardenobjects.h"
#include "garden/eggs.h"
#include "garden/items.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "player/playerwork.h"

#include <cmath>

namespace {

class Population : public ObjectFixture {
  protected:
    static bool AtSpawnPoint(const VECTOR& p, int32_t stage) {
        for (int32_t i = 0; i < kGardenSpawnPoints; ++i) {
            const VECTOR s = GardenSpawnPoint(stage, i);
            if (std::fabs(s.x - p.x) < 1e-3f && std::fabs(s.z - p.z) < 1e-3f) return true;
        }
        return false;
    }
    static PomiRecord* Slot(int32_t i) {
        return reinterpret_cast<PomiRecord*>(al_pomirecord(al_getgardendata(), i));
    }
    // Fills the 24 creature slots: n4, n5 and n6 children in gardens 4, 5 and 6 (in that order).
    static void Gardens(int32_t n4, int32_t n5, int32_t n6) {
        std::memset(al_getgardendata()->bytes + kGardenPomiSlots, 0, kPomiRecordCount * kPomiRecordSize);
        int32_t slot = 0;
        const int32_t counts[3] = {n4, n5, n6};
        for (int32_t g = 0; g < 3; ++g)
            for (int32_t k = 0; k < counts[g]; ++k) {
                PomiRecord* r = Slot(slot++);
                PomiPutU8(r, kPomiType, kPomiTypeChild);
                PomiPutU8(r, kPomiGarden, static_cast<uint8_t>(kGardenStageQM + g));
                std::memset(r->bytes + kPomiAwayState, 0xFF, 4);
            }
    }
};

TEST_F(Population, AFruitStoredFifteenTimesRotsOnTheSixteenth) {
    ObjectRecord* r = al_findfreeitemslot(kItemFruit);
    const VECTOR at{10.0f, 0.0f, 60.0f};
    ASSERT_NE(al_createfruit(3, &at, 0, nullptr, r), nullptr);
    for (int i = 0; i < 15; ++i)
        al_recordobjects(kItemFruit);
    EXPECT_EQ(ObjectGet(r, kObjectId), 3);
    EXPECT_EQ(ObjectGet(r, kObjectAge), 15);
    EXPECT_EQ(ObjectGet(r, kObjectGarden), kGardenStageQM);
    al_recordobjects(kItemFruit);
    EXPECT_EQ(ObjectGet(r, kObjectId), -1);
}

TEST_F(Population, AHatComesBackWhereItLayOnlyOnLawnOrPond) {
    struct Case {
        VECTOR at;
        bool stays;
    };
    // Lawn (code 1), pond (code 9), the grid's border (code 0), and a lawn point fallen below -100.
    const Case cases[] = {{{10.0f, 0.0f, 60.0f}, true},
                          {{80.0f, 0.0f, -90.0f}, true},
                          {{195.0f, 0.0f, 195.0f}, false},
                          {{10.0f, -150.0f, 60.0f}, false}};
    for (const Case& c : cases) {
        al_resetslots();
        al_clearobjectrecords(kItemHat);
        ObjectRecord* r = al_findfreeitemslot(kItemHat);
        Task* hat = al_createhat(2, &c.at, 0, nullptr, r);
        ASSERT_NE(hat, nullptr);
        al_recordobjects(kItemHat);
        const VECTOR p = ObjectGetPos(r);
        if (c.stays) {
            EXPECT_FLOAT_EQ(p.x, c.at.x);
            EXPECT_FLOAT_EQ(p.z, c.at.z);
        } else {
            EXPECT_TRUE(AtSpawnPoint(p, kGardenStageQM)) << c.at.x << "," << c.at.y << "," << c.at.z;
        }
        FreeTask(hat);
    }
}

TEST_F(Population, ARecordWithoutATableRowIsClearedNotMade) {
    ObjectRecord* r = al_objectrecord(kItemHat, 0);
    ObjectPut(r, kObjectId, 120);
    ObjectPut(r, kObjectGarden, kGardenStageQM);
    al_createobjects(kItemHat);
    EXPECT_EQ(al_getobjectcount(kItemHat), 0);
    EXPECT_EQ(ObjectGet(r, kObjectId), -1);
}

TEST_F(Population, ACreatureBroughtIntoAFullGardenMovesOneOut) {
    struct Case {
        int32_t n5, n6;
        int32_t allowed[2]; // where the moved creature may go
    };
    const Case cases[] = {{3, 2, {5, 6}}, {8, 8, {5, 5}}, {8, 2, {6, 6}}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            host::srand(seed);
            // The last round's creatures go with their destructors, which give back their models.
            TaskKillAll();
            TaskPoolInit();
            al_resetslots();
            Gardens(8, c.n5, c.n6);
            PomiRecord* held = Slot(8); // the first of garden 5
            al_clearheldpomi();
            const VECTOR at{0.0f, 0.0f, 60.0f};
            // Held as the hand-over holds what player 1 carries out of garden 5.
            Task* carried = CreatePomi(held, 0, &at, 0);
            ASSERT_NE(carried, nullptr);
            al_holdpomitask(carried);
            FreeTask(carried);
            PomiPutU8(held, kPomiGarden, kGardenStageFK); // making the task here marked it as garden 4's
            al_resetslots();
            ASSERT_EQ(al_getheldpomi(), held);
            al_placegardenpomi();
            EXPECT_EQ(al_getobjectcount(0), 7) << "seed " << seed;
            EXPECT_EQ(al_countpomiingarden(kGardenStageQM), 7);
            int32_t moved = 0;
            for (int32_t i = 0; i < 8; ++i) {
                const int32_t g = PomiGetU8(Slot(i), kPomiGarden);
                if (g == kGardenStageQM) continue;
                ++moved;
                EXPECT_TRUE(g == c.allowed[0] || g == c.allowed[1]) << "seed " << seed << " went to " << g;
            }
            EXPECT_EQ(moved, 1);
            al_clearheldpomi();
        }
    }
}

TEST_F(Population, EggsAreMadeWhateverTheirAwayStateAdultsOnlyAtHome) {
    Gardens(3, 0, 0);
    PomiPutU8(Slot(0), kPomiType, kPomiTypeEgg);
    PomiPutU8(Slot(0), kPomiAwayState, 0);
    PomiPutU8(Slot(1), kPomiType, kPomiTypeFirstAdult);
    PomiPutU8(Slot(1), kPomiAwayState, 0);
    al_placegardenpomi();
    EXPECT_EQ(al_getobjectcount(1), 1);
    EXPECT_EQ(al_getobjectcount(0), 1);
    EXPECT_EQ(al_geteggrecord(al_getobject(1, 0)), Slot(0));
    EXPECT_EQ(al_getrecord(al_getobject(0, 0)), Slot(2));
}

TEST_F(Population, WhatPlayerOneCarriesOutComesInInItsHands) {
    MakePlayer({10.0f, 0.0f, 60.0f}, 0);
    PlayerWork pw{};
    PlayerWorks[0] = &pw;
    EXPECT_EQ(al_placecarrieditem(), nullptr) << "nothing carried";

    // Leaving garden 5 with a bitten fruit in the hands: its record goes along, not the task.
    ObjectRecord* r = al_findfreeitemslot(kItemFruit);
    const VECTOR at{0.0f, 0.0f, 0.0f};
    Task* fruit = al_createfruit(5, &at, 0, nullptr, r);
    ObjectPut(r, kObjectBites, 3);
    ObjectPut(r, kObjectGarden, kGardenStageFK);
    pw.heldObject = fruit;
    al_handoverheld();
    EXPECT_EQ(al_getcarrieditemkind(), kItemFruit);
    EXPECT_EQ(al_getcarrieditemid(), 5);
    FreeTask(fruit);
    al_resetslots();

    // The next garden makes it 3 in front of the player and hands it over; its own set-up skips it.
    al_createobjects(kItemFruit);
    EXPECT_EQ(al_getobjectcount(kItemFruit), 0);
    Task* t = al_placecarrieditem();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(al_getfruitbites(t), 3);
    EXPECT_FLOAT_EQ(t->work->position.z, 63.0f);
    EXPECT_EQ(ObjectGet(r, kObjectGarden), kGardenStageQM);
    EXPECT_EQ(pw.heldObject, nullptr);

    // A carried record freed meanwhile is not made.
    al_clearobjectrecord(r);
    EXPECT_EQ(al_placecarrieditem(), nullptr);
    PlayerWorks[0] = nullptr;
}

TEST_F(Population, AHeldEggComesBackAsAnEggInFrontOfThePlayer) {
    MakePlayer({10.0f, 0.0f, 60.0f}, 0);
    uint8_t* egg = al_newheldegg(13);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(al_newheldegg(14), nullptr) << "one held record at a time";
    Task* t = al_placecarriedpomi();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(al_geteggrecord(t), reinterpret_cast<PomiRecord*>(egg));
    EXPECT_EQ(al_getheldpomi(), nullptr);
    EXPECT_FLOAT_EQ(t->work->position.x, 13.0f); // heading 0: 3 along x
    EXPECT_EQ(al_placecarriedpomi(), nullptr);
}

} // namespace
