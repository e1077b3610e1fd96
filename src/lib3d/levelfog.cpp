#include "lib3d/levelfog.h"

#include <cmath>

#include "lib3d/drawstate.h"
#include "lib3d/fog.h"

LevelFogRecord LevelFog = {};
StageViewRecord StageViewSettings = {};
uint8_t FogApplied = 0;

namespace {

float g_table[128];

// The pair the table was last built for; 65535 at start so that the first build always happens.
float g_builtNear = 65535.0f;
float g_builtFar = 65535.0f;

void BuildLevelFogTable() {
    const float n = -std::fabs(LevelFog.nearZ);
    const float f = -std::fabs(LevelFog.farZ);
    SetFogColor(LevelFog.colour);
    if (n != g_builtNear || f != g_builtFar) {
        CalcFogTable(g_table, n, f);
        SetFogTable(g_table);
    }
    g_builtNear = n;
    g_builtFar = f;
}

void ResetFogTable() {
    if (g_builtNear == -65535.0f && g_builtFar == -65535.0f) return;
    SetFogColor(0);
    CalcFogTable(g_table, -65535.0f, -65535.0f);
    SetFogTable(g_table);
    g_builtNear = -65535.0f;
    g_builtFar = -65535.0f;
    DisableFog();
}

} // namespace

void RestoreFog() {
    if (DrawsSkipped()) return;
    if ((LevelFog.enabled & 0xFF) == 0) {
        ResetFogTable();
        DisableFog();
        return;
    }
    BuildLevelFogTable();
    EnableFog();
    FogApplied = 1;
}

void SuspendFog() {
    if (DrawsSkipped()) return;
    FogApplied = 0;
    DisableFog();
}
