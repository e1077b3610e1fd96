// The built-in content of the past field (level 34): the land of its three acts (a floor under every
// entrance and placed object), the field's object list and the layouts of the three acts. Built once,
// kept for the process.
#pragma once
#include <cstdint>
#include <string>

struct ACTION;
struct LANDTABLE;
struct OBJECT;
struct ObjectList;

// The land of an act (0-2); null for another act. Its textures are the archive kPastLandArchive's.
LANDTABLE* BuildPastLand(int32_t act);
inline constexpr char kPastLandArchive[] = "PAST_LAND";
inline constexpr uint32_t kPastLandTextures = 8;

// The elements of the past's act tables that are built to fit their users (null: the generic content):
// the scrolled water sheet of acts 1 and 2 ("___KUV03PAST01_OBJECTS" and "___KUV03PAST02_OBJECTS" element
// kPastScrollObject), one strip of 96 corners with their UV pairs.
OBJECT* GetPastContentObject(const std::string& table, int32_t n);
// The past's built actions ("___KUV03_ACTIONS" 0-2: the little villagers' idles, a body with its head as
// the root's child; 9-12: the plants' shakes, the trees' burning); null otherwise.
ACTION* GetPastContentAction(const std::string& table, int32_t n);

// The object list of level 34 (the layouts' types are its indices).
const ObjectList* GetPastObjectList();

// Where act 0's layout puts the scene change to act 1 (id 0), a walk ahead of entrance 0.
inline constexpr float kPastSceneChgX = -42.4f, kPastSceneChgY = 10.0f, kPastSceneChgZ = 1357.6f;

// Writes the three act layouts and camera files ("setPast0<act>TO.bin", "camPast0<act>TO.bin") into the
// data folder; false on a write error.
bool WritePastFiles(const std::string& folder);
