/*
 * Draws the garden's framed panels and buttons from one texture list, stretching a fixed set of
 * frame parts over any size. Panels and buttons are child tasks whose records sit in work3 and are
 * freed by the task destructor. A button also runs a step function that follows a selection
 * variable and plays a short pulse when its number is chosen. Drawing is separate from the task
 * functions and does nothing until al_loadadtexlist has succeeded and the textures are ready.
 */
#include "garden/gardenpanels.h"

#include "content/gardenadart.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "garden/draw2d.h"
#include "lib3d/drawstate.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "task.h"

#include <cmath>

namespace {

constexpr char kReplaceKey[] = "gsAdTexlist";
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kControlFlag2D = 0x4000;
// An eighth of a 65536-unit turn, so one full swing of the pulse takes eight steps.
constexpr int32_t kPulseStep = 8192;
constexpr float kPulseDecay = 0.9f;
constexpr float kPulseEnd = 0.01f;
constexpr float kPulseStart = 0.1f;
constexpr float kHighlightInflate = 2.0f;
constexpr float kAngleToRadians = 3.14159265358979f / 32768.0f;
constexpr uint16_t kButtonHighlighted = 0x1;

bool g_loaded = false;
uint32_t g_colour = kWhite;

// Both record types go into the same work3 slot without a type tag, so panel functions must get
// panel tasks and button functions button tasks.
struct PanelWork {
    PanelTemplate panel;
};

struct ButtonWork {
    ButtonTemplate button;
    int16_t number;
    uint16_t flags;
    int32_t angle;
    float scale;
    float strength;
};

TEXLIST* List() {
    return GetLinkedTexList(kGardenAdArchive);
}

// 0xAARRGGBB as the garden's 0xRRGGBBAA.
int32_t Rgba(uint32_t argb) {
    // 0xFF102030 becomes 0x102030FF.
    return static_cast<int32_t>(argb << 8 | argb >> 24);
}

// The part stretched over (x, y) to (x + w, y + h), in white or, for a tinted part, the given colour.
void DrawPart(const FramePart& part, float x, float y, float w, float h, uint32_t colour) {
    // Drops parts squeezed to nothing, such as the edge fill of a very narrow frame.
    if (w <= 0.0f || h <= 0.0f) return;
    SetTexture(part.texture);
    SpriteRect r{};
    r.leftX = static_cast<int16_t>(std::lround(x));
    // The right edge is rounded from x + w rather than by adding a rounded width, so parts that
    // meet at one coordinate land on the same pixel.
    r.rightX = static_cast<int16_t>(std::lround(x + w));
    r.topY = static_cast<int16_t>(std::lround(y));
    r.bottomY = static_cast<int16_t>(std::lround(y + h));
    r.leftU = static_cast<int16_t>(part.left * 16);
    r.rightU = static_cast<int16_t>(part.right * 16);
    r.topV = static_cast<int16_t>(part.top * 16);
    r.bottomV = static_cast<int16_t>(part.bottom * 16);
    al_drawspriterect(&r, Rgba((part.flags & (FramePartTinted | FramePartMarker)) != 0 ? colour : kWhite));
}

// The frame of a panel of that place and size in the colour, scaled about its centre.
void DrawFrame(float px, float py, float width, float height, float inflate, float scale, uint32_t colour) {
    const FramePart* parts = GardenFrameParts();
    const float W = width + 2.0f * inflate, H = height + 2.0f * inflate;
    const float left = scale != 1.0f ? px + width / 2.0f - scale * W / 2.0f : px - inflate;
    const float top = scale != 1.0f ? py + height / 2.0f - scale * H / 2.0f : py - inflate;
    const float c = kFrameCorner * scale;
    DrawPart(parts[FrameCornerTopLeft], left, top, c, c, colour);
    DrawPart(parts[FrameCornerTopRight], left + (W - kFrameCorner) * scale, top, c, c, colour);
    DrawPart(parts[FrameCornerBottomRight], left + (W - kFrameCorner) * scale,
             top + (H - kFrameCorner) * scale, c, c, colour);
    DrawPart(parts[FrameCornerBottomLeft], left, top + (H - kFrameCorner) * scale, c, c, colour);
    // The fill along the top and bottom edges between the corners, and across the middle.
    const float inner = kFrameCorner - 1.0f;
    // The fill starts one unit inside the corners, so rounding leaves no seam between them.
    DrawPart(parts[FrameFill], left + inner * scale, top, (W - 2.0f * inner) * scale, c, colour);
    DrawPart(parts[FrameFill], left + inner * scale, top + (H - kFrameCorner) * scale,
             (W - 2.0f * inner) * scale, c, colour);
    // A frame too low for a middle is covered by its top and bottom strips alone.
    if (H - 2.0f * inner > 0.0f)
        DrawPart(parts[FrameFill], left, top + inner * scale, W * scale, (H - 2.0f * inner) * scale, colour);
}

// Also binds the list as a side effect, which DrawPart relies on when it picks a texture by
// number.
bool Ready() {
    TEXLIST* list = List();
    if (!g_loaded || list == nullptr || TexListNotReady(list) != 0) return false;
    SetTexList(list);
    return true;
}

void FreeWork(Task* task) {
    GameFree(task->work3);
    // Cleared so that a later query on the task finds no record and returns its default.
    task->work3 = nullptr;
}

const ButtonWork* ButtonOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<const ButtonWork*>(task->work3) : nullptr;
}

