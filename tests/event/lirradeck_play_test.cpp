// Lirra's story from the fortress deck on played headless: the field scenes end where play resumes,
// played or skipped; the deck's flight holds Lirra on Kipo as its rider says and a skip in it leaves no
// rider and Torvo's tree whole; the robot's scene hands the hammer back and the family's scene frees its
// birds and leaves the controls off; the base's entry row starts the robot's arrival.
#include "angleutil.h"
#include "characters/lirrastate.h"
#include "content/modules.h"
#include "event/event.h"
#include "event/scripts/ev006A.h"
#include "event/scripts/ev006D.h"
#include "event/scripts/ev0071.h"
#include "event/scripts/ev0072.h"
#include "gameheap.h"
#include "gamestate.h"
#include "modedispatch.h"
#include "music.h"
#include "objects/sparkle.h"
#include "pad.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/Renderer.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kLirradeckLirra = 5;
// Stage frames stepped before a field event is loaded. Pad scripts count from the stage's first
// frame, so a skip measured from the start of the event has this added to it.
constexpr int kLirradeckSettle = 250;
constexpr int kLimit = 4000;

// Filled by PlayEvent and returned by value, because its stage is gone by the time a test reads
// the results. Position and heading are taken as the event ends, the cast and control flags two
// frames later.
struct Played {
    int frames = 0;    // of the event
    int startedAt = 0; // the stage frame the event started on
    bool ended = false;
    bool castGone = false; // slots 2 to 4 empty after the end
    bool controls = false; // the pad control on after the end
    VECTOR at = {};
    int32_t heading = 0;
};

// Starts the event after the settle (a null start: the stage's own start) and steps until it ends; `pads`
// may press the skip. `watch` runs after every event frame with the stage frame, `after` once it has ended
// (while the stage still stands).
Played PlayEvent(
    int32_t level, int32_t act, int32_t mode, int32_t event, const std::string& pads,
    const std::function<void(int)>& watch = [](int) {}, const std::function<void()>& after = [] {}) {
    Played run;
    Stage stage(
        StageSetup{.level = level, .act = act, .character = kLirradeckLirra, .mode = mode, .pads = pads});
    // EXPECT with a separate return stands in for ASSERT, which GoogleTest allows only in
    // functions returning void. The early return leaves ended false, so the caller's own assert on
    // it stops the test.
    EXPECT_TRUE(stage.Ready());
    if (!stage.Ready()) return run;
    int frame = 0;
    // In the field the event is loaded and started here once the settle is over. In the other mode
    // nothing is started by hand and the frame count begins at 0, since the stage brings the event
    // up itself.
    if (mode == kTopModeField) {
        stage.Step(kLirradeckSettle);
        frame = kLirradeckSettle;
        EV_Load(event);
        EV_Start();
    }
    for (int i = 0; i < 600 && EV_IsActive() == 0; ++i, ++frame)
        stage.Step(1);
    EXPECT_EQ(EV_CurrentEvent(), event);
    run.startedAt = frame;
    // The frame number is raised before watch gets it, so watch sees the steps made since the
    // stage began: an event already active after the settle has startedAt 250 and its first
    // watched frame is 251. An event still running after kLimit frames leaves ended false.
    for (; run.frames < kLimit && EV_IsActive() != 0; ++run.frames) {
        stage.Step(1);
        watch(++frame);
    }
    run.ended = EV_IsActive() == 0;
    // Read before the two further steps, so that resumed play has no time to move her from where
    // the event left her. Without a player task both values stay zero.
    if (const TaskWork* w = PlayerTaskWorks[0]) {
        run.at = w->position;
        run.heading = w->angle.y & 0xFFFF;
    }
    stage.Step(2);
    run.castGone =
        EV_GetCharacter(2) == nullptr && EV_GetCharacter(3) == nullptr && EV_GetCharacter(4) == nullptr;
    run.controls = IsControlEnabled() != 0;
    after();
    return run;
}

// A pad script of frame counts and button words: nothing pressed for `frame` frames, then Start
// (8) held for 4. The count runs on the stage's clock, not the event's.
std::string SkipAt(int frame) {
    return std::to_string(frame) + " 0\n4 8\n";
}

// Turns a script's heading into the task's: a quarter turn minus the script value, wrapped to 16
// bits. For 0x8000 the difference is -0x4000, which the mask makes 0xC000; 53 gives 0x3FCB.
int32_t TaskHeading(int32_t scriptY) {
    return (0x4000 - scriptY) & 0xFFFF;
}

// An ASSERT that fails in the body returns from the body alone, so HasFailure is still read
// afterwards and carries the failure out as the child's result. Runs within one body share the
// child's engine state, which is why the tests call EV_ResetSeen between them.
bool InChild(const std::function<void()>& body) {
    return stageharness::RunInChildProcess([&] {
        body();
        return !::testing::Test::HasFailure();
    });
}

