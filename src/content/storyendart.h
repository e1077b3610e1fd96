// The built-in content of the last cutscenes of Brudo's and Q408's stories: the event actions their scenes
// play (a character's body or an event model with a motion of the action's length), the texture lists
// their headers load, the memory pictures, the recorded paths and the recorded pad input of Q408's fall.
//
// Linked data: built on the first request and kept for the process. The texture lists are constant
// records (an event header names them before anything runs). Deterministic: the same request gives the
// same data on every run.
#pragma once

#include <cstdint>

struct ACTION;
struct EventPadRecord;
struct EventSprite;
struct ScriptMovePath;
struct SpriteRecord;
struct TEXLIST;

// The scenes' own archives, in the order of StoryEndArchiveName.
enum : int32_t {
    kEndListLight,    // "FK_LIGHT"
    kEndListGemWhite, // "M_JQ_WHITE" ... the six gems
    kEndListGemBlue,
    kEndListGemGreen,
    kEndListGemPurple,
    kEndListGemSky,
    kEndListGemYellow,
    kEndListQ408,
    kEndListOanu,
    kEndListHovrik,
    kEndListTorvo,
    kEndListGrauvik,
    kEndListLirra,
    kEndListKipo,
    kEndListBird1,    // "VER1_WING"
    kEndListBird2,    // "VER2_WING"
    kEndListMemoryC3, // "ICM00C3", four pictures
    kEndListMemoryC5, // "ICM00C5"
    kEndListMemoryC7, // "ICM00C7"
    kEndListWreck,    // "EV_Q407KAI"
    kEndListWingT,    // "WING_T"
    kEndListWingP,    // "WING_P"
    kEndListGemRed,   // "M_JQ_RED"
    kEndListNyru,     // "NYRU0"
    kEndListCount,
};
// The constant texture lists of those archives (entries filled when a header loads them).
extern TEXLIST StoryEndLists[kEndListCount];
// List n, or null outside the table.
TEXLIST* StoryEndList(int32_t n);
// The archive name of list n, or null outside the table.
const char* StoryEndArchiveName(int32_t n);
// Pictures of "ICM00C3".
inline constexpr int32_t kMemoryC3Pictures = 4;

// The scenes' event actions, each a model with a motion of the length its name gives.
enum class EndAct : int32_t {
    // Brudo's B1-B16 on entry 0 of his objects.
    kB1,
    kB2,
    kB3,
    kB4,
    kB5,
    kB6,
    kB7,
    kB8,
    kB9,
    kB10,
    kB11,
    kB12,
    kB13,
    kB14,
    kB15,
    kB16,
    // Oanu's O1-kO5, the four gems J1-J4 (white, blue, green, purple) and the light model's L1.
    kO1,
    kO2,
    kO3,
    kO4,
    kO5,
    kJ1,
    kJ2,
    kJ3,
    kJ4,
    kL1,
    // Q408's on entry 0 of his objects.
    kQ16a,
    kQ16b,
    kQ30a,
    kQ30d,
    kQ30e,
    kQ32,
    kQ40b,
    kQ40c,
    kQ60,
    kQ160a,
    kQ160b,
    kQ2,
    // Torvo's, Kipo's and Lirra's.
    kT8,
    kT15a,
    kT15b,
    kT15c,
    kT16,
    kT60,
    kK30,
    kK32,
    kL25,
    kL30a,
    kL30b,
    kL32a,
    kL32b,
    kL32c,
    kL32d,
    // The wrecked Q-407's, the two birds' of the ending and the bird of the deck.
    kP29,
    kP59,
    kP90,
    kWingT60,
    kWingT30,
    kWingP30,
    kVer1Wing32,
    kCount,
};
// The action, or null when its model cannot be had.
ACTION* GetEndAction(EndAct a);
// Its motion length in frames.
int32_t EndActionFrames(EndAct a);

// Recorded paths: 0x095's sparkle rising from Brudo (relative), Kipo's two flights (240 and 200 points)
// and Q408's walk-off (200) on the deck, Q408's fall (195, looped) and the bird's flights (32 and 59,
// absolute, from the wreck's place).
enum class EndPath : int32_t {
    kSparkle,
    kKipoUp,
    kKipoAway,
    kQ408Away,
    kFall,
    kBirdCircle,
    kBirdAway,
    kCount
};
const ScriptMovePath* GetEndPath(EndPath p);
inline constexpr int32_t kFallPathPoints = 195;

// The recorded input of Q408's fall: 594 entries, button bit 2 held, the stick forward.
const EventPadRecord* GetFallPadRecord();
inline constexpr uint32_t kFallPadEntries = 594;

// The memory pictures as full-screen sprites ("ICM00C3" with its four frames, the others' frame 0).
SpriteRecord* GetMemorySpriteC3();
SpriteRecord* GetMemorySpriteC5();
SpriteRecord* GetMemorySpriteC7();
// The glint of Brudo's ending (a small cluster of sparkles).
const EventSprite* GetEndingGlint();
