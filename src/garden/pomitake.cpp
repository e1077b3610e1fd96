/*
 * Handles what a creature does with things brought to it: small animals, fruit and hats. The
 * reaction tests start a routine when a free object touches the creature; the routine turns to it,
 * checks the contact again, pairs with it and passes on to absorbing, eating or looking at the
 * hat. Absorbing changes parts, axes and skills and then lets the animal go. Fruit seen at a
 * distance is linked first and fetched through a queue of routines. The pairing carries the object
 * from one routine to the next, so it is undone only after the last use of the partner.
 */
#include "garden/pomitake.h"

#include "collision/hitquery.h"
#include "garden/gardenanimals.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/items.h"
#include "garden/pomiacts.h"
#include "garden/pomibody.h"
#include "garden/pomichoice.h"
#include "garden/pomieat.h"
#include "garden/pomiicon.h"
#include "garden/pomiidle.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomireact.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/population.h"
#include "garden/skillpanel.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"

#include <cmath>

namespace {

constexpr int32_t kTurnFast = 1536;
// Angles have 65536 units to a turn, so an animal is accepted within about 10 degrees of straight
// ahead and an item within about 1 degree.
constexpr int32_t kAnimalFacing = 1819;
constexpr int32_t kItemFacing = 182;
constexpr int32_t kTakeWait = 60;
constexpr int32_t kPickupLimit = 1800;
constexpr int32_t kTakenKinds = 15;
constexpr int32_t kBodySlot = 4;
constexpr float kChildAxisStep = 0.1f;
constexpr float kAdultAxisStep = 0.05f;
constexpr int32_t kSparkleFrames = 80;
constexpr int32_t kSparkleTurn = 5461;
constexpr float kSparkleRadius = 2.3f;
constexpr float kSparkleRise = 0.06f;
// About 160 degrees, so a discarded hat flies backward and a little to one side.
constexpr int32_t kThrowTurn = 0x71C7;
constexpr int32_t kHatAnimalZr = 13;
constexpr int32_t kHatAnimalYzo = 16;
constexpr int32_t kSkillRowAnimal = 2;

enum : uint16_t {
    kAbsorbStart = 0,
    kAbsorbHug = 1,
    kAbsorbDone = 2,
};
enum : uint16_t {
    kPickupStart = 0,
    kPickupReach = 1,
    kPickupHold = 2,
};

// The partner of key `key` touching the creature, or null.
Task* Touching(Task* task, int32_t key) {
    return task != nullptr && task->work != nullptr ? GetHitTaskByPartnerShapeKind(task->work, key) : nullptr;
}

// A reaction test: the object of `key` touches and is free, and none of the routines runs.
int32_t React(Task* task, int32_t key, PomiRoutine then, PomiRoutine a, PomiRoutine b, PomiRoutine c) {
    // The running routine is tested first, so a touch that lasts over many calls does not restart
    // the routine it has started.
    const PomiRoutine current = al_getbehavior(task);
    if (current == a || current == b || (c != nullptr && current == c)) return 0;
    Task* object = Touching(task, key);
    if (object == nullptr || object->work == nullptr || al_isslotbusy(object) != 0) return 0;
    // The routines turn toward this target, so it has to be set along with the start.
    al_settarget(task, &object->work->position);
    al_setbehavior(task, then);
    return 1;
}

// Turning toward the item held out and waiting for it; 1 once facing it.
bool FacingItem(Task* task, PomiWork* w) {
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 205, 15);
        // The callers count this down only after the turn is finished, so the time spent turning
        // does not shorten the wait.
        w->bhv.timer = kTakeWait;
        w->bhv.mode = kBhvRunning;
    }
    return al_turntotarget(task, kTurnFast) < kItemFacing;
}

void ThrowOff(Task* task, Task* object, int32_t heading) {
    const VECTOR v{0.3f * hxSin(heading), 0.7f, 0.3f * hxCos(heading)};
    al_setvelocity(object, &v);
    (void)task;
}

