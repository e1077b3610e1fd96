#include "garden/racerterrain.h"

#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/landtable.h"
#include "collision/shadow.h"
#include "garden/pomiface.h"
#include "garden/pomimotion.h"
#include "garden/raceentrytable.h"
#include "garden/racer.h"
#include "garden/racerbehave.h"
#include "garden/racework.h"
#include "host/random.h"
#include "lib3d/types.h"
#include "objects/gameutil.h"
#include "objects/puffs.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFar = 1000000.0f;
constexpr float kSubmergeReach = 5.0f;
constexpr float kListRadius = 20.0f;
constexpr float kFloorStep = 1.5f;
constexpr float kFloorOutside = -0.25f;
constexpr float kWallGap = 1.35f;
constexpr float kClimbMargin = 3.0f;
constexpr float kWalkMargin = 1.5f;
constexpr float kOverhangSine = 0.258819f; // sin 15 degrees
constexpr float kDropHeight = 40.0f;
constexpr float kTwoPi = 6.283184f;
constexpr int32_t kVoiceBase = 1116;
constexpr int32_t kGeneralVoices = 87;
constexpr Falloff kVoiceFalloff = {0, -50, 20.0f, 1000.0f};
constexpr int32_t kSplashSound = 632;

constexpr int16_t kEyeParts[8] = {164, 165, 166, 167, 168, 169, 170, 171};
constexpr int16_t kMouthParts[7][2] = {{174, 174}, {174, 175}, {174, 178}, {174, 179},
                                       {176, 177}, {180, 181}, {174, 182}};

constexpr uint8_t kDefaultEye[27] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     2, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 2, 2};
constexpr uint8_t kDefaultMouth[27] = {5, 0, 2, 5, 5, 2, 5, 0, 1, 0, 4, 4, 0, 0,
                                       0, 0, 1, 1, 0, 4, 4, 0, 2, 2, 1, 1, 1};
constexpr uint16_t kDefaultAngleA[27] = {0,     57344, 57344, 0, 57344, 57344, 57344, 49152, 49152,
                                         57344, 57344, 49152, 0, 49152, 49152, 57344, 49152, 49152,
                                         57344, 57344, 49152, 0, 49152, 49152, 57344, 49152, 49152};
constexpr uint16_t kDefaultAngleB[27] = {61440, 63488, 0,    61440, 63488, 0,    63488, 0, 0,
                                         2048,  2048,  2048, 0,     0,     0,    0,     0, 0,
                                         4096,  4096,  4096, 2048,  2048,  2048, 0,     0, 0};

constexpr int32_t kVoiceA[13] = {8, 0, 35, 14, 11, 12, 28, 44, 80, 66, 65, 61, 62};
constexpr int32_t kVoiceB[12] = {83, 36, 72, 73, 46, 47, 48, 24, 32, 23, 31, 9};
constexpr int32_t kVoiceC[7] = {22, 23, 26, 47, 56, 70, 82};

struct MotionCode {
    int16_t code;
    int16_t motion;
};
constexpr MotionCode kMotions[] = {
    {0, 101},   {1, 162},   {4, 242},   {5, 80},   {6, 82},    {7, 20},    {8, 18},   {9, 27},   {10, 132},
    {11, 495},  {12, 0},    {14, 133},  {15, 148}, {16, 146},  {20, 191},  {32, 372}, {33, 374}, {34, 376},
    {35, 378},  {36, 145},  {37, 484},  {41, 363}, {46, 115},  {47, 115},  {48, 120}, {49, 102}, {52, 216},
    {55, 158},  {58, 174},  {62, 479},  {63, 450}, {76, 233},  {78, 37},   {82, 505}, {83, 526}, {84, 1},
    {100, 150}, {116, 238}, {128, 303}, {155, 58}, {159, 303}, {160, 304},
};
constexpr int32_t kOtherMotion = 153;

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

