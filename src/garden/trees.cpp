/*
 * Runs each fruit tree as a task whose lasting state is an 8-byte record in the garden block.
 * al_createtree turns a record into live work, and al_treeexec then takes each frame in a fixed
 * order: water hit, slow period tick, shake, fruit, sway, store, draw, collision. The shake comes
 * before the fruit and the sway because its strength, direction and edge feed both, and the draw's
 * tilt as well. The record is borrowed, not owned, so it must stay valid as long as the task
 * lives.
 */
#include "garden/trees.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/gardenobjects.h"
#include "gameheap.h"
#include "garden/gardendata.h"
#include "garden/gardendraw.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "garden/gardentask.h"
#include "garden/genes.h"
#include "garden/items.h"
#include "garden/population.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTreeLevel = 2;
constexpr uint32_t kCollisionKind = 5;
constexpr int32_t kTreeSlotKind = 5;
constexpr int32_t kOtherTreeSlotKind = 4;
constexpr int32_t kPhysicsType = 7;
constexpr uint8_t kKindSeed = 0;
constexpr uint8_t kKindGarden = 8;
constexpr uint8_t kStateRead0 = 4;
constexpr int32_t kRecordBytes = 8;
constexpr int32_t kGardenRecordBytes = 40;
// The timer counts up for 101 frames and Period runs on the next one, so a period lasts 102
// frames.
constexpr int32_t kPeriodLimit = 100;
constexpr int32_t kWaterLoss = 14;
constexpr int32_t kWaterFull = 10000;
constexpr int32_t kThirstyBelow = 6000;
constexpr float kFruitGrowth = 0.000006f;
constexpr float kFruitMax = 2.0f;
constexpr float kRipe = 0.9f;
constexpr int32_t kWaterKey = 173;
constexpr float kPlaceDrop = 1.1f;
constexpr float kFruitHang = 1.8f;

// Shapes by state.
constexpr int32_t kGrownShapes[] = {0, 1, 2, 7};
constexpr int32_t kThirstShapes[] = {4, 5};

// The first index is the garden (stage less kGardenStageQM), the second the tree's place.
// al_createtree lowers y by 1.1, so a 3 here becomes 1.9.
constexpr VECTOR kPlaces[3][kTreesPerGarden] = {
    {{66, 3, 15}, {111, 3, 9}, {92, 3, 60}, {111, 3, 127}, {175, 3, 36}},
    {{-105, 16, -121}, {52, 0, -229}, {45, 14, -87}, {175, 2.8f, 58}, {-146, 8, 154}},
    {{309, 15, 12}, {79, 7.4f, -49}, {178, 13.2f, 134}, {-97, 1.7f, 259}, {-126, 10, 119.2f}},
};

// The size is what is drawn and stored; the target is what watering raises, and the size catches
// up with it in steps. At zero or below nothing is drawn. The countdown is in shake edges, not
// frames.
struct TreeFruit {
    float size;
    float target;
    int32_t countdown;
    VECTOR world;
};

// The task's work pointer holds the address of head, so head has to stay the first member. The
// memory comes zeroed, which is the wanted start for the timer, the thirst flag and the shake
// state.
struct TreeWork {
    TaskWork head;
    uint16_t mode;
    uint8_t withered;
    uint16_t timer;
    int32_t heading;
    uint8_t kind;
    uint8_t state;
    float growth;
    int32_t health;
    int32_t water;
    int32_t nibble;
    TreeFruit fruit[kTreeFruitCount];
    int32_t thirsty;
    int32_t watered;
    int32_t phaseA;
    float ampA;
    int32_t phaseB;
    float ampB;
    int32_t shaken;
    int32_t shakeEdge;
    int32_t shakeEdges;
    float strength;
    int32_t tilt;
    int32_t tiltDir;
    int32_t eased;
    int32_t stage;
    uint8_t* record;
};

void TreeFree(Task* task);

TreeWork* Work(const Task* task) {
    return WorkWith<TreeWork>(task, TreeFree);
}

// A draw of 0.5 gives 11 + 7 = 18 shake edges.
int32_t Countdown() {
    return 11 + static_cast<int32_t>(al_random() * 14.0f);
}

void Enable(TreeWork* w, const int32_t* shapes, size_t n) {
    for (size_t i = 0; i < n; ++i)
        EnableCollisionShape(&w->head, shapes[i]);
}

