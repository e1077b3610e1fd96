/*
 * Draws what surrounds the fortress: sky, scrolling cloud layer, sea, a looping effect, drifting
 * cloud particles and lightning. The background task scrolls the clouds and picks the parts by act
 * and by whether the field is down; the sea is queued as a late draw and reads the strip header
 * that its setup filled. Particles and lightning each keep their state in one heap block hung on
 * their task's user0, which their destructor frees. Drawing code that changes clip range, fog or
 * control flags puts them back before it returns, since later draws share them.
 */
#include "fields/fortress/fkbackdrop.h"

#include "bosses/ambientfield.h"
#include "collision/camera.h"
#include "content/fortress.h"
#include "fenwold/display.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkfield.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/specialdraw.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "stageload.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kCloudSky = 65, kCloudLayer = 66, kClearSky = 67;
constexpr int32_t kEffectAct0 = 4, kEffectDeck = 5;
constexpr int32_t kLightningQuad = 5, kLightningFlash = 6, kLightningPoints = 0;
// The scroll steps down by 2 and stays within 0-254: 0 becomes -2 and then 253, 1 becomes -1 and
// then 254. The layer spans 2040, which is 8 times 255, so the largest coordinate is 2294 and fits
// the 16-bit field.
constexpr int32_t kScrollStep = 2, kScrollWrap = 255, kScrollRepeat = 2040;
constexpr uint32_t kSkyControlClear = 0x40;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr float kSequenceSkyHeight = -3000.0f;
constexpr float kLayerStretch = 3.0f;
constexpr int32_t kEffectFrames = 30;
constexpr int32_t kSortedFlags = 4;
constexpr float kSeaDepth = -7952.0f;
constexpr int32_t kDepthLessEqual = 3;

// The sea grid: node strip 0.
constexpr VECTOR kSeaBase{-4000.0f, 415.0f, -4000.0f};
constexpr uint8_t kSeaNodes = 30;
constexpr int32_t kSeaStrips = 30;
constexpr float kSeaSpacing = 512.0f, kSeaAmplitude = 50.0f;
constexpr int32_t kSeaWaveRate = 64;
constexpr uint32_t kSeaFirstTexture[3] = {96, 89, 64};

// The cloud particles.
constexpr int32_t kParticles = 100;
constexpr float kBoxWidth = 800.0f, kBoxHeight = 200.0f, kBoxDepth = 800.0f;
constexpr float kDriftStep = 5.0f, kSwayX = 100.0f, kSwayY = 20.0f;
constexpr int32_t kSlowTurn = 256, kFastTurn = 512;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The mask keeps the act within 0-255, so a test against 2 alone is enough before the act indexes
// a table of three.
int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

int32_t g_scroll = 0;

// Both tests come before any state is changed, so an early return has nothing to undo.
void DrawSky(OBJECT* sky, TEXLIST* list, float height) {
    if (sky == nullptr || CameraTaskWork == nullptr) return;
    const float s = FKFieldBackdropScale();
    FKFieldBackdropClip();
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved & ~kSkyControlClear);
    SuspendFog();
    SetTexList(list);
    hxPushCurrentMatrix();
    // The sky follows the camera in x and z, so the player never gets nearer to its edge. Its
    // height is fixed, so climbing or falling still shows against it.
    hxTranslate(nullptr, CameraTaskWork->position.x, height, CameraTaskWork->position.z);
    hxScale(nullptr, s, s, s);
    DrawObjectClip(sky, s);
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    hxPopMatrix1();
    RestoreFog();
    hxSetControlFlags(saved);
    FKFieldViewClip();
}

void DrawCloudSky(float height) {
    if (DrawsSkipped()) return;
    DrawSky(FKObject(kCloudSky), GetFortressCloudTexList(), height);
}

void DrawClearSky() {
    DrawSky(FKObject(kClearSky), GetFortressClearSkyTexList(), 0.0f);
    ResetMaterialColor();
}

