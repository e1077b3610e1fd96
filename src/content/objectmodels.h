// The built-in models of the common set objects: rings, springs, dash panel and dash ring, jump panels
// with their digits and landing flash, spikes and iron balls, and the texture lists their sprites use.
// Box models made once on the first request and kept for the process (linked data, never freed).
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;
struct TEXLIST;

enum class SetObjectModel : int32_t {
    kRing,       // the ring, upright about its centre: one node and one model, drawn at one go
    kSpringBase, // "O SPRING": base, coil (its position is the coil's offset), top (the top's offset)
    kSpringCoil,
    kSpringTop,
    kSpringBBase, // "O SPRING B": the same three parts, its top placed from the coil's offset
    kSpringBCoil,
    kSpringBTop,
    kSpringHBase, // "O SPRING H": base and the plate on its face
    kSpringHPlate,
    kDashRing,  // the dash ring's hoop, facing +z
    kJumpPanel, // the panel plate
    kJumpDigit, // the digit quad above the plate (drawn with the digit's own list)
    kSpikeTile, // one 15 x 15 tile of a spike bed
    kSpike,     // one spike on a tile
    kIronPivot, // the swinging ball's pivot
    kIronBall,  // both iron balls
    kChainLink, // a link of the swinging ball's chain
    kHuntPiece, // a gem of the hunt, a box standing on a corner
};

// The model tree, never null.
OBJECT* GetSetObjectModel(SetObjectModel which);

// The dash panel's animated plate (a looping motion over its tree).
ACTION* GetDashPanelAction();

// Texture lists loaded with the common object set: the ring sparkle's, a jump-panel digit's (1-9) and
// the landing flash's frame (0-4). Null for other numbers.
TEXLIST* GetRingSparkleTexList();
TEXLIST* GetJumpDigitTexList(int32_t digit);
TEXLIST* GetJumpFlashTexList(int32_t frame);
// The item effects' lists, also loaded with the object set, one texture each: the barrier shell's frame
// (0-14), the thunder spark model's look (0-2) and its quad's (0-7), the invincibility body, the
// invincibility sparkle's frame (0-7). Null for other numbers or while the set is not loaded.
TEXLIST* GetBarrierTexList(int32_t frame);
TEXLIST* GetThunderSparkTexList(int32_t look);
TEXLIST* GetThunderQuadTexList(int32_t look);
TEXLIST* GetInvincibilityTexList();
TEXLIST* GetSparkleTexList(int32_t frame);
