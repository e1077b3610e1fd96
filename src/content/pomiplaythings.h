// The garden creatures' playthings: toy and instrument models held at the hands or worn as an overlay,
// the book, the bubble sprite, the drawing texture list's archive and its pictures, the garden sound
// names of the sound test and the jingle files it plays. Linked data: built once, never freed.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpriteRecord;

// The playthings by kind.
enum : int32_t {
    ThingCrayon = 0,
    ThingRattle,
    ThingBroom,
    ThingToySix,
    ThingPogo,
    ThingDoll,
    ThingCar,
    ThingSoapPot,
    ThingWand,
    ThingBook,
    ThingBell,
    ThingMaraca,
    ThingDrumStick,
    ThingDrum,
    ThingFlute,
    ThingCastanets,
    ThingTrumpet,
    ThingCymbal,
    ThingTambourine,
    kPlayThings,
};

// The chunk model of a plaything for a body node or overlay (the crayon's for a kind outside).
OBJECT* PomiPlayThingModel(int32_t thing);
// The book: the back cover (root), the page block, the front cover and a loose page, the last two hinged
// on the spine; its page motion poses it by the page frame: closed at 0, the front cover swung open by
// frame 15, the loose page turned over by frame 23.
inline constexpr uint32_t kBookOpenFrame = 15;
inline constexpr uint32_t kBookLastFrame = 23;
inline constexpr int32_t kBookNodes = 4;
inline constexpr int32_t kBookFrontNode = 2;
inline constexpr int32_t kBookPageNode = 3;
OBJECT* PomiBookModel();
MOTION* PomiBookMotion();

// The soap bubble's sprite (one frame, on the garden's common list).
SpriteRecord* PomiBubbleSprite(TEXLIST* list);

// The archive of the creatures' ground drawings and its picture count (codes 0..16).
inline constexpr const char* kDrawingArchive = "AL_DRAWING";
inline constexpr uint32_t kDrawingPictures = 17;

// The garden sound test's names of sounds 600..698 ("" outside) and the jingle files 0..12.
inline constexpr int32_t kGardenSoundNames = 99;
inline constexpr int32_t kGardenJingles = 13;
const char* GardenSoundName(int32_t n);
const char* GardenJingleName(int32_t n);
