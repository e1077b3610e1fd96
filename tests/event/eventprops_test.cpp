// Event props and screen effects run from a script: model-slot motion repeats, effect animation rates
// and growth, the fade, the white flash, the fixed prop, the blackout schedule and static, the screen
// polygon's easing, the effect group's ring, the tracked-object holder and mode requests, the past actor's
// face and the weld actors' seams.
#include "bosses/bossstate.h"
#include "collision/dynamicland.h"
#include "content/eventpropart.h"
#include "content/modules.h"
#include "event/eventblackout.h"
#include "event/eventclouds.h"
#include "event/evententity.h"
#include "event/eventhand.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventshards.h"
#include "event/eventspecialactors.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "scriptrun.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

using namespace scriptrun;

namespace {

// After the props (level 5) and the fade (level 6, linked in front of it): the test's probe, once per step.
std::function<void()> g_probe;

// The task lives through the whole test while scripts set and clear the probe, so an empty probe
// has to be a plain no-op.
void ProbeExec(Task*) {
    if (g_probe) g_probe();
}

// Runs a script with a sampling task behind the props. A test sets g_probe inside its script,
// waits, and clears it again before deleting what the probe reads, so that the samples hold no
// readings of a deleted object.
struct Props : Script {
    void SetUp() override {
        Script::SetUp();
        g_probe = nullptr;
        SetPendingLogicSteps(1); // logic only: every draw is skipped
        CreateTask(kTaskFlagTaskWork, 6, ProbeExec);
    }
    void TearDown() override {
        // Probes capture locals of the test by reference. A failed ASSERT inside a script returns
        // before the script clears its probe, so it is dropped here before the base tear-down can
        // run anything else.
        g_probe = nullptr;
        SetPendingLogicSteps(0);
        Script::TearDown();
    }
};

// A motion of 30 frames. The action's object stays null until the test that needs it fills it in,
// which is why neither is const.
MOTION g_motion30 = {nullptr, 30, 0, 1};
ACTION g_action30 = {nullptr, &g_motion30};

// The record can stay zeroed because these tests follow frame numbers, sizes and alpha without
// drawing. What matters is the count of 4 frames.
SpriteRecord g_record = {};
const EventSprite kFourFrames = {&g_record, 4};

// Sample i follows the i + 1st advance: sample 28 reads 29, the next wraps to 0, and sample 59 is
// the second wrap, where playing turns 0. From there the frame has to stay at 0.
TEST_F(Props, AModelSlotPlaysItsActionTwiceThenRestsOnFrameZero) {
    g_action30.object = GetLinkedObject(0);
    std::vector<float> frames;
    std::vector<int32_t> playing;
    Play([&] {
        ASSERT_NE(EV_CreateModelSlot(0, 0, 0, 0, 0, 0, 1, 1, 1, GetLinkedObject(0), nullptr, 3), nullptr);
        EV_SetModelSlotMotion(3, &g_action30, 2);
        // The first 2 picks the motion stored under index 2 on the line before; the last 2 is how
        // many times it plays.
        EV_PlayModelSlotMotion(3, 2, 1.0f, 2);
        g_probe = [&] {
            frames.push_back(EV_ModelSlotFrame(3));
            playing.push_back(EV_ModelSlotPlaying(3));
        };
        EV_Wait(100);
        g_probe = nullptr;
        EV_DeleteModelSlot(3);
        EXPECT_EQ(EV_GetModelSlot(3), nullptr);
    });
    StepUntilDone(200);
    // The wait is longer than the 60 frames of two plays, so the remaining samples can show the
    // rest on frame 0.
    ASSERT_GE(frames.size(), 90u);
    int wraps = 0;
    for (size_t i = 1; i < frames.size(); ++i)
        wraps += frames[i] < frames[i - 1] ? 1 : 0;
    EXPECT_EQ(wraps, 2) << "played twice";
    EXPECT_EQ(frames[28], 29.0f);
    EXPECT_EQ(playing[58], 1);
    EXPECT_EQ(playing[59], 0) << "stops on the second wrap";
    for (size_t i = 59; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], 0.0f);
}

// Slots -1 and 10 lie outside the array, while 4 is inside it but empty, so both kinds of bad slot
// go through the same calls.
TEST_F(Props, ModelSlotCallsOutsideTheArrayOrOnAnEmptySlotDoNothing) {
    Play([&] {
        for (int32_t slot : {-1, 10, 4}) {
            EV_SetModelSlotMotion(slot, &g_action30, 0);
            EV_PlayModelSlotMotion(slot, 0, 1.0f, 1);
            EV_StopModelSlotMotion(slot);
            EV_DeleteModelSlot(slot);
            EXPECT_EQ(EV_GetModelSlot(slot), nullptr);
            EXPECT_EQ(EV_CreateModelSlot(0, 0, 0, 0, 0, 0, 1, 1, 1, nullptr, nullptr, slot), nullptr);
        }
        // The creations in the loop are also given a null object. This one has a real object, so
        // here the slot number alone must cause the refusal.
        EXPECT_EQ(EV_CreateModelSlot(0, 0, 0, 0, 0, 0, 1, 1, 1, GetLinkedObject(0), nullptr, 10), nullptr);
        EV_SetEffectScale(20, 1, 1);
        EV_DeleteEffectSlot(-1);
        EV_DeleteEffectSlot(5);
        EXPECT_EQ(EV_AttachEffect(nullptr, 20, 0, 0, 0, &kFourFrames), nullptr);
        EV_BlackoutOverlayNoise(20, 255);
        EXPECT_EQ(EV_BlackoutOverlayMode(), -1);
        EV_DeleteTrackedMover();
        EV_DeleteTrackedMoverD(1);
    });
    StepUntilDone();
    // Many of the calls return nothing to check. Reaching the end of the script is the proof that
    // they came back.
    EXPECT_TRUE(g_done);
}

