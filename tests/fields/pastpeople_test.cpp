// The past field's townspeople played through the stage harness: the message file read for the
// character, the placed people of act 0 and act 1, the 20 walkers of act 0 on their closed street (none
// in the other acts), a talk that shows a placed person's message, and the path and message files as
// written.
#include "Advertise/hints.h"
#include "content/pastpeople.h"
#include "fields/city/citypeople.h"
#include "fields/city/citywalkers.h"
#include "fields/fieldmessages.h"
#include "fields/past/pasthints.h"
#include "fields/past/pastpeople.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Both stage tests below step through this many frames once the stage is ready, before they look
// at a walker or a placed person.
constexpr int32_t kIntroFrames = 230;

// Follows the group's own chain, from its first task through each walker's next pointer, so the
// result has the order of that chain. In an act without walkers the group is null and the list
// comes back empty. The tasks stay owned by the stage.
std::vector<Task*> Walkers() {
    std::vector<Task*> out;
    const WalkerGroup* g = GetWalkerGroup(PastWalkerGroup());
    for (Task* t = g != nullptr ? g->first : nullptr; t != nullptr; t = GetPeopleState(t)->walker->next)
        out.push_back(t);
    return out;
}

// Scans the tasks of level 3, the level that holds people. The exec comparison has to stand first:
// only a task run by PeopleExec is handed to GetPeopleState. Comparing the variant's address then
// keeps the past's own people and drops those of another variant.
std::vector<Task*> PlacedPeople() {
    std::vector<Task*> out;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == PeopleExec && GetPeopleState(t)->variant == &PastPeopleVariant()) out.push_back(t);
    return out;
}

// Characters 0 and 7 get a name, while 1 and 4 are refused with false, so a caller has to test the
// result before it uses the buffer.
TEST(PastPeople, FileNamesAndTheWrittenFiles) {
    char name[32];
    ASSERT_TRUE(PastPeopleMessageFileName(0, 1, name, sizeof name));
    EXPECT_STREQ(name, "past_mes_t_e.bin");
    ASSERT_TRUE(PastPeopleMessageFileName(7, 5, name, sizeof name));
    EXPECT_STREQ(name, "past_mes_d_e.bin") << "language 5 reads the English file";
    EXPECT_FALSE(PastPeopleMessageFileName(1, 1, name, sizeof name));
    EXPECT_FALSE(PastPeopleMessageFileName(4, 1, name, sizeof name));

    // The last point repeats the first one's place but not its distance, which has grown to the
    // full length of the loop. The play test below takes that last distance as the street's end.
    const std::vector<CityPathPoint> path = PastStreetPath();
    ASSERT_EQ(path.size(), size_t(kPastPathPoints));
    EXPECT_FLOAT_EQ(path.front().xa, path.back().xa) << "closed: the last point lies on the first";
    EXPECT_FLOAT_EQ(path.front().za, path.back().za);
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_GT(path[i].distance, path[i - 1].distance);

    // Builds the file in memory and parses it back, so writer and reader must agree on the layout.
    // The placed people are counted apart, while the hint count covers them and the walkers'
    // messages together.
    const std::vector<uint8_t> file = BuildFieldMessageFile(static_cast<uint32_t>(PastPlacedPeopleCount()),
                                                            PastMessages(), kPastMessageBase);
    FieldMessageTable table;
    ASSERT_TRUE(PastFieldMessageParse(file.data(), file.size(), &table));
    EXPECT_EQ(table.placed, PastPlacedPeopleCount());
    EXPECT_EQ(table.hints.count, PastPlacedPeopleCount() + kPastWalkerMessages);
}