void DrawCloudLayer(float height) {
    OBJECT* layer = FKObject(kCloudLayer);
    if (layer == nullptr || CameraTaskWork == nullptr) return;
    FKFieldBackdropClip();
    // The scroll is written into the model's own coordinates, so each part of the path is checked
    // first. Points 0 and 2 get the far end of the span and points 1 and 3 the near end; moving
    // both by the same amount slides the texture without stretching it.
    if (layer->model != nullptr && layer->model->meshsetCount > 0 &&
        layer->model->meshsets[0].uvs != nullptr) {
        MESHSET_UV* uv = layer->model->meshsets[0].uvs;
        uv[0].v = static_cast<int16_t>(g_scroll + kScrollRepeat);
        uv[2].v = static_cast<int16_t>(g_scroll + kScrollRepeat);
        uv[1].v = static_cast<int16_t>(g_scroll);
        uv[3].v = static_cast<int16_t>(g_scroll);
    }
    SuspendFog();
    SetTexList(GetFortressCloudTexList());
    hxPushCurrentMatrix();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    const float s = FKFieldBackdropScale();
    hxTranslate(nullptr, CameraTaskWork->position.x, height, CameraTaskWork->position.z);
    hxScale(nullptr, kLayerStretch * s, s, kLayerStretch * s);
    DrawObjectClip(layer, kLayerStretch * s);
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendNormal);
    hxPopMatrix1();
    RestoreFog();
    FKFieldViewClip();
}

// The particle task's record: one or two fields of 100 particles and their drift.
struct CloudFields {
    AmbientField field[2];
    AmbientParticle particles[2][kParticles];
    int32_t fields;
    float drift;
    int32_t slowAngle, fastAngle;
};

// Points the field at the caller's array without taking ownership: both lie in the same
// CloudFields block and go together. Positions are centred on the box, so x runs from -400 to 400
// and y from -100 to 100.
void ScatterParticles(AmbientField& f, AmbientParticle* particles) {
    f.particles = particles;
    f.count = kParticles;
    f.box = {kBoxWidth, kBoxHeight, kBoxDepth};
    f.opacity = 1.0f;
    for (int32_t i = 0; i < kParticles; ++i) {
        AmbientParticle& p = particles[i];
        p.base.x = (Random() - 0.5f) * kBoxWidth;
        p.base.y = (Random() - 0.5f) * kBoxHeight;
        p.base.z = (Random() - 0.5f) * kBoxDepth;
        p.size = 1.0f + 0.5f * Random();
        // With a random number below 1 the cut gives kind 0, 1 or 2: 0.5 becomes 1.5 and then 1.
        p.kind = static_cast<int32_t>(3.0f * Random());
        p.spin = static_cast<int32_t>(65536.0f * Random());
        p.phase = p.spin;
    }
}

void CloudDestructor(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void CloudFieldsExec(Task* task, int32_t fields) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        auto* c = static_cast<CloudFields*>(GameCalloc(1, sizeof(CloudFields)));
        // Set before the allocation is checked, so a failure is not retried each frame. The
        // destructor is attached only once there is a block to free.
        w->mode = kTaskRunning;
        if (c == nullptr) return; // no room: the clouds stay away
        c->fields = fields;
        for (int32_t n = 0; n < fields; ++n)
            ScatterParticles(c->field[n], c->particles[n]);
        w->user0.p = c;
        task->destructor = CloudDestructor;
    }
    auto* c = static_cast<CloudFields*>(w->user0.p);
    if (c == nullptr) return;
    // The sprite is shared by all ambient fields, so its texture list is set again every frame
    // before drawing.
    AmbientFieldSprite.texList = GetFortressCloudTexList();
    for (int32_t n = 0; n < c->fields; ++n) {
        AmbientField& f = c->field[n];
        AmbientFieldFollowCamera(&f);
        AmbientFieldUpdate(&f);
        if (f.opacity >= 0.01f) {
            SuspendFog();
            AmbientFieldDraw(&f);
            RestoreFog();
        }
    }
    // The new origin is worked out after the draw and shows one frame later; the first frame uses
    // the zeros from the cleared block. A drift of 800 stays and 805 becomes 5, so the cycle is
    // 160 frames. The sway takes 256 frames in x and 128 in y, and the second field uses the
    // cosine in y so that the two do not bob together.
    c->drift += kDriftStep;
    if (c->drift > kBoxDepth) c->drift -= kBoxDepth;
    for (int32_t n = 0; n < c->fields; ++n) {
        AmbientField& f = c->field[n];
        f.origin.x = kSwayX * hxCos(c->slowAngle);
        f.origin.z = c->drift;
        f.origin.y = kSwayY * (n == 0 ? hxSin(c->fastAngle) : hxCos(c->fastAngle));
        f.opacity = 1.0f;
    }
    c->slowAngle += kSlowTurn;
    c->fastAngle += kFastTurn;
}

} // namespace