// The sprite frames an effect shows on its first frames at the rate.
std::vector<int32_t> ShownFrames(Props& t, float rate, int32_t count) {
    std::vector<int32_t> shown;
    t.Play([&] {
        EV_AttachEffect(nullptr, 7, 0, 0, 0, &kFourFrames);
        EV_SetEffectAnimRate(7, rate);
        g_probe = [&] { shown.push_back(EV_EffectSlotShownFrame(7)); };
        EV_Wait(count);
        g_probe = nullptr;
        EV_DeleteEffectSlot(7);
    });
    t.StepUntilDone();
    // Cuts the samples to the length of the expected list, so one extra probe pass at the end of
    // the wait does not upset the comparison.
    shown.resize(static_cast<size_t>(count));
    return shown;
}

TEST_F(Props, AnEffectShowsItsFirstFrameOnceMoreThanTheLaterOnes) {
    // The first sample does not advance the animation. From then on sample i shows the whole part
    // of (i - 1) * 0.5: samples 1 and 2 give 0, sample 3 gives 1, sample 8 gives 3.
    EXPECT_EQ(ShownFrames(*this, 0.5f, 9), (std::vector<int32_t>{0, 0, 0, 1, 1, 2, 2, 3, 3}));
}

TEST_F(Props, AnEffectAtRateOneShowsItsFirstFrameTwice) {
    // At rate 1 sample i shows i - 1, and sample 5 reaches 4, the frame count, which wraps to 0.
    EXPECT_EQ(ShownFrames(*this, 1.0f, 6), (std::vector<int32_t>{0, 0, 1, 2, 3, 0}));
}

// The size starts at 1 and the first sample is already one step on, so sample i is 1 + 0.5 * (i +
// 1). Slot 19 is the highest one these tests use; 20 is refused.
TEST_F(Props, AnEffectGrowsUntilASizeReachesOneHundred) {
    std::vector<float> sizes;
    Play([&] {
        EV_AttachEffect(nullptr, 19, 0, 0, 0, &kFourFrames);
        EV_SetEffectGrowth(19, 0.5f, 0.5f);
        g_probe = [&] { sizes.push_back(EV_EffectSlotSizeX(19)); };
        EV_Wait(250);
        g_probe = nullptr;
    });
    StepUntilDone(300);
    ASSERT_GE(sizes.size(), 240u);
    EXPECT_EQ(sizes[0], 1.5f);
    EXPECT_EQ(sizes[197], 100.0f) << "198 steps of 0.5 from 1";
    EXPECT_EQ(sizes.back(), 100.0f) << "then it stays";
}

// The step is 0.05, so sample i is near 0.05 * (i + 1): 0.95 at sample 18 and full at sample 19.
// The exact comparisons with 1.0 rely on the alpha being held there and not summed further.
TEST_F(Props, AFadeFromZeroAtAStepOfAFiftiethCoversInTwentyFrames) {
    std::vector<float> alpha;
    Play([&] {
        Task* fade = EV_CreateFade(0.05f, 0.0f, 0, 0, 0);
        g_probe = [&] { alpha.push_back(EV_FadeAlpha(fade)); };
        EV_Wait(25);
        g_probe = nullptr;
        // The probe captures the fade task, so it is cleared before the task is destroyed.
        DestroyTask(fade);
    });
    StepUntilDone();
    ASSERT_GE(alpha.size(), 22u);
    EXPECT_LT(alpha[18], 1.0f);
    EXPECT_EQ(alpha[19], 1.0f);
    EXPECT_EQ(alpha[21], 1.0f);
}

// The flash's alpha on every step from its creation to its end.
std::vector<int32_t> FlashAlphas(Props& t, int32_t in, int32_t hold, int32_t out, int32_t frames) {
    std::vector<int32_t> alpha;
    t.Play([&] {
        // The probe is set before the flash exists, so sample 0 belongs to the frame of its
        // creation and the fade-in starts at sample 1.
        g_probe = [&] { alpha.push_back(EV_ScreenFlashAlpha()); };
        EV_CreateScreenFlash(in, hold, out);
        EV_Wait(frames);
        g_probe = nullptr;
        // A flash with a fade-out may already have deleted itself by now, so this call must also
        // cope with no flash being there.
        EV_DeleteScreenFlash();
    });
    t.StepUntilDone(400);
    return alpha;
}

TEST_F(Props, TheFlashIsWhiteAfterTenFramesHeldThirtyOneAndGoneAboutTwentyLater) {
    const std::vector<int32_t> a = FlashAlphas(*this, 10, 30, 20, 100);
    ASSERT_GE(a.size(), 90u);
    EXPECT_EQ(a[0], 0) << "idle for the frame of its creation";
    // One tenth of 255 is 25.5, and the alpha shows its whole part.
    EXPECT_EQ(a[1], 25);
    EXPECT_LT(a[9], 255);
    EXPECT_EQ(a[10], 255) << "full white after 10 frames";
    int white = 0, fading = 0;
    // Zero stands for "not gone yet". That is unambiguous because the search starts at sample 10,
    // and a flash that stays visible leaves it 0 and fails the last check.
    size_t gone = 0;
    for (size_t i = 10; i < a.size() && gone == 0; ++i) {
        if (a[i] == 255)
            ++white;
        else if (a[i] > 0)
            ++fading;
        else
            gone = i;
    }
    EXPECT_EQ(white, 32) << "the frame it turns white and 31 held";
    EXPECT_NEAR(fading, 20, 1);
    EXPECT_GT(gone, 0u) << "it deletes itself";
}

