// The final battle's texture archives (level 19): the objects' list (the level list that the sea, the water
// surface and the city objects draw with), the body's list with the frame tables of its four animated
// slots, the breath lists of the two phases, the water bursts and the end effects. The level loads the
// first two with its lists; the battle director loads the rest when the fight starts. The content step
// writes all of them (through WriteTexListArchives), each entry a picture of its own.
#pragma once
#include <cstdint>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"

inline constexpr int32_t kNyru7ArtLevel = 19;

struct Nyru7Archive {
    const char* name;
    uint32_t textures;
};

inline constexpr char kNyru7ObjectArchive[] = "OBJ_NYRU7";
inline constexpr char kNyru7BodyArchive[] = "NYRU7_BODY";
inline constexpr char kNyru7BreathArchive[] = "NYRU7_0BREATH";
inline constexpr char kNyru7Breath2Archive[] = "NYRU7_0BREATH2ND";
inline constexpr char kNyru7WaterExpPatchArchive[] = "NYRU7_0WEXP_PTCHG";
inline constexpr char kNyru7WaterExpArchive[] = "NYRU7_0WATEREXP";
inline constexpr char kNyru7DeadPatchArchive[] = "NYRU7_0DEAD_PTCHG";
inline constexpr char kNyru7WakeArchive[] = "NYRU7_WAKE";

// The body list: twelve textures the body's materials name, then the four frame tables of the animated
// slots (table k, frame f at kNyru7BodyFrameTables + k * kNyru7BodyAnimFrames + f).
inline constexpr int32_t kNyru7BodyTextures = 12;
inline constexpr int32_t kNyru7BodyAnimSlots[4] = {3, 2, 9, 10};
inline constexpr int32_t kNyru7BodyAnimFrames = 4;
inline constexpr int32_t kNyru7BodyFrameTables = kNyru7BodyTextures;
inline constexpr uint32_t kNyru7BodyListTextures = kNyru7BodyTextures + 4 * kNyru7BodyAnimFrames;

// The objects' list: the sea, the water surface, then the city's looks and the splash's five frames.
inline constexpr uint32_t kNyru7ObjectTextures = 16;
inline constexpr uint32_t kNyru7SeaTexture = 0, kNyru7SurfaceTexture = 1, kNyru7ConcreteTexture = 2,
                          kNyru7RoadTexture = 3, kNyru7WindowTexture = 4, kNyru7BrickTexture = 5,
                          kNyru7CarTexture = 6, kNyru7FallTexture = 7, kNyru7PanelTexture = 8,
                          kNyru7TentacleTexture = 9, kNyru7SplashFirst = 10, kNyru7SplashFrames = 5;

// The breath list's entries: beam frames 1-8, break particles 9-18, launch and chain rings 19-34, the
// mouth glow 35-50, the spear glow 51-54.
inline constexpr uint32_t kNyru7BreathTextures = 64;

// The water-burst list the hit sequence and the boss's ambient effects draw their additive sprites from:
// the puff's 16 frames, the spark's flash in 8 frames, and three bubble looks.
inline constexpr int32_t kNyru7PuffFrames = 16, kNyru7FlashFirst = 16, kNyru7FlashFrames = 8,
                         kNyru7BubbleFirst = 24, kNyru7BubbleLooks = 3;
inline constexpr uint32_t kNyru7WaterExpTextures = kNyru7BubbleFirst + kNyru7BubbleLooks;

// The final form's list, loaded with the level: the wake's three sets of eight frames (base, medium,
// high), the spray's eight, the sparkle's two looks and the streak's two sets of two frames.
inline constexpr uint32_t kNyru7WakeBaseSet = 0, kNyru7WakeMediumSet = 8, kNyru7WakeHighSet = 16,
                          kNyru7WakeSpraySet = 24, kNyru7WakeSetFrames = 8, kNyru7SparkleLooks = 32,
                          kNyru7StreakSets = 34, kNyru7WakeTextures = 38;

inline constexpr Nyru7Archive kNyru7Archives[] = {{kNyru7ObjectArchive, kNyru7ObjectTextures},
                                                  {kNyru7BodyArchive, kNyru7BodyListTextures},
                                                  {kNyru7BreathArchive, kNyru7BreathTextures},
                                                  {kNyru7Breath2Archive, kNyru7BreathTextures},
                                                  {kNyru7WaterExpPatchArchive, 16},
                                                  {kNyru7WaterExpArchive, kNyru7WaterExpTextures},
                                                  {kNyru7DeadPatchArchive, 24},
                                                  {kNyru7WakeArchive, kNyru7WakeTextures}};

// The entry count of one of those archives, or 0 for any other name.
uint32_t Nyru7ArchiveTextures(const std::string& archive);

// Texture `entry` of one of those archives with global index `index` (an ARGB4444 twiddled square).
pvrwrite::ArchiveTexture Nyru7Texture(const std::string& archive, uint32_t index, uint32_t entry);
