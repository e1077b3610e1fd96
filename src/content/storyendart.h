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
    B1,
    B2,
    B3,
    B4,
    B5,
    B6,
    B7,
    B8,
    B9,
    B10,
    B11,
    B12,
    B13,
    B14,
    B15,
    B16,
    // Oanu's O1-O5, the four gems J1-J4 (white, blue, green, purple) and the light model's L1.
    O1,
    O2,
    O3,
    O4,
    O5,
    J1,
    J2,
    J3,
    J4,
    L1,
    // Q408's on entry 0 of his objects.
    Q16a,
    Q16b,
    Q30a,
    Q30d,
    Q30e,
    Q32,
    Q40b,
    Q40c,
    Q60,
    Q160a,
    Q160b,
    Q2,
    // Torvo's, Kipo's and Lirra's.
    T8,
    T15a,
    T15b,
    T15c,
    T16,
    T60,
    K30,
    K32,
    L25,
    L30a,
    L30b,
    L32a,
    L32b,
    L32c,
    L32d,
    // The wrecked Q-407's, the two birds' of the ending and the bird of the deck.
    P29,
    P59,
    P90,
    WingT60,
    WingT30,
    WingP30,
    Ver1Wing32,
    Count,
};
// The action, or null when its model cannot be had.
ACTION* GetEndAction(EndAct a);
// Its motion length in frames.
int32_t EndActionFrames(EndAct a);

// Recorded paths: 0x095's sparkle rising from Brudo (relative), Kipo's two flights (240 and 200 points)
// and Q408's walk-off (200) on the deck, Q408's fall (195, looped) and the bird's flights (32 and 59,
// absolute, from the wreck's place).
enum class EndPath : int32_t { Sparkle, KipoUp, KipoAway, Q408Away, Fall, BirdCircle, BirdAway, Count };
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