// Zero frames mean different things at the two ends: a fade-in of 0 jumps to white on the first
// active frame, while a fade-out of 0 means there is no ending, so the 5 held frames are not
// followed by a deletion.
TEST_F(Props, AFlashWithoutFadeInIsWhiteAtOnceAndWithoutFadeOutStaysWhite) {
    const std::vector<int32_t> a = FlashAlphas(*this, 0, 5, 0, 40);
    ASSERT_GE(a.size(), 40u);
    EXPECT_EQ(a[1], 255);
    EXPECT_EQ(a[39], 255) << "stays until deleted";
}

TEST_F(Props, ASecondFixedPropShowCreatesNothing) {
    Play([&] {
        const int before = CountLiveTasks();
        EV_ShowFixedProp();
        Task* prop = EV_GetFixedProp();
        ASSERT_NE(prop, nullptr);
        EV_ShowFixedProp();
        EXPECT_EQ(EV_GetFixedProp(), prop);
        // The count is taken after both shows, so one extra task proves that the second neither
        // made a task nor replaced the first.
        EXPECT_EQ(CountLiveTasks(), before + 1);
        EV_HideFixedProp();
        EXPECT_EQ(EV_GetFixedProp(), nullptr);
    });
    StepUntilDone();
}

// The overlay's alpha and mode on each step after a scheduled creation.
struct Blackout {
    // One entry for each probe pass, with both lists filled together, so an index found in mode
    // can be used in alpha.
    std::vector<int32_t> alpha, mode;
    // The amount the static changes by per fade frame, read straight after the creation and before
    // a step has run.
    int32_t step = 0;
};

// Runs one scheduled blackout from start to deletion. The schedule is black, flicker, fade, hold,
// in frames; the last argument is how long to sample and has to exceed their sum if the idle end
// is to be seen.
Blackout Schedule(Props& t, int32_t black, int32_t flicker, int32_t fade, int32_t hold, int32_t frames) {
    Blackout b;
    t.Play([&] {
        EV_CreateBlackoutOverlay(black, flicker, fade, hold);
        b.step = EV_BlackoutOverlayStep();
        g_probe = [&] {
            b.alpha.push_back(EV_BlackoutOverlayAlpha());
            b.mode.push_back(EV_BlackoutOverlayMode());
        };
        EV_Wait(frames);
        g_probe = nullptr;
        // The first delete returns the overlay it found and the second returns null, so the caller
        // can tell whether there was one.
        EXPECT_NE(EV_DeleteBlackoutOverlay(), nullptr);
        EXPECT_EQ(EV_DeleteBlackoutOverlay(), nullptr);
    });
    t.StepUntilDone(400);
    return b;
}

TEST_F(Props, SixtyFadeFramesStepTheStaticByTwoDownToOneHundredTwentyTwo) {
    const Blackout b = Schedule(*this, 10, 10, 60, 10, 100);
    EXPECT_EQ(b.step, 2);
    ASSERT_GE(b.mode.size(), 95u);
    // The alpha is read on the first held step, found by its mode, so the test does not depend on
    // the exact step at which the fade ends.
    size_t hold = 0;
    while (hold < b.mode.size() && b.mode[hold] != kBlackoutHold)
        ++hold;
    ASSERT_LT(hold, b.mode.size());
    EXPECT_EQ(b.alpha[hold], 122);
    // The four parts last 10 + 10 + 60 + 10 = 90 frames, so the last of about 100 samples lies
    // after them.
    EXPECT_EQ(b.mode.back(), kBlackoutIdle);
    EXPECT_EQ(b.alpha.back(), 0);
}

TEST_F(Props, TheBlackoutStepFollowsTheFadeFrames) {
    struct Case {
        int32_t fade, step;
    };
    for (const Case c : {Case{60, 2}, Case{113, 1}, Case{500, 1}, Case{0, 113}, Case{1, 113}}) {
        const Blackout b = Schedule(*this, 1, 1, c.fade, 1, 1);
        EXPECT_EQ(b.step, c.step) << "fade frames " << c.fade;
        // Each case gets a fresh script world. The SetUp after the last case is needed too,
        // because the test framework calls TearDown once more at the end.
        TearDown();
        SetUp();
    }
}

TEST_F(Props, NoiseOnAnIdleOverlayShowsTwentyFramesOfStatic) {
    std::vector<int32_t> alpha;
    Play([&] {
        EV_CreateBlackoutOverlayIdle();
        // Lets the idle overlay run first, so the static seen later comes from the noise call and
        // not from the creation.
        EV_Wait(2);
        EXPECT_EQ(EV_BlackoutOverlayAlpha(), 0);
        EV_BlackoutOverlayNoise(20, 255);
        g_probe = [&] { alpha.push_back(EV_BlackoutOverlayAlpha()); };
        EV_Wait(30);
        g_probe = nullptr;
    });
    StepUntilDone();
    ASSERT_GE(alpha.size(), 25u);
    // The noise covers samples 0 to 18 at its full value, and sample 19 already reads 0 with no
    // fade in between.
    for (size_t i = 0; i < 19; ++i)
        EXPECT_EQ(alpha[i], 255) << i;
    EXPECT_EQ(alpha[19], 0);
}

