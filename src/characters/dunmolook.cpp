// Character 7's secondary animation: the head and eye look with the pupils slid along the eyes, the
// mouth, and the body bounce that bends his body mesh after jumps and landings.
#include "angleutil.h"
#include "characters/dunmo.h"
#include "characters/lookkit.h"
#include "collision/collision.h"
#include "data/chartables.h"
#include "gameheap.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "player/charext.h"
#include "player/headlook.h"
#include "player/mouth.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs three separate tasks beside a player's own. The look task saves the rest pose on its first
// run, then steps the look freely or by command and slides the pupils from the saved positions.
// The mouth task sets itself up and hands over to the shared mouth code. The bounce task turns the
// player's vertical speed into a decaying swing, writes bent points into the second model of
// DunmoSwapModels and points the body node at it. The look and bounce destructors put back what
// their tasks changed.
enum : uint8_t { kStart = 0, kFree = 1, kCommand = 3, kGone = 4 };
enum : uint8_t { kLookOff = 0 };
// The body bounce: set up on its first frame, then following the player until he is gone.
enum BodyBounceMode : uint8_t { kBounceSetUp = 0, kBounceRunning = 1, kBounceDone = 2 };

constexpr VECTOR kEyeNormal1 = {0.8931320f, -0.3392110f, 0.2953840f};
constexpr VECTOR kEyeNormal2 = {0.8930420f, -0.3392110f, -0.2956560f};

// The mouth's nodes in character 7's object list (models of their own) and its shape motion.
constexpr int32_t kObjMouthAttach = 84;
constexpr int32_t kObjMouthTree = 85;
constexpr int32_t kObjMouthMorph = 86;
constexpr int32_t kMouthShapes = 0;

// The body node whose model the bounce bends; DunmoSwapModels holds its own model, then the copy.
constexpr int32_t kObjBody = 1;
constexpr float kBounceStop = 0.2f;
constexpr float kBounceDecay = 0.98f;
// A full turn is 65536, so one swing takes 16 frames.
constexpr int32_t kPhaseStep = 4096;
constexpr float kPivot = 4.0f;
constexpr float kOuter = 8.0f;
constexpr float kInner = 4.0f;

// This whole block is the look task's motionWork, which is why the task is created with
// sizeof(DunmoLook). The two vectors are the rest positions of the eye nodes.
struct DunmoLook {
    LookWork look;
    VECTOR eye1;
    VECTOR eye2;
};

OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.DUNMO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}

DunmoLook* LookOf(Task* task) {
    return reinterpret_cast<DunmoLook*>(task->motionWork);
}

// Puts back the angle and positions saved in kStart. It becomes the destructor only after they are
// saved, so a task destroyed earlier does not write unset values into the nodes.
void LookRestore(Task* task) {
    DunmoLook* k = LookOf(task);
    if (k == nullptr) return;
    LookWork& l = k->look;
    if (l.node1 != nullptr) l.node1->ang = l.saved1;
    if (l.node2 != nullptr) l.node2->pos = k->eye1;
    if (l.node3 != nullptr) l.node3->pos = k->eye2;
}

// The bend of one point: the full angle beyond 8 from the middle, half beyond 4, none within 4.
const MATRIX* BendFor(float z, const MATRIX bends[4]) {
    // The outer limits are tested before the inner ones, or the full bends would not be reached. z
    // = -9 takes bends[0], 5 takes bends[3], and exactly 8 still takes the half bend.
    if (z < -kOuter) return &bends[0];
    if (z > kOuter) return &bends[2];
    if (z < -kInner) return &bends[1];
    if (z > kInner) return &bends[3];
    return nullptr;
}

void PointBodyAt(MODEL* model) {
    if (OBJECT* body = Obj(kObjBody); body != nullptr && model != nullptr) body->model = model;
}

} // namespace

int32_t DunmoCreateLookTask(int32_t player, OBJECT* const nodes[3]) {
    return CreateCharLookTask(static_cast<uint32_t>(player), nodes, DunmoLookExec, sizeof(DunmoLook));
}

// Places each pupil from its saved rest position instead of its current one, so offsets do not add
// up from call to call.
void DunmoPlacePupils(Task* task) {
    DunmoLook* k = LookOf(task);
    if (k == nullptr) return;
    const LookWork& l = k->look;
    PlaceLookNode(l.node2, k->eye1, l.cur2Z, l.cur2Y, kEyeNormal1);
    PlaceLookNode(l.node3, k->eye2, l.cur3Z, l.cur3Y, kEyeNormal2);
}

