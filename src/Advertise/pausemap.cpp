/*
 * Runs the pause map as a small state machine over a per-level table of open, draw and close
 * routines. A request only marks the state; PauseMapStep, called once per paused frame, opens the
 * map, queues its drawing and closes it. The queued callback hands the area and player 1's
 * position to the level's draw routine. The icon list is loaded by a successful open and released
 * by the close, so DrawMapPlayerIcon belongs between the two.
 */
#include "Advertise/pausemap.h"

#include "Advertise/sprite2d.h"
#include "fields/fieldmap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "pad.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kFirstMapLevel = 26, kLastMapLevel = 34;
constexpr int32_t kMapLevels = kLastMapLevel - kFirstMapLevel + 1;
constexpr uint32_t kPadCancel = 0x02;
constexpr float kMapDepth = 22047.998f;
constexpr int32_t kPulseStep = 910;
constexpr int32_t kPulseTurn = 65536;
constexpr float kSmallestIcon = 0.7f;
constexpr uint32_t kCentreAnchor = 4;
constexpr float kIconDepth = 1.0f;

constexpr uint32_t kMapIconCount = 6;
TEXNAME g_iconNames[kMapIconCount] = {};
TEXLIST g_icons = {g_iconNames, kMapIconCount};

uint8_t g_state = PauseMapClosed;
int32_t g_phase = 0;

// Indexed by level minus 26, so the rows must follow the level numbers: the FKInside row is level
// 32 and the Past row level 34.
FieldMapRoutines g_routines[kMapLevels] = {
    {QMFieldMapLoad, QMFieldMapDraw, QMFieldMapFree},       {QMFieldMapLoad, QMFieldMapDraw, QMFieldMapFree},
    {QMFieldMapLoad, QMFieldMapDraw, QMFieldMapFree},       {FKFieldMapLoad, FKFieldMapDraw, FKFieldMapFree},
    {FKFieldMapLoad, FKFieldMapDraw, FKFieldMapFree},       {FKFieldMapLoad, FKFieldMapDraw, FKFieldMapFree},
    {FKInsideMapLoad, FKInsideMapDraw, FKInsideMapFree},    {JDFieldMapLoad, JDFieldMapDraw, JDFieldMapFree},
    {PastFieldMapLoad, PastFieldMapDraw, PastFieldMapFree},
};

bool IsMapLevel(int32_t level) {
    return level >= kFirstMapLevel && level <= kLastMapLevel;
}

// The act's low byte is the map area.
int32_t Area() {
    return GetGameState().act & 0xFF;
}

int32_t IconOf(int32_t character) {
    return CharacterSlot(character);
}

} // namespace

int32_t IsPauseMapAvailable() {
    const GameStateWords& gs = GetGameState();
    if (!IsMapLevel(gs.level) || gs.act < 0) return 0;
    const int32_t lastAct = gs.level == 33 ? 2 : gs.level == 34 ? 1 : 5;
    return gs.act <= lastAct ? 1 : 0;
}

void RequestPauseMap() {
    if (g_state == PauseMapClosed) g_state = PauseMapRequested;
}

void ResetPauseMapScreen() {
    g_state = PauseMapClosed;
}

uint8_t GetPauseMapState() {
    return g_state;
}

int32_t PauseMapStep() {
    // Cancel is tested before the switch, so the press closes the map within this call, which
    // returns 2 and queues no drawing.
    if (g_state == PauseMapShown && (PortPads[0].pressed & kPadCancel) != 0) {
        PlaySE(3, nullptr, 1, 0);
        g_state = PauseMapClosing;
    }
    switch (g_state) {
    case PauseMapRequested:
        if (OpenPauseMap() == 0) {
            g_state = PauseMapClosed;
            return 0;
        }
        g_state = PauseMapShown;
        return 1;
    case PauseMapShown:
        LateDrawCallback(PauseMapDrawCallback, nullptr, kMapDepth, 0);
        return 1;
    case PauseMapClosing:
        ClosePauseMap();
        g_state = PauseMapClosed;
        return 2;
    default:
        return 0;
    }
}

int32_t OpenPauseMap() {
    ResetSprite2DState();
    const int32_t level = GetGameState().level;
    if (!IsMapLevel(level)) return 0;
    const FieldMapRoutines& r = g_routines[level - kFirstMapLevel];
    // A failed open leaves before the icons are loaded; PauseMapStep then goes back to closed
    // without calling ClosePauseMap.
    if (r.open == nullptr || r.open(Area()) == 0) return 0;
    LoadPvm("map_icon", &g_icons);
    return 1;
}

void ClosePauseMap() {
    // Level and area are read again here, not remembered from the open, so both must be unchanged
    // for the matching routine to close the map.
    const int32_t level = GetGameState().level;
    if (IsMapLevel(level)) {
        const FieldMapRoutines& r = g_routines[level - kFirstMapLevel];
        if (r.close != nullptr) r.close(Area());
    }
    ReleaseTexList(&g_icons);
}

void DrawPauseMap() {
    const int32_t level = GetGameState().level;
    if (!IsMapLevel(level)) return;
    const FieldMapRoutines& r = g_routines[level - kFirstMapLevel];
    if (r.draw == nullptr) return;
    const TaskWork* player = PlayerTaskWorks[0];
    const VECTOR at = player != nullptr ? player->position : VECTOR{};
    r.draw(Area(), at.x, at.y, at.z);
}

void PauseMapDrawCallback(void*) {
    DrawPauseMap();
}

float DrawMapPlayerIcon(float x, float y) {
    SetTexList(&g_icons);
    SetSprite2DColor(0xFFFFFFFFu);
    // The absolute sine peaks twice per turn: the 19th draw has phase 18 * 910 = 16380, close to a
    // quarter turn, and scale about 1.7. After 72 steps the phase is 65520; the next one resets it
    // to 0.
    const float scale = std::fabs(hxSin(g_phase)) + kSmallestIcon;
    g_phase += kPulseStep;
    if (g_phase >= kPulseTurn) g_phase = 0;
    const uint32_t icon = static_cast<uint32_t>(IconOf(GetCurrentCharacter()));
    DrawSprite2D(SpriteId(icon, kCentreAnchor), x, y, kIconDepth, scale, scale);
    return scale;
}

int32_t GetMapIconPhase() {
    return g_phase;
}

FieldMapRoutines& PauseMapRoutines(int32_t level) {
    static FieldMapRoutines none;
    if (!IsMapLevel(level)) {
        // The shared blank entry is cleared on each such call, so routines written into it for a
        // level outside the table do not last.
        none = {};
        return none;
    }
    return g_routines[level - kFirstMapLevel];
}