// Each step adds a tenth of the remaining distance, whole part only: 255 / 10 = 25, then 230 / 10
// = 23, which makes 48. At 246 the remaining 9 / 10 is 0, so the alpha stops there and does not
// reach 255.
TEST_F(Props, APolygonEasesToTheTargetAndSettlesShortOfItLeavingTheScriptsPointsAlone) {
    float points[] = {0.0f, 0.0f, 640.0f, 0.0f, 640.0f, 480.0f};
    const float copy[] = {0.0f, 0.0f, 640.0f, 0.0f, 640.0f, 480.0f};
    std::vector<int32_t> alpha;
    Play([&] {
        Task* polygon = EV_CreateScreenPolygon(points, 3, 0x00ffffffu);
        ASSERT_NE(polygon, nullptr);
        // Two points make no area, so at least three are needed and the call returns null.
        EXPECT_EQ(EV_CreateScreenPolygon(points, 2, 0), nullptr);
        EV_ScreenPolygonFade(polygon, 255, 10);
        g_probe = [&] { alpha.push_back(EV_ScreenPolygonAlpha(polygon)); };
        EV_Wait(80);
        g_probe = nullptr;
        EV_ScreenPolygonFade(polygon, 7, 0);
        EXPECT_EQ(EV_ScreenPolygonAlpha(polygon), 7) << "frames below 1: at once";
    });
    StepUntilDone();
    ASSERT_GE(alpha.size(), 80u);
    EXPECT_EQ(alpha[0], 25);
    EXPECT_EQ(alpha[1], 48);
    EXPECT_EQ(alpha.back(), 246);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(points[i], copy[i]);
}

TEST_F(Props, GroupMembersStandASeventhOfATurnApart) {
    std::vector<VECTOR> at;
    Play([&] {
        Task* members[kEffectGroupMembers];
        // The members have an empty exec function, so any position they end up with was written by
        // the group.
        for (Task*& m : members)
            m = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
        EV_CreateEffectGroup(100.0f, 5.0f, -50.0f, 10.0f, 0x100, members);
        EV_EffectGroupSetMember(3, &kFourFrames, 2.0f, 1, 1, 1, 1);
        // Setting member 3 fills effect slot 2, and deleting the group empties that slot within
        // the call.
        EXPECT_NE(EV_GetEffectSlot(2), nullptr);
        EV_Wait(3);
        for (Task* m : members)
            at.push_back(m->work->position);
        EV_DeleteEffectGroup();
        EXPECT_EQ(EV_GetEffectSlot(2), nullptr);
    });
    StepUntilDone();
    ASSERT_EQ(at.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        // The ring lies flat around (100, -50) in x and z at a constant height of 5, with a radius
        // of 10.
        EXPECT_NEAR(std::hypot(at[i].x - 100.0f, at[i].z + 50.0f), 10.0f, 1e-3f);
        EXPECT_EQ(at[i].y, 5.0f);
        const size_t j = (i + 1) % 7;
        // Neighbours a seventh of a turn apart are 2 * 10 * sin(pi / 7), about 8.68, from each
        // other. The distance is the same however far the ring has turned in three frames, so the
        // test needs no start angle. The modulo pairs the last member with the first.
        const float chord = std::hypot(at[j].x - at[i].x, at[j].z - at[i].z);
        EXPECT_NEAR(chord, 2.0f * 10.0f * std::sin(3.14159265f / 7.0f), 2e-3f)
            << "members " << i << ", " << j;
    }
}

// The holder remembers the object's pose when it is created, moves the object within the calls
// themselves, and on deletion writes the old pose back and raises releaseFlag.
TEST_F(Props, AfterDeletingTheHolderTheTrackedObjectStandsWhereItStood) {
    Task* boss = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    boss->work->position = {12.5f, -3.0f, 40.25f};
    boss->work->angle = {1, 0x1234, -7};
    BossState.trackedBoss = boss->work;
    BossState.releaseFlag = 0;
    Play([&] {
        EV_CreateTrackedMover(1, 2, 3, 4, 5, 6, 99);
        EXPECT_EQ(boss->work->position.x, 1.0f);
        EV_Wait(3);
        EV_TrackedMoverSetPosition(7, 8, 9);
        EV_TrackedMoverSetAngles(0, 0x4000, 0);
        EXPECT_EQ(boss->work->position.z, 9.0f);
        EXPECT_EQ(boss->work->angle.y, 0x4000);
        EV_DeleteTrackedMover();
    });
    StepUntilDone();
    EXPECT_EQ(boss->work->position.x, 12.5f);
    EXPECT_EQ(boss->work->position.y, -3.0f);
    EXPECT_EQ(boss->work->position.z, 40.25f);
    EXPECT_EQ(boss->work->angle.x, 1);
    EXPECT_EQ(boss->work->angle.y, 0x1234);
    EXPECT_EQ(boss->work->angle.z, -7);
    EXPECT_EQ(BossState.releaseFlag, 1);
    // BossState outlives the test while the boss task does not, so the pointer must not be left
    // behind.
    BossState.trackedBoss = nullptr;
}

} // namespace