void SetThirst(TreeWork* w, bool on) {
    for (int32_t s : kThirstShapes) {
        if (on)
            EnableCollisionShape(&w->head, s);
        else
            DisableCollisionShape(&w->head, s);
    }
}

// Shared by grown and garden trees. The fruit bytes are signed fiftieths: 45 gives 0.9, while 0xF6
// is -10 and gives -0.2, a fruit that does not show yet.
void GrownSetup(Task* task, TreeWork* w) {
    Enable(w, kGrownShapes, std::size(kGrownShapes));
    w->growth = 1.0f;
    for (int32_t i = 0; i < kTreeFruitCount; ++i) {
        w->fruit[i].size = float(static_cast<int8_t>(w->record[4 + i])) * 0.02f;
        w->fruit[i].target = w->fruit[i].size;
        w->fruit[i].countdown = Countdown();
    }
    MotionWork* m = task->motionWork;
    if (m != nullptr) InitMoveObject(&w->head, m, kPhysicsType);
    w->mode = kTreeModeGrown;
}

// The slot is not emptied: it restarts at or below zero and grows again, while a separate fruit
// object takes over the fall. The random draws come from one sequence, so adding or moving one
// changes the values drawn after it.
void DropFruit(Task* task, TreeWork* w, int32_t n) {
    TreeFruit& f = w->fruit[n];
    f.countdown = Countdown();
    f.size = f.target = -0.3f * al_random();
    VECTOR at;
    al_getfruitpos(task, n, &at);
    const float r1 = al_random();
    const float r2 = al_random();
    // The fruit leaves along the tilt direction at 0.03, plus a scatter on each axis that is zero
    // for a draw of 0.5. The flip below reverses the whole direction.
    VECTOR v{hxSin(w->tiltDir) * 0.03f + (0.5f - r1) * 0.01f, 0.0f,
             hxCos(w->tiltDir) * 0.03f + (0.5f - r2) * 0.01f};
    if (al_random() < 0.5f) {
        v.x = -v.x;
        v.z = -v.z;
    }
    const int32_t heading = static_cast<int32_t>(al_random() * 65536.0f);
    al_createfruit(kTreeFruitItem, &at, heading, &v, al_findfreeitemslot(kItemFruit));
}

// The health loss depends on the water before this period's own loss: 5001 costs 1, 5000 costs 2
// and 2000 costs 3.
void Period(TreeWork* w) {
    w->health -= w->water > 5000 ? 1 : w->water > 2000 ? 2 : 3;
    w->water = std::max(0, w->water - kWaterLoss);
    // A garden tree loses health too but is not tested here, so it cannot wither. Going back to
    // the seed state stops the fruit, and the stored record makes the tree a seed when it is next
    // created.
    if (w->state == kTreeGrown && w->health < 1) {
        w->state = kTreeSeed;
        w->mode = kTreeModeWithering;
        w->health = 0;
        w->withered = 0;
    }
    // From full water this is reached after 286 periods (10000 - 286 x 14 = 5996). The flag keeps
    // the shapes from being enabled again every period.
    if (w->water < kThirstyBelow && w->thirsty == 0) {
        w->thirsty = 1;
        SetThirst(w, true);
    }
}

// Takes the move work's speed and push together as a bump and then zeroes both, so a bump counts
// for one frame unless something pushes again.
void Shake(Task* task, TreeWork* w) {
    MotionWork* m = task->motionWork;
    VECTOR v{};
    if (m != nullptr) v = VECTOR{m->speed.x + m->push.x, m->speed.y + m->push.y, m->speed.z + m->push.z};
    const float s = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    w->strength = s;
    if (s < 0.01f) w->eased += std::clamp(-w->eased, -1024, 1024);
    // Six degrees of lean per unit of speed, in units of 65536 to the turn: speed 1 gives 1092.
    w->tilt = static_cast<int32_t>(s * 6.0f * 65536.0f / 360.0f);
    // Turned so that hxSin gives the x part and hxCos the z part, as DropFruit expects: a push
    // along +x has an atan2 of 0 and yields 0x4000.
    w->tiltDir = 0x4000 - hxRadiansToAngle(std::atan2(v.z, v.x));
    if (m != nullptr) {
        m->speed = VECTOR{};
        m->push = VECTOR{};
    }
    // Two thresholds keep a speed that hovers around one value from counting over and over. Speeds
    // of 0, 1.0, 0.5 and 0.05 give an edge at 1.0 and another at 0.05, so a full bump counts
    // twice.
    w->shakeEdge = 0;
    if (w->shaken != 0 && s < 0.1f) {
        w->shaken = 0;
        w->shakeEdge = 1;
    } else if (w->shaken == 0 && s > 0.95f) {
        w->shaken = 1;
        w->shakeEdge = 1;
    }
    w->shakeEdges += w->shakeEdge;
}

