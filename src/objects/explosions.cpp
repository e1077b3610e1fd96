/*
 * Runs explosions as short-lived tasks, keeps one sphere mesh that its callers share, and draws
 * light effects as late sprites. CreateExplosion starts a task whose first step makes the flash
 * sprite and whose later steps spawn debris tasks, each moving and drawing its own streak. The
 * sphere must be built by InitSphereMesh before it is reshaped or drawn, and a change to its
 * shape, alpha or texture coordinates shows for every user of the mesh. The light effects work out
 * a brightness from the camera's direction, then change blend, material colour and sometimes fog,
 * and put them back before returning.
 */
#include "objects/explosions.h"

#include "collision/camera.h"
#include "content/effectsprites.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr int32_t kExplosionSound = 25;
constexpr int32_t kFlashType = 4; // the common explosion-flash sprite type
constexpr float kFlashFrameStep = 0.4f;
constexpr int16_t kFlashFrames = 8;
constexpr float kDebrisCounterStep = 0.4f;
constexpr float kDebrisCounterEnd = 7.0f;
constexpr int32_t kDebrisPerFrame = 3;
constexpr float kDebrisSpread = 5.5f;
constexpr float kDebrisSideOffset = 2.75f;
constexpr float kDebrisRiseOffset = 2.0f;
constexpr uint16_t kDebrisLife = 16;
constexpr float kDebrisViewRadius = 5.0f;
constexpr float kDebrisDrag = 0.975f;
constexpr float kDebrisFall = 0.085f;
constexpr float kDebrisHalfLength = 0.3f;

constexpr int32_t kBlendSourceAlpha = 8, kBlendInverse = 6, kBlendOne = 10;

enum : uint8_t { kExplosionStart = 0, kExplosionDebris = 1, kExplosionEnd = 2 };

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void Blend(int32_t dest) {
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, dest);
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Explosion work: mode, counter in user0, position, scale in scale.x.
void ExplosionFlashExec(SpriteTask* sprite, SpritePool*) {
    // The position grows by 0.4 a call and is truncated, so each of the frames 0 to 7 shows for
    // two or three calls and the flash lasts about 20.
    const int16_t frame = static_cast<int16_t>(sprite->framePosition);
    if (frame >= kFlashFrames) {
        // Keeps the index within the eight frames on the call that frees the sprite.
        sprite->frame = kFlashFrames - 1;
        FreeSpriteTask(sprite);
        return;
    }
    sprite->frame = frame;
    sprite->framePosition += kFlashFrameStep;
}

void ExplosionStartFlash(TaskWork* w) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kFlashType);
    SpriteTask* s = CreateSpriteTask(desc != nullptr ? desc->handle : nullptr, ExplosionFlashExec);
    if (s != nullptr) {
        s->position = w->position;
        s->scale = w->scale.x;
        s->framePosition = 0.0f;
        s->frame = 0;
        s->angle = static_cast<int32_t>(R() * 65536.0f);
        s->alpha = s->red = s->green = s->blue = 1.0f;
    }
    // Moves on even when no sprite could be made, so the debris is still thrown without the flash.
    w->mode = kExplosionDebris;
}

// From a counter of 0, call 17 reaches 6.8 and still throws; call 18 reaches 7.2 and ends it. That
// makes 17 throwing calls and 51 streaks, and the task is destroyed on the call after.
void ExplosionDebrisStep(TaskWork* w) {
    w->user0.f += kDebrisCounterStep;
    if (w->user0.f > kDebrisCounterEnd) {
        w->mode = kExplosionEnd;
        return;
    }
    for (int32_t i = 0; i < kDebrisPerFrame; ++i) {
        VECTOR v;
        v.x = R() * kDebrisSpread - kDebrisSideOffset;
        // The smaller offset tilts the burst upward: y runs from -2 to just under 3.5, while x and
        // z run evenly from -2.75 to 2.75.
        v.y = R() * kDebrisSpread - kDebrisRiseOffset;
        v.z = R() * kDebrisSpread - kDebrisSideOffset;
        CreateDebrisParticle(&w->position, &v, 1.0f);
    }
}

void ExplosionExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kExplosionStart:
        ExplosionStartFlash(w);
        break;
    case kExplosionDebris:
        ExplosionDebrisStep(w);
        break;
    default:
        DestroyTask(task);
        break;
    }
}

// The debris line record: one two-vertex streak, head and tail colours, rewritten by every particle.
float g_debrisLine[6] = {};
uint32_t g_debrisColours[2] = {0xFFFF9900u, 0xFFFF33FFu};
const PolygonRecord DebrisLineRecord{g_debrisLine, g_debrisColours, nullptr, 2};

