// The water creature's cutscene forms: their linked trees, motions and join tables, the four slots, the
// mode steps (body loops, jumps, slides, the changes into and out of the puddle) and the draws.
#include "event/eventnyru.h"

#include "collision/shadow.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"
#include "taskhandle.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kTaskLevel = 5;
// Radians in a full turn; JumpTo divides by it to bring an atan2 result into the 65536-unit
// angles.
constexpr float kTurnRadians = 6.283184f;
constexpr float kAngleUnits = 65536.0f;
constexpr float kDegrees = 360.0f;
constexpr float kHalfArc = 180.0f;
constexpr int32_t kRestWobble = 182;  // one turn in 360 frames
constexpr int32_t kSlideWobble = 364; // one turn in 180 frames
constexpr float kWobbleShare = 8.0f;

constexpr uint32_t kFormABodyBits = 0x180000;
constexpr uint32_t kFormCPuddleBits = 0x100000;
constexpr int32_t kBlendSourceAlpha = 8, kBlendInverse = 6;
constexpr float kFormABodyAlpha = 0.1f;
constexpr float kFormAPuddleAlpha = -0.3f;
constexpr float kFormCPuddleAlpha = -0.5f;

// The scale of the puddle when the body stands fully out of it: narrower and almost flat. The
// growth constant below carries x and z from 0.8 to 1.0 over a whole change.
constexpr VECTOR kPuddleRestScale = {0.8f, 0.01f, 0.8f};
constexpr VECTOR kPuddleFullScale = {1.0f, 1.0f, 1.0f};
constexpr float kPuddleScaleGrowthXZ = 0.2f;
// Start and span of the puddle alpha over one change: from 0.05 it climbs by 0.5 in all. The draw
// passes this value minus 1 to the material colour.
constexpr float kPuddleAlphaStart = 0.05f;
constexpr float kPuddleAlphaRange = 0.5f;
constexpr float kBodyRaise = 10.0f;
constexpr float kBodyLift = 2.0f;
constexpr float kFormBRaise = 27.5f;
constexpr float kShadowLift = 0.3f;
constexpr float kShadowSize = 1.5f;
constexpr float kFormASpeed = 1.0f;
constexpr float kOtherSpeed = 0.1f;

// Kinds of the jump motions and the further loops of form A.
constexpr int32_t kJumpKinds = 4;
constexpr int32_t kJumpKindJump = 2;
constexpr int32_t kJumpKindLeap = 3;
constexpr int32_t kJumpFrames = 16;
constexpr int32_t kLoopFrames = 15;
constexpr int32_t kLoopCount = 3;

// The puddle: a flat disc about 10 across and 2.16 high, standing on its origin.
constexpr VECTOR kPuddleHalf = {5.0f, 1.08f, 5.0f};
constexpr uint32_t kPuddleColour = 0xFF3070C0u;
constexpr const char* kWaterTexList = "NYRU_WATER";

// Weld pairs of every join: a box's four upper corners onto the next box's four lower ones.
constexpr uint8_t kJoinPairs = 4;
constexpr uint16_t kPairs[2 * kJoinPairs] = {4, 0, 5, 1, 6, 2, 7, 3};
constexpr int8_t kJoinDirections[3] = {1, 3, 2};
// The largest join count in kForms, that of form C. The table in FormData has one entry more for
// the blank one that ends it; a form with more joins needs this raised first.
constexpr int32_t kMaxJoins = 21;

// Fixed settings of one form. A mode of 0 means that the form lacks that state, and the step and
// draw code tests for it before comparing modes.
struct FormDef {
    int32_t nodes; // the tree's nodes; the welds evaluate all of them
    int32_t variant;
    const char* texList;
    int32_t idleFrames;
    int32_t joins;
    float speed;
    float depth;        // how far the body sinks into the puddle (0: no puddle)
    VECTOR puddleBase;  // the puddle's base scale
    bool alpha;         // the puddle's alpha fades in and out
    float standAlpha;   // the alpha the stand operation sets
    float raise;        // the body's height above the position, without the body offset
    uint8_t riseMode;   // 0: none
    uint8_t meltMode;   // 0: none
    uint8_t puddleMode; // 0: none
};