void SparkleExec(Task* task) {
    TaskWork* w = task->work;
    const Task* parent = task->parent;
    if (w == nullptr) return;
    // If the parent has no work, the flashes go on around the last known position.
    if (parent != nullptr && parent->work != nullptr) w->position = parent->work->position;
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t a = side == 0 ? w->angle.y : -w->angle.y;
        const VECTOR at{w->position.x + kSparkleRadius * hxSin(a), w->position.y + w->scale.x,
                        w->position.z + kSparkleRadius * hxCos(a)};
        CreateFlashEffect(&at, 0.2f, 0.4f);
    }
    w->angle.y += kSparkleTurn;
    w->scale.x += kSparkleRise;
    if (++w->angle.x >= kSparkleFrames) DestroyTask(task);
}

} // namespace

// Goes through the slots independently. Where the animal's model has a part, the creature takes it
// with chance 0.5; where it has none, the creature's own part is removed with chance 0.2. A child
// is matched against the other set of part models.
void al_absorbparts(Task* task, int32_t kind) {
    PomiRecord* r = al_getrecord(task);
    const bool child = PomiGetU8(r, kPomiType) == kPomiTypeChild;
    for (int32_t slot = 0; slot < kPartSlots; ++slot) {
        const int32_t has = child ? al_partmodelyzo(kind, slot) : al_partmodelzr(kind, slot);
        if (has != 0) {
            if (al_random() < 0.5f) al_setpartvariant(task, slot, kind);
        } else if (al_random() < 0.2f) {
            al_clearpartvariant(task, slot);
            // The body is also kept as a byte in the record, so it is cleared along with the slot.
            if (slot == kBodySlot && r != nullptr) PomiPutU8(r, kPomiBody, 0);
        }
    }
}

namespace {

// Pushes the animal away from the creature and applies its gifts. The caller must make sure that
// both tasks have work.
void Absorbed(Task* task, Task* animal) {
    const VECTOR& a = animal->work->position;
    const VECTOR& c = task->work->position;
    float ux = a.x - c.x;
    float uz = a.z - c.z;
    const float len = std::sqrt(ux * ux + uz * uz);
    // With both at the same spot there is no direction and the animal goes straight up. Otherwise
    // an offset of 3 and 4 has length 5 and gives the velocity 0.24, 0.85, 0.32.
    if (len > 0.0f) {
        ux /= len;
        uz /= len;
    }
    al_setanimalreleased(animal, 1);
    const VECTOR v{0.4f * ux, 0.85f, 0.4f * uz};
    al_setvelocity(animal, &v);
    AnimalView view{};
    // Comes after the release and the push, so an animal that gives nothing is let go as well.
    if (!al_getanimalview(animal, &view) || view.kind >= kTakenKinds) return;
    const int32_t k = view.kind;
    al_setanimalzr(task, k);
    al_absorbparts(task, k);
    if (al_random() < 0.2f) PomiPutU8(al_getrecord(task), kPomiIconStyle, 0);
    al_addhappiness(task, 1);
    al_absorbaxes(task, k);
    al_gainskills(task, kSkillRowAnimal, k, 0);
}

} // namespace

int32_t al_checkanimal(Task* task) {
    // Only the two animal routines block this test, so eating or sleeping does not, unlike with
    // fruit and hats.
    return React(task, kKeySmallAnimal, al_bhvgoanimal, al_bhvabsorb, al_bhvgoanimal, nullptr);
}
int32_t al_checkfruit(Task* task) {
    return React(task, kKeyFruit, al_bhvtakefruit, al_bhveat, al_bhvsleep, al_bhvtakefruit);
}
int32_t al_checkhat(Task* task) {
    return React(task, kKeyHeadItem, al_bhvtakehat, al_bhveat, al_bhvsleep, al_bhvtakehat);
}

// Shifts one axis by a step that is twice as large for a child. Kinds 0 to 11 go in threes to a
// fixed axis and direction: kind 4 gives a child +0.1 on swimfly, kind 7 gives an adult -0.05 on
// runpower. Kinds 12 to 14 draw one of the four shifts with equal chance, and others change
// nothing.
void al_absorbaxes(Task* task, int32_t kind) {
    const float s =
        PomiGetU8(al_getrecord(task), kPomiType) == kPomiTypeChild ? kChildAxisStep : kAdultAxisStep;
    if (kind < 0 || kind >= kTakenKinds) return;
    if (kind <= 2) {
        al_addswimfly(task, -s);
    } else if (kind <= 5) {
        al_addswimfly(task, s);
    } else if (kind <= 8) {
        al_addrunpower(task, -s);
    } else if (kind <= 11) {
        al_addrunpower(task, s);
    } else {
        const float r = al_random();
        if (r < 0.25f)
            al_addrunpower(task, s);
        else if (r < 0.5f)
            al_addrunpower(task, -s);
        else if (r < 0.75f)
            al_addswimfly(task, s);
        else
            al_addswimfly(task, -s);
    }
}

