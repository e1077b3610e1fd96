/*
 * Runs a garden egg as one task. al_createegg builds it in rolling mode, and EggExec calls the
 * current mode's handler each frame, then updates size and collision and draws. Modes change
 * through SetMode, which also rearms the entry step, so a handler does its set-up once on the next
 * frame. Resting, rolling and held lead into each other, while wobbling, hatching and breaking run
 * one way to the done mode. The record may be shared or private: ownsRecord says whether the egg
 * frees it, and al_hatchpomi passes that duty to the newborn creature.
 */
#include "garden/eggs.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/objphysics.h"
#include "content/gardenobjects.h"
#include "gameheap.h"
#include "garden/gardendraw.h"
#include "garden/gardenfile.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/gardentask.h"
#include "garden/genes.h"
#include "garden/heldobjects.h"
#include "garden/items.h"
#include "garden/pomichoice.h"
#include "garden/pomiheld.h"
#include "garden/pomiidle.h"
#include "garden/pomipath.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "task.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Sub-mode of each egg mode: its first frame runs the entry once.
enum EggEntrySubMode : uint8_t { kEggEntering = 0, kEggEntered = 1 };

constexpr int32_t kEggLevel = 2;
constexpr int32_t kEggSlotKind = 1;
constexpr uint32_t kCollisionKind = 5;
constexpr int32_t kPhysicsType = 4;
constexpr uint16_t kLiftable = 0x240;
constexpr uint16_t kHeldByPlayer = 0x1000;
constexpr uint32_t kMoveByVelocity = 0x2;
constexpr uint32_t kPutDown = 0x8;
constexpr int32_t kShakes = 8;
constexpr float kPhaseStep = 0.16f;
constexpr float kCrackEnd = 15.0f;
constexpr int32_t kRebirthDelay = 1835;
constexpr int32_t kDelayedDelay = 60;
constexpr float kBreakSpeed = 0.8f;
constexpr float kStillSpeed = 0.05f;
constexpr int32_t kStillFrames = 30;
constexpr float kDoneSpeed = 0.3f;
constexpr uint32_t kTouchedDrawFlags = 9216;
constexpr int32_t kTouchKey = 150;
constexpr uint32_t kKindness = kGeneTraitAlleles + 2;  // bytes 118, 119 of the gene block
constexpr uint32_t kAgressive = kGeneTraitAlleles + 4; // bytes 120, 121
constexpr uint8_t kAlleleMax = 4;

struct EggTaskWork {
    TaskWork head;
    uint32_t flags;
    int32_t ownsRecord;
    PomiRecord* record;
    EggWork egg;
    int32_t countdown;
    int32_t still;
    int32_t wobbles;
    int32_t targetAngle;
};

void EggDestroy(Task* task);

EggTaskWork* Work(const Task* task) {
    return WorkWith<EggTaskWork>(task, EggDestroy);
}

// Resets subMode together with the mode. Writing head.mode alone would leave subMode at
// kEggEntered, and the new mode's set-up would be skipped.
void SetMode(EggTaskWork* w, uint8_t mode) {
    w->head.mode = mode;
    w->head.subMode = kEggEntering;
}

bool Entering(EggTaskWork* w) {
    if (w->head.subMode != kEggEntering) return false;
    w->head.subMode = kEggEntered;
    return true;
}