// Debris work: age in userWord, position, velocity in scale.
void DebrisParticleExec(Task* task) {
    TaskWork* w = task->work;
    const uint16_t age = static_cast<uint16_t>(w->userWord);
    w->userWord = static_cast<int16_t>(age + 1);
    if (age >= kDebrisLife) {
        DestroyTask(task);
        return;
    }
    if (!IsSphereVisible(&w->position, kDebrisViewRadius)) return;
    VECTOR& v = w->scale;
    v.x *= kDebrisDrag;
    v.z *= kDebrisDrag;
    // Drag applies before the fall: an upward speed of 3.5 becomes 3.4125, then 3.3275.
    v.y = v.y * kDebrisDrag - kDebrisFall;
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    const float length = hxSignedSqrt(Dot(v, v));
    // Scales the velocity to 0.3 units each way from the centre, so a streak is 0.6 long whatever
    // its speed. The first vertex leads in the direction of travel and takes the first colour.
    const float k = kDebrisHalfLength / length;
    const VECTOR d{v.x * k, v.y * k, v.z * k};
    g_debrisLine[0] = w->position.x + d.x;
    g_debrisLine[1] = w->position.y + d.y;
    g_debrisLine[2] = w->position.z + d.z;
    g_debrisLine[3] = w->position.x - d.x;
    g_debrisLine[4] = w->position.y - d.y;
    g_debrisLine[5] = w->position.z - d.z;
    Blend(kBlendOne);
    DrawLines3D(&DebrisLineRecord, 1, 0);
    Blend(kBlendInverse);
}

// The sphere mesh: 8 bands of 16 vertices (two rings of 8 each), one strip per band.
constexpr int32_t kRingSteps = 8;
constexpr int32_t kBands = 8;
constexpr int32_t kBandVertices = 2 * kRingSteps;
constexpr int32_t kSphereVertices = kBands * kBandVertices;
// The two extra indices repeat the band's first pair of vertices, which closes the strip into a
// full ring.
constexpr int32_t kStripLength = kBandVertices + 2;
// Texture coordinates belong to strip indices, not to points: 8 strips of 18 need 144, and the
// closing pair can carry a different u from the opening pair though it uses the same points.
constexpr int32_t kStripIndices = kBands * kStripLength;
// A full turn is 0x10000, so 8 ring steps of 0x2000 go once round and 8 band steps of 0x1000 go
// half a turn, from pole to pole.
constexpr int32_t kRingStep = 0x2000;
constexpr int32_t kBandStep = 0x1000;
constexpr int16_t kUVStep = 64;
constexpr int16_t kUVHeight = 63;
constexpr uint32_t kSphereColour = 0xFFFFFFFFu;
constexpr float kSphereExponent = 11.0f;
constexpr uint32_t kSphereAttributes = 0x86B02400u;
constexpr float kSphereRadius = 10.0f;

// The model, mesh set and material are linked by pointers into this same struct, so a copy would
// still point at the first one's arrays. Keep it in the single static instance.
struct SphereMesh {
    bool built = false;
    float ring[kRingSteps][2] = {};
    VECTOR points[kSphereVertices] = {};
    VECTOR normals[kSphereVertices] = {};
    // Each strip takes 19 words: its length, then its 18 point indices.
    int16_t strips[kBands * (kStripLength + 1)] = {};
    MESHSET_UV uvs[kStripIndices] = {};
    MESHSET set = {};
    MATERIAL material = {};
    MODEL model = {};
};

SphereMesh& Sphere() {
    static SphereMesh mesh;
    return mesh;
}

