// The garden places' pieces on their own: the story flags that open the transporters, a transporter's
// wait and countdown, the sliding door, the going-out machine's plate, the hint orb's wake rules and
// camera, the garden camera's spring and the scrolling texture coordinates.
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/gardenhints.h"
#include "content/gardenplacemodels.h"
#include "garden/gardencamera.h"
#include "garden/gardenfixtures.h"
#include "garden/gardenplaces.h"
#include "garden/hintorb.h"
#include "garden/linkmanager.h"
#include "garden/odekakemachine.h"
#include "garden/placestate.h"
#include "garden/texgroups.h"
#include "gardenfixture.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "pad.h"
#include "player/playertables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Stands in for a running game: a player built from plain members is hooked into the global player
// table, and each check steps its tasks by hand. A check therefore sets position, flags, pads and
// touches itself before the step that should see them.
class GardenPlaces : public GardenFixture {
  protected:
    void SetUp() override {
        GardenFixture::SetUp();
        al_resetplacestate();
        playerInfo_ = CollisionInfo{};
        playerInfo_.kind = 0;
        playerInfo_.owner = &playerTask_;
        player_ = TaskWork{};
        player_.collision = &playerInfo_;
        player_.flags = kTaskWorkOnGround;
        PlayerTaskWorks[0] = &player_;
        PlayerPads[0] = PadRecord{};
        PortPads[0] = PadRecord{};
        SetCharacterRaw(0);
        SetPendingLogicSteps(1); // no drawing in these checks
        GetMainLoopBlock().saveRequest = 0;
    }
    // The global table points into this fixture, which ends with the check, so the entry is
    // cleared before the base class tears down the rest.
    void TearDown() override {
        SetPendingLogicSteps(0);
        PlayerTaskWorks[0] = nullptr;
        player_.collision = nullptr;
        GardenFixture::TearDown();
    }
    // One frame of the task, with player 1 touching its shape n (or nothing for n < 0).
    void Frame(Task* task, int32_t touchShape) {
        InitCollisionLists();
        // The task must already have collision data here, as the pointer is used unchecked.
        CollisionInfo* c = task->work->collision;
        // Each slot is wiped as well as the count, so a touch lasts one frame and has to be given
        // again for the next.
        for (CollisionHit& h : c->hits)
            h = CollisionHit{0, kCollisionFreeEntry, 0, nullptr};
        c->hitCount = 0;
        if (touchShape >= 0) {
            c->hits[0] = CollisionHit{static_cast<uint8_t>(touchShape), 0, 0, &player_};
            c->hitCount = 1;
        }
        task->exec(task);
    }
    // A task that does nothing, used as the owner of the objects under check.
    Task* Parent() { return CreateTask(kTaskFlagTaskWork, 2, EmptyFunction); }

    Task playerTask_{};
    CollisionInfo playerInfo_{};
    TaskWork player_{};
};

// A transporter opens on two flags together: one that belongs to the character and one for that
// character having visited the destination.
TEST_F(GardenPlaces, TransportersOpenWithTheCharactersFlagAndTheVisitedPlace) {
    struct Case {
        int32_t character;
        int32_t flags[2]; // 0: none
        int32_t destination;
        int32_t open;
    };
    // For character 0, flag 82 goes with 183 for the city garden and with 184 for the fortress
    // garden; either half alone leaves it shut. Characters 2 and 7 use other pairs for the jungle
    // garden. Character 1 stays shut even with character 0's flags set, and so does the race
    // destination.
    const Case cases[] = {
        {0, {82, 183}, kGardenStageQM, 1},   {0, {82, 0}, kGardenStageQM, 0},
        {0, {183, 0}, kGardenStageQM, 0},    {0, {82, 184}, kGardenStageFK, 1},
        {0, {82, 184}, kGardenStageJD, 0},   {2, {83, 240}, kGardenStageJD, 1},
        {7, {87, 476}, kGardenStageJD, 1},   {1, {82, 183}, kGardenStageQM, 0},
        {0, {82, 183}, kGardenStageRace, 0},
    };
    for (const Case& c : cases) {
        // Flags outlive a case, so all those in play are cleared first. 185 is among them although
        // no case sets it: a leftover there must not affect the jungle row that expects 0.
        for (int32_t f : {82, 83, 87, 183, 184, 185, 240, 476})
            ClearEventFlag(f);
        SetCharacterRaw(c.character);
        for (int32_t f : c.flags)
            if (f != 0) SetEventFlag(f);
        EXPECT_EQ(al_istransporteropen(c.destination), c.open) << c.character << " to " << c.destination;
    }
    // Entering a place marks it visited for the character.
    SetCharacterRaw(5);
    // The visit is recorded for the committed stage, so the next stage has to be set and committed
    // first. The flag is cleared only after that, which leaves al_setgardenvisited as the one call
    // that can have set it.
    al_setnextstage(kGardenStageJD);
    al_commitstage();
    ClearEventFlag(349);
    al_setgardenvisited();
    EXPECT_NE(GetEventFlag(349), 0);
    // Character numbers map to a shorter index: 5 becomes 3, while 1 has no index and gives -1.
    EXPECT_EQ(al_getcharindex(), 3);
    SetCharacterRaw(1);
    EXPECT_EQ(al_getcharindex(), -1);
}

