// The city's story gates run as the task manager runs set objects, with player 1 placed by hand and the
// collision pass's marks (a hit, a touch) written as the pass writes them.
#include "cityobjectrun.h"
#include "collision/collision.h"
#include "fields/city/citygates.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "music.h"
#include "player/playertables.h"
#include "task.h"

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr VECTOR kAt{100.0f, 0.0f, 300.0f};
constexpr VECTOR kAside{100.0f, 0.0f, 380.0f}; // out of every trigger, within range

using cityobjects::Place;
using cityobjects::PlacePlayer;
using cityobjects::Steps;
using cityobjects::TouchByPlayer;

// The shared reset has to come first, since it empties the task pool and the player tables; the
// player is then created anew. He starts aside so that nothing triggers before a test moves him.
void ResetGame(int32_t area, int32_t character) {
    cityobjects::ResetGame(area);
    PlacePlayer(kAside, character);
}

TEST(OfficeGates, OneHitBreaksTheBarricadeAndTheLockedDoorOpensForGood121FramesLater) {
    ResetGame(0, 3);
    // The door is placed first and no flag is set, so its loader leaves it locked. It learns of
    // the barricade's end through the link flag, not through a pointer to it.
    Task* door = Place(OfficeDoorLoad, {kAt.x, kAt.y, 240.0f});
    Task* barricade = Place(OfficeBarricadeLoad, kAt);
    ASSERT_EQ(door->work->mode, kOfficeLocked);
    ASSERT_EQ(barricade->exec, OfficeBarricadeExec);
    Steps(5);
    EXPECT_EQ(barricade->work->mode, kBarricadeStanding);
    barricade->work->flags |= CollisionWorkDamaged; // one hit
    TaskExecAll();
    EXPECT_EQ(barricade->work->mode, kBarricadePushed);
    int32_t frames = 0;
    // The hit frame only changes the mode; the slide is counted from the next one. Three steps of
    // 13 reach z 261 and the fourth would pass 260, so the position is held at the stop. The limit
    // of 50 keeps a failure from looping forever.
    while (GetEventFlag(kOfficeLinkFlag) == 0 && frames < 50) {
        TaskExecAll();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "13 a frame from z 300 to 260";
    EXPECT_EQ(barricade->work->position.z, kBarricadeStopZ);
    EXPECT_EQ(GetEventFlag(kBarricadeFlag), 1);
    // The door must be seen waiting before its frames are counted, or the 121 below would be off
    // by one.
    if (door->work->mode != kOfficeWaiting) TaskExecAll(); // the door ran before the barricade this frame
    ASSERT_EQ(door->work->mode, kOfficeWaiting);
    Steps(120);
    EXPECT_EQ(door->work->mode, kOfficeWaiting);
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kOfficeOpeningForGood) << "the 121st frame";
    Steps(120);
    EXPECT_EQ(door->work->mode, kOfficeOpenForGood);
    // The player stands in the doorway for far longer than the automatic door's cycle is given, to
    // show that this state no longer reacts to him.
    PlacePlayer({kAt.x, kAt.y, 240.0f}, 3);
    Steps(300);
    EXPECT_EQ(door->work->mode, kOfficeOpenForGood) << "open for the rest of the act";
}

TEST(OfficeGates, WhoTheDoorWorksFor) {
    struct Case {
        int32_t character;
        std::initializer_list<int32_t> flags;
        int32_t works;
    };
    // Of the characters tried, the door works for 3 alone. Flag 256 turns it on, 288 turns it off
    // again, and 287 on top of 288 brings it back.
    const Case cases[] = {{3, {256}, 1},           {3, {}, 0},    {3, {256, 288}, 0},
                          {3, {256, 288, 287}, 1}, {0, {256}, 0}, {5, {256}, 0}};
    for (const Case& c : cases) {
        // Flags add up, so story progress is cleared for each case.
        GetStoryProgress() = StoryProgress{};
        for (int32_t f : c.flags)
            SetEventFlag(f);
        EXPECT_EQ(OfficeDoorWorks(c.character), c.works) << c.character;
    }
    // Automatic for character 3: opens for a player within 20, holds, closes.
    ResetGame(0, 3);
    // The flag must be set before the door is placed, because the loader picks the starting mode:
    // closed with it, locked without it.
    SetEventFlag(256);
    Task* door = Place(OfficeDoorLoad, kAt);
    ASSERT_EQ(door->work->mode, kOfficeClosed);
    Place(OfficeBarricadeLoad, {kAt.x, kAt.y, 330.0f});
    Steps(2);
    EXPECT_EQ(CountTasksWithExec(OfficeBarricadeExec), 0) << "absent once flag 256 is set";
    PlacePlayer(kAt, 3);
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kOfficeOpening);
    // The player leaves after one frame of opening, and the door still finishes its swing and
    // reaches the held state.
    PlacePlayer(kAside, 3);
    Steps(102);
    EXPECT_EQ(door->work->mode, kOfficeHeld);
}