namespace {

// The frames a hand takes to open, then to close, at the speeds (0: the defaults).
std::pair<int, int> HandFrames(Props& t, int32_t opening, int32_t closing) {
    // The script counts its own waits, opening in first and closing in second. The limits of 1000
    // keep a hand that does not come to rest from looping for good.
    std::pair<int, int> frames{0, 0};
    t.Play([&] {
        Task* hand = EV_CreateGrabHand(0, 0, 0, 0, 0, 0);
        ASSERT_NE(hand, nullptr);
        if (opening != 0) EV_GrabHandSetSpeed(hand, opening, closing);
        EV_GrabHandSetMode(hand, kGrabHandOpen);
        EV_Wait(1);
        EV_GrabHandSetMode(hand, kGrabHandClose);
        EXPECT_TRUE(EV_GrabHandMode(hand) == kGrabHandOpen || EV_GrabHandGrip(hand) == kGrabHandOpenGrip)
            << "a close while opening is ignored";
        // One frame has already been waited for above, before the loop begins to count.
        frames.first = 1;
        while (EV_GrabHandMode(hand) != kGrabHandIdle && frames.first < 1000) {
            EV_Wait(1);
            ++frames.first;
        }
        EXPECT_EQ(EV_GrabHandGrip(hand), kGrabHandOpenGrip);
        EV_GrabHandSetMode(hand, kGrabHandClose);
        while (EV_GrabHandMode(hand) != kGrabHandIdle && frames.second < 1000) {
            EV_Wait(1);
            ++frames.second;
        }
        EXPECT_EQ(EV_GrabHandGrip(hand), 0) << "ends exactly at 0";
    });
    t.StepUntilDone(1200);
    return frames;
}

// The last step is cut to fit: three steps of 4352 make 13056 and six of 2304 make 13824, yet the
// same travel must end exactly on the open grip and exactly on 0. A part step still costs a frame.
TEST_F(Props, TheHandOpensAndClosesInTheFramesItsSpeedsGive) {
    EXPECT_EQ(HandFrames(*this, 0, 0), std::make_pair(384, 24));
    TearDown();
    SetUp();
    EXPECT_EQ(HandFrames(*this, 4352, 2304), std::make_pair(3, 6));
}

// The drift grows by 5 a frame from sample 1, so sample i is 5 * i until sample 160 reaches 800
// and starts again at 0.
TEST_F(Props, ASecondCloudFieldChangesNothingAndTheDriftWrapsAtEightHundred) {
    std::vector<float> drift;
    Play([&] {
        EV_CreateClouds(30.0f, 12);
        Task* field = EV_GetClouds();
        ASSERT_NE(field, nullptr);
        // The second call asks for another size and count, so the checks after it would show even
        // a partial overwrite of the first field.
        EV_CreateClouds(99.0f, 3);
        EXPECT_EQ(EV_GetClouds(), field);
        EXPECT_EQ(EV_CloudSize(), 30.0f);
        EXPECT_EQ(EV_CloudCount(), 12);
        g_probe = [&] { drift.push_back(EV_CloudDrift()); };
        EV_Wait(170);
        g_probe = nullptr;
        EV_DeleteClouds();
        EXPECT_EQ(EV_GetClouds(), nullptr);
        // After a deletion a new field may be made, and a field of 0 clouds is accepted.
        EV_CreateClouds(10.0f, 0);
        EXPECT_EQ(EV_CloudCount(), 0);
    });
    StepUntilDone(300);
    ASSERT_GE(drift.size(), 165u);
    EXPECT_EQ(drift[0], 0.0f) << "the first frame scatters";
    EXPECT_EQ(drift[1], 5.0f);
    EXPECT_EQ(drift[160], 0.0f) << "800 wraps to 0";
    EXPECT_EQ(drift[161], 5.0f);
}

// What one gathering looked like: radius and height by shard index, and the phase on each sampled
// step.
struct ShardRun {
    std::vector<float> radius, height;
    std::vector<int32_t> phases;
};

ShardRun Shards(Props& t) {
    ShardRun r;
    t.Play([&] {
        EV_CreateShardGathering(6);
        EV_CreateShardGathering(2);
        // Reads one index past the six shards, so that the caller can see that an unused index
        // gives 0.
        for (int32_t i = 0; i < 7; ++i) {
            r.radius.push_back(EV_ShardRadius(i));
            r.height.push_back(EV_ShardHeight(i));
        }
        g_probe = [&] { r.phases.push_back(EV_ShardPhase()); };
        // The first five phases take 60 + 60 + 90 + 180 + 90 = 480 frames, so 520 leaves room to
        // see what follows them.
        EV_Wait(520);
        g_probe = nullptr;
        EXPECT_EQ(EV_ShardPhase(), kShardPhaseDone) << "stays until deleted";
        EV_DeleteShardGathering();
        EXPECT_EQ(EV_ShardPhase(), -1);
    });
    t.StepUntilDone(600);
    return r;
}

TEST_F(Props, ShardsAreTheSameInEveryRunAndThePhasesLastTheirFrames) {
    // The two runs start from different seeds of the host's random numbers. Equal shapes therefore
    // mean that the shards do not draw on that sequence.
    host::srand(12345);
    const ShardRun a = Shards(*this);
    TearDown();
    SetUp();
    host::srand(999);
    const ShardRun b = Shards(*this);
    EXPECT_EQ(a.radius, b.radius);
    EXPECT_EQ(a.height, b.height);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_GE(a.radius[i], 10.0f);
        EXPECT_LT(a.radius[i], 50.0f);
        EXPECT_GE(a.height[i], 50.0f);
        EXPECT_LT(a.height[i], 80.0f);
    }
    // Had the second create added or replaced anything, this index or the six ranges above would
    // show it.
    EXPECT_EQ(a.radius[6], 0.0f) << "six shards: the second create did nothing";
    std::vector<int> lengths(6, 0);
    // Phases outside 0 to 5 are left out, as they would index past the array.
    for (int32_t p : a.phases)
        if (p >= 0 && p < 6) ++lengths[static_cast<size_t>(p)];
    EXPECT_EQ(lengths[0], 59) << "its first frame ran in the step of the call";
    EXPECT_EQ(lengths[1], 60);
    EXPECT_EQ(lengths[2], 90);
    EXPECT_EQ(lengths[3], 180);
    EXPECT_EQ(lengths[4], 90);
}

} // namespace

