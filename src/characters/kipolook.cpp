// Kipo's face and body tasks: the head look, the second joint group that tilts with his y speed, the sway
// of part of his body mesh with his speed, and the mouth.
#include "angleutil.h"
#include "characters/kipostate.h"
#include "characters/lookkit.h"
#include "collision/collision.h"
#include "data/chartables.h"
#include "event/event.h"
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

// Task states (the TaskWork mode byte).
enum : uint8_t { kStart = 0, kFree = 1, kCommand = 3, kGone = 4 };
enum : uint8_t { kLookOff = 0 };

// The two normals differ only in the sign of z, so the paired nodes are placed on mirrored planes.
constexpr VECTOR kPlaneNormalA = {0.932285f, 0.061793f, 0.356407f};
constexpr VECTOR kPlaneNormalB = {0.932285f, 0.061793f, -0.356407f};

// Object and model entries of the sway and the mouth.
enum : int32_t {
    kObjSwayA = 4,
    kObjSwayB = 5,
    kObjMouthAttachA = 66,
    kObjMouthTreeA = 67,
    kObjMouthAttachB = 68,
    kObjMouthTreeB = 69,
    kObjMouthMorph = 70,
    kModelSwayA = 2,
    kModelSwayB = 3,
    kModelSwayOut = 4,
};

// The look record: the shared joint record, and the kept positions of the pair's nodes.
struct KipoLook {
    // LookWork has to stay the first member: the task's record is cast to this type here, and the
    // task is created through the shared look code with the larger size.
    LookWork look;
    VECTOR kept2;
    VECTOR kept3;
};

KipoLook* LookOf(Task* task) {
    return reinterpret_cast<KipoLook*>(task->motionWork);
}

int32_t Signed16(int32_t v) {
    // Keeps the low 16 bits and gives them a sign: 0xF000 becomes -4096 and 0x1000 stays 4096.
    // Higher bits of the input do not matter.
    return (v & 0x8000) ? static_cast<int32_t>(static_cast<uint32_t>(v) | 0xFFFF0000u) : v & 0xFFFF;
}

int32_t Create(uint8_t player, OBJECT* const nodes[3], TaskFunc exec) {
    return CreateCharLookTask(player, nodes, exec, sizeof(KipoLook));
}

void Keep(Task* task, KipoLook* k) {
    LookWork& l = k->look;
    // Must run once, before anything moves the nodes, because these values are the rest pose that
    // KipoLookRestore writes back. The destructor is set only afterwards, so a task that ends
    // earlier cannot restore values it has not stored.
    if (l.node1 != nullptr) l.saved1 = l.node1->ang;
    if (l.node2 != nullptr) k->kept2 = l.node2->pos;
    if (l.node3 != nullptr) k->kept3 = l.node3->pos;
    task->destructor = KipoLookRestore;
    task->work->mode = kFree;
}

void Limits(LookWork& l) {
    l.head1YMax = 6144;
    l.head1YMin = -6144;
    l.head1ZMax = 1024;
    l.head1ZMin = -6144;
    // The Y ranges of the two paired nodes mirror each other: -4096 to 512 for one and -512 to
    // 4096 for the other. Both share a single Z range.
    l.pair2YMax = 512;
    l.pair2YMin = -4096;
    l.pair3YMax = 4096;
    l.pair3YMin = -512;
    l.pairZMax = 1024;
    l.pairZMin = -2048;
}

void SwayVertices(const MODEL* src, MODEL* dst, int32_t angle) {
    MATRIX k;
    hxUnitMatrix(&k);
    hxRotateZ(&k, angle);
    MATRIX half;
    hxUnitMatrix(&half);
    // The unsigned cast makes negative angles large, so only 0 and 1 skip the turn; half of either
    // is 0 anyway.
    if (static_cast<uint32_t>(angle) > 1) hxRotateZ(&half, angle / 2);
    // The smaller count is used so that neither model is read or written past its end.
    const uint32_t n = std::min(src->pointCount, dst->pointCount);
    for (uint32_t i = 0; i < n; ++i) {
        const VECTOR& p = src->points[i];
        VECTOR pivot{};
        const MATRIX* m = nullptr;
        // The first matching region wins. Points below -2.9 take the whole angle, as do the outer
        // points above -1.65; a small part between them takes half, which softens the join. The
        // rest are copied unchanged.
        if (p.y < -2.9f) {
            pivot = {0.5f, 1.5f, 0.0f};
            m = &k;
        } else if (p.y > -1.65f && std::fabs(p.z) > 1.15f) {
            pivot = {1.5f, 0.0f, 0.0f};
            m = &k;
        } else if (p.y < -2.1f && p.x > 1.3f) {
            pivot = {0.25f, 0.0f, 0.0f};
            m = &half;
        }
        if (m == nullptr) {
            dst->points[i] = p;
            continue;
        }
        // Adding the pivot before the turn and taking it away after makes the negated pivot the
        // fixed point. For (0.5, 1.5, 0) the points turn about (-0.5, -1.5, 0).
        const VECTOR moved{p.x + pivot.x, p.y + pivot.y, p.z + pivot.z};
        VECTOR turned{};
        hxTransformVector(m, &moved, &turned);
        dst->points[i] = {turned.x - pivot.x, turned.y - pivot.y, turned.z - pivot.z};
    }
}

