/*
 * Runs the garden's fruit and hats as one kind of task, from creation to being held, eaten or
 * worn. CreateItem builds the task, then al_createfruit or al_createhat ties it to its record and
 * slot. Each frame ItemExec steps a mode machine, saves the position, registers collision and
 * draws. A new item falls, rolls until it has been slow for long enough, then lies still; the
 * player's held flag or a busy slot takes it out of rolling or lying. Modes change through
 * SetMode, so each new mode does its setup on the following step.
 */
#include "garden/items.h"

#include "characters/dunmo.h"
#include "characters/kipoclear.h"
#include "characters/lirra.h"
#include "characters/q408.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/objphysics.h"
#include "content/marketscenery.h"
#include "gameheap.h"
#include "garden/gardendraw.h"
#include "garden/gardenfile.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/gardentask.h"
#include "garden/genes.h"
#include "garden/heldobjects.h"
#include "garden/pomirecord.h"
#include "garden/population.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kItemCategories = 11;
constexpr int32_t kItemLevel = 4;
constexpr uint32_t kCollisionKind = 5;
constexpr int32_t kPhysicsType = 4;
constexpr uint8_t kWeightClass = 4;
constexpr uint16_t kLiftable = 0x240;
// Only read here: the modes learn of a grab or a release by testing this bit through HeldByPlayer.
constexpr uint16_t kHeldByPlayer = 0x1000;
constexpr uint16_t kPutDown = 0x8;
constexpr int32_t kBlendSource = 8;
constexpr int32_t kBlendDest = 6;
constexpr uint32_t kTouchedDrawFlags = 0x2400;
constexpr int32_t kTouchKey = 150;
constexpr float kGroundMark = 0.24f;
constexpr float kStillSpeed = 0.01f;
// The falling step counts before it compares, so a fruit starts rolling after its 22nd falling
// step and a hat after its 12th.
constexpr int32_t kFruitFallFrames = 22;
constexpr int32_t kHatFallFrames = 12;
constexpr int32_t kFruitStillFrames = 32;
constexpr int32_t kHatStillFrames = 12;
constexpr int32_t kChewFrames = 180;
constexpr uint16_t kSignalChewing = 2;
constexpr uint16_t kSignalEaten = 4;
constexpr uint16_t kSignalTaken = 6;

// Character numbers whose put-down mode byte the test reads.
enum : int32_t {
    kCharTorvo = 0,
    kCharKipo = 2,
    kCharDunmo = 3,
    kCharLirra = 5,
    kCharQ408 = 6,
    kCharBrudo = 7,
};

// Item object modes.
enum : uint8_t {
    kItemFalling = 0,
    kItemLying = 1,
    kItemRolling = 2,
    kItemHeld = 3,
    kItemTaken = 4, // being eaten (fruit) or worn (hat)
};

// head has to stay the first member: the task's work pointer is set to head, and Work hands it
// back as an ItemWork.
struct ItemWork {
    TaskWork head;
    uint8_t firstFrame;
    // Shared by modes: falling steps in one, chewing steps in another. SetMode zeroes it, so no
    // count carries over.
    uint16_t counter;
    int32_t index;
    // Bites left in a fruit, which also set its drawn size; 0 for a hat.
    int32_t bites;
    // The player's heading plus the item's, taken on the first held step and used until release.
    int32_t holdValue;
    int32_t still;
    bool fruit;
};

void ItemDestroy(Task* task);

// Looks the work up together with ItemDestroy, the destructor CreateItem gives its tasks, so the
// two must stay in step. The result can be null, and the public getters answer -1 or 0 then.
ItemWork* Work(const Task* task) {
    return WorkWith<ItemWork>(task, ItemDestroy);
}

// Changes the mode but does none of its setup: firstFrame makes the new mode set its shapes when
// it is next stepped.
void SetMode(ItemWork* w, uint8_t mode) {
    w->head.mode = mode;
    w->firstFrame = 1;
    w->counter = 0;
}

void Shapes(ItemWork* w, bool s0, bool s1, bool s2) {
    SwitchShapes(&w->head, s0, s1, s2);
}

void Move(Task* task) {
    al_moveobject(task);
    al_objectphysics(task);
}