namespace {

// One frame between the first two counts isolates a single spawn of two rays. After the deletion
// the count falls by one over two frames, so the emitter alone has gone and nothing was spawned.
// The lookup is null at once, before the task itself has ended.
TEST_F(Props, TheLightRayEmitterSpawnsItsRaysEveryFrameUntilDeleted) {
    const uint32_t colours[2] = {0xffffffffu, 0x00ffffffu};
    int first = 0, second = 0, after = 0;
    Play([&] {
        EV_CreateLightRays(0, 0, 0, 2, 100, 1.0f, 1.0f, colours, 0);
        EV_Wait(5);
        first = CountLiveTasks();
        EV_Wait(1);
        second = CountLiveTasks();
        EV_DeleteLightRays();
        EXPECT_EQ(EV_GetLightRays(), nullptr);
        EV_Wait(2);
        after = CountLiveTasks();
    });
    StepUntilDone();
    EXPECT_EQ(second, first + 2) << "two rays a frame";
    EXPECT_EQ(after, second - 1)
        << "the emitter is gone (deferred: no rays on its last turn); its rays live on";
}

} // namespace

namespace {

TEST_F(Props, ASparklePointBurstsOnlyOnceItsCountdownIsSet) {
    int quiet = 0, bursting = 0;
    Play([&] {
        Task* point = EV_CreateSparklePoint(1, 2, 3);
        ASSERT_NE(point, nullptr);
        EventSparklePoint* r = EV_SparklePointOf(point);
        ASSERT_NE(r, nullptr);
        EXPECT_NE(r->sparkle, nullptr);
        EV_Wait(3);
        // The base is taken after three frames, so tasks made along with the point are not
        // mistaken for a burst.
        const int base = CountLiveTasks();
        EV_Wait(20);
        quiet = CountLiveTasks() - base;
        // The point leaves its countdown idle until a script sets it. The countdown starts the
        // first burst, and the period is set with it before the wait.
        r->period = 5;
        r->countdown = 5;
        EV_Wait(20);
        bursting = CountLiveTasks() - base;
        DestroyTask(point);
        EXPECT_EQ(EV_SparklePointOf(nullptr), nullptr);
    });
    StepUntilDone();
    EXPECT_GT(bursting, quiet) << "bursts once the countdown runs";
}

} // namespace

namespace {

// The sprite starts at alpha 0, and a ramp over 4 frames adds (1 - 0) / 4 = 0.25 on each. Sample 4
// shows that it stops at the target. A ramp of 0 frames is read back with no step in between.
TEST_F(Props, AScreenSpriteRampsItsAlphaToTheTargetInTheFramesGiven) {
    std::vector<float> alpha;
    Play([&] {
        Task* sprite = EV_CreateScreenSprite(&g_record, 0);
        ASSERT_NE(sprite, nullptr);
        EV_SetScreenSpriteAlpha(sprite, 1.0f, 4);
        g_probe = [&] { alpha.push_back(EV_ScreenSpriteAlpha(sprite)); };
        EV_Wait(6);
        g_probe = nullptr;
        EV_SetScreenSpriteAlpha(sprite, 0.25f, 0);
        EXPECT_EQ(EV_ScreenSpriteAlpha(sprite), 0.25f) << "0 frames: at once";
    });
    StepUntilDone();
    ASSERT_GE(alpha.size(), 5u);
    EXPECT_FLOAT_EQ(alpha[0], 0.25f);
    EXPECT_FLOAT_EQ(alpha[1], 0.5f);
    EXPECT_FLOAT_EQ(alpha[2], 0.75f);
    EXPECT_FLOAT_EQ(alpha[3], 1.0f);
    EXPECT_FLOAT_EQ(alpha[4], 1.0f);
}

} // namespace

namespace {

// The floor takes x and z from the entity, but its height is an absolute value: with the entity
// raised to 9, the floor stays at -2.
TEST_F(Props, TheEntityFloorFollowsItsEntityInXAndZAndLeavesTheLandListWithItsTask) {
    const int32_t landBefore = GetDynamicLandCount();
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Play([&] {
        Task* entity = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
        entity->work->position = {5.0f, 1.0f, 6.0f};
        EXPECT_EQ(EV_CreateEntityFloor(nullptr, 0.0f), nullptr);
        Task* floor = EV_CreateEntityFloor(entity, -2.0f);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(GetDynamicLandCount(), landBefore + 1);
        entity->work->position = {30.0f, 9.0f, -4.0f};
        EV_Wait(2);
        // The floor just made is expected at the end of the land list. Its position is copied out
        // before FreeTask, because the entry leaves the list within that call.
        const LandListEntry& e = GetDynamicLandEntries()[GetDynamicLandCount() - 1];
        x = e.object->pos.x;
        y = e.object->pos.y;
        z = e.object->pos.z;
        FreeTask(floor);
        EXPECT_EQ(GetDynamicLandCount(), landBefore);
    });
    StepUntilDone();
    EXPECT_EQ(x, 30.0f);
    EXPECT_EQ(y, -2.0f) << "the height stays";
    EXPECT_EQ(z, -4.0f);
}

} // namespace