// Indexed by form number, so the rows must keep the order A, B, C, D. The variants lie ten apart
// because form data is also built from the numbers just above each, up to variant + 7.
constexpr FormDef kForms[kNyruFormCount] = {
    {73,
     7600,
     "NYRU0",
     33,
     17,
     kFormASpeed,
     25.0f,
     {2.0f, 1.0f, 2.0f},
     true,
     0.5f,
     kBodyRaise,
     kNyruModeRise,
     kNyruModeMelt,
     kNyruModePuddle},
    {93,
     7610,
     "NYRU_B",
     16,
     14,
     kOtherSpeed,
     0.0f,
     {1.0f, 1.0f, 1.0f},
     false,
     0.0f,
     kBodyLift + kFormBRaise,
     0,
     0,
     0},
    {93,
     7620,
     "NYRU_C",
     32,
     21,
     kOtherSpeed,
     25.0f,
     {4.0f, 2.0f, 4.0f},
     true,
     0.6f,
     kBodyLift + kBodyRaise,
     0,
     NyruCDModeMelt,
     NyruCDModePuddle},
    {93,
     7630,
     "NYRU_D",
     35,
     17,
     kOtherSpeed,
     30.0f,
     {3.0f, 2.0f, 3.0f},
     false,
     0.0f,
     kBodyLift + kBodyRaise,
     NyruDModeRise,
     NyruCDModeMelt,
     NyruCDModePuddle},
};

// Linked data of one form: the tree, its idle action, form A's jump and loop actions, the join table.
struct FormData {
    ACTION idle;
    std::array<ACTION, kJumpKinds> jumps;
    std::array<ACTION, kLoopCount> loops;
    std::array<VertexJoin, kMaxJoins + 1> joins;
    std::vector<TaskHandle> actors; // the actors sharing the welds (those that died drop out)
};

// Drops the actors that are gone (and `leaving`); true when one is left.
bool OthersLive(FormData& d, const Task* leaving) {
    std::erase_if(d.actors, [leaving](const TaskHandle& h) {
        const Task* t = TaskFromHandle(h);
        return t == nullptr || t == leaving;
    });
    return !d.actors.empty();
}

// Shared by all actors of a form and kept once built. The pointers handed out by EV_NyruJoinTable
// and EV_NyruIdleAction lead into this array.
std::array<FormData, kNyruFormCount> g_data;
bool g_built = false;
OBJECT* g_puddle = nullptr;
// The newest actor of each form. An older one that Create has displaced is no longer reachable
// here but stays in the form's actors list while it lives.
std::array<TaskHandle, kNyruFormCount> g_slots;

// Builds the data of all four forms on the first call and returns at once on later ones, so every
// entry point that needs the data may call it freely.
void BuildData() {
    if (g_built) return;
    g_built = true;
    g_puddle = BuildBoxObject(VECTOR{0.0f, kPuddleHalf.y, 0.0f}, kPuddleHalf, kPuddleColour);
    for (int32_t f = 0; f < kNyruFormCount; ++f) {
        const FormDef& def = kForms[f];
        FormData& d = g_data[f];
        OBJECT* tree = GetLinkedFigure(def.nodes, def.variant);
        d.idle = ACTION{tree, BuildSwayMotion(def.nodes, def.variant, def.idleFrames)};
        for (int32_t k = 0; k < kJumpKinds; ++k)
            d.jumps[k] = ACTION{tree, BuildSwayMotion(def.nodes, def.variant + 1 + k, kJumpFrames)};
        for (int32_t k = 0; k < kLoopCount; ++k)
            d.loops[k] =
                ACTION{tree, BuildSwayMotion(def.nodes, def.variant + 1 + kJumpKinds + k, kLoopFrames)};
        // Join j links node 1 + j to node 2 + j, so 17 joins chain nodes 1 to 18; the directions
        // repeat in threes.
        for (int32_t j = 0; j < def.joins; ++j)
            d.joins[j] = VertexJoin{tree,
                                    TreeNodeAt(tree, 1 + j),
                                    TreeNodeAt(tree, 2 + j),
                                    kJoinPairs,
                                    kJoinDirections[j % 3],
                                    0,
                                    0,
                                    nullptr,
                                    kPairs};
        // The blank entry marks the end of the table, which is passed on to the weld calls without
        // a length.
        d.joins[def.joins] = VertexJoin{};
    }
}

// The actor's record (the TaskWork keeps the motion frame in user0 and the counter in user1).
struct Record {
    VECTOR target;
    VECTOR base;
    VECTOR step;
    // In degrees, unlike the other angles here; Jump converts it for the sine.
    float arcAngle;
    float arcStep;
    float arcHeight;
    // Frame count of the jump or slide under way; the two changes use transitionFrames instead.
    int32_t n;
    float jumpMotionStep;
    int32_t jumpKind;
    float motionSpeed;
    int32_t transitionFrames;
    float bodyOffset;
    float offsetStep;
    VECTOR puddleBase;
    VECTOR puddleScaleStep;
    VECTOR puddleScale;
    float puddleAlpha;
    float alphaStep;
    int32_t wobble;
    int32_t form;
    // Cleared at the start of each Display and set when the puddle is drawn, so it tells what the
    // latest Display did.
    bool puddleDrawn;
};

