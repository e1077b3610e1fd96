/*
 * Creates a garden creature's task and drives it frame by frame. CreatePomi fills the work from a
 * record and starts the creature idling; from then on al_pomiexec lets al_runbehavior check the
 * reactions and call the current queue entry, then updates motion, position, ground contact and
 * collision, and then draws. Setting a behaviour replaces the whole queue and puts the face,
 * helper tasks and collision back, while stepping to the next entry clears just the step state. A
 * routine that sets a behaviour itself normally returns kBhvContinue, since kBhvNext would step
 * past the new first entry.
 */
#include "garden/pomitask.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/pomishapes.h"
#include "fenwold/debugtext.h"
#include "gameheap.h"
#include "garden/eggs.h"
#include "garden/garden.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomiart.h"
#include "garden/pomichoice.h"
#include "garden/pomidance.h"
#include "garden/pomieat.h"
#include "garden/pomiface.h"
#include "garden/pomifeel.h"
#include "garden/pomiheld.h"
#include "garden/pomihunger.h"
#include "garden/pomiicon.h"
#include "garden/pomiidle.h"
#include "garden/pomimimic.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomimusic.h"
#include "garden/pomipath.h"
#include "garden/pomireact.h"
#include "garden/pomirelation.h"
#include "garden/pomisong.h"
#include "garden/pomiswim.h"
#include "garden/pomitake.h"
#include "garden/pomitoyplay.h"
#include "garden/pomitoys.h"
#include "garden/pomituning.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "lib3d/latedraw.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kRaceLevelDefault = 2;
constexpr int32_t kOdekakeLevel = 4;
constexpr int32_t kGardenLevelDefault = 2;
constexpr uint32_t kCollisionKind = 9;
constexpr float kGravity = -0.055f;
constexpr float kProbeHeight = 4.0f;
constexpr float kSize = 1.5f;
constexpr float kBottomOffset = -4.0f;
constexpr float kRoamRadius = 80.0f;
constexpr int32_t kBhvLimit = 3600;
constexpr int32_t kPauseFrames = 61;
constexpr int32_t kPhysicsType = 4;
constexpr uint16_t kCollisionStatus = 0x240;
constexpr uint32_t kPartnerReset = 3; // the signal a linked partner gets when a behaviour starts
constexpr int32_t kBodyFormSub = 3;
constexpr uint8_t kPartsSet = 255;
constexpr uint8_t kIllegalMarker = 255;

// Read by TaskLevel when a creature is created in the entrance stage, so a change through
// al_setpomilevel leaves creatures that already exist at the level they were made with.
int32_t g_pomiLevel = kRaceLevelDefault;

// al_getpomiwork casts task->work back to the whole PomiWork, which is right only while head lies
// at offset 0.
static_assert(offsetof(PomiWork, head) == 0, "the task's work record leads the creature work");

void PomiDestroy(Task* task);

// Mode 0 is kBhvEntry, so whatever routine runs next begins at its entry step. The sub field is
// left alone and carries over to the next behaviour; al_swapbehavior clears it itself.
void ResetBhv(BhvState* b) {
    b->mode = 0;
    b->subMode = 0;
    b->timer = 0;
    b->tally = 0;
    b->frames = 0;
    b->limit = kBhvLimit;
}

// Null when the index has left the 16 slots or the slot is empty. al_runbehavior treats null like
// a routine that returned kBhvNext, which ends in idle once nothing else waits.
PomiRoutine Current(const PomiWork* w) {
    if (w->queueIndex < 0 || w->queueIndex >= kBhvQueueSize) return nullptr;
    return w->queue[w->queueIndex];
}

// Takes the field by reference and nulls it, so calling it again for the same field destroys
// nothing twice.
void DeleteTaskPointer(Task*& t) {
    if (t != nullptr) DestroyTask(t);
    t = nullptr;
}