// The lens flare's table: frame, place along the line from the light through the screen centre, size,
// size falloff, alpha and depth.
struct FlareEntry {
    int32_t frame;
    float t, size, falloff, alpha, depth;
};
constexpr FlareEntry kFlares[] = {
    {1, 0.1f, 0.8f, 0.0f, 0.7f, -1.0f},  {2, 0.4f, 0.6f, 0.5f, 0.7f, -1.1f},
    {3, 0.6f, 0.8f, 0.6f, 0.7f, -1.2f},  {1, 0.8f, 1.2f, 0.6f, 0.4f, -1.3f},
    {3, 1.0f, 1.2f, -0.3f, 0.7f, -1.4f}, {4, 1.2f, 0.7f, 1.0f, 0.7f, -1.5f},
    {2, 1.4f, 1.7f, 0.0f, 0.7f, -1.6f},  {5, 1.5f, 0.6f, 1.0f, 0.7f, -1.7f},
    {6, 1.8f, 1.5f, 0.0f, 0.7f, -1.8f},  {2, 0.0f, 4.0f, 2.0f, 0.4f, -1.9f},
};
constexpr int32_t kFlareAttributes = 0x22;
constexpr int32_t kFlareQueueFlags = 4;
constexpr float kOverlayDepth = 22048.0f;
constexpr float kRaisedFrom = -3.0f, kRaisedBelow = 12048.0f;
constexpr float kScreenCentreX = 320.0f, kScreenCentreY = 240.0f;
constexpr float kSunFrom = 0.99f, kSunBase = 0.98f, kSunGain = 50.0f, kSunAlpha = 0.9f, kSunScale = 20.0f;
constexpr int32_t kSunFrame = 7;
constexpr float kSunDepth = 22047.0f;
// Already includes the overlay shift and lies just under the sun sprite's depth, so
// DrawFlareSprite passes it through unchanged.
constexpr float kBaseGlowDepth = -1.01f + kOverlayDepth;
constexpr float kFlaresFrom = 0.6f, kFlaresGain = 3.0f;

// The camera's forward direction: (0, 0, -1) turned about y, then about x.
VECTOR CameraForward(const TaskWork* camera) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (camera->angle.y != 0) hxRotateY(&m, camera->angle.y);
    if (camera->angle.x != 0) hxRotateX(&m, camera->angle.x);
    const VECTOR back{0.0f, 0.0f, -1.0f};
    VECTOR f;
    hxTransformVector(&m, &back, &f);
    return f;
}

VECTOR UnitToward(const VECTOR* light, const TaskWork* camera) {
    VECTOR d = Sub(*light, camera->position);
    NormalizeVector(&d);
    return d;
}

// Shifts depths from -3 up to 12048 into the overlay range, for example -1.5 to 22046.5. It writes
// position and scale into the shared flare record, so its callers must finish with
// RestoreAfterFlare.
void DrawFlareSprite(SpriteRecord* record, int32_t frame, float x, float y, float scale, float depth) {
    if (depth >= kRaisedFrom && depth < kRaisedBelow) depth += kOverlayDepth;
    record->pos.x = x;
    record->pos.y = y;
    record->sx = record->sy = scale;
    LateDrawSprite(record, frame, depth, kFlareAttributes, kFlareQueueFlags);
}

void SetColour(float a, float r, float g, float b) {
    const float argb[4] = {a, r, g, b};
    SetMaterialColor(argb);
}

// c says how directly the light is seen, 1 being dead centre. The base glow has a fixed size and
// alpha, while the sun sprite and the flares grow with c.
void DrawFlares(const VECTOR* light, float c, bool baseGlow) {
    SpriteRecord* record = GetLensFlareSprite();
    SetTexList(record->texList);
    Blend(kBlendOne);
    if (baseGlow) SuspendFog();
    VECTOR2 s;
    hxProjectScreen(nullptr, light, &s);
    if (c > kSunFrom) {
        // At c = 1 this gives g = 1 and e = 1, so alpha 0.9 and scale 20; at the 0.99 threshold g
        // is 0.5 and e 0.25, so the sprite starts at alpha 0.225 and scale 5.
        const float g = (c - kSunBase) * kSunGain;
        const float e = g * g;
        SetColour(e * kSunAlpha, 1.0f, 1.0f, 1.0f);
        DrawFlareSprite(record, kSunFrame, s.x, s.y, e * kSunScale, kSunDepth);
    }
    float k = 0.0f;
    if (c > kFlaresFrom) {
        const float g = (c - kFlaresFrom) * kFlaresGain;
        // The fourth power keeps flares faint until the light nears the centre: c = 0.8 gives 0.6
        // and k about 0.13, while c = 1 gives 1.2 and k about 2.07, so k is not limited to 1.
        k = g * g * g * g;
    }
    if (baseGlow) {
        SetColour(1.0f, 1.0f, 1.0f, 1.0f);
        DrawFlareSprite(record, 0, s.x, s.y, 1.0f, kBaseGlowDepth);
    }
    for (const FlareEntry& f : kFlares) {
        // At k = 1 every entry has its table size; below that, falloff shrinks it, or enlarges it
        // when negative. The last entry has falloff 2, so it is clamped to size 0 until k passes
        // 0.5.
        const float size = std::max((1.0f - (1.0f - k) * f.falloff) * f.size, 0.0f);
        SetColour(k * f.alpha, 1.0f, 1.0f, 1.0f);
        // t = 0 lies on the light, 1 on the screen centre, and more than 1 on the far side: a
        // light at x = 120 puts t = 1.5 at 120 + 200 * 1.5 = 420.
        DrawFlareSprite(record, f.frame, s.x + (kScreenCentreX - s.x) * f.t,
                        s.y + (kScreenCentreY - s.y) * f.t, size, f.depth);
    }
}

