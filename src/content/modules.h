// The built-in content of the data modules, made from one manifest: for every export of every module its
// kind and size, each table sized to the highest element the game reads and filled with real data (model
// trees, motions with one track per node, actions, texture lists, land tables). The content is made on the
// first request and kept for the process; the tables are writable where the game writes them.
//
// Character trees: element 0 of each character's objects table is the root of its figure (Torvo and
// Brudo 73 nodes, Kipo 68, Lirra 78, Q408 77, Dunmo 73), and element n of that table below the figure's
// node count is node n of the figure in depth-first order, except where a character names another tree
// (Torvo's element 22 is his 74-node form, Kipo's element 1 his second figure) or a separate model there
// (upgrade items, fishing gear). Actions pair a figure with a motion of as many tracks as it has nodes;
// the actions listed by ContentActionNodes use the 74-node or the one-node figure instead.
#pragma once
#include <cstdint>
#include <string>

struct ACTION;
struct MOTION;
struct OBJECT;
struct TEXLIST;

// The kind of record an export's elements are.
enum class ContentKind : uint8_t {
    kObjects,   // OBJECT* array
    kModels,    // MODEL* array
    kMotions,   // MOTION* array
    kActions,   // ACTION* array
    kTexLists,  // TEXLIST* array
    kLands,     // LANDTABLE* array, one per act
    kPoints,    // pointers to VECTOR arrays
    kMaterials, // pointers to MATERIAL arrays
    kPairs,     // pointers to {OBJECT*, MOTION*} records
    kLand,      // one LANDTABLE
    kTexList,   // one TEXLIST
    kUvArrays,  // three pointers to 24 {s16 u, v} entries, then null
};

struct ContentExport {
    const char* module; // factory name
    const char* name;   // export name
    ContentKind kind;
    int32_t count; // elements (1 for the single-record kinds)
};

// The manifest: every export of every module, in module order. `count` receives the number of rows.
const ContentExport* GetContentManifest(int32_t* count);

// The table of export `name` of module `module` (both exact), or null when the module has no such export.
void* GetModuleContent(const char* module, const std::string& name);

// Elements of that export (0 when there is no such export).
int32_t GetModuleContentCount(const char* module, const std::string& name);

// The archive of texture list n of a texture-list export: element n of "___KUV00_TEXLISTS" is
// "KUV00_TEX<n>"; a single-list export's archive is its own name. Empty for another kind of export.
std::string ModuleTexListArchive(const ContentExport& e, int32_t n);

// The node count of the tree that action `index` of the character's actions table uses (character ids
// 0, 2, 3, 5, 6, 7), or 0 for another character.
int32_t ContentActionNodes(int32_t character, int32_t index);

// Linked data of the program (not in a module): a motion of `nodes` tracks (variant changes it), a one-node
// model, a texture list of the named archive and the land of a level and act without a module table.
MOTION* GetLinkedMotion(int32_t nodes, int32_t variant);
OBJECT* GetLinkedObject(int32_t variant);
// The linked model of the floor piece the fight against Q408 stands on: a slab whose top is its origin.
inline constexpr int32_t kLinkedFightFloor = 4126;
TEXLIST* GetLinkedTexList(const char* archive);
// Textures of the common object list "OBJ_REGULAR" (58 the drop shadow, 59 and 60 the save point's lamp,
// 78-94 the upgrade items' glow and rings, up to 98 the item icons).
inline constexpr uint32_t kCommonObjectTextures = 99;
// Textures of character 2's race list "KIPO_RACE" (the bar, two markers, the banner words, the vehicle's
// mark).
inline constexpr uint32_t kRaceTextures = 12;
// Character 7's own list and the fishing list.
inline constexpr uint32_t kDunmoTextures = 38;
inline constexpr uint32_t kFishingTextures = 65;
// The item effects' lists: the barrier shell's frames, the thunder spark model's and quad's looks, the
// invincibility sparkle's frames (the invincibility body has one picture).
inline constexpr uint32_t kBarrierFrames = 15;
inline constexpr uint32_t kThunderSparkLooks = 3;
inline constexpr uint32_t kThunderQuadLooks = 8;
inline constexpr uint32_t kSparkleFrames = 8;
// Character 5's effect list "LIRRA_EFF" (its sparkle and the dizzy star's two frames) and the pursuing
// robot's list "KLONKET".
inline constexpr uint32_t kLirraEffectTextures = 4;
inline constexpr uint32_t kPursuerTextures = 29;
// Character 6's shot and trail, effect (muzzle, sparks, booster flame 8 to 11) and clock lists.
inline constexpr uint32_t kQ408BeamTextures = 14;
inline constexpr uint32_t kQ408EffectTextures = 12;
inline constexpr uint32_t kQ408TimeTextures = 14;
// Frames of the motion of character 5's companion bird.
inline constexpr int32_t kBirdFrames = 16;

// Character 5's companion bird: a ten-node tree and its kBirdFrames-frame wing motion; always the same
// record.
ACTION* GetLinkedBirdAction();

// A linked figure of `nodes` nodes (the robots' trees, the cutscenes' props); the same arguments give the
// same tree.
OBJECT* GetLinkedFigure(int32_t nodes, int32_t variant);

// A linked tree whose root has five siblings, each with one child (a cutscene set whose parts are cut off
// and put back).
OBJECT* GetLinkedSceneTree(int32_t variant);