// What every behaviour start puts back: the face, the icon, the helper tasks and the collision.
void ResetBehaviorStart(Task* task, PomiWork* w) {
    w->bhvScratch = 0;
    al_clearpartanims(task);
    // Setting the behaviour that was already running keeps the face it has; just a change of
    // routine puts eyes and mouth back. prevBehavior must therefore be stored before this runs.
    if (w->queue[0] != w->prevBehavior) {
        al_reseteyes(task);
        al_resetmouth(task);
    }
    al_clearemotionicon(task);
    DeleteTaskPointer(w->effectTask);
    DeleteTaskPointer(w->auxTask);
    w->flags |= kPomiCollisionOn;
    CollisionInfo* c = w->head.collision;
    // Shapes 1 and 2 are touched below, so a collision with fewer than three shapes is left as it
    // is.
    if (c != nullptr && c->shapeCount > 2) {
        // Sets the low three push bits and clears bits 4 to 6, keeping bits 3 and 7: 0x72 becomes
        // 0x77 and then 0x07.
        c->shapes[1].push = static_cast<uint8_t>((c->shapes[1].push | 0x07) & ~0x70);
        w->head.flags |= kCollisionStatus;
        EnableCollisionShape(&w->head, 0);
        EnableCollisionShape(&w->head, 2);
    }
    w->flags |= kPomiMoveByVelocity;
}

// The block is zeroed first and only kPomiRecordUsed bytes are copied, so the rest of a private
// record stays zero. A null source gives a blank record, and a failed allocation gives null, which
// CreatePomi tests.
PomiRecord* PrivateRecord(const PomiRecord* from) {
    auto* r = static_cast<PomiRecord*>(GameCalloc(1, sizeof(PomiRecord)));
    if (r != nullptr && from != nullptr) std::memcpy(r->bytes, from->bytes, kPomiRecordUsed);
    return r;
}

int32_t TaskLevel() {
    switch (al_getstage()) {
    case kGardenStageEntrance:
        return g_pomiLevel;
    case kGardenStageOdekake:
        return kOdekakeLevel;
    default:
        return kGardenLevelDefault;
    }
}

// Its address also serves as the type mark that al_getpomiwork compares, so each creature task
// must carry this destructor. The late draws are flushed before the model and body work are freed.
void PomiDestroy(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    FlushLateDraw();
    al_leaveslot(task);
    FreeChildTasks(task);
    al_freemodel(task);
    al_freebodywork(task);
    // Only a private record is freed. A record handed in without copy belongs to the caller and
    // outlives the creature with the changes made to it.
    if (w != nullptr && w->ownsRecord != 0) {
        GameFree(w->record);
        w->record = nullptr;
    }
}

