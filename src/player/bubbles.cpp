// The underwater bubbles: every player's emitter task releases air bubbles from a point on its model while
// the player is under water, lifts them with buoyancy and drag, keeps them out of a sphere around the
// character, lets them grow, trims them at the surface and removes them there.
#include "player/supporttasks.h"

#include "collision/collision.h"
#include "content/effectsprites.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

// One tuning row. `along` and `speed` scale the node axis into the start distance and start
// velocity. Drag, rise, growth and jitter apply once per call of MoveBubbles, and spinRange is in
// degrees.
struct BubbleParams {
    int32_t character;
    VECTOR offset;
    float along;
    float speed;
    int32_t source;
    float sizeMax, sizeMin;
    float aspectSpread;
    float drag;
    float rise;
    float spread;
    float emitChance;
    float spinRange;
    float growth;
    float jitterChance;
    float jitter;
};

// Three rows per character: normal, drowning during a burst, drowning otherwise.
constexpr BubbleParams Row(int32_t c, float y, float along, float speed, int32_t source, float max, float min,
                           float spread, float chance, float growth, float jitter) {
    // The fixed values give aspect 0.7 to 1, drag 0.961 and rise 0.03. With these the upward speed
    // settles near 0.03 * 0.961 / (1 - 0.961), about 0.74 a turn.
    return {c,      {0.0f, y, 0.0f}, along,  speed,  source, max,    min,  0.3f,
            0.961f, 0.03f,           spread, chance, 8.0f,   growth, 0.3f, jitter};
}
// Rows of one character must stay together in threes and in this order, because subMode is added
// to the group's first row and BubbleEmitterInit looks only at every third row.
const BubbleParams kBubbleParams[15] = {
    Row(2, 0.0f, 1.3f, 0.2f, 0, 0.4f, 0.2f, 0.1f, 0.1f, 0.08f, 0.12f),
    Row(2, 0.0f, 1.3f, 0.3f, 0, 1.0f, 0.3f, 0.3f, 0.9f, 0.08f, 0.12f),
    Row(2, 0.0f, 1.3f, 0.3f, 0, 0.4f, 0.2f, 0.3f, 0.4f, 0.08f, 0.12f),
    Row(7, 0.0f, 2.5f, 0.3f, 1, 0.8f, 0.3f, 0.1f, 0.1f, 0.1f, 0.15f),
    Row(7, 0.0f, 2.5f, 0.5f, 1, 2.3f, 0.5f, 0.5f, 0.9f, 0.1f, 0.15f),
    Row(7, 0.0f, 2.5f, 0.5f, 1, 0.8f, 0.3f, 0.5f, 0.4f, 0.1f, 0.15f),
    Row(0, -2.0f, -0.4f, -0.18f, 0, 0.4f, 0.2f, 0.06f, 0.1f, 0.1f, 0.12f),
    Row(0, -2.0f, -0.4f, -0.3f, 0, 1.0f, 0.3f, 0.3f, 0.9f, 0.1f, 0.12f),
    Row(0, -2.0f, -0.4f, -0.3f, 0, 0.4f, 0.2f, 0.3f, 0.4f, 0.1f, 0.12f),
    Row(3, -1.2f, -1.6f, -0.18f, 0, 0.4f, 0.2f, 0.06f, 0.1f, 0.1f, 0.12f),
    Row(3, -1.2f, -1.6f, -0.3f, 0, 1.0f, 0.3f, 0.3f, 0.9f, 0.1f, 0.12f),
    Row(3, -1.2f, -1.6f, -0.3f, 0, 0.4f, 0.2f, 0.3f, 0.4f, 0.1f, 0.12f),
    Row(5, -0.9f, -1.6f, -0.1f, 0, 0.3f, 0.15f, 0.1f, 0.1f, 0.1f, 0.12f),
    Row(5, -0.9f, -1.6f, -0.2f, 0, 1.0f, 0.3f, 0.3f, 0.9f, 0.1f, 0.12f),
    Row(5, -0.9f, -1.6f, -0.2f, 0, 0.3f, 0.1f, 0.3f, 0.3f, 0.1f, 0.12f),
};
constexpr int32_t kGroups = 5;

