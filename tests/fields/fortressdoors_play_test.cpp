// The fortress inside's doors and switches played headless through the stage harness: the floor switch
// and shutter joined by their link byte, the hammer switch's two ways of being pressed, the egg doors'
// open rules, and placement numbers beyond their tables.
#include "collision/collision.h"
#include "fenwold/debugtext.h"
#include "fields/fortress/fidoors.h"
#include "gamestate.h"
#include "leveltables.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kLevel = 32;

// Fills in the placement before the loader has run, as the task first executes on the next step.
// The angle and the scale carry the object's settings, not just its pose: a link number goes in
// angle x, a hammer switch's number in scale x.
Task* Place(TaskFunc loader, const VECTOR& at, ANGLE3 angle, VECTOR params = {}) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, loader);
    t->work->position = at;
    t->work->angle = angle;
    t->work->scale = params;
    return t;
}

TEST(FortressDoors, ARemotePressSendsTheSwitchDownAndOnlyAByteOfOneOpensTheShutter) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    constexpr int32_t n = 5;
    // A reference to the live byte, so each later check sees what the switch and the shutter have
    // written to it.
    uint8_t& link = GetStoryProgress().eventFlags[kFILinkFirst + n];
    Task* door = Place(ObjectJDoor, {200.0f, 0.0f, -200.0f}, {n, 0, 0});
    // Written while no switch is placed yet, since a switch would take the request and clear the
    // byte before the shutter could be tested against it.
    link = 4; // a press request alone
    stage.StepLogicFrames(5);
    EXPECT_EQ(door->work->mode, FIDoorShut) << "bit 2 alone does not open the shutter";
    Task* button = Place(ObjectJSwitch, {-200.0f, 0.0f, -200.0f}, {n, 0, 0});
    stage.StepLogicFrames(2);
    EXPECT_EQ(button->work->mode, FISwitchGoingDown);
    // The switch has used up the request: the byte goes from 4 to 0 now, and to 1 only when the
    // button is fully down, which is what starts the shutter on the following frame.
    EXPECT_EQ(link, 0);
    stage.StepLogicFrames(10);
    EXPECT_EQ(button->work->mode, FISwitchDown);
    EXPECT_FLOAT_EQ(FIJSwitchDepth(button), -3.0f);
    EXPECT_EQ(link, 1);
    stage.StepLogicFrames(1);
    EXPECT_EQ(door->work->mode, FIDoorShaking);
    stage.StepLogicFrames(31 + 76);
    EXPECT_EQ(door->work->mode, FIDoorOpen);
    EXPECT_FLOAT_EQ(FIJDoorHeight(door), 37.0f);
}

TEST(FortressDoors, ALinkBeyondTheVisitFlagsIsLoggedAndKeptApart) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    Task* button = Place(ObjectJSwitch, {-200.0f, 0.0f, -200.0f}, {31, 0, 0});
    stage.StepLogicFrames(1);
    // Just the latest message can be read back, so it is checked right after the first frame,
    // before anything else is likely to log.
    EXPECT_NE(std::string(DebugPrintLastMessage()).find("link 31"), std::string::npos);
    // The same press request that sent the switch down in the test above. Here the switch must
    // neither move nor clear the byte, which shows that it is not joined to it.
    GetStoryProgress().eventFlags[64] = 4;
    stage.StepLogicFrames(5);
    EXPECT_EQ(button->work->mode, FISwitchUp);
    EXPECT_EQ(GetStoryProgress().eventFlags[64], 4);
    GetStoryProgress().eventFlags[64] = 0;
}

TEST(FortressDoors, TheHammerSwitchTakesCharacterSevensWeightAndCharacterFivesBlow) {
    struct Case {
        int32_t character;
        uint16_t contact;
        bool on;
    };
    // Each character is tried with both kinds of contact, so a switch that accepted any contact,
    // or any character, would fail one of the rows.
    const Case cases[] = {{7, CollisionWorkTouchedAbove, true},
                          {7, CollisionWorkDamaged, false},
                          {5, CollisionWorkDamaged, true},
                          {5, CollisionWorkTouchedAbove, false}};
    for (const Case& c : cases) {
        SetEntrance(0);
        Stage stage(StageSetup{.level = kLevel, .act = 1, .character = c.character});
        ASSERT_TRUE(stage.Ready());
        stage.Step(150);
        ASSERT_NE(PlayerTaskWorks[0], nullptr);
        ASSERT_NE(PlayerTaskWorks[0]->collision, nullptr);
        Task* sw = Place(ObjectHammerSw, {-200.0f, 0.0f, 200.0f}, {0, 0, 0}, {7.0f, 0.0f, 0.0f});
        // Lets the loader run first, since the collision written to below has to exist.
        stage.StepLogicFrames(1);
        SetSwitchState(7, 0);
        // The contact as the collision pass leaves it: the partner and the contact bit.
        sw->work->collision->lastPartner = PlayerTaskWorks[0]->collision;
        // The contact is forged between two steps so that the switch reads it on its next run; the
        // partner tells it which player made the contact.
        sw->work->flags |= c.contact;
        stage.StepLogicFrames(1);
        EXPECT_EQ(GetSwitchState(7) != 0, c.on) << c.character << " " << c.contact;
        SetSwitchState(7, 0);
    }
}

