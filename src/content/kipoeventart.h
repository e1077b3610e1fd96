// The built-in content of Kipo's story cutscenes: event actions for Torvo's and Kipo's figures (the
// figure of the character's standing action, paired with a motion of the length a script times its beat
// by) and for other trees of the scenes, the gems, and the texture archives the events' headers load that no
// other content writes. Linked data: built on the first request and kept for the process. Deterministic.
#pragma once
#include <cstdint>

struct ACTION;

struct OBJECT;
struct ScriptMovePath;

// The event action of character 0 (Torvo), 2 (Kipo), 3 (Brudo) or 7 (Dunmo) whose motion lasts `frames`
// frames; `variant` picks a second motion of the same length. The same arguments give the same record; null
// for another character or when the character module has no figure.
ACTION* GetKipoStoryAction(int32_t character, int32_t frames, int32_t variant);

// An action of `frames` frames for another tree of the scenes (a vehicle's model): the same arguments give
// the same record; null for a null tree.
ACTION* GetKipoSceneAction(OBJECT* tree, int32_t frames, int32_t variant);

// The gems Kipo's scenes show.
enum : int32_t { KipoGemPurple = 0, KipoGemWhite = 1, KipoGemRed = 2 };
// The gem turning and bobbing over `frames` frames; the same arguments give the same record.
ACTION* GetKipoGemAction(int32_t gem, int32_t frames);

// The biplane of Kipo's test flight: a tree of kBiplaneNodes nodes (the hull at the root, wings, struts,
// tail, wheels and propeller below it) whose last node is the cockpit seat the pilot's head is drawn at.
inline constexpr int32_t kBiplaneNodes = 13;
OBJECT* GetBiplaneTree();

// Grauvik's egg missile ("EGG_MISSILE"): a shell with a band, four fins and a nozzle, standing on its tail.
OBJECT* GetEggMissileTree();

// Grauvik's flying fortress seen from afar: a hull with decks, towers and a bridge.
OBJECT* GetDistantFortressTree();

// The recorded run of Kipo's dream (0x03E): from the ledge above the shore down along it, 200 points.
inline constexpr int32_t kDreamRunPoints = 200;
const ScriptMovePath* GetDreamRunPath();

// The glitter's recorded path after the sand-board descent (0x055): a spiral rising round the frog, from
// the point the path starts at (queued with the start as its offset), 240 points.
inline constexpr int32_t kGlitterPathPoints = 240;
const ScriptMovePath* GetGlitterPath();

// The archives of the events' headers written with the content, with their texture counts.
struct KipoEventArchive {
    const char* name;
    uint32_t textures;
};
inline constexpr int32_t kKipoEventArchiveCount = 18;
extern const KipoEventArchive kKipoEventArchives[kKipoEventArchiveCount];