// The task's motionWork field holds this file's own record, hence the cast. Null stands for no
// task or for a record already released.
Record* RecordOf(const Task* task) {
    return task != nullptr ? reinterpret_cast<Record*>(task->motionWork) : nullptr;
}

float& Frame(TaskWork* w) {
    return w->user0.f;
}
int32_t& Counter(TaskWork* w) {
    return w->user1.i;
}

// A count of 0 frames counts as 1.
int32_t AtLeastOne(int32_t n) {
    return n > 0 ? n : 1;
}

// A per-frame step over n frames; 0 when there are none.
float Per(float total, int32_t n) {
    return n != 0 ? total / static_cast<float>(n) : 0.0f;
}

void Add(VECTOR& v, const VECTOR& d, float sign = 1.0f) {
    v.x += sign * d.x;
    v.y += sign * d.y;
    v.z += sign * d.z;
}

// Welds and motions --------------------------------------------------------------------------------------

ACTION* LoopAction(int32_t form, uint8_t mode) {
    FormData& d = g_data[form];
    if (form == NyruFormA) {
        if (mode == kNyruModeLoopA) return &d.loops[0];
        if (mode == kNyruModeLoopB) return &d.loops[1];
        if (mode == kNyruModeLoopC) return &d.loops[2];
    }
    return &d.idle;
}

void Weld(int32_t form, ACTION* action, float frame) {
    EV_JoinNyruVertexes(g_data[form].joins.data(), action, frame, kForms[form].nodes - 1, NyruJoinWeld);
}

// The body loop: weld at the frame, advance by the speed, back to exactly 0 at the end.
void AdvanceLoop(TaskWork* w, const Record* r, ACTION* action, bool weld) {
    if (weld) Weld(r->form, action, Frame(w));
    Frame(w) += r->motionSpeed;
    if (Frame(w) >= static_cast<float>(action->motion->frameCount)) Frame(w) = 0.0f;
}

// Steps ------------------------------------------------------------------------------------------------

void Rise(TaskWork* w, Record* r, uint8_t endMode) {
    // The counter is raised before the comparison, so with 30 transition frames the mode changes
    // on the 31st step.
    if (++Counter(w) > r->transitionFrames) {
        w->mode = endMode;
        Counter(w) = 0;
        r->puddleScale = kPuddleFullScale;
    }
    r->bodyOffset -= r->offsetStep;
    Add(r->puddleScale, r->puddleScaleStep);
    r->puddleAlpha += r->alphaStep;
}

// The reverse of Rise: lifts the body, shrinks the puddle and goes over to the body loop. It adds
// to the offset it finds, so the body must already be sunk, by Rise or by Stand.
void Melt(TaskWork* w, Record* r) {
    if (++Counter(w) > r->transitionFrames) {
        w->mode = kNyruModeBody;
        Counter(w) = 0;
        r->puddleScale = kPuddleRestScale;
        r->bodyOffset = 0.0f;
    }
    r->bodyOffset += r->offsetStep;
    Add(r->puddleScale, r->puddleScaleStep, -1.0f);
    r->puddleAlpha -= r->alphaStep;
}

void Jump(TaskWork* w, Record* r) {
    // The base travels on the straight line, and the arc's height is added to a copy of it. Were
    // the height added to the base itself, it would pile up from step to step.
    Add(r->base, r->step);
    // With n = 10 the angle grows by 18 degrees a step: the first step uses 0, the sixth 90, which
    // is 16384 units and the full height, and the eleventh 180, back at height zero.
    const int32_t arc = static_cast<int32_t>(r->arcAngle * kAngleUnits / kDegrees);
    w->position = VECTOR{r->base.x, r->base.y + r->arcHeight * hxSin(arc), r->base.z};
    r->arcAngle += r->arcStep;
    // The jump motion plays over the n frames; the landing frame leaves the body at the idle loop's start.
    Frame(w) += r->jumpMotionStep;
    if (++Counter(w) > r->n) {
        w->mode = kNyruModeBody;
        Frame(w) = 0.0f;
    }
}

