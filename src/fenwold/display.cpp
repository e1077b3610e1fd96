/*
 * Keeps the display state that drawing relies on and passes it on to the matrix, projection and
 * render layers. hxSetDisplayMode derives the virtual screen, projection centre and background
 * quad from the back buffer, and until it has run DrawBackgroundQuad does nothing.
 * hxSetViewFromCamera builds the view matrix, resets the matrix stack to it and saves a copy for
 * hxGetSavedView. The rest looks after the draw buffer, the current texture list, palette loads
 * and 2D sprites and polygons. All of it works on plain globals without locking.
 */
#include "fenwold/display.h"

#include <algorithm>
#include <cmath>

#include "fenwold/vz_maloc.h"
#include "host/clock.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/tickcallbacks.h"
#include "lib3d/trig.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"

namespace {

DisplayModeState g_display = {};
bool g_displaySet = false;

// The library's pixel aspect and screen aspect (height over width), as start-up sets them.
float g_pixelAspect = 1.0f;
float g_screenAspect = 0.75f;

MATRIX g_savedView = {};
// Set by the first hxSetViewFromCamera; until then hxGetSavedView returns null instead of the zero
// matrix.
bool g_baseMatrixSet = false;

// The background quad: four corners over the back buffer, one ARGB colour each.
float g_quadPoints[8] = {};
uint32_t g_quadColors[4] = {};
// Points at the two arrays above, so writing new corners or colours into them is enough to change
// the quad.
Polygon2DRecord g_quad = {g_quadPoints, g_quadColors, 4};

void* g_drawBuffer = nullptr;
size_t g_drawBufferSize = 0;

void* g_workBuffer = nullptr;
size_t g_workBufferSize = 0;

TEXLIST* g_currentTexList = nullptr;
int32_t g_paletteFormat = 0;
int32_t g_defaultDepthCompare = 1;

SpriteRecord g_sprite2D = {};

// The game area the 3D view spans: the 640 x 480 layout scaled, which a wider back buffer pillarboxes.
// Points projected to the screen land in its pixels, where the 2D layout draws them.
constexpr float kLayoutWidth = 640.0f, kLayoutHeight = 480.0f;
// A scale of 2.25 gives 1440 x 1080, the middle part of a 1920 x 1080 back buffer.
float GameAreaWidth() {
    return kLayoutWidth * RenderScreenScaleX();
}
float GameAreaHeight() {
    return kLayoutHeight * RenderScreenScaleY();
}

} // namespace

// View -----------------------------------------------------------------------------------------------

void hxSetViewFromCamera(const ViewCamera* camera) {
    if (camera == nullptr) return;
    const float sr = hxSin(-camera->roll);
    const float cr = hxCos(-camera->roll);
    const VECTOR& d = camera->direction;
    const float h2 = d.x * d.x + d.z * d.z;
    // Heading used when the camera looks almost straight up or down: the horizontal length is then
    // near zero and dividing by it would give no usable direction.
    float b = 1.0f;
    float c = 0.0f;
    if (h2 > 1e-6f) {
        const float h = std::sqrt(h2);
        b = d.z / h;
        c = -d.x / h;
    }
    // Sine (u) and cosine (l) of the pitch. Direction (0, 0, -2) gives o = 0.5, u = 0, l = 1.
    const float o = 1.0f / std::sqrt(d.y * d.y + h2);
    const float u = o * d.y;
    const float l = o * std::sqrt(h2);

    MATRIX v = {};
    const float rows[3][3] = {
        {b * cr - u * sr * c, sr * b + c * cr * u, -c * l},
        {-l * sr, cr * l, u},
        {cr * c + b * u * sr, sr * c - b * cr * u, b * l},
    };
    const VECTOR& p = camera->position;
    for (int col = 0; col < 3; ++col) {
        v.m[0][col] = rows[0][col];
        v.m[1][col] = rows[1][col];
        v.m[2][col] = rows[2][col];
        // The translation row takes the eye to the origin. With the eye at z = 10 looking along
        // -z, the world origin gets view z = 10, so points ahead have positive depth.
        v.m[3][col] = -(p.x * rows[0][col] + p.y * rows[1][col] + p.z * rows[2][col]);
    }
    v.m[3][3] = 1.0f;
    // The base matrix mirrors x and y of every row.
    for (auto& row : v.m) {
        row[0] = -row[0];
        row[1] = -row[1];
    }
    hxResetMatrixStack(&v);
    g_savedView = v;
    g_baseMatrixSet = true;

    hxSetScreenExtent(GameAreaWidth());
    hxApplyFieldOfView(camera->fov);

    hxSetClipPlanes(camera->nearZ, camera->farZ);
    // The field of view is in 65536ths of a turn: 8192 becomes about 0.785 radians, or 45 degrees.
    // This call takes the plane distances negated, unlike hxSetClipPlanes.
    SetPerspectiveProjection(static_cast<float>(camera->fov) * 6.283184f / 65536.0f, -camera->nearZ,
                             -camera->farZ);
}

