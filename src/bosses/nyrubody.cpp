/*
 * Holds what the water creature's forms share: the table of form settings, steering, points on the
 * animated body, the water texture animation and the wobbling puddle shape, plus a cutscene actor
 * built from the same parts. NyruBossSetForm comes first, as it picks the table row and the
 * texture slot that the other functions read through BossState and g_waterSlot. Wobble and texture
 * animation write into shared art, so the original vertices and texture handle are saved
 * beforehand and put back when the actor is destroyed. There is one wobble state and at most one
 * actor at a time.
 */
#include "bosses/nyrubody.h"

#include "angleutil.h"
#include "bosses/bossstate.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "collision/camerainstalled.h"
#include "collision/shadow.h"
#include "content/nyruart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Indexed by form number, and BossState.form points straight into it. Other code also picks rows
// by number, so the order must stay as it is. Row 0 doubles as the default while no form is set.
const NyruFormParams NyruFormTable[kNyruForms] = {
    {3, 25, 9, 0.6f, 455, {270, 3, 267}, 0.396078f, 5, 32, 0, 0, 60, {0, 0}, {271, 3, 337}, 1.6f, 0, 0, 0, 0},
    {4, 30, 9, 0.2f, 455, {0, 1, 0}, 0.6f, 10, 32, 2.5f, 30, 60, {1, 20}, {0, 0, 0}, 3, 180, 180, 25, 25},
    {5,
     30,
     0,
     0.2f,
     455,
     {50, -15, 50},
     0.396078f,
     10,
     32,
     2.5f,
     30,
     60,
     {1, 20},
     {0, 0, 0},
     0,
     0,
     0,
     50,
     50},
    {4,
     90,
     10,
     0.3f,
     455,
     {0, 748, -257},
     0.396078f,
     10,
     36,
     2.5f,
     30,
     60,
     {1, 20},
     {0, 744, -385},
     10,
     180,
     180,
     75,
     75},
    {6,
     90,
     10,
     0.2f,
     455,
     {0, 748, -257},
     0.396078f,
     10,
     36,
     2.5f,
     30,
     60,
     {1, 20},
     {0, 770, -385},
     10,
     300,
     180,
     75,
     75},
    {3, 25, 9, 0.6f, 455, {270, 3, 267}, 0.396078f, 5, 32, 0, 0, 60, {0, 0}, {271, 3, 337}, 1.6f, 0, 0, 0, 0},
};
// For each form, the entry of the body's texture list that receives the moving water picture. The
// order must match NyruFormTable.
const int16_t NyruFormTextureSlots[kNyruForms] = {2, 8, 8, 15, 0, 0};
// Filled by NyruCalcBodyPoints in the order of the list it is given, so an index here is a place
// in that list and not a node number.
NyruBodyPoint NyruBodyPoints[kNyruBodyPointCount];