void Fruits(Task* task, TreeWork* w) {
    if (w->state != kTreeGrown && w->state != kTreeGarden) return;
    for (int32_t n = 0; n < 2; ++n) {
        TreeFruit& f = w->fruit[n];
        // At either limit the fruit stop growing, but those already ripe can still fall.
        if (al_countlivefruit() < kMostLiveFruit && al_countgardenitems(kItemFruit) < kMostGardenFruit) {
            f.size = std::min(f.size + 2.0f * kFruitGrowth, kFruitMax);
            f.target = std::max(f.target, f.size);
            // Watering lifts the target by 0.6, to 1.0 at most, and the size follows by 0.08 a
            // frame: from -0.3 the target becomes 0.3 and is reached in 8 frames. Without water,
            // growth is 0.000012 a frame.
            if (w->watered != 0 && f.target < 1.0f) f.target = std::min(f.target + 0.6f, 1.0f);
            if (f.target > f.size) f.size = std::min(f.size + 0.08f, kFruitMax);
        }
        if (f.size <= kRipe) continue;
        bool falls = false;
        // The edge is tested first so that the countdown moves on edge frames only. A count of 11
        // runs out on the rising edge of the sixth full bump.
        if (w->shakeEdge != 0 && --f.countdown < 1) falls = true;
        // An overripe fruit can also fall unshaken: 11 frames of each period make a draw, each
        // with a limit of 0.002.
        if (f.size > 1.9f && w->timer % 10 == 1 && al_random() < 0.002f) falls = true;
        if (falls) DropFruit(task, w, n);
    }
}

// Both amplitudes are in degrees; al_drawtree uses A for the branches and B for the fruit. At
// strength 1 from rest, ampB becomes 0.9 x 0.98 = 0.882. A phase step of 1824 makes a full swing
// in about 36 frames.
void Sway(TreeWork* w) {
    const float s = w->strength;
    w->ampB = std::min(w->ampB + s * 0.9f, 14.0f);
    w->phaseB += 1824;
    w->ampB *= 0.98f;
    w->ampA = std::min(w->ampA + s * 0.3f, 6.0f);
    w->phaseA += 1536;
    w->ampA *= 0.986f;
}

int32_t Degrees(float d) {
    return static_cast<int32_t>(d * 65536.0f / 360.0f);
}

void TreeFree(Task* task) {
    al_leaveslot(task);
}

} // namespace

// Records lie garden by garden, five of 8 bytes each: tree 2 of the second garden is 40 + 16 = 56
// bytes past kGardenTrees.
uint8_t* al_treerecord(int32_t stage, int32_t i) {
    if (stage < kGardenStageQM || stage > kGardenStageJD || i < 0 || i >= kTreesPerGarden) return nullptr;
    return al_getgardendata()->bytes + kGardenTrees + size_t(stage - kGardenStageQM) * kGardenRecordBytes +
           size_t(i) * kRecordBytes;
}

