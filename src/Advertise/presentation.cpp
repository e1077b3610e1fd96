/*
 * Plays a fixed sprite timeline as a menu screen and asks for the next screen when the music ends,
 * START is pressed or a frame limit is passed. The exec handler starts the fades and, when
 * StepMenuScreenFade returns true, runs a small sub-state machine whose counter is the animation's
 * only clock. The display handler hands that counter and the fade colour to DrawSpriteTimeline,
 * which works out place, scale and colour for each live entry; DrawEntry then picks the drawing
 * path from the flag bits. Both handlers share one record through g_screen. Positions stay in 640
 * x 480 units until the draw calls multiply them by the render scale.
 */
#include "Advertise/presentation.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/latesprite.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menushape.h"
#include "Advertise/screentask.h"
#include "Advertise/sprite2d.h"
#include "angleutil.h"
#include "lib3d/drawstate.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "task.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int32_t kPresentationScreen = 11;
constexpr int32_t kTaskLevel = 3;
// The entries' offsets of -4 to -10 are added to this, so they lie between 5396 and 5390, and a
// second sprite 0.1 lower still.
constexpr float kBaseDepth = 5400.0f;
constexpr int32_t kPresentationMusic = 55;
constexpr int32_t kMusicFinished = 5;
constexpr int32_t kFrameLimit = 5000; // the counter before its increment may reach this, no more
constexpr uint32_t kStartButton = 0x08;
constexpr const char* kListName = "ava_inetdemo";

// Nothing here sets 1, so the display's test for <= 1 matches the start state alone.
enum : int32_t { kSubStart = 0, kSubRunning = 2, kSubDone = 3 };

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu, kClearWhite = 0x00FFFFFFu;
constexpr uint32_t kTopLeft = 0, kCentre = 4; // sprite anchors
constexpr float kCentreX = 325.0f, kCentreY = 240.0f;
constexpr float kStreakFadeRadius = 64.0f, kStreakEndScale = 64.0f;
constexpr float kZoomStartScale = 0.16f;
constexpr int32_t kRingSpacing = 8;
constexpr uint32_t kRingSprite = 11;
// DrawEntry compares against the whole mask. Any one of these bits alone has its own meaning, so
// testing for a non-zero result would catch pictures and blinking entries too.
constexpr uint32_t kSingleSprite = kTimelineAnimated | kTimelinePicture | kTimelineBlink;
constexpr float kSecondSpriteNearer = 0.1f;
// Width of a caption texture. At the flat scale of 1.3 the second half sits 256 x 1.3 = 332.8 to
// the right, the same distance as 2 x 166.4 for the turned captions.
constexpr float kTileStride = 256.0f;

// Tile i takes sprite first + i, so this order is tied to the order of the sprites in the list.
// The last column is cut into four tiles 128 apart instead of two 256 apart.
constexpr float kTiles[8][2] = {{0, 0},   {0, 256},   {256, 0},   {256, 256},
                                {512, 0}, {512, 128}, {512, 256}, {512, 384}};

// The fade code works on state, progress and tint; PresentationBody works on subState and counter.
struct PresentationRecord {
    int32_t state = kScreenIdle;
    int32_t backScreen = 0;
    int32_t nextScreen = 0;
    float depth = kBaseDepth;
    float progress = 0.0f;
    uint32_t tint = 0;
    int32_t subState = kSubStart;
    int32_t counter = 0;
};

ScreenTaskSlot<PresentationRecord> g_screen;
int32_t g_entriesDrawn = 0;

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

// The timeline --------------------------------------------------------------------------------------

SpriteTimelineEntry Entry(uint32_t flags, int32_t sprite, int32_t second, float x, float y, float depth,
                          float scaleX, float scaleY, int32_t start, int32_t in, int32_t move, int32_t out,
                          int32_t period) {
    // Start and end get the same point and scale, so an entry stands still at constant size unless
    // the caller changes its end values afterwards. The colours run from clear white to opaque and
    // back, which makes the fade-in and fade-out.
    return {flags,  sprite, second, x,  y,    x,   y,           depth,        scaleX,      scaleY, scaleX,
            scaleY, 0,      start,  in, move, out, kClearWhite, kOpaqueWhite, kClearWhite, period};
}