bool HeldByPlayer(const ItemWork* w) {
    return (w->head.flags & kHeldByPlayer) != 0;
}

// The held mode shared by fruit and hats; returns 1 when it left the mode.
void HeldStep(Task* task, ItemWork* w) {
    const int32_t player = al_playerheading();
    if (w->firstFrame != 0) {
        w->firstFrame = 0;
        Shapes(w, false, false, true);
        w->holdValue = player + w->head.angle.y;
        al_unpair(task);
    }
    // The sum of headings stays fixed while held. With the player at 0x1000 and the item at 0x0800
    // it is 0x1800; when the player turns to 0x3000, the item's angle becomes -0x1800.
    if (HeldByPlayer(w)) {
        w->head.angle.y = w->holdValue - player;
        al_objectphysics(task);
        return;
    }
    GardenMoveWork* m = al_getmovework(task);
    // Released with a busy slot, the item is handed over instead of thrown. The happiness point
    // needs a fruit with all its bites, so handing over a partly eaten one gives none.
    if (al_isslotbusy(task) != 0) {
        Task* eater = al_getpartnerkind(task, 0);
        if (w->fruit && w->bites == kFruitBites && eater != nullptr) al_addhappiness(eater, 1);
        SetMode(w, kItemTaken);
        return;
    }
    if (m == nullptr) return;
    m->accel = VECTOR{};
    if (al_isputdown() != 0) {
        m->velocity = VECTOR{};
        w->head.flags |= kPutDown;
    } else {
        // A throw: the item is raised one unit at once and gets 0.87 upward. The horizontal speed
        // is 1.2 for every heading, since sine and cosine of the same angle share it out.
        const int32_t h = 0x4000 - player;
        w->head.angle.y = h;
        w->head.position.y += 1.0f;
        m->velocity = VECTOR{hxSin(h) * 1.2f, 0.87f, hxCos(h) * 1.2f};
    }
    SetMode(w, kItemRolling);
}

// The record is found through the task, so it is cleared before the task lets go of it.
void RecordClearAndDetach(Task* task) {
    if (auto* r = static_cast<ObjectRecord*>(al_getobjectdata(task))) al_clearobjectrecord(r);
    al_releaseobjectrecord(task);
}

void FruitEaten(Task* task, ItemWork* w) {
    if (w->firstFrame != 0) {
        w->firstFrame = 0;
        Shapes(w, true, false, false);
        w->counter = 0;
    }
    Task* eater = al_getpartner(task);
    if (al_takesignal(task) == kSignalChewing) {
        // Only steps that take the chewing signal count; the others leave the count as it is. From
        // 0, 181 such steps bring it to 181, and the 182nd takes the bite and starts again.
        if (w->counter > kChewFrames) {
            w->counter = 0;
            --w->bites;
            const int32_t last = w->bites <= 0 ? 1 : 0;
            if (eater != nullptr) al_fruitbite(eater, w->index, last);
            // Shape 1 and the slot's B value shrink together: 2 bites left give 1.0, 1 bite left
            // gives 0.5.
            if (CollisionShape* s = GetCollisionShape(&w->head, 1)) s->a = float(w->bites) * 0.5f;
            al_setslotvalueB(task, float(w->bites) * 0.5f);
            // Stored at every bite, so a fruit created again from this record goes on with the
            // bites that were left.
            if (auto* r = static_cast<ObjectRecord*>(al_getobjectdata(task)))
                ObjectPut(r, kObjectBites, static_cast<int16_t>(w->bites));
            if (w->bites <= 0) {
                if (eater != nullptr) {
                    // These extras come with the last bite only. Items 5 and 6 move the alignment
                    // by equal amounts in opposite directions.
                    if (w->index == 5) al_addalignment(eater, 0.15f);
                    if (w->index == 6) al_addalignment(eater, -0.15f);
                    if (w->index == 10) al_addparam(eater, kParamBreed, 10000);
                    al_sendsignal(task, kSignalEaten);
                }
                RecordClearAndDetach(task);
                DestroyTask(task);
                // Leaves at once, because the code below would go on using a task that has just
                // been destroyed.
                return;
            }
        } else {
            ++w->counter;
        }
    }
    if (HeldByPlayer(w)) {
        // Sent before al_unpair, while the fruit is still paired with its eater.
        al_sendsignal(task, kSignalTaken);
        al_unpair(task);
        SetMode(w, kItemHeld);
        return;
    }
    if (al_followholder(task) == 0) SetMode(w, kItemRolling);
}