// Follows one transporter through its modes: Waiting, Starting, Leaving, Gone. Only the wait needs
// an unbroken touch; once it is leaving, the frames run without one.
TEST_F(GardenPlaces, ATransporterWaitsFiftyOneFramesOfTouchThenCountsDownAndWaitsForTheSave) {
    SetCharacterRaw(0);
    ClearEventFlag(82);
    Task* parent = Parent();
    Task* closed = al_createtransporter(parent, kGardenStageFK, 0, 0, 0, 0);
    ASSERT_NE(closed, nullptr);
    // The active bit is read before any frame has run, so it is settled when the transporter is
    // created. That is why the flags are set before the second one is made.
    EXPECT_EQ(closed->work->flags & kTransporterActive, 0);
    for (int32_t i = 0; i < 80; ++i)
        Frame(closed, 2);
    EXPECT_EQ(closed->work->mode, kTransporterWaiting) << "a closed transporter never starts";

    SetEventFlag(82);
    SetEventFlag(184);
    Task* t = al_createtransporter(parent, kGardenStageFK, 10, 0, 10, 0);
    ASSERT_NE((t->work->flags & kTransporterActive), 0);
    // Stepping off before 51 frames starts the count again.
    for (int32_t i = 0; i < 40; ++i)
        Frame(t, 2);
    // One frame off must throw away the 40 already counted. Were they kept, the start would come
    // about eleven frames into the next stretch, and the Waiting check after 50 more would fail.
    Frame(t, -1);
    // The frame off reads 0 and counts 1; the 51st frame on reads 51.
    for (int32_t i = 0; i < 50; ++i)
        Frame(t, 2);
    EXPECT_EQ(t->work->mode, kTransporterWaiting);
    Frame(t, 2);
    EXPECT_EQ(t->work->mode, kTransporterStarting);
    EXPECT_EQ(al_gettransportercountdown(t), 60);
    // The countdown falls by 10 five times.
    int32_t steps = 0, last = 60;
    // The five drops go 60, 50, 40, 30, 20, 10, so leaving begins with the countdown at 10 and 0
    // is never shown. The limit of 200 frames keeps a stuck countdown from looping forever.
    for (int32_t i = 0; i < 200 && t->work->mode != kTransporterLeaving; ++i) {
        Frame(t, 2);
        if (al_gettransportercountdown(t) != last) {
            EXPECT_EQ(al_gettransportercountdown(t), last - 10);
            last = al_gettransportercountdown(t);
            ++steps;
        }
    }
    EXPECT_EQ(steps, 5);
    ASSERT_EQ(t->work->mode, kTransporterLeaving);
    // The save request holds the departure back. The next stage and the entrance are checked only
    // after it is withdrawn and one more frame has run.
    GetMainLoopBlock().saveRequest = 1;
    Frame(t, -1);
    EXPECT_EQ(t->work->mode, kTransporterLeaving) << "it waits while a save is asked for";
    GetMainLoopBlock().saveRequest = 0;
    Frame(t, -1);
    EXPECT_EQ(t->work->mode, kTransporterGone);
    EXPECT_EQ(al_getnextstage(), kGardenStageFK);
    EXPECT_EQ(GetGameState().entrance, 1);

    // The fortress exit is active whatever the flags say.
    ClearEventFlag(82);
    Task* exit = al_createtransporter(parent, kTransporterExit, 0, 0, 0, 0);
    EXPECT_NE(exit->work->flags & kTransporterActive, 0);
}