struct RoutineName {
    PomiRoutine routine;
    const char* name;
};
// The macro makes each name from the routine's own identifier. al_checkreactions looks for some of
// these names as string literals, so renaming such a routine needs its literal changed too, or the
// match silently fails.
constexpr RoutineName kRoutineNames[] = {
#define ROUTINE(name)                                                                                        \
    { name, #name }
    ROUTINE(al_bhvidle),
    ROUTINE(al_bhvfreeze),
    ROUTINE(al_bhvpause),
    // Sleep.
    ROUTINE(al_bhvdrowsy),
    ROUTINE(al_bhvliedown),
    ROUTINE(al_bhvsleep),
    ROUTINE(al_bhvfindbed),
    ROUTINE(al_bhvwake),
    // Idling and posture.
    ROUTINE(al_bhvnotice),
    ROUTINE(al_bhvgetup),
    ROUTINE(al_bhvgetdown),
    ROUTINE(al_bhvonce209),
    ROUTINE(al_bhvonce208),
    ROUTINE(al_bhvrest),
    ROUTINE(al_bhvalignpose),
    ROUTINE(al_bhvcountvisit),
    ROUTINE(al_bhvidlemove0),
    ROUTINE(al_bhvidlemove1),
    ROUTINE(al_bhvidlemove2),
    ROUTINE(al_bhvidlemove3),
    ROUTINE(al_bhvidlemove4),
    ROUTINE(al_bhvidlemove5),
    // Walking and moving.
    ROUTINE(al_bhvturntotarget),
    ROUTINE(al_bhvgototarget),
    ROUTINE(al_bhvfacelinked),
    ROUTINE(al_bhvwanderturn),
    ROUTINE(al_bhvwanderturn2),
    ROUTINE(al_bhvgotolinked),
    ROUTINE(al_bhvhop),
    ROUTINE(al_bhvgotowater),
    ROUTINE(al_bhvcrawl),
    ROUTINE(al_bhvwalk),
    ROUTINE(al_bhvtrot),
    ROUTINE(al_bhvrun),
    ROUTINE(al_bhvwander),
    ROUTINE(al_bhvstumble),
    ROUTINE(al_bhvclimb),
    ROUTINE(al_bhvflutter),
    ROUTINE(al_bhvanswercall),
    ROUTINE(al_bhvfollowplayer),
    // Routines of feelings, mating and life's end that the choice names.
    ROUTINE(al_bhvevolve),
    ROUTINE(al_bhvendoflife),
    ROUTINE(al_bhvcourted),
    ROUTINE(al_bhvcourt),
    ROUTINE(al_bhvgotocall),
    // Reactions to the player's body.
    ROUTINE(al_bhvhitback),
    ROUTINE(al_bhvthrown),
    ROUTINE(al_bhvfallenhatch),
    ROUTINE(al_bhvtouched),
    ROUTINE(al_bhvheldstart),
    ROUTINE(al_bhvheldcalm),
    ROUTINE(al_bhvheldcry),
    ROUTINE(al_bhvheldhappy),
    ROUTINE(al_bhvheldsleep),
    // Taking, eating and swimming.
    ROUTINE(al_bhvgoanimal),
    ROUTINE(al_bhvabsorb),
    ROUTINE(al_bhvtakefruit),
    ROUTINE(al_bhvfetchfruit),
    ROUTINE(al_bhvpickup),
    ROUTINE(al_bhvtakehat),
    ROUTINE(al_bhvlookathat),
    ROUTINE(al_bhvwearhat),
    ROUTINE(al_bhvdiscardhat),
    ROUTINE(al_bhveat),
    ROUTINE(al_bhvswimchoose),
    ROUTINE(al_bhvswimpaddle),
    ROUTINE(al_bhvswimbreast),
    ROUTINE(al_bhvswimcrawl),
    ROUTINE(al_bhvswimotter),
    ROUTINE(al_bhvfloatback),
    // The player, anger, joy, pain, sorrow, fear and hunger.
    ROUTINE(al_bhvgotoplayer),
    ROUTINE(al_bhvcuddle),
    ROUTINE(al_bhvsulk),
    ROUTINE(al_bhvsnub),
    ROUTINE(al_bhvangrychase),
    ROUTINE(al_bhvattack0),
    ROUTINE(al_bhvattack1),
    ROUTINE(al_bhvattack2),
    ROUTINE(al_bhvattack3),
    ROUTINE(al_bhvjoy),
    ROUTINE(al_bhvpain),
    ROUTINE(al_bhvsorrow),
    ROUTINE(al_bhvcry0),
    ROUTINE(al_bhvcry1),
    ROUTINE(al_bhvcry2),
    ROUTINE(al_bhvcower),
    ROUTINE(al_bhvflee),
    ROUTINE(al_bhvsearchfood),
    ROUTINE(al_bhvhungrycry),
    ROUTINE(al_bhvbegwalk),
    ROUTINE(al_bhvbeg),
    // Dances.
    ROUTINE(al_bhvdance1),
    ROUTINE(al_bhvdance2),
    ROUTINE(al_bhvdance3),
    ROUTINE(al_bhvdance4),
    ROUTINE(al_bhvdance5),
    ROUTINE(al_bhvwatchdance1),
    ROUTINE(al_bhvwatchdance2),
    // Play: drawing, songs, instruments, toys, imitations and the toy and call plays.
    ROUTINE(al_bhvdraw),
    ROUTINE(al_bhvsong1),
    ROUTINE(al_bhvsong2),
    ROUTINE(al_bhvsong3),
    ROUTINE(al_bhvsong4),
    ROUTINE(al_bhvsong5),
    ROUTINE(al_bhvparrotsong),
    ROUTINE(al_bhvdarkparrotsong),
    ROUTINE(al_bhvlistensong),
    ROUTINE(al_bhvhatesong),
    ROUTINE(al_bhvbell),
    ROUTINE(al_bhvcastanets),
    ROUTINE(al_bhvcymbal),
    ROUTINE(al_bhvdrum),
    ROUTINE(al_bhvfue),
    ROUTINE(al_bhvmaracas),
    ROUTINE(al_bhvrappa),
    ROUTINE(al_bhvtambourine),
    ROUTINE(al_bhvlistenmusic),
    ROUTINE(al_bhvsyabon),
    ROUTINE(al_bhvhouki),
    ROUTINE(al_bhvgaragara),
    ROUTINE(al_bhvtoysix),
    ROUTINE(al_bhvbook),
    ROUTINE(al_bhvcar),
    ROUTINE(al_bhvdoll),
    ROUTINE(al_bhvhopping),
    ROUTINE(al_bhvmimic283),
    ROUTINE(al_bhvmimic306),
    ROUTINE(al_bhvmimic618),
    ROUTINE(al_bhvmimic617),
    ROUTINE(al_bhvmimicbeat),
    ROUTINE(al_bhvmimic304),
    ROUTINE(al_bhvmimiccharge),
    ROUTINE(al_bhvmimicdisplay),
    ROUTINE(al_bhvmimic394),
    ROUTINE(al_bhvmimic390),
    ROUTINE(al_bhvmimic578),
    ROUTINE(al_bhvmimichop),
    ROUTINE(al_bhvmimicsit),
    ROUTINE(al_bhvmimicsat),
    ROUTINE(al_bhvmimicdig),
    ROUTINE(al_bhvmimicslide),
    ROUTINE(al_bhvmimicwaddle),
    ROUTINE(al_bhvmimicstink),
    ROUTINE(al_bhvmimicfire),
    ROUTINE(al_bhvtoykind2),
    ROUTINE(al_bhvtoykind3),
    ROUTINE(al_bhvtoynone),
    ROUTINE(al_bhvtoykind7),
    ROUTINE(al_bhvtoykind8),
    ROUTINE(al_bhvstayatobject0),
    ROUTINE(al_bhvstayatobject1),
    ROUTINE(al_bhvmounttoy),
    ROUTINE(al_bhvplaytoy),
    ROUTINE(al_bhvanswersignal),
    ROUTINE(al_bhvcallback173),
#undef ROUTINE
};

// A routine that is not in the table has the name "?" and so matches no routine name.
bool IsRoutine(PomiRoutine routine, const char* name) {
    return routine != nullptr && std::strcmp(al_routinename(routine), name) == 0;
}

} // namespace