void DunmoLookExec(Task* task) {
    DunmoLook* k = LookOf(task);
    TaskWork* player = LookPlayerWork(task);
    if (player == nullptr || k == nullptr) task->work->mode = kGone;
    const CharExtWork* ext = player != nullptr ? player->extension : nullptr;
    // The start state is left alone so that the first run still saves the rest pose. After that
    // the mode is chosen anew on each run from the player's lookMode.
    if (task->work->mode != kStart && task->work->mode != kGone)
        task->work->mode = ext != nullptr && ext->lookMode != kLookOff ? kCommand : kFree;
    if (task->work->mode > kCommand) {
        DestroyTask(task);
        return;
    }
    LookWork& l = k->look;
    switch (task->work->mode) {
    case kStart:
        task->work->mode = kFree;
        if (l.node1 != nullptr) l.saved1 = l.node1->ang;
        if (l.node2 != nullptr) k->eye1 = l.node2->pos;
        if (l.node3 != nullptr) k->eye2 = l.node3->pos;
        // Limits in units of 65536 to a turn: 6144 is 33.75 degrees and 1024 is 5.625 degrees. The
        // head's z range is lopsided, from -6144 to 1024.
        l.head1YMax = 6144;
        l.head1YMin = -6144;
        l.head1ZMax = 1024;
        l.head1ZMin = -6144;
        l.pair2YMax = 1024;
        l.pair2YMin = -1024;
        l.pair3YMax = 1024;
        l.pair3YMin = -1024;
        l.pairZMax = 1024;
        l.pairZMin = -1024;
        task->destructor = LookRestore;
        return;
    case kFree:
        LookFreeStep(l, player, PlayerMotionWorks[LookPlayerOf(task)]);
        break;
    default:
        // The second target is passed less the head's current y angle, so the eyes get just what
        // the head has not turned yet.
        if (ext != nullptr) LookCommandStep(l, player, *ext, l.target2Y - l.cur1Y, l.target1Z);
        break;
    }
    DunmoPlacePupils(task);
}

void DunmoMouthInit(Task* task) {
    auto** motions = static_cast<MOTION**>(BoundTables.DUNMO_MOTIONS);
    MOTION* shapes = motions != nullptr ? motions[kMouthShapes] : nullptr;
    if (SetupCharMouthWork(task, Obj(kObjMouthAttach), Obj(kObjMouthTree), Obj(kObjMouthMorph), shapes) == 0)
        return; // no room yet: again next frame
    task->destructor = CharMouthDestruct;
    // Replacing exec only after a successful setup is what makes the retry work: until then this
    // function stays the task's exec.
    task->exec = CharMouthExec;
}

// Without this the body node would go on showing the copy in its last bent shape.
void DunmoBodyBounceDestruct(Task*) {
    PointBodyAt(DunmoSwapModels[0]);
}

void DunmoBodyBounceExec(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = LookPlayerOf(task);
    const MotionWork* pm = PlayerTasks[n] != nullptr ? PlayerMotionWorks[n] : nullptr;
    if (w->mode == kBounceSetUp) {
        w->mode = kBounceRunning;
        task->destructor = DunmoBodyBounceDestruct;
    } else if (w->mode == kBounceRunning && pm == nullptr) {
        w->mode = kBounceDone;
    }
    if (w->mode >= kBounceDone || task->motionWork == nullptr) {
        FreeTask(task);
        return;
    }
    // The swing lives in the task's motion work: speed.x holds its strength and words[0] its
    // phase.
    float& v = task->motionWork->speed.x;
    int32_t& phase = task->motionWork->words[0].i;
    const float u = pm->speed.y;
    // A vertical speed greater than the present swing restarts it, upward at phase 0x8000 and
    // downward at 0. The sign of v and the cosine then cancel out, so both begin by bending the
    // same way.
    if (std::fabs(v) < u) {
        v = u;
        phase = 0x8000;
    } else if (u < -std::fabs(v)) {
        v = u;
        phase = 0;
    }
    v = std::fabs(v) >= kBounceStop ? v * kBounceDecay : 0.0f;
    phase = (phase + kPhaseStep) & 0xFE00;
    // A strength of 5 bends by up to 4096, or 22.5 degrees. For an upward speed of 2.5, v decays
    // to 2.45 and the phase steps to 0x9000, giving about -1854.
    w->angle.z = static_cast<int32_t>(v / 5.0f * hxCos(phase) * 4096.0f);
    const MODEL* own = DunmoSwapModels[0];
    MODEL* bent = DunmoSwapModels[1];
    if (own == nullptr || bent == nullptr || own->points == nullptr || bent->points == nullptr) return;
    MATRIX bends[4];
    // The order must match the indices BendFor returns: full and half for negative z, then full
    // and half for positive z with the sign reversed.
    const int32_t angles[4] = {w->angle.z, w->angle.z / 2, -w->angle.z, -w->angle.z / 2};
    for (int i = 0; i < 4; ++i) {
        hxUnitMatrix(&bends[i]);
        hxRotateX(&bends[i], angles[i]);
    }
    // The smaller count keeps the loop inside both point arrays.
    const uint32_t count = std::min(own->pointCount, bent->pointCount);
    for (uint32_t i = 0; i < count; ++i) {
        const VECTOR& p = own->points[i];
        const MATRIX* m = BendFor(p.z, bends);
        if (m == nullptr) {
            bent->points[i] = p;
            continue;
        }
        // Raising the point by 4 before the turn and lowering it afterwards bends the body about y
        // = -4 instead of its origin.
        const VECTOR lifted{p.x, p.y + kPivot, p.z};
        VECTOR turned{};
        hxTransformVector(m, &lifted, &turned);
        bent->points[i] = {turned.x, turned.y - kPivot, turned.z};
    }
    PointBodyAt(bent);
}