// The door's opening is driven by t, from 0 when shut to 3 when open. Both leaves follow it, and
// their collision shapes move along.
TEST_F(GardenPlaces, TheDoorOpensHoldsClosesAndReopensForANearPlayer) {
    Task* door = al_createstadiumdoor(Parent());
    ASSERT_NE(door, nullptr);
    door->exec(door);
    player_.position = VECTOR{0.0f, 0.0f, -157.0f + 24.9f};
    Frame(door, -1);
    EXPECT_EQ(door->work->mode, kGardenDoorOpening);
    const GardenDoorWork* d = al_getdoorwork(door);
    // Starts at 1 because the frame that began the opening has already run.
    int32_t frames = 1;
    while (door->work->mode == kGardenDoorOpening && frames < 400) {
        Frame(door, -1);
        ++frames;
    }
    EXPECT_EQ(door->work->mode, kGardenDoorOpen);
    EXPECT_FLOAT_EQ(d->t, 3.0f);
    // At about 0.02 a frame, t needs some 150 frames to reach 3.
    EXPECT_NEAR(frames, 151, 1);
    // The leaves mirror each other: each lies 20 from the middle when shut and slides 23 further,
    // which gives 43 either way.
    EXPECT_NEAR(door->work->collision->shapes[0].offset.x, -43.0f, 0.01f);
    EXPECT_NEAR(door->work->collision->shapes[1].offset.x, 43.0f, 0.01f);
    player_.position = VECTOR{0.0f, 0.0f, 0.0f};
    // The door holds for 90 frames once the player is away: after 89 it is still open, and the
    // next frame starts the closing.
    for (int32_t i = 0; i < 89; ++i)
        Frame(door, -1);
    EXPECT_EQ(door->work->mode, kGardenDoorOpen);
    Frame(door, -1);
    EXPECT_EQ(door->work->mode, kGardenDoorClosing);
    for (int32_t i = 0; i < 10; ++i)
        Frame(door, -1);
    // Ten frames at 0.02 take off 0.2. The tolerance allows one step more or less, depending on
    // whether the frame that changed the mode also moved the leaves.
    EXPECT_NEAR(d->t, 3.0f - 0.2f, 0.021f);
    // With t at 2.8 the leaf stands at 20 + 2.8 * 23 / 3, about 41.5.
    EXPECT_NEAR(door->work->collision->shapes[1].offset.x, 20.0f + d->t * 23.0f / 3.0f, 0.01f);
    player_.position = VECTOR{0.0f, 0.0f, -157.0f};
    Frame(door, -1);
    EXPECT_EQ(door->work->mode, kGardenDoorOpening) << "closing turns back for a player between the leaves";
}

// The plate must be seen up before a touch counts, so a player who arrives standing on it isn't
// sent straight out again.
TEST_F(GardenPlaces, TheMachineIgnoresAPlayerWhoStartsOnThePlateAndGoesOutWithEmptyHands) {
    Task* m = al_createodekakemachine(0.0f, 0.0f, 0.0f, 0);
    ASSERT_NE(m, nullptr);
    m->exec(m);
    EXPECT_EQ(GetPomiPlaceState().machineTask, m);
    for (int32_t i = 0; i < 30; ++i)
        Frame(m, 0);
    EXPECT_EQ(m->work->mode, kMachineIdle) << "standing on the plate from the start does nothing";
    // Off: the plate rises by 0.08 a frame; on again it takes the player.
    for (int32_t i = 0; i < 7; ++i)
        Frame(m, -1);
    // Seven frames at 0.08 raise the plate by up to 0.56, enough for it to count as up.
    EXPECT_EQ(al_getmachinework(m)->plateDown, 0);
    Frame(m, 0);
    EXPECT_EQ(m->work->mode, kMachineGoing);
    // The change of stage is not asked for at once: the machine gets two more frames in Going
    // before the next stage is checked.
    Frame(m, 0);
    Frame(m, 0);
    EXPECT_EQ(al_getnextstage(), kGardenStageOdekake);
    EXPECT_EQ(HandheldLinkManagerHasPomiRecord(), 0);
    // Back with nothing held: straight to Idle, the hatch stays shut.
    Task* back = al_createodekakemachine(0.0f, 0.0f, 0.0f, 0);
    back->exec(back);
    Frame(back, -1);
    Frame(back, -1);
    EXPECT_EQ(back->work->mode, kMachineIdle);
    EXPECT_EQ(GetPomiPlaceState().machineBusy, 0);
    EXPECT_FLOAT_EQ(al_getmachinework(back)->hatchOpening, 0.0f);
}

