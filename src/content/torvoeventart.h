// The built-in content of Torvo's story cutscenes: his event actions (his figure, the tree of his own
// actions, paired with motions of the lengths the scripts time their beats by), motions of a
// given length for other cast members' trees, the biplane's body and propeller, the station picture's
// screen frame and the texture archives the events' headers load. Linked data: built on the first request
// and kept for the process. Deterministic.
#pragma once
#include <cstdint>

struct ACTION;
struct MOTION;
struct OBJECT;
struct SpriteAnimEntry;

inline constexpr int32_t kPlaneBodyFrames = 45;
inline constexpr int32_t kPlanePropellerFrames = 5;

// A cast member's event action (characters 0 Torvo, 2 Kipo, 3 Brudo: the figure of his own actions) whose
// motion lasts `frames` frames (variant picks its sway); the same arguments give the same record. Null for
// another character or when the character module has no figure.
ACTION* GetCharacterEventAction(int32_t character, int32_t frames, int32_t variant);
ACTION* GetTorvoEventAction(int32_t frames, int32_t variant);
// The tree of `model` (a prop's or a character's own action) with a motion of `frames` frames for as
// many tracks as the model's motion has; the same arguments give the same record; null for a null model.
ACTION* GetEventActionOn(const ACTION* model, int32_t frames, int32_t variant);

// The gems of the story (0 purple, 1 white, 2 blue, 3 green): a cut stone with a motion of `frames` frames;
// null for another gem.
inline constexpr int32_t kGemKinds = 4;
enum : int32_t { GemPurple = 0, GemWhite = 1, GemBlue = 2, GemGreen = 3 };
ACTION* GetGemAction(int32_t gem, int32_t frames);

// Lirra's small bird: a three-node figure with a wing beat of `frames` frames; the same arguments give the
// same record.
ACTION* GetBirdAction(int32_t frames);

// A motion of `frames` frames for a tree of `nodes` nodes; the same arguments give the same record.
MOTION* GetEventMotion(int32_t nodes, int32_t frames, int32_t variant);

struct TorvoEventArt {
    ACTION* planeBody;             // kPlaneBodyFrames frames: the wings' flutter
    ACTION* planePropeller;        // kPlanePropellerFrames frames: one turn of the blades
    SpriteAnimEntry* stationFrame; // a 640 x 480 frame over texture 0 of its list
};
const TorvoEventArt& GetTorvoEventArt();

// The texture archives of the events' headers that no other content writes, with their texture counts.
inline constexpr int32_t kTorvoEventArchiveCount = 22;
inline constexpr uint32_t kTorvoEventArchiveTextures = 4;
extern const char* const kTorvoEventArchives[kTorvoEventArchiveCount];