const MATRIX* hxGetSavedView() {
    return g_baseMatrixSet ? &g_savedView : nullptr;
}

// Display -------------------------------------------------------------------------------------------

int32_t hxSetDisplayMode(uint32_t flags, int32_t value, int32_t frameInterval) {
    DisplayModeState& s = g_display;
    s.value = value;
    s.flags = flags;
    s.frameInterval = frameInterval;
    SetFrameTickInterval(frameInterval);
    s.virtualWidth = (flags & 0x10) != 0 ? 640 : 320;
    s.virtualHeight = (flags & 0x20) != 0 ? 480 : 240;
    // Doubles the width and raises a height of 240 to 480: 0x10000 alone gives 640 x 480, 0x10030
    // gives 1280 x 480.
    if ((flags & 0x10000) != 0) {
        s.virtualWidth *= 2;
        if (s.virtualHeight == 240) s.virtualHeight = 480;
    }
    s.backBufferWidth = RenderBackBufferWidth();
    s.backBufferHeight = RenderBackBufferHeight();
    s.halfWidth = s.backBufferWidth / 2;
    s.halfHeight = s.backBufferHeight / 2;
    s.clip[0] = 0;
    s.clip[1] = 0;
    // The clip limits are inclusive, hence 639 and 479 for a 640 x 480 screen.
    s.clip[2] = s.virtualWidth - 1;
    s.clip[3] = s.virtualHeight - 1;

    // The projection centre is the middle of the game area, not of the back buffer, to match the
    // pixels the 2D layout uses.
    const float screen[5] = {hxGetProjectionScale(), 0.0f, 0.0f, GameAreaWidth() / 2.0f,
                             GameAreaHeight() / 2.0f};
    hxSetProjection(screen);
    hxSetScreenExtent(GameAreaWidth());

    if (Renderer* renderer = GetRenderer()) renderer->RunPendingScreenSetup();
    RenderSetBlendFactor(0, 8);
    RenderSetBlendFactor(1, 6);
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0);
    ClearTickCallbacks();

    const float w = static_cast<float>(s.backBufferWidth);
    const float h = static_cast<float>(s.backBufferHeight);
    // Corners run round from the top left in back buffer pixels, so the quad also covers the side
    // bars beyond the game area.
    const float corners[8] = {0.0f, 0.0f, w, 0.0f, w, h, 0.0f, h};
    for (int i = 0; i < 8; ++i)
        g_quadPoints[i] = corners[i];
    hxSetBackgroundColors(0, 0, 0);

    // The buffer is let go here; freeing it keeps a second display set-up from leaking it.
    hxFreeDrawBuffer();
    g_displaySet = true;
    return 0;
}

const DisplayModeState& GetDisplayModeState() {
    return g_display;
}

// Both lower corners share one colour, which is why hxGetBackgroundColors reads only entry 2 for
// the bottom.
void hxSetBackgroundColors(uint32_t topLeft, uint32_t topRight, uint32_t bottom) {
    g_quadColors[0] = topLeft;
    g_quadColors[1] = topRight;
    g_quadColors[2] = bottom;
    g_quadColors[3] = bottom;
}

void hxGetBackgroundColors(uint32_t* topLeft, uint32_t* topRight, uint32_t* bottom) {
    *topLeft = g_quadColors[0];
    *topRight = g_quadColors[1];
    *bottom = g_quadColors[2];
}