float Axis(const VECTOR& v, int32_t axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void ResetSlot(PomiProbeHit* s, bool lower) {
    *s = PomiProbeHit{};
    s->coordinate = lower ? -kFar : kFar;
}

float LargestScale(const OBJECT* o) {
    return std::max({std::fabs(o->scl.x), std::fabs(o->scl.y), std::fabs(o->scl.z)});
}

void Keep(PomiProbeHit* s, const LandProbeHit& h, uint32_t flags) {
    s->hit = h.hit;
    s->word = flags;
    s->angleX = h.angleX;
    s->angleZ = h.angleZ;
    s->coordinate = h.coordinate;
    s->normal = h.normal;
}

bool Nearer(const PomiProbeHit& s, const LandProbeHit& h, float centre) {
    return s.hit == 0 || std::fabs(h.coordinate - centre) < std::fabs(s.coordinate - centre);
}

int32_t Bucket(int32_t v) {
    return v < -35 ? 0 : v < 35 ? 1 : 2;
}

int32_t MoodScore(const PomiRaceEntry* e, int32_t b) {
    return 5 * (e->kindness - e->aggression + b + 20) - e->moodBytes[2] - e->moodBytes[0] + e->moodBytes[1];
}

Task* Pomi(const PomiRacerBody* body) {
    return body != nullptr ? body->pomi : nullptr;
}

// The eye kind of an eye part and the mouth kind of a mouth pair's second part (0 for one the table lacks).
int32_t PartKind(int16_t part) {
    for (int32_t k = 0; k < 8; ++k)
        if (kEyeParts[k] == part) return k;
    return 0;
}

int32_t MouthKind(int16_t second) {
    for (int32_t k = 0; k < 7; ++k)
        if (kMouthParts[k][1] == second) return k;
    return 0;
}

} // namespace

void al_racerprobe(PomiProbeBlock* probe) {
    probe->flags &= 0xC027;
    for (int32_t i = 0; i < kRacerProbeSlots; ++i)
        ResetSlot(&probe->slot[i], i % 2 == 0);
    const VECTOR p = probe->point;
    MakeLandCollisionList(p.x, p.y, p.z, kListRadius);
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        OBJECT* o = e.object;
        if (o == nullptr) continue;
        if (e.task != nullptr) {
            const float reach = o->model != nullptr ? o->model->radius * LargestScale(o) : 0.0f;
            const float dx = o->pos.x - p.x, dy = o->pos.y - p.y, dz = o->pos.z - p.z;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > reach) continue;
        }
        LandSixQuery q{};
        q.point = p;
        if (ProbeLandObject6Dir(&q, o) == 0) continue;
        const bool water = (e.flags & kLandWaterFlags) != 0;
        for (int32_t d = 0; d < kRacerProbeSlots; ++d) {
            const LandProbeHit& h = q.side[d];
            if (h.hit == 0) continue;
            PomiProbeHit& s = probe->slot[d];
            const float centre = Axis(p, d / 2);
            if (water) {
                if (d == kRacerProbeFloor && Nearer(s, h, centre)) {
                    Keep(&s, h, e.flags);
                    probe->flags |= kProbeWaterMet | kProbeOnWater;
                } else if (d == kRacerProbeOverhead && Nearer(s, h, centre)) {
                    Keep(&s, h, e.flags);
                    if (h.coordinate - p.y <= kSubmergeReach)
                        probe->flags |= kProbeWaterMet | kProbeSubmerged;
                }
                continue;
            }
            if (!Nearer(s, h, centre)) continue;
            Keep(&s, h, e.flags);
            if (d == kRacerProbeFloor) probe->flags &= static_cast<uint16_t>(~kProbeOnWater);
            if (d == kRacerProbeOverhead) probe->flags &= static_cast<uint16_t>(~kProbeSubmerged);
        }
    }
}

float al_racerwaterlevel(const PomiRacerBody* body) {
    if ((body->probe.flags & kProbeSubmerged) != 0) return body->probe.slot[kRacerProbeOverhead].coordinate;
    if ((body->probe.flags & kProbeOnWater) != 0) return body->probe.slot[kRacerProbeFloor].coordinate;
    return kRacerNoWater;
}