Task* al_createtree(int32_t place, uint8_t* record) {
    const int32_t stage = al_getstage();
    if (record == nullptr || stage < kGardenStageQM || stage > kGardenStageJD || place < 0 ||
        place >= kTreesPerGarden)
        return nullptr;
    Task* task = CreateTask(kTaskFlagWork3 | kTaskFlagMotionWork, kTreeLevel, al_treeexec);
    if (task == nullptr) return nullptr;
    auto* w = static_cast<TreeWork*>(GameCalloc(1, sizeof(TreeWork)));
    if (w == nullptr) {
        // TreeFree is not the destructor yet, so this exit does not leave a slot that was never
        // entered.
        FreeTask(task);
        return nullptr;
    }
    task->work = &w->head;
    task->destructor = TreeFree;
    task->display = al_drawtree;
    CreateCollision(task, TreeShapes(), kTreeShapeCount, kCollisionKind);
    for (int32_t s = 0; s < kTreeShapeCount; ++s)
        DisableCollisionShape(&w->head, s);
    al_enterslot(kTreeSlotKind, task, place, record);
    w->record = record;
    w->kind = record[0];
    // The kind overrules the stored state: kind 0 is a seed and kind 8 a garden tree whatever the
    // state byte says. A state without a case below ends as a garden tree.
    w->state = record[1] == kStateRead0 ? uint8_t{kTreeSeed} : record[1];
    if (w->kind == kKindSeed) w->state = kTreeSeed;
    if (w->kind == kKindGarden) w->state = kTreeGarden;
    w->water = record[3] * 100;
    // A byte of 0x53 gives heading 5 x 4096 = 20480 and nibble 3; al_storetree packs the same byte
    // again.
    w->heading = (record[7] >> 4) * 4096;
    w->nibble = record[7] & 0x0F;
    w->head.angle.y = w->heading;
    const VECTOR& p = kPlaces[stage - kGardenStageQM][place];
    w->head.position = VECTOR{p.x, p.y - kPlaceDrop, p.z};
    switch (w->state) {
    case kTreeSeed:
        EnableCollisionShape(&w->head, 3);
        w->mode = kTreeModeSeed;
        break;
    case kTreeSprout:
        EnableCollisionShape(&w->head, 4);
        w->mode = kTreeModeSprout;
        break;
    case kTreeGrowing:
        EnableCollisionShape(&w->head, 6);
        EnableCollisionShape(&w->head, 8);
        w->growth = float(record[2]) * 0.01f;
        w->mode = kTreeModeGrowing;
        break;
    case kTreeGrown:
        GrownSetup(task, w);
        w->health = record[2] * 100;
        break;
    default:
        w->state = kTreeGarden;
        GrownSetup(task, w);
        w->stage = stage;
        w->water = kWaterFull;
        break;
    }
    return task;
}

void al_createtrees() {
    const int32_t stage = al_getstage();
    // Outside the three gardens al_treerecord returns null, which al_createtree refuses.
    for (int32_t i = 0; i < kTreesPerGarden; ++i)
        al_createtree(i, al_treerecord(stage, i));
}

void al_storetree(Task* task) {
    TreeWork* w = Work(task);
    if (w == nullptr || w->record == nullptr) return;
    uint8_t* r = w->record;
    r[0] = w->kind;
    r[1] = w->state;
    // Byte 2 holds growth for a growing tree and health for a grown one; in other states it keeps
    // its old value. Dividing by 100 drops the remainder, so water 9986 is stored as 99 and loads
    // as 9900.
    if (w->state == kTreeGrowing) r[2] = static_cast<uint8_t>(std::clamp(w->growth * 100.0f, 0.0f, 255.0f));
    if (w->state == kTreeGrown) r[2] = static_cast<uint8_t>(std::clamp(w->health / 100, 0, 255));
    r[3] = static_cast<uint8_t>(std::clamp(w->water / 100, 0, 255));
    r[7] = static_cast<uint8_t>(((w->heading >> 8) & 0xF0) | (w->nibble & 0x0F));
    for (int32_t i = 0; i < kTreeFruitCount; ++i)
        r[4 + i] = static_cast<uint8_t>(
            static_cast<int8_t>(std::lround(std::clamp(w->fruit[i].size * 50.0f, -128.0f, 127.0f))));
}

void al_storetrees() {
    const int32_t stage = al_getstage();
    if (stage < kGardenStageQM || stage > kGardenStageJD) return;
    for (int32_t kind : {kOtherTreeSlotKind, kTreeSlotKind})
        for (int32_t n = 0; n < al_getobjectcount(kind); ++n)
            al_storetree(al_getobject(kind, n));
}

// Fruit n hangs at the n-th child node without a model, the same order al_drawtree counts in. Only
// the heading is applied, not the tilt or sway, and a missing node falls back to a point 18 above
// the tree's origin.
void al_getfruitpos(const Task* task, int32_t n, VECTOR* out) {
    const TreeWork* w = Work(task);
    if (w == nullptr || out == nullptr) return;
    const OBJECT* node = GardenTreeModel()->child;
    int32_t k = 0;
    for (; node != nullptr; node = node->sibling) {
        if (node->model != nullptr) continue;
        if (k++ == n) break;
    }
    const VECTOR local = node != nullptr ? node->pos : VECTOR{0.0f, 18.0f, 0.0f};
    const float c = hxCos(w->heading);
    const float s = hxSin(w->heading);
    *out = VECTOR{w->head.position.x + local.x * c + local.z * s, w->head.position.y + local.y - kFruitHang,
                  w->head.position.z - local.x * s + local.z * c};
}

