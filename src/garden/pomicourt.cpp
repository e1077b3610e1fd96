/*
 * Drives a courtship as two state machines, one run by the calling creature and one by its suitor,
 * each keeping its step in b.mode and returning kBhvNext to leave. The caller puts out a collision
 * signal; the suitor finds the caller through it, walks until their bodies touch, pairs and sends
 * a go-on signal. A second go-on, sent after a wait, starts the hop in which the suitor lays the
 * egg; each then unpairs and dances. The flower ring runs beside this as a child task that lives
 * only while al_bhvcourted keeps setting ringWanted.
 */
#include "garden/pomicourt.h"

#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/pomieffects.h"
#include "gameheap.h"
#include "garden/eggs.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenmove.h"
#include "garden/gardenplaces.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomiacts.h"
#include "garden/pomidance.h"
#include "garden/pomiface.h"
#include "garden/pomiicon.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"
#include "garden/population.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "task.h"

namespace {

constexpr float kCallRadius = 30.0f;
// The call lasts 8880 frames against a wait of 9000, so it falls silent about 120 frames before
// the caller gives up. A suitor that has not reached the caller by then stops walking, since it
// must still hear the call.
constexpr int32_t kCallLifetime = kCallFrames - 120;
constexpr int32_t kCallIcon = kCallFrames - 300;
constexpr int32_t kBreedReset = 4500;
constexpr int32_t kFlowerEvery = 8;
constexpr float kRingRadius = 5.0f;
// Integer division gives 6553, so ten steps cover 65530 of the 65536 angle units in a turn.
constexpr int32_t kRingStep = 65536 / kRingFlowers;
constexpr float kFlowerGrow = 0.1f;
constexpr float kFlowerWither = 0.03f;
constexpr float kFlowerScale = 0.8f;
constexpr int32_t kSuitorWait = 300;
constexpr int32_t kHopFrame = 20;
constexpr int32_t kTrackMusic = 123; // "pomi_g_dance"
constexpr float kSuitorPush = 0.038f;
constexpr float kEggAhead = 2.0f;
constexpr int32_t kPostureSeated = 1;
constexpr int32_t kPostureLying = 2;

// Steps of al_bhvcourted, in the order they are passed through. The dance has no case of its own
// there: the default branch runs it.
enum : uint16_t {
    kCalledStart = 0,
    kCalledSit = 1,
    kCalledWait = 2,
    kCalledMeet = 3,
    kCalledPaired = 4,
    kCalledHop = 5,
    kCalledDance = 6,
};
enum : uint16_t {
    kSuitorStart = 0,
    kSuitorRise = 1,
    kSuitorWalk = 2,
    kSuitorPaired = 3,
    kSuitorHop = 4,
    kSuitorDance = 5,
};

// Starts zeroed, so planting begins at angle 0 with no flowers. The ring writes alive and its
// flowers read it to choose between growing and withering; frames counts the runs since the last
// planting.
struct RingWork {
    uint8_t done;
    uint8_t flowers;
    uint16_t frames;
    int32_t angle;
    VECTOR centre;
    int32_t alive;
};
struct FlowerWork {
    uint8_t variant;
    int32_t angle;
    VECTOR position;
    float scale;
};

// The exec test makes this null for a ring that has begun to wither too, because al_flowerringexec
// replaces its own exec at that point.
RingWork* Ring(const Task* task) {
    return task != nullptr && task->exec == al_flowerringexec && task->work4 != nullptr
               ? static_cast<RingWork*>(task->work4->words[0].p)
               : nullptr;
}
FlowerWork* Flower(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<FlowerWork*>(task->work4->words[0].p)
                                                     : nullptr;
}
// Destructor of both rings and flowers. Clearing the pointer makes Ring and Flower return null for
// a task whose work is gone.
void FreeWork(Task* task) {
    if (task->work4 != nullptr) {
        GameFree(task->work4->words[0].p);
        task->work4->words[0].p = nullptr;
    }
}

// Throws the creature up and backwards: the heading's sine and cosine are subtracted here, while
// the suitor's walk adds them to go forwards. It adds to the present velocity, so it must run once
// per hop.
void Hop(Task* task) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr) return;
    const int32_t a = task->work->angle.y;
    m->velocity.x -= 0.25f * hxSin(a);
    m->velocity.y += 0.8f;
    m->velocity.z -= 0.25f * hxCos(a);
}

// The dance at the end: each end of the motion counts; done at the drawn count.
int32_t Dance(BhvState& b, Task* task) {
    if (al_ismotionend(task) != 0 || al_ismotionlooped(task) != 0) {
        if (++b.tally >= static_cast<int32_t>(b.sub)) return kBhvNext;
    }
    return kBhvContinue;
}