constexpr int32_t kPlayerSlots = 8;
constexpr float kMaxDepth = 500.0f;
constexpr int16_t kBurstFrames = 40;
constexpr uint8_t kDrowningRequest = 39;
constexpr int32_t kBubbleSpriteType = 6; // the glow's soft round picture
constexpr int32_t kBubbleSpriteFlags = 49;

// A heap node of the emitter's doubly linked list, newest first. The surface height is taken at
// emission and kept, so a later change of the water level does not reach bubbles already rising.
struct Bubble {
    float surface;
    VECTOR position;
    VECTOR velocity;
    int16_t angle;
    int16_t spin;
    float aspect;
    float size;
    float sizeFinal;
    Bubble* previous;
    Bubble* next;
};

// The emitter's TaskWork: mode the burst flag, subMode the row, userWord the burst timer, user0 the
// character's first row, user1 the newest bubble, scale.z the player number.
const BubbleParams* Rows(const TaskWork* w) {
    return static_cast<const BubbleParams*>(w->user0.p);
}
// Returns a reference into user1, so assigning to it replaces the list head itself.
Bubble*& First(TaskWork* w) {
    return reinterpret_cast<Bubble*&>(w->user1.p);
}
int32_t PlayerOf(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.z);
}

// With a generator range of 0 to 32767 the result is at least 0 and stays below 1.
float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

struct Source {
    VECTOR point;
    VECTOR direction;
    VECTOR node;
};