void DrawBackgroundQuad() {
    if (!g_displaySet) return;
    // The depth states are read first and put back after the quad, so later draws keep their
    // settings. With depth writing off, the quad leaves nothing in the depth buffer.
    const int32_t write = GetDeviceRenderState(kRsDepthWrite);
    const int32_t compare = GetDeviceRenderState(kRsDepthCompare);
    SetDeviceRenderState(kRsDepthWrite, 0);
    SetDeviceRenderState(kRsDepthCompare, 7);
    RenderPolygon2DFan(&g_quad, 4, -1.0f, 34);
    SetDeviceRenderState(kRsDepthWrite, write);
    SetDeviceRenderState(kRsDepthCompare, compare);
}

// Sizes count 4-byte units, and those of zero or less are skipped: 100, 0, -1, 50, 0 allocates 600
// bytes. The old buffer goes first, even when the new total is 0. After a failed allocation the
// pointer is null and the size 0.
void hxAllocDrawBuffer(int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5) {
    hxFreeDrawBuffer();
    // 64 bits, because five large 32-bit sizes times 4 would overflow an int32_t.
    int64_t total = 0;
    for (int32_t s : {s1, s2, s3, s4, s5})
        if (s > 0) total += s;
    total *= 4;
    if (total == 0) return;
    g_drawBuffer = SysMalloc(static_cast<size_t>(total));
    if (g_drawBuffer != nullptr) g_drawBufferSize = static_cast<size_t>(total);
}

// Also called when no buffer is held, as on the first display set-up, so SysFree has to accept
// null.
void hxFreeDrawBuffer() {
    SysFree(g_drawBuffer);
    g_drawBuffer = nullptr;
    g_drawBufferSize = 0;
}

size_t hxGetDrawBufferSize() {
    return g_drawBufferSize;
}

void hxSetWorkBuffer(void* buffer, size_t size) {
    g_workBuffer = buffer;
    // Rounded down to a multiple of 2048: 5000 becomes 4096. The buffer stays the caller's and is
    // not freed here.
    g_workBufferSize = size & ~static_cast<size_t>(0x7FF);
}

// Texture lists and palettes --------------------------------------------------------------------------

int32_t hxSetCurrentTexList(TEXLIST* list) {
    g_currentTexList = list;
    if (list != nullptr) RenderBindTexture(list, 0);
    return 1;
}

int32_t hxSelectTexture(int32_t n) {
    if (g_currentTexList == nullptr) return -1;
    RenderBindTexture(g_currentTexList, n);
    return 1;
}

TEXLIST* hxGetCurrentTexList() {
    return g_currentTexList;
}

void hxSetPaletteMode(int32_t format) {
    g_paletteFormat = format;
}