// A task is known as a creature by its destructor, not by a type field. The functions here that
// take a task get null for a foreign task and then do nothing or return a neutral value.
PomiWork* al_getpomiwork(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->destructor != PomiDestroy) return nullptr;
    return reinterpret_cast<PomiWork*>(task->work);
}

PomiRecord* al_getrecord(const Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    return w != nullptr ? w->record : nullptr;
}

// The order matters: the destructor must be set before the al_ helpers are called, because
// al_getpomiwork answers null until then, and the position before al_initbehavior, which stores it
// as the home position.
Task* CreatePomi(PomiRecord* record, int32_t copy, const VECTOR* position, int32_t heading) {
    // An empty record is turned into a child in place, before any copy is made, so the caller's
    // record changes even when copy is set or the task cannot be created. Marker 255 refuses the
    // record instead.
    if (record != nullptr && PomiGetU8(record, kPomiType) == kPomiTypeNone) {
        if (PomiGetU8(record, kPomiMarker) == kIllegalMarker) {
            DebugPrintf("CreatePomi Recieved Illegal Data !!!!");
            return nullptr;
        }
        PomiPutU8(record, kPomiType, kPomiTypeChild);
        al_randomgenes(PomiGenes(record));
    }
    if (record != nullptr && PomiGetU8(record, kPomiType) == kPomiTypeEgg)
        return al_createegg(nullptr, record, copy, position, 0);

    Task* task = CreateTask(kTaskFlagWork3, TaskLevel(), al_pomiexec);
    if (task == nullptr) return nullptr;
    auto* w = static_cast<PomiWork*>(GameCalloc(1, sizeof(PomiWork)));
    if (w == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work = &w->head;
    if (position != nullptr) w->head.position = *position;
    w->head.angle.y = heading;
    task->destructor = PomiDestroy;
    // The slot is given the record only when the creature shares it; with a private copy, or no
    // record at all, it gets null.
    al_enterslot(0, task, 0, copy != 0 ? nullptr : record);
    task->display = al_pomidisplay;

    CreateCollision(task, PomiCollisionShapes(), kPomiCollisionShapeCount, kCollisionKind);
    w->pathPos = 0.0f;
    GardenMoveWork* m = al_allocmovework(task);
    if (m != nullptr) {
        al_setgravity(task, kGravity);
        m->probeHeight = kProbeHeight;
        m->size = kSize;
        m->bottomOffset = kBottomOffset;
        m->groundBounce = PomiTuning.groundBounce;
        m->groundFriction = PomiTuning.groundFriction;
        m->flags |= kMoveMayRest;
    }

    if (record == nullptr) {
        w->record = PrivateRecord(nullptr);
        if (w->record != nullptr) al_randomgenes(PomiGenes(w->record));
        w->ownsRecord = 1;
    } else if (copy != 0) {
        w->record = PrivateRecord(record);
        w->ownsRecord = 1;
    } else {
        w->record = record;
        w->ownsRecord = 0;
    }
    if (w->record == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    PomiRecord* r = w->record;
    // Genes already marked as expressed are not expressed again when a creature is made from the
    // same record.
    if (PomiGenes(r)[kGeneExpressed] == 0) al_expressgenes(PomiGenes(r), r);
    // The mark is kept in the record itself, so the eight variant bytes are filled with 0xFF once
    // and later creations from that record keep what they hold by then.
    if (PomiGetU8(r, kPomiPartVariantsSet) != kPartsSet) {
        std::memset(r->bytes + kPomiPartZr, 0xFF, 8);
        PomiPutU8(r, kPomiPartVariantsSet, kPartsSet);
    }
    al_loadcharacterrow(task);
    const int32_t stage = al_getstage();
    // Outside the QM to JD range the record keeps the garden it last had.
    if (stage >= kGardenStageQM && stage <= kGardenStageJD)
        PomiPutU8(r, kPomiGarden, static_cast<uint8_t>(stage));

    al_initsight(task);
    al_initbehavior(task);
    al_initmotion(task);
    al_buildmodel(task);
    al_iconinit(task);
    al_initface(task);
    al_applyparts(task);
    // The generic physics type marks the work (its flags and id); its motion values belong to the loose
    // objects' record, which a garden mover does not have, so they go to a scratch record.
    MotionWork scratch{};
    InitMoveObject(&w->head, &scratch, kPhysicsType);

    // Until kPomiBehaviourRuns is set, al_runbehavior returns at once. al_pomiexec looks at the
    // collision and velocity flags each frame, so behaviours can switch them.
    w->flags |= kPomiFlag200 | kPomiCollisionOn | kPomiMoveByVelocity | kPomiMotionRuns | kPomiBehaviourRuns |
                kPomiGrowthRuns | kPomiFlag20 | kPomiFlag40;
    w->flags &= ~(kPomiFlag80 | kPomiHeld);
    w->flags |= kPomiFlag40000 | kPomiFlag100000;
    if (stage == kGardenStageOdekake)
        w->flags &= ~kPomiFlag80000;
    else
        w->flags |= kPomiFlag80000;
    return task;
}

// Replaces the whole queue, so entries still waiting are dropped. A param above 0 limits the
// number of frames the routine runs; 0 and -1 both mean no limit. The result is 0 in every case,
// also for a task that is no creature.
int32_t al_setbehaviorparam(Task* task, PomiRoutine routine, int32_t param) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return 0;
    ResetBhv(&w->bhv);
    // Taken before the queue is overwritten: al_swapbehavior returns to this routine and
    // ResetBehaviorStart compares against it.
    w->prevBehavior = Current(w);
    // Empty slots behind the last entry are what makes al_nextbehavior report the end of the
    // queue.
    for (int32_t i = 1; i < kBhvQueueSize; ++i)
        w->queue[i] = nullptr;
    w->queue[0] = routine;
    w->queueCount = 1;
    w->queueIndex = 0;
    w->queueParam[0] = param;
    w->bhvValue = 0;
    al_sendsignal(task, kPartnerReset);
    ResetBehaviorStart(task, w);
    return 0;
}
int32_t al_setbehavior(Task* task, PomiRoutine routine) {
    return al_setbehaviorparam(task, routine, -1);
}
void al_queuebehaviorparam(Task* task, PomiRoutine routine, int32_t param) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    // Appended after the unfinished entries, so that a routine queued while others wait overwrites none.
    const int32_t at = w->queueIndex + w->queueCount;
    // Finished slots are not used again until a new behaviour restarts the queue at 0. With
    // queueIndex 14 and queueCount 2 the slot would be 16, outside the array, and the routine is
    // dropped without notice.
    if (w->queueCount >= kBhvQueueSize - 1 || at < 0 || at >= kBhvQueueSize) return;
    w->queue[at] = routine;
    w->queueParam[at] = param;
    ++w->queueCount;
}
void al_queuebehavior(Task* task, PomiRoutine routine) {
    al_queuebehaviorparam(task, routine, -1);
}
// Steps on without ResetBehaviorStart: the face, the helper tasks, the collision and the work
// flags stay as the finished routine left them, and no signal goes to the partner. A routine that
// switched a flag off must switch it on again before it returns kBhvNext. The result is 0 when no
// further entry waits.
int32_t al_nextbehavior(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return 0;
    ResetBhv(&w->bhv);
    w->prevBehavior = Current(w);
    --w->queueCount;
    ++w->queueIndex;
    return Current(w) != nullptr ? 1 : 0;
}
// Exchanges the current entry with the previous behaviour, so a second call brings the first one
// back, though it starts again from its entry step. Waiting entries stay, and the slot keeps its
// frame limit.
void al_swapbehavior(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    ResetBhv(&w->bhv);
    if (w->queueIndex >= 0 && w->queueIndex < kBhvQueueSize) {
        PomiRoutine cur = w->queue[w->queueIndex];
        w->queue[w->queueIndex] = w->prevBehavior;
        w->prevBehavior = cur;
    }
    w->bhvValue = 0;
    al_sendsignal(task, kPartnerReset);
    ResetBehaviorStart(task, w);
    w->bhv.sub = 0;
}
PomiRoutine al_getbehavior(const Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    return w != nullptr ? Current(w) : nullptr;
}
void al_setbhvvalue(Task* task, int32_t v) {
    if (PomiWork* w = al_getpomiwork(task)) w->bhvValue = v;
}
int32_t al_getbhvvalue(const Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    return w != nullptr ? w->bhvValue : 0;
}
// An index outside 0 to 15 reads as 0, just like a timer that has run out.
int32_t al_gettimer(const Task* task, int32_t n) {
    const PomiWork* w = al_getpomiwork(task);
    return w != nullptr && n >= 0 && n < kPomiTimers ? w->timer[n] : 0;
}
int32_t al_settimer(Task* task, int32_t n, int32_t value) {
    PomiWork* w = al_getpomiwork(task);
    if (w != nullptr && n >= 0 && n < kPomiTimers) w->timer[n] = value;
    return 0;
}
int32_t al_getnextchoice(const Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    return w != nullptr ? w->nextChoice : 0;
}
void al_setnextchoice(Task* task, int32_t code) {
    if (PomiWork* w = al_getpomiwork(task)) {
        // Codes are kept in 16 bits and 0 means that no choice is pending, so 65536 would be
        // stored as none.
        w->nextChoice = static_cast<uint16_t>(code);
        w->nextChoiceArg = 0;
    }
}
void al_clearchoice(Task* task) {
    al_setnextchoice(task, 0);
}
void al_initbehavior(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    w->roamRadius = kRoamRadius;
    w->bhv.mode = kBhvEntry;
    w->bhv.timer = 0;
    w->bhv.tally = 0;
    // Home is wherever the creature stands at this call, which is why CreatePomi sets the position
    // first.
    w->homePos = w->head.position;
    al_setbehavior(task, al_bhvidle);
    for (int32_t& t : w->timer)
        t = 0;
    w->timerSpare[0] = w->timerSpare[1] = 0;
}
// The record is wiped while the task can still hand it out. For a shared record this empties the
// caller's data, unlike a plain DestroyTask, which leaves it intact.
void al_killpomi(Task* task) {
    al_clearrecord(al_getrecord(task));
    DestroyTask(task);
}
void al_setpomilevel(int32_t level) {
    g_pomiLevel = level;
}

