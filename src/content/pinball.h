// The built-in models of the pinball tables' flippers, kickers and stoppers: box shapes placed about each
// object's pivot, a normal and a lit colour where the object flashes, and the slings' moving land.
// Built once, kept for the process; no random numbers.
#pragma once
#include <cstdint>

#include "objects/pathsample.h"

#include "lib3d/types.h"

struct SpriteRecord;
struct UvScrollEntry;

// Index of the left and right member of a pair; normal and lit member of a flash pair.
enum : int32_t { PinballLeft = 0, PinballRight = 1 };
enum : int32_t { PinballUnlit = 0, PinballLit = 1 };

// The flippers' rest angles (16-bit units): the blades' turn from +x about y, built into their models.
inline constexpr int32_t kFlipperRestLeft = -7008, kFlipperRestRight = 0x9B60;

struct PinballArt {
    MODEL* flippers[2];        // left, right: the blade along +x (left) or -x (right) from the pivot
    MODEL* slings[2][2];       // side, then unlit and lit
    OBJECT* slingLand[2];      // the slings' land, by side
    MODEL* bumpers[2];         // unlit, lit
    MODEL* postBase[2];        // the centre post's base, unlit and lit
    MODEL* post;               // the centre post that rises out of it
    MODEL* stopperFrames[2];   // the side stoppers' frame, unlit and lit
    MODEL* stopperFlaps[2];    // the side stoppers' flap, unlit and lit
    MODEL* reels[3];           // the slot machine's reels, drums about x
    MODEL* lineLamps[5][3];    // the slot machine's win-line lamps, three per line 0-4
    MODEL* banks[2][2];        // drop-target banks: narrow and wide, then normal and blinking
    MODEL* targets[2];         // one drop target, narrow and wide
    MODEL* ramp;               // the ramp lift's flap
    MODEL* laneLamps[2];       // a rollover lane's lamp, unlit and lit
    MODEL* obstacle;           // the pop-up obstacle
    MODEL* wallPanels[3];      // the obstacles' wall: left, middle, right
    MODEL* fountain;           // a ring fountain's nozzle
    MODEL* sparks[2];          // its two particle models
    MODEL* statusLamps[3];     // the status lamps A, B and C
    MODEL* rollers[3][6];      // "RollUpR" (six parts), "RollUpL" (two), "RollDownL" (three)
    MODEL* vessips[5];         // the Vessip by the capture count 1-5
    MODEL* orbisks[5];         // the Orbisk by the capture count 1-5
    MODEL* transportRider;     // the piece that rides ahead of the ball on transport path 2
    MODEL* transportStay;      // the piece that waits at the end of paths 0 and 1
    MODEL* mullos[5];          // "MulloPach", "MulloWalk", "MulloFish", "MulloSlee", and the hatched creature
    MODEL* mulloEgg[2];        // the egg whole and its opened shell
    MODEL* diceFaces[6];       // "Saico", one model per face
    SpriteRecord* star;        // eight frames: "Loop"'s stars and "BigStar"
    MODEL* neons[3];           // neon models A ("StarNeon"), B ("YajiNeon"), C ("Densyoku", two lit faces)
    MODEL* walkingEgg;         // "SitaAlEgg" and "UeAlEgg"
    MODEL* gate;               // "BanjuDoor"
    OBJECT* cardStrips[7];     // "CardUV": one panel a strip
    MODEL* neonPanels[3];      // "Neon"'s three panels
    OBJECT* wallPanels6[6][3]; // "Neonkabe": six panels of three models, each one quad with texture points
    MODEL* arrows[4];          // "KazariYaji"'s four frames
    MODEL* ornaments[22];      // "Tanemono"'s twenty-two frames
    UvScrollEntry* cardStripScroll; // one entry a strip, with its coordinate count and steps
    OBJECT* rollerLand[3];          // their land, same order
};
inline constexpr int32_t kPinballRollerParts[3] = {6, 2, 3};
const PinballArt& GetPinballArt();