TEST(PastPeoplePlay, ActZeroHasItsPeopleAndTwentyWalkersOnTheClosedStreet) {
    Stage stage(StageSetup{.level = 34, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    EXPECT_EQ(PastPlacedMessageCount(), PastPlacedPeopleCount()) << "past_mes_t_e.bin is installed";
    EXPECT_EQ(PlacedPeople().size(), 3u);
    const WalkerGroup* group = GetWalkerGroup(PastWalkerGroup());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->live, kPastWalkers);
    std::vector<Task*> walkers = Walkers();
    ASSERT_EQ(walkers.size(), size_t(kPastWalkers));
    // Half of the 20 walkers, 10, must have a positive direction.
    int32_t forward = 0;
    for (size_t i = 0; i < walkers.size(); ++i) {
        forward += GetPeopleState(walkers[i])->walker->direction > 0 ? 1 : 0;
    }
    EXPECT_EQ(forward, kPastWalkers / 2) << "directions alternate by creation order";

    // Over 300 frames the walkers pass the street's ends and stay on it.
    const float end = static_cast<float>(group->points[group->count - 1].distance);
    Task* w = walkers.back();
    const VECTOR before = w->work->position;
    stage.StepLogicFrames(300);
    const VECTOR after = w->work->position;
    EXPECT_GT(std::hypot(after.x - before.x, after.z - before.z), 10.0f) << "it walks";
    // A walker's distance along the street may overshoot either end by less than 2, which leaves
    // room for the step that carries it over the join.
    for (Task* t : Walkers()) {
        const WalkerState* s = GetPeopleState(t)->walker;
        EXPECT_TRUE(s->s > -2.0f && s->s < end + 2.0f) << s->s;
        // The street is an oval around x 0, z 600 with half axes 200 and 340. Dividing by these
        // makes any point on it measure 1: x 200 at z 600 gives 1, and so does x 0 at z 940. At x
        // 240, z 600 the measure is 1.2, which the 0.25 margin still allows; x 260 gives 1.3 and
        // fails.
        const float dx = t->work->position.x, dz = t->work->position.z - 600.0f;
        EXPECT_LT(std::fabs(std::hypot(dx / 200.0f, dz / 340.0f) - 1.0f), 0.25f) << "on the oval street";
    }
    EXPECT_EQ(GetWalkerGroup(PastWalkerGroup())->live, kPastWalkers);

    // Put a forward walker just before the street's end: it goes on from the start, still forward.
    for (Task* t : Walkers()) {
        WalkerState* s = GetPeopleState(t)->walker;
        // Takes the first walker that goes forward in the second half, so that the wait to the end
        // is short.
        if (s->direction < 0 || s->s < end * 0.5f) continue;
        const float left = end - s->s;
        // The wait reckons with 0.48 of distance a frame. With 50 left that is 104 frames, and the
        // 60 added carry the walker about 29 past the join, still far from the half that the check
        // below compares with.
        stage.StepLogicFrames(static_cast<int>(left / (0.5f * 0.24f * 4.0f)) + 60);
        EXPECT_EQ(s->direction, 1);
        EXPECT_LT(s->s, end * 0.5f) << "past the end it is back at the start";
        break;
    }
}

TEST(PastPeoplePlay, TalkingToAPlacedPersonShowsItsMessageAndActOneHasNoWalkers) {
    {
        // The inner block ends this stage before the next one is set up, so the two never exist
        // together.
        Stage stage(StageSetup{.level = 34, .act = 1, .character = 0});
        ASSERT_TRUE(stage.Ready());
        stage.Step(kIntroFrames);
        EXPECT_EQ(PastWalkerGroup(), nullptr) << "act 1 has no walkers";
    }
    Stage stage(StageSetup{.level = 34, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kIntroFrames);
    std::vector<Task*> people = PlacedPeople();
    ASSERT_FALSE(people.empty());
    Task* p = people[0];
    const VECTOR& at = PlayerTaskWorks[0]->position;
    // Brings the person within 10 of the player rather than moving the player, and raises the flag
    // by hand, so the talk does not depend on walking up to the talk point.
    p->work->position = {at.x + 10.0f, at.y, at.z};
    p->work->userByte = 1; // the talk point's flag
    stage.StepLogicFrames(2);
    EXPECT_EQ(GetPeopleState(p)->next, 1) << "the talk motion";
    EXPECT_TRUE(IsMessageRunning());
    StopMessage();
    // The person leaves the talk some frames after its message is stopped. The limit of 120 frames
    // makes a person that never gets there fail the last check instead of hanging the test.
    for (int i = 0; i < 120 && p->work->mode != 0; ++i)
        stage.StepLogicFrames(1);
    stage.StepLogicFrames(20); // the blend into the talk (12 frames) ends first
    EXPECT_EQ(GetPeopleState(p)->next, 0) << "back to its idle once the message closed";
}

} // namespace