void al_checkreactions(Task* task) {
    // The routines that keep the reactions off are found by their names in the routine table, so each
    // takes effect as soon as its behaviour is entered there.
    const PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    const PomiRoutine current = Current(w);
    // Evolving and the end of life cannot be interrupted: not even being held, touched or hit is
    // checked.
    if (IsRoutine(current, "al_bhvevolve") || IsRoutine(current, "al_bhvendoflife")) return;
    int32_t s = al_checkwater(task);
    int32_t h = 0;
    // A sleeping or waking creature ignores calls, hats, fruit and animals, but the checks for
    // being held, touched or hit still run. The first check that answers stops the rest, so a call
    // comes before a hat, a hat before fruit and fruit before an animal.
    if (s == 0 && !IsRoutine(current, "al_bhvsleep") && !IsRoutine(current, "al_bhvwake")) {
        if (al_checkcall(task) != 0 || al_checkhat(task) != 0 || al_checkfruit(task) != 0 ||
            al_checkanimal(task) != 0)
            s = 1;
    }
    // Being held comes before being touched. h remembers it, because holding is the one reaction
    // that leaves the status panel open.
    if (al_checkheld(task) != 0) {
        h = 1;
        s = 1;
    } else if (al_checktouched(task) != 0) {
        s = 1;
    }
    // A hit always counts as a reaction and cancels h, so the panel closes even for a creature
    // that is held.
    if (al_checkhit(task) != 0)
        h = 0;
    else if (s == 0)
        return;
    // Reached only when some check has answered; the old link and pairing are dropped then.
    al_clearlink(task);
    al_unpair(task);
    if (h == 0) al_closestatuspanel(task);
}

