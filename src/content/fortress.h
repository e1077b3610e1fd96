// The built-in content of the flying fortress outside (level 29): the land of its seven acts (a floor
// under every entrance; act 4 also a ramp up to the landing of its exit), the backdrop's texture lists,
// the field's object list and the layouts of acts 0 to 5. Built once, kept for the process.
#pragma once
#include <cstdint>
#include <string>

struct LANDTABLE;
struct ObjectList;
struct TEXLIST;

// The land of an act (0-6); null for another act.
LANDTABLE* BuildFortressLand(int32_t act);

// The backdrop's texture lists: the clouds (9 textures) and the clear sky with the sea (14).
TEXLIST* GetFortressCloudTexList();
TEXLIST* GetFortressClearSkyTexList();

// The object list of level 29.
const ObjectList* GetFortressObjectList();

// Where act 3's bridge switch (switch 0) stands.
inline constexpr float kFortressSwitchX = -38.0f, kFortressSwitchY = 98.0f, kFortressSwitchZ = -70.0f;

// Writes the layouts and camera files of acts 0 to 5 ("setFK0<act>TO.bin", "camFK0<act>TO.bin") into
// the data folder; false on a write error.
bool WriteFortressLayouts(const std::string& folder);