// Reads the selection variable afresh each time, so that variable must outlive the button.
bool Holds(const ButtonWork* b) {
    return (b->button.flags & kButtonHasSelection) != 0 && b->button.selection != nullptr &&
           *b->button.selection == b->number;
}

void ButtonExec(Task* task) {
    al_buttonstep(task);
}

} // namespace

void al_loadadtexlist() {
    TEXLIST* list = List();
    if (list == nullptr || g_loaded) return;
    // g_loaded stays false on failure, so a later call tries again. Replacements are applied only
    // to a list that has loaded.
    if (LoadPvm(kGardenAdArchive, list) < 0) return;
    ApplyTexListReplacements(list, kReplaceKey);
    g_loaded = true;
}

void al_releaseadtexlist() {
    TEXLIST* list = List();
    if (list == nullptr || !g_loaded) return;
    // The replacements are undone while the list is still loaded, before its textures are
    // released.
    RestoreReplacedTexList(list);
    ReleaseTexList(list);
    g_loaded = false;
}

void al_setadtexlist() {
    if (TEXLIST* list = List()) SetTexList(list);
}

TEXLIST* al_getadtexlist() {
    return List();
}

void al_setcolorargb(uint32_t colour) {
    g_colour = colour;
    // Each byte becomes 0 to 1, with alpha first: 0x80FF0000 gives about 0.5, 1, 0, 0.
    SetMaterialARGB(
        static_cast<float>(colour >> 24) / 255.0f, static_cast<float>(colour >> 16 & 0xFFu) / 255.0f,
        static_cast<float>(colour >> 8 & 0xFFu) / 255.0f, static_cast<float>(colour & 0xFFu) / 255.0f);
}

// The template and markers are copied, so the caller's may be temporary. The record is allocated
// before the task, which leaves only the record to undo if the task cannot be made.
Task* al_createpanel(Task* parent, const PanelTemplate& panel, const PanelMarkerSettings* markers) {
    if (parent == nullptr) return nullptr;
    auto* w = static_cast<PanelWork*>(GameCalloc(1, sizeof(PanelWork)));
    if (w == nullptr) return nullptr;
    Task* task = CreateChildTask(0, EmptyFunction, parent);
    if (task == nullptr) {
        GameFree(w);
        return nullptr;
    }
    w->panel = panel;
    if (markers != nullptr) w->panel.markers = *markers;
    task->work3 = reinterpret_cast<TaskWork3*>(w);
    task->destructor = FreeWork;
    return task;
}

Task* al_createbutton(Task* parent, int16_t number, const ButtonTemplate& button,
                      const ButtonSelection* selection) {
    if (parent == nullptr) return nullptr;
    auto* w = static_cast<ButtonWork*>(GameCalloc(1, sizeof(ButtonWork)));
    if (w == nullptr) return nullptr;
    Task* task = CreateChildTask(0, ButtonExec, parent);
    if (task == nullptr) {
        GameFree(w);
        return nullptr;
    }
    w->button = button;
    // Overrides the template's highlight colour and selection pointer but not its flags: without
    // kButtonHasSelection in the template the button never highlights.
    if (selection != nullptr) {
        w->button.highlight = selection->highlight;
        w->button.selection = selection->selection;
    }
    if (w->button.selection == nullptr) w->button.flags &= ~kButtonHasSelection;
    w->number = number;
    w->scale = 1.0f;
    // A button created already selected starts highlighted with strength 0, so it does not pulse.
    if (Holds(w)) w->flags |= kButtonHighlighted;
    task->work3 = reinterpret_cast<TaskWork3*>(w);
    task->destructor = FreeWork;
    return task;
}