void al_treeexec(Task* task) {
    TreeWork* w = Work(task);
    if (w == nullptr) return;
    // Cleared first, so the flag holds only for a frame with a water hit and Fruits raises the
    // targets on just those frames.
    w->watered = 0;
    if (al_findhit(task, 4, kWaterKey) != nullptr) {
        w->water = kWaterFull;
        SetThirst(w, false);
        w->thirsty = 0;
        w->watered = 1;
    }
    if (w->timer > kPeriodLimit) {
        Period(w);
        w->timer = 0;
    } else {
        ++w->timer;
    }
    Shake(task, w);
    Fruits(task, w);
    Sway(w);
    al_storetree(task);
    if (task->display != nullptr) task->display(task);
    RegisterTaskCollision(task);
}

void al_drawtree(Task* task) {
    const TreeWork* w = Work(task);
    if (w == nullptr || DrawsSkipped()) return;
    const OBJECT* tree = GardenTreeModel();
    // Our box models carry their colours; the list is set only once it is there.
    if (TexListNotReady(al_commontexlist()) == 0) SetTexList(al_commontexlist());
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->head.position.x, w->head.position.y, w->head.position.z);
    // Turning to the tilt direction, leaning, then turning by the difference leans the tree that
    // way without changing its heading: with heading 0x1000 and direction 0x4000 the last turn is
    // -0x3000, and the two add up to 0x1000.
    hxRotateY(nullptr, w->tiltDir);
    hxRotateX(nullptr, w->tilt);
    hxRotateY(nullptr, w->heading - w->tiltDir);
    DrawModel(tree->model);
    int32_t node = 0;
    int32_t fruit = 0;
    for (const OBJECT* c = tree->child; c != nullptr; c = c->sibling, ++node) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, c->pos.x, c->pos.y, c->pos.z);
        const int32_t phase = GardenTreeNodePhase(node);
        if (c->model != nullptr) {
            hxRotateX(nullptr, Degrees(hxSin(phase + w->phaseA) * w->ampA));
            DrawModel(c->model);
        } else if (fruit < kTreeFruitCount) {
            // The index advances even for a fruit too small to draw, so later nodes keep their own
            // fruit. The scale stops at 1 although the size can reach 2.
            const float size = w->fruit[fruit++].size;
            const float s = std::min(size, 1.0f);
            if (s > 0.0f) {
                const float sway = hxSin(phase + w->phaseB) * w->ampB;
                // The turn comes before the shift so that the fruit swings around its node, and
                // the scale comes last so that a small fruit hangs just as far down. Unripe fruit
                // swing a fifth as much.
                hxRotateX(nullptr, Degrees(size > kRipe ? sway : 0.2f * sway));
                hxTranslate(nullptr, 0.0f, -kFruitHang, 0.0f);
                hxScale(nullptr, s, s, s);
                DrawModel(GardenTreeFruitModel(s < 0.5f)->model);
            }
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

bool al_gettreeview(const Task* task, TreeView* out) {
    const TreeWork* w = Work(task);
    if (w == nullptr || out == nullptr) return false;
    out->state = w->state;
    out->mode = w->mode;
    out->health = w->health;
    out->water = w->water;
    for (int32_t i = 0; i < kTreeFruitCount; ++i)
        out->fruitSize[i] = w->fruit[i].size;
    out->shakeEdges = w->shakeEdges;
    return true;
}

// Neither value is clamped here. Low water enables the thirst shapes at the next Period, but only
// a water hit in al_treeexec disables them.
void al_settreehealthwater(Task* task, int32_t health, int32_t water) {
    if (TreeWork* w = Work(task)) {
        w->health = health;
        w->water = water;
    }
}

// Replaces the speed rather than adding to it; the next Shake uses it up.
void al_pushtree(Task* task, const VECTOR* v) {
    if (Work(task) != nullptr && task->motionWork != nullptr && v != nullptr) task->motionWork->speed = *v;
}
