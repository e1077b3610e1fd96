// Jump panels: the panel number from the layout, the chain that arms the next panel, the stand-time
// limit of the later panels, and the flight to the armed panel.
#include "objectfixture.h"
#include "objects/jumppanel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Panels register in a shared chain when their object function first runs, and a landing arms the
// next number through that chain. The tests mostly bypass the collision pass: Panel sets a panel
// up at once and Touch writes the contact that CheckJumpPanelHit reads. ActivateNextJumpPanel then
// marks the landed panel 1 and the armed one 2, and JumpPanelAimPlayer flies the player to the
// armed panel until it returns 0.
class JumpPanels : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The chain is shared by all panels, so it must be emptied before new ones enter it; a
        // slot left filled would change which panel gets armed.
        ClearJumpPanelChain();
    }
    static Task* Panel(float number, VECTOR pos) {
        Task* t = Spawn(ObjectJumpPanel, pos, {number, 0.0f, 0.0f});
        // Called once by hand, so the panel is set up without a whole frame of collisions and
        // other tasks.
        ObjectJumpPanel(t);
        return t;
    }
    // Player 0's last contact is shape `shape` of the panel.
    static void Touch(TaskWork* player, Task* panel, int16_t shape = 1) {
        // Shape 1 is the face that counts as a landing. The start marker has one shape only, so
        // contacts with it must pass 0.
        player->collision->lastPartner = panel->work->collision;
        player->collision->lastPartnerShape = shape;
    }
};

TEST_F(JumpPanels, NumbersOutsideOneToNineMakeTheInvisibleStartMarker) {
    struct Case {
        float param;
        int16_t number;
        int16_t shapes;
    };
    // The fraction is dropped, so 9.7 is still panel 9, while 10 and above do not wrap round to 1
    // but become number 0.
    const Case cases[] = {{1.0f, 1, 2},  {9.7f, 9, 2},  {10.0f, 0, 1},
                          {12.5f, 0, 1}, {-1.0f, 0, 1}, {0.0f, 0, 1}};
    for (const Case& c : cases) {
        Task* t = Panel(c.param, {0, 0, 0});
        EXPECT_EQ(t->work->userWord, c.number) << c.param;
        EXPECT_EQ(t->work->collision->shapeCount, c.shapes) << c.param;
        EXPECT_EQ(t->work->id, kJumpPanelKindMark);
        EXPECT_FLOAT_EQ(t->work->collision->radius, 10.3f);
    }
}

TEST_F(JumpPanels, LandingArmsTheNextPanelOrPanelZero) {
    Task* p0 = Panel(0.0f, {0, 0, 0});
    Task* p1 = Panel(1.0f, {50, 0, 0});
    Task* p2 = Panel(2.0f, {100, 0, 0});
    Task* p9 = Panel(9.0f, {150, 0, 0});
    TaskWork* player = MakePlayer(0, 0, {0, 0, 0});
    struct Case {
        Task* landed;
        Task* armed;
    };
    // 1 arms 2; 2 arms panel 0 (slot 3 is empty); 9 arms panel 0.
    for (const Case& c : {Case{p1, p2}, Case{p2, p0}, Case{p9, p0}}) {
        Touch(player, c.landed);
        // The hit check runs before arming, while the contact still names the landed panel.
        ASSERT_EQ(CheckJumpPanelHit(player), 1);
        ActivateNextJumpPanel(player);
        EXPECT_EQ(c.landed->work->mode, 1);
        EXPECT_EQ(c.armed->work->mode, 2);
    }
    EXPECT_EQ(GetLastUsedJumpPanel(), 9);
    // Touching panel 0 ends the route.
    Touch(player, p0, 0);
    // Returns -1 rather than 1 and sets the marks of the whole route back to 0.
    EXPECT_EQ(CheckJumpPanelHit(player), -1);
    EXPECT_EQ(p9->work->mode, 0);
    EXPECT_EQ(p0->work->mode, 0);
    // The other face does not count as a landing.
    Touch(player, p1, 0);
    EXPECT_EQ(CheckJumpPanelHit(player), 0);
    // The partner never triggers panels.
    TaskWork* partner = MakePlayer(1, 2, {0, 0, 0});
    // The same shape 1 contact that counts for player 0, so the refusal rests on who the player
    // is.
    Touch(partner, p1);
    EXPECT_EQ(IsOnJumpPanel(partner), 0);
    EXPECT_EQ(CheckJumpPanelHit(partner), 0);
}