int32_t FKFieldCloudScroll() {
    return g_scroll;
}

void FKFieldBackgroundExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->destructor = nullptr;
        task->display = FKFieldBackdropDisplay;
        g_scroll = 0;
        w->mode = kTaskRunning;
    }
    g_scroll -= kScrollStep;
    if (g_scroll < 0) g_scroll += kScrollWrap;
    FKFieldBackdropDisplay(task);
}

void FKFieldBackdropDisplay(Task*) {
    const int32_t act = CurrentAct();
    const bool down = FKFieldIsDown() != 0;
    // Acts outside these three cases draw no background at all.
    if (act <= 2) {
        if (down) {
            DrawClearSky();
            // Only queued here. The pointer leads into the global strip table, so it does not
            // depend on this call's stack when the sea is drawn later.
            LateDrawCallback(FKFieldSeaDraw, &GetQuadStripTable().header[0], kSeaDepth, 0);
        } else {
            DrawCloudSky(0.0f);
            DrawCloudLayer(0.0f);
        }
    } else if (act == kFKBridgeAct) {
        if (down)
            DrawClearSky();
        else
            DrawCloudSky(0.0f);
    } else if (act == kFKSequenceAct) {
        DrawCloudSky(kSequenceSkyHeight);
        DrawCloudLayer(kSequenceSkyHeight);
    }
}

void FKFieldEffectExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = nullptr;
        // The action is chosen once, at set-up, so a later change of act does not swap it for a
        // running task.
        w->user0.p = FKAction(CurrentAct() == 0 ? kEffectAct0 : kEffectDeck);
        w->user1.f = 0.0f;
        w->mode = kTaskRunning;
    }
    // The frame moves on even when drawing is skipped, which keeps the loop in time. The first
    // frame drawn is 1; after 29 it wraps to 0.
    w->user1.f += 1.0f;
    if (w->user1.f >= static_cast<float>(kEffectFrames)) w->user1.f = 0.0f;
    auto* action = static_cast<ACTION*>(w->user0.p);
    if (action == nullptr || DrawsSkipped()) return;
    SetTexList(GetFortressCloudTexList());
    DrawActionSorted(action, w->user1.f, kSortedFlags);
}

void FKFieldCloudParticlesExec(Task* task) {
    CloudFieldsExec(task, 2);
}

void FKFieldCloudParticleExec(Task* task) {
    CloudFieldsExec(task, 1);
}

// Must run before the sea is drawn, since the draw takes origin, spacing and wave height from this
// header. The strip is initialised last, when the header fields are complete.
void FKFieldSeaSetup() {
    if (CurrentAct() > 2) return;
    QuadStripHeader& h = GetQuadStripTable().header[0];
    h.origin = kSeaBase;
    h.count = kSeaNodes;
    h.userByte = 1; // the draw lays the 30 strips side by side itself
    h.size = kSeaSpacing;
    h.userFloat = kSeaAmplitude;
    InitNodeStrip(0);
}

void FKFieldSeaDraw(void* header) {
    const int32_t act = CurrentAct();
    // Level and act are tested again because the call was queued and the game may have moved on
    // since. The act test also keeps the index into the three texture numbers in range.
    if (GetGameState().level != kFKLevel || act > 2 || header == nullptr || CameraTaskWork == nullptr) return;
    const auto& h = *static_cast<const QuadStripHeader*>(header);
    FKFieldBackdropClip();
    SuspendFog();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, CameraTaskWork->position.x, 0.0f, CameraTaskWork->position.z);
    hxScale(nullptr, 2.0f, 1.0f, 2.0f);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetTexList(FKTexList(act));
    const int32_t t = static_cast<int32_t>(kSeaFirstTexture[act]);
    SetDepthCompare(kDepthLessEqual);
    hxPushCurrentMatrix();
    // At 64 units a frame a full turn of 65536 takes 1024 frames. The whole grid slides diagonally
    // by up to 50 units, before the scale of 2.
    const float wave =
        hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * kSeaWaveRate)) * h.userFloat;
    hxTranslate(nullptr, h.origin.x + wave, h.origin.y, h.origin.z + wave);
    // Each strip is drawn twice: the lower layer with an extra half of the wave, and one unit
    // above it a second layer with the next texture, so the two slide over each other. The step by
    // h.size lies outside the inner pushes and therefore adds up from strip to strip.
    for (int32_t strip = 0; strip < kSeaStrips; ++strip) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, wave * 0.5f, 0.0f, wave * 0.5f);
        SetTexture(t);
        DrawNodeStripCopies(h);
        hxPopMatrix1();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, 0.0f, 1.0f, 0.0f);
        SetTexture(t + 1);
        DrawNodeStripCopies(h);
        hxPopMatrix1();
        hxTranslate(nullptr, h.size, 0.0f, 0.0f);
    }
    hxPopMatrix1();
    ResetDepthCompare();
    hxPopMatrix1();
    RestoreFog();
    FKFieldViewClip();
}

