// The built-in content of the jungle field (level 33): the land of its four acts (a floor at the height
// of the act's lowest entrance under every entrance and placed object, with a raised square under every
// higher one), the sky trees, the waterfall and scrolling models with their UV runs, the field's object
// list, the layouts of the four acts, the message files and the walkers' path file. Built once, kept for
// the process.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ACTION;
struct LANDTABLE;
struct MODEL;
struct OBJECT;
struct ObjectList;

// The land of an act (0-3); null for another act. Its textures are the archive kJungleLandArchive's.
LANDTABLE* BuildJungleLand(int32_t act);
inline constexpr char kJungleLandArchive[] = "JD_LAND";
inline constexpr uint32_t kJungleLandTextures = 8;

// The elements of the jungle's tables that are built to fit their users (null: the generic content):
// element n of "___KUV02_OBJECTS" (the sky trees 119-127), "___KUV02JD00_OBJECTS" (the waterfalls
// 220-226, one flat meshset run per waterfall meshset with its UV pairs) and "___KUV02_MODELS" (the
// scrolling models 18-22), the shrines' trees (the gate's lamps 44, the wall's blocks 47 and 48), the carts,
// doors and train car, the cages with their bars and the monkey's tail, the dig places, the item stand and
// the ladder, the locks' blocks (kJDLockObjects on); and "___KUV02_ACTIONS" (the gate 35, the statue 36, the
// cart's bar 37, the rails 38-40, the car 41, the monkey 42-47, the dig places 48-49 and the butterflies
// 50-53).
OBJECT* GetJungleContentObject(const std::string& table, int32_t n);
MODEL* GetJungleContentModel(const std::string& table, int32_t n);
ACTION* GetJungleContentAction(const std::string& table, int32_t n);

// The object list of level 33 (the layouts' types are its indices).
const ObjectList* GetJungleObjectList();

// Where the layout of act 0 puts the cave updraft ("O CHG CAVE"), a short walk ahead of entrance 0.
inline constexpr float kJungleCaveX = -40.0f, kJungleCaveY = 213.0f, kJungleCaveZ = 1169.0f;

// Where the layout of act 2 puts the way into the past ("TEST FIELD GATE"), a short walk ahead of
// entrance 0.
inline constexpr float kJungleGateX = -1136.4f, kJungleGateY = 353.0f, kJungleGateZ = 326.6f;

// The walkers' path file: five paths of points in act 2.
std::vector<uint8_t> BuildJunglePathFile();

// Writes the four act layouts and camera files ("setJD0<act>TO.bin", "camJD0<act>TO.bin"), the message
// files ("jd_mes_<character>_<language>.bin") and "path_jd.bin" into the data folder; false on a write
// error.
bool WriteJungleFiles(const std::string& folder);