namespace {

// Turns radians into angle units of 65536 to the full circle; a quarter turn is 0x4000.
constexpr float kAngleScale = 65536.0f / 6.283184f;
constexpr float kStartScale = 1.4f;
constexpr int32_t kTrailLength = 18;
constexpr int32_t kQuarter = 0x4000, kHalf = 0x8000;
constexpr float kWobbleRadius = 0.2f;
// Vertex numbers of the body model at which the ground is probed. They belong to that one mesh and
// must be chosen again if its vertices change.
constexpr int32_t kGroundSamples[8] = {1, 331, 286, 226, 181, 151, 106, 61};
constexpr float kGroundProbe = 3.0f, kGroundStep = 0.1f, kNoSample = 99999.0f;
constexpr uint8_t kTextureFrames = 3;
constexpr uint8_t kLastImage = kNyruWaterImages - 1;
constexpr uint32_t kOverrideControl = 876;
constexpr uint32_t kForcedMaterialBit = 0x2000;
constexpr uint32_t kTextureNumberMask = 0xFFFF;
constexpr uint32_t kAlphaEnable = 1u << 20;
constexpr uint32_t kActorAlpha = 153;
constexpr int32_t kActorTurn = 910;
constexpr int32_t kActorLevel = 1;
constexpr int32_t kMeshSorted = 2;
constexpr int32_t kBodyPointNodes = 128;
constexpr int32_t kLastTrail = kTrailLength - 1;

struct WobbleVertex {
    float x, y, z;
    int32_t angle;
    float radius;
};

// The undisturbed vertices and the body's last 18 positions, newest first. The captured count may
// differ from that of the model passed in later, so loops run to the smaller of the two.
struct WobbleState {
    WobbleVertex* captured;
    uint32_t count;
    VECTOR trail[kTrailLength];
};
WobbleState g_wobble = {};
// Used for the boss and the actor alike. It is checked against the list's length in WaterEntry, as
// lists can be of different sizes.
int32_t g_waterSlot = 0;
Task* g_actor = nullptr;

TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

const NyruFormParams& Form() {
    return BossState.form != nullptr ? *BossState.form : NyruFormTable[0];
}

// Replaces only the low 16 bits, the texture number, and keeps the flags above them: 0x20000005
// with slot 8 becomes 0x20000008.
void SetFirstMaterialTexture(OBJECT* object, int32_t texture) {
    if (object == nullptr || object->model == nullptr || object->model->materialCount == 0) return;
    uint32_t& t = object->model->materials[0].texture;
    t = (t & ~kTextureNumberMask) | (static_cast<uint32_t>(texture) & kTextureNumberMask);
}

TEXNAME* WaterEntry(const NyruBody* body) {
    if (body == nullptr || body->texList == nullptr || g_waterSlot < 0 ||
        static_cast<uint32_t>(g_waterSlot) >= body->texList->nbTexture)
        return nullptr;
    return &body->texList->textures[g_waterSlot];
}

MODEL* FirstModel(OBJECT* object) {
    return object != nullptr ? object->model : nullptr;
}

// Direction v turned by the upper 3 x 3 part of m (row vectors), without normalising.
VECTOR TurnVector(const MATRIX& m, const VECTOR& v) {
    return VECTOR{v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                  v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                  v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

// The actor's body hangs on the task's user pointer; null here means there is no actor or it has
// already been torn down.
NyruBody* ActorBody(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    return static_cast<NyruBody*>(task->work->user0.p);
}

} // namespace

// Direction from the first point to the second in the x-z plane, from -32768 to 32768. Straight
// along +x gives 0 and straight along +z gives 16384.
int32_t NyruBearing(float x0, float z0, float x1, float z1) {
    return static_cast<int32_t>(std::atan2(z1 - z0, x1 - x0) * kAngleScale);
}

void NyruBossSetForm(TaskWork* work, NyruBody* body, int32_t f) {
    // A form number outside the table leaves everything as it was.
    if (work == nullptr || body == nullptr || f < 0 || f >= kNyruForms) return;
    BossState.formIndex = static_cast<uint8_t>(f);
    BossState.distanceTravelled = 0.0f;
    BossState.form = &NyruFormTable[f];
    body->setupByte = 0;
    body->displayFlags = kNyruDisplayBody;
    std::fill(body->scale, body->scale + 3, kStartScale);
    body->hitPoints = NyruFormTable[f].hitPoints;
    std::fill(body->colour, body->colour + 4, 0.0f);
    // Asking for the mode already running drops any mode change still pending from the previous
    // form.
    BossState.requestedMode = work->mode;
    g_waterSlot = NyruFormTextureSlots[f];
    const NyruArt* art = GetNyruArt();
    SetFirstMaterialTexture(art->body, g_waterSlot);
    SetFirstMaterialTexture(art->puddle, g_waterSlot);
    work->scale = VECTOR{1.0f, 1.0f, 1.0f};
    // Must come after BossState.form is set, because the start position is read from the current
    // row.
    if (f == 2) NyruBossPlaceAtStart(work);
    CameraClearOrbitDone();
    NyruOrbSlotsClear();
    // Keeps the slot's own picture before NyruAnimateBodyTexture starts overwriting it. This needs
    // g_waterSlot to be that of the new form already.
    if (const TEXNAME* e = WaterEntry(body)) body->savedTexture = e->texaddr;
}

void NyruBossPlaceAtStart(TaskWork* work) {
    if (work == nullptr) return;
    TaskWork* p = Player1();
    // The player is moved first, because the bearing below is measured from where the player ends
    // up.
    if (p != nullptr) SetPlayerStartPosition(p);
    const NyruFormParams& row = Form();
    work->position = VECTOR{row.start[0], row.start[1], row.start[2]};
    if (p == nullptr) return;
    const int32_t a = NyruBearing(p->position.x, p->position.z, work->position.x, work->position.z);
    p->angle.y = a;
    work->angle.y = -a;
}

void NyruBossMoveToward(TaskWork* work, int32_t, NyruBody* body) {
    if (work == nullptr || body == nullptr) return;
    const NyruFormParams& row = Form();
    const int32_t bearing = NyruBearing(work->position.x, work->position.z, body->target[0], body->target[2]);
    // The heading turns toward the target by the form's turn rate and the step then follows the
    // heading, so the boss walks a curve when the target is to its side. It takes a full step even
    // close to the target; stopping is up to the caller.
    work->angle.y = AdjustAngle(work->angle.y, bearing, row.turnRate);
    work->position.x += hxCos(work->angle.y) * row.moveSpeed;
    work->position.z += hxSin(work->angle.y) * row.moveSpeed;
    // Adds the length of the path walked, which on a curve is more than the straight distance from
    // the start.
    BossState.distanceTravelled += row.moveSpeed;
}

void NyruBossTurnToPlayer(TaskWork* work, NyruBody* body) {
    const TaskWork* p = Player1();
    if (work == nullptr || body == nullptr || p == nullptr) return;
    const int32_t bearing = NyruBearing(work->position.x, work->position.z, p->position.x, p->position.z);
    // The offset lets a body face the player with something other than its front: with an offset
    // of 0x4000 it settles a quarter turn short of the bearing.
    work->angle.y = AdjustAngle(work->angle.y, bearing - body->headingOffset, Form().turnRate);
}

// A missing player or a bad number gives 0, which is also the bearing straight along +x, so
// callers cannot tell the two apart.
int32_t NyruAngleToPlayer(const TaskWork* from, int32_t player) {
    if (from == nullptr || player < 0 || player >= 8) return 0;
    const TaskWork* p = PlayerTaskWorks[player];
    if (p == nullptr) return 0;
    return NyruBearing(from->position.x, from->position.z, p->position.x, p->position.z);
}

// Builds the boss's world matrix, poses the skeleton with it up to the highest node needed, then
// takes each listed point through its node. The list ends at the first negative node number.
void NyruCalcBodyPoints(TaskWork* work, const NyruBodyPointSpec* list, float height) {
    const NyruBody* body = BossState.body;
    if (work == nullptr || list == nullptr || body == nullptr) return;
    ACTION* action = NyruPosedAction(body);
    if (action == nullptr) return;
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, work->position.x, work->position.y, work->position.z);
    if (work->angle.z != 0) hxRotateZ(&m, work->angle.z);
    if (work->angle.x != 0) hxRotateX(&m, work->angle.x);
    // Heading and model turn run in opposite directions, and the model's rest direction differs
    // for form 3. At a heading of 0x4000 form 3 needs no turn at all, while the other forms need
    // 0x4000.
    const int32_t turn = (BossState.formIndex == 3 ? kQuarter : kHalf) - work->angle.y;
    if (turn != 0) hxRotateY(&m, turn);
    hxTranslate(&m, 0.0f, height, 0.0f);
    int32_t last = 0;
    // Finding the highest node first lets the pose calculation stop there, and the cap of 127
    // keeps the number within range.
    for (const NyruBodyPointSpec* e = list; e->node >= 0; ++e)
        last = std::max<int32_t>(last, e->node);
    CalcMotionMatrices(&m, action, body->motion.frame, std::min(last, kBodyPointNodes - 1), nullptr);
    static constexpr VECTOR kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    int32_t i = 0;
    for (const NyruBodyPointSpec* e = list; e->node >= 0 && i < kNyruBodyPointCount; ++e, ++i) {
        NyruBodyPoint& p = NyruBodyPoints[i];
        // The old position is saved before the node is looked up. If the node has no matrix, the
        // point stays put and its previous position equals the current one, so it shows no
        // movement.
        std::copy(p.position, p.position + 3, p.previous);
        MATRIX node{};
        if (GetMotionNodeMatrix(e->node, &node) == 0) continue;
        const VECTOR offset{e->offset[0], e->offset[1], e->offset[2]};
        VECTOR at{};
        hxTransformPoint(&node, &offset, &at);
        // Axis numbers above 2 are taken as z. The direction is not normalised, so any scale in
        // the node's matrix also changes its length.
        const VECTOR d = TurnVector(node, kAxes[std::min<int32_t>(e->axis, 2)]);
        p.position[0] = at.x, p.position[1] = at.y, p.position[2] = at.z;
        p.direction[0] = d.x, p.direction[1] = d.y, p.direction[2] = d.z;
    }
}

ACTION* NyruPosedAction(const NyruBody* body) {
    if (body == nullptr) return nullptr;
    const MotionCtrl& c = body->motion;
    // During a blend between two motions the linked action is the one being shown, so it goes
    // before the entry of the current motion.
    if (c.mode == kCtrlLink && c.link != nullptr) return c.link;
    if (c.actions == nullptr) return nullptr;
    return c.actions[c.current].action;
}

// Poses the body around the origin, without the boss's position or heading, so node matrices read
// afterwards are in the model's own space. It returns false and calculates nothing when there is
// no action.
bool NyruPoseBody(const NyruBody* body, int32_t lastNode) {
    ACTION* action = NyruPosedAction(body);
    if (action == nullptr) return false;
    MATRIX unit{};
    hxUnitMatrix(&unit);
    CalcMotionMatrices(&unit, action, body->motion.frame, std::clamp(lastNode, 0, kBodyPointNodes - 1),
                       nullptr);
    return true;
}

void NyruAnimateBodyTexture(NyruBody* body) {
    if (body == nullptr) return;
    // The counter passes 3 on every fourth call, so each water image lasts four calls. After the
    // last image it starts again at 0.
    if (++body->textureCounter > kTextureFrames) {
        body->textureCounter = 0;
        body->textureImage =
            body->textureImage >= kLastImage ? 0 : static_cast<uint8_t>(body->textureImage + 1);
    }
    TEXNAME* slot = WaterEntry(body);
    const TEXLIST* water = GetNyruArt()->water;
    if (slot == nullptr || water == nullptr || body->textureImage >= water->nbTexture) return;
    // When the body's list is the water list itself its water entry is overwritten; that entry's own
    // image then comes from the saved handle.
    const TEXNAME* source = &water->textures[body->textureImage];
    slot->texaddr = source == slot ? body->savedTexture : source->texaddr;
}

// Works across nodes in drawing order: a node whose first material has flag bit 0 sets the tinted
// mark, and the first node without it puts the body colour back. The mark lives in bodyFlags
// because each call sees just one node.
void NyruNodeColorCallback(OBJECT* node) {
    NyruBody* body = BossState.body;
    if (node == nullptr || node->model == nullptr || body == nullptr) return;
    const MODEL* model = node->model;
    if (model->materialCount > 0 && model->materials != nullptr &&
        (model->materials[0].attrFlags & 1u) != 0) {
        // While the flash is on, only odd frames are white, which makes the body flicker.
        if (body->flashByte == 1 && (body->frameCounter & 1) != 0) SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        body->bodyFlags |= NyruBodyTinted;
        return;
    }
    if ((body->bodyFlags & NyruBodyTinted) == 0) return;
    // Dropping the mark means the colour is set once, not again for each plain node that follows.
    body->bodyFlags = static_cast<uint16_t>(body->bodyFlags & ~NyruBodyTinted);
    SetMaterialColor(body->colour);
}

void NyruSetDrawOverrides() {
    hxSetControlFlags(kOverrideControl);
    hxSetMaterialAttrMask(0xFFFFFFFFu, kForcedMaterialBit);
    // Removes a colour left over from an earlier draw, such as the white of the flash.
    ResetMaterialColor();
}

void NyruBodyWobble(TaskWork* work, NyruBody* body, OBJECT* object) {
    MODEL* model = FirstModel(object);
    if (work == nullptr || body == nullptr || model == nullptr || model->points == nullptr) return;
    switch (body->wobbleMode) {
    case kNyruWobbleCapture: {
        // A capture of an earlier heap (a released level) is gone with it: never freed here.
        g_wobble.count = model->pointCount;
        g_wobble.captured = static_cast<WobbleVertex*>(GameCalloc(model->pointCount, sizeof(WobbleVertex)));
        if (g_wobble.captured == nullptr) {
            // The mode stays at capture when memory runs out, so the next call tries again; the
            // zero count keeps other modes from touching vertices.
            g_wobble.count = 0;
            return;
        }
        for (uint32_t i = 0; i < model->pointCount; ++i) {
            const VECTOR& p = model->points[i];
            g_wobble.captured[i] = WobbleVertex{p.x, p.y, p.z, NyruBearing(0.0f, 0.0f, p.x, p.z),
                                                std::sqrt(p.x * p.x + p.z * p.z) * kWobbleRadius};
        }
        [[fallthrough]];
    }
    case kNyruWobbleReset: {
        // With the whole trail at the current place the lag is zero, so the shape does not stretch
        // toward where the body was before the reset.
        std::fill(g_wobble.trail, g_wobble.trail + kTrailLength, work->position);
        const uint32_t n = std::min(g_wobble.count, model->pointCount);
        for (uint32_t i = 0; g_wobble.captured != nullptr && i < n; ++i)
            model->points[i] = VECTOR{g_wobble.captured[i].x, g_wobble.captured[i].y, g_wobble.captured[i].z};
        body->wobbleMode = kNyruWobbleAnimate;
        break;
    }
    case kNyruWobbleAnimate: {
        if (g_wobble.captured == nullptr) return;
        // Shifts from the oldest entry to the newest, because the other direction would copy one
        // position over the whole trail.
        for (int32_t k = kLastTrail; k >= 1; --k)
            g_wobble.trail[k] = g_wobble.trail[k - 1];
        g_wobble.trail[0] = work->position;
        const uint32_t n = std::min(g_wobble.count, model->pointCount);
        for (uint32_t i = 0; i < n; ++i) {
            const WobbleVertex& c = g_wobble.captured[i];
            const int32_t d = std::abs(DiffAngle(c.angle, work->angle.y));
            // Vertices in the front half have no delay; behind it the delay grows with the angle
            // from the heading. A difference of 0x6000 gives (24576 * 18 - 294912) / 16384 = 9
            // frames, and 0x8000 gives 18, cut to 17, the last trail entry.
            const int32_t a =
                d < kQuarter ? 0 : std::clamp((d * kTrailLength - 0x48000) / kQuarter, 0, kLastTrail);
            // Moves the vertex by the way the body has come since that frame, so the rear trails
            // behind. The captured value is the base each time, so shifts do not pile up from
            // frame to frame.
            model->points[i].x = g_wobble.trail[a].x - g_wobble.trail[0].x + c.x;
            model->points[i].z = g_wobble.trail[a].z - g_wobble.trail[0].z + c.z;
        }
        // Runs after x and z are shifted, so the ground is probed under the trailing outline and
        // not under the rest shape.
        NyruBodyFollowGround(work, model->points, n);
        for (uint32_t i = 0; i < n; ++i)
            model->points[i].y = g_wobble.captured[i].y;
        break;
    }
    case kNyruWobbleRestore: {
        const uint32_t n = std::min(g_wobble.count, model->pointCount);
        for (uint32_t i = 0; g_wobble.captured != nullptr && i < n; ++i)
            model->points[i] = VECTOR{g_wobble.captured[i].x, g_wobble.captured[i].y, g_wobble.captured[i].z};
        if (g_wobble.captured != nullptr) GameFree(g_wobble.captured);
        // With the pointer cleared, a second restore neither writes vertices nor frees the memory
        // again.
        g_wobble.captured = nullptr;
        g_wobble.count = 0;
        break;
    }
    default:
        break;
    }
}

// Finds the lowest ground among the probed vertices, relative to the body, and moves the body
// toward it by at most 0.1 a call. Ground differences of 0.5 and 0.3 give 0.3, which takes three
// calls.
void NyruBodyFollowGround(TaskWork* work, const VECTOR* points, uint32_t count) {
    if (work == nullptr || points == nullptr) return;
    float m = kNoSample;
    bool sampled = false;
    for (int32_t index : kGroundSamples) {
        if (static_cast<uint32_t>(index) >= count) continue;
        const VECTOR& p = points[index];
        // The probe starts 3 units above the body, so ground that rises a little above it is still
        // found.
        const float h = GetGroundHeight(work->position.x + p.x, work->position.y + kGroundProbe,
                                        work->position.z + p.z, nullptr) -
                        work->position.y;
        m = std::min(m, h);
        sampled = true;
    }
    // Without this return the starting value of 99999 would be clamped to 0.1 and the body would
    // climb on every call.
    if (!sampled) return;
    work->position.y += std::clamp(m, -kGroundStep, kGroundStep);
}

// The cutscene actor -------------------------------------------------------------------------------------

Task* CreateNyruBodyActor(int32_t heading) {
    // A second actor would share the model, the texture slot and the wobble state with the first,
    // so the request is refused.
    if (g_actor != nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kActorLevel, NyruBodyActorDisplay);
    if (task == nullptr) return nullptr;
    auto* body = static_cast<NyruBody*>(GameCalloc(1, sizeof(NyruBody)));
    if (body == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // Set only once the body exists; the failure path above frees the task before there is
    // anything for the destructor to undo.
    task->destructor = NyruBodyActorDestroy;
    task->work->user0.p = body;
    g_actor = task;
    KeepTaskPointer(&g_actor);
    const NyruArt* art = GetNyruArt();
    task->work->angle.y = heading;
    body->texList = art->water;
    // The water slot's own picture, so that the animation and the destructor have it even when no form
    // is set on the actor.
    if (const TEXNAME* e = WaterEntry(body)) body->savedTexture = e->texaddr;
    body->wobbleMode = kNyruWobbleCapture;
    // The capture runs on into the reset, so the actor is already in animate mode when it is first
    // displayed.
    NyruBodyWobble(task->work, body, art->body);
    if (MODEL* m = FirstModel(art->body); m != nullptr && m->materialCount > 0) {
        m->materials[0].attrFlags |= kAlphaEnable;
        // Puts 153 into the top byte, an opacity of 0.6, and keeps the colour in the lower 24
        // bits. The flag set above turns the blending on.
        m->materials[0].diffuse = (m->materials[0].diffuse & 0x00FFFFFFu) | kActorAlpha << 24;
    }
    return task;
}

NyruBody* GetNyruBodyActor() {
    return ActorBody(g_actor);
}

void NyruBodyActorDisplay(Task* task) {
    NyruBody* body = ActorBody(task);
    if (body == nullptr) return;
    TaskWork* w = task->work;
    OBJECT* model = GetNyruArt()->body;
    // Texture and wobble advance even when drawing is skipped, so the water's timing and the trail
    // do not depend on the frames shown.
    NyruAnimateBodyTexture(body);
    const bool draw = !DrawsSkipped();
    if (draw) {
        SetTexList(body->texList);
        hxPushCurrentMatrix();
        // The position is read before the wobble step corrects the height, so that correction of
        // up to 0.1 shows one frame later.
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    }
    NyruBodyWobble(w, body, model);
    // Leaves before the pop because no matrix was pushed in this case; push and pop must stay tied
    // to the same condition.
    if (!draw) return;
    hxScale(nullptr, body->scale[0], body->scale[1], body->scale[2]);
    SetMeshSortDraw(kMeshSorted);
    DrawObjectMeshSortedPreset(model);
    SetMeshSortDraw(0);
    hxPopMatrix1();
}

void NyruBodyActorDestroy(Task* task) {
    if (g_actor == task) g_actor = nullptr;
    NyruBody* body = ActorBody(task);
    if (body == nullptr) return;
    // The texture entry and the vertices belong to shared art that outlives the actor, so both are
    // put back before the body that holds the saved handle is freed.
    if (TEXNAME* e = WaterEntry(body)) e->texaddr = body->savedTexture;
    body->wobbleMode = kNyruWobbleRestore;
    NyruBodyWobble(task->work, body, GetNyruArt()->body);
    task->work->user0.p = nullptr;
    GameFree(body);
}

void NyruBodyActorMoveTo(const float position[3], const float scale[3]) {
    NyruBody* body = ActorBody(g_actor);
    if (body == nullptr || position == nullptr || scale == nullptr) return;
    TaskWork* w = g_actor->work;
    // Taken from the old position to the new one, so it must be worked out before the position is
    // overwritten. The place changes at once, while the heading turns by a step of 910 units,
    // about 5 degrees.
    const int32_t bearing = NyruBearing(w->position.x, w->position.z, position[0], position[2]);
    w->angle.y = AdjustAngle(w->angle.y, bearing, kActorTurn);
    w->position = VECTOR{position[0], position[1], position[2]};
    std::copy(scale, scale + 3, body->scale);
}

// Lets go of the motion first, then of the joined vertices, and last of the deformation.
void NyruBodyRelease(Task* task, NyruBody& body, NyruDeform*& deform) {
    body.motion.mode = kCtrlRelease;
    UpdateMotionCtrl(task, &body.motion);
    body.motion.joinState = 2;
    JoinModelVertexes(task, &body.motion);
    if (deform != nullptr) {
        // The deformation has to run once in restore mode before it is freed. Clearing the
        // caller's pointer through the reference makes a repeated release skip this part.
        deform->mode = kNyruDeformRestore;
        NyruBodyDeform(deform);
        NyruBodyDeformFree(deform);
        deform = nullptr;
    }
}