namespace {

// Lightning.
constexpr int32_t kSegments = 50, kFlashes = 15;
constexpr float kStrikeChance = 0.016f, kDistantChance = 0.07f;
constexpr int32_t kStrikeFrames = 14, kPauseFrames = 2;
constexpr float kCloudHeight = 2000.0f;
constexpr float kLightningFar = -65535.0f;
enum : uint8_t { kCalm = 0, kStriking = 1, kPausing = 2 };

// A node is on either the used or the free list, linked through next. The delay counts the frames
// until the piece is drawn, which makes the bolt grow downwards.
struct Segment {
    VECTOR start, end;
    float startWidth, endWidth;
    int16_t delay;
    Segment* next;
};
// Delay runs down first, then hold; the flash is drawn while delay is 0 and hold is not yet used
// up.
struct Flash {
    VECTOR at;
    int32_t ax, ay, az;
    int16_t delay, hold;
    Flash* next;
};
// Both pools live inside this one block and the lists point into it, so it must not be copied or
// moved.
struct LightningState {
    Segment segments[kSegments];
    Flash flashes[kFlashes];
    Segment* usedSegments;
    Segment* freeSegments;
    Flash* usedFlashes;
    Flash* freeFlashes;
};

// Returns null before the first exec and after a failed allocation, and every entry point tests
// for that.
LightningState* StateOf(const Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<LightningState*>(task->work->user0.p)
                                                    : nullptr;
}

float Spread(float range) {
    return (2.0f * Random() - 1.0f) * range;
}

void AddFlash(LightningState& s, VECTOR at, int32_t delay, int32_t hold) {
    Flash* f = s.freeFlashes;
    if (f == nullptr) return;
    // The free list must move on before the node is overwritten, because the new value of next
    // links it into the used list.
    s.freeFlashes = f->next;
    *f = Flash{at, 0, 0, 0, static_cast<int16_t>(delay), static_cast<int16_t>(hold), s.usedFlashes};
    s.usedFlashes = f;
}

void AddSegment(LightningState& s, VECTOR a, VECTOR b, float w0, float w1, int32_t delay) {
    Segment* g = s.freeSegments;
    if (g == nullptr) return; // a full pool drops the segment; the bolt goes on
    s.freeSegments = g->next;
    *g = Segment{a, b, w0, w1, static_cast<int16_t>(delay), s.usedSegments};
    s.usedSegments = g;
}

void ReleaseSegments(LightningState& s) {
    while (Segment* g = s.usedSegments) {
        s.usedSegments = g->next;
        g->next = s.freeSegments;
        s.freeSegments = g;
    }
}

// Grows a bolt from `at` by `steps` steps; returns the end point and leaves the final delay in `delay`.
VECTOR GrowBolt(LightningState& s, VECTOR at, int32_t steps, float width, float widthStep, float& delay,
                float sideX, float sideZ) {
    for (int32_t i = 0; i < steps; ++i) {
        // Each step keeps a fifth of the last sideways move and adds a new random one, so the bolt
        // bends without jumping back and forth at random alone.
        sideX = Spread(150.0f) + 0.2f * sideX;
        sideZ = Spread(150.0f) + 0.2f * sideZ;
        // Every step falls 200, so the ten steps of a strike cover the 2000 of the cloud height
        // and end at the object's own height.
        const VECTOR next{at.x + sideX, at.y - 200.0f, at.z + sideZ};
        AddSegment(s, at, next, width, width - widthStep, static_cast<int32_t>(delay));
        width -= widthStep;
        delay += 0.6f;
        at = next;
        if (i < steps - 1 && Random() < 0.2f) {
            const float bx = Spread(250.0f) + 0.2f * sideX, bz = Spread(250.0f) + 0.2f * sideZ;
            // The last step never branches, so the factor is at least -1 and m at least 1, which
            // keeps the division below from dividing by zero. For steps 10 and i 0, m is 2 to 8.
            const int32_t m = static_cast<int32_t>(Random() * static_cast<float>(steps - 3 - i) + 2.0f);
            // The branch counts on a copy, so it starts in time with the trunk but does not delay
            // the trunk's next steps. Its width falls by an equal share per step and reaches about
            // 0 at the tip.
            float branchDelay = delay;
            GrowBolt(s, at, m, width, width / static_cast<float>(m), branchDelay, bx, bz);
        }
    }
    return at;
}

void LightningDestructor(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Bolts and flashes are kept relative to the object's position, under which they are drawn.
void DrawQuad(const VECTOR& a, const VECTOR& b, const VECTOR& side, float w, float g) {
    MODEL* quad = FKModel(kLightningQuad);
    VECTOR* p = FKPoints(kLightningPoints);
    if (quad == nullptr || p == nullptr || quad->points != p || quad->pointCount < 4) return;
    p[0] = {a.x + side.x * w, a.y, a.z + side.z * w};
    p[1] = {a.x - side.x * w, a.y, a.z - side.z * w};
    p[2] = {b.x + side.x * w, b.y, b.z + side.z * w};
    p[3] = {b.x - side.x * w, b.y, b.z - side.z * w};
    SetMaterialARGB(0.0f, g, g, g);
    DrawModelClip(quad, 1.0f);
}

} // namespace

void FKLightningExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        auto* s = static_cast<LightningState*>(GameCalloc(1, sizeof(LightningState)));
        if (s == nullptr) return; // no buffer: the storm stays calm and dark
        for (int32_t i = 0; i < kSegments; ++i)
            s->segments[i].next = i + 1 < kSegments ? &s->segments[i + 1] : nullptr;
        for (int32_t i = 0; i < kFlashes; ++i)
            s->flashes[i].next = i + 1 < kFlashes ? &s->flashes[i + 1] : nullptr;
        s->freeSegments = &s->segments[0];
        s->freeFlashes = &s->flashes[0];
        w->user0.p = s;
        w->subMode = kCalm;
        task->display = FKLightningDisplay;
        task->destructor = LightningDestructor;
    }
    LightningState* s = StateOf(task);
    if (s == nullptr) return;
    switch (w->subMode) {
    case kCalm:
        // The second chance is drawn only when the first fails, so a distant flash comes in about
        // 0.984 * 0.07, or 6.9 percent, of calm frames.
        if (Random() < kStrikeChance) {
            FKLightningStrike(task);
        } else if (Random() < kDistantChance) {
            const VECTOR at{Spread(1800.0f), kCloudHeight, Spread(1800.0f)};
            AddFlash(*s, at, 0, static_cast<int32_t>(12.0f * Random() + 5.0f));
        }
        break;
    case kStriking:
        // Segments get 14 countdown frames. One with delay 6 shows from the 6th to the 14th, one
        // with delay 11 for the last four; then all return to the free list together.
        if (w->userWord < kStrikeFrames) {
            ++w->userWord;
            for (Segment* g = s->usedSegments; g != nullptr; g = g->next)
                if (g->delay > 0) --g->delay;
        } else {
            ReleaseSegments(*s);
            w->userWord = 0;
            w->subMode = kPausing;
        }
        break;
    default:
        if (++w->userWord >= kPauseFrames) w->subMode = kCalm;
        break;
    }
    // Walking by the link instead of the node lets a finished flash be unhooked without
    // remembering its predecessor. After that the link already names the next flash, so it must
    // not be advanced. A flash added above is counted in the same frame: with delay 0 and hold 5
    // it is drawn in 4 frames.
    for (Flash** link = &s->usedFlashes; *link != nullptr;) {
        Flash* f = *link;
        if (f->delay > 0)
            --f->delay;
        else if (f->hold > 0)
            --f->hold;
        if (f->delay == 0 && f->hold == 0) {
            *link = f->next;
            f->next = s->freeFlashes;
            s->freeFlashes = f;
            continue;
        }
        link = &f->next;
    }
    FKLightningDisplay(task);
}