// The first table's ramp lifts' paths: up the ramp, then the long way back to the felt.
// The second table's four transport paths follow (ids 0-3).
enum class PinballPath : int32_t {
    kRampLeft,
    kRampRight,
    kReturnLeft,
    kReturnRight,
    kTransport0,
    kTransport1,
    kTransport2,
    kTransport3,
    kEggLower,
    kEggUpper
};
inline constexpr float kEggLoopLengths[2] = {1114.0f, 1844.0f};
inline constexpr float kTransportLengths[4] = {1.0f, 7708.0f, 7652.0f, 367.0f};
// Where each transport path starts (its entry sensor) and ends (its exit).
inline constexpr VECTOR kTransportStarts[4] = {{-518.0f, -240.0f, -120.0f},
                                               {530.0f, 420.0f, -240.0f},
                                               {520.0f, 520.0f, 160.0f},
                                               {-568.0f, -240.0f, -3.0f}};
inline constexpr VECTOR kTransportExits[4] = {{605.0f, 500.0f, -70.0f},
                                              {-527.5f, -150.0f, -61.0f},
                                              {456.0f, 500.0f, -68.0f},
                                              {-640.0f, -216.4f, 121.5f}};
// The first table's felt (and the apron that carries its plane on): its height at z. It falls from 30 at
// z -40 by 0.08 a unit of z toward the drain.
inline constexpr float PinballFeltHeight(float z) {
    return 30.0f - 0.08f * (z + 40.0f);
}
inline constexpr float kRampLeftLength = 78.0f, kRampRightLength = 76.0f;
inline constexpr float kReturnLeftLength = 1243.0f, kReturnRightLength = 1285.0f;
// The lifts' places on the first table: their gates (61.5 below, 15 ahead) stand on the felt in the
// middle of the table, their paths start at the gates and the returns end above the inlanes over the
// flippers, high enough that the ball let go there falls to the felt (below 35) through its lift's jackpot
// sensor. Below the left end lies open felt between that side's obstacle and its sling, below the right
// end open felt beside the right sling over the right flipper, both clear of the slot machine, so the ball
// lands on the felt and rolls on down to its flipper.
inline constexpr VECTOR kRampLiftLeft{-15.0f, 84.7f, 30.0f};
inline constexpr VECTOR kRampLiftRight{12.0f, 84.7f, 30.0f};
inline constexpr VECTOR kReturnEndLeft{-56.0f, 60.0f, 88.0f};
inline constexpr VECTOR kReturnEndRight{48.0f, 60.0f, 88.0f};
// Each lift's jackpot sensor: on the fall from its return's end, this far below the end.
inline constexpr float kJackpotDrop = 15.0f;
const PathRecord* GetPinballPath(PinballPath which);

// The slot-result show's art: per symbol its pieces (models and their places on the show's plane, in
// its units) with the sparkle size, the growing model, and the sparkle sprite of eight frames.
inline constexpr int32_t kSlotResultMaxPieces = 11;
inline constexpr int32_t kSlotResultPieceCounts[6] = {9, 7, 8, 10, 8, 11};
struct SlotResultPiece {
    MODEL* model;
    float x, y;
    float sparkleSize;
};
struct SlotResultArt {
    SlotResultPiece pieces[6][kSlotResultMaxPieces];
    MODEL* grow;
    SpriteRecord* sparkle;
};
const SlotResultArt& GetSlotResultArt();

// The second table's cards: a model per value (0-8), the held cards' faces (a sprite of nine frames),
// the hands' names (six frames, by rank) and the spin sparks (eight frames).
struct PinballCardArt {
    MODEL* cards[9];
    SpriteRecord* faces;
    SpriteRecord* handNames;
    SpriteRecord* spark;
};
const PinballCardArt& GetPinballCardArt();

// "CardUV"'s strips: place, texture points, u and v steps per tick.
struct CardStrip {
    VECTOR position;
    int16_t uvCount;
    int16_t du, dv;
};
inline constexpr CardStrip kCardStrips[7] = {
    {{-550.0f, 0.0f, 30.0f}, 44, 0, 2},    {{-550.0f, -150.0f, 30.0f}, 20, 0, 2},
    {{530.0f, 440.0f, -90.0f}, 16, 0, 2},  {{540.0f, 560.0f, 0.0f}, 8, 2, 0},
    {{540.0f, 520.0f, 0.0f}, 8, 0, 2},     {{530.0f, 630.0f, 150.0f}, 20, 0, -2},
    {{0.0f, 200.0f, -2470.0f}, 12, 0, -8},
};