namespace {

TEST_F(Props, HolderDRestoresThePoseAndReleasesTheObjectOnlyWhenAsked) {
    Task* boss = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    boss->work->position = {-1.0f, 2.0f, -3.0f};
    BossState.trackedBoss = boss->work;
    // Starting from -1 makes a round that did not run fail both checks, since the flag itself is 0
    // or 1.
    int32_t flags[2] = {-1, -1};
    Play([&] {
        // The loop value serves as the release argument and as the index of the result. The pose
        // comes back in both rounds; the flag follows the argument.
        for (int32_t release : {0, 1}) {
            BossState.releaseFlag = 0;
            EV_CreateTrackedMoverD(10, 20, 30, 0, 0, 0, 0);
            EV_TrackedMoverDSetPosition(11, 21, 31);
            EXPECT_EQ(boss->work->position.y, 21.0f);
            EV_Wait(1);
            EV_DeleteTrackedMoverD(release);
            EXPECT_EQ(boss->work->position.y, 2.0f);
            flags[release] = BossState.releaseFlag;
        }
    });
    StepUntilDone();
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[1], 1);
    BossState.trackedBoss = nullptr;
}

} // namespace

namespace {

TEST_F(Props, HoldersBAndCPlaceTheObjectAndPutItBackOnceHoweverOftenTheyAreDeleted) {
    // The two holders offer the same calls under different names, so one table runs both through
    // the same checks. The index is the one EV_GetTrackedMover knows the holder by.
    struct Holder {
        void (*create)(float, float, float, int32_t, int32_t, int32_t, int32_t);
        void (*position)(float, float, float);
        void (*angles)(int32_t, int32_t, int32_t);
        void (*remove)();
        int32_t index;
    };
    const Holder holders[] = {{EV_CreateTrackedMoverB, EV_TrackedMoverBSetPosition, EV_TrackedMoverBSetAngles,
                               EV_DeleteTrackedMoverB, 1},
                              {EV_CreateTrackedMoverC, EV_TrackedMoverCSetPosition, EV_TrackedMoverCSetAngles,
                               EV_DeleteTrackedMoverC, 2}};
    Task* boss = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    BossState.trackedBoss = boss->work;
    for (const Holder& h : holders) {
        boss->work->position = {5.0f, 6.0f, 7.0f};
        boss->work->angle = {0, 0x100, 0};
        BossState.releaseFlag = 0;
        h.create(1, 2, 3, 0, 0x2000, 0, 42);
        ASSERT_NE(EV_GetTrackedMover(h.index), nullptr);
        EXPECT_EQ(boss->work->position.x, 1.0f);
        h.position(8, 9, 10);
        h.angles(0, 0x3000, 0);
        // A position call moves the holder's own task and the tracked object together.
        EXPECT_EQ(EV_GetTrackedMover(h.index)->work->position.z, 10.0f);
        EXPECT_EQ(boss->work->position.z, 10.0f);
        EXPECT_EQ(boss->work->angle.y, 0x3000);
        h.remove();
        EXPECT_EQ(EV_GetTrackedMover(h.index), nullptr) << "freed at once";
        EXPECT_EQ(boss->work->position.x, 5.0f);
        EXPECT_EQ(boss->work->angle.y, 0x100);
        EXPECT_EQ(BossState.releaseFlag, 1);
        // The object is moved away first: a second delete that restored the pose again would put x
        // back to 5.
        boss->work->position = {-4.0f, 0.0f, 0.0f};
        h.remove(); // a second delete finds no holder
        EXPECT_EQ(boss->work->position.x, -4.0f);
    }
    BossState.trackedBoss = nullptr;
}

} // namespace

namespace {

// These effects do not advance by themselves. A start of 5 with 4 frames is out of range, so it
// shows nothing (-1) on the first sample and then 5 - 4 = 1; starts 2 and 0 show from the first
// sample.
TEST_F(Props, ASecondBankEffectHoldsItsStartFrameAndAStartPastTheCountComesBackUnseenOnce) {
    struct Case {
        int32_t start;
        std::vector<int32_t> shown;
    };
    const Case cases[] = {{2, {2, 2, 2}}, {5, {-1, 1, 1}}, {0, {0, 0, 0}}};
    std::vector<int32_t> shown[3];
    bool freed = false;
    Play([&] {
        EXPECT_EQ(EV_AttachEffect2(nullptr, 10, 0, 0, 0, &kFourFrames, 0), nullptr) << "slots 0 to 9";
        for (int32_t k = 0; k < 3; ++k)
            ASSERT_NE(EV_AttachEffect2(nullptr, 7 + k, 0, 0, 0, &kFourFrames, cases[k].start), nullptr);
        // Slot 9 spins while its frame is expected to stay 0, so turning must not touch the
        // animation.
        EV_SetEffect2Spin(9, 0x100, 0);
        g_probe = [&] {
            for (int32_t k = 0; k < 3; ++k)
                shown[k].push_back(EV_Effect2ShownFrame(7 + k));
        };
        EV_Wait(3);
        g_probe = nullptr;
        for (int32_t k = 0; k < 3; ++k)
            EV_DeleteEffect2(7 + k);
        // Looked up before another step runs, and kept in a flag that is checked after the script.
        // The delete that follows finds its slot already empty.
        freed = EV_GetEffect2Slot(7) == nullptr && EV_GetEffect2Slot(9) == nullptr;
        EV_DeleteEffect2(9);
    });
    StepUntilDone();
    EXPECT_TRUE(freed) << "freed at once";
    for (int32_t k = 0; k < 3; ++k) {
        ASSERT_GE(shown[k].size(), 3u);
        shown[k].resize(3);
        EXPECT_EQ(shown[k], cases[k].shown) << "start " << cases[k].start;
    }
}

} // namespace