void Shapes(EggTaskWork* w, bool s0, bool s1, bool s2) {
    SwitchShapes(&w->head, s0, s1, s2);
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Both alleles of a trait pair moved by d, kept within 0..4.
void MovePair(uint8_t* genes, uint32_t at, int32_t d) {
    for (uint32_t i = 0; i < 2; ++i) {
        // Worked out in a signed int: 0 - 1 is -1 and becomes 0, where a byte would wrap to 255; 4
        // + 1 is cut back to 4.
        const int32_t v = genes[at + i] + d;
        genes[at + i] = static_cast<uint8_t>(v < 0 ? 0 : v > kAlleleMax ? kAlleleMax : v);
    }
}

void GeneChange(EggTaskWork* w, int32_t kindness) {
    if (w->record == nullptr) return;
    uint8_t* g = PomiGenes(w->record);
    MovePair(g, kKindness, kindness);
    MovePair(g, kAgressive, -kindness);
}

// Throws the shell hat upwards with a small push in a random direction, plus the caller's
// velocity. The egg's colour picks the hat, so the record is still read here after al_hatchpomi
// has passed it on; without a record, colour 0 is used.
void MakeShell(EggTaskWork* w, const VECTOR& add) {
    const int32_t colour = w->record != nullptr ? PomiGetU8(w->record, kPomiEggColor) : 0;
    const VECTOR at{w->head.position.x, w->head.position.y + 1.5f, w->head.position.z};
    const int32_t a = static_cast<int32_t>(al_random() * 65536.0f);
    const VECTOR v{0.15f * hxSin(a) + add.x, 1.0f + add.y, 0.15f * hxCos(a) + add.z};
    const int32_t heading = static_cast<int32_t>(al_random() * 65536.0f);
    al_createhat(colour + kShellHatFirst, &at, heading, &v, al_findfreeitemslot(kItemHat));
}

// Counts swings of the acceleration between two thresholds. In state 0 a length above 0.2 counts
// one, in state 1 a length below 0.1 counts the next, and values in between change nothing, so
// jitter around one threshold is not counted twice. The 8 counts of kShakes take four strong
// pulls, each followed by a calm moment.
void ShakeTest(EggTaskWork* w, GardenMoveWork* m) {
    const float s = Length(m->accel);
    m->accel = VECTOR{};
    if (s < 0.1f && w->egg.shakeState == 1) {
        if (w->egg.shakesLeft > 0) --w->egg.shakesLeft;
        w->egg.shakeState = 0;
    } else if (s > 0.2f && w->egg.shakeState == 0) {
        if (w->egg.shakesLeft > 0) --w->egg.shakesLeft;
        w->egg.shakeState = 1;
    }
}

void Resting(Task* task, EggTaskWork* w) {
    if (Entering(w)) {
        Shapes(w, true, true, false);
        w->countdown = 60 + static_cast<int32_t>(al_random() * 120.0f);
    }
    if ((w->head.flags & kHeldByPlayer) != 0) {
        SetMode(w, kEggHeld);
        return;
    }
    // The short circuit holds the countdown until the shakes are used up. Hatching this way raises
    // kindness; the timer below leads to the same wobble with the alleles unchanged.
    if (w->egg.shakesLeft == 0 && --w->countdown <= 0) {
        GeneChange(w, 1);
        SetMode(w, kEggWobbling);
        return;
    }
    // No other handler here lowers hatchTimer, so time spent rolling or held does not bring this
    // hatch nearer.
    if (w->egg.hatchTimer < 0) {
        SetMode(w, kEggWobbling);
        return;
    }
    --w->egg.hatchTimer;
    if (IsCollisionPushed(&w->head) != 0) SetMode(w, kEggRolling);
    (void)task;
}

void Rolling(Task* task, EggTaskWork* w, GardenMoveWork* m) {
    if (Entering(w)) {
        Shapes(w, true, true, false);
        w->still = 0;
    }
    al_floatup(task, 2.5f);
    if ((w->flags & kMoveByVelocity) != 0) al_moveobject(task);
    al_savepos(task);
    // Taken before al_groundcheck, so the wall test uses the speed the egg arrived with, whatever
    // the check does to the velocity. A fresh throw from Held has 1.2 sideways and 0.87 up, a
    // length of about 1.48, which is above the 0.8 that breaks the shell.
    const float speed = Length(m->velocity);
    al_groundcheck(task);
    if ((m->flags & kMoveAtWall) != 0 && speed > kBreakSpeed) {
        SetMode(w, kEggBroken);
        return;
    }
    if ((m->flags & kMoveOnGround) != 0) {
        if (Length(m->velocity) < kStillSpeed) {
            if (++w->still >= kStillFrames) {
                m->velocity = VECTOR{};
                m->accel = VECTOR{};
                SetMode(w, kEggResting);
                return;
            }
        } else {
            w->still = 0;
        }
    }
    if ((w->head.flags & kHeldByPlayer) != 0) SetMode(w, kEggHeld);
}

void Held(Task* task, EggTaskWork* w, GardenMoveWork* m) {
    if (Entering(w)) {
        DisableCollisionShape(&w->head, 0);
        DisableCollisionShape(&w->head, 1);
        w->targetAngle = al_playerheading() + w->head.angle.y;
    }
    ShakeTest(w, m);
    // A full turn is 65536, so 0x4000 is a quarter. At player heading 0 the egg faces 0x4000, and
    // the throw below goes along +x, where the sine is 1 and the cosine 0.
    const int32_t h = 0x4000 - al_playerheading();
    w->head.angle.y = h;
    al_groundcheck(task);
    if ((w->head.flags & kHeldByPlayer) != 0) return;
    m->accel = VECTOR{};
    if (al_isputdown() != 0) {
        m->velocity = VECTOR{};
        w->flags |= kPutDown;
    } else {
        w->head.position.y += 1.0f;
        m->velocity = VECTOR{1.2f * hxSin(h), 0.87f, 1.2f * hxCos(h)};
        al_savepos(task);
    }
    SetMode(w, kEggRolling);
}

void Wobbling(Task* task, EggTaskWork* w) {
    if (Entering(w)) {
        Shapes(w, false, false, true);
        // Takes the egg out of the liftable state for good: no later mode sets these bits again,
        // and the handlers from here on ignore the held flag.
        w->head.flags &= static_cast<uint16_t>(~kLiftable);
        w->wobbles = al_random() < 0.6f ? 2 : 3;
        w->egg.phase = 0.0f;
    }
    w->egg.phase += kPhaseStep;
    if (w->egg.phase > float(kEggWobbleFrames)) {
        // Subtracting keeps the overshoot, so the motion loops without a jump; setting 0 would
        // drop it.
        w->egg.phase -= float(kEggWobbleFrames);
        if (--w->wobbles <= 0) {
            SetMode(w, al_random() < 0.5f ? kEggHatching : kEggHatchingOther);
            return;
        }
    }
    al_moveobject(task);
    al_savepos(task);
    al_groundcheck(task);
}

void Hatching(Task* task, EggTaskWork* w) {
    if (Entering(w)) {
        Shapes(w, false, false, false);
        // The entry guard matters here: a second call would make a second creature from the same
        // record. If no creature is made, the crack motion and the shell still follow.
        Task* born = al_hatchpomi(task);
        if (born != nullptr)
            al_setbehavior(born, w->head.mode == kEggHatching ? al_bhvonce209 : al_bhvonce208);
        w->egg.phase = 0.0f;
    }
    w->egg.phase += kPhaseStep;
    if (w->egg.phase > kCrackEnd) {
        MakeShell(w, VECTOR{});
        SetMode(w, kEggDone);
    }
}

void Broken(Task* task, EggTaskWork* w, GardenMoveWork* m) {
    if (Entering(w)) {
        Shapes(w, false, false, false);
        // Comes before al_hatchpomi, so the creature is created from a record whose alleles have
        // already moved.
        GeneChange(w, -1);
        Task* born = al_hatchpomi(task);
        if (born != nullptr) {
            const VECTOR v{m->velocity.x, m->velocity.y + 1.0f, m->velocity.z};
            al_setvelocity(born, &v);
            al_setbehavior(born, al_bhvfallenhatch);
        }
        MakeShell(w, m->velocity);
        m->velocity.y += 0.7f;
    }
    al_moveobject(task);
    al_savepos(task);
    al_groundcheck(task);
    if ((m->flags & kMoveOnGround) != 0 && Length(m->velocity) < kDoneSpeed) SetMode(w, kEggDone);
}

void EggDisplay(Task* task) {
    EggTaskWork* w = Work(task);
    if (w == nullptr || DrawsSkipped() || al_isinview2(task, 3.5f, 0.0f) == 0) return;
    // Our box models carry their colours; the list is set only once it is there.
    if (TexListNotReady(al_commontexlist()) == 0) SetTexList(al_commontexlist());
    hxPushCurrentMatrix();
    const bool held = (w->head.flags & kHeldByPlayer) != 0;
    hxTranslate(nullptr, w->head.position.x, w->head.position.y - (held ? 1.5f : 0.0f), w->head.position.z);
    const uint32_t saved = hxGetControlFlags();
    const bool touched = al_findhit(task, 1, kTouchKey) != nullptr;
    if (touched) hxSetControlFlags(saved | kTouchedDrawFlags);
    hxRotateY(nullptr, w->head.angle.y);
    const float g = w->egg.grow;
    const float s = w->egg.squash;
    // Squash trades width for height: at 1 the egg is even, and at the small kind's starting 0.2
    // it is 0.2 wide and 1.8 high, each times grow.
    hxScale(nullptr, g * s, g * (2.0f - s), g * s);
    switch (w->head.mode) {
    case kEggWobbling:
        DrawMotion(GardenEggModel(), GardenEggWobbleMotion(), w->egg.phase);
        break;
    case kEggHatching:
    case kEggHatchingOther:
        DrawMotion(GardenEggCrackModel(), GardenEggCrackMotion(w->head.mode == kEggHatching ? 0 : 1),
                   w->egg.phase);
        break;
    case kEggBroken:
    case kEggDone:
        DrawObject(GardenEggBrokenModel());
        break;
    default:
        DrawObject(GardenEggModel());
        break;
    }
    if (touched) hxSetControlFlags(saved);
    hxPopMatrix1();
    al_drawblob(task, 0.4f, 1.0f, 0.5f);
}

void EggExec(Task* task) {
    EggTaskWork* w = Work(task);
    GardenMoveWork* m = al_getmovework(task);
    if (w == nullptr || m == nullptr) return;
    switch (w->head.mode) {
    case kEggResting:
        Resting(task, w);
        break;
    case kEggRolling:
        Rolling(task, w, m);
        break;
    case kEggHeld:
        Held(task, w, m);
        break;
    case kEggWobbling:
        Wobbling(task, w);
        break;
    case kEggHatching:
    case kEggHatchingOther:
        Hatching(task, w);
        break;
    case kEggBroken:
        Broken(task, w, m);
        break;
    default:
        if (Entering(w)) Shapes(w, false, false, false);
        break;
    }
    EggWork& e = w->egg;
    if (e.grow < 1.0f) e.grow += 0.06f;
    // A damped spring that pulls squash to 1. From 0.2 with no speed: v = 0.8 * 0.15 = 0.12,
    // squash 0.32, kept speed 0.108; the next v is 0.21 and squash 0.53. It overshoots 1 and
    // swings back until it settles.
    const float v = (1.0f - e.squash) * 0.15f + e.squashSpeed;
    e.squash += v;
    e.squashSpeed = v * 0.9f;
    if (e.collisionDelay > 0) --e.collisionDelay;
    // Repeated each frame once both conditions hold. A small egg starts at grow 0.1 and passes 0.8
    // on its 12th frame (0.1 + 12 * 0.06 = 0.82); the rebirth and delayed kinds wait until their
    // counter reaches 0.
    if (e.collisionDelay == 0 && e.grow > 0.8f) RegisterTaskCollision(task);
    al_addgroundmark(&w->head.position, 0.3f);
    if (task->display != nullptr) task->display(task);
}

void EggDestroy(Task* task) {
    EggTaskWork* w = Work(task);
    al_leaveslot(task);
    // A shared record came from the caller and outlives the egg. After a hatch the newborn owns
    // the private one, and the flag is 0 here.
    if (w != nullptr && w->ownsRecord != 0) {
        GameFree(w->record);
        w->record = nullptr;
    }
}

} // namespace

