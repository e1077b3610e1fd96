/*
 * Retextures the loaded city models in place, runs small tasks that hold textures or alternate
 * light panels, and draws the sea strips as two blended layers. Model edits reach the materials
 * through the OBJECT tree or through tables of nodes, and they stay in the models until something
 * writes them again. A task gets its level and area in userWord right after creation, and its
 * running exec ends it once that word differs from the current place. For the sea, QMFieldSetupSea
 * fills the strip headers first, QMFieldQueueSeaStrips then queues pointers to them, and
 * QMSeaStripDraw reads them when the late draw runs.
 */
#include "fields/city/cityscenery.h"

#include "content/city.h"
#include "data/fieldtables.h"
#include "data/moduletables.h"
#include "fenwold/display.h"
#include "fields/city/cityfield.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/specialdraw.h"
#include "orv/DataModule.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "task.h"

#include <iterator>

namespace {

constexpr int32_t kCityLevel = 26;
// The low 16 bits of a material's texture field hold the texture number. Writers merge through
// this mask so the upper bits survive: writing 46 turns 0x0003009F into 0x0003002E.
constexpr uint32_t kTextureMask = 0xFFFFu;
constexpr int32_t kNight = 2;

// Visits an object's own materials, then its children, then the next sibling. The loop walks the
// siblings and only children recurse, so a long sibling chain costs no stack. A null object ends
// the loop at once, which also stops the recursion at the leaves.
template <class F> void ForEachMaterial(OBJECT* object, F&& f) {
    for (OBJECT* o = object; o != nullptr; o = o->sibling) {
        if (o->model != nullptr)
            for (uint16_t m = 0; m < o->model->materialCount; ++m)
                f(o->model->materials[m]);
        ForEachMaterial(o->child, f);
    }
}

// The time indexes textureIds directly, so it must already lie in 0 to 2; QMFieldApplyTimeOfDay
// checks that before calling. An entry without a node or model, or with a material number past the
// model's count, is skipped and the rest still apply.
void ApplyTimeTextures(const TimeOfDayTexture* entries, size_t count, int32_t time) {
    for (size_t i = 0; i < count; ++i) {
        const TimeOfDayTexture& e = entries[i];
        if (e.node == nullptr || e.node->model == nullptr || e.material >= e.node->model->materialCount)
            continue;
        MATERIAL& m = e.node->model->materials[e.material];
        m.texture = (m.texture & ~kTextureMask) | (e.textureIds[time] & kTextureMask);
    }
}

// The texture-hold records: the entries, the first texture, frames per step and frame count (one frame
// each: the materials keep the first texture).
struct HoldRecord {
    TexAnimNode* entries;
    uint8_t count;
    uint8_t frames;
    // Step 0 shows first and step n shows base + n; perStep is the number of unpaused HoldStep
    // calls per step.
    uint16_t first, base, perStep;
};
const HoldRecord kHolds[] = {
    {CityTexAnimQM02, 2, 1, 46, 46, 1},  {CityTexAnimQM03A, 2, 1, 159, 159, 1},
    {CityTexAnimQM03B, 2, 1, 37, 37, 1}, {CityTexAnimQM03C, 2, 1, 38, 38, 1},
    {CityTexAnimQM04A, 4, 1, 1, 1, 1},   {CityTexAnimQM04B, 2, 1, 1, 1, 1},
    {CityTexAnimQM04C, 3, 1, 1, 1, 1},
};
constexpr int32_t kHoldTaskLevel = 3;
enum : uint8_t { kHoldStart = 0, kHoldRunning = 1 };

// The level and area a scenery task was made for, in one word.
int16_t Place() {
    // Level 26, area 3 packs to 0x1A03. Only the low byte of each value counts.
    const GameStateWords& gs = GetGameState();
    return static_cast<int16_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

// A pause stops only the step counter; the materials are still written on each call, so the held
// texture wins over an earlier change to the same material.
void HoldStep(Task* task) {
    TaskWork* w = task->work;
    const auto* r = static_cast<const HoldRecord*>(w->user0.p);
    if (IsGamePaused() == 0 && ++w->user1.i >= r->perStep) {
        w->user1.i = 0;
        // With frames at 1 the step goes from 0 to 1 and straight back to 0, so first stays on.
        // With frames 3 and both first and base 46, the textures would run 46, 47, 48.
        if (++w->userByte >= r->frames) w->userByte = 0;
    }
    const uint32_t texture = w->userByte == 0 ? r->first : r->base + w->userByte;
    for (uint8_t e = 0; e < r->count; ++e) {
        const TexAnimNode& n = r->entries[e];
        if (n.node == nullptr || n.node->model == nullptr) continue;
        MODEL* model = n.node->model;
        // Capped at the array's size, so a larger count in the table cannot read past the listed
        // materials.
        const uint8_t listed =
            n.materialCount < std::size(n.materials) ? n.materialCount : std::size(n.materials);
        for (uint8_t k = 0; k < listed; ++k) {
            if (n.materials[k] >= model->materialCount) continue;
            MATERIAL& m = model->materials[n.materials[k]];
            m.texture = (m.texture & ~kTextureMask) | texture;
        }
    }
}

void HoldExec(Task* task) {
    TaskWork* w = task->work;
    // The place is tested before anything else, so after a change of level or area this exec
    // writes no material.
    if (w->userWord != Place()) {
        DestroyTask(task);
        return;
    }
    // Runs once: mode then keeps later execs from resetting the step and its counter.
    if (w->mode == kHoldStart) {
        task->destructor = EmptyFunction;
        task->display = HoldStep;
        w->mode = kHoldRunning;
        w->userByte = 0;
        w->user1.i = 0;
    }
    HoldStep(task);
}

// The sea strips per area (3, 4) and strip: base, repeats, vertices, spacing, sway amplitude.
struct SeaRow {
    VECTOR base;
    uint8_t repeats;
    uint8_t vertices;
    float spacing, amplitude;
};
constexpr SeaRow kSea[2][kQuadStrips] = {
    {{{-1500.0f, -19.0f, 1660.0f}, 50, 140, 64.0f, 10.0f}, {{442.0f, -18.5f, 1152.0f}, 16, 64, 32.0f, 3.0f}},
    {{{-2000.0f, -16.0f, 1500.0f}, 50, 140, 64.0f, 50.0f}, {{-446.0f, -2.5f, 1869.0f}, 20, 40, 16.0f, 1.0f}},
};
constexpr int32_t kSeaArea3 = 3, kSeaArea4 = 4;
constexpr float kSeaDepthBias = -7952.0f;
constexpr int32_t kSwayRate = 64;
constexpr int32_t kDepthLess = 1;
constexpr int32_t kBlendSource = 8, kBlendDest = 10;
constexpr uint32_t kArea3Lower = 172, kArea3Upper = 173, kArea3UpperEvening = 176, kArea3UpperSecond = 175;
constexpr uint32_t kArea4Lower = 79, kArea4Upper = 80, kArea4UpperEvening = 82;
constexpr int32_t kEvening = 1;
// The past field's twin: level 34, areas 1 and 2.
constexpr int32_t kPastLevel = 34;
constexpr uint32_t kPastLower1 = 70, kPastUpper1 = 71, kPastLower2 = 85, kPastUpper2 = 86;
// The city's area texture lists of the land modules.
constexpr int32_t kArea3List = 3, kArea4List = 4;

int32_t Area() {
    return GetGameState().act & 0xFF;
}

// The two layers of a sea strip, swayed by the global frame counter: the lower one moved half the sway
// and dropped, the upper one raised; each the strip's copies side by side.
void DrawSeaLayers(const QuadStripHeader& h, uint32_t lower, uint32_t upper, float lowerDrop,
                   float upperRise) {
    SetDepthCompare(kDepthLess);
    // With Z writes off, the lower layer leaves no depth that could reject the upper one. Both
    // callers turn Z writes back on and set the depth compare again after this returns.
    SetZWriteByte(0);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    // One offset serves both x and z. With amplitude 10 at the sine's peak, the upper layer shifts
    // by 10 on each axis and the lower one by 10 + 5 = 15, so the layers slide against each other.
    const float e = hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * kSwayRate)) * h.userFloat;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, h.origin.x + e, h.origin.y, h.origin.z + e);
    // The inner push keeps the strip's swayed origin on the stack, so the lower layer's extra
    // offset is dropped before the upper layer is placed.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, e * 0.5f, lowerDrop, e * 0.5f);
    SetTexture(static_cast<int32_t>(lower));
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    if (upperRise != 0.0f) hxTranslate(nullptr, 0.0f, upperRise, 0.0f);
    SetTexture(static_cast<int32_t>(upper));
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPopMatrix1();
}

