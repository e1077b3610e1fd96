#include "garden/pomishape.h"

#include <cmath>
#include <cstring>

#include "garden/palettes.h"
#include "garden/pomibodywork.h"
#include "garden/pomimodel.h"
#include "garden/pomipose.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"

namespace {

constexpr float kAxisFloor = 0.000001f;
constexpr float kAlignmentFloor = 0.0000001f;
constexpr int32_t kRecordFloats = 6;

// Per node: bit 0 blend vertices, normals and colour; bit 1 blend position and angles.
constexpr uint16_t kBlendVertices = 0x1;
constexpr uint16_t kBlendTransform = 0x2;
constexpr uint16_t kNodeBlend[kPomiNodeCount] = {2, 1, 2, 1, 2, 2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 2, 4, 5,
                                                 2, 4, 5, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 0, 2, 2, 2, 3, 2, 3};

enum Set { kSetBase = 0, kSetHero = 1, kSetDark = 2 };

float Adult(const float t[4], const PomiShapeChoice& c) {
    const float x = c.wS * (t[1] + c.e * (t[2] - t[1])) + c.wR * (t[1] + c.a * (t[3] - t[1]));
    return t[0] + c.growth * (x - t[0]);
}

float AdultColour(const float t[4], const PomiShapeChoice& c) {
    const float x = std::trunc(c.cS * (t[1] + c.e1 * (t[2] - t[1])) + c.cR * (t[1] + c.a1 * (t[3] - t[1])));
    return std::trunc(t[0] + c.growth1 * (x - t[0]));
}

// The difference b - a of two angles brought into a half turn either way.
float AngleDiff(float a, float b) {
    float d = std::fmod(b - a, 65536.0f);
    if (d > 32768.0f) d -= 65536.0f;
    if (d < -32768.0f) d += 65536.0f;
    return d;
}

float AngleLerp(float a, float b, float t) {
    return a + t * AngleDiff(a, b);
}

float AdultAngle(const float t[4], const PomiShapeChoice& c) {
    const float sf = AngleLerp(t[1], t[2], c.e);
    const float rp = AngleLerp(t[1], t[3], c.a);
    const float x = AngleLerp(sf, rp, c.wR);
    return AngleLerp(t[0], x, c.growth);
}

struct Sources {
    const OBJECT* n[4]; // trees 0, 1, swim-or-fly, run-or-power
};

Sources SourcesOf(const PomiBodyWork* b, int32_t set, int32_t node, const PomiShapeChoice& c) {
    const OBJECT* const* s = b->sets[set];
    return Sources{{s[0 * kPomiNodeCount + node], s[1 * kPomiNodeCount + node],
                    s[c.sfTree * kPomiNodeCount + node], s[c.rpTree * kPomiNodeCount + node]}};
}

bool HasVertices(const OBJECT* o, uint32_t count) {
    if (o == nullptr || !hxIsReference(o->chunkModel) || o->chunkModel->vlist == nullptr) return false;
    const int32_t* v = o->chunkModel->vlist;
    const uint32_t size = static_cast<uint32_t>(v[0]) >> 16;
    return (static_cast<uint32_t>(v[1]) >> 16) == count && size >= 1 &&
           uint64_t(count) * kRecordFloats <= size - 1;
}

const float* Records(const OBJECT* o) {
    return reinterpret_cast<const float*>(o->chunkModel->vlist + 2);
}

uint8_t ColourByte(const OBJECT* o, int32_t k) {
    const int16_t* p = o->chunkModel->plist;
    if (p == nullptr) return 0;
    uint8_t bytes[4];
    std::memcpy(bytes, p + 2, 4);
    return bytes[k];
}

bool NodeReady(const Sources& s, uint32_t count) {
    for (const OBJECT* o : s.n)
        if (!HasVertices(o, count)) return false;
    return true;
}

// One value of a set's adult result: vertex component j of vertex v, colour byte j, or a transform value.
enum class Kind { kVertex, kColour, kPosition, kAngle };

float SetValue(const Sources& s, Kind kind, uint32_t v, int32_t j, const PomiShapeChoice& c) {
    float t[4];
    for (int k = 0; k < 4; ++k) {
        const OBJECT* o = s.n[k];
        switch (kind) {
        case Kind::kVertex:
            t[k] = Records(o)[v * kRecordFloats + uint32_t(j)];
            break;
        case Kind::kColour:
            t[k] = ColourByte(o, j);
            break;
        case Kind::kPosition:
            t[k] = (&o->pos.x)[j];
            break;
        case Kind::kAngle:
            t[k] = float((&o->ang.x)[j]);
            break;
        }
    }
    switch (kind) {
    case Kind::kColour:
        return AdultColour(t, c);
    case Kind::kAngle:
        return AdultAngle(t, c);
    default:
        return Adult(t, c);
    }
}

void BlendNode(PomiBodyWork* b, int32_t i, bool child, const PomiShapeChoice& c) {
    PomiNode* n = b->node[i];
    const uint16_t flags = kNodeBlend[i];
    const Sources base = SourcesOf(b, kSetBase, i, c);
    const Sources side = SourcesOf(b, c.heroSide ? kSetHero : kSetDark, i, c);
    auto value = [&](Kind kind, uint32_t v, int32_t j) {
        const float nv = SetValue(base, kind, v, j, c);
        if (!child) return nv;
        const float hv = SetValue(side, kind, v, j, c);
        if (kind == Kind::kAngle) return AngleLerp(nv, hv, c.alignment);
        const float out = nv + c.alignment * (hv - nv);
        return kind == Kind::kColour ? std::round(out) : out;
    };
    PomiModelCopy* m = n->model;
    if ((flags & kBlendVertices) != 0 && m != nullptr && m->restPos != nullptr &&
        NodeReady(base, m->vertexCount) && (!child || NodeReady(side, m->vertexCount))) {
        for (uint32_t v = 0; v < m->vertexCount; ++v) {
            float* out = m->vertices + v * kRecordFloats;
            m->restPos[v] =
                VECTOR{value(Kind::kVertex, v, 0), value(Kind::kVertex, v, 1), value(Kind::kVertex, v, 2)};
            for (int j = 0; j < 3; ++j)
                out[3 + j] = value(Kind::kVertex, v, 3 + j);
            m->restNrm[v] = VECTOR{out[3], out[4], out[5]};
        }
        if (m->cnk.plist != nullptr && m->plistWords >= 4) {
            uint8_t bytes[4];
            for (int j = 0; j < 4; ++j) {
                const float f = value(Kind::kColour, 0, j);
                bytes[j] = static_cast<uint8_t>(f < 0.0f ? 0.0f : f > 255.0f ? 255.0f : f);
            }
            std::memcpy(m->cnk.plist + 2, bytes, 4);
        }
    }
    if ((flags & kBlendTransform) != 0 && base.n[0] != nullptr && base.n[1] != nullptr &&
        base.n[2] != nullptr && base.n[3] != nullptr &&
        (!child || (side.n[0] && side.n[1] && side.n[2] && side.n[3]))) {
        for (int j = 0; j < 3; ++j) {
            (&n->obj.pos.x)[j] = value(Kind::kPosition, 0, j);
            (&n->obj.ang.x)[j] = static_cast<int32_t>(value(Kind::kAngle, 0, j));
        }
        n->rest = n->obj.pos;
    }
}

} // namespace