// One logic step of form A. The jump does not weld here, because DrawFormABody welds its pose just
// before drawing; the puddle and the slide show no body and need no weld.
void StepFormA(TaskWork* w, Record* r) {
    switch (w->mode) {
    case kNyruModeBody:
    case kNyruModeLoopA:
    case kNyruModeLoopB:
    case kNyruModeLoopC:
        AdvanceLoop(w, r, LoopAction(NyruFormA, w->mode), true);
        break;
    case kNyruModeJump:
        Jump(w, r);
        break;
    case kNyruModeRise:
        AdvanceLoop(w, r, &g_data[NyruFormA].idle, true);
        Rise(w, r, kNyruModePuddle);
        break;
    case kNyruModeMelt:
        AdvanceLoop(w, r, &g_data[NyruFormA].idle, true);
        Melt(w, r);
        break;
    case kNyruModePuddle:
        r->wobble += kRestWobble;
        break;
    case kNyruModeSlide:
        // Moves in a straight line without turning the creature; the wobble runs at twice the
        // resting rate meanwhile.
        Add(w->position, r->step);
        if (++Counter(w) > r->n) {
            w->mode = kNyruModePuddle;
            Frame(w) = 0.0f;
        }
        r->wobble += kSlideWobble;
        break;
    default:
        break;
    }
}

// Forms B to D weld before every step and know only the body, the two changes and the puddle at rest.
void StepOtherForm(TaskWork* w, Record* r) {
    const FormDef& def = kForms[r->form];
    ACTION* idle = &g_data[r->form].idle;
    // Done ahead of the mode tests, so AdvanceLoop is told below not to weld a second time.
    Weld(r->form, idle, Frame(w));
    const uint8_t mode = w->mode;
    if (mode == kNyruModeBody) {
        AdvanceLoop(w, r, idle, false);
    } else if (def.riseMode != 0 && mode == def.riseMode) {
        AdvanceLoop(w, r, idle, false);
        Rise(w, r, def.puddleMode);
    } else if (def.meltMode != 0 && mode == def.meltMode) {
        AdvanceLoop(w, r, idle, false);
        Melt(w, r);
    } else if (def.puddleMode != 0 && mode == def.puddleMode) {
        if (r->form == NyruFormD) {
            ++Counter(w);
            // Worked out from the counter instead of being summed, so rounding does not build up:
            // 360 steps give exactly 65536, where adding 182 each time gives 65520.
            r->wobble = static_cast<int32_t>(static_cast<float>(Counter(w)) * kAngleUnits / kDegrees);
        } else {
            r->wobble += kRestWobble;
        }
    }
}

// Draws ------------------------------------------------------------------------------------------------

// The material settings of a blended draw; the destructor puts the colour and the attributes back.
class Blended {
  public:
    Blended(uint32_t bits, float alpha) : andMask_(hxGetMaterialAndMask()), orMask_(hxGetMaterialOrMask()) {
        // The bits are added to the masks read a moment ago, so settings made by the caller stay
        // in force during the draw.
        hxSetMaterialAttrMask(andMask_, orMask_ | bits);
        const float colour[4] = {alpha, 0.0f, 0.0f, 0.0f};
        SetMaterialColor(colour);
        SetBlendMode(0, kBlendSourceAlpha);
        SetBlendMode(1, kBlendInverse);
    }
    ~Blended() {
        // The colour returns to all zeros, not to a value saved beforehand; the masks do return to
        // the saved ones.
        const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        SetMaterialColor(clear);
        hxSetMaterialAttrMask(andMask_, orMask_);
    }
    Blended(const Blended&) = delete;
    Blended& operator=(const Blended&) = delete;

  private:
    uint32_t andMask_;
    uint32_t orMask_;
};

void DrawBody(const TaskWork* w, const Record* r, ACTION* action, float frame, bool scaled) {
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, 0.0f, r->bodyOffset + kForms[r->form].raise, 0.0f);
    // Applied after the translation, so scaling changes the body's size but not the height it is
    // raised to.
    if (scaled) hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawActionMeshSortedPreset(action, frame);
    hxPopMatrix1();
}

// Switches the current texture list to the water's and leaves it so; a body in the same Display
// must therefore be drawn first.
void DrawPuddle(const Record* r, const VECTOR& scale) {
    SetTexList(GetLinkedTexList(kWaterTexList));
    hxPushMatrix(nullptr);
    hxScale(nullptr, scale.x, scale.y, scale.z);
    // The two scales multiply per axis: form A's full puddle, with a base of 2, 1, 2, makes the
    // disc 20 across and leaves its height at 2.16.
    hxScale(nullptr, r->puddleBase.x, r->puddleBase.y, r->puddleBase.z);
    DrawObjectMeshSortedPreset(g_puddle);
    hxPopMatrix1();
}

VECTOR Wobbled(const Record* r) {
    // The sine and cosine keep x and z a quarter turn apart, each between 0.875 and 1.125, so the
    // disc widens along one axis while it narrows along the other.
    return {1.0f + hxSin(r->wobble) / kWobbleShare, 1.0f, 1.0f + hxCos(r->wobble) / kWobbleShare};
}