// The array size must equal the number of entries written: 2 pictures, 4 markers, 5 sections of 7
// (ring, icon, caption, 4 streaks) and 5 flat captions make 46. Order matters too, since relative
// entries refer to the one before them.
std::array<SpriteTimelineEntry, 46> BuildTimeline() {
    std::array<SpriteTimelineEntry, 46> t{};
    size_t n = 0;
    // The two pictures: the first for most of the timeline, the second zooming in at its end.
    t[n++] = Entry(kTimelineDrawn | kTimelinePicture, 3, -1, 0, 0, -4.0f, 1, 1, 0, 60, 900, 60, 0);
    // Starts at 960, the frame on which the first picture begins its fade-out (60 + 900), so the
    // two cross over. Its life of 60 + 150 + 160 = 370 frames ends at 1330, which is
    // kPresentationTimelineEnd.
    t[n++] = Entry(kTimelineDrawn | kTimelinePicture | kTimelineZoom, 44, -1, 0, 0, -10.0f, 1, 1, 960, 60,
                   150, 160, 0);
    // Four blinking markers.
    constexpr float kMarkers[4][2] = {{172, 128}, {172, 350}, {467, 128}, {467, 350}};
    // With a period of 50 the second sprite goes from opaque to clear and back every 100 frames,
    // on top of the first one.
    for (const auto& m : kMarkers)
        t[n++] = Entry(kTimelineDrawn | kTimelineBlink | kTimelineNoOffset | kTimelineRotated, 2, 1, m[0],
                       m[1], -8.0f, 20, 20, 0, 60, 900, 60, 50);
    // Five sections 163 frames apart: a ring burst, the section's icon, its caption 23 frames later
    // (sliding in from the right) and four streak sources at the markers.
    constexpr int32_t kSectionStart[5] = {20, 183, 346, 509, 672};
    constexpr int32_t kIcons[5] = {12, 14, 15, 13, 16};
    constexpr float kCaptionX[5] = {234, 310, 238, 242, 246};
    constexpr int32_t kCaptions[5][2] = {{20, 17}, {35, -1}, {32, 26}, {23, 29}, {41, 38}};
    constexpr float kCaptionSlide = 40.0f;
    for (int32_t s = 0; s < 5; ++s) {
        SpriteTimelineEntry ring = Entry(kTimelineRingBurst, static_cast<int32_t>(kRingSprite), -1, kCentreX,
                                         kCentreY, -6.0f, 8, 8, kSectionStart[s], 20, 3, 40, 4);
        ring.endScaleX = ring.endScaleY = 200.0f;
        // All three colours are equal so that the entry itself does not fade; each ring gets its
        // own fade from its size in DrawRingBurst.
        ring.startColour = ring.middleColour = ring.endColour = 0xB0FFFFFFu;
        t[n++] = ring;
        SpriteTimelineEntry icon = Entry(kTimelineDrawn | kTimelineRotated, kIcons[s], -1, kCentreX, kCentreY,
                                         -10.0f, 32, 32, kSectionStart[s], 20, 3, 40, 0);
        // The scale runs over the whole life of 63 frames, not just the move phase: at t = 21 the
        // icon is at 32 + 58 / 3, about 51.3.
        icon.endScaleX = icon.endScaleY = 90.0f;
        icon.middleColour = 0x90FFFFFFu;
        t[n++] = icon;
        // The start of 23 is relative to the entry just before, so the caption must directly
        // follow its icon. In the first section it begins at 20 + 23 = 43.
        SpriteTimelineEntry caption = Entry(
            kTimelineDrawn | kTimelineAnimated | kTimelineRotated | kTimelineRelativeStart, kCaptions[s][0],
            kCaptions[s][1], kCaptionX[s] + kCaptionSlide, 240, -8.0f, 166.4f, 20.8f, 23, 25, 80, 50, 4);
        // Only the end point moves back by the slide. The first caption fades in at x = 274, then
        // takes the 80 move frames to reach 234; halfway, at t = 65, it is at 254.
        caption.endX = kCaptionX[s];
        // Captions made of two sprites are held slightly transparent; the single one keeps the
        // opaque middle colour.
        if (kCaptions[s][1] >= 0) caption.middleColour = 0xB0FFFFFFu;
        t[n++] = caption;
        for (const auto& m : kMarkers)
            t[n++] = Entry(kTimelineDrawn | kTimelineStreaks | kTimelineRotated, 0, -1, m[0], m[1], -6.0f, 2,
                           2, kSectionStart[s] - 19, 20, 3, 40, 5);
    }
    // The five captions again, flat, one after another near the end of the first picture. Drawn plain,
    // their scale is the factor on the 256 x 32 caption textures (the turned ones give half sizes).
    constexpr int32_t kReprise[5] = {845, 867, 889, 911, 933};
    constexpr float kFlatScale = 1.3f;
    // Starts are 22 frames apart and each life is 5 + 15 + 10 = 30 frames, so neighbouring
    // captions overlap for 8 frames while one fades out and the next comes in.
    for (int32_t s = 0; s < 5; ++s)
        t[n++] = Entry(kTimelineDrawn | kTimelineAnimated, kCaptions[s][0], kCaptions[s][1], kCaptionX[s],
                       240, -8.0f, kFlatScale, kFlatScale, kReprise[s], 5, 15, 10, 4);
    return t;
}