namespace {

// One request and what it must leave in BossState, given the mode the object is in.
struct ModeCase {
    void (*request)();
    uint8_t mode;     // the object's present mode
    uint8_t wanted;   // the requested mode afterwards (0: none)
    uint8_t previous; // the remembered mode afterwards
    // The follow-up mode expected afterwards. It is written even when the request is refused: mode
    // 8 asked of an object in mode 8 still leaves 18.
    uint8_t followUp;
};

// The mode 16 request takes a value, so this wrapper gives it the plain signature the table needs.
void Mode16Half() {
    EV_TrackedObjectMode16(0.5f);
}

TEST_F(Props, TrackedObjectModeRequestsRememberThePresentModeUnlessItIsTheOneAsked) {
    const ModeCase cases[] = {
        {EV_TrackedObjectMode8, 3, 8, 3, 18},
        {EV_TrackedObjectMode8, 8, 0, 0, 18},
        {EV_TrackedObjectMode9, 4, 9, 4, 17},
        {EV_TrackedObjectMode9, 9, 0, 0, 17},
        {EV_TrackedObjectMode13, 2, 13, 2, 0},
        {Mode16Half, 5, 16, 5, 0},
        {Mode16Half, 16, 0, 0, 0},
    };
    Task* object = CreateTask(kTaskFlagTaskWork, 2, EmptyFunction);
    for (const ModeCase& c : cases) {
        BossState.trackedBoss = object->work;
        // Cleared for each row, so a refused request shows as 0 and not as the result of the row
        // before.
        BossState.requestedMode = BossState.previousMode = BossState.followUpMode = 0;
        object->work->mode = c.mode;
        object->work->value = 0;
        c.request();
        EXPECT_EQ(BossState.requestedMode, c.wanted) << "mode " << int(c.mode);
        EXPECT_EQ(BossState.previousMode, c.previous) << "mode " << int(c.mode);
        EXPECT_EQ(BossState.followUpMode, c.followUp) << "mode " << int(c.mode);
        if (c.request == Mode16Half) {
            float v = 0.0f;
            // The integer field carries the bits of a float, so they are copied out and not
            // converted.
            std::memcpy(&v, &object->work->value, sizeof v);
            EXPECT_EQ(v, c.wanted == 16 ? 0.5f : 0.0f) << "the value goes only with a request";
        }
    }
    BossState.trackedBoss = nullptr;
    // The last row of the table is a refused request that leaves 0 behind, so a request that got
    // through without an object would show here.
    EV_TrackedObjectMode8(); // without an object: nothing
    EXPECT_EQ(BossState.requestedMode, 0);
}

// The face is a texture number written into materials that belong to the shared art and outlive
// the actor. Without the reset to kPastFaceRest, the next user of the art would find face 5.
TEST_F(Props, APastActorShowsItsFaceOnBothFaceMaterialsAndPutsFaceTwoBackWhenItGoes) {
    const PastPersonArt& art = GetPastPersonArt();
    TaskHandle slot;
    Play([&] {
        EV_CreateObjectFunc(&slot, EV_CreatePastActor, 0, 0, 0, 0, 0, 0);
        Task* actor = EV_ObjectOf(&slot);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(EV_ActorFace(actor), 2);
        EV_SetActorFace(actor, 5);
        EV_SetActorFace(nullptr, 7); // nothing
        EV_Wait(2);
        for (const MATERIAL* m : art.faces)
            EXPECT_EQ(m->texture, 5u);
        EV_FreeObject(&slot);
        // Freeing through the handle is given two frames to take effect before the materials are
        // looked at.
        EV_Wait(2);
    });
    StepUntilDone();
    for (const MATERIAL* m : art.faces)
        EXPECT_EQ(m->texture, kPastFaceRest);
}

// The body's seam vertices of weld actor k's figure.
std::vector<float> Seam(int32_t k) {
    const MODEL* body = GetWeldActorArt(k)->action->object->child->model;
    // The points are flattened to x, y, z in turn, so two poses can be compared as plain vectors.
    std::vector<float> v;
    for (uint32_t i = 0; i < body->pointCount; ++i)
        v.insert(v.end(), {body->points[i].x, body->points[i].y, body->points[i].z});
    return v;
}

// The welds are written into the kind's shared model, not into a copy for each actor. The resting
// vertices must therefore be read before an actor exists, and they return only when the second of
// the two actors has gone.
TEST_F(Props, WeldActorsWeldTheirPoseAndTheLastOfAKindPutsTheVerticesBack) {
    const std::vector<float> rest = Seam(1);
    std::vector<float> welded, afterFirst;
    TaskHandle first, second;
    Play([&] {
        EV_CreateObjectFunc(&first, EV_CreateWeldActorB, 0, 0, 0, 0, 0, 0);
        EV_CreateObjectFunc(&second, EV_CreateWeldActorB, 20, 0, 0, 0, 0, 0);
        ASSERT_NE(EV_ObjectOf(&first), nullptr);
        EXPECT_EQ(EV_ObjectOf(&first)->work->collision->shapes[0].a, GetWeldActorArt(1)->shape.a);
        // The weld follows a pose, so the first actor is given an action and three frames to play
        // it before the seam is read.
        EV_QueueAction(EV_ObjectOf(&first), GetWeldActorArt(1)->action, nullptr, 1.0f, 1, 0);
        EV_Wait(3);
        welded = Seam(1);
        EV_FreeObject(&first);
        EV_Wait(2);
        afterFirst = Seam(1);
        EV_FreeObject(&second);
        EV_Wait(2);
    });
    StepUntilDone();
    EXPECT_NE(welded, rest) << "the seam follows the posed root";
    EXPECT_EQ(afterFirst, welded) << "another actor of the kind still holds the welds";
    EXPECT_EQ(Seam(1), rest);
}

} // namespace