VECTOR Add(VECTOR a, VECTOR b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(VECTOR a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}

// The model-frame source taken into the world about the player's world centre.
void BubbleSourceToWorld(int32_t n, Source* s) {
    // The caller must have checked that this player's work exists; here it is read without a test.
    const TaskWork* p = PlayerTaskWorks[n];
    MATRIX m;
    hxUnitMatrix(&m);
    VECTOR centre = p->position;
    if (p->collision != nullptr && p->collision->shapeCount > 0 && p->collision->shapes != nullptr)
        GetShapeWorldCentre(p, &p->collision->shapes[0], &centre);
    hxTranslate(&m, centre.x, centre.y, centre.z);
    if (p->angle.z != 0) hxRotateZ(&m, p->angle.z);
    if (p->angle.x != 0) hxRotateX(&m, p->angle.x);
    // The model is turned by 0x8000 minus the heading, so heading 0x8000 needs no rotation and
    // heading 0 gives a half turn.
    if (p->angle.y != 0x8000) hxRotateY(&m, 0x8000 - p->angle.y);
    hxTransformPoint(&m, &s->point, &s->point);
    hxTransformPoint(&m, &s->node, &s->node);
    // The direction goes through a copy without the translation, because it must turn with the
    // player but not be shifted by the player's position.
    MATRIX turn = m;
    hxClearTranslation(&turn);
    VECTOR d{};
    hxTransformPoint(&turn, &s->direction, &d);
    s->direction = d;
}

// Builds the emission point, start velocity and node position in the model frame, then moves all
// three into the world. For character 2 the point lies 1.3 axis lengths from the node; a negative
// `along` and `speed`, as for character 0, put it on the other side and send the bubble that way.
Source GetBubbleSource(const TaskWork* w) {
    const int32_t n = PlayerOf(w);
    const PlayerWork* player = PlayerWorks[n];
    const BubbleParams& row = Rows(w)[w->subMode];
    Source s{};
    if (row.source == 0 || row.source == 1) {
        const int slot = row.source == 0 ? 4 : 5;
        const VECTOR axis = player->nodeAxis[slot];
        s.direction = Scale(axis, row.speed);
        s.point = Add(Add(player->nodePos[slot], Scale(axis, row.along)), row.offset);
        s.node = player->nodePos[slot];
    } else {
        s.point = Add(row.offset, VECTOR{row.along, player->params.eyeHeight, 0.0f});
        s.direction = {row.speed, 0.0f, 0.0f};
        s.node = {0.0f, s.point.y, 0.0f};
    }
    BubbleSourceToWorld(n, &s);
    return s;
}

// Unlinks before freeing. A bubble without a predecessor is the head, so the head moves on to its
// successor. A caller walking the list must have read `next` beforehand.
void FreeBubble(TaskWork* w, Bubble* b) {
    if (b->previous != nullptr)
        b->previous->next = b->next;
    else
        First(w) = b->next;
    if (b->next != nullptr) b->next->previous = b->previous;
    GameFree(b);
}

// Adds one bubble at the head of the list, or answers null when the player is not in water, the
// point is not below the surface, the water above it is 500 or deeper, or memory runs out. Those
// tests come before any random draw, so a refused bubble does not advance the generator here.
Bubble* EmitBubble(TaskWork* w) {
    const int32_t n = PlayerOf(w);
    const PlayerWork* player = PlayerWorks[n];
    // The in-water bit the underwater count reads, not the water kind the land movement keeps.
    if (!(player->ground.prevAboveFlags & WaterShallow)) return nullptr;
    const Source s = GetBubbleSource(w);
    const float surface = player->ground.aboveHeight;
    if (!(surface > s.point.y && surface - s.point.y < kMaxDepth)) return nullptr;
    auto* b = static_cast<Bubble*>(GameMalloc(sizeof(Bubble)));
    if (b == nullptr) return nullptr;
    const BubbleParams& row = Rows(w)[w->subMode];
    b->previous = nullptr;
    b->next = First(w);
    if (b->next != nullptr) b->next->previous = b;
    First(w) = b;
    b->sizeFinal = R() * (row.sizeMax - row.sizeMin) + row.sizeMin;
    // It starts at a tenth of its final size and grows in MoveBubbles: a final 0.4 with growth
    // 0.08 goes 0.04, 0.12, 0.20, 0.28, 0.36, 0.40.
    b->size = 0.1f * b->sizeFinal;
    b->velocity = {s.direction.x + (R() - 0.5f) * 2.0f * row.spread,
                   s.direction.y + (R() - 0.5f) * 2.0f * row.spread,
                   s.direction.z + (R() - 0.5f) * 2.0f * row.spread};
    b->position = s.point;
    // 196608 is three full turns of 65536; the narrowing to 16 bits keeps only the angle within
    // one turn.
    b->angle = static_cast<int16_t>(static_cast<int32_t>(R() * 196608.0f));
    // Degrees become 16-bit angle units: a range of 8 gives at most 4 degrees either way, about
    // 728 units a turn.
    b->spin = static_cast<int16_t>(static_cast<int32_t>((R() - 0.5f) * row.spinRange * 65536.0f / 360.0f));
    b->surface = surface;
    b->aspect = 1.0f - R() * row.aspectSpread;
    return b;
}

void BubbleEmitterFree(Task* task) {
    TaskWork* w = task->work;
    // FreeBubble advances the head each time, which is what ends this loop.
    while (First(w) != nullptr)
        FreeBubble(w, First(w));
}

void BubbleEmitterDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const SpriteTypeDef* type = GetCommonSpriteType(kBubbleSpriteType);
    if (type == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    for (const Bubble* b = First(task->work); b != nullptr; b = b->next) {
        SpriteRecord sprite{b->position, b->size, b->size * b->aspect, b->angle, type->texList, type->frames};
        LateDrawSprite3DOffset(&sprite, 0, kBubbleSpriteFlags);
    }
}

// Moves, grows and removes the bubbles, using the row of the emitter's present state rather than
// the one they were emitted with.
void MoveBubbles(TaskWork* w) {
    const BubbleParams& row = Rows(w)[w->subMode];
    const Source s = GetBubbleSource(w);
    // The sphere's centre lies on the line from the point through the node, as far behind the node
    // as the point is in front. Its radius is then the distance back to the point, so bubbles
    // start on its edge: a distance of 1.3 to the node gives a radius of 2.6.
    const VECTOR beyond =
        Scale(VECTOR{s.node.x - s.point.x, s.node.y - s.point.y, s.node.z - s.point.z}, 2.0f);
    const VECTOR c = Add(s.point, beyond);
    const float reach = std::sqrt(beyond.x * beyond.x + beyond.y * beyond.y + beyond.z * beyond.z);
    for (Bubble* b = First(w); b != nullptr;) {
        Bubble* next = b->next;
        const VECTOR v = b->velocity;
        b->velocity = {v.x * row.drag, (v.y + row.rise) * row.drag, v.z * row.drag};
        // The step uses the old velocity; the one just computed with buoyancy and drag counts from
        // the next turn.
        b->position = Add(b->position, v);
        const VECTOR d{b->position.x - c.x, b->position.y - c.y, b->position.z - c.z};
        const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
        const float keep = reach + b->size;
        // The lower bound keeps the division below away from zero when a bubble sits almost on the
        // centre.
        if (d2 < keep * keep && d2 > 0.01f) {
            const float k = (keep + 0.1f) / std::sqrt(d2);
            b->position.x = c.x + k * d.x;
            // A bubble below the centre keeps its height and is only moved sideways, so the push
            // never drives it further down.
            if (k * d.y >= 0.0f) b->position.y = c.y + k * d.y;
            b->position.z = c.z + k * d.z;
        }
        if (b->position.y >= b->surface) {
            FreeBubble(w, b);
            b = next;
            continue;
        }
        float size = std::fmin(b->size + row.growth, b->sizeFinal);
        // The size is cut so that the top just meets the surface: at 0.1 below it, a size of 0.4
        // becomes 0.1. The bubble was found below the surface above, so the result stays positive.
        if (b->position.y + size > b->surface) size -= b->position.y + size - b->surface;
        b->size = size;
        if (R() < row.jitterChance) {
            b->velocity.x += (R() - 0.5f) * row.jitter;
            b->velocity.z += (R() - 0.5f) * row.jitter;
        }
        b->angle = static_cast<int16_t>(b->angle + b->spin);
        b = next;
    }
}

void BubbleEmitterExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = PlayerOf(w);
    const TaskWork* p = n >= 0 && n < kPlayerSlots ? PlayerTaskWorks[n] : nullptr;
    // A character without rows has a null row pointer, so its emitter ends on its first turn.
    if (p == nullptr || PlayerWorks[n] == nullptr || Rows(w) == nullptr) {
        DestroyTask(task);
        return;
    }
    const bool drowning = p->subMode == kDrowningRequest;
    // Must be set before emitting and moving, since both read their row through it.
    w->subMode = drowning ? (w->mode ? 1 : 2) : 0;
    if (w->mode) {
        // While drowning, a burst emits on every turn without drawing a chance; otherwise the
        // normal row's chance of 0.1 decides.
        if (w->subMode != 0 || R() < Rows(w)[0].emitChance) EmitBubble(w);
        // The timer only runs down, so a burst ends after its 41st frame whatever the step count.
        if (w->userWord-- == 0) w->mode = 0;
    } else {
        if (w->subMode != 0 && R() < Rows(w)[w->subMode].emitChance) EmitBubble(w);
        // Tested only outside a burst, so a running burst is never prolonged. A new one starts
        // when the player's animation is at its beginning, which ties the bubbles to the
        // animation's rhythm.
        if (PlayerWorks[n]->anim.frame <= 1.0f) {
            w->mode = 1;
            w->userWord = kBurstFrames;
        }
    }
    BubbleEmitterDisplay(task);
    // Drawing comes first, so a new bubble is seen once at its source. While logic steps are
    // pending the bubbles stand still, though the burst timer above still counts.
    if (GetPendingLogicSteps() == 0) MoveBubbles(w);
}

} // namespace

// The player number in scale.z is not set here; the creator must fill it in before the first exec.
void BubbleEmitterInit(Task* task) {
    TaskWork* w = task->work;
    task->exec = BubbleEmitterExec;
    task->display = BubbleEmitterDisplay;
    task->destructor = BubbleEmitterFree;
    First(w) = nullptr;
    w->user0.p = nullptr;
    const int32_t character = GetPlayerCharacter(0);
    for (int32_t g = 0; g < kGroups; ++g)
        if (kBubbleParams[3 * g].character == character) {
            // The const is cast away only to fit the untyped pointer; Rows gives it back as const,
            // and the table must not be written through it.
            w->user0.p = const_cast<BubbleParams*>(&kBubbleParams[3 * g]);
            break;
        }
}