// Does nothing until the exec has set up the state. Setting the counter and mode last starts the
// countdown on the next exec; segments still in use stay until the strike ends.
void FKLightningStrike(Task* task) {
    LightningState* s = StateOf(task);
    if (s == nullptr) return;
    const VECTOR c{Spread(250.0f), kCloudHeight, Spread(250.0f)};
    AddFlash(*s, {c.x + Spread(500.0f), kCloudHeight, c.z + Spread(500.0f)}, 0, 16);
    float delay = 6.0f;
    const float sx = Spread(500.0f), sz = Spread(500.0f);
    const VECTOR end = GrowBolt(*s, c, 10, 8.0f, 0.6f, delay, sx, sz);
    // GrowBolt has moved the delay on by 0.6 for each step, from 6 to about 12, so this flash
    // appears at the foot just after the bolt arrives.
    AddFlash(*s, end, static_cast<int32_t>(delay), 10);
    // The cut goes towards zero: 0.5 gives -1.5, then -1, and so 2. The result is 1 to 3 more
    // flashes, each starting 1 to 4 frames after the one at the foot.
    const int32_t more = 1 - static_cast<int32_t>(-3.0f * Random());
    for (int32_t i = 0; i < more; ++i) {
        const VECTOR at{c.x + Spread(1800.0f), kCloudHeight, c.z + Spread(1800.0f)};
        AddFlash(
            *s, at,
            static_cast<int32_t>(4.0f * Random() + static_cast<float>(static_cast<int32_t>(delay)) + 1.0f),
            static_cast<int32_t>(5.0f * Random() + 2.0f));
    }
    task->work->userWord = 0;
    task->work->subMode = kStriking;
}