// Drops the pairing, so anything that needs the partner has to happen before this call. For a draw
// below 1 the count is least plus 0 to 3: 3 to 6 motion ends for the caller, 4 to 7 for the
// suitor.
void StartDance(Task* task, BhvState& b, uint16_t mode, int32_t least) {
    al_unpair(task);
    al_setmotionlink(task, 495, 15);
    b.mode = mode;
    b.tally = 0;
    b.sub = static_cast<uint32_t>(least + static_cast<int32_t>(al_random() * 4.0f));
}

void DestroyCall(PomiWork* w) {
    if (w->effectTask != nullptr) DestroyTask(w->effectTask);
    w->effectTask = nullptr;
}

// The caller of a heard call (the owner of the call signal), or null.
Task* HeardCaller(Task* task) {
    // al_createsignal makes the call a child task of its owner, so the signal's parent is the
    // calling creature.
    Task* call = al_findhit(task, kHitKindSignal, kKeyMateCall);
    return call != nullptr ? call->parent : nullptr;
}

void LayEgg(Task* suitor, Task* caller) {
    uint8_t genes[kPomiGeneSize] = {};
    al_breed(caller, suitor, genes);
    uint8_t* slot = al_allocpomirecord();
    // Without a free record no egg appears, but the suitor's hop and dance carry on as usual.
    if (slot == nullptr) return;
    const int32_t h = suitor->work->angle.y;
    const VECTOR& p = suitor->work->position;
    // Two units along the suitor's heading: at angle 0 the sine is 0 and the cosine 1, so the egg
    // lies at z + 2.
    const VECTOR at{p.x + kEggAhead * hxSin(h), p.y, p.z + kEggAhead * hxCos(h)};
    al_createegg(genes, reinterpret_cast<PomiRecord*>(slot), 0, &at, kEggKindSmall);
}

} // namespace

int32_t al_bhvcourted(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    // Renewed on each run because the ring clears it on each of its own. Once the creature leaves
    // this routine nothing sets it again, and the ring starts to wither.
    w->ringWanted = 1;
    switch (b.mode) {
    case kCalledStart:
        al_setpushbits70(task);
        b.timer = 0;
        al_createflowerring(task);
        // The signal is kept as w->effectTask, which is how DestroyCall finds it later. It stays
        // at the head position of this moment.
        al_createsignal(task, kKeyMateCall, &w->head.position, kCallRadius, kCallLifetime);
        b.mode = kCalledSit;
        return kBhvContinue;
    case kCalledSit:
        al_setmotionlink(task, 62, 15);
        al_seteyesfix(task, 4);
        al_setemotionicon(task, kIconHappy, kCallIcon);
        b.mode = kCalledWait;
        return kBhvContinue;
    case kCalledWait: {
        const int32_t t = b.timer++;
        // Halfway through the wait the breeding need is cleared even if no suitor has come. A
        // caller that is met clears it once more when the hop starts.
        if (t == kBreedReset) al_setparam(task, kParamBreed, 0);
        if (t > kCallFrames) return kBhvNext;
        // The suitor pairs before it sends this, so the partner can be looked up here for the turn
        // towards it.
        if (al_takesignal(task) == kCourtGoOn) {
            if (Task* partner = al_getpartner(task); partner != nullptr && partner->work != nullptr)
                al_settarget(task, &partner->work->position);
            al_setmotionlink(task, 48, 15);
            b.mode = kCalledMeet;
            b.timer = 0;
            b.tally = 0;
            // Ends the call so that no further creature is drawn to it. The suitor no longer
            // listens for it once paired.
            DestroyCall(w);
        }
        return kBhvContinue;
    }
    case kCalledMeet:
        if (b.timer++ > 30) al_turntotarget(task, 1024);
        if (al_ismotionend(task) != 0) {
            // The partner may have gone while the caller was getting up; the courtship then ends
            // here.
            if (al_getpartner(task) == nullptr) return kBhvNext;
            al_setmotionlink(task, 255, 15);
            b.mode = kCalledPaired;
        }
        return kBhvContinue;
    case kCalledPaired:
        // This is the suitor's second go-on, sent after its own wait. The preceding step does not
        // read signals, so that wait has to outlast the caller's motion 48.
        if (al_takesignal(task) == kCourtGoOn) {
            al_setmotionlink(task, 471, 15);
            al_setparam(task, kParamBreed, 0);
            b.mode = kCalledHop;
            b.timer = 0;
        }
        al_setmotionspeed(task, 1.5f);
        return kBhvContinue;
    case kCalledHop:
        if (b.timer++ == kHopFrame) Hop(task);
        if (al_ismotionend(task) != 0) StartDance(task, b, kCalledDance, 3);
        return kBhvContinue;
    default:
        return Dance(b, task);
    }
}

