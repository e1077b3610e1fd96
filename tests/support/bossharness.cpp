/*
 * Drives a stage for boss tests by writing straight into the game's shared state between steps:
 * player 1's work, a boss's collision flags and the count of due logic frames. The recorder puts
 * itself in front of the current draw back end and passes each draw on.
 */
#include "bossharness.h"

#include "collision/collision.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>

namespace bossharness {

namespace {

constexpr int32_t kMaxLogicSteps = 6;
constexpr int16_t kUnhurtFrames = 120;

} // namespace

std::unique_ptr<stageharness::Stage> StartBossLevel(int32_t level, int32_t character, int32_t act) {
    stageharness::StageSetup setup;
    setup.level = level;
    setup.act = act;
    setup.character = character;
    return std::make_unique<stageharness::Stage>(setup);
}

bool PlacePlayer1(const VECTOR& position) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) return false;
    player->position = position;
    return true;
}

void KeepPlayer1Unhurt() {
    if (PlayerTaskWorks[0] != nullptr) PlayerTaskWorks[0]->userWord = kUnhurtFrames;
}

// The condition is tested before each step, so one that already holds costs no step, and a limit
// of 0 only evaluates it. The unhurt count is rewritten every frame so that it cannot run out
// during a long wait.
bool StepUntil(stageharness::Stage& stage, const std::function<bool()>& done, int32_t limit, bool unhurt) {
    for (int32_t i = 0; i < limit; ++i) {
        if (done()) return true;
        if (unhurt) KeepPlayer1Unhurt();
        stage.Step(1);
    }
    return done();
}

// All checks come before the first write, so a false answer leaves the flags untouched.
bool SetBossShapeDamaged(TaskWork* boss, int32_t shape) {
    if (boss == nullptr || boss->collision == nullptr) return false;
    CollisionInfo* info = boss->collision;
    if (shape < 0 || shape >= info->shapeCount || info->shapes == nullptr) return false;
    info->shapes[shape].damage |= ShapeDamagedNow;
    info->flags |= CollisionDamaged;
    boss->flags |= CollisionWorkDamaged;
    return true;
}

void StepAtLogicSteps(stageharness::Stage& stage, int32_t frames, int32_t steps) {
    // Steps of 6 give 5 due frames plus the frame's own step; 0 is raised to 1 and 9 lowered to 6.
    const int32_t n = std::clamp(steps, 1, kMaxLogicSteps);
    for (int32_t i = 0; i < frames; ++i) {
        // The frames due that the last frame's end found: the stage runs them as extra logic steps.
        GetFrameEndState().logicFramesDue = n - 1;
        stage.Step(1);
    }
}

// Recorders may nest, but must then end in reverse order, as each restores the back end it found.
PendingDrawRecorder::PendingDrawRecorder() : previous_(SetDrawBackEnd(this)) {}

PendingDrawRecorder::~PendingDrawRecorder() {
    SetDrawBackEnd(previous_);
}

void PendingDrawRecorder::Submit(const DrawCall& call) {
    ++total_;
    if (call.op == DrawOp::Sprite3D) ++sprites3D_;
    if (GetPendingLogicSteps() != 0) ++pending_;
    if (previous_ != nullptr) previous_->Submit(call);
}

} // namespace bossharness