Task* al_createsparkle(Task* task) {
    if (task == nullptr) return nullptr;
    Task* s = CreateChildTask(kTaskFlagTaskWork, SparkleExec, task);
    // Made as a child so that SparkleExec can follow the creature through the parent pointer. The
    // result may be null or a task without work.
    if (s == nullptr || s->work == nullptr) return s;
    s->work->angle.x = 0;
    s->work->angle.y = 0;
    s->work->scale.x = 0.0f;
    return s;
}

int32_t al_bhvgoanimal(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 205, 15);
        w->bhv.mode = kBhvRunning;
    }
    if (al_turntotarget(task, kTurnFast) > kAnimalFacing) return kBhvContinue;
    Task* animal = Touching(task, kKeySmallAnimal);
    // The turn can take many calls, so contact and slot are checked again before the animal is
    // taken.
    if (animal == nullptr || al_isslotbusy(animal) != 0) return kBhvNext;
    // The player has to let go before the creature pairs with the animal.
    DropPlayerHeldObject(0);
    al_holdpartner(task, animal);
    al_setbehavior(task, al_bhvabsorb);
    return kBhvContinue;
}

int32_t al_bhvabsorb(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    if (b.mode == kAbsorbStart) {
        al_setmotion(task, 206, 0);
        b.tally = 90 + static_cast<int32_t>(al_random() * 200.0f);
        al_pomisound(task, 604);
        al_createsparkle(task);
        al_openstatuspanel(task);
        b.mode = kAbsorbHug;
    }
    if (b.mode == kAbsorbHug) {
        // Holding is renewed on each call of the hug; when it fails the routine ends without any
        // gain.
        if (al_holdobject(task) == 0) return kBhvNext;
        if (al_ismotionend(task) == 0) return kBhvContinue;
        al_setmotion(task, 207, 0);
        al_pomisound(task, 605);
        // The mode moves on before the gains are applied, so they are given once per hug.
        b.mode = kAbsorbDone;
        Task* animal = al_getpartner(task);
        // Needs the partner, so it runs before al_unpair, and while the status panel is still
        // open.
        if (animal != nullptr && animal->work != nullptr) Absorbed(task, animal);
        al_endstatuspanel(task);
        al_unpair(task);
        return kBhvContinue;
    }
    return al_ismotionlooped(task) != 0 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvtakefruit(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (!FacingItem(task, w)) return kBhvContinue;
    Task* fruit = Touching(task, kKeyFruit);
    if (fruit != nullptr) {
        // A busy fruit is waited for without using up the timer.
        if (al_isslotbusy(fruit) != 0) return kBhvContinue;
        al_pomisound(task, 603);
        DropPlayerHeldObject(0);
        al_holdpartner(task, fruit);
        al_setbehavior(task, al_bhveat);
        al_openstatuspanel(task);
        al_pomisound(task, al_random() < 0.5f ? 1181 : 1158);
        return kBhvContinue;
    }
    // Reached only while facing the spot with no fruit in touch; after 60 such calls the next one
    // gives up.
    if (w->bhv.timer-- <= 0) {
        al_pomisound(task, al_random() < 0.5f ? 1186 : 1160);
        return kBhvNext;
    }
    return kBhvContinue;
}

// Works from the sight lists as last filled and leaves a fruit that is already linked elsewhere.
// The link made here is what al_bhvpickup later reads to find the fruit, and the queue order puts
// standing up and walking before picking up and eating.
int32_t al_bhvfetchfruit(Task* task) {
    Task* fruit = al_getnearestobject3task(task);
    if (fruit == nullptr || al_islinkedelsewhere(task, fruit) != 0) return kBhvNext;
    al_linkobject(task, fruit);
    al_setbehavior(task, al_bhvgetup);
    al_queuebehavior(task, al_bhvnotice);
    al_queuebehavior(task, al_bhvgotolinked);
    al_queuebehavior(task, al_bhvpickup);
    al_queuebehavior(task, al_bhveat);
    return kBhvContinue;
}

int32_t al_bhvpickup(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    if (b.mode == kPickupStart) {
        al_setmotion(task, 191, 0);
        al_pomisound(task, 601, 0);
        b.mode = kPickupReach;
        b.limit = kPickupLimit;
    }
    if (b.mode == kPickupReach && al_ismotionend(task) != 0) {
        Task* linked = al_getlinkedtask(task);
        // Checked again because another creature may have got the fruit on the way. In that case
        // the mode stays at kPickupReach and the test is repeated until the limit runs out.
        if (linked != nullptr && al_islinkedelsewhere(task, linked) == 0) {
            al_holdpartner(task, linked);
            b.mode = kPickupHold;
            b.timer = 0;
            b.tally = 0;
        }
    } else if (b.mode == kPickupHold) {
        al_holdobject(task);
        if (al_ismotionend(task) != 0) return kBhvNext;
    }
    // The limit covers all modes: the 1800th call gives up with kBhvIdle instead of the kBhvNext
    // of a finished pickup.
    if (--b.limit < 1) return kBhvIdle;
    return kBhvContinue;
}

int32_t al_bhvtakehat(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (!FacingItem(task, w)) return kBhvContinue;
    Task* hat = Touching(task, kKeyHeadItem);
    if (hat != nullptr) {
        if (al_isslotbusy(hat) != 0) return kBhvContinue;
        DropPlayerHeldObject(0);
        al_holdpartner(task, hat);
        al_setbehavior(task, al_bhvlookathat);
        // A hat is worn only if one of the two animals has been met and the head byte is still 0.
        // The choice is made now but queued, so it runs after the look at the hat. al_hatchoice
        // repeats this rule, so change both together.
        const bool wears =
            (al_metanimalzr(task, kHatAnimalZr) != 0 || al_metanimalyzo(task, kHatAnimalYzo) != 0) &&
            PomiGetU8(al_getrecord(task), kPomiHead) == 0;
        al_queuebehavior(task, wears ? al_bhvwearhat : al_bhvdiscardhat);
        return kBhvContinue;
    }
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

PomiRoutine al_hatchoice(Task* task) {
    const bool wears =
        (al_metanimalzr(task, kHatAnimalZr) != 0 || al_metanimalyzo(task, kHatAnimalYzo) != 0) &&
        PomiGetU8(al_getrecord(task), kPomiHead) == 0;
    return wears ? al_bhvwearhat : al_bhvdiscardhat;
}

int32_t al_bhvlookathat(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 193, 35);
        al_setemotionicon(task, kIconQuestion, 120);
        // Looks for 120 to 180 calls, or until the hat can no longer be held.
        w->bhv.timer = 120 + static_cast<int32_t>(al_random() * 61.0f);
        w->bhv.mode = kBhvRunning;
    }
    if (al_holdobject(task) == 0) return kBhvNext;
    return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
}