void al_runbehavior(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || (w->flags & kPomiBehaviourRuns) == 0) return;
    // While the creature is held its timers, frame count and frame limit stand still, and
    // kBhvChoose has no effect, so the routine is simply called again on the next frame.
    if ((w->flags & kPomiHeld) != 0) {
        al_checkreactions(task);
        PomiRoutine r = Current(w);
        const int32_t result = r != nullptr ? r(task) : kBhvNext;
        if (result == kBhvNext) {
            if (al_nextbehavior(task) == 0) al_setbehavior(task, al_bhvidle);
        } else if (result == kBhvIdle) {
            al_setbehavior(task, al_bhvidle);
        }
        return;
    }
    for (int32_t& t : w->timer)
        if (t > 0) --t;
    al_checkreactions(task);
    // Fetched after the reactions, so a behaviour they have set already runs in this frame.
    PomiRoutine r = Current(w);
    int32_t result = r != nullptr ? r(task) : kBhvNext;
    ++w->bhv.frames;
    // Looks at the entry that is current after the call, which may be one the routine has just
    // set. A param of 3 goes 2, 1, 0 over three frames, and on the third the result is forced to
    // kBhvNext whatever the routine returned.
    if (w->queueIndex >= 0 && w->queueIndex < kBhvQueueSize && w->queueParam[w->queueIndex] > 0) {
        if (--w->queueParam[w->queueIndex] == 0) result = kBhvNext;
    }
    switch (result) {
    case kBhvNext:
        if (al_nextbehavior(task) == 0) al_setbehavior(task, al_bhvidle);
        break;
    case kBhvIdle:
        al_setbehavior(task, al_bhvidle);
        break;
    case kBhvChoose:
        // A pending code is carried out without a new choice. When al_choosebehavior itself leaves
        // a code, it is carried out in the same frame.
        if (w->nextChoice == 0) al_choosebehavior(task);
        if (w->nextChoice != 0) al_choosebycode(task);
        break;
    default:
        break;
    }
}