const std::array<SpriteTimelineEntry, 46>& Timeline() {
    // Built on the first call and kept until the program ends, so the pointer given out by
    // PresentationTimeline stays valid.
    static const std::array<SpriteTimelineEntry, 46> timeline = BuildTimeline();
    return timeline;
}

// Drawing ---------------------------------------------------------------------------------------------

uint32_t Channel(uint32_t c, int shift) {
    return c >> shift & 0xFFu;
}

// Only the alpha byte changes, and the result is cut down to a whole number: alpha 0xB0 (176) with
// share 0.5 gives 88.
uint32_t WithAlphaScaled(uint32_t argb, float share) {
    const auto a =
        static_cast<uint32_t>(std::clamp(static_cast<float>(Channel(argb, 24)) * share, 0.0f, 255.0f));
    return a << 24 | (argb & 0x00FFFFFFu);
}

void PlainSprite(uint32_t sprite, float x, float y, float depth, float scaleX, float scaleY, uint32_t argb) {
    SetSprite2DColor(argb);
    DrawSprite2D(SpriteId(sprite, kCentre), x * Sx(), y * Sy(), depth, scaleX * Sx(), scaleY * Sy());
}

// The colour travels as an argument here, while PlainSprite sets it as the current 2D colour
// before drawing.
void TurnedSprite(TEXLIST* list, uint32_t sprite, float x, float y, float depth, float scaleX, float scaleY,
                  int32_t rotation, uint32_t argb) {
    DrawLateSpriteRotated(x * Sx(), y * Sy(), depth, scaleX * Sx(), scaleY * Sy(), rotation, list, sprite,
                          argb);
}