Task* al_createegg(const uint8_t* genes, PomiRecord* record, int32_t copy, const VECTOR* position,
                   int32_t kind) {
    Task* task = CreateTask(kTaskFlagWork3, kEggLevel, EggExec);
    if (task == nullptr) return nullptr;
    auto* w = static_cast<EggTaskWork*>(GameCalloc(1, sizeof(EggTaskWork)));
    if (w == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work = &w->head;
    CreateCollision(task, EggShapes(), kItemShapeCount, kCollisionKind);
    GardenMoveWork* m = al_allocmovework(task);
    if (m == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    m->gravity = -0.07f;
    m->probeHeight = 3.0f;
    m->size = 1.5f;
    m->bottomOffset = -3.0f;
    m->groundBounce = 0.7f;
    m->groundFriction = 0.85f;
    if (position != nullptr) w->head.position = *position;
    al_savepos(task);
    w->head.angle.y = static_cast<int32_t>(al_random() * 65536.0f);
    MotionWork scratch{};
    InitMoveObject(&w->head, &scratch, kPhysicsType);
    w->head.flags |= kLiftable;
    task->display = EggDisplay;
    task->destructor = EggDestroy;
    SetMode(w, kEggRolling);

    EggWork& e = w->egg;
    e.kind = static_cast<uint32_t>(kind);
    e.grow = 1.0f;
    e.squash = 1.0f;
    if (kind == kEggKindSmall) {
        e.grow = 0.1f;
        e.squash = 0.2f;
    } else if (kind == kEggKindRebirth) {
        e.collisionDelay = kRebirthDelay;
    } else if (kind == kEggKindDelayed) {
        e.collisionDelay = kDelayedDelay;
    }
    e.shakesLeft = kShakes;
    // Whole steps of 60 above 6000: al_random at 0.5 gives 6000 + 60 * 45 = 8700 resting frames.
    e.hatchTimer = 6000 + 60 * static_cast<int32_t>(al_random() * 90.0f);

    if (record == nullptr || copy != 0) {
        auto* r = static_cast<PomiRecord*>(GameCalloc(1, sizeof(PomiRecord)));
        if (r == nullptr) {
            FreeTask(task);
            return nullptr;
        }
        if (record != nullptr)
            std::memcpy(r->bytes, record->bytes, kPomiRecordUsed);
        else
            al_randomgenes(PomiGenes(r));
        w->record = r;
        w->ownsRecord = 1;
    } else {
        w->record = record;
        w->ownsRecord = 0;
    }
    // With copy set, the slot is entered without a record; otherwise the shared or newly made
    // record goes in with the task.
    al_enterslot(kEggSlotKind, task, 0, copy != 0 ? nullptr : w->record);
    // Given genes replace copied and random ones alike, so this must follow the record set-up. On
    // a shared record it writes into the caller's data.
    if (genes != nullptr) std::memcpy(PomiGenes(w->record), genes, kPomiGeneSize);
    // Tested after the genes are in place, because they bring their own kGeneExpressed byte; genes
    // with a non-zero byte are not expressed again.
    if (PomiGenes(w->record)[kGeneExpressed] == 0) al_expressgenes(PomiGenes(w->record), w->record);
    PomiPutU8(w->record, kPomiType, kPomiTypeEgg);
    const int32_t stage = al_getstage();
    if (stage >= kGardenStageQM && stage <= kGardenStageJD)
        PomiPutU8(w->record, kPomiGarden, static_cast<uint8_t>(stage));
    w->flags |= kMoveByVelocity;
    return task;
}

Task* al_hatchpomi(Task* egg) {
    EggTaskWork* w = Work(egg);
    if (w == nullptr || w->record == nullptr) return nullptr;
    al_leaveslot(egg);
    // The record is rewritten before the creature is made, since CreatePomi receives this same
    // record. If that call gives null, the egg keeps its ownership.
    PomiPutU8(w->record, kPomiType, kPomiTypeChild);
    PomiPutU8(w->record, kPomiAwayState, 255);
    Task* born = CreatePomi(w->record, 0, &w->head.position, w->head.angle.y);
    // A private record goes with the newborn: the shell left behind must not free what the creature reads.
    if (born != nullptr && w->ownsRecord != 0) {
        if (PomiWork* p = al_getpomiwork(born)) p->ownsRecord = 1;
        w->ownsRecord = 0;
    }
    return born;
}

EggWork* al_geteggwork(const Task* task) {
    EggTaskWork* w = Work(task);
    return w != nullptr ? &w->egg : nullptr;
}

PomiRecord* al_geteggrecord(const Task* task) {
    const EggTaskWork* w = Work(task);
    return w != nullptr ? w->record : nullptr;
}

std::string FormatEggTraceField() {
    const int32_t n = al_getobjectcount(kEggSlotKind);
    std::string field = "egg=" + std::to_string(n);
    if (n <= 0) return field;
    const Task* t = al_getobject(kEggSlotKind, 0);
    if (t == nullptr || t->work == nullptr) return field;
    char text[128];
    // Nine significant digits are enough to read a float back exactly, so positions in two traces
    // can be compared without rounding doubts.
    std::snprintf(text, sizeof text, ",%u,%.9g,%.9g,%.9g", t->work->mode,
                  static_cast<double>(t->work->position.x), static_cast<double>(t->work->position.y),
                  static_cast<double>(t->work->position.z));
    return field + text;
}
