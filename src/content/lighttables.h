// The built-in light tables: the stage lights of each level, act and slot, and the light sets of each
// level, act and kind, each in a writable array of 256 records ended by level 255.
#pragma once

struct StageLight;
struct LightSet;

// The tables, made on the first call and kept for the process. Start-up installs them.
StageLight* GetStageLightTable();
LightSet* GetLightSetTable();
