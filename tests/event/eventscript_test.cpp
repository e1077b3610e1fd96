// The script interface on an event thread: waits, subtitles, lip movement and the sound slots.
#include "mainloop.h"
#include "player/charext.h"
#include "player/mouth.h"
#include "scriptrun.h"

#include <vector>

using namespace scriptrun;

namespace {

// Runs each script body as a lambda handed to Play and advances it with Step or StepUntilDone, so
// a wait inside the script spans several steps of the test. The lambdas capture the test's locals
// by reference and record step numbers, volumes or slots there, which the test compares once the
// script has run. The mouth test needs no script and works on structures of its own.
constexpr int32_t kSound = 738;

int32_t VolumeOf(const void* owner) {
    // Finished entries are passed over because an owner may still be named in one. The -999
    // returned when nothing matches lies outside the volumes used here, so a missing sound cannot
    // pass for a quiet one.
    for (int32_t e = 0; e < kSoundQueueSize; ++e)
        if (GetSoundRequest(e).owner == owner && GetSoundRequest(e).framesLeft != 0)
            return GetSoundRequest(e).volume;
    return -999;
}

TEST_F(Script, AWaitGivesThatManyStepsAndATaskMadeBeforeItRunsInTheSameStep) {
    static int32_t ranAt = -1;
    // The task's function captures nothing, so its result has to be static, and a static keeps its
    // value if the test is repeated in one process.
    ranAt = -1;
    int32_t resumedAt = -1;
    Play([&] {
        CreateTask(kTaskFlagTaskWork, 2, [](Task* t) {
            if (ranAt < 0) ranAt = g_step;
            t->exec = DestroyTaskExec;
        });
        const int32_t before = g_step;
        EV_Wait(0);
        EXPECT_EQ(g_step, before) << "a wait of 0 does not switch";
        EXPECT_EQ(MSGC_QueuedCount(), 0) << "nor queue the subtitle";
        EV_Wait(3);
        resumedAt = g_step;
    });
    StepUntilDone();
    // The script starts in step 1 and the task it makes runs in that same step, once the wait of 3
    // gives up control. The script then resumes at 1 + 3 = 4.
    EXPECT_EQ(ranAt, 1);
    EXPECT_EQ(resumedAt, 4);
}

TEST_F(Script, AFirstSubtitleTakesOnlyItsClearAndFadeFromTheWait) {
    int32_t start = -1, end = -1;
    Play([&] {
        start = g_step;
        EV_ShowMsgWait(5, "\007LINE");
        end = g_step;
        EV_Wait(2);
        EV_MsgClose();
    });
    std::vector<int32_t> queued;
    // The limit of 200 ends the test if the script never finishes. Entry k holds the count after
    // step k + 1, which is why the size is checked before indexing with end + 1.
    for (int32_t i = 0; i < 200 && !g_done; ++i) {
        Step();
        queued.push_back(MSGC_QueuedCount());
    }
    // The window's set-up and the clear take a frame each, the window and text fade-in 20; the 5 frames
    // lie within them.
    EXPECT_EQ(end - start, 22);
    // The waits after it keep the subtitle queued, step by step.
    ASSERT_GT(queued.size(), static_cast<size_t>(end + 1));
    EXPECT_EQ(queued[end], 1);
    EXPECT_EQ(queued[end + 1], 1);
}

TEST_F(Script, ASecondLineFadesTheOldTextOutFirst) {
    int32_t first = 0, second = 0;
    Play([&] {
        int32_t t = g_step;
        EV_ShowMsg("\007ONE");
        first = g_step - t;
        t = g_step;
        EV_ShowMsg("\007TWO");
        second = g_step - t;
        EV_MsgClose();
    });
    StepUntilDone();
    EXPECT_EQ(first, 22);
    EXPECT_EQ(second, 10 + 1 + 8) << "text out with its hold, the clear, text in";
}

TEST_F(Script, LettersPastTheMouthTableMoveTheMouthAtRandom) {
    TaskWork work{};
    CharExtWork ext{};
    work.extension = &ext;
    Task entity{};
    entity.work = &work;
    EV_SetMouthText(&entity, "z");
    CharExtStepMouth(&work);
    ASSERT_NE(ext.mouthSeq, nullptr) << "'z' picks a rest sequence rather than running off the table";
    EV_SetMouthText(&entity, "0");
    // The hold count reaching 0 marks a stopped mouth; the loop is bounded in case it never does.
    for (int i = 0; i < 200 && ext.mouthHold != 0; ++i)
        CharExtStepMouth(&work);
    EXPECT_EQ(ext.mouthHold, 0) << "'0' stops";
    // Both calls must accept a null entity without touching it.
    EV_SetMouthText(nullptr, "A");
    EV_StopMouth(nullptr);
}

TEST_F(Script, AVolumeRampReachesItsTargetOnItsLastFrame) {
    std::vector<int32_t> volumes;
    Task* slot = nullptr;
    Play([&] {
        // A failed ASSERT here leaves only the lambda; the comparison after the script then fails
        // on the empty list.
        ASSERT_NE(EV_AllocSoundSlots(2), nullptr);
        EXPECT_EQ(EV_AllocSoundSlots(4), nullptr) << "one table at a time";
        slot = EV_PlaySoundSlot(0, kSound, 100);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(EV_PlaySoundSlot(0, kSound + 1, 100), slot) << "a busy slot stays as it is";
        // Two slots were allocated, so 0 and 1 are valid and 2 is the first index past the end.
        EXPECT_EQ(EV_PlaySoundSlot(2, kSound, 100), nullptr);
        EXPECT_EQ(EV_PlaySoundSlot(-1, kSound, 100), nullptr);
        EV_SoundSlotVolume(-1, 50, 0);
        EV_SoundSlotVolume(1, 50, 0); // empty: nothing
        EV_SoundSlotVolume(0, -100, 10);
        // Eleven samples for a ramp of ten frames: 0 to -100 moves by -10 a frame, and the extra
        // sample shows that the volume stays at its target.
        for (int i = 0; i < 11; ++i) {
            EV_Wait(1);
            volumes.push_back(VolumeOf(slot));
        }
        EV_FreeSoundSlots();
        EXPECT_EQ(EV_PlaySoundSlot(0, kSound, 100), nullptr) << "no table after the free";
    });
    StepUntilDone();
    EXPECT_EQ(volumes, (std::vector<int32_t>{-10, -20, -30, -40, -50, -60, -70, -80, -90, -100, -100}));
}

TEST_F(Script, TheEventsSoundsStopWithIt) {
    Play([&] {
        EV_AllocSoundSlots(1);
        EV_PlaySoundSlot(0, kSound, 1000);
        for (int i = 0; i < 33; ++i)
            EV_PlaySE(kSound + 1, -20, 0, 0);
        // The script ends after this wait without freeing its slots, so whatever silences the
        // sounds has to come from the event's own end.
        EV_Wait(1);
    });
    int32_t playing = 0;
    Step();
    Step(); // the sounds are queued
    for (int32_t e = 0; e < kSoundQueueSize; ++e)
        playing += GetSoundRequest(e).framesLeft > 0 ? 1 : 0;
    // More than one sound must be playing first, or the final check would pass on a silent queue.
    EXPECT_GT(playing, 1);
    for (int i = 0; i < 200 && EV_IsActive(); ++i)
        Step();
    for (int32_t e = 0; e < kSoundQueueSize; ++e)
        EXPECT_LE(GetSoundRequest(e).framesLeft, 0) << "entry " << e << " still plays";
}

} // namespace