void al_racerterrain(TaskWork* work, PomiRacerBody* body) {
    PomiRacer* r = al_racerofwork(work);
    if (r == nullptr) return;
    PomiProbeBlock& pb = body->probe;
    pb.point = VECTOR{work->position.x, work->position.y + body->probeHeight, work->position.z};
    al_racerprobe(&pb);
    work->flags &= static_cast<uint16_t>(~kRacerWorkGrounded);
    r->contactBits &= static_cast<uint8_t>(~1u);
    const bool submerged = (pb.flags & kProbeSubmerged) != 0;
    const bool onWater = (pb.flags & kProbeOnWater) != 0;
    const PomiProbeHit& floor = pb.slot[kRacerProbeFloor];
    PomiProbeHit& over = pb.slot[kRacerProbeOverhead];
    if (floor.hit != 0 && floor.coordinate > work->position.y && !onWater) {
        work->position.y = floor.coordinate;
        body->velocity.y = 0.0f;
        work->flags |= kRacerWorkGrounded;
    } else if (over.hit != 0 && over.normal.y > 0.0f && over.coordinate - pb.point.y < kFloorStep &&
               !submerged) {
        work->position.y = over.coordinate;
        body->velocity.y = 0.0f;
        work->flags |= kRacerWorkGrounded;
    }
    if (!submerged && !onWater && work->position.y < kFloorOutside) {
        work->position.y = kFloorOutside;
        pb.flags |= kProbeSubmerged;
        over.coordinate = 0.0f;
    }
    work->flags &= static_cast<uint16_t>(~(kRacerWorkWall | kRacerWorkWallToAim));
    const bool climbing = work->mode == kRacerClimb;
    const float margin = climbing ? kClimbMargin : kWalkMargin;
    float sx = 0.0f, sz = 0.0f;
    constexpr int32_t kSides[4] = {kRacerProbeMinusX, kRacerProbePlusX, kRacerProbeMinusZ, kRacerProbePlusZ};
    for (int32_t side : kSides) {
        const PomiProbeHit& s = pb.slot[side];
        if (s.hit == 0) continue;
        const bool xAxis = side < kRacerProbeMinusZ;
        float& pos = xAxis ? work->position.x : work->position.z;
        const float aim = xAxis ? body->aim.x : body->aim.z;
        if (std::fabs(pos - s.coordinate) >= margin) continue;
        // The racer stands on the side the probe looked from: a wall met toward -x or -z lies behind it.
        const float sign = side % 2 == 0 ? 1.0f : -1.0f;
        pos = s.coordinate + sign * kWallGap;
        if (s.normal.y < -kOverhangSine) r->contactBits |= 1;
        work->flags |= kRacerWorkWall;
        sx += s.normal.x;
        sz += s.normal.z;
        // The aim lies beyond the wall when it is on the side the normal faces away from.
        if ((aim - s.coordinate) * sign < 0.0f) work->flags |= kRacerWorkWallToAim;
    }
    if (climbing && over.hit != 0 && over.coordinate - work->position.y < 3.0f &&
        over.normal.y < -kOverhangSine)
        r->contactBits |= 1;
    if (climbing && sx * sx + sz * sz > 0.01f) {
        const int32_t a = static_cast<int32_t>(std::atan2(-sx, -sz) * 65536.0f / -kTwoPi);
        const int32_t d = static_cast<int16_t>((-0x4000 - a) - work->angle.y);
        work->angle.y = (work->angle.y + (d >> 2)) & 0xFFFF;
    }
    if ((work->flags & kRacerWorkWallToAim) == 0 && floor.hit != 0 &&
        floor.coordinate < body->previous.y - kDropHeight)
        work->flags |= kRacerWorkDrop;
    else
        work->flags &= static_cast<uint16_t>(~kRacerWorkDrop);
    r->rise = work->position.y - body->previous.y;
    if (al_racerisrunning(r) != 0) {
        if (r->progress < 360.0f)
            work->position.z = std::clamp(work->position.z, -99.3f, 38.0f);
        else if (r->progress > 1540.0f && r->progress < 2000.0f)
            work->position.z = std::max(work->position.z, 100.3f);
        else if (r->progress > 2350.0f && work->mode == kRacerGlide)
            work->position.z = std::clamp(work->position.z, 190.0f, 400.0f);
    }
}