int32_t al_bhvcourt(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kSuitorStart: {
        if (HeardCaller(task) == nullptr) return kBhvNext;
        const int32_t p = al_getposture(task);
        // The motion depends on how the creature rests: 48 from sitting, 38 from lying, 241
        // otherwise.
        al_setmotionlink(task, p == kPostureSeated ? 48 : p == kPostureLying ? 38 : 241, 15);
        b.mode = kSuitorRise;
        return kBhvContinue;
    }
    case kSuitorRise: {
        if (al_ismotionend(task) == 0) return kBhvContinue;
        al_setmotionlink(task, 123, 15);
        al_seteyesfix(task, 4);
        al_setemotionicon(task, kIconHappy, 400);
        // Looked up again because the call may have ended while the suitor was rising.
        Task* caller = HeardCaller(task);
        if (caller == nullptr || caller->work == nullptr) return kBhvNext;
        GardenMoveWork* m = al_getmovework(task);
        if (m != nullptr) {
            // Copies the old target first so that its height is kept; only x and z move to the
            // caller.
            VECTOR t = m->target;
            t.x = caller->work->position.x;
            t.z = caller->work->position.z;
            al_settarget(task, &t);
        }
        // Remembers which caller was chosen, so the walk can tell its body from that of any other
        // creature it bumps into.
        al_linkobject(task, caller);
        b.mode = kSuitorWalk;
        return kBhvContinue;
    }
    case kSuitorWalk: {
        if (al_takesignal(task) == kCourtRefused) return kBhvNext;
        al_turntotarget(task, 512);
        GardenMoveWork* m = al_getmovework(task);
        // The push is added only on the ground, along the current heading, so the suitor curves
        // towards the caller as al_turntotarget brings it round.
        if (m != nullptr && (m->flags & kMoveOnGround) != 0) {
            const int32_t a = task->work->angle.y;
            m->accel.x += hxSin(a) * kSuitorPush;
            m->accel.z += hxCos(a) * kSuitorPush;
        }
        Task* caller = al_getlinkedtask(task);
        Task* touched = GetHitTaskByPartnerShapeKind(task->work, kKeyCreatureBody);
        if (caller != nullptr && touched == caller) {
            // Another suitor may have arrived first; a caller paired with someone else is left
            // alone.
            const Task* other = al_getpartner(caller);
            if (other != nullptr && other != task) return kBhvNext;
            // Pairing comes before the signal because the caller looks up its partner as soon as
            // it reads the go-on.
            al_pair(task, caller);
            al_sendsignal(task, kCourtGoOn);
            PlayBGMOnce(kTrackMusic);
            al_setmotionlink(task, 255, 15);
            b.mode = kSuitorPaired;
            b.timer = 0;
            b.tally = 0;
            return kBhvContinue;
        }
        al_setmotionspeed(task, 1.4f);
        // Tested after the touch, so a suitor that arrives on its last frame still pairs. b.limit
        // is not set in this routine and must hold the walk's frame budget on entry; a value of 1
        // allows a single walking run.
        if (HeardCaller(task) == nullptr || --b.limit <= 0) return kBhvNext;
        return kBhvContinue;
    }
    case kSuitorPaired: {
        Task* caller = al_getpartner(task);
        // Both sides must still name each other, which also catches a caller that has left or
        // paired anew.
        if (caller == nullptr || al_getpartner(caller) != task) return kBhvNext;
        // The old count is compared, so the step passes when the timer held 301, on its 302nd run.
        if (b.timer++ > kSuitorWait) {
            al_sendsignal(task, kCourtGoOn);
            al_setmotionlink(task, 471, 15);
            al_setparam(task, kParamBreed, 0);
            b.mode = kSuitorHop;
            b.timer = 0;
            b.tally = 0;
        }
        al_setmotionspeed(task, 1.5f);
        return kBhvContinue;
    }
    case kSuitorHop:
        // The egg is laid on the 21st run of the hop, while the pairing still stands. Motion 471
        // has to last that long: StartDance at its end unpairs and leaves this step.
        if (b.timer++ == kHopFrame) {
            Hop(task);
            Task* caller = al_getpartner(task);
            if (caller != nullptr && al_getpartner(caller) == task) LayEgg(task, caller);
        }
        if (al_ismotionend(task) != 0) StartDance(task, b, kSuitorDance, 4);
        return kBhvContinue;
    default:
        return Dance(b, task);
    }
}

