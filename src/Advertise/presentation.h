// Menu screen 11, the self-running presentation: a timeline of 46 sprite entries of "ava_inetdemo"
// (two full-screen pictures, blinking markers, ring bursts, turning icons, sliding captions and streaks
// toward the centre) against music track 55. It leaves for its next screen when the track has ended,
// when START is pressed once the menu textures are ready, or on its 5002nd running frame. Its creator
// and freer are in menuroot.h (the screen table); no menu choice leads to it.
//
// Game thread only; the timeline runs by the screen's frame counter, never by the clock.
#pragma once
#include <cstdint>

struct TEXLIST;

// One entry of a sprite timeline. Flag bits as the names say; bits 1 to 3 all set draw a single sprite
// at texture size.
enum : uint32_t {
    kTimelineDrawn = 0x001,         // drawn from the texture list (clear: only a ring burst draws)
    kTimelineAnimated = 0x002,      // the sprites advance by (t / period) mod 3
    kTimelinePicture = 0x004,       // a full-screen picture of eight tiles from the sprite
    kTimelineBlink = 0x008,         // the second sprite blinks over the period
    kTimelineRelativeStart = 0x010, // the start frame counts from the previous entry's start
    kTimelineRelativePlace = 0x020, // the points count from the previous entry's end point
    kTimelineNoOffset = 0x040,      // the second sprite sits on the first, not beside it
    kTimelineStreaks = 0x080,       // period copies streak toward the screen centre
    kTimelineRotated = 0x100,       // drawn turned through the late-draw queue
    kTimelineRingBurst = 0x200,     // period rings grow from the entry's scale
    kTimelineZoom = 0x400,          // the picture zooms in about the centre while it fades in
};

struct SpriteTimelineEntry {
    uint32_t flags;
    int32_t sprite, secondSprite; // second -1: none
    float startX, startY, endX, endY;
    float depthOffset;
    float startScaleX, startScaleY, endScaleX, endScaleY;
    int32_t rotation; // 16-bit angle
    int32_t startFrame, fadeInFrames, moveFrames, fadeOutFrames;
    uint32_t startColour, middleColour, endColour; // ARGB
    int32_t period;                                // animation step, blink half-period, streak or ring count
};

// The presentation's timeline (46 entries) and the frame its last entry ends on.
const SpriteTimelineEntry* PresentationTimeline(int32_t* count);
inline constexpr int32_t kPresentationTimelineEnd = 1330;

// Draws the entries alive at `frame` from `list` (the current 2D list), each colour multiplied by
// `fade` (the screen's fade colour), at `baseDepth` plus each entry's offset. Returns how many entries
// drew.
int32_t DrawSpriteTimeline(TEXLIST* list, int32_t frame, uint32_t fade, float baseDepth,
                           const SpriteTimelineEntry* entries, int32_t count);

// The eight 256-unit tiles of a full-screen picture, sprites first .. first + 7 of the current list, at
// (0, 0), (0, 256), (256, 0), (256, 256), (512, 0), (512, 128), (512, 256), (512, 384) of the 640 x 480
// frame in the current 2D colour; zoomed: each corner moved toward (cx, cy) by the factors and the tiles
// scaled by them. The display-frequency screen's test picture is drawn this way too.
void DrawEightTiles(uint32_t first, float depth);
void DrawEightTilesZoomed(float cx, float cy, float fx, float fy, uint32_t first, float depth);

// Per channel: a + (b - a) t with each channel clamped to 0..255; a x b / 255.
uint32_t LerpColorClamped(uint32_t a, uint32_t b, float t);
uint32_t MultiplyColors(uint32_t a, uint32_t b);

// What the tests read: the screen exists, its fade state and sub-state (0 start, 2 running, 3 done),
// its frame counter and how many timeline entries drew in the last display.
struct PresentationView {
    bool exists = false;
    int32_t state = 0;
    int32_t subState = 0;
    int32_t counter = 0;
    int32_t entriesDrawn = 0;
};
PresentationView GetPresentationView();