int32_t al_racervoicesound(int32_t k, int32_t m, int32_t b) {
    (void)b;
    auto index = [](int32_t v, int32_t last) {
        return std::clamp(static_cast<int32_t>(v * 0.002f), 0, last);
    };
    switch (k) {
    case 1:
    case 2:
    case 3: {
        const int32_t shift = k == 2 ? 200 : k == 1 ? -200 : 0;
        return kVoiceBase + kVoiceA[index(m + 4000 + shift, 12)];
    }
    case 4:
    case 10:
    case 11: {
        const int32_t shift = k == 4 ? 700 : k == 10 ? -200 : -100;
        return kVoiceBase + kVoiceB[index(m + 4000 + shift, 11)];
    }
    case 5:
        return kVoiceBase + (m > 700 ? 54 : m > -400 ? 3 : m > -700 ? 18 : 70);
    case 6:
        return kVoiceBase + (m > 0 ? 45 : 13);
    case 7:
    case 8:
        return kVoiceBase + (m > 0 ? 60 : 59);
    case 9:
        return kVoiceBase + (m > 700 ? 17 : m > -700 ? 2 : 15);
    case 12:
    case 13: {
        const int32_t v = k == 12 ? m + 600 : m;
        return kVoiceBase + (v > 700 ? 26 : v > -700 ? 25 : 78);
    }
    case 14:
        return kVoiceBase + (m > 0 ? 80 : 83);
    case 15:
        return kVoiceBase + (host::rand() % 2 == 0 ? 86 : 73);
    case 16:
        return kVoiceBase + (m > 1000 ? 0 : m > 500 ? 1 : m > -700 ? 11 : 44);
    case 17:
        return kVoiceBase + kVoiceC[static_cast<int32_t>(R() * 7.0f)];
    default:
        return -1;
    }
}

void al_racervoice(TaskWork* work, PomiRacerBody* body) {
    PomiRacer* r = al_racerofwork(work);
    if (r == nullptr) return;
    const int32_t k = r->voiceRequest;
    if (al_getracework() == nullptr || k < 1 || k > 17) return;
    const int32_t b = static_cast<int32_t>(R() * 1000.0f - 500.0f);
    int32_t id = -1;
    if (b > 100)
        id = kVoiceBase + static_cast<int32_t>(R() * kGeneralVoices);
    else if (al_racerisfocused(r) != 0 && body->entry != nullptr)
        id = al_racervoicesound(k, MoodScore(body->entry, b), b);
    r->voiceRequest = 0;
    if (id >= 0) PlaySEWithFalloff(id, &work->position, &kVoiceFalloff);
}

void al_racerloopsound(TaskWork* work) {
    const PomiRacer* r = al_racerofwork(work);
    if (r == nullptr || al_racerisfocused(r) == 0) return;
    int32_t id = -1;
    if (work->mode == kRacerGlide)
        id = 612;
    else if (work->mode == kRacerSwim)
        id = 631;
    else if (work->mode == kRacerCatch)
        id = 600;
    if (id < 0) return;
    const intptr_t key = r->lane + work->mode * 8;
    PlaySETimed(id, reinterpret_cast<const void*>(key), 1, 0, 2);
}

int32_t al_racermotionof(int32_t code) {
    for (const MotionCode& m : kMotions)
        if (m.code == code) return m.motion;
    return kOtherMotion;
}

void al_racersetmotion(PomiRacerBody* body, int32_t code) {
    if (Task* pomi = Pomi(body)) al_setmotion(pomi, al_racermotionof(code), 0);
}

void al_racerseteye(PomiRacerBody* body, int32_t kind, int32_t frames) {
    kind = std::clamp(kind, 0, 7);
    body->face.eyePart = kEyeParts[kind];
    body->face.eyeFrames = static_cast<int16_t>(frames);
    body->face.eyeState &= static_cast<uint16_t>(~2u);
    if (Task* pomi = Pomi(body)) al_seteyes(pomi, kind, frames);
}

