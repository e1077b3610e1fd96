// Boss test support on the stage harness: start a boss level with a character, place player 1, mark a
// boss shape as damaged the way the collision pass does, step at a fixed number of logic steps per
// display frame, and record the draws made while logic steps of the display frame are still pending
// (which no boss routine may make).
//
//     auto stage = bossharness::StartBossLevel(20, 0);
//     bossharness::PendingDrawRecorder recorder;
//     bossharness::StepAtLogicSteps(*stage, 30, 6);
//     EXPECT_EQ(recorder.Count(), 0u);
//
// Not thread safe; one Stage at a time (as the stage harness).
#pragma once
#include "stageharness.h"

#include "lib3d/types.h"
#include "render/drawbackend.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

struct TaskWork;

namespace bossharness {

// Enters act `act` of a boss level (15 to 25) with the character, as the menus' stage choice does.
std::unique_ptr<stageharness::Stage> StartBossLevel(int32_t level, int32_t character, int32_t act = 0);

// Puts player 1 at the position (speed kept); false when there is no player 1.
bool PlacePlayer1(const VECTOR& position);

// Keeps player 1 unhurt for the next frames (its invulnerable blink restarted); nothing without player 1.
void KeepPlayer1Unhurt();

// Steps single frames until `done` holds, at most `limit` frames; player 1 stays unhurt when asked.
// Answers `done` at the end.
bool StepUntil(stageharness::Stage& stage, const std::function<bool()>& done, int32_t limit,
               bool unhurt = false);

// Marks shape `shape` of the work's collision record as damaged in this pass, with the record's and the
// work's damage bits, as the collision pass does when an attack gets through; the boss sees it in its
// next step. False when the work has no record or no such shape.
bool SetBossShapeDamaged(TaskWork* boss, int32_t shape);

// Runs `frames` main-loop frames, each running `steps` logic steps (1 to 6) of the stage.
void StepAtLogicSteps(stageharness::Stage& stage, int32_t frames, int32_t steps);

// While it lives, every draw reaches the renderer's back end as before, and those made while
// PendingLogicSteps is not 0 are also counted here.
class PendingDrawRecorder final : public DrawBackEnd {
  public:
    PendingDrawRecorder();
    ~PendingDrawRecorder() override;
    PendingDrawRecorder(const PendingDrawRecorder&) = delete;
    PendingDrawRecorder& operator=(const PendingDrawRecorder&) = delete;

    void Submit(const DrawCall& call) override;
    // Draws made while steps were pending, and all draws seen.
    size_t Count() const { return pending_; }
    size_t Total() const { return total_; }
    // 3D sprites among all draws seen.
    size_t Sprites3D() const { return sprites3D_; }

  private:
    DrawBackEnd* previous_;
    size_t pending_ = 0;
    size_t total_ = 0;
    size_t sprites3D_ = 0;
};

} // namespace bossharness