// The behaviour runs first because it sets the motion, velocity and flags that the later steps
// use, and the collision is registered last, at the position reached after moving and ground
// contact. With the logic stopped, the sparkle, the display and the child tasks still run.
void al_pomiexec(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    // frame counts logic frames only, so this covers the calls with 0, 1 and 2 and repeats while
    // the logic stands still that early.
    if (w->frame <= 2) al_iconreset(task);
    if (al_islogicrunning() != 0) {
        al_runbehavior(task);
        al_motionupdate(task);
        al_iconmove(task);
        al_facestep(task);
        al_shapeupdate(task);
        // A behaviour that clears this flag must place the creature itself, as al_bhvmounttoy does
        // while riding.
        if ((w->flags & kPomiMoveByVelocity) != 0) al_moveobject(task);
        al_creatureground(task);
        ++w->frame;
        if ((w->flags & kPomiCollisionOn) != 0)
            RegisterTaskCollision(task);
        else
            ClearCollisionHits(&w->head);
    }
    al_nyrusparkle(task);
    if (task->display != nullptr) task->display(task);
    RunChildTasks(task);
}

void al_pomidisplay(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    // This body form is not drawn here, though its logic goes on running.
    if (PomiGetU8(w->record, kPomiBodyForm) == kBodyFormSub) return;
    al_drawpomi(task);
}

