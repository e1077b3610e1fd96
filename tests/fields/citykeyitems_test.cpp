// The city's carried key items run as the task manager runs set objects, with player 1 placed by hand
// and the hold marked as the player core marks it.
#include "cityobjectrun.h"
#include "fields/city/citykeyitems.h"
#include "gamestate.h"
#include "music.h"
#include "player/playercontrol.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

using cityobjects::Place;
using cityobjects::PlacePlayer;
using cityobjects::ResetGame;

constexpr VECTOR kSpot5{757.0f, 50.0f, 1740.0f};

// Sets or clears the hold bit alone, leaving the other flags as they are. The item notices only
// when it next runs, so a frame must follow. The cast is needed because ~ widens the value to int.
void Hold(Task* t, bool on) {
    if (on)
        t->work->flags |= 0x1000;
    else
        t->work->flags = static_cast<uint16_t>(t->work->flags & ~0x1000);
}

TEST(KartPass, HeldInTheAreaFiveSpotItSetsTheFlagAndPlaysTheJingleOnce) {
    ResetGame(5);
    // Player and pass start 50 from the spot, so picking it up cannot set the flag by itself.
    PlacePlayer({kSpot5.x + 50.0f, kSpot5.y, kSpot5.z}, 2);
    // Must come before the pass is placed: flag 201 makes it available to character 2.
    SetEventFlag(201);
    Task* pass = Place(KartPassLoad, {kSpot5.x + 50.0f, kSpot5.y, kSpot5.z});
    ASSERT_EQ(pass->work->mode, kKeyItemLying);
    Hold(pass, true);
    TaskExecAll();
    ASSERT_EQ(pass->work->mode, kKeyItemCarried);
    EXPECT_EQ(GetPlayerCarryType(0), kCarryKartPass);
    // The pass is moved by hand while the player stays put, so it is the item's own place that is
    // tested against the spot.
    pass->work->position = kSpot5;
    TaskExecAll();
    EXPECT_EQ(GetEventFlag(200), 1);
    EXPECT_EQ(GetRequestedBGM(), kKeyItemJingle);
    for (int i = 0; i < 5; ++i)
        TaskExecAll();
    EXPECT_EQ(pass->work->mode, kKeyItemCarried) << "further frames in the spot do nothing";
    // A second pass while player 1 carries one stays inert and is not drawn.
    Task* second = Place(KartPassLoad, {kSpot5.x + 60.0f, kSpot5.y, kSpot5.z});
    EXPECT_EQ(second->work->mode, kKeyItemPassWaiting) << "flag 200 is set: not available";
    EXPECT_EQ(second->display, nullptr);
    // With flag 200 clear the pass is available again, which leaves the one already carried as the
    // reason for the third to be inert.
    ClearEventFlag(200);
    Task* third = Place(KartPassLoad, {kSpot5.x + 60.0f, kSpot5.y, kSpot5.z});

    EXPECT_EQ(third->work->mode, kKeyItemInert);
}

TEST(KartPass, TheThreeStoryFlagsMakeItAvailableToAllThree) {
    ResetGame(3);
    for (int32_t f : {169, 342, 471})
        SetEventFlag(f);
    // The answer for character 0 is no, but the call also turns the three story flags into the
    // pass's own flags, so it has to come before the checks below.
    EXPECT_EQ(IsKeyItemAvailable(ItemKartPass, 0, 3), 0);
    for (int32_t f : {201, 263, 389})
        EXPECT_EQ(GetEventFlag(f), 1) << f;
    for (int32_t c : {2, 3, 6})
        EXPECT_EQ(IsKeyItemAvailable(ItemKartPass, c, 3), 1) << c;
}

TEST(KeyItems, ADroppedItemIsRemovedAfter1800FramesAndTheIceKeyIsUnique) {
    ResetGame(1);
    SetEventFlag(133);
    const VECTOR at{100.0f, 0.0f, 100.0f};
    PlacePlayer(at, 0);
    Task* key = Place(IceKeyLoad, at);
    ASSERT_EQ(key->exec, KeyItemExec);
    EXPECT_EQ(IceKeyPresent(), 1);
    Task* second = Place(IceKeyLoad, at);
    EXPECT_NE(second->exec, KeyItemExec) << "a second ice key deletes itself";
    Hold(key, true);
    TaskExecAll();
    // Letting go after a carried frame gives the dropped state, not the lying one the item began
    // in, and it is this state that runs out.
    Hold(key, false);
    TaskExecAll();
    ASSERT_EQ(key->work->mode, kKeyItemDropped);
    int32_t frames = 0;
    // The item's exec changes when it is removed: 1800 frames on the ground and one more that
    // takes it away, hence 1801.
    while (key->exec == KeyItemExec && frames < 2000) {
        PlacePlayer(key->work->position, 0); // stays by it while it lies there
        TaskExecAll();
        ++frames;
    }
    EXPECT_EQ(frames, 1801);
    // The destructor runs a frame after the removal, so the mark is read only after this step.
    TaskExecAll();
    EXPECT_EQ(IceKeyPresent(), 0) << "the destructor clears the mark";
}

} // namespace