// Called even when no flare was drawn. fog must match the baseGlow given to DrawFlares, because
// only the base glow case suspends the fog.
void RestoreAfterFlare(bool fog) {
    SpriteRecord* record = GetLensFlareSprite();
    if (fog) RestoreFog();
    Blend(kBlendInverse);
    ResetMaterialColor();
    record->pos.x = record->pos.y = 0.0f;
    record->sx = record->sy = 1.0f;
}

constexpr float kGlareFalloff = 1.4f;
constexpr float kGlareFloor = 0.4f;
constexpr float kGlareGrowth = 1.5f;
constexpr float kGlarePull = 10.0f;

} // namespace

TaskWork* CreateExplosion(float x, float y, float z, float scale) {
    PlaySE(kExplosionSound, nullptr, 0, 0);
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, ExplosionExec);
    if (t == nullptr) return nullptr;
    // The mode is not set here: the sequence relies on new work starting at mode 0, the flash
    // step.
    t->work->position = {x, y, z};
    t->work->scale.x = scale;
    return t->work;
}

void CreateExplosionAtWork(const TaskWork* source, float scale) {
    CreateExplosion(source->position.x, source->position.y, source->position.z, scale);
}

void CreateDebrisParticle(const VECTOR* position, const VECTOR* velocity, float) {
    if (GetInStageState() == kStageModePause) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, DebrisParticleExec);
    if (t == nullptr) return;
    t->work->userWord = 0;
    t->work->position = *position;
    t->work->scale = *velocity;
}

void InitSphereMesh() {
    SphereMesh& m = Sphere();
    // Later calls return here, so a shape, alpha or texture scroll set by a caller is not reset.
    if (m.built) return;
    m.built = true;
    for (int32_t i = 0; i < kRingSteps; ++i) {
        m.ring[i][0] = hxCos(i * kRingStep);
        m.ring[i][1] = hxSin(i * kRingStep);
    }
    for (int32_t j = 0; j < kBands; ++j) {
        const int32_t l = j * kBandStep;
        const float upperR = hxSin(l), upperY = hxCos(l);
        const float lowerR = hxSin(l + kBandStep), lowerY = hxCos(l + kBandStep);
        for (int32_t i = 0; i < kRingSteps; ++i) {
            const float c = m.ring[i][0], s = m.ring[i][1];
            // Even points form the band's upper ring and odd points its lower ring. Neighbouring
            // bands share no points, which lets SetSphereMeshShape move the even ones alone
            // without dragging the band above.
            m.points[j * kBandVertices + 2 * i] = {upperR * c, upperY, upperR * s};
            m.points[j * kBandVertices + 2 * i + 1] = {lowerR * c, lowerY, lowerR * s};
        }
        int16_t* strip = &m.strips[j * (kStripLength + 1)];
        strip[0] = kStripLength;
        for (int32_t k = 0; k < kStripLength; ++k)
            strip[1 + k] = static_cast<int16_t>(j * kBandVertices + k % kBandVertices);
    }
    m.material = MATERIAL{kSphereColour, kSphereColour, kSphereExponent, 0, kSphereAttributes};
    m.set = MESHSET{kMeshStrips, kBands, m.strips, nullptr, nullptr, nullptr, m.uvs, nullptr};
    m.model =
        MODEL{m.points, m.normals, kSphereVertices, &m.set, &m.material, 1, 1, {0, 0, 0}, kSphereRadius};
    SetSphereMeshUV(0);
}

// u restarts at 0 for each band, but v runs on: nine pairs add 576, so band 1 starts 576 above the
// base. The sums are done unsigned so that scrolling past 16 bits wraps.
void SetSphereMeshUV(int16_t baseV) {
    SphereMesh& m = Sphere();
    uint16_t v = static_cast<uint16_t>(baseV);
    int32_t n = 0;
    for (int32_t j = 0; j < kBands; ++j) {
        uint16_t u = 0;
        for (int32_t pair = 0; pair < kStripLength / 2; ++pair) {
            m.uvs[n++] = {static_cast<int16_t>(u), static_cast<int16_t>(v)};
            m.uvs[n++] = {static_cast<int16_t>(u),
                          static_cast<int16_t>(static_cast<uint16_t>(v + kUVHeight))};
            u = static_cast<uint16_t>(u + kUVStep);
            v = static_cast<uint16_t>(v + kUVStep);
        }
    }
}