namespace {

// The entry frame of a standstill: the motion stops and the collision goes off.
void StandStill(Task* task, PomiWork* w) {
    if (w->bhv.mode == kBhvEntry) {
        al_setmotion(task, 0, 0);
        w->flags &= ~kPomiCollisionOn;
        ++w->bhv.mode;
    }
}

} // namespace

// Never ends by itself; a reaction, a frame limit or another behaviour set from outside has to end
// it.
int32_t al_bhvfreeze(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvContinue;
    StandStill(task, w);
    return kBhvContinue;
}

int32_t al_bhvpause(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvContinue;
    StandStill(task, w);
    // The timer runs from 0 to 60 over 61 calls that continue, and the 62nd call ends the pause.
    if (w->bhv.timer++ < kPauseFrames) return kBhvContinue;
    w->flags |= kPomiCollisionOn;
    // Setting idle drops anything queued behind the pause. The kBhvNext below then makes the
    // runner step past this entry, find the queue empty and set idle once more.
    al_setbehavior(task, al_bhvidle);
    return kBhvNext;
}

const char* al_routinename(PomiRoutine routine) {
    for (const RoutineName& n : kRoutineNames)
        if (n.routine == routine) return n.name;
    return "?";
}

// Describes only the first creature in the list. One creature of type 2 idling in mode 1 at 1.5,
// 0, -3 gives "pomi=1,2,al_bhvidle,1,1.5,0,-3", and an empty garden gives "pomi=0". Nine
// significant digits are enough to read the same float back.
std::string FormatPomiTraceField() {
    const int32_t n = al_getobjectcount(0);
    std::string field = "pomi=" + std::to_string(n);
    if (n <= 0) return field;
    const Task* t = al_getobject(0, 0);
    const PomiWork* w = al_getpomiwork(t);
    if (w == nullptr) return field;
    char text[160];
    std::snprintf(text, sizeof text, ",%u,%s,%u,%.9g,%.9g,%.9g", PomiGetU8(w->record, kPomiType),
                  al_routinename(Current(w)), w->bhv.mode, static_cast<double>(w->head.position.x),
                  static_cast<double>(w->head.position.y), static_cast<double>(w->head.position.z));
    return field + text;
}