// Nothing is counted or signalled here: a worn hat follows its holder until the player takes it or
// al_followholder returns 0.
void HatWorn(Task* task, ItemWork* w) {
    if (w->firstFrame != 0) {
        w->firstFrame = 0;
        Shapes(w, true, false, false);
    }
    if (HeldByPlayer(w)) {
        al_unpair(task);
        SetMode(w, kItemHeld);
        return;
    }
    if (al_followholder(task) == 0) SetMode(w, kItemRolling);
}

void ItemStep(Task* task, ItemWork* w) {
    const bool fruit = w->fruit;
    switch (w->head.mode) {
    // The held flag and the slot are not read in this mode, so a grab takes effect only once the
    // item rolls.
    case kItemFalling:
        if (w->firstFrame != 0) {
            w->firstFrame = 0;
            Shapes(w, false, false, false);
        }
        Move(task);
        if (++w->counter >= (fruit ? kFruitFallFrames : kHatFallFrames)) SetMode(w, kItemRolling);
        break;
    case kItemLying:
        if (w->firstFrame != 0) {
            w->firstFrame = 0;
            Shapes(w, true, true, false);
        }
        if (HeldByPlayer(w))
            SetMode(w, kItemHeld);
        else if (IsCollisionPushed(&w->head) != 0) {
            SetMode(w, kItemRolling);
            w->still = 0;
        } else if (al_isslotbusy(task) != 0)
            SetMode(w, kItemTaken);
        break;
    case kItemRolling: {
        if (w->firstFrame != 0) {
            w->firstFrame = 0;
            Shapes(w, true, true, false);
            w->still = 0;
        }
        al_floatup(task, fruit ? 2.5f : 1.5f);
        GardenMoveWork* m = al_getmovework(task);
        // Height speed is ignored. On the ground, x and z of 0.006 each give about 0.0085 and
        // count as slow; 0.008 each give about 0.0113 and do not.
        if (m != nullptr && (m->flags & kMoveOnGround) != 0 &&
            std::sqrt(m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z) < kStillSpeed) {
            if (++w->still >= (fruit ? kFruitStillFrames : kHatStillFrames)) {
                // Stops the item for good: this step skips Move, and the lying mode never calls
                // it, so leftover speed would only return at the next roll.
                m->velocity = VECTOR{};
                m->accel = VECTOR{};
                SetMode(w, kItemLying);
                break;
            }
        } else if (fruit) {
            // A hat counts its slow frames since it began rolling; a fruit wants them in a row.
            w->still = 0;
        }
        // The player is asked before the slot, so a grab wins when both apply in the same step.
        if (HeldByPlayer(w)) {
            SetMode(w, kItemHeld);
            break;
        }
        if (al_isslotbusy(task) != 0) {
            SetMode(w, kItemTaken);
            break;
        }
        Move(task);
        break;
    }
    case kItemHeld:
        HeldStep(task, w);
        break;
    case kItemTaken:
        if (fruit)
            FruitEaten(task, w);
        else
            HatWorn(task, w);
        break;
    default:
        SetMode(w, kItemRolling);
        break;
    }
}

void ItemExec(Task* task) {
    ItemWork* w = Work(task);
    if (w == nullptr) return;
    ItemStep(task, w);
    // The last bite destroys the task inside the step; nothing after this may run for a task that
    // is about to be freed.
    if (task->exec == FreeTask) return;
    al_savepos(task);
    RegisterTaskCollision(task);
    if (task->display != nullptr) task->display(task);
    al_addgroundmark(&w->head.position, kGroundMark);
}

// Leaves one matrix pushed, so the caller must pop it. Both display functions do their early
// returns before calling this.
void BeginDraw(Task* task, const ItemWork* w) {
    // Our box models carry their colours; the list is set only once it is there.
    if (TexListNotReady(al_commontexlist()) == 0) SetTexList(al_commontexlist());
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDest);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->head.position.x, w->head.position.y, w->head.position.z);
    (void)task;
}