// Rings i = 0 .. period - 1, each starting 8 i frames into the entry and growing from the entry's current
// scale to its end scale; a ring fades out as it grows and is gone once it reaches the end scale.
void DrawRingBurst(TEXLIST* list, const SpriteTimelineEntry& e, int32_t t, int32_t life, float x, float y,
                   float scale, float depth, uint32_t argb) {
    // The frames left for growth once the rings' delays are taken off. With a life of 63 and 4
    // rings it is 63 - 32 = 31; a life too short for its rings draws nothing, which also keeps the
    // division below from a zero divisor.
    const int32_t growthFrames = life - kRingSpacing * e.period;
    if (growthFrames <= 0) return;
    // The starting scale passed in is already the entry's interpolated one and rises with t, so
    // the rate is worked out anew each frame. A ring still meets the end scale exactly at age
    // growthFrames.
    const float perFrame = (e.endScaleX - scale) / static_cast<float>(growthFrames);
    for (int32_t i = 0; i < e.period; ++i) {
        const int32_t age = t - kRingSpacing * i;
        if (age < 0) continue;
        const float s = scale + perFrame * static_cast<float>(age);
        if (s >= e.endScaleX) continue;
        // Alpha falls in proportion to size: at half the end scale the white has alpha 127, and an
        // entry colour of alpha 176 comes out as 176 x 127 / 255 = 87.
        const uint32_t c = MultiplyColors(argb, LerpColorClamped(kOpaqueWhite, kClearWhite, s / e.endScaleX));
        DrawLateSpriteAdditive(x * Sx(), y * Sy(), depth, s * Sx(), s * Sy(), list, kRingSprite, c);
    }
}

// Copies streaming from (x, y) toward the centre, growing toward the streak end scale and fading within
// the fade radius of the centre.
void DrawStreaks(TEXLIST* list, const SpriteTimelineEntry& e, uint32_t sprite, int32_t t, float x, float y,
                 float scale, float depth, uint32_t argb) {
    const float vx = kCentreX - x, vy = kCentreY - y;
    const float d = std::sqrt(vx * vx + vy * vy);
    // Frames for one trip at 4 units a frame. From the marker (172, 128) the distance is about
    // 189.6, so a trip takes about 47.4 frames. An entry placed on the centre has no trip and is
    // refused below.
    const float run = d / 4.0f;
    if (run <= 0.0f || e.period <= 0) return;
    // The y difference is negated because screen y grows downward while the angle is measured with
    // y upward.
    const int32_t angle = ToAngle16(std::atan2(-vy, vx));
    for (int32_t j = 0; j < e.period; ++j) {
        // The copies are spaced evenly along the trip and wrap back to the source on arrival, so r
        // stays in 0 up to but not including 1 and the stream has no gap.
        const float r =
            std::fmod(static_cast<float>(t) + static_cast<float>(j) * run / static_cast<float>(e.period),
                      run) /
            run;
        const float px = x + vx * r, py = y + vy * r;
        const float s = scale + (kStreakEndScale - scale) * r;
        const float left = d * (1.0f - r);
        const uint32_t c = left < kStreakFadeRadius ? WithAlphaScaled(argb, left / kStreakFadeRadius) : argb;
        if (e.flags & kTimelineRotated)
            TurnedSprite(list, sprite, px, py, depth, s, s, angle, c);
        else
            PlainSprite(sprite, px, py, depth, s, s, c);
    }
}