// If the module's table gives no list, the list set before stays in use.
void SetCityAreaTexList(int32_t n) {
    if (TEXLIST* list = BoundAs<TEXLIST>(BoundTables.KUV00_TEXLISTS, "kuv00models", "___KUV00_TEXLISTS", n))
        SetTexList(list);
}

// Area 5's panels: 18 places along x at z 1771.5 / 1771.4 and 11 along z at x 757 (turned a quarter).
constexpr int32_t kPanelArea = 5;
constexpr int32_t kPanelPlaces = 29, kPanelsAlongX = 18;
constexpr float kPanelHeight = 50.01f;
// The order matters: rows from index kPanelsAlongX on are drawn turned. A new place along x must
// go before them, and both counts must grow with it.
constexpr float kPanelPlaces2D[kPanelPlaces][2] = {
    {678.25f, 1771.5f}, {689.5f, 1771.4f},  {700.5f, 1771.5f},  {711.5f, 1771.4f},  {722.5f, 1771.5f},
    {733.25f, 1771.4f}, {780.25f, 1771.5f}, {790.25f, 1771.4f}, {800.25f, 1771.5f}, {814.5f, 1771.4f},
    {827.75f, 1771.5f}, {840.75f, 1771.4f}, {853.75f, 1771.5f}, {866.75f, 1771.4f}, {879.5f, 1771.5f},
    {892.75f, 1771.4f}, {905.75f, 1771.5f}, {918.75f, 1771.4f}, {757.0f, 1746.75f}, {757.0f, 1737.0f},
    {757.0f, 1724.0f},  {757.0f, 1710.75f}, {757.0f, 1697.75f}, {757.0f, 1684.75f}, {757.0f, 1671.75f},
    {757.0f, 1659.0f},  {757.0f, 1645.75f}, {757.0f, 1632.75f}, {757.0f, 1619.75f}};
