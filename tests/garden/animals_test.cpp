// The garden's small animals: the release of the collected ones above player 1, and an animal let go by a
// creature that leaves the view.
#include "objectfixture.h"

#include "content/gardenobjects.h"
#include "garden/gardenanimals.h"
#include "garden/population.h"
#include "itemicons.h"
#include "lib3d/drawstate.h"

namespace {

using Animals = ObjectFixture;

TEST_F(Animals, WithNoneCollectedTheReleaseTaskEndsOnItsSeventeenthFrame) {
    ItemIconRowInit();
    Task* t = al_createanimalreleasetask();
    ASSERT_NE(t, nullptr);
    // Sixteen calls must leave exec as it was and the seventeenth must set it to FreeTask, so both
    // sides of the boundary are checked. FreeTask itself is not run here; the changed pointer is
    // the sign that the task has ended.
    for (int i = 0; i < 16; ++i)
        t->exec(t);
    EXPECT_NE(t->exec, FreeTask);
    t->exec(t);
    EXPECT_EQ(t->exec, FreeTask);
}

TEST_F(Animals, TwoCollectedKindsComeOutAbovePlayerOneOnFrames17And34) {
    MakePlayer({12.0f, 0.0f, 80.0f}, 0);
    ItemIconRowInit();
    ItemIconRowPush(3);
    ItemIconRowPush(12);
    Task* t = al_createanimalreleasetask();
    // Indexed by frame number from 1 to 34, hence 35 entries. Entry 0 stays 0 so that frame 1 has
    // a count to compare with.
    int counts[35] = {};
    for (int f = 1; f <= 34; ++f) {
        t->exec(t);
        counts[f] = al_getobjectcount(kGardenAnimalKind);
        if (counts[f] > counts[f - 1]) {
            // A new animal goes to the end of its kind's list, so right after a release the last
            // index holds the one just made.
            const Task* a = al_getobject(kGardenAnimalKind, counts[f] - 1);
            EXPECT_FLOAT_EQ(a->work->position.y, 4.5f);
            EXPECT_FLOAT_EQ(a->work->position.x, 12.0f);
        }
    }
    EXPECT_EQ(counts[16], 0);
    EXPECT_EQ(counts[17], 1);
    EXPECT_EQ(counts[33], 1);
    EXPECT_EQ(counts[34], 2);
    AnimalView v{};
    // Index 0 is the animal from frame 17. Kind 3 was pushed first and kind 12 last, so finding 12
    // here shows that the row is emptied from its newest end.
    ASSERT_TRUE(al_getanimalview(al_getobject(kGardenAnimalKind, 0), &v));
    EXPECT_EQ(v.kind, 12) << "the newest comes out first";
    EXPECT_NE(ObjectGet(al_objectrecord(kGardenAnimalKind, 0), kObjectId), -1);
}

TEST_F(Animals, OneLetGoByACreatureIsRemovedOutOfViewAfter200Frames) {
    const VECTOR at{0.0f, 0.0f, 60.0f};
    Task* kept = al_createanimal(4, &at, 0, nullptr, nullptr);
    // Only this animal gets an item slot. Its record is what shows below that letting go also
    // gives the slot up: the object id there becomes -1.
    Task* held = al_createanimal(5, &at, 0, nullptr, al_findfreeitemslot(kGardenAnimalKind));
    al_setanimalstate(held, kAnimalHeld);
    SetPendingLogicSteps(1);
    held->exec(held); // taken; no holder keeps it, so it is let go at once
    AnimalView v{};
    ASSERT_TRUE(al_getanimalview(held, &v));
    EXPECT_EQ(v.released, 1);
    EXPECT_EQ(ObjectGet(al_objectrecord(kGardenAnimalKind, 0), kObjectId), -1);
    // Out of view (draws are skipped while logic steps are pending), it counts down from 200.
    for (int i = 0; i < 198; ++i)
        held->exec(held);
    EXPECT_TRUE(al_getanimalview(held, &v));
    // The call that let it go is followed by 198 calls that leave it in place. These two make 200,
    // and the task must then be set to free itself.
    held->exec(held);
    held->exec(held);
    EXPECT_EQ(held->exec, FreeTask);
    // Twice the length of the countdown, so an animal that had wrongly started one would be gone
    // by now.
    for (int i = 0; i < 400; ++i)
        kept->exec(kept);
    EXPECT_TRUE(al_getanimalview(kept, &v)) << "one never held stays";
    SetPendingLogicSteps(0);
}

TEST_F(Animals, KindsSevenEightAndTwelveToFourteenNeverCall) {
    for (int32_t kind = 0; kind < kAnimalKinds; ++kind) {
        const bool quiet = kind == 7 || kind == 8 || kind >= 12;
        // Both the first call and the later ones are asked for, since a quiet kind must give a
        // negative number for each.
        for (bool first : {true, false})
            EXPECT_EQ(al_animalcallsound(kind, first) < 0, quiet) << kind;
    }
    EXPECT_EQ(al_animalcallsound(0, true), 646);
    EXPECT_EQ(al_animalcallsound(10, false), 659);
}

} // namespace