// Adds the touched flags for this one draw and puts the saved ones back, so they don't spread to
// later objects.
void DrawTouched(Task* task, const OBJECT* object) {
    const uint32_t saved = hxGetControlFlags();
    const bool touched = al_findhit(task, 1, kTouchKey) != nullptr;
    if (touched) hxSetControlFlags(saved | kTouchedDrawFlags);
    DrawObject(object);
    if (touched) hxSetControlFlags(saved);
}

void FruitDisplay(Task* task) {
    const ItemWork* w = Work(task);
    if (w == nullptr || DrawsSkipped() || al_isinview2(task, 2.5f, 0.0f) == 0) return;
    BeginDraw(task, w);
    // The scale follows the bites: 3 left give 1.2, then 0.96 after the common 0.8, and 1 left
    // gives 0.48. Item 9 is reduced once more, to 0.768 at 3 bites.
    float c = 0.3f * float(w->bites) + 0.3f;
    if (w->index == 9) c *= 0.8f;
    c *= 0.8f;
    // On the ground the lift grows with the scale: 0.96 gives 1.328. A held fruit uses a fixed
    // 0.4.
    hxTranslate(nullptr, 0.0f, HeldByPlayer(w) ? 0.4f : c * 0.55f + 0.8f, 0.0f);
    if (w->bites > 0) {
        hxRotateY(nullptr, w->head.angle.y);
        hxScale(nullptr, c, c, c);
        DrawTouched(task,
                    w->index == kTreeFruitItem ? GardenTreeFruitModel(false) : GardenItemModel(w->index));
    }
    hxPopMatrix1();
    al_drawblob(task, 0.3f, 1.0f, 0.5f);
}

void HatDisplay(Task* task) {
    const ItemWork* w = Work(task);
    if (w == nullptr || DrawsSkipped() || al_isinview2(task, 2.5f, 0.0f) == 0) return;
    BeginDraw(task, w);
    if (HeldByPlayer(w)) hxTranslate(nullptr, 0.0f, -0.35f, 0.0f);
    hxRotateY(nullptr, w->head.angle.y);
    if (w->index >= kShellHatFirst) {
        // Adds to the held offset above: a held shell hat ends up 0.05 higher than its position,
        // one on the ground 0.4.
        hxTranslate(nullptr, 0.0f, 0.4f, 0.0f);
        const uint32_t saved = hxGetControlFlags();
        const bool touched = al_findhit(task, 1, kTouchKey) != nullptr;
        if (touched) hxSetControlFlags(saved | kTouchedDrawFlags);
        // The colour number counts from the first shell hat, which gets 0.
        al_drawmodelcolor(MarketShellModel(), w->index - kShellHatFirst);
        if (touched) hxSetControlFlags(saved);
    } else {
        DrawTouched(task, GardenHatModel(w->index));
    }
    hxPopMatrix1();
    al_drawblob(task, 0.4f, 1.0f, 0.5f);
}

void ItemDestroy(Task* task) {
    al_leaveslot(task);
}