// One entry at time t of its life, at its point, scale and colour.
void DrawEntry(TEXLIST* list, const SpriteTimelineEntry& e, int32_t t, int32_t life, float x, float y,
               float scaleX, float scaleY, float depth, uint32_t argb) {
    // Entries without the drawn bit end here, so a ring burst must leave that bit clear or it
    // would be drawn as an ordinary sprite.
    if ((e.flags & kTimelineDrawn) == 0) {
        if (e.flags & kTimelineRingBurst) DrawRingBurst(list, e, t, life, x, y, scaleX, depth, argb);
        return;
    }
    SetTexList(list);
    // Must come before the picture test, because the picture bit is part of this mask and would
    // otherwise draw eight tiles.
    if ((e.flags & kSingleSprite) == kSingleSprite) {
        const auto sprite = static_cast<uint32_t>(e.sprite);
        if (e.flags & kTimelineRotated) {
            TurnedSprite(list, sprite, x, y, depth, scaleX, scaleY, e.rotation, argb);
        } else {
            SetSprite2DColor(argb);
            DrawSprite2D(SpriteId(sprite, kCentre), x * Sx(), y * Sy(), depth, Sx(), Sy());
        }
        return;
    }
    if (e.flags & kTimelinePicture) {
        SetSprite2DColor(argb);
        const auto first = static_cast<uint32_t>(e.sprite);
        if ((e.flags & kTimelineZoom) && t < e.fadeInFrames) {
            const float l = static_cast<float>(t) / static_cast<float>(e.fadeInFrames);
            // The picture first opens sideways as a thin band, then upward. With 60 fade-in
            // frames, t = 15 gives fx 0.5 and fy 0.16; t = 30 gives full width; t = 45 gives fy
            // 0.58.
            const float fx = l < 0.5f ? 2.0f * l : 1.0f;
            const float fy =
                l < 0.5f ? kZoomStartScale : kZoomStartScale + (1.0f - kZoomStartScale) * (l - 0.5f) * 2.0f;
            DrawEightTilesZoomed(kCentreX, kCentreY, fx, fy, first, depth);
        } else {
            DrawEightTiles(first, depth);
        }
        return;
    }
    // Animated sprites lie in runs of three in the list. With a period of 4, t = 0 to 3 shows the
    // first, 4 to 7 the second, 8 to 11 the third, and t = 12 the first again. The same step is
    // applied to the second sprite.
    const int32_t step = (e.flags & kTimelineAnimated) && e.period > 0 ? (t / e.period) % 3 : 0;
    const auto sprite = static_cast<uint32_t>(e.sprite + step);
    if (e.flags & kTimelineStreaks) {
        DrawStreaks(list, e, sprite, t, x, y, scaleX, depth, argb);
        return;
    }
    const bool turned = (e.flags & kTimelineRotated) != 0;
    if (turned)
        TurnedSprite(list, sprite, x, y, depth, scaleX, scaleY, e.rotation, argb);
    else
        PlainSprite(sprite, x, y, depth, scaleX, scaleY, argb);
    if (e.secondSprite < 0) return;
    const auto second = static_cast<uint32_t>(e.secondSprite + step);
    float sx = x;
    // A turned sprite's scale is half its size, so twice the scale is one full width; a plain
    // sprite's scale is a factor on the texture width.
    if ((e.flags & kTimelineNoOffset) == 0) sx += turned ? 2.0f * scaleX : kTileStride * scaleX;
    uint32_t c = argb;
    if ((e.flags & kTimelineBlink) && e.period > 0) {
        // A triangle wave: with period 50, t = 25 gives phase 0.5, t = 50 gives 1 (clear) and t =
        // 75 gives 0.5 again.
        const int32_t within = t % (2 * e.period);
        const float phase = within < e.period
                                ? static_cast<float>(within) / static_cast<float>(e.period)
                                : 1.0f - static_cast<float>(within - e.period) / static_cast<float>(e.period);
        c = MultiplyColors(c, LerpColorClamped(kOpaqueWhite, kClearWhite, phase));
    }
    if (turned)
        TurnedSprite(list, second, sx, y, depth - kSecondSpriteNearer, scaleX, scaleY, e.rotation, c);
    else
        PlainSprite(second, sx, y, depth - kSecondSpriteNearer, scaleX, scaleY, c);
}

// The screen ------------------------------------------------------------------------------------------

void PresentationEnter(PresentationRecord& r) {
    LoadTips(kPresentationScreen);
    // The display draws nothing in this sub-state, so a counter left from an earlier run is not
    // shown before PresentationBody has zeroed it.
    r.subState = kSubStart;
    MenuPlayMusicById(kPresentationMusic);
}