// Needs the ring table from InitSphereMesh; before that its zeros would put the upper points on
// the axis. For band 0 at x = 0.5, the pole ring drops halfway to y of about 0.96 with radius
// about 0.19.
void SetSphereMeshShape(float x) {
    SphereMesh& m = Sphere();
    for (int32_t j = 0; j < kBands; ++j) {
        const int32_t l = j * kBandStep;
        const float lowerR = hxSin(l + kBandStep), lowerY = hxCos(l + kBandStep);
        const float r = lowerR + (hxSin(l) - lowerR) * x;
        const float y = lowerY + (hxCos(l) - lowerY) * x;
        for (int32_t i = 0; i < kRingSteps; ++i)
            m.points[j * kBandVertices + 2 * i] = {r * m.ring[i][0], y, r * m.ring[i][1]};
    }
}

void SetSphereMeshAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    MATERIAL& mat = Sphere().material;
    // Replaces only the top byte and keeps the colour: 0.5 gives 127.5, stored as 127.
    mat.diffuse = (mat.diffuse & 0x00FFFFFFu) | static_cast<uint32_t>(a * 255.0f) << 24;
}

void DrawSphereMesh() {
    if (DrawsSkipped()) return;
    LateDrawModel(&Sphere().model, 0);
}

const MODEL* GetSphereMeshModel() {
    return &Sphere().model;
}

void DrawLensFlare(const VECTOR* light) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const VECTOR d = UnitToward(light, CameraTaskWork);
    const float c = Dot(CameraForward(CameraTaskWork), d);
    if (c > 0.0f) DrawFlares(light, c, true);
    RestoreAfterFlare(true);
}

void DrawLensFlareDir(const VECTOR* light, const VECTOR* direction) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const VECTOR d = UnitToward(light, CameraTaskWork);
    // Multiplies how squarely the light points back at the camera by how near it is to the view's
    // centre. A centred light turned 60 degrees away gives 0.5, under the 0.6 where flares start,
    // so nothing visible is drawn.
    const float c = -Dot(*direction, d) * Dot(CameraForward(CameraTaskWork), d);
    if (c > 0.0f) DrawFlares(light, c, false);
    RestoreAfterFlare(false);
}

void DrawLightGlare(const VECTOR* light, const VECTOR* direction, float size, const float* colour) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    const TaskWork* camera = CameraTaskWork;
    const VECTOR d = UnitToward(light, camera);
    // Points horizontally back from the view, ignoring the camera's pitch. A negative product with
    // d means the light is ahead, and a positive one with its direction means it shines towards
    // the camera.
    const VECTOR h{hxSin(camera->angle.y), 0.0f, hxCos(camera->angle.y)};
    float b = 0.0f;
    if (Dot(d, h) < 0.0f) {
        const float c = Dot(*direction, h);
        // Facing straight back, c = 1 gives 1 / 0.4 - 0.4 = 2.1. The result falls to 0 at c of
        // about 0.63, so a lamp turned more than about 51 degrees away has no glare.
        if (c >= 0.0f) b = std::max(c * c / (kGlareFalloff - c * c) - kGlareFloor, 0.0f);
        b *= colour[0];
    }
    const float s = b * kGlareGrowth * size;
    // Moves the glare from the lamp towards the camera, so it lies in front of the lamp's own
    // model. With b = 2.1 and size 1, s is 3.15 and the pull 13.15 units.
    const float pull = (s + kGlarePull) * size;
    const VECTOR at{light->x - d.x * pull, light->y - d.y * pull, light->z - d.z * pull};
    SetColour(b, colour[1], colour[2], colour[3]);
    Blend(kBlendOne);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    // Turning by the camera's own yaw, then pitch, makes the flat sprite face the view.
    if (camera->angle.y != 0) hxRotateY(nullptr, camera->angle.y);
    if (camera->angle.x != 0) hxRotateX(nullptr, camera->angle.x);
    hxScale(nullptr, s, s, s);
    SuspendFog();
    LateDrawSprite3D(GetLightGlareSprite(), 0, kFlareAttributes, kFlareQueueFlags);
    RestoreFog();
    hxPopMatrix1();
    Blend(kBlendInverse);
    ResetMaterialColor();
}