// Uses the format from hxSetPaletteMode, which must be set first as it decides the entry size.
// Anything but exactly 256 entries is loaded in banks of 16: in format 6, offset 32 with 80 bytes
// is 20 entries, 16 to bank 2 and 4 to bank 3.
void hxLoadPalette(int32_t byteOffset, int32_t byteCount, const void* data) {
    if (data == nullptr || byteCount <= 0) return;
    const int32_t entrySize = g_paletteFormat == 6 ? 4 : 2;
    const int32_t count = byteCount / entrySize;
    const int32_t bank = byteOffset / 16;
    if (count == 256) {
        RenderLoadPalette(bank, 256, data, g_paletteFormat);
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (int32_t done = 0, k = 0; done < count; done += 16, ++k) {
        const int32_t entries = count - done < 16 ? count - done : 16;
        RenderLoadPalette(bank + k, entries,
                          bytes + static_cast<size_t>(done) * static_cast<size_t>(entrySize),
                          g_paletteFormat);
    }
}

// Depth compare -------------------------------------------------------------------------------------

void SetDefaultDepthCompare(int32_t code) {
    g_defaultDepthCompare = code;
}

void ResetDepthCompare() {
    SetDepthCompare(g_defaultDepthCompare);
}

// 2D routines ---------------------------------------------------------------------------------------

SpriteRecord* GetShared2DSprite() {
    return &g_sprite2D;
}

// Scales the position only. Passing the shared record itself would scale its position a second
// time.
void SetSprite2DPosScaled(const SpriteRecord* record) {
    if (record == nullptr) return;
    g_sprite2D = *record;
    g_sprite2D.pos.x *= RenderScreenScaleX();
    g_sprite2D.pos.y *= RenderScreenScaleY();
}

// Keeps the sprite's distance from the screen centre in pixels: at scale 2, x = 330 becomes 650,
// still 10 right of the centre at 640, where SetSprite2DPosScaled would give 660.
void CopySpriteRecentred(const SpriteRecord* record) {
    if (record == nullptr) return;
    g_sprite2D = *record;
    g_sprite2D.pos.x = g_sprite2D.pos.x - 320.0f + RenderScreenScaleX() * 320.0f;
    g_sprite2D.pos.y = g_sprite2D.pos.y - 240.0f + RenderScreenScaleY() * 240.0f;
}

void hxDrawTexturedPolygon2D(const PolygonRecord* polygon, int32_t n, float z, int32_t flags) {
    if (polygon == nullptr) return;
    // The sign of the flags picks the path. Otherwise only bits 0x40, 0x20 and 0x2 are passed on,
    // with 0x2 forced: 0x61 becomes 0x62.
    if (flags >= 0) {
        const int32_t reduced = (flags & (0x40 | 0x20 | 0x2)) | 0x2;
        const Polygon2DRecord record{polygon->points, polygon->colors, n};
        RenderPolygon2D(&record, n - 2, z, reduced);
        return;
    }
    // The negative path draws an upright rectangle around the first four corners at most. The
    // count is checked before points[0] is read.
    const int32_t corners = n < 4 ? n : 4;
    if (corners <= 0 || polygon->points == nullptr) return;
    float x0 = polygon->points[0], x1 = x0, y0 = polygon->points[1], y1 = y0;
    for (int32_t i = 1; i < corners; ++i) {
        x0 = std::fmin(x0, polygon->points[2 * i]);
        x1 = std::fmax(x1, polygon->points[2 * i]);
        y0 = std::fmin(y0, polygon->points[2 * i + 1]);
        y1 = std::fmax(y1, polygon->points[2 * i + 1]);
    }
    float u0 = 0.0f, u1 = 1.0f, v0 = 0.0f, v1 = 1.0f;
    if (polygon->uvs != nullptr) {
        // The smallest u and v go to the left and top edges, whichever way the corners run. Values
        // of 0 to 255 map to 0 to 1; without uvs the whole texture is used.
        int32_t a = polygon->uvs[0].u, b = a, c = polygon->uvs[0].v, d = c;
        for (int32_t i = 1; i < corners; ++i) {
            a = std::min<int32_t>(a, polygon->uvs[i].u);
            b = std::max<int32_t>(b, polygon->uvs[i].u);
            c = std::min<int32_t>(c, polygon->uvs[i].v);
            d = std::max<int32_t>(d, polygon->uvs[i].v);
        }
        u0 = static_cast<float>(a) / 255.0f;
        u1 = static_cast<float>(b) / 255.0f;
        v0 = static_cast<float>(c) / 255.0f;
        v1 = static_cast<float>(d) / 255.0f;
    }
    // The texture comes from the draw state, not from hxSetCurrentTexList; with no list there, the
    // one already bound stays.
    const DrawState& ds = GetDrawState();
    if (ds.texList != nullptr) RenderBindTexture(ds.texList, ds.texNumber);
    Begin2DTexturedDraw((flags & 0x40) != 0);
    // One colour serves the whole rectangle: the first corner's, or opaque white when there are
    // none.
    Set2DTextureAndColor(polygon->colors != nullptr ? polygon->colors[0] : 0xFFFFFFFFu);
    DrawTexturedRect2D(x0, y0, x1 - x0, y1 - y0, z, u0, v0, u1, v1);
    End2DTexturedDraw();
}

int32_t hxDrawModelAlt(MODEL* model) {
    hxDrawModelDirect(model);
    return 0;
}

void hxSetAspect(float pixelAspect, float screenAspect) {
    g_pixelAspect = pixelAspect;
    g_screenAspect = screenAspect;
}