void PresentationBody(PresentationRecord& r) {
    switch (r.subState) {
    case kSubStart:
        r.counter = 0;
        r.subState = kSubRunning;
        break;
    case kSubRunning: {
        // Counting happens only in the running sub-state, so once the next screen is requested the
        // picture stands still while it fades out.
        const int32_t before = r.counter++;
        // The frame limit works even if the menu textures never become ready, whereas START is
        // ignored until they are. Both play the decide sound; the end of the music leaves
        // silently.
        if (before > kFrameLimit ||
            ((PlayerPads[0].pressed & kStartButton) != 0 && MenuTexturesReady() == 1)) {
            MenuRequestScreen(r.nextScreen);
            MenuPlaySEDecide();
            r.subState = kSubDone;
        } else if (GetMusicState() == kMusicFinished) {
            MenuRequestScreen(r.nextScreen);
            r.subState = kSubDone;
        }
        break;
    }
    default:
        break;
    }
}

void PresentationScreenExec(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    PresentationRecord& r = *g_screen.record;
    if (MenuCurrentScreen() == kPresentationScreen && r.state == kScreenIdle) {
        PresentationEnter(r);
        BeginScreenFade(r.state, r.progress, kScreenFadingIn);
    }
    // Needs the running state, so a change of screen during the fade-in is acted on only when that
    // fade has finished.
    if (MenuPreviousScreen() == kPresentationScreen && r.state == kScreenRunning) {
        BeginScreenFade(r.state, r.progress, kScreenFadingOut);
    }
    if (StepMenuScreenFade(kPresentationScreen, r.state, r.progress, r.tint)) PresentationBody(r);
}

void PresentationScreenDisplay(Task* task) {
    if (g_screen.task != task || g_screen.record == nullptr) return;
    const PresentationRecord& r = *g_screen.record;
    // Cleared before the early return, so a hidden screen reports 0 entries rather than the last
    // count.
    g_entriesDrawn = 0;
    if (r.tint == 0 || r.subState <= 1) return;
    SetNormalBlend();
    // The fade is multiplied into each entry's colour instead, which also carries it to the late
    // sprites that take their colour as an argument.
    SetSprite2DTint(kOpaqueWhite);
    int32_t count = 0;
    const SpriteTimelineEntry* entries = PresentationTimeline(&count);
    g_entriesDrawn =
        DrawSpriteTimeline(GetMenuTexList(kListName), r.counter, r.tint, r.depth, entries, count);
    // The entries leave their own colour behind, so white is put back for whatever draws next.
    SetSprite2DColor(kOpaqueWhite);
}

} // namespace

const SpriteTimelineEntry* PresentationTimeline(int32_t* count) {
    if (count != nullptr) *count = static_cast<int32_t>(Timeline().size());
    return Timeline().data();
}