TEST_F(GardenPlaces, TheOrbWakesForAPlayerInFrontOnTheGround) {
    Task* orb = al_createhintorb(VECTOR{0.0f, 20.0f, 0.0f}, 0x4000, 0.05f, 10.0f, 3);
    ASSERT_NE(orb, nullptr);
    // The orb's task function is never stepped here, so the work block and the home heading that
    // it would use are supplied by hand.
    orb->work4->words[0].p = GameCalloc(1, sizeof(OrbWork));
    OrbWork* o = al_getorbwork(orb);
    o->homeHeading = 0x4000;
    struct Case {
        VECTOR at;
        uint16_t flags;
        int32_t character;
        int32_t wakes;
    };
    // Heading 0x4000 faces +z here (angle to the player = 0x4000 - atan2(dx, dz)).
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f}, kTaskWorkOnGround, 0, 1},
        {{0.0f, 0.0f, 30.0f}, kTaskWorkOnGround, 0, 0},
        {{0.0f, 0.0f, -10.0f}, kTaskWorkOnGround, 0, 0},
        {{6.0f, 0.0f, 10.0f}, kTaskWorkOnGround, 0, 0},
        {{0.0f, 0.0f, 10.0f}, 0, 0, 0},
        {{0.0f, 0.0f, 10.0f}, kTaskWorkOnGround | 0x200, 0, 0},
        {{0.0f, 0.0f, 10.0f}, kTaskWorkOnGround | 0x200, 2, 1},
    };
    // The row at (6, 10) is only 11.7 away, within 15, yet about 31 degrees off the heading, so
    // the angle alone refuses it. Height stays out of the distance: the orb hangs at y 20, and
    // counting that would put the first row 22.4 away. Flag 0x200 bars character 0 but not
    // character 2.
    for (const Case& c : cases) {
        player_.position = c.at;
        player_.flags = c.flags;
        SetCharacterRaw(c.character);
        EXPECT_EQ(al_hintinrange(orb, 15.0f), c.wakes) << c.at.x << "," << c.at.z << " " << c.flags;
    }
    // Distances below 0.1 mean 80, from the orb toward the player, raised by the height.
    player_.position = VECTOR{0.0f, 0.0f, 30.0f};
    // The orb was made with distance 0.05, so 80 is used, and with height 10, which added to its
    // own y of 20 gives 30.
    const VECTOR eye = al_orbcameraeye(orb);
    EXPECT_NEAR(eye.z, 80.0f, 0.01f);
    EXPECT_NEAR(eye.y, 30.0f, 0.01f);
    VECTOR v{3.0f, 0.0f, 4.0f}, u{};
    // The return value is one over the length: (3, 0, 4) has length 5, so 0.2 comes back and x
    // becomes 3 * 0.2 = 0.6.
    EXPECT_FLOAT_EQ(NormalizeVectorTo(&v, &u), 0.2f);
    EXPECT_FLOAT_EQ(u.x, 0.6f);
    const VECTOR a{1.0f, 9.0f, 1.0f}, b{4.0f, -9.0f, 5.0f};
    // 3 * 3 + 4 * 4 = 25; the 18 between the two heights is ignored.
    EXPECT_FLOAT_EQ(DistanceSquaredXZ(&a, &b), 25.0f);
}

