// A level-entry or after-clear cutscene that cannot be loaded is tried once: the story goes on without
// it (the final battle starts with its track) and the row is not tried again at the next frames. And the
// final battle entered from the debug select as Torvo plays its two opening scenes once each and then
// requests its track.
#include "Advertise/debugselect.h"
#include "event/event.h"
#include "modedispatch.h"
#include "music.h"
#include "stageclear.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int32_t kStoryPlay = 4;
constexpr int32_t kFinalLevel = 19;
constexpr int32_t kArrivalScene = 253, kGatheringScene = 255;
constexpr int32_t kFinalTrack = 22;
constexpr int32_t kFirstClearScene = 2; // after the first battle of the water creature (level 15)

// Clears event slots for the life of the object, as a content set without those scenes would have.
class MissingScenes {
  public:
    explicit MissingScenes(std::initializer_list<int32_t> events) : events_(events) {
        for (int32_t e : events_) {
            saved_[e] = EventTable[e];
            EventTable[e] = nullptr;
        }
    }
    ~MissingScenes() {
        for (int32_t e : events_)
            EventTable[e] = saved_[e];
    }
    MissingScenes(const MissingScenes&) = delete;
    MissingScenes& operator=(const MissingScenes&) = delete;

  private:
    std::vector<int32_t> events_;
    std::array<const EventHeader*, kEventCount> saved_{};
};

size_t Count(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

TEST(RefusedScenes, TheFinalBattleStartsWithItsTrackWhenItsOpeningScenesCannotBeLoaded) {
    MissingScenes missing({kArrivalScene, kGatheringScene});
    ::testing::internal::CaptureStderr();
    std::string log;
    {
        Stage stage(StageSetup{.level = kFinalLevel, .character = 0, .mode = kStoryPlay});
        ASSERT_TRUE(stage.Ready());
        int32_t frames = 0;
        while (GetRequestedBGM() != kFinalTrack && frames < 900) {
            stage.Step(10);
            frames += 10;
        }
        stage.Step(120); // on into the fight: nothing is tried again
        log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(GetRequestedBGM(), kFinalTrack) << stage.Last().text;
        EXPECT_TRUE(stage.Last().boss) << stage.Last().text;
    }
    EXPECT_EQ(Count(log, "EV_Load: no event 253"), 1u) << log;
    EXPECT_EQ(Count(log, "EV_Load: no event 255"), 1u) << log;
    EXPECT_EQ(EV_CheckSeen(kArrivalScene), 0) << "a refused scene is not recorded as seen";
}

TEST(RefusedScenes, TheFinalBattleFromTheDebugSelectPlaysItsScenesOnceAndRequestsItsTrack) {
    constexpr int32_t kFinalEntry = 42, kColumn = 28;
    std::string pads = "80 0\n";
    for (int32_t i = 0; i < kFinalEntry / kColumn; ++i)
        pads += "1 80\n10 0\n";
    for (int32_t i = 0; i < kFinalEntry % kColumn; ++i)
        pads += "1 20\n10 0\n";
    pads += "1 8\n";
    ::testing::internal::CaptureStderr();
    std::string log;
    {
        Stage stage(StageSetup{.level = 0, .character = 0, .mode = kTopModeStageSelect, .pads = pads});
        ASSERT_TRUE(stage.Ready());
        DebugStageSelectInit(); // what the start mode of the debug select does
        int32_t frames = 0;
        while (GetRequestedBGM() != kFinalTrack && frames < 8000) {
            stage.Step(20);
            frames += 20;
        }
        log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(GetRequestedBGM(), kFinalTrack) << stage.Last().text;
        EXPECT_EQ(stage.Last().level, kFinalLevel);
        EXPECT_EQ(stage.Last().character, 0);
    }
    EXPECT_EQ(Count(log, "EV_Load: ev00FD.rel"), 1u) << log;
    EXPECT_EQ(Count(log, "EV_Load: ev00FF.rel"), 1u) << log;
    EXPECT_EQ(Count(log, "refused"), 0u) << log;
    EXPECT_EQ(Count(log, "EV_Load: no event"), 0u) << log;
}

TEST(RefusedScenes, ARefusedAfterClearSceneLetsTheClearGoOnAndIsNotTriedAgain) {
    MissingScenes missing({kFirstClearScene});
    Stage stage(StageSetup{.level = 15, .character = 0, .mode = kStoryPlay});
    ASSERT_TRUE(stage.Ready());
    stage.Step(30);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartAfterClearEvent(), 0) << "the clear takes effect at once";
    EXPECT_EQ(StartAfterClearEvent(), 0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(log, "EV_Load: no event 2\n"), 1u) << log;
}

} // namespace