void FKLightningDisplay(Task* task) {
    LightningState* s = StateOf(task);
    if (s == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetNearFarClip(StageViewSettings.clipNear, kLightningFar);
    const int32_t cameraY = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
    // A horizontal vector across the camera's view, which turns the flat quads towards the camera
    // around the vertical axis.
    const VECTOR side{hxCos(cameraY), 0.0f, -hxSin(cameraY)};
    // One number per call for all segments makes the whole bolt flicker as one, while each flash
    // below draws its own.
    const float r = Random();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    for (const Segment* g = s->usedSegments; g != nullptr; g = g->next) {
        if (g->delay != 0) continue;
        DrawQuad(g->start, g->end, side, g->startWidth, 0.8f * r - 0.8f);
        // The second quad is a wide, dimmer glow: for the first trunk segment the core uses 8 and
        // the glow 6 * 7.4 = 44.4. At the tip of a branch the end width is about 0, so the glow
        // almost vanishes.
        DrawQuad(g->start, g->end, side, 6.0f * g->endWidth, 0.4f * r - 0.8f);
    }
    hxPopMatrix1();
    for (const Flash* f = s->usedFlashes; f != nullptr; f = f->next) {
        if (f->delay != 0) continue;
        MODEL* flash = FKModel(kLightningFlash);
        if (flash == nullptr) break;
        const float g = 0.3f * Random() - 0.5f;
        SetMaterialARGB(0.0f, g, g, g);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + f->at.x, w->position.y + f->at.y, w->position.z + f->at.z);
        if (f->az != 0) hxRotateZ(nullptr, f->az);
        if (f->ax != 0) hxRotateX(nullptr, f->ax);
        if (f->ay != 0) hxRotateY(nullptr, f->ay);
        DrawModelClip(flash, 1.0f);
        hxPopMatrix1();
    }
    ResetMaterialColor();
    FKFieldViewClip();
}

// Counts every segment in use, including those still waiting for their delay; without state the
// result is 0.
int32_t FKLightningSegments(const Task* task) {
    int32_t n = 0;
    if (const LightningState* s = StateOf(task))
        for (const Segment* g = s->usedSegments; g != nullptr; g = g->next)
            ++n;
    return n;
}

int32_t FKLightningFlashes(const Task* task) {
    int32_t n = 0;
    if (const LightningState* s = StateOf(task))
        for (const Flash* f = s->usedFlashes; f != nullptr; f = f->next)
            ++n;
    return n;
}