TEST(LirraDeckPlay, TheFieldScenesEndWherePlayResumesPlayedOrSkipped) {
    EXPECT_TRUE(InChild([] {
        struct Case {
            int32_t event, level, act;
            int skipAt; // frames into the event; 0 played through
            // When false, the end position and heading are not checked and the two fields below
            // are fillers. A heading of -1 leaves out the heading check alone.
            bool placed;
            VECTOR at;
            int32_t heading;
        };
        const Case cases[] = {
            {0x06E, 33, 2, 0, true, {72.8f, -0.41f, -1636.2f}, 0x85BE},
            {0x06E, 33, 2, 150, true, {72.8f, -0.41f, -1636.2f}, 0x85BE},
            {0x070, 33, 3, 0, true, {6.83f, 0.21f, -165.26f}, 53},
            {0x070, 33, 3, 200, true, {6.83f, 0.21f, -165.26f}, 53},
            {0x06D, 26, 3, 0, true, {82.67f, 0.0f, 1486.19f}, -1},
            {0x06D, 26, 3, 150, true, {82.67f, 0.0f, 1486.19f}, -1},
            {0x06C, 29, 5, 0, false, {}, 0},
            {0x075, 26, 1, 0, false, {}, 0},
            {0x069, 29, 2, 0, false, {}, 0},
            {0x069, 29, 2, 900, false, {}, 0},
            {0x06B, 29, 2, 0, false, {}, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << c.event << std::dec << " skip " << c.skipAt);
            EV_ResetSeen();
            bool sparkleOff = false, rider = false, riderLeft = false;
            // The skip is given in frames into the event, so the settle and two frames of margin
            // are added: 150 becomes a press after 250 + 2 + 150 = 402 stage frames.
            const Played run =
                PlayEvent(c.level, c.act, kTopModeField, c.event,
                          c.skipAt > 0 ? SkipAt(kLirradeckSettle + 2 + c.skipAt) : "", [&](int) {
                              // Both flags latch: one frame in the wanted state is enough, and
                              // later frames cannot clear it. They are gathered for every case but
                              // read only for 0x06D.
                              sparkleOff = sparkleOff || GetSparkleDrawOnTop() == 0;
                              rider = rider || ev006D_GetRider() != nullptr;
                          });
            ASSERT_TRUE(run.ended);
            if (c.skipAt > 0) {
                // A skip at 150 must end the event in fewer than 210 frames, which leaves it 60 to
                // react to the press and run its end phase.
                EXPECT_LT(run.frames, c.skipAt + 60) << "the skip cut it short";
            }
            if (c.event == 0x06B) {
                EXPECT_GE(run.frames, 90) << "its fixed line's 90 frames";
            }
            if (c.placed) {
                EXPECT_NEAR(run.at.x, c.at.x, 0.1f);
                EXPECT_NEAR(run.at.z, c.at.z, 0.1f);
                if (c.heading >= 0) {
                    EXPECT_EQ(run.heading, TaskHeading(c.heading));
                }
            }
            if (c.event == 0x06D) {
                // This holds for the skipped run too, so the sparkle change and the rider must
                // both come up before the skip ends the scene.
                EXPECT_TRUE(sparkleOff && rider);
                EXPECT_EQ(GetSparkleDrawOnTop(), 1) << "the sparkles' default is back";
                EXPECT_FALSE(riderLeft);
            }
            EXPECT_TRUE(run.castGone);
            if (c.event != 0x06B) {
                EXPECT_TRUE(run.controls);
            }
        }
    }));
}

// Node n of Torvo's shared tree.
OBJECT* TorvoNode(int32_t n) {
    // The module's table starts with the root of the tree. A missing table or root gives a count
    // of 0, so the result is null, as it is for an n past the last node. Only the first `count`
    // entries of the array are read; n must not be negative.
    void* table = GetModuleContent("chrmodels", "___TORVO_OBJECTS");
    OBJECT* root = table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
    OBJECT* nodes[kNodeMatrixCapacity];
    const int32_t count = root != nullptr ? CollectObjectNodes(root, nodes) : 0;
    return n < count ? nodes[n] : nullptr;
}