TEST_F(GardenPlaces, TheCameraKeepsFifteenAwayStepsAtMostThreeAndBothTurnButtonsCancel) {
    Task* t = al_createcameratarget();
    ASSERT_NE(t, nullptr);
    // There is one camera target: asking again hands back the same task.
    EXPECT_EQ(al_createcameratarget(), t);
    player_.position = VECTOR{0.0f, 0.0f, 0.0f};
    player_.angle.y = 0;
    t->exec(t);
    GardenCameraWork* c = al_getcamerawork(t);
    EXPECT_GE(std::hypot(c->eye.x, c->eye.z), kGardenCameraMinDistance - 0.001f);
    // A far jump of the player: the eye follows by at most 3 a frame.
    player_.position = VECTOR{200.0f, 0.0f, 0.0f};
    const VECTOR before = t->work->position;
    t->exec(t);
    const VECTOR after = t->work->position;
    EXPECT_LE(std::hypot(after.x - before.x, after.y - before.y, after.z - before.z), 3.0f + 1e-4f);
    // The spring grows by 0.01 to 0.13; the machine's work holds it at 0.05.
    EXPECT_LE(c->spring, kGardenCameraSpringMax);
    // The machine's busy mark is shared place state that the camera reads each frame. Once it is
    // cleared, the spring grows on from 0.05 and doesn't jump back to its old value, hence 0.06
    // one frame later.
    GetPomiPlaceState().machineBusy = 1;
    t->exec(t);
    EXPECT_FLOAT_EQ(c->spring, 0.05f);
    GetPomiPlaceState().machineBusy = 0;
    t->exec(t);
    EXPECT_FLOAT_EQ(c->spring, 0.06f);
    // Both turn buttons: the goal is where it is with none.
    player_.position = VECTOR{0.0f, 0.0f, 0.0f};
    // The goal needs time to come to rest after the jump. Without these frames its own drift would
    // be mistaken for the effect of a button.
    for (int32_t i = 0; i < 200; ++i)
        t->exec(t);
    const VECTOR still = c->goal;
    PlayerPads[0].held = 0x30000;
    t->exec(t);
    EXPECT_NEAR(c->goal.x, still.x, 0.01f);
    EXPECT_NEAR(c->goal.z, still.z, 0.01f);
    PlayerPads[0].held = 0x20000;
    t->exec(t);
    // Either direction of turn will do, so the changes in x and z are summed without sign.
    EXPECT_GT(std::fabs(c->goal.x - still.x) + std::fabs(c->goal.z - still.z), 0.1f);
}

TEST_F(GardenPlaces, ScrollsMoveTheCoordinatesAndWrap) {
    MESHSET_UV uvs[24] = {};
    for (MESHSET_UV& uv : uvs)
        uv.v = 3;
    Task* s = al_uvscroll(uvs, 24);
    ASSERT_NE(s, nullptr);
    s->exec(s);
    // The first step takes 6 off each entry, 3 to -3. The last entry is checked too, to show that
    // the whole count of 24 is covered.
    EXPECT_EQ(uvs[0].v, -3);
    EXPECT_EQ(uvs[23].v, -3);
    s->exec(s);
    // The wrap takes the place of the move in that frame: -3 + 250 = 247, with no further 6 taken
    // off.
    EXPECT_EQ(uvs[0].v, 247) << "a negative first entry wraps every entry by 250";
    // The fortress water sways: 400 sin(angle) with the angle 32 further each frame.
    MESHSET_UV* water = GardenFortressWaterUvs();
    // The water array is shared, so its starting value is remembered and only the difference is
    // checked.
    const int16_t v0 = water[kFortressWaterUvs - 1].v;
    Task* w = al_wavetask();
    for (int32_t i = 0; i < 64; ++i)
        w->exec(w);
    // After 64 frames the angle is 64 * 32 = 2048, one thirty-second of a turn, and 400 *
    // sin(11.25 degrees) is about 78.04. The cast drops the fraction, leaving 78.
    EXPECT_EQ(water[kFortressWaterUvs - 1].v - v0,
              static_cast<int32_t>(400.0f * std::sin(64 * 32 * 6.2831853f / 65536.0f)));
}

TEST_F(GardenPlaces, TheBookListScrollsAndCancelJumpsToTheExitRowThenCloses) {
    Task* owner = Parent();
    Task* book = CreateChildTask(kTaskFlagWork4, al_hintbook, owner);
    ASSERT_NE(book, nullptr);
    // The book reads the device's record (the player's goes neutral while the talk holds control).
    const auto press = [&](uint32_t bits) {
        // The bits are cleared after the step, so one call is one press of the button.
        PortPads[0].pressed = bits;
        book->exec(book);
        PortPads[0].pressed = 0;
    };
    press(0);
    EXPECT_EQ(al_gethintbookview(book).state, kBookList);
    EXPECT_EQ(al_gethintbookview(book).listShown, 1);
    // Down runs the cursor to row 5, then scrolls to 7; up at row 0 scrolls back.
    for (int32_t i = 0; i < 7; ++i)
        press(0x20);
    EXPECT_EQ(al_gethintbookview(book).row, 5);
    EXPECT_EQ(al_gethintbookview(book).scroll, 2);
    for (int32_t i = 0; i < 6; ++i)
        press(0x10);
    // Of the six presses, five bring the cursor from row 5 to row 0 and the sixth takes the scroll
    // from 2 to 1.
    EXPECT_EQ(al_gethintbookview(book).row, 0);
    EXPECT_EQ(al_gethintbookview(book).scroll, 1);
    // Cancel: first to the exit row, then the book is done.
    press(0x400);
    EXPECT_EQ(al_gethintbookview(book).row, 5);
    EXPECT_EQ(al_gethintbookview(book).scroll, kBookScrollMax);
    EXPECT_EQ(al_hintbookdone(book), 0);
    press(0x400);
    // The book is given one step without buttons after the second cancel before it is asked
    // whether it is done.
    press(0);
    EXPECT_EQ(al_hintbookdone(book), 1);
    // A topic opens its page in place of the list.
    Task* other = CreateChildTask(kTaskFlagWork4, al_hintbook, owner);
    press(0);
    // The lambda holds book by reference, so from here on press steps the second book.
    book = other;
    press(0);
    press(0x4);
    press(0);
    EXPECT_EQ(al_gethintbookview(book).state, kBookPage);
    EXPECT_EQ(al_gethintbookview(book).pageShown, 1);
    EXPECT_EQ(al_gethintbookview(book).listShown, 0);
    EXPECT_EQ(al_hinttopicend(8), 34);
    // A topic's end is one past its last page and not simply the start of the next: topic 11 ends
    // at 86, while index 12 starts at 92, the exit row's message.
    EXPECT_EQ(al_hinttopicend(11), 86);
    EXPECT_EQ(al_hinttopicstart(12), 92);
}

