// The stadium's props and course objects: the bowing and cheering creature figures, the start mark, the
// small screen, the islet, the two flowers, the waving flag, the coconut, the palm, the entry button's
// top and stand, course 4's box (with its inner action, whose node 0 carries the thing that pops out)
// and popped thing, the three toys, the light board's frame and eight lamps with the pictures' colours,
// and the race's sky. Linked data: built on first use and kept for the process; deterministic.
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;

inline constexpr int32_t kRaceBowFrames = 21;
inline constexpr int32_t kRaceCheerFrames = 16;
inline constexpr int32_t kRaceFlagFrames = 60;
inline constexpr int32_t kRaceBoxFrames = 90;
inline constexpr int32_t kRaceLamps = 8;
// The stadium archive's water picture (the scrolled water strips).
inline constexpr uint32_t kRaceWaterTexture = 1;
// The light board's pictures in the stadium archive: 18 to 33.
inline constexpr uint32_t kRaceLampFirstTexture = 18;
inline constexpr uint32_t kRaceLampTextures = 16;
// Pictures of the stadium archive ("OBJ_AL_RACE"): the land's and the light board's.
inline constexpr uint32_t kRaceStadiumTextures = kRaceLampFirstTexture + kRaceLampTextures;
// Pictures of the sky's archive ("BG_AL_RACE02").
inline constexpr uint32_t kRaceSkyTextures = 2;

// Which flower.
enum : int32_t { RaceFlowerWhite = 0, RaceFlowerPurple = 1 };

ACTION* RaceBowAction();
ACTION* RaceCheerAction();
ACTION* RaceFlagAction();
OBJECT* RaceStartMarkObject();
OBJECT* RaceSmallScreenObject();
OBJECT* RaceIsletObject();
OBJECT* RaceFlowerObject(int32_t kind);
OBJECT* RaceCoconutObject();
OBJECT* RacePalmObject();
OBJECT* RaceButtonTopObject();
OBJECT* RaceButtonStandObject();
// One wing of the butterfly (a thin plate reaching out along +x).
OBJECT* RaceWingObject();
// Course 4's box: the box's own action and the inner action (the same length; node 0 rises out).
ACTION* RaceBoxAction();
ACTION* RaceBoxInnerAction();
OBJECT* RacePoppedObject();
// Toy kind 3 watering can, 4 bugle, 5 scoop; null otherwise.
OBJECT* RaceToyObject(int32_t kind);
// The light board's frame and its lamp 0-7 (null outside).
OBJECT* RaceBoardObject();
OBJECT* RaceLampObject(int32_t lamp);
// The colour (ARGB) of the stadium archive's picture n: the light board's lit and dark pictures 18-33,
// a neutral grey for the others.
uint32_t RaceStadiumPictureColour(uint32_t n);
OBJECT* RaceSkyObject();