TEST(LirraDeckPlay, TheFlightHoldsLirraOnKipoAndASkipInItLeavesNoRider) {
    EXPECT_TRUE(InChild([] {
        int riderAt = 0, held = 0, below = 0, above = 0, riderFrames = 0;
        // Taken before either run, as the reference for the comparison after the skipped one.
        const OBJECT* sibling = TorvoNode(6) != nullptr ? TorvoNode(6)->sibling : nullptr;
        const Played played = PlayEvent(29, 2, kTopModeField, 0x06A, "", [&](int frame) {
            Task* rider = ev006A_GetRider();
            Task* kipo = EV_GetCharacter(3);
            // Frames lacking the rider, Kipo or Lirra are not counted at all, so the totals below
            // can be compared with riderFrames exactly.
            if (rider == nullptr || kipo == nullptr || PlayerTaskWorks[0] == nullptr) return;
            if (riderAt == 0) riderAt = frame;
            ++riderFrames;
            // Her height relative to Kipo: -5 on the first two counted frames, +3 on the rest.
            // With 100 rider frames, below must be 2 and above 98, so a single frame at the wrong
            // height fails the test.
            const float dy = PlayerTaskWorks[0]->position.y - kipo->work->position.y;
            if (riderFrames <= 2 && std::fabs(dy + 5.0f) < 0.01f) ++below;
            if (riderFrames > 2 && std::fabs(dy - 3.0f) < 0.01f) ++above;
            if (PlayerTaskWorks[0]->angle.y == kipo->work->angle.y) ++held;
        });
        ASSERT_TRUE(played.ended);
        ASSERT_GT(riderAt, 0) << "the rider carried her";
        EXPECT_EQ(below, 2) << "5.0 below Kipo for its first two frames";
        EXPECT_EQ(above, riderFrames - 2) << "then 3.0 above him";
        EXPECT_EQ(held, riderFrames) << "facing his way";
        EXPECT_EQ(ev006A_GetRider(), nullptr);
        EV_ResetSeen();
        // Starts true so that the check below fails if the callback is not reached. The callback
        // looks for the rider while the stage is still up.
        bool riderLeft = true;
        // riderAt was recorded on the stage's clock in the played run, so it goes into SkipAt
        // without the settle added. Twenty frames later the skip falls in the flight, past the two
        // low frames.
        const Played skipped = PlayEvent(
            29, 2, kTopModeField, 0x06A, SkipAt(riderAt + 20), [](int) {},
            [&] { riderLeft = ev006A_GetRider() != nullptr; });
        ASSERT_TRUE(skipped.ended);
        EXPECT_LT(skipped.frames, played.frames) << "skipped in the flight";
        EXPECT_FALSE(riderLeft);
        EXPECT_TRUE(skipped.castGone);
        ASSERT_NE(TorvoNode(6), nullptr);
        EXPECT_EQ(TorvoNode(6)->sibling, sibling) << "Torvo's tree is whole";
    }));
}

TEST(LirraDeckPlay, TheRobotsSceneHandsTheHammerBackAndTheFamilysSceneFreesItsBirds) {
    EXPECT_TRUE(InChild([] {
        // True while the hammer has no override set. A missing player work counts as false, so the
        // checks after the event also require the player to be there.
        auto automatic = [] {
            PlayerWork* pw = GetPlayerWork(0);
            return pw != nullptr && LirraScratchOf(pw).hammerOverride == 0;
        };
        int flashAt = 0;
        bool forced = false;
        const Played played = PlayEvent(
            29, 0, kTopModeField, 0x071, "",
            [&](int frame) {
                if (flashAt == 0 && ev0071_GetFlash() != nullptr) flashAt = frame;
                forced = forced || !automatic();
            },
            [&] { EXPECT_TRUE(automatic()); });
        ASSERT_TRUE(played.ended);
        EXPECT_TRUE(forced) << "the blow enlarged the hammer";
        ASSERT_GT(flashAt, 0);
        EV_ResetSeen();
        bool flash = false;
        // The played run supplies the frame on which the flash first exists, and the press comes
        // just after it, so the end phase has a live flash to remove. The watch confirms that this
        // run reached the flash as well.
        const Played skipped = PlayEvent(
            29, 0, kTopModeField, 0x071, SkipAt(flashAt + 1),
            [&](int) { flash = flash || ev0071_GetFlash() != nullptr; },
            [&] {
                EXPECT_EQ(ev0071_GetFlash(), nullptr);
                EXPECT_TRUE(automatic());
            });
        ASSERT_TRUE(skipped.ended);
        EXPECT_TRUE(flash) << "skipped during the flash";
        EXPECT_TRUE(skipped.castGone);

        EV_ResetSeen();
        int held = 0, secondGoneAt = 0;
        const Played family = PlayEvent(29, 0, kTopModeField, 0x072, "", [&](int frame) {
            if (Renderer* r = GetRenderer()) held = std::max(held, r->presentSkipCount);
            // Bird 0 must exist, because before the birds are made bird 1 is null too. The first
            // frame with bird 0 but no bird 1 is kept.
            if (secondGoneAt == 0 && ev0072_GetBird(0) != nullptr && ev0072_GetBird(1) == nullptr)
                secondGoneAt = frame;
        });
        ASSERT_TRUE(family.ended);
        EXPECT_GE(held, 4) << "the five-frame present skip";
        EXPECT_FALSE(family.controls) << "the controls stay off";
        ASSERT_GT(secondGoneAt, 0);
        EV_ResetSeen();
        bool birds = false;
        // Skipped 30 frames after bird 1 was found missing, so the end phase has to cope with a
        // slot that is already empty while bird 0 may still be there.
        const Played late = PlayEvent(
            29, 0, kTopModeField, 0x072, SkipAt(secondGoneAt + 30), [](int) {},
            [&] {
                birds = ev0072_GetBird(0) != nullptr || ev0072_GetBird(1) != nullptr ||
                        ev0072_GetBird(2) != nullptr || ev0072_GetBird(3) != nullptr;
            });
        ASSERT_TRUE(late.ended);
        EXPECT_LT(late.frames, family.frames);
        EXPECT_FALSE(birds) << "all four birds are freed";
        EXPECT_FALSE(late.controls);
    }));
}