constexpr int32_t kPanelTurn = 0x4000;
constexpr int32_t kPanelHalfCycle = 70, kPanelCycle = 140;
constexpr uint32_t kPanelTextureA = 10, kPanelTextureB = 12;
constexpr float kPanelOffset = 6.0f;
constexpr int32_t kPanelTaskLevel = 3;
constexpr int32_t kArea5List = 5;
constexpr int32_t kDepthLessEqual = 3;

void PanelsDraw(Task* task) {
    if (DrawsSkipped()) return;
    const int32_t state = QMArea5PanelState(task);
    OBJECT* panel = GetCityPanelObject(state);
    if (panel == nullptr || panel->model == nullptr) return;
    SetCityAreaTexList(kArea5List);
    MATERIAL& first = panel->model->materials[0];
    // The number goes into the model's own material, which all 29 places share, so one write
    // before the loop is enough.
    first.texture = (first.texture & ~kTextureMask) | (state == 0 ? kPanelTextureA : kPanelTextureB);
    // Neighbouring panels sit on opposite sides of their line, and the state flips the sides. In
    // state 0 the first two stand at z 1771.5 + 6 = 1777.5 and 1771.4 - 6 = 1765.4; in state 1 at
    // 1765.5 and 1777.4.
    float offset = state == 0 ? kPanelOffset : -kPanelOffset;
    for (int32_t i = 0; i < kPanelPlaces; ++i) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, kPanelPlaces2D[i][0], kPanelHeight, kPanelPlaces2D[i][1]);
        if (i >= kPanelsAlongX) hxRotateY(nullptr, kPanelTurn);
        // Applied after the turn, so the offset follows the panel's own z axis: across the line
        // for the turned panels too.
        hxTranslate(nullptr, 0.0f, 0.0f, offset);
        SetDepthCompare(kDepthLessEqual);
        DrawObject(panel);
        ResetDepthCompare();
        hxPopMatrix1();
        offset = -offset;
    }
}

} // namespace

