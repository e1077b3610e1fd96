/*
 * Reads the fog switch and builds the base table before ResetRendererFog, so the renderer starts
 * from both finished values.
 */
#include "orv/Fog.h"

#include "orv/IniFile.h"
#include "orv/UserFolders.h"
#include "render/draw3d.h"
#include "render/pathops.h"

int32_t FogSetting = 1;
float FogBaseTable[128] = {};

std::string ConfigIniPath() {
    return NormalizePath(GetDocumentsFolder() + "\\Valdrin\\Brakmoor\\config.ini");
}

void InitFog() {
    IniFile config;
    int32_t status = config.Load(ConfigIniPath());
    FogSetting = 1;
    if (status == kIniDone) config.GetValue("Brakmoor", "FOG", 1, &FogSetting);
    // Each block of 16 entries doubles the one before: i = 24 gives 2 x 24 / 16 = 3.0.
    for (int i = 0; i < 128; ++i)
        FogBaseTable[i] = static_cast<float>(1 << (i >> 4)) * static_cast<float>((i & 15) + 16) / 16.0f;
    ResetRendererFog();
}