void al_racersetmouth(PomiRacerBody* body, int32_t kind, int32_t frames) {
    kind = std::clamp(kind, 0, 6);
    body->face.mouthA = kMouthParts[kind][0];
    body->face.mouthB = kMouthParts[kind][1];
    body->face.mouthFrames = static_cast<int16_t>(frames);
    if (Task* pomi = Pomi(body)) al_setmouth(pomi, kind, frames);
}

void al_racersetdefaulteye(PomiRacerBody* body, int32_t kind) {
    body->face.defaultEye = kEyeParts[std::clamp(kind, 0, 7)];
}

void al_racersetdefaultmouth(PomiRacerBody* body, int32_t kind) {
    kind = std::clamp(kind, 0, 6);
    body->face.defaultMouthA = kMouthParts[kind][0];
    body->face.defaultMouthB = kMouthParts[kind][1];
}

void al_racersetfaceangles(PomiRacerBody* body, int32_t a, int32_t b, int32_t frames) {
    body->face.angleA = static_cast<int16_t>(a);
    body->face.angleB = static_cast<int16_t>(b);
    body->face.angleFrames = static_cast<int16_t>(frames);
}

void al_racersetdefaultangles(PomiRacerBody* body, int32_t a, int32_t b) {
    body->face.defaultAngleA = static_cast<int16_t>(a);
    body->face.defaultAngleB = static_cast<int16_t>(b);
}

void al_racersetexpression(PomiRacerBody* body, int32_t kind, int32_t frames) {
    body->face.request[0] = static_cast<uint16_t>(kind);
    body->face.request[1] = 0;
    body->face.request[2] = 0;
    body->face.request[3] = static_cast<uint16_t>(frames);
}

void al_racerfacedefaults(TaskWork*, PomiRacerBody* body) {
    const PomiRaceEntry* e = body->entry;
    if (e == nullptr) return;
    const int32_t i = (Bucket(e->aggression) * 3 + Bucket(e->kindness)) * 3 + Bucket(e->curiosity);
    al_racersetdefaulteye(body, kDefaultEye[i]);
    al_racersetdefaultmouth(body, kDefaultMouth[i]);
    al_racersetdefaultangles(body, kDefaultAngleA[i], kDefaultAngleB[i]);
    body->face.eyeFrames = -1;
    body->face.mouthFrames = -1;
    body->face.angleFrames = -1;
}

void al_racerlinkface(PomiRacerBody* body) {
    Task* pomi = Pomi(body);
    if (pomi == nullptr) return;
    al_linkfaceexpression(pomi, &body->face);
    al_setfacedefaults(pomi, PartKind(body->face.defaultEye), MouthKind(body->face.defaultMouthB));
}

void al_racersplash(TaskWork* work, PomiRacerBody* body) {
    PomiRacer* r = al_racerofwork(work);
    if (r == nullptr) return;
    const VECTOR v{-1.25f * body->velocity.x, 0.5f, -1.25f * body->velocity.z};
    al_raceremitnow(r, &work->position, &v);
}

void al_racerripple(TaskWork* work, float height) {
    const VECTOR at{work->position.x + (R() - 0.5f) * 0.1f, height, work->position.z + (R() - 0.5f) * 0.1f};
    const VECTOR rates{0.02f, 0.6f, 0.5f};
    CreateRingWaveEffect(&at, &rates, 0.0f);
}

void al_racersplashburst(TaskWork* work, PomiRacerBody* body) {
    const VECTOR v{0.0f, std::min(-body->velocity.y, 3.0f), 0.0f};
    CreatePuff(&work->position, &v, 0.2f);
    const float level = al_racerwaterlevel(body);
    al_racerripple(work, level);
    al_racerripple(work, level);
    if (const PomiRacer* r = al_racerofwork(work)) al_racerfocussound(r, kSplashSound);
}

void al_racerfocussound(const PomiRacer* racer, int32_t id) {
    if (racer != nullptr && al_racerisfocused(racer) != 0) PlaySE(id, nullptr, 1, 0);
}