TEST_F(GardenPlaces, EachJungleVariantHandsOutItsLandItsListAndThreeScrollingArrays) {
    constexpr const char* kModules[3] = {"PomiStgGarden02JD_Daytime", "PomiStgGarden02JD_Evening",
                                         "PomiStgGarden02JD_Night"};
    // Must stay in the same order as the module names, since one index picks both.
    void (*const prologs[3])() = {PomiStgGarden02JDDaytimeProlog, PomiStgGarden02JDEveningProlog,
                                  PomiStgGarden02JDNightProlog};
    for (int32_t i = 0; i < 3; ++i) {
        TaskKillAll();
        al_loadmodule(kModules[i], 2);
        ASSERT_NE(al_getmodule(2), nullptr) << kModules[i];
        // Counted after the module is loaded, so the difference holds only what the prolog itself
        // creates.
        const int32_t before = CountLiveTasks();
        prologs[i]();
        const PomiStageWork& w = GetPomiStageWork();
        ASSERT_NE(w.jungleLand, nullptr);
        ASSERT_NE(w.jungleTexList, nullptr);
        EXPECT_GE(w.jungleTexList->nbTexture, 44u) << "texture 43 is the water";
        EXPECT_NE(w.jungleObjects, nullptr);
        EXPECT_EQ(CountLiveTasks() - before, 3) << "one scroll task per array";
        // Each pass frees slot 2 for the next module, and the last one leaves it empty for the
        // check that follows.
        al_unloadmodule(2);
    }
    // Without a module the tables are cleared and nothing scrolls.
    const int32_t before = CountLiveTasks();
    // The prolog has to cope with an empty slot: it clears the land pointer left from the last
    // pass and creates no task.
    PomiStgGarden02JDDaytimeProlog();
    EXPECT_EQ(GetPomiStageWork().jungleLand, nullptr);
    EXPECT_EQ(CountLiveTasks(), before);
}

} // namespace

TEST(GardenHintTexts, EveryLanguageHasItsOwnTitlesPagesBoardAndExitRow) {
    const std::vector<std::string> english = GardenHintTexts('e');
    ASSERT_EQ(english.size(), size_t(kGardenHintMessages));
    for (char letter : {'j', 'f', 's', 'g'}) {
        const std::vector<std::string> texts = GardenHintTexts(letter);
        // This has to stop the check on failure, because both lists are indexed with the same
        // number below.
        ASSERT_EQ(texts.size(), english.size()) << letter;
        // Each topic's title and every page up to the topic's end, the board's two pages and the exit row.
        for (int32_t t = 0; t < kHintTopics; ++t)
            for (int32_t m = al_hinttopicstart(t); m < al_hinttopicend(t); ++m) {
                EXPECT_FALSE(texts[m].empty()) << letter << " " << m;
                // A text that reads the same as the English one counts as untranslated, so even a
                // title spelled alike in both languages would fail here.
                EXPECT_NE(texts[m], english[m]) << letter << " " << m;
            }
        // These three lie beyond the last topic's end at 86, so the loop above doesn't reach them.
        for (int32_t m : {90, 91, 92})
            EXPECT_NE(texts[m], english[m]) << letter << " " << m;
    }
}