int32_t al_bhvwearhat(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 202, 35);
        al_setemotionicon(task, kIconExclaim, 120);
        w->bhv.mode = kBhvRunning;
    }
    if (al_holdobject(task) == 0) return kBhvNext;
    if (al_ismotionlooped(task) != 0) {
        Task* hat = al_getpartner(task);
        if (hat != nullptr) {
            // The item index is read from the hat, so this comes before its record is cleared and
            // the task destroyed. The pairing is undone before the destruction so that the
            // creature is not left paired with a dead task.
            al_setheadbyte(task, al_getitemindex(hat));
            if (auto* r = static_cast<ObjectRecord*>(al_getobjectdata(hat))) al_clearobjectrecord(r);
            al_releaseobjectrecord(hat);
            al_unpair(task);
            DestroyTask(hat);
        }
        // There is no kBhvNext here; from now on the routine can end only through the
        // al_holdobject test above.
        al_setmotionlink(task, 203, 35);
    }
    return kBhvContinue;
}

int32_t al_bhvdiscardhat(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotionlink(task, 204, 35);
        w->bhv.mode = kBhvRunning;
    }
    if (al_holdobject(task) == 0) return kBhvNext;
    if (al_ismotionend(task) != 0) {
        // The hat is found through the pairing, so it gets its velocity before al_unpair.
        if (Task* hat = al_getpartner(task)) ThrowOff(task, hat, task->work->angle.y + kThrowTurn);
        al_unpair(task);
        return kBhvNext;
    }
    return kBhvContinue;
}