void DrawFormABody(const TaskWork* w, Record* r) {
    FormData& d = g_data[NyruFormA];
    // When several logic steps run before a picture, the changes and the puddle are drawn in the
    // last of them alone; the loops and the jump are drawn in each.
    const bool lastStep = GetPendingLogicSteps() == 0;
    switch (w->mode) {
    case kNyruModeBody:
    case kNyruModeLoopA:
    case kNyruModeLoopB:
    case kNyruModeLoopC: {
        Blended blend(kFormABodyBits, kFormABodyAlpha);
        DrawBody(w, r, LoopAction(NyruFormA, w->mode), w->user0.f, true);
        break;
    }
    case kNyruModeJump: {
        // The kind indexes the jump array below, so a number outside it draws nothing.
        if (r->jumpKind < 0 || r->jumpKind >= kJumpKinds) break;
        Blended blend(kFormABodyBits, kFormABodyAlpha);
        ACTION* jump = &d.jumps[r->jumpKind];
        // The jump has its own motion on the shared tree, so the joins have to be welded for this
        // very frame before the mesh is drawn.
        Weld(NyruFormA, jump, w->user0.f);
        DrawBody(w, r, jump, w->user0.f, false);
        break;
    }
    case kNyruModeRise:
    case kNyruModeMelt:
        if (!lastStep) break;
        {
            Blended blend(kFormABodyBits, kFormABodyAlpha);
            DrawBody(w, r, &d.idle, w->user0.f, false);
        }
        {
            Blended blend(kFormABodyBits, r->puddleAlpha - 1.0f);
            DrawPuddle(r, r->puddleScale);
        }
        r->puddleDrawn = true;
        break;
    case kNyruModePuddle:
    case kNyruModeSlide: {
        if (!lastStep) break;
        Blended blend(kFormABodyBits, kFormAPuddleAlpha);
        DrawPuddle(r, Wobbled(r));
        r->puddleDrawn = true;
        break;
    }
    default:
        break;
    }
}

// Forms B to D draw their bodies without blending and without the actor's scale. Among them just
// form C blends its puddle; form D draws it plain, with no alpha of its own.
void DrawOtherBody(const TaskWork* w, Record* r) {
    const FormDef& def = kForms[r->form];
    ACTION* idle = &g_data[r->form].idle;
    const uint8_t mode = w->mode;
    const bool change =
        (def.riseMode != 0 && mode == def.riseMode) || (def.meltMode != 0 && mode == def.meltMode);
    if (mode == kNyruModeBody || change) DrawBody(w, r, idle, w->user0.f, false);
    if (change) {
        if (r->form == NyruFormC) {
            Blended blend(kFormCPuddleBits, r->puddleAlpha - 1.0f);
            DrawPuddle(r, r->puddleScale);
        } else {
            DrawPuddle(r, r->puddleScale);
        }
        r->puddleDrawn = true;
    } else if (def.puddleMode != 0 && mode == def.puddleMode) {
        if (r->form == NyruFormC) {
            Blended blend(kFormCPuddleBits, kFormCPuddleAlpha);
            DrawPuddle(r, Wobbled(r));
        } else {
            DrawPuddle(r, Wobbled(r));
        }
        r->puddleDrawn = true;
    }
}

// Called by Exec at the end of each step and also set as the task's display function, so it must
// not advance any state.
void Display(Task* task) {
    TaskWork* w = task->work;
    Record* r = RecordOf(task);
    if (r == nullptr) return;
    r->puddleDrawn = false;
    if (r->form == NyruFormB) {
        ANGLE3 slope{};
        // The shadow is drawn before the actor's matrix is pushed, because its point is given in
        // world coordinates. It lies 0.3 above the ground under the actor, tilted to the slope
        // found there.
        const float ground = GetGroundHeight(w->position.x, w->position.y, w->position.z, &slope);
        const VECTOR at{w->position.x, ground + kShadowLift, w->position.z};
        DrawShadowAt(&slope, &at, kShadowSize);
    }
    SetTexList(GetLinkedTexList(kForms[r->form].texList));
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (r->form == NyruFormA)
        DrawFormABody(w, r);
    else
        DrawOtherBody(w, r);
    hxPopMatrix1();
    SetupLighting(0);
}

void Exec(Task* task) {
    TaskWork* w = task->work;
    Record* r = RecordOf(task);
    if (r == nullptr) return;
    if (r->form == NyruFormA)
        StepFormA(w, r);
    else
        StepOtherForm(w, r);
    Display(task);
}