void GiveSwayModels(int32_t a, int32_t b) {
    if (OBJECT* o = KipoObject(kObjSwayA)) o->model = KipoModel(a);
    if (OBJECT* o = KipoObject(kObjSwayB)) o->model = KipoModel(b);
}

} // namespace

int32_t CreateKipoLookTask(uint8_t player, OBJECT* const nodes[3]) {
    return Create(player, nodes, KipoLookExec);
}

int32_t CreateKipoJointTask(uint8_t player, OBJECT* const nodes[3]) {
    return Create(player, nodes, KipoJointExec);
}

void KipoLookPlaceNodes(Task* task) {
    KipoLook* k = LookOf(task);
    if (k == nullptr) return;
    const LookWork& l = k->look;
    // Each placement starts from the kept rest position and not from the node's present one, so
    // repeated calls do not add up to a drift.
    PlaceLookNode(l.node2, k->kept2, l.cur2Z, l.cur2Y, kPlaneNormalA);
    PlaceLookNode(l.node3, k->kept3, l.cur3Z, l.cur3Y, kPlaneNormalB);
}

void KipoLookExec(Task* task) {
    KipoLook* k = LookOf(task);
    TaskWork* player = LookPlayerWork(task);
    if (player == nullptr || k == nullptr) {
        task->work->mode = kGone;
        DestroyTask(task);
        return;
    }
    const CharExtWork* ext = player->extension;
    // Apart from the first call, the mode is worked out anew each time, so a look command takes
    // effect or ends on the very next call.
    if (task->work->mode != kStart)
        task->work->mode = ext != nullptr && ext->lookMode != kLookOff ? kCommand : kFree;
    LookWork& l = k->look;
    switch (task->work->mode) {
    // The first call only stores the rest pose and the limits. The nodes are not moved until the
    // call after it.
    case kStart:
        Keep(task, k);
        Limits(l);
        return;
    case kFree:
        LookFreeStep(l, player, PlayerMotionWorks[LookPlayerOf(task)]);
        break;
    default:
        if (ext != nullptr) LookCommandStep(l, player, *ext, 0, 0);
        break;
    }
    KipoLookPlaceNodes(task);
}

void KipoJointExec(Task* task) {
    KipoLook* k = LookOf(task);
    TaskWork* player = LookPlayerWork(task);
    if (player == nullptr || k == nullptr) {
        DestroyTask(task);
        return;
    }
    LookWork& l = k->look;
    if (task->work->mode == kStart) {
        Keep(task, k);
        return;
    }
    const MotionWork* motion = PlayerMotionWorks[LookPlayerOf(task)];
    const float vy = motion != nullptr ? motion->speed.y : 0.0f;
    // Rising tilts the joint towards -4096, falling towards 1024, and no y speed brings it back to
    // 0. A missing motion record counts as no speed.
    const int32_t target = vy > 0.0f ? -4096 : vy < 0.0f ? 1024 : 0;
    task->work->angle.z = AdjustAngle(task->work->angle.z, target, 1024);
    if (l.node1 != nullptr) l.node1->ang.z = task->work->angle.z;
    l.target2Y = 0;
    l.target2Z = 0;
    // The angle needs its sign before it is clamped. As a plain 16-bit value 0xFF00 would be cut
    // to 512, while with its sign it is -256 and stays. The ranges are written out because this
    // task does not call Limits.
    l.cur2Y = std::clamp(Signed16(AdjustAngle(l.cur2Y, 0, 2048)), -4096, 512);
    l.cur3Y = std::clamp(Signed16(AdjustAngle(l.cur3Y, 0, 2048)), -512, 4096);
    // One Z angle is computed from the first node and given to both, which keeps the pair level.
    const int32_t z = std::clamp(Signed16(AdjustAngle(l.cur2Z, 0, 2048)), -512, 4096);
    l.cur2Z = z;
    l.cur3Z = z;
    KipoLookPlaceNodes(task);
}

void KipoLookRestore(Task* task) {
    KipoLook* k = LookOf(task);
    if (k == nullptr) return;
    LookWork& l = k->look;
    if (l.node1 != nullptr) l.node1->ang = l.saved1;
    if (l.node2 != nullptr) l.node2->pos = k->kept2;
    if (l.node3 != nullptr) l.node3->pos = k->kept3;
}