void QMArea5PanelsStart() {
    Task* t = CreateTask(kTaskFlagTaskWork, kPanelTaskLevel, QMArea5PanelsInit);
    // Must be stored before QMArea5PanelsExec first runs, because a word that differs from Place()
    // ends the task.
    if (t != nullptr) t->work->userWord = Place();
}

void QMArea5PanelsInit(Task* task) {
    if (Area() != kPanelArea) {
        DestroyTask(task);
        return;
    }
    task->work->user1.i = 0;
    task->exec = QMArea5PanelsExec;
    task->display = PanelsDraw;
    task->destructor = EmptyFunction;
}

void QMArea5PanelsExec(Task* task) {
    TaskWork* w = task->work;
    if (w->userWord != Place()) {
        DestroyTask(task);
        return;
    }
    if (++w->user1.i >= kPanelCycle) w->user1.i = 0;
    PanelsDraw(task);
}

// The counter runs from 0 to 139: 0 to 69 give state 0, and 70 to 139 give state 1.
int32_t QMArea5PanelState(const Task* task) {
    const int32_t count = task->work->user1.i;
    return count >= kPanelHalfCycle && count < kPanelCycle ? 1 : 0;
}

void OrObjectTreeMaterialFlags(OBJECT* object, uint32_t bits) {
    ForEachMaterial(object, [bits](MATERIAL& m) { m.attrFlags |= bits; });
}

void AndObjectTreeMaterialFlags(OBJECT* object, uint32_t mask) {
    ForEachMaterial(object, [mask](MATERIAL& m) { m.attrFlags &= mask; });
}

void SetTreeTextureUnlit(OBJECT* object, uint32_t texture) {
    ForEachMaterial(object, [texture](MATERIAL& m) {
        // Compares the texture number alone, so differing upper bits don't prevent a match.
        if ((m.texture & kTextureMask) == texture) m.attrFlags |= kMaterialUnlit;
    });
}

void ClearTreeTextureUnlit(OBJECT* object, uint32_t texture) {
    ForEachMaterial(object, [texture](MATERIAL& m) {
        if ((m.texture & kTextureMask) == texture) m.attrFlags &= ~kMaterialUnlit;
    });
}

void QMFieldApplyTimeOfDay() {
    const int32_t time = GetTimeOfDay();
    // Keeps the index into the three textureIds of each entry in range.
    if (time < 0 || time > kNight) return;
    switch (Area()) {
    case 1:
        ApplyTimeTextures(CityTimeTexturesAct1, std::size(CityTimeTexturesAct1), time);
        break;
    case 3:
        ApplyTimeTextures(CityTimeTexturesAct3, std::size(CityTimeTexturesAct3), time);
        // Runs after the texture swap, so the trees are matched by the numbers just written. The
        // clearing branch is needed because the unlit bit stays in the material: without it,
        // windows lit at night would still glow by day.
        for (const NightMaterial& w : CityNightMaterials) {
            if (time == kNight)
                SetTreeTextureUnlit(w.tree, w.textureId);
            else
                ClearTreeTextureUnlit(w.tree, w.textureId);
        }
        break;
    case 4:
        ApplyTimeTextures(CityTimeTexturesAct4, std::size(CityTimeTexturesAct4), time);
        break;
    default:
        break;
    }
}