// Runs as the task's destructor. The form number is read from the record throughout, so the record
// is freed last.
void Release(Task* task) {
    Record* r = RecordOf(task);
    if (r == nullptr) return;
    FormData& d = g_data[r->form];
    // The weld table is given back by the form's last actor; while another one lives, the shared
    // tree must stay as it is.
    if (!OthersLive(d, task)) EV_JoinNyruVertexes(d.joins.data(), nullptr, 0.0f, 0, NyruJoinRelease);
    TaskHandle& slot = g_slots[r->form];
    // A newer actor may have taken the slot, and its handle must survive the death of the older
    // one.
    if (TaskFromHandle(slot) == task) slot = TaskHandle{};
    GameFree(r);
    // From here on RecordOf answers null, which makes Exec and Display return without doing
    // anything.
    task->motionWork = nullptr;
}

// Creation and slot access -----------------------------------------------------------------------------

void Create(int32_t form, float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames) {
    BuildData();
    Task* task = CreateTask(kTaskFlagTaskWork, kTaskLevel, Exec);
    if (task == nullptr) {
        DebugPrintf("EV_CreateNyru: no task for form %d\n", form);
        return;
    }
    auto* r = static_cast<Record*>(GameCalloc(1, sizeof(Record)));
    if (r == nullptr) {
        DebugPrintf("EV_CreateNyru: no record for form %d\n", form);
        FreeTask(task);
        return;
    }
    task->motionWork = reinterpret_cast<MotionWork*>(r);
    task->display = Display;
    task->destructor = Release;
    g_slots[form] = MakeTaskHandle(task);

    TaskWork* w = task->work;
    w->position = VECTOR{x, y, z};
    w->angle = ANGLE3{ax, ay, az};
    w->mode = kNyruModeBody;
    Frame(w) = 0.0f;
    Counter(w) = 0;
    const FormDef& def = kForms[form];
    r->form = form;
    r->motionSpeed = def.speed;
    r->transitionFrames = frames;
    // For form A over 50 frames this is 25 / 50 = 0.5 a step. With 0 frames all the change's steps
    // are 0 and the first step already ends it.
    r->offsetStep = Per(def.depth, frames);
    r->puddleBase = def.puddleBase;
    r->puddleScaleStep =
        VECTOR{Per(kPuddleScaleGrowthXZ, frames), Per(1.0f, frames), Per(kPuddleScaleGrowthXZ, frames)};
    r->puddleScale = kPuddleRestScale;
    if (def.alpha) {
        r->puddleAlpha = kPuddleAlphaStart;
        r->alphaStep = Per(kPuddleAlphaRange, frames);
    }
    // The other forms never read the scale, so theirs is not set.
    if (form == NyruFormA) w->scale = VECTOR{1.0f, 1.0f, 1.0f};

    FormData& d = g_data[form];
    // Tested before this actor joins the list, so the set-up runs for the first live actor of the
    // form and is not repeated for a second one.
    if (!OthersLive(d, nullptr))
        EV_JoinNyruVertexes(d.joins.data(), &d.idle, 0.0f, def.nodes - 1, NyruJoinSetUp);
    d.actors.push_back(g_slots[form]);
}

// The form's live actor, or null with a debug line naming the operation.
Task* Live(int32_t form, const char* operation) {
    Task* task = TaskFromHandle(g_slots[form]);
    if (task == nullptr || RecordOf(task) == nullptr) {
        DebugPrintf("%s: no water creature of form %d\n", operation, form);
        return nullptr;
    }
    return task;
}

void Delete(int32_t form, const char* operation) {
    if (Task* task = Live(form, operation)) DestroyTask(task);
    // Emptied whether or not an actor was found, so later operations on the form print their debug
    // line instead of reaching the destroyed one.
    g_slots[form] = TaskHandle{};
}

void SetSpeed(int32_t form, float speed, const char* operation) {
    if (Task* task = Live(form, operation)) RecordOf(task)->motionSpeed = speed;
}

void SetPosition(int32_t form, float x, float y, float z, const char* operation) {
    if (Task* task = Live(form, operation)) task->work->position = VECTOR{x, y, z};
}

void SetAngles(int32_t form, int32_t ax, int32_t ay, int32_t az, const char* operation) {
    if (Task* task = Live(form, operation)) task->work->angle = ANGLE3{ax, ay, az};
}

// Starts the change from whatever offset, scale and alpha the actor has now; just the counter is
// reset.
void StartChange(int32_t form, uint8_t mode, const char* operation) {
    if (Task* task = Live(form, operation)) {
        Counter(task->work) = 0;
        task->work->mode = mode;
    }
}

// Puts the actor straight into its resting puddle with no change played, leaving offset and scale
// where a later melt expects to find them.
void Stand(int32_t form, uint8_t mode, const char* operation) {
    Task* task = Live(form, operation);
    if (task == nullptr) return;
    Record* r = RecordOf(task);
    r->bodyOffset = -kForms[form].depth;
    r->puddleScale = kPuddleFullScale;
    if (kForms[form].alpha) r->puddleAlpha = kForms[form].standAlpha;
    task->work->mode = mode;
}