int32_t DrawSpriteTimeline(TEXLIST* list, int32_t frame, uint32_t fade, float baseDepth,
                           const SpriteTimelineEntry* entries, int32_t count) {
    if (list == nullptr || entries == nullptr) return 0;
    int32_t drawn = 0;
    int32_t previousStart = 0;
    float previousEndX = 0.0f, previousEndY = 0.0f, previousDepth = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        const SpriteTimelineEntry& e = entries[i];
        // Relative starts add up along a chain of relative entries, since previousStart holds the
        // resolved frame and not the stored one.
        const int32_t start = e.startFrame + ((e.flags & kTimelineRelativeStart) ? previousStart : 0);
        float x0 = e.startX, y0 = e.startY, x1 = e.endX, y1 = e.endY;
        float depthOffset = e.depthOffset;
        if (e.flags & kTimelineRelativePlace) {
            x0 += previousEndX;
            y0 += previousEndY;
            // x0 and y0 are already resolved here, so a relative entry's end point counts from its
            // own start, not from the previous end.
            x1 += x0;
            y1 += y0;
            depthOffset += previousDepth;
        }
        // Stored before the life test below: an entry that is not alive on this frame must still
        // serve as the reference for the next one.
        previousStart = start;
        previousEndX = x1;
        previousEndY = y1;
        previousDepth = depthOffset;
        const int32_t t = frame - start;
        const int32_t life = e.fadeInFrames + e.moveFrames + e.fadeOutFrames;
        // This also protects the divisions below. A life of 0 is skipped, and a phase of length 0
        // can never be the one that holds t.
        if (t < 0 || t >= life) continue;
        const float share = static_cast<float>(t) / static_cast<float>(life);
        const float scaleX = e.startScaleX + (e.endScaleX - e.startScaleX) * share;
        const float scaleY = e.startScaleY + (e.endScaleY - e.startScaleY) * share;
        float x = x0, y = y0;
        uint32_t colour = e.middleColour;
        if (t < e.fadeInFrames) {
            colour = LerpColorClamped(e.startColour, e.middleColour,
                                      static_cast<float>(t) / static_cast<float>(e.fadeInFrames));
        } else if (t < e.fadeInFrames + e.moveFrames) {
            const float m = static_cast<float>(t - e.fadeInFrames) / static_cast<float>(e.moveFrames);
            x = x0 + (x1 - x0) * m;
            y = y0 + (y1 - y0) * m;
        } else {
            x = x1;
            y = y1;
            colour = LerpColorClamped(e.middleColour, e.endColour,
                                      static_cast<float>(t - e.fadeInFrames - e.moveFrames) /
                                          static_cast<float>(e.fadeOutFrames));
        }
        DrawEntry(list, e, t, life, x, y, scaleX, scaleY, baseDepth + depthOffset,
                  MultiplyColors(colour, fade));
        // Counts live entries, including one whose drawing path put nothing on the screen.
        ++drawn;
    }
    return drawn;
}

void DrawEightTiles(uint32_t first, float depth) {
    DrawEightTilesZoomed(0.0f, 0.0f, 1.0f, 1.0f, first, depth);
}

void DrawEightTilesZoomed(float cx, float cy, float fx, float fy, uint32_t first, float depth) {
    for (uint32_t i = 0; i < 8; ++i) {
        // With centre (325, 240) and fx = 0.5, a tile at x = 0 moves to 162.5 and one at 512 to
        // 418.5. A centre of 0 with factors of 1 leaves the corners where they are.
        const float x = cx + fx * (kTiles[i][0] - cx), y = cy + fy * (kTiles[i][1] - cy);
        DrawSprite2D(SpriteId(first + i, kTopLeft), x * Sx(), y * Sy(), depth, fx * Sx(), fy * Sy());
    }
}

uint32_t LerpColorClamped(uint32_t a, uint32_t b, float t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float ca = static_cast<float>(Channel(a, shift)), cb = static_cast<float>(Channel(b, shift));
        // Alpha is treated like the colour channels. The clamp lets t lie outside 0 to 1 without a
        // channel spilling into its neighbour, and the fraction is dropped.
        const float c = std::clamp(ca + (cb - ca) * t, 0.0f, 255.0f);
        out |= static_cast<uint32_t>(c) << shift;
    }
    return out;
}

// 255 acts as one, so opaque white leaves the other colour unchanged. Other products round down:
// 128 x 128 / 255 = 64.
uint32_t MultiplyColors(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (Channel(a, shift) * Channel(b, shift) / 255u) << shift;
    return out;
}

PresentationView GetPresentationView() {
    // Without a live screen the default view is returned, with exists false and every number 0.
    if (g_screen.task == nullptr || g_screen.record == nullptr) return {};
    const PresentationRecord& r = *g_screen.record;
    return {true, r.state, r.subState, r.counter, g_entriesDrawn};
}

Task* CreatePresentationScreen(const int32_t* args) {
    return CreateScreenTask<PresentationRecord, g_screen>(kTaskLevel, PresentationScreenExec,
                                                          PresentationScreenDisplay, args);
}

void FreePresentationScreen(const int32_t*) {
    FreeScreenTask<PresentationRecord, g_screen>();
}
