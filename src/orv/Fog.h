// The fog switch: "FOG" in section "Brakmoor" of config.ini decides once, at graphics start-up, whether the
// renderer ever uses fog. The same step fills the fog base table the renderer derives its fog table from.
#pragma once
#include <cstdint>
#include <string>

// 0: the renderer's fog is never switched on; any other value allows fog. Set once by InitFog.
extern int32_t FogSetting;

// Entry i = 2^(i >> 4) x ((i & 15) + 16) / 16: entry 0 is 1.0, 16 is 2.0, 127 is 248.0.
extern float FogBaseTable[128];

// Reads the fog switch from config.ini (1 when the file is missing, the key is absent or holds no digit)
// and fills FogBaseTable. Called once by the graphics initialisation after the renderer exists; config.ini
// is rewritten (sorted, comments dropped) when it loaded.
void InitFog();

// "<documents>\Valdrin\Brakmoor\config.ini", normalised.
std::string ConfigIniPath();