TEST(FortressDoors, AHammerSwitchNumberOutsideTheTableIsLoggedAndIgnored) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kLevel, .act = 1, .character = 7});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    Task* sw = Place(ObjectHammerSw, {-200.0f, 0.0f, 200.0f}, {0, 0, 0}, {48.0f, 0.0f, 0.0f});
    stage.StepLogicFrames(1);
    EXPECT_NE(std::string(DebugPrintLastMessage()).find("switch 48"), std::string::npos);
    sw->work->collision->lastPartner = PlayerTaskWorks[0]->collision;
    // Character 7's weight presses a valid switch, so the number 48 alone must be what stops it
    // here.
    sw->work->flags |= CollisionWorkTouchedAbove;
    stage.StepLogicFrames(1);
    // Searches the whole table, because a number that was wrapped or clamped into range would turn
    // on some other switch.
    for (int32_t n = 0; n < kSwitchCount; ++n)
        EXPECT_EQ(GetSwitchState(n), 0) << n;
}

TEST(FortressDoors, TheEggDoorsOpenByVariantAndCharacter) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(60);
    SetSwitchState(0, 0);
    // Variant 2 lets character 6 through with switch 0 off, while character 0 has to wait for that
    // switch.
    EXPECT_TRUE(FIEggDoorOpenRule(2, 6, 6));
    EXPECT_FALSE(FIEggDoorOpenRule(2, 0, 0));
    SetSwitchState(0, 1);
    EXPECT_TRUE(FIEggDoorOpenRule(2, 0, 0));
    SetSwitchState(0, 0);
    EXPECT_FALSE(FIEggDoorOpenRule(3, 0, 0));
    SetEventFlag(40);
    EXPECT_TRUE(FIEggDoorOpenRule(3, 0, 0));
    ClearEventFlag(40);
    // Variant 4 asks character 5 for flag 338 but lets character 7 through without it.
    EXPECT_FALSE(FIEggDoorOpenRule(4, 5, 5));
    SetEventFlag(338);
    EXPECT_TRUE(FIEggDoorOpenRule(4, 5, 5));
    ClearEventFlag(338);
    EXPECT_TRUE(FIEggDoorOpenRule(4, 7, 7));
    EXPECT_TRUE(FIEggDoorOpenRule(1, 0, 0));
    EXPECT_TRUE(FIEggDoorOpenRule(9, 0, 0));
    SetSwitchState(1, 1);
    EXPECT_TRUE(FIEggDoorOpenRule(6, 5, 5));
    // Switch 1 is still on, so the refusal comes from the flag alone.
    SetEventFlag(343);
    EXPECT_FALSE(FIEggDoorOpenRule(6, 5, 5)) << "character 5 between flags 343 and 344";
    ClearEventFlag(343);
    SetSwitchState(1, 0);
}

TEST(FortressDoors, AnEggDoorOpensForANearPlayerAndClosesOnlyAtFiftyOrMore) {
    SetEntrance(0);
    Stage stage(StageSetup{.level = kLevel, .act = 1, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(150);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    const VECTOR at = PlayerTaskWorks[0]->position;
    // Placed 30 from the player, well inside the range, so he opens it without moving.
    Task* door = Place(ObjectEggDoor, {at.x + 30.0f, at.y, at.z}, {0, 0, 1});
    stage.StepLogicFrames(20);
    EXPECT_EQ(door->work->mode, FIEggDoorOpen);
    stage.StepLogicFrames(20);
    EXPECT_EQ(door->work->mode, FIEggDoorOpen) << "a player within 50 keeps it open";
    // The door is moved instead of the player, which puts 60 between them and leaves everything
    // else as it was.
    door->work->position.x = at.x + 60.0f;
    stage.StepLogicFrames(20);
    EXPECT_EQ(door->work->mode, FIEggDoorShut);
}

} // namespace