TEST_F(JumpPanels, PanelsTwoToNineStopAnsweringAfter30FramesOfStanding) {
    struct Case {
        float number;
        int32_t answerAfter;
    };
    for (const Case& c : {Case{2.0f, 0}, Case{1.0f, 1}}) {
        SetUp();
        Task* panel = Panel(c.number, {0, 0, 0});
        TaskWork* player = MakePlayer(0, 0, {0, 1.0f, 0});
        // 40 frames lie past the limit of 30, so panel 2 answers 0 while panel 1, which has no
        // limit, still answers 1.
        Step(40);
        ASSERT_NE(panel->work->collision->lastPartner, nullptr) << "the player stands on it";
        // Rewrites the contact as shape 1, so that the standing time alone can cause an answer of
        // 0.
        Touch(player, panel);
        EXPECT_EQ(CheckJumpPanelHit(player), c.answerAfter) << c.number;
        // Leaving resets the count.
        player->position = {300, 0, 0};
        // The player is really out of reach for these steps; the contact written afterwards is
        // then answered again.
        Step(2);
        Touch(player, panel);
        EXPECT_EQ(CheckJumpPanelHit(player), 1) << c.number;
        TearDown();
    }
}

TEST_F(JumpPanels, TheFlightSpeedsUpAndArrivesOnTheArmedPanel) {
    Panel(0.0f, {-500, 0, 0});
    Task* p1 = Panel(1.0f, {0, 0, 0});
    Task* p2 = Panel(2.0f, {0, 0, 200});
    TaskWork* player = MakePlayer(0, 0, {0, 3.3f, 0});
    PlayerWorks[0]->params.centreHeight = 5.4f;
    Touch(player, p1);
    ActivateNextJumpPanel(player);
    ASSERT_EQ(p2->work->mode, 2);
    MotionWork* m = PlayerMotionWorks[0];
    float lastSpeed = 0.0f;
    int32_t frames = 0;
    // Starts non-zero to enter the loop, as 0 means arrived or nothing armed.
    int32_t left = 1;
    while (left != 0 && frames < 100) {
        // No frame step runs here to move the collision shape, so its centre is kept at the
        // player's position plus centreHeight by hand.
        player->collision->shapes[0].offset = {player->position.x, player->position.y + 5.4f,
                                               player->position.z};
        // Nothing else in the loop moves the player, so this call also has to change his position.
        left = JumpPanelAimPlayer(player, m, PlayerWorks[0]);
        ++frames;
        if (left != 0) {
            const float s =
                std::sqrt(m->speed.x * m->speed.x + m->speed.y * m->speed.y + m->speed.z * m->speed.z);
            // From 9 it gains 0.5 a frame while below 15.
            if (frames == 1 || lastSpeed < 15.0f)
                EXPECT_NEAR(s, frames == 1 ? 9.0f : lastSpeed + 0.5f, 1e-3f) << frames;
            else
                EXPECT_NEAR(s, lastSpeed, 1e-3f) << frames;
            lastSpeed = s;
        }
    }
    ASSERT_EQ(left, 0);
    // Speed climbs from 9 to 15 over 13 frames, which covers about 156 of the 200 units; the rest
    // takes about three frames at 15.
    EXPECT_LT(frames, 30);
    EXPECT_NEAR(player->position.z, 200.0f, 1e-3f);
    EXPECT_NEAR(player->position.y, 3.3f, 1e-3f);
    EXPECT_EQ(m->speed.x, 0.0f);
    EXPECT_EQ(p2->work->mode, 0) << "arrival clears the marks";
    EXPECT_EQ(JumpPanelAimPlayer(player, m, PlayerWorks[0]), 0) << "nothing armed";
}

} // namespace