Task* al_createflowerring(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return nullptr;
    Task* ring = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, al_flowerringexec, task);
    if (ring == nullptr) return nullptr;
    auto* r = static_cast<RingWork*>(GameCalloc(1, sizeof(RingWork)));
    if (r == nullptr) {
        FreeTask(ring);
        return nullptr;
    }
    ring->work4->words[0].p = r;
    ring->destructor = FreeWork;
    // Copied once, so the ring stays where the call began even if the caller is pushed away.
    r->centre = w->head.position;
    r->alive = 1;
    w->ringWanted = 1;
    return ring;
}

void al_flowerringexec(Task* task) {
    RingWork* r = Ring(task);
    if (r == nullptr) return;
    // The count is tested before it is raised: from 0 it fails for 0 to 8 and passes at 9. A
    // flower is thus planted on every tenth run, and the ring of ten is full after 100.
    if (r->done == 0 && r->frames++ > kFlowerEvery) {
        // For draws between 0 and 1 the distance is 4.5 to 5, which keeps the circle slightly
        // uneven.
        const float d = (0.9f + 0.1f * al_random()) * kRingRadius;
        VECTOR at{r->centre.x + d * hxSin(r->angle), r->centre.y, r->centre.z + d * hxCos(r->angle)};
        // The search starts 2 above the centre's height. Where no ground is found the flower keeps
        // the centre's height.
        const float ground = GetGroundHeight(at.x, r->centre.y + 2.0f, at.z, nullptr);
        if (ground > kNoGround) at.y = ground;
        al_createflower(task, &at);
        r->angle -= kRingStep;
        if (++r->flowers >= kRingFlowers) r->done = 1;
        r->frames = 0;
    }
    PomiWork* owner = al_getpomiwork(task->parent);
    if (owner != nullptr && owner->ringWanted != 0) {
        owner->ringWanted = 0;
        r->alive = 1;
    } else {
        // The flowers wither away; the ring goes once the last has.
        r->alive = 0;
        // This function does not run again for the ring, so setting ringWanted later cannot revive
        // it; a new ring has to be created.
        task->exec = FreeChildTasks;
    }
    // Runs after alive is settled, so the flowers react in the same frame.
    RunChildTasks(task);
}

// Also gives -1 once the ring is withering, because Ring no longer accepts it.
int32_t al_ringflowercount(const Task* ring) {
    const RingWork* r = Ring(ring);
    return r != nullptr ? r->flowers : -1;
}

Task* al_createflower(Task* ring, const VECTOR* position) {
    if (ring == nullptr || position == nullptr) return nullptr;
    Task* task = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, al_flowerexec, ring);
    if (task == nullptr) return nullptr;
    auto* f = static_cast<FlowerWork*>(GameCalloc(1, sizeof(FlowerWork)));
    if (f == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work4->words[0].p = f;
    task->destructor = FreeWork;
    task->display = al_flowerdisplay;
    f->angle = static_cast<int32_t>(al_random() * 65536.0f);
    f->variant = al_random() < 0.5f ? 0 : 1;
    f->position = *position;
    f->scale = 0.0f;
    return task;
}

void al_flowerexec(Task* task) {
    FlowerWork* f = Flower(task);
    if (f == nullptr) return;
    // The ring's work while it lives; a ring already withering lets its flowers go.
    const Task* ring = task->parent;
    // Reads the work directly instead of through Ring, which returns null as soon as the ring's
    // exec has changed.
    const RingWork* r =
        ring != nullptr && ring->work4 != nullptr ? static_cast<RingWork*>(ring->work4->words[0].p) : nullptr;
    // Growing from 0 takes about ten runs. Withering from full size takes 34: after 33 steps of
    // 0.03 about 0.01 is left, and the next falls below 0 and destroys the flower before it can be
    // drawn at a negative scale.
    if (r != nullptr && r->alive != 0) {
        f->scale += kFlowerGrow;
        if (f->scale > 1.0f) f->scale = 1.0f;
    } else {
        f->scale -= kFlowerWither;
        if (f->scale < 0.0f) {
            DestroyTask(task);
            return;
        }
    }
    if (task->display != nullptr) task->display(task);
}

void al_flowerdisplay(Task* task) {
    const FlowerWork* f = Flower(task);
    if (f == nullptr || DrawsSkipped()) return;
    if (TEXLIST* effects = al_geteffecttexlist(); TexListNotReady(effects) == 0) SetTexList(effects);
    al_beginplain();
    // The push and hxPopMatrix1 must stay paired, or this flower's placement would carry over to
    // whatever is drawn next.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, f->position.x, f->position.y, f->position.z);
    hxRotateY(nullptr, f->angle);
    const float s = kFlowerScale * f->scale;
    hxScale(nullptr, s, s, s);
    DrawObject(GardenFlowerModel(f->variant));
    hxPopMatrix1();
    al_endplain();
}