void QMTextureHoldStart(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(std::size(kHolds))) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kHoldTaskLevel, HoldExec);
    if (t == nullptr) return;
    // The cast only fits the record into the untyped pointer; HoldStep reads it back as const.
    t->work->user0.p = const_cast<HoldRecord*>(&kHolds[index]);
    t->work->userWord = Place();
}

void QMFieldSetupSea() {
    const int32_t area = Area();
    if (area != kSeaArea3 && area != kSeaArea4) return;
    QuadStripTable& t = GetQuadStripTable();
    for (int32_t n = 0; n < kQuadStrips; ++n) {
        const SeaRow& r = kSea[area == kSeaArea3 ? 0 : 1][n];
        QuadStripHeader& h = t.header[n];
        h.origin = r.base;
        h.userByte = r.repeats;
        h.count = static_cast<uint8_t>(r.vertices / 4);
        h.size = r.spacing;
        h.userFloat = r.amplitude;
        // InitNodeStrip gets only the strip's number, so its header has to be filled first. The
        // count is in groups of four vertices: 140 gives 35 and 40 gives 10.
        InitNodeStrip(n);
    }
}

// Queues pointers into the shared strip table, not copies, so the headers must still be valid when
// the late draw runs. The level is tested in QMSeaStripDraw, not here.
void QMFieldQueueSeaStrips() {
    const int32_t area = Area();
    if (area != kSeaArea3 && area != kSeaArea4) return;
    QuadStripTable& t = GetQuadStripTable();
    for (int32_t n = 0; n < kQuadStrips; ++n)
        LateDrawCallback(QMSeaStripDraw, &t.header[n], kSeaDepthBias, 0);
}

void QMSeaStripDraw(void* header) {
    // Tested again because the callback runs later than the queueing.
    const int32_t area = Area();
    if (GetGameState().level != kCityLevel || (area != kSeaArea3 && area != kSeaArea4) || header == nullptr)
        return;
    const auto& h = *static_cast<const QuadStripHeader*>(header);
    const bool evening = GetTimeOfDay() == kEvening;
    // Only evening changes the upper texture; night uses the day's. In area 3 strip 0 takes 176 in
    // the evening and 173 otherwise, while strip 1 keeps 175 at all times.
    uint32_t lower = kArea4Lower, upper = evening ? kArea4UpperEvening : kArea4Upper;
    if (area == kSeaArea3) {
        lower = kArea3Lower;
        upper = h.strip == 1 ? kArea3UpperSecond : evening ? kArea3UpperEvening : kArea3Upper;
    }
    SetCityAreaTexList(area == kSeaArea3 ? kArea3List : kArea4List);
    DrawSeaLayers(h, lower, upper, -1.0f, 0.0f);
    SetDepthCompare(kDepthLess);
    SetZWriteByte(1);
}

void PastSeaStripDraw(void* header) {
    const int32_t area = Area();
    if (GetGameState().level != kPastLevel || (area != 1 && area != 2) || header == nullptr) return;
    const auto& h = *static_cast<const QuadStripHeader*>(header);
    if (TEXLIST* list =
            BoundAs<TEXLIST>(BoundTables.KUV03_TEXLISTS, "kuv03models", "___KUV03_TEXLISTS", area))
        SetTexList(list);
    // The layers are 1 apart as in the city, but here the lower one stays at the strip's height
    // and the upper one rises, where the city drops the lower one.
    DrawSeaLayers(h, area == 1 ? kPastLower1 : kPastLower2, area == 1 ? kPastUpper1 : kPastUpper2, 0.0f,
                  1.0f);
    ResetDepthCompare();
    SetZWriteByte(1);
}
