/*
 * Builds one text line from the current game state for each traced frame and writes it to a file.
 * OpenFrameTrace, called directly or through the environment variable, sets the file handle and
 * restarts the frame count; TraceFrame then numbers the frame, has FormatFrameTrace build the line
 * and flushes it. The formatter uses neither the handle nor the counter, so it can be called with
 * no trace open. Fields that depend on the level follow the common ones, and the handheld field
 * comes last.
 */
#include "frametrace.h"

#include "Advertise/hud.h"
#include "bosses/bossstate.h"
#include "collection/TAdvertiseCtrl.h"
#include "emulator/mem.h"
#include "emulator/yjunit.h"
#include "gamestate.h"
#include "garden/eggs.h"
#include "garden/entrance.h"
#include "garden/garden.h"
#include "garden/gardenshop.h"
#include "garden/gardenstage.h"
#include "garden/odekake.h"
#include "garden/pomitask.h"
#include "garden/racework.h"
#include "minigames/cartrace.h"
#include "minigames/hammer.h"
#include "minigames/sandboard.h"
#include "minigames/shootstate.h"
#include "modedispatch.h"
#include "player/playertables.h"
#include "task.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSandTraceLevel = 38;

// Where the built-in handheld titles keep their state byte, score word and received-byte count.
constexpr uint16_t kHandheldScoreAt = 0xC000, kHandheldStateAt = 0xC002, kHandheldLinkAt = 0xC008;

// " handheld=TITLE:STATE,SCORE,FRAMES,LINKBYTES" of unit 0, then ";STATE,..." of unit 1, while a unit
// runs.
std::string FormatHandheldTraceField() {
    std::string field;
    for (uint32_t n = 0; n < 2; ++n) {
        const YJUnitRecord* unit = GetYJUnitRecord(n);
        // Stops at the first unit that is absent or has no machine, so unit 1 is reported only
        // beside a running unit 0. With no unit 0 the string stays empty and adds not even a space
        // to the line.
        if (unit == nullptr || unit->Machine() == nullptr) break;
        memClass* mem = unit->Machine()->Memory();
        char text[64];
        if (n == 0) field += " handheld=" + std::to_string(SelectedTitle) + ":";
        std::snprintf(text, sizeof text, "%s%u,%u,%u,%u", n == 0 ? "" : ";", mem->ReadMem(kHandheldStateAt),
                      mem->ReadMem16(kHandheldScoreAt), unit->Machine()->FrameCounter(),
                      mem->ReadMem(kHandheldLinkAt));
        field += text;
    }
    return field;
}

// Null while no trace is open; CloseFrameTrace resets it, so a second close does nothing.
std::FILE* g_trace = nullptr;
uint32_t g_frames = 0; // frames of the open trace

void AppendVector(std::string* line, const char* name, const VECTOR* v) {
    char text[128];
    if (v == nullptr)
        std::snprintf(text, sizeof text, " %s=-", name);
    else
        std::snprintf(text, sizeof text, " %s=%.9g,%.9g,%.9g", name, static_cast<double>(v->x),
                      static_cast<double>(v->y), static_cast<double>(v->z));
    *line += text;
}

} // namespace

bool OpenFrameTrace(const std::string& path) {
    // The old file is closed first, so its handle is not lost and the same path can be reopened.
    // If fopen then fails, no trace is open, not even the previous one.
    CloseFrameTrace();
    g_frames = 0;
    g_trace = std::fopen(path.c_str(), "w");
    return g_trace != nullptr;
}

bool OpenFrameTraceFromEnvironment(std::string* error) {
    const char* path = std::getenv("BRAKMOOR_TRACE");
    // Neither case closes a trace that is already open, and `error` is written only on failure.
    if (path == nullptr || path[0] == '\0') return true;
    if (OpenFrameTrace(path)) return true;
    *error = std::string("BRAKMOOR_TRACE: cannot create \"") + path + "\"";
    return false;
}

void CloseFrameTrace() {
    if (g_trace != nullptr) std::fclose(g_trace);
    g_trace = nullptr;
}

std::string FormatFrameTrace(uint32_t frame) {
    const GameStateWords& gs = GetGameState();
    char text[160];
    std::snprintf(text, sizeof text, "frame=%u mode=%d state=%d level=%d act=%d character=%u", frame,
                  static_cast<int>(ModeWord), gs.stageMode, gs.level, gs.act, gs.character);
    std::string line = text;
    const TaskWork* player = PlayerTaskWorks[0];
    const Task* playerTask = PlayerTasks[0];
    AppendVector(&line, "pos", player != nullptr ? &player->position : nullptr);
    // Speed comes from the task's motion work, position from the task work: a player without
    // motion work prints coordinates for pos but "-" for speed.
    const MotionWork* motion = playerTask != nullptr ? playerTask->motionWork : nullptr;
    AppendVector(&line, "speed", player != nullptr && motion != nullptr ? &motion->speed : nullptr);
    int32_t minutes = 0;
    int32_t seconds = 0;
    GetTimeMinSec(&minutes, &seconds);
    // Seconds are padded to two digits: 3 minutes 7 seconds prints 3:07.
    std::snprintf(text, sizeof text, " rings=%d lives=%d time=%d:%02d tasks=%d", GetRings(), GetLives(),
                  minutes, seconds, CountLiveTasks());
    line += text;
    // The separator is added here, whereas AppendVector and FormatHandheldTraceField bring their
    // own leading space; doing both would give an empty field to a reader that splits on single
    // spaces.
    line += ' ';
    line += FormatBossTraceField(gs.level);
    if (gs.level == 36 || gs.level == 37) {
        line += ' ';
        line += FormatShootTraceField();
    }
    if (gs.level == kSandTraceLevel) {
        line += ' ';
        line += FormatSandTraceField();
    }
    if (gs.level >= 39 && gs.level <= 42) {
        line += ' ';
        line += FormatGardenTraceField();
        line += ' ' + FormatPomiTraceField();
        line += ' ' + FormatEggTraceField();
        line += ' ' + FormatRaceTraceField();
        if (al_getstage() == kGardenStageEntrance) line += ' ' + FormatEntranceTraceField();
        if (al_getstage() == kGardenStageMarket) line += ' ' + FormatShopTraceField();
        if (al_getstage() == kGardenStageOdekake) line += ' ' + FormatOdekakeTraceField();
    }
    if (gs.level == 35) {
        const CartRaceTimer* t = GetCartRaceTimer();
        if (t == nullptr)
            line += " cart=-";
        else {
            std::snprintf(text, sizeof text, " cart=%d,%d,%d,%d,%d", t->mode, t->lapsDone, t->lap, t->dial,
                          t->totalFrames);
            line += text;
        }
    }
    if (gs.level == 0) {
        const HammerGame* g = CurrentHammerGame();
        if (g == nullptr)
            line += " hammer=-";
        else {
            std::snprintf(text, sizeof text, " hammer=%d,%d,%d", GetHammerMode(), g->timeLeft, g->score);
            line += text;
        }
    }
    line += FormatHandheldTraceField();
    return line;
}

void TraceFrame() {
    if (g_trace == nullptr) return;
    // Incremented before use, so the first line after opening reads frame=1. Frames run with no
    // trace open return above and are not counted.
    const std::string line = FormatFrameTrace(++g_frames);
    std::fputs(line.c_str(), g_trace);
    std::fputc('\n', g_trace);
    std::fflush(g_trace);
}