// Being selected sets the highlight and a strength of 0.1, and the swing starts on the next step.
// The scale then runs 1.071, 1.09, 1.057 and so on; after 22 swing steps the strength is below
// 0.01 and the scale stays at 1.
void al_buttonstep(Task* task) {
    auto* b = task != nullptr ? reinterpret_cast<ButtonWork*>(task->work3) : nullptr;
    if (b == nullptr) return;
    if ((b->flags & kButtonHighlighted) != 0) {
        // Losing the selection ends the pulse at once, so the button never stays at an odd size.
        if (!Holds(b)) {
            b->flags &= static_cast<uint16_t>(~kButtonHighlighted);
            b->scale = 1.0f;
            b->angle = 0;
            return;
        }
        if (b->strength < kPulseEnd) {
            b->scale = 1.0f;
            b->angle = 0;
            return;
        }
        b->angle = (b->angle + kPulseStep) & 0xFFFF;
        b->scale = 1.0f + std::sin(static_cast<float>(b->angle) * kAngleToRadians) * b->strength;
        b->strength *= kPulseDecay;
    } else if (Holds(b)) {
        b->flags |= kButtonHighlighted;
        b->strength = kPulseStart;
    }
}

bool al_buttonhighlighted(const Task* task) {
    const ButtonWork* b = ButtonOf(task);
    return b != nullptr && (b->flags & kButtonHighlighted) != 0;
}

float al_buttonscale(const Task* task) {
    const ButtonWork* b = ButtonOf(task);
    return b != nullptr ? b->scale : 1.0f;
}

void al_drawpanel(const Task* task) {
    const auto* w = task != nullptr ? reinterpret_cast<const PanelWork*>(task->work3) : nullptr;
    if (w == nullptr || DrawsSkipped() || !Ready()) return;
    const PanelTemplate& p = w->panel;
    // Every early return comes before this save, so it is always matched by the restore at the
    // end.
    SaveControlFlags();
    EnableControlFlags(kControlFlag2D);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    DrawFrame(p.x, p.y, p.width, p.height, 0.0f, 1.0f, p.colour);
    if ((p.flags & kPanelMarkers) != 0 && p.markers.part < FramePartCount) {
        const FramePart& m = GardenFrameParts()[p.markers.part];
        const uint32_t colour = (m.flags & FramePartMarker) != 0 ? p.markers.colour : kWhite;
        const float s = p.markers.scale;
        const float mw = static_cast<float>(m.width), mh = static_cast<float>(m.height);
        const float ax = static_cast<float>(m.anchorX), ay = static_cast<float>(m.anchorY);
        float xs[4], ys[4];
        // Corner markers sit in the panel's corners by the part's unscaled size; otherwise the
        // template gives the four edges to combine.
        if ((p.flags & kPanelCornerMarkers) != 0) {
            const float r = p.x + p.width - mw, b = p.y + p.height - mh;
            const float cx[4] = {p.x, r, r, p.x}, cy[4] = {p.y, p.y, b, b};
            for (int i = 0; i < 4; ++i)
                xs[i] = cx[i], ys[i] = cy[i];
        } else {
            const float cx[4] = {p.markers.left, p.markers.right, p.markers.left, p.markers.right};
            const float cy[4] = {p.markers.top, p.markers.top, p.markers.bottom, p.markers.bottom};
            for (int i = 0; i < 4; ++i)
                xs[i] = cx[i], ys[i] = cy[i];
        }
        // The anchor is scaled with the part, so it lands on the marker's position: a 16 x 16 part
        // with anchor (8, 8) and scale 0.5 at (100, 50) covers (96, 46) to (104, 54).
        for (int i = 0; i < 4; ++i)
            DrawPart(m, xs[i] - ax * s, ys[i] - ay * s, mw * s, mh * s, colour);
    }
    al_setcolorargb(kWhite);
    ResetMaterialColor();
    RestoreControlFlags();
}

// Draws no markers and leaves the control flags as the caller set them, unlike al_drawpanel.
void al_drawpanelframe(const PanelTemplate& panel, float inflate) {
    if (DrawsSkipped() || !Ready()) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    DrawFrame(panel.x, panel.y, panel.width, panel.height, inflate, 1.0f, panel.colour);
}

void al_drawbutton(const Task* task) {
    const ButtonWork* b = ButtonOf(task);
    if (b == nullptr || DrawsSkipped() || !Ready()) return;
    const ButtonTemplate& t = b->button;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    if ((b->flags & kButtonHighlighted) != 0) {
        // The larger white frame goes first, so the highlight frame over it leaves a white rim 2
        // units wide. Both use the pulse scale and swell together.
        DrawFrame(t.x, t.y, t.width, t.height, kHighlightInflate, b->scale, kWhite);
        DrawFrame(t.x, t.y, t.width, t.height, 0.0f, b->scale, t.highlight);
    } else {
        DrawFrame(t.x, t.y, t.width, t.height, 0.0f, b->scale, t.colour);
    }
}