TEST(LirraDeckPlay, TheLipLettersFollowTheVoiceLanguage) {
    EXPECT_TRUE(InChild([] {
        struct Case {
            int32_t event, level, act;
            const char* japanese;
            const char* english;
        };
        // The mouth reads its first letter on the frame it is set: the text seen after is the rest. (0x070's
        // English "CD" leaves a "D" that other letters leave too, so only its Japanese tail is told apart.)
        const Case cases[] = {{0x06C, 29, 5, "DEE", "F"}, {0x070, 33, 3, "DED", nullptr}};
        // Language 0 is Japanese and 1 is English. Each tail must turn up under its own language
        // and be absent under the other, which shows that the text follows the setting; a null
        // English tail is not checked.
        for (const Case& c : cases) {
            for (int32_t language : {0, 1}) {
                SCOPED_TRACE(testing::Message() << std::hex << c.event << std::dec << " voices " << language);
                EV_ResetSeen();
                SetVoiceLanguage(language);
                std::set<std::string> lips;
                // The text is copied into the set every frame because the mouth moves through it
                // as it reads. The set therefore ends up holding each distinct remainder seen
                // during the event.
                const Played run = PlayEvent(c.level, c.act, kTopModeField, c.event, "", [&](int) {
                    if (const TaskWork* w = PlayerTaskWorks[0];
                        w != nullptr && w->extension != nullptr && w->extension->mouthText != nullptr)
                        lips.insert(w->extension->mouthText);
                });
                ASSERT_TRUE(run.ended);
                EXPECT_EQ(lips.count(c.japanese), language == 0 ? 1u : 0u);
                if (c.english != nullptr) {
                    EXPECT_EQ(lips.count(c.english), language == 1 ? 1u : 0u);
                }
            }
        }
        SetVoiceLanguage(1);
    }));
}

TEST(LirraDeckPlay, EnteringTheBaseStartsTheRobotsArrivalAndLeavesLirraAtTheEntrance) {
    EXPECT_TRUE(InChild([] {
        // The story stage mode makes PlayEvent wait for the stage to start the event, so the entry
        // row itself is under test and not just the event.
        const Played run = PlayEvent(10, 0, kTopModeStoryStage, 0x06F, "");
        ASSERT_TRUE(run.ended);
        EXPECT_NEAR(run.at.x, 170.0f, 0.1f);
        EXPECT_NEAR(run.at.z, 490.0f, 0.1f);
        EXPECT_EQ(run.heading, TaskHeading(0x8000));
        EXPECT_TRUE(run.castGone);
    }));
}

} // namespace

namespace {

// The riders hold Lirra on Kipo only while both are there; alone they do nothing, and their delete frees
// only a task that was made.
TEST(LirraDeckRider, WithoutLirraOrKipoTheRidersDoNothing) {
    // No Stage is built here, so the heap and the task pool are set up by hand, and the cleared
    // player tables guarantee that neither Lirra nor Kipo is found.
    GameHeapInit();
    TaskPoolInit();
    ClearPlayerTables();
    ev006A_DeleteRider(); // nothing made yet
    ev006A_CreateRider();
    ev006D_CreateRider();
    ASSERT_NE(ev006A_GetRider(), nullptr);
    ASSERT_NE(ev006D_GetRider(), nullptr);
    for (int i = 0; i < 3; ++i)
        TaskExecAll();
    // Three passes have run by now; a rider that counted without its pair would no longer be at 0.
    EXPECT_EQ(ev006A_GetRider()->work->userByte, 0) << "its frame count waits for the pair";
    ev006A_DeleteRider();
    ev006D_DeleteRider();
    TaskExecAll();
    EXPECT_EQ(ev006A_GetRider(), nullptr);
    EXPECT_EQ(ev006D_GetRider(), nullptr);
    // This test runs in the shared test process, so the pool is reset for whatever follows.
    TaskPoolInit();
}

} // namespace