Task* CreateItem(bool fruit, int32_t index, const VECTOR* pos, int32_t heading, const VECTOR* speed) {
    Task* task = CreateTask(kTaskFlagWork3, kItemLevel, ItemExec);
    if (task == nullptr) return nullptr;
    // Zeroed memory matters: without a position the item starts at the origin, and the counters
    // start at 0.
    auto* w = static_cast<ItemWork*>(GameCalloc(1, sizeof(ItemWork)));
    if (w == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work = &w->head;
    task->destructor = ItemDestroy;
    task->display = fruit ? FruitDisplay : HatDisplay;
    w->fruit = fruit;
    w->index = index;
    w->bites = fruit ? kFruitBites : 0;
    if (pos != nullptr) w->head.position = *pos;
    w->head.angle.y = heading;
    CreateCollision(task, fruit ? FruitShapes() : HatShapes(), kItemShapeCount, kCollisionKind);
    GardenMoveWork* m = al_allocmovework(task);
    if (m == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    m->gravity = -0.05f;
    m->groundBounce = fruit ? 0.65f : 0.8f;
    m->groundFriction = 0.7f;
    if (fruit) m->probeHeight = 3.0f;
    if (speed != nullptr) m->velocity = *speed;
    al_savepos(task);
    MotionWork scratch{};
    InitMoveObject(&w->head, &scratch, kPhysicsType);
    w->head.id = kWeightClass;
    w->head.flags |= kLiftable;
    SetMode(w, kItemFalling);
    return task;
}

} // namespace

// Null for a category outside 0 to 10, a negative index, a category without a table or an index
// past its end.
const ItemEntry* al_getitemdata(int32_t category, int32_t index) {
    if (category < 0 || category >= kItemCategories || index < 0) return nullptr;
    int32_t count = 0;
    const ItemEntry* table = GardenItemTable(category, &count);
    return table != nullptr && index < count ? &table[index] : nullptr;
}

Task* al_createfruit(int32_t index, const VECTOR* pos, int32_t heading, const VECTOR* speed,
                     ObjectRecord* record) {
    Task* task = CreateItem(true, index, pos, heading, speed);
    if (task == nullptr) return nullptr;
    ItemWork* w = Work(task);
    if (record != nullptr) {
        // An id of -1 marks an unused record, which gets a full set of bites; any other keeps its
        // own. The test must come before the id is written, or every record would look used.
        if (ObjectGet(record, kObjectId) == -1) ObjectPut(record, kObjectBites, kFruitBites);
        ObjectPut(record, kObjectId, static_cast<int16_t>(index));
        w->bites = ObjectGet(record, kObjectBites);
    }
    al_enterslot(kItemFruit, task, index, record);
    al_setslotvalueA(task, 1.0f);
    al_setslotvalueB(task, 2.0f);
    return task;
}

Task* al_createhat(int32_t index, const VECTOR* pos, int32_t heading, const VECTOR* speed,
                   ObjectRecord* record) {
    Task* task = CreateItem(false, index, pos, heading, speed);
    if (task == nullptr) return nullptr;
    if (record != nullptr) ObjectPut(record, kObjectId, static_cast<int16_t>(index));
    // The slot gets 0 instead of the hat's index, which is kept in the work and the record.
    al_enterslot(kItemHat, task, 0, record);
    al_setslotvalueA(task, 0.0f);
    al_setslotvalueB(task, 1.4f);
    return task;
}

int32_t al_getitemindex(const Task* task) {
    const ItemWork* w = Work(task);
    return w != nullptr ? w->index : -1;
}

int32_t al_getfruitbites(const Task* task) {
    const ItemWork* w = Work(task);
    return w != nullptr && w->fruit ? w->bites : 0;
}

// Does nothing for a creature without a record. A child grows four times as much per bite as the
// others and alone gains maximum life; both gain 3 life and skills.
void al_fruitbite(Task* creature, int32_t index, int32_t last) {
    const PomiRecord* r = al_getrecord(creature);
    if (r == nullptr) return;
    if (PomiGetU8(r, kPomiType) == kPomiTypeChild) {
        al_addgrowth(creature, 0.005f);
        al_addlife(creature, 3);
        al_addlifemax(creature, 5);
    } else {
        al_addgrowth(creature, 0.00125f);
        al_addlife(creature, 3);
    }
    al_gainskills(creature, kItemFruit, index, last);
}

// Tells HeldStep whether a release is a put-down (1) or a throw (0). Each character keeps this
// state behind a different mode test; no player or an unlisted character gives 0.
int32_t al_isputdown() {
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 0;
    switch (CharacterIdOf(p)) {
    case kCharTorvo:
    case kCharKipo:
        return IsModeByte22(reinterpret_cast<const uint8_t*>(p)) != 0 ? 1 : 0;
    case kCharDunmo:
        return IsModeByte28(p) != 0 ? 1 : 0;
    case kCharLirra:
        return IsModeByte24(p) ? 1 : 0;
    case kCharQ408:
    case kCharBrudo:
        return IsModeByte16(p) != 0 ? 1 : 0;
    default:
        return 0;
    }
}

int32_t al_playerheading() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? p->angle.y : 0;
}
