/*
 * Draws a honeycomb of black hexagons that grow and darken with the cover amount, and fires the
 * callback once while they hide the screen. Update counts and kills; Draw asks CoverAmount for the
 * amount, which also raises `done`, so a fade has to be drawn in order to end. FadeCallback
 * doubles as the busy flag from construction to destruction.
 */
#include "collection/TAdvertiseFade.h"

#include "render/RenderStates.h"
#include "render/rendererstate.h"

FadeCallbackFn FadeCallback = nullptr;

namespace {

constexpr float kRadiusMin = 3.5f;
constexpr float kRadiusMax = 17.5f;
// At full radius the hexagons meet: 3 x 17.5 = 52.5 across and 0.866 x 17.5 = 15.155 down, with
// odd rows shifted by half a column.
constexpr float kColumnStep = 52.5f;
constexpr float kRowStep = 15.155f;
constexpr float kColumnEnd = kColumnStep + 640.0f;
constexpr float kRowEnd = kRowStep + 520.0f;
constexpr float kHalfHeight = 0.866f;
constexpr int32_t kEdgeFrames = 30;   // covering and uncovering
constexpr int32_t kUncoverLead = 34;  // the uncover starts this many frames before the end
constexpr float kFadeZ = -1.0050251f; // depth 0.995, in front of every menu part
constexpr int32_t kFadeFlags = 0x60;

} // namespace

TAdvertiseFade::TAdvertiseFade(TObject* parent, FadeCallbackFn callback, int32_t frames)
    : TObject(parent), length(frames) {
    name = "TAdvertiseFade";
    FadeCallback = callback;
}

TAdvertiseFade::~TAdvertiseFade() {
    FadeCallback = nullptr;
}

void TAdvertiseFade::Update() {
    ++counter;
    // Length 150 fires at count 105, inside the covered span of 30 to 116. The comparison is
    // exact, so an odd length, whose half ends in .5, would never fire.
    if (static_cast<float>(counter) == static_cast<float>(length) * 0.5f + 30.0f && armed) {
        armed = 0;
        if (FadeCallback != nullptr) FadeCallback();
    }
    if (done) Kill();
}

float TAdvertiseFade::CoverAmount() {
    const int32_t c = counter;
    if (c < kEdgeFrames) return static_cast<float>(c) / 30.0f;
    if (c <= length - kUncoverLead) return 1.0f;
    // Length 150: count 131 gives 15/30, so half cover; p first passes 1 at count 147, and the
    // next Update kills the fade.
    float p = static_cast<float>(c - length + kUncoverLead) / 30.0f;
    if (p > 1.0f) {
        p = 1.0f;
        done = 1;
    }
    return 1.0f - p;
}

void TAdvertiseFade::Draw() {
    const float v = CoverAmount();
    if (!(v > 0.0f)) return;
    const uint32_t alpha = static_cast<uint32_t>(255.0f * v * v);
    const uint32_t colour = alpha << 24;
    const float r = kRadiusMin + v * (kRadiusMax - kRadiusMin);
    const float sx = ScreenScaleX();
    const float sy = ScreenScaleY();
    const float dx[6] = {-r / 2, r / 2, r, r / 2, -r / 2, -r};
    const float dy[6] = {-kHalfHeight * r, -kHalfHeight * r, 0, kHalfHeight * r, kHalfHeight * r, 0};
    float points[12];
    const uint32_t colours[6] = {colour, colour, colour, colour, colour, colour};
    const Polygon2DRecord record{points, colours, 6};
    bool odd = false;
    for (float y = 0.0f; y < kRowEnd; y += kRowStep, odd = !odd) {
        for (float x = odd ? kColumnStep * 0.5f : 0.0f; x < kColumnEnd; x += kColumnStep) {
            for (int i = 0; i < 6; ++i) {
                points[2 * i] = (x + dx[i]) * sx;
                points[2 * i + 1] = (y + dy[i]) * sy;
            }
            RenderPolygon2DFan(&record, 6, kFadeZ, kFadeFlags);
        }
    }
}

bool FadeIdle() {
    return FadeCallback == nullptr;
}

void ClearFadeCallback() {
    FadeCallback = nullptr;
}
