/*
 * Keeps the state shared between the boss task and the code around it, plus helpers for hints, the
 * sea strip and the player's death. A mode request from outside only writes the requested and
 * previous modes; the boss's own mode is left alone. ResetBossState has to run before a battle
 * sets anything, as it also clears the trace registration and the death latch, while the debug
 * switch survives it.
 */
#include "bosses/bossstate.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "leveltables.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "objects/hintorb.h"
#include "objects/specialdraw.h"
#include "orv/AppMain.h"
#include "player/supporttasks.h"
#include "task.h"
#include "taskhandle.h"

#include <cstdio>
#include <cstdlib>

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

// The motion flags are left alone, being a reference to the motion controller's own bits.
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
    // With the boss in mode 5, a request for 8 sets requestedMode 8 and previousMode 5; a second
    // request before the mode changes overwrites the first.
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
    // The registration is a handle rather than a pointer, so a task that has ended gives null
    // here.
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

void InitBossSea(int32_t strip, VECTOR origin, uint8_t copies, uint8_t nodes, float spacing, float sway) {
    QuadStripHeader& h = GetQuadStripTable().header[strip];
    h.origin = origin;
    h.userByte = copies;
    h.count = nodes;
    h.size = spacing;
    h.userFloat = sway;
    InitNodeStrip(strip);
}

void DrawBossSeaCopies(const QuadStripHeader& h, float sway, float drop, int32_t lower, int32_t upper) {
    // This move is outside the push and pop pairs, so it stays for the caller. The lower copy adds
    // half the sway to it: with sway 4 the upper copy is drawn at origin.x + 4 and the lower one
    // at origin.x + 6.
    hxTranslate(nullptr, h.origin.x + sway, h.origin.y, h.origin.z + sway);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.5f * sway, drop, 0.5f * sway);
    SetTexture(lower);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    SetTexture(upper);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
}

int32_t BossClock() {
    int32_t minutes = 0, seconds = 0, frames = 0;
    GetTimeFull(&minutes, &seconds, &frames);
    // 1 minute, 30 seconds and 1 frame give (60 + 30) x 100 + 1 = 9001.
    return (minutes * 60 + seconds) * 100 + frames;
}

void CheckBossHint(int32_t& hintDone, bool unhurt, int32_t startTime, int32_t after, const BossHint* hints) {
    if (hintDone != 0) return;
    if (!unhurt) {
        hintDone = 1;
        return;
    }
    if (GetRetryCount() <= 0) return;
    // The absolute difference serves a clock running either way; a difference of exactly the limit
    // is still too early.
    if (std::abs(BossClock() - startTime) <= after) return;
    ShowBossHint(hints, GetScreenSettings().language);
    hintDone = 1;
}

bool BossKillPlayerOnce(int32_t player) {
    if (g_playerKilled) return false;
    // Latched before the call, so a repeat from inside KillPlayerInBoss would do nothing.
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
