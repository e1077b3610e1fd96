/*
 * Runs two effects: small sprite particles held inside a racer, and ribbon streamers that are
 * tasks of their own. An emitter is set up once by al_emitterinit; after that al_emitterupdate
 * advances its animation and calls the step function for each particle, and al_emitterdraw draws
 * them. Flags for a frame go in through al_emittersetflags before the update. A streamer is a
 * chain of ten nodes that is pulled out by a flying end for 100 frames and then falls freely until
 * it lands or times out. Its colours come from a shared table that al_initstreamercolours must
 * fill before the first draw.
 */
#include "garden/raceeffects.h"

#include "content/racestadium.h"
#include "gameheap.h"
#include "garden/racer.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float kDropGravity = -0.1f;
constexpr float kDropDrag = 0.0005f;
// About 10 degrees in units of 65536 per turn.
constexpr int32_t kDropTurn = 1820;
constexpr int32_t kStreamerNodes = 10;
constexpr int32_t kStreamerLevel = 4;
constexpr uint32_t kStreamerBase[4] = {0xffc02020u, 0xff20c020u, 0xff2020c0u, 0xffc0c020u};

// Twenty entries per colour match the two edge points of each of the ten nodes.
uint32_t g_streamerColours[4][20];

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void DropInit(PomiParticle* p) {
    p->state = kParticleWaiting;
    p->frame = 0;
    // Random ages of 0 to 14 keep the particles from moving in step.
    p->age = static_cast<uint16_t>(R() * 15.0f);
}