void KipoSwayExec(Task* task) {
    TaskWork* player = LookPlayerWork(task);
    MotionWork* own = task->motionWork;
    if (player == nullptr || own == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    if (w->mode == kStart) {
        w->mode = kFree;
        task->display = KipoSwayDisplay;
    } else if (w->mode == kFree) {
        const int32_t n = LookPlayerOf(task);
        const PlayerWork* p = PlayerWorks[n];
        const CharAnimEntry* table = p != nullptr ? p->anim.table : nullptr;
        const ACTION* action =
            table != nullptr && p->anim.reqAnim < kKipoAnimCount ? table[p->anim.reqAnim].action : nullptr;
        const OBJECT* tree = action != nullptr ? action->object : nullptr;
        // The source mesh depends on which object tree the current action animates. With any other
        // tree there is nothing to bend, and the function returns without exchanging the models.
        const MODEL* source = tree != nullptr && tree == KipoObject(0)   ? KipoModel(kModelSwayA)
                              : tree != nullptr && tree == KipoObject(1) ? KipoModel(kModelSwayB)
                                                                         : nullptr;
        MODEL* out = KipoModel(kModelSwayOut);
        if (source == nullptr || out == nullptr) return;
        const MotionWork* pm = PlayerMotionWorks[n];
        const float l = pm != nullptr ? 2.0f * hxVectorLength(&pm->speed) : 0.0f;
        float& v = own->speed.y;
        // The task's own speed.y serves as the strength of the sway. Movement can only raise it,
        // to twice the player's speed and at most 4: a speed of 1.5 gives 3.
        if (l > std::fabs(v)) v = std::min(l, 4.0f);
        // The strength fades by one percent per call and snaps to zero below 0.2, so after he
        // stops, a full sway takes about 300 calls to die out.
        v = std::fabs(v) >= 0.2f ? v * 0.99f : 0.0f;
        int32_t& phase = own->words[0].i;
        // Faster movement also swings faster: strength 1 advances the phase by 2560, and from 2
        // upwards the step stays at 3072.
        phase += std::min(static_cast<int32_t>(std::fabs(v * 512.0f)) + 2048, 3072);
        // The largest strength after fading is 3.96, so the angle stays within about 3244 either
        // way.
        w->angle.z = static_cast<int32_t>(v * 0.2f * hxCos(phase) * 4096.0f);
        SwayVertices(source, out, w->angle.z);
    } else {
        FreeTask(task);
        return;
    }
    GiveSwayModels(kModelSwayOut, kModelSwayOut);
}

// Gives both objects their normal models back, undoing the exchange made by KipoSwayExec, so the
// bent mesh does not stay attached.
void KipoSwayDisplay(Task*) {
    GiveSwayModels(kModelSwayA, kModelSwayB);
}

void KipoMouthInit(Task* task) {
    auto** motions = static_cast<MOTION**>(BoundTables.KIPO_MOTIONS);
    MOTION* shapes = motions != nullptr ? motions[0] : nullptr;
    // If the setup fails, neither the destructor nor the exec is changed, so KipoMouthExec does
    // not start on a record that was not prepared.
    if (SetupCharMouthWork(task, KipoObject(kObjMouthAttachA), KipoObject(kObjMouthTreeA),
                           KipoObject(kObjMouthMorph), shapes) == 0)
        return;
    task->destructor = CharMouthDestruct;
    task->exec = KipoMouthExec;
}

void KipoMouthExec(Task* task) {
    auto* mouth = reinterpret_cast<MouthWork*>(task->motionWork);
    TaskWork* player = LookPlayerWork(task);
    if (mouth == nullptr || player == nullptr) {
        DestroyTask(task);
        return;
    }
    OBJECT* attachA = KipoObject(kObjMouthAttachA);
    OBJECT* attachB = KipoObject(kObjMouthAttachB);
    // Two mouth trees exist, and the second is used only while an event plays with the event mouth
    // state set. The one not in use is linked back to its own attach object, so that mouth remains
    // part of the model.
    if ((KipoStateOf(player).state2 & kKipoState2EventMouth) && EV_IsPlaying()) {
        if (attachA != nullptr) attachA->sibling = KipoObject(kObjMouthTreeA);
        mouth->attach = attachB;
        mouth->mouthTree = KipoObject(kObjMouthTreeB);
    } else {
        if (attachB != nullptr) attachB->sibling = KipoObject(kObjMouthTreeB);
        mouth->attach = attachA;
        mouth->mouthTree = KipoObject(kObjMouthTreeA);
    }
    // Runs last because it works on the attach object and tree just chosen.
    CharMouthExec(task);
}