PomiShapeChoice al_shapechoice(const PomiRecord* r) {
    PomiShapeChoice c{};
    const float run = PomiGetF32(r, kPomiRunPower), swim = PomiGetF32(r, kPomiSwimFly);
    c.sfTree = swim >= 0.0f ? 3 : 2;
    c.rpTree = run >= 0.0f ? 5 : 4;
    c.a = std::fabs(run);
    c.e = std::fabs(swim);
    if (c.a == 0.0f) c.a = kAxisFloor;
    if (c.e == 0.0f) c.e = kAxisFloor;
    c.wR = c.a / (c.a + c.e);
    c.wS = c.e / (c.a + c.e);
    c.a1 = std::fmin(c.a, 1.0f);
    c.e1 = std::fmin(c.e, 1.0f);
    c.cR = c.a1 / (c.a + c.e);
    c.cS = c.e1 / (c.a + c.e);
    c.growth = PomiGetF32(r, kPomiGrowth);
    c.growth1 = std::fmax(-1.0f, std::fmin(c.growth, 1.0f));
    const float al = PomiGetF32(r, kPomiAlignment);
    c.heroSide = al >= 0.0f ? 1 : 0;
    c.alignment = std::fabs(al);
    if (c.alignment == 0.0f) c.alignment = kAlignmentFloor;
    return c;
}

void al_shapeblend(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr || b->root == nullptr) return;
    const PomiShapeChoice c = al_shapechoice(w->record);
    al_buildpalette(task, w->record, al_paletteslot(task));
    al_buildadultcolor(task);
    const bool child = PomiGetU8(w->record, kPomiType) == kPomiTypeChild;
    for (int32_t i = 0; i < b->nodeCount && i < kPomiNodeCount; ++i)
        BlendNode(b, i, child, c);
    al_resetvertices(task);
    al_applytint(task);
    w->shapeFlags &= ~kShapeRebuild;
}
