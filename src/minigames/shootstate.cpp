/*
 * Keeps the shooting game's score, chain and destruction count in one global record and copies the
 * score to the game status after each rule that changes it. ShootHudInit sets the values the rules
 * start from, and must follow ResetShootState, which leaves the chain at 0 so that kills would add
 * nothing.
 */
#include "minigames/shootstate.h"

#include "Advertise/gamestatus.h"
#include "Advertise/results.h"
#include "collision/collision.h"
#include "gamestate.h"
#include "minigames/shootaim.h"
#include "minigames/shoothud.h"
#include "task.h"

#include <cstdio>

ShootStateRecord ShootState = {};

namespace {

constexpr int32_t kAct2Level = 37;
constexpr float kAct1Targets = 91.0f, kAct2Targets = 176.0f;

struct BonusStep {
    int32_t below;
    int32_t points;
};
// Rows must stay in ascending order because the first match ends the search. 1800 frames miss the
// first row and earn 1000; 5400 or more earn nothing.
constexpr BonusStep kTimeBonus[] = {{1800, 2000}, {3600, 1000}, {5400, 500}};

void PublishScore(int32_t value) {
    GetGameStatus().score = value;
}

} // namespace

std::string FormatShootTraceField() {
    char text[96];
    // Nine significant digits are enough to tell any two floats apart, so traces can be compared
    // exactly.
    std::snprintf(text, sizeof text, "shoot=%d,%d,%d,%.9g,%.9g,%d", ShootState.mode, ShootState.pathFrame,
                  ShootState.score, static_cast<double>(ShootState.hitPoints),
                  static_cast<double>(ShootState.destroyed), ShootState.chain);
    return text;
}

void ResetShootState() {
    ShootState = ShootStateRecord{};
}

int32_t IsShootGameClosing() {
    return ShootState.mode == kShootMasterResults || ShootState.mode == kShootMasterEndingScene ||
                   ShootState.mode == kShootMasterTransferScene
               ? 1
               : 0;
}

int32_t IsShootShotTask(const Task* task) {
    return task != nullptr && task->exec == ShootShotExec ? 1 : 0;
}

void ShootAddKillScore(int32_t points, const Task* victim) {
    // Walks from the victim's collision record to the owner of its last partner; a null at any
    // link counts as no shot.
    const CollisionInfo* info =
        victim != nullptr && victim->work != nullptr ? victim->work->collision : nullptr;
    const Task* attacker =
        info != nullptr && info->lastPartner != nullptr ? info->lastPartner->owner : nullptr;
    if (IsShootShotTask(attacker) != 0) {
        // The chain multiplies before it grows: a 30 point kill at chain 3 adds 90, and the next
        // kill counts fourfold.
        ShootState.score += points * ShootState.chain;
        if (++ShootState.chain > kShootChainMax) ShootState.chain = kShootChainMax;
        ShootState.chainTimer = kShootChainFrames;
    }
    // Runs for kills by other means too, so a total that the time bonus took past the cap comes
    // down at the next kill.
    if (ShootState.score > kShootScoreCap) ShootState.score = kShootScoreCap;
    PublishScore(ShootState.score);
}

void ShootCountDestroyed() {
    ShootState.destroyed += 1.0f;
}

void ShootAddTimeBonus(int32_t frames) {
    for (const BonusStep& step : kTimeBonus) {
        if (frames < step.below) {
            ShootState.score += step.points;
            break;
        }
    }
    PublishScore(ShootState.score);
}

void ShootHudInit() {
    ShootState.hitPoints = kShootFullHitPoints;
    ShootState.score = 0;
    ShootState.chainTimer = 0;
    ShootState.chain = 1;
    ShootState.destroyTotal = GetGameState().level == kAct2Level ? kAct2Targets : kAct1Targets;
    ShootState.destroyed = 0.0f;
    PublishScore(0);
    ResultPercentValue = 0.0f;
    ShootGaugeCreate(0.0f, 0.0f, static_cast<int32_t>(kShootFullHitPoints));
}