// Prepares everything Jump adds up step by step. Distances are measured from the position at the
// time of the call, so moving the actor during the jump has no lasting effect: each step sets the
// position again from the base.
void JumpTo(float x, float y, float z, float height, int32_t frames, int32_t kind, const char* operation) {
    Task* task = Live(NyruFormA, operation);
    if (task == nullptr) return;
    TaskWork* w = task->work;
    Record* r = RecordOf(task);
    const int32_t n = AtLeastOne(frames);
    r->target = VECTOR{x, y, z};
    r->base = w->position;
    r->step = VECTOR{Per(x - w->position.x, n), Per(y - w->position.y, n), Per(z - w->position.z, n)};
    r->arcAngle = 0.0f;
    r->arcStep = Per(kHalfArc, n);
    r->arcHeight = height;
    r->n = n;
    // Stretches the 16 motion frames over the jump, whatever the motion speed is: a jump of 32
    // steps advances half a frame at a time.
    r->jumpMotionStep = Per(static_cast<float>(kJumpFrames), n);
    r->jumpKind = kind;
    Frame(w) = 0.0f;
    // Turns the creature toward its path, with heading 0 along negative x: a path along positive z
    // gives atan2(1, 0), a quarter turn or about 16384 units.
    w->angle.y = static_cast<int32_t>(std::atan2(r->step.z, -r->step.x) * kAngleUnits / kTurnRadians);
    Counter(w) = 0;
    w->mode = kNyruModeJump;
}

} // namespace

void EV_JoinNyruVertexes(VertexJoin* table, ACTION* action, float frame, int32_t lastNode,
                         int32_t operation) {
    if (table == nullptr) return;
    switch (operation) {
    case NyruJoinSetUp:
        WeldTableBackup(table);
        break;
    case NyruJoinWeld:
        // Callers give the index of the last node, while the weld call wants the number of nodes:
        // form A passes 72 and 73 are evaluated. The action and the frame matter to this operation
        // alone.
        WeldTableApply(table, action, frame, lastNode + 1);
        break;
    case NyruJoinRelease:
        WeldTableRestore(table);
        break;
    default:
        break;
    }
}

// Form A -------------------------------------------------------------------------------------------------

void EV_CreateNyru(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames) {
    Create(NyruFormA, x, y, z, ax, ay, az, frames);
}
void EV_DeleteNyru() {
    Delete(NyruFormA, "EV_DeleteNyru");
}
// Answers null without a debug line, so a script may use it to ask whether the creature exists.
Task* EV_GetNyru() {
    return TaskFromHandle(g_slots[NyruFormA]);
}
// Sets the pace of the body loops and of the idle motion during the changes. A jump keeps its own
// step and is not affected.
void EV_NyruSetMotionSpeed(float speed) {
    SetSpeed(NyruFormA, speed, "EV_NyruSetMotionSpeed");
}
void EV_NyruSetPosition(float x, float y, float z) {
    SetPosition(NyruFormA, x, y, z, "EV_NyruSetPosition");
}
void EV_NyruSetAngles(int32_t ax, int32_t ay, int32_t az) {
    SetAngles(NyruFormA, ax, ay, az, "EV_NyruSetAngles");
}
// Shows in the body loops alone; the jump, the changes and the puddle are drawn without this
// scale.
void EV_NyruSetScale(float sx, float sy, float sz) {
    if (Task* task = Live(NyruFormA, "EV_NyruSetScale")) task->work->scale = VECTOR{sx, sy, sz};
}
void EV_NyruRise() {
    StartChange(NyruFormA, kNyruModeRise, "EV_NyruRise");
}
void EV_NyruMelt() {
    StartChange(NyruFormA, kNyruModeMelt, "EV_NyruMelt");
}
void EV_NyruStand() {
    Stand(NyruFormA, kNyruModePuddle, "EV_NyruStand");
}
// The slide draws the puddle whatever the actor showed before, and ends in the resting puddle.
// Unlike a jump it leaves the heading alone.
void EV_NyruMoveTo(float x, float y, float z, int32_t frames) {
    Task* task = Live(NyruFormA, "EV_NyruMoveTo");
    if (task == nullptr) return;
    TaskWork* w = task->work;
    Record* r = RecordOf(task);
    const int32_t n = AtLeastOne(frames);
    r->target = VECTOR{x, y, z};
    r->step = VECTOR{Per(x - w->position.x, n), Per(y - w->position.y, n), Per(z - w->position.z, n)};
    r->n = n;
    Frame(w) = 0.0f;
    Counter(w) = 0;
    w->mode = kNyruModeSlide;
}
void EV_NyruJumpTo(float x, float y, float z, float height, int32_t frames) {
    JumpTo(x, y, z, height, frames, kJumpKindJump, "EV_NyruJumpTo");
}
void EV_NyruLeapTo(float x, float y, float z, float height, int32_t frames) {
    JumpTo(x, y, z, height, frames, kJumpKindLeap, "EV_NyruLeapTo");
}
// The motion frame is kept when the loop is switched: a frame of 20 left by the idle loop lies
// past a 15-frame loop, so the next step sets it back to 0.
void EV_NyruLoopA() {
    if (Task* task = Live(NyruFormA, "EV_NyruLoopA")) task->work->mode = kNyruModeLoopA;
}
void EV_NyruLoopB() {
    if (Task* task = Live(NyruFormA, "EV_NyruLoopB")) task->work->mode = kNyruModeLoopB;
}
void EV_NyruLoopC() {
    if (Task* task = Live(NyruFormA, "EV_NyruLoopC")) task->work->mode = kNyruModeLoopC;
}