// A quarter turn takes +y to +z here, and +z to +x in TurnY.
VECTOR TurnX(const VECTOR& v, int32_t a) {
    const float s = hxSin(a), c = hxCos(a);
    return VECTOR{v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
VECTOR TurnY(const VECTOR& v, int32_t a) {
    const float s = hxSin(a), c = hxCos(a);
    return VECTOR{v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

void ParticleMove(PomiParticle* p) {
    p->velocity.y += kDropGravity;
    p->velocity.x -= p->velocity.x * kDropDrag;
    p->velocity.y -= p->velocity.y * kDropDrag;
    p->velocity.z -= p->velocity.z * kDropDrag;
    p->position.x += p->velocity.x;
    p->position.y += p->velocity.y;
    p->position.z += p->velocity.z;
}

PomiStreamer* Streamer(const Task* task) {
    return task != nullptr ? reinterpret_cast<PomiStreamer*>(task->motionWork) : nullptr;
}

void StreamerExec(Task* task);
void StreamerDisplay(Task* task);

void StreamerDestroy(Task*) {}

// A node is a row of floats: position at 0, velocity at 3, force at 6 and the ribbon's half width
// at 9 to 11. The casts in these three helpers rely on VECTOR being three packed floats.
VECTOR& NodePos(PomiStreamer* s, int32_t i) {
    return *reinterpret_cast<VECTOR*>(&s->nodes[i][0]);
}
VECTOR& NodeVel(PomiStreamer* s, int32_t i) {
    return *reinterpret_cast<VECTOR*>(&s->nodes[i][3]);
}
VECTOR& NodeForce(PomiStreamer* s, int32_t i) {
    return *reinterpret_cast<VECTOR*>(&s->nodes[i][6]);
}

// A spring with no rest length: a node 2 units away adds a force of 0.2. Only node i is pulled, so
// the caller has to run both directions to make the pull mutual.
void Pull(PomiStreamer* s, int32_t i, int32_t j) {
    VECTOR& f = NodeForce(s, i);
    const VECTOR& a = NodePos(s, i);
    const VECTOR& b = NodePos(s, j);
    f.x += 0.1f * (b.x - a.x);
    f.y += 0.1f * (b.y - a.y);
    f.z += 0.1f * (b.z - a.z);
}

// One frame of the streamer's motion; false once it is gone.
bool StreamerMove(Task* task) {
    PomiStreamer* s = Streamer(task);
    if (s == nullptr) return false;
    ++s->frame;
    // Both ends must be below height 10, so a ribbon with one end still in the air goes on. One
    // created below that height ends at its first step.
    if (s->frame >= 1000 || (NodePos(s, 0).y < 10.0f && NodePos(s, kStreamerNodes - 1).y < 10.0f)) {
        DestroyTask(task);
        return false;
    }
    // The free end is a separate point that flies like a thrown object and drags node 0 along. It
    // stops for good once it is at height 10 or lower.
    s->freeEnd.x += s->freeVelocity.x;
    s->freeEnd.y += s->freeVelocity.y;
    s->freeEnd.z += s->freeVelocity.z;
    s->freeVelocity.x *= 0.985f;
    s->freeVelocity.z *= 0.985f;
    s->freeVelocity.y *= 0.98f;
    if (s->freeEnd.y > 10.0f)
        s->freeVelocity.y -= 0.005f;
    else
        s->freeVelocity = VECTOR{};
    if (s->frame <= 100) {
        // All forces are summed before any node moves, so every pull uses the positions of the
        // previous frame and the node order does not matter.
        for (int32_t i = 1; i < kStreamerNodes; ++i)
            Pull(s, i, i - 1);
        for (int32_t i = 0; i < kStreamerNodes - 1; ++i)
            Pull(s, i, i + 1);
        for (int32_t i = 0; i < kStreamerNodes; ++i) {
            VECTOR& v = NodeVel(s, i);
            VECTOR& f = NodeForce(s, i);
            VECTOR& p = NodePos(s, i);
            v.x += f.x - 0.15f * v.x;
            v.y += f.y - 0.15f * v.y - 0.003f;
            v.z += f.z - 0.15f * v.z;
            p.x += v.x;
            p.y += v.y;
            p.z += v.z;
            // The force is cleared after use, because Pull adds to it again next frame.
            f = VECTOR{};
        }
        // These writes override the spring result. Node 0 follows the free end throughout this
        // stage, while the last node is held at the launch point for the first 19 frames so that
        // the ribbon unrolls.
        NodePos(s, 0) = s->freeEnd;
        if (s->frame < 20) NodePos(s, kStreamerNodes - 1) = s->anchor;
        // Node 0 was being placed by hand, so it takes over the free end's velocity before the
        // stage without pinning begins.
        if (s->frame == 100) NodeVel(s, 0) = s->freeVelocity;
        return true;
    }
    for (int32_t i = 0; i < kStreamerNodes; ++i) {
        VECTOR& v = NodeVel(s, i);
        VECTOR& p = NodePos(s, i);
        v.x *= 0.99f;
        v.z *= 0.99f;
        // The springs are gone now. Gravity falls slightly along the ribbon, 0.003 at node 0 and
        // 0.00282 at node 9, so the fall speeds settle near 0.15 and 0.141 and the ribbon slowly
        // tilts.
        v.y = v.y * 0.98f - (0.003f - 0.00002f * static_cast<float>(i));
        p.x += v.x;
        p.y += v.y;
        p.z += v.z;
    }
    return true;
}

// During play a task's exec draws it; the display pass (a frozen frame) calls the display alone.
void StreamerExec(Task* task) {
    // A false result means that the task may have just been destroyed, so it must not be drawn.
    if (StreamerMove(task)) StreamerDisplay(task);
}

void StreamerDisplay(Task* task) {
    PomiStreamer* s = Streamer(task);
    if (s == nullptr || DrawsSkipped()) return;
    float points[kStreamerNodes * 2 * 3];
    for (int32_t i = 0; i < kStreamerNodes; ++i) {
        const VECTOR& p = NodePos(s, i);
        const float hx = s->nodes[i][9], hz = s->nodes[i][11];
        // Each node gives one point on either edge. Writing them in alternation lets neighbouring
        // points form the strip of triangles.
        points[i * 6 + 0] = p.x + hx;
        points[i * 6 + 1] = p.y;
        points[i * 6 + 2] = p.z + hz;
        points[i * 6 + 3] = p.x - hx;
        points[i * 6 + 4] = p.y;
        points[i * 6 + 5] = p.z - hz;
    }
    PolygonRecord poly{points, g_streamerColours[s->colour & 3], nullptr, 18};
    DrawPolygon(&poly, 18, 2);
}

} // namespace

void al_racersplashinit(PomiRacer* racer) {
    const PomiEmitterSetup setup{RaceEffectTexList(), RaceDropSprite(), 0.2f, al_dropstep, 8, 0, 8, 3};
    al_emitterinit(racer, &setup, DropInit, al_dropstep);
}

void al_emitterinit(PomiRacer* racer, const PomiEmitterSetup* setup, PomiParticleInit init,
                    PomiParticleStep step) {
    // The setup is copied, so the caller may pass a local one, as al_racersplashinit does. The
    // step argument replaces the one in the setup, and the count is cut to the size of the
    // particle array because every later loop trusts it.
    PomiEmitter& e = racer->emitter;
    e.setup = *setup;
    e.setup.step = step;
    e.setup.count = std::min<uint8_t>(setup->count, kEmitterParticles);
    for (int32_t i = 0; i < e.setup.count; ++i)
        if (init != nullptr) init(&e.particles[i]);
}

void al_emittersetflags(PomiRacer* racer, uint8_t bits) {
    PomiEmitter& e = racer->emitter;
    for (int32_t i = 0; i < e.setup.count; ++i)
        e.particles[i].flags |= bits;
}

void al_emitterupdate(PomiRacer* racer, const VECTOR* start, const VECTOR* velocity) {
    PomiEmitter& e = racer->emitter;
    for (int32_t i = 0; i < e.setup.count; ++i) {
        PomiParticle& p = e.particles[i];
        // The wrapped flag is cleared first, so a step function sees it only in the frame in which
        // the animation ran out.
        p.flags &= static_cast<uint8_t>(~kParticleWrapped);
        if (p.state == kParticleFlying || p.state == 3) {
            // The picture advances once every framesPerStep updates and returns to 0 after the
            // last one, which is when the wrapped flag is raised.
            if (++p.counter >= e.setup.framesPerStep) {
                ++p.frame;
                p.counter = 0;
                if (p.frame >= e.setup.steps) {
                    p.frame = 0;
                    p.flags |= kParticleWrapped;
                }
            }
        }
        if (e.setup.step != nullptr) e.setup.step(&p, start, velocity);
        ++p.age;
        // Flags above the low four bits last for one update only and have to be set again for the
        // next.
        p.flags &= 0x0F;
    }
}

void al_emitterdraw(PomiRacer* racer) {
    if (DrawsSkipped()) return;
    PomiEmitter& e = racer->emitter;
    if (e.setup.sprite == nullptr) return;
    SetTexList(e.setup.texList);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SpriteRecord* sprite = e.setup.sprite;
    // The sprite record is changed in place for each particle, so its contents are saved here and
    // put back after the loop.
    const SpriteRecord kept = *sprite;
    for (int32_t i = 0; i < e.setup.count; ++i) {
        const PomiParticle& p = e.particles[i];
        if (p.state != 1 && p.state != kParticleFlying) continue;
        sprite->pos = p.position;
        sprite->sx = e.setup.scale;
        sprite->sy = e.setup.scale;
        DrawSprite3D(sprite, p.frame, 48);
    }
    *sprite = kept;
    // Leaves modes 8 and 6 set, whatever the caller had before.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}

void al_dropstep(PomiParticle* p, const VECTOR* start, const VECTOR* velocity) {
    if (p->state == kParticleWaiting) {
        if ((p->flags & kParticleStart) == 0) {
            // Until the start flag comes, the age is redrawn each frame. After the update's
            // increment it is 1 to 8, so once the flag is held a particle waits 1 to 8 more frames
            // to reach 9, and they leave one after another.
            p->age = static_cast<uint16_t>(R() * 8.0f);
            return;
        }
        if (p->age >= 9) {
            p->state = kParticleFlying;
            p->age = 0;
        }
        return;
    }
    if (p->state != kParticleFlying) return;
    if (p->age == 0 && start != nullptr && velocity != nullptr) {
        p->position = *start;
        const int32_t ax = static_cast<int32_t>(R() * 2.0f * kDropTurn) - kDropTurn;
        const int32_t ay = static_cast<int32_t>(R() * 2.0f * kDropTurn) - kDropTurn;
        p->velocity = TurnY(TurnX(*velocity, ax), ay);
    }
    // One pass through the animation is the particle's whole flight; it then waits for the start
    // flag again.
    if ((p->flags & kParticleWrapped) != 0) {
        p->state = kParticleWaiting;
        p->age = static_cast<uint16_t>(R() * 8.0f);
        return;
    }
    ParticleMove(p);
}

// Returns null if the task or its record cannot be allocated; in the second case the task is freed
// first.
Task* al_createstreamer(const VECTOR* origin, const VECTOR* velocity) {
    Task* task = CreateTask(kTaskFlagTaskWork, kStreamerLevel, StreamerExec);
    if (task == nullptr) return nullptr;
    auto* s = static_cast<PomiStreamer*>(GameCalloc(1, sizeof(PomiStreamer)));
    if (s == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->motionWork = reinterpret_cast<MotionWork*>(s);
    task->display = StreamerDisplay;
    task->destructor = StreamerDestroy;
    // The added quarter turn sets the ribbon's width across its flight. A launch along +x has
    // angle 0, so the heading is 16384 and the half width is 0.3 along z and 0 along x.
    const int32_t heading =
        static_cast<int32_t>(std::atan2(velocity->z, velocity->x) * 65536.0f / 6.283184f) + 0x4000;
    const float hx = 0.3f * hxCos(heading), hz = 0.3f * hxSin(heading);
    for (int32_t i = 0; i < kStreamerNodes; ++i) {
        std::memset(s->nodes[i], 0, sizeof s->nodes[i]);
        // All nodes start at one point, and the flight of the free end stretches them out.
        NodePos(s, i) = *origin;
        s->nodes[i][9] = hx;
        s->nodes[i][11] = hz;
    }
    s->anchor = *origin;
    s->freeEnd = *origin;
    s->freeVelocity = VECTOR{velocity->x + R() * 0.4f - 0.2f, velocity->y + R() * 0.4f - 0.2f,
                             velocity->z + R() * 0.4f - 0.2f};
    s->colour = host::rand() % 4;
    s->frame = 0;
    return task;
}

void al_initstreamercolours() {
    for (int32_t c = 0; c < 4; ++c)
        for (uint32_t& v : g_streamerColours[c])
            v = kStreamerBase[c];
}

PomiStreamer* al_getstreamer(const Task* task) {
    // Comparing the exec function proves the task is a streamer, without which the cast of its
    // motionWork would be wrong.
    return task != nullptr && task->exec == StreamerExec ? Streamer(task) : nullptr;
}