TEST(ActOneButton, PressedByAnyoneButOnlyTheStoryCharactersKeepAFlag) {
    struct Case {
        int32_t character, flag;
    };
    // A flag of -1 means that the character has none to keep. The button still goes down and plays
    // the jingle for 5 and 6.
    for (const Case& c : {Case{0, 135}, Case{2, 197}, Case{3, 259}, Case{5, -1}, Case{6, -1}}) {
        ResetGame(1, c.character);
        Task* button = Place(ButtonLoad, kAt);
        ASSERT_EQ(button->exec, ButtonExec);
        EXPECT_EQ(ButtonFlag(c.character), c.flag);
        // The button's collision keeps a pointer to this record, so it has to live through the
        // frame that reads the touch.
        CollisionInfo player{};
        TouchByPlayer(button, &player);
        TaskExecAll();
        EXPECT_EQ(button->work->mode, kButtonGoingDown) << c.character;
        EXPECT_EQ(GetRequestedBGM(), kGateJingle) << c.character;
        if (c.flag >= 0) {
            EXPECT_EQ(GetEventFlag(c.flag), 1) << c.character;
        }
        Steps(25);
        EXPECT_EQ(button->work->mode, kButtonPressed);
        EXPECT_FLOAT_EQ(button->work->user0.f, 8.25f);
    }
    // Outside act 1 it stays a loader.
    ResetGame(0, 0);
    Task* inert = Place(ButtonLoad, kAt);
    Steps(3);
    EXPECT_EQ(inert->exec, ButtonLoad);
}

TEST(ActOneButton, TheDoorFollowsItsConditionAndForKipoWaitsOutFlag226) {
    ResetGame(1, 2);
    // Flag 197 is the one the button keeps for character 2, and it is this door's condition. Flag
    // 226 then holds the door shut until 228 is set as well.
    SetEventFlag(197);
    SetEventFlag(226);
    Task* door = Place(ButtonDoorLoad, kAt);
    Steps(5);
    EXPECT_EQ(door->work->mode, kButtonDoorShut) << "flag 226 set, 228 clear, no event thread";
    SetEventFlag(228);
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kButtonDoorSwinging);
    Steps(60);
    EXPECT_EQ(door->work->mode, kButtonDoorOpen);
    EXPECT_EQ(door->work->user0.f, 1.0f);
    // Closing has no swing: a single frame takes the door from fully open, 1, to 0.
    ClearEventFlag(197);
    TaskExecAll();
    EXPECT_EQ(door->work->mode, kButtonDoorShut) << "snaps shut";
    EXPECT_EQ(door->work->user0.f, 0.0f);
}

TEST(TargetFence, TheLastTargetShotDuringAShakeRestartsItAndTheFenceFallsAfter) {
    ResetGame(0, 6);
    Task* fence = Place(FenceLoad, kAt);
    ASSERT_EQ(fence->exec, FenceExec);
    // userByte counts the targets still standing, from 3 down to 0.
    EXPECT_EQ(fence->work->userByte, 3);
    TaskExecAll(); // the targets set themselves up
    // The fence's child list is walked anew on each call, so no task pointer is kept across
    // frames.
    auto targets = [&] {
        std::vector<Task*> out;
        for (Task* t = fence->child; t != nullptr; t = t->next)
            out.push_back(t);
        return out;
    };
    ASSERT_EQ(targets().size(), 3u);
    // Hits the first target still in mode 0 and runs one frame. A hit target has to leave mode 0
    // in that frame, or the next call would pick it again.
    auto shoot = [&] {
        for (Task* t : targets())
            if (t->work->mode == 0) {
                t->work->flags |= CollisionWorkDamaged;
                break;
            }
        TaskExecAll();
    };
    shoot();
    shoot();
    TaskExecAll();
    EXPECT_EQ(fence->work->mode, kFenceShaking);
    Steps(30);
    EXPECT_EQ(fence->work->mode, kFenceShaking);
    shoot(); // the last, six frames before the shake would end
    EXPECT_EQ(fence->work->userByte, 0);
    // These 30 frames go well past the point where the first shake would have ended, so the fence
    // can only still be shaking if the last hit started the count again.
    Steps(30);
    EXPECT_EQ(fence->work->mode, kFenceShaking) << "the shake restarted";
    Steps(10);
    EXPECT_EQ(fence->work->mode, kFenceFalling);
    Steps(200);
    EXPECT_EQ(fence->work->mode, kFenceGone);
    // The targets are the fence's children and must be gone along with it.
    EXPECT_EQ(fence->child, nullptr);
}

} // namespace