// Form B -------------------------------------------------------------------------------------------------

void EV_CreateNyruB(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames) {
    Create(NyruFormB, x, y, z, ax, ay, az, frames);
}
void EV_DeleteNyruB() {
    Delete(NyruFormB, "EV_DeleteNyruB");
}
void EV_NyruBSetMotionSpeed(float speed) {
    SetSpeed(NyruFormB, speed, "EV_NyruBSetMotionSpeed");
}

// Form C -------------------------------------------------------------------------------------------------

void EV_CreateNyruC(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames) {
    Create(NyruFormC, x, y, z, ax, ay, az, frames);
}
void EV_DeleteNyruC() {
    Delete(NyruFormC, "EV_DeleteNyruC");
}
void EV_NyruCSetMotionSpeed(float speed) {
    SetSpeed(NyruFormC, speed, "EV_NyruCSetMotionSpeed");
}
void EV_NyruCSetPosition(float x, float y, float z) {
    SetPosition(NyruFormC, x, y, z, "EV_NyruCSetPosition");
}
void EV_NyruCSetAngles(int32_t ax, int32_t ay, int32_t az) {
    SetAngles(NyruFormC, ax, ay, az, "EV_NyruCSetAngles");
}
// Form C has no opposite change of its own: EV_NyruCStand puts it into the puddle, and this brings
// the body out.
void EV_NyruCMelt() {
    StartChange(NyruFormC, NyruCDModeMelt, "EV_NyruCMelt");
}
void EV_NyruCStand() {
    Stand(NyruFormC, NyruCDModePuddle, "EV_NyruCStand");
}

// Form D -------------------------------------------------------------------------------------------------

void EV_CreateNyruD(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, int32_t frames) {
    Create(NyruFormD, x, y, z, ax, ay, az, frames);
}
void EV_DeleteNyruD() {
    Delete(NyruFormD, "EV_DeleteNyruD");
}
void EV_NyruDSetMotionSpeed(float speed) {
    SetSpeed(NyruFormD, speed, "EV_NyruDSetMotionSpeed");
}
void EV_NyruDSetPosition(float x, float y, float z) {
    SetPosition(NyruFormD, x, y, z, "EV_NyruDSetPosition");
}
void EV_NyruDRise() {
    StartChange(NyruFormD, NyruDModeRise, "EV_NyruDRise");
}
void EV_NyruDMelt() {
    StartChange(NyruFormD, NyruCDModeMelt, "EV_NyruDMelt");
}
void EV_NyruDStand() {
    Stand(NyruFormD, NyruCDModePuddle, "EV_NyruDStand");
}

// Views --------------------------------------------------------------------------------------------------

NyruFormView EV_NyruFormView(int32_t form) {
    NyruFormView view{};
    if (form < 0 || form >= kNyruFormCount) return view;
    Task* task = TaskFromHandle(g_slots[form]);
    const Record* r = RecordOf(task);
    if (r == nullptr) return view;
    const TaskWork* w = task->work;
    view = NyruFormView{task,           w->mode,        w->user0.f, w->user1.i,    r->bodyOffset,
                        r->puddleScale, r->puddleAlpha, r->wobble,  r->puddleDrawn};
    return view;
}

// Builds the data if no creature has been created yet. The table ends with a blank entry, so no
// length is returned.
VertexJoin* EV_NyruJoinTable(int32_t form) {
    if (form < 0 || form >= kNyruFormCount) return nullptr;
    BuildData();
    return g_data[form].joins.data();
}

ACTION* EV_NyruIdleAction(int32_t form) {
    if (form < 0 || form >= kNyruFormCount) return nullptr;
    BuildData();
    return &g_data[form].idle;
}
