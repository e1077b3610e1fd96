#include "bosses/bossstate.h"

#include "Advertise/bitmaptext.h"
#include "lib3d/action.h"
#include "objects/hintorb.h"
#include "player/supporttasks.h"
#include "task.h"
#include "taskhandle.h"

#include <cstdio>

BossStateBlock BossState = {nullptr, 0, 0, 0, 0, nullptr, nullptr, 0, 0, MotionEventFlags, 0, 0, 0.0f};

namespace {

constexpr int32_t kFirstBossLevel = 15;
constexpr int32_t kLastBossLevel = 25;
constexpr int32_t kEnglishRow = 1;
constexpr int32_t kLastOwnRow = 4; // German: the last language every battle's table has a row for

struct BossTrace {
    TaskHandle boss;
    const int32_t* word;
};
BossTrace g_trace = {};

bool g_playerKilled = false;
bool g_debugHooks = false;

} // namespace

void ResetBossState() {
    BossState.trackedBoss = nullptr;
    BossState.form0Word = 0;
    BossState.previousMode = 0;
    BossState.formIndex = 0;
    BossState.followUpMode = 0;
    BossState.body = nullptr;
    BossState.form = nullptr;
    BossState.requestedMode = 0;
    BossState.repeatCounter = 0;
    BossState.introFlag = 0;
    BossState.releaseFlag = 0;
    BossState.distanceTravelled = 0.0f;
    g_trace = {};
    g_playerKilled = false;
}

void BossRequestMode(uint8_t m) {
    TaskWork* boss = BossState.trackedBoss;
    if (boss == nullptr || boss->mode == m) return;
    BossState.requestedMode = m;
    BossState.previousMode = boss->mode;
}

void NyruBossFlagsInit() {
    BossState.introFlag = 1;
    BossState.releaseFlag = 0;
}

void ReleaseTrackedObject() {
    BossState.releaseFlag = 1;
}

void RegisterBossTrace(Task* boss, const int32_t* battleWord) {
    g_trace.boss = MakeTaskHandle(boss);
    g_trace.word = battleWord;
}

std::string FormatBossTraceField(int32_t level) {
    const Task* boss =
        level >= kFirstBossLevel && level <= kLastBossLevel ? TaskFromHandle(g_trace.boss) : nullptr;
    if (boss == nullptr || boss->work == nullptr) return "boss=-";
    char text[96];
    std::snprintf(text, sizeof text, "boss=%d,%d,%.9g,%d", boss->work->mode, boss->work->subMode,
                  static_cast<double>(GetBossGauge().value), g_trace.word != nullptr ? *g_trace.word : 0);
    return text;
}

int32_t BossHintLanguageRow(int32_t language) {
    return language >= 0 && language <= kLastOwnRow ? language : kEnglishRow;
}

Task* ShowBossHint(const BossHint* hints, int32_t language) {
    if (hints == nullptr) return nullptr;
    const BossHint& hint = hints[BossHintLanguageRow(language)];
    if (hint.texts == nullptr) return nullptr;
    return CreateFollowSparkle(hint.texts, hint.voice);
}

bool BossKillPlayerOnce(int32_t player) {
    if (g_playerKilled) return false;
    g_playerKilled = true;
    KillPlayerInBoss(player);
    return true;
}

void SetBossDebugHooks(bool on) {
    g_debugHooks = on;
}

bool BossDebugHooksEnabled() {
    return g_debugHooks;
}
