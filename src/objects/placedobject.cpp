/*
 * Draws a placed object's model tree at its task's position and angles, turns such objects into
 * moving ground, and steps small loose objects over the level. A land node comes from the pool
 * through CreateLandObjectNode, takes its transform from the task's work, is entered with
 * AddLandObject and goes back through RemoveLandObject. The two routines that draw a tree pop the
 * matrix they push. Motion lives in the caller's vectors and tasks, so the code keeps no state of
 * its own.
 */
#include "objects/placedobject.h"

#include <cstring>

#include "collision/collision.h"
#include "collision/dynamicland.h"
#include "collision/shadow.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "task.h"

namespace {

constexpr uint16_t kPlayerNearFlag = 0x100;

// Gravity per frame (9.8 / 360) and its square, the rest threshold.
constexpr float kGravity = 0.027222224f;
// Compared with squared speeds, so a speed up to one frame's gravity counts as rest without taking
// a root.
constexpr float kRest = 0.00074104947f;

} // namespace

int32_t DrawObjectAtWork(const OBJECT* object, const TaskWork* work, TEXLIST* list) {
    // Leaving before the push keeps the matrix stack balanced.
    if (DrawsSkipped() || work == nullptr) return 0;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&work->position);
    RotateAnglesZXY(&work->angle);
    SetTexListOrLevel(list);
    DrawObject(object);
    hxPopMatrix1();
    return 0;
}

int32_t DrawObjectAtWorkScaled(const OBJECT* object, const TaskWork* work, float scale, TEXLIST* list) {
    if (DrawsSkipped() || work == nullptr) return 0;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&work->position);
    // The order Z, Y, X differs from RotateAnglesZXY, so the two draw routines give different
    // poses once two or more angles are set.
    if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.y != 0) hxRotateY(nullptr, work->angle.y);
    if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
    hxScaleUniform(scale);
    SetTexListOrLevel(list);
    DrawObject(object);
    hxPopMatrix1();
    return 0;
}

void SetTexListOrLevel(TEXLIST* list) {
    if (list != nullptr)
        SetTexList(list);
    else
        SetLevelTexList();
}

void RotateAnglesZXY(const ANGLE3* angles) {
    if (angles->z != 0) hxRotateZ(nullptr, angles->z);
    if (angles->x != 0) hxRotateX(nullptr, angles->x);
    if (angles->y != 0) hxRotateY(nullptr, angles->y);
}

void RotateAnglesYXZ(const ANGLE3* angles) {
    if (angles->y != 0) hxRotateY(nullptr, angles->y);
    if (angles->x != 0) hxRotateX(nullptr, angles->x);
    if (angles->z != 0) hxRotateZ(nullptr, angles->z);
}

void hxRotateYOptional(const ANGLE3* angles) {
    if (angles->y != 0) hxRotateY(nullptr, angles->y);
}

void hxScaleUniform(float s) {
    hxScale(nullptr, s, s, s);
}

OBJECT* CreateLandObjectNode(const OBJECT* templateNode) {
    OBJECT* node = AllocDynamicLand();
    // Without a template the node is returned as the pool gave it, with no model, flags or scale
    // set here.
    if (node == nullptr || templateNode == nullptr) return node;
    // With the two bits cleared, the position and angles that SetLandObjectTransform writes later
    // are not ignored.
    node->flags = templateNode->flags & ~(kObjNoTranslate | kObjNoRotate);
    node->model = templateNode->model;
    node->child = templateNode->child;
    node->sibling = templateNode->sibling;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

void SetLandObjectTransform(OBJECT* node, const TaskWork* work, float s) {
    if (node == nullptr || work == nullptr) return;
    node->pos = work->position;
    node->ang = work->angle;
    node->scl = {s, s, s};
}

void AddLandObject(Task* task, OBJECT* node, uint32_t attributes, float scale) {
    if (node == nullptr) return;
    // A node without a usable model gets size 0 and so class 3. Radius 40 at scale 1 gives 40,
    // class 2, which adds 0x40000000 to the attributes.
    const float size = hxIsReference(node->model) ? node->model->radius * scale : 0.0f;
    uint32_t sizeClass = 3;
    if (size > 200.0f)
        sizeClass = 0;
    else if (size > 100.0f)
        sizeClass = 1;
    else if (size > 30.0f)
        sizeClass = 2;
    AddDynamicLand(attributes | 1u | sizeClass << 29, task, node);
}

void RemoveLandObject(Task* task, OBJECT* node) {
    if (node == nullptr) return;
    // The entry goes first, so it never refers to a node that is already back in the pool.
    RemoveDynamicLand(task, node);
    FreeDynamicLand(node);
}

int32_t CheckPlayerNear(TaskWork* work, float radius) {
    if (work == nullptr) return 0;
    if (IsPlayerInSphere(&work->position, radius) != 0) {
        work->flags |= kPlayerNearFlag;
        return 1;
    }
    work->flags &= static_cast<uint16_t>(~kPlayerNearFlag);
    return 0;
}

int32_t ClearTaskWork3(TaskWork3Block* block) {
    if (block == nullptr) return 0;
    for (int i = 1; i < 7; ++i)
        block->words[i] = TaskWord{};
    return 0;
}

void CollisionInitFromList(Task* task, const CollisionShapeList* list, const uint8_t* kind) {
    if (list == nullptr || kind == nullptr) return;
    CreateCollision(task, list->shapes, list->count, *kind);
}

int32_t BounceOnGround(VECTOR* p, VECTOR* v, float r, const VECTOR* f) {
    ANGLE3 slope{};
    // The ground is probed from 4 above the object's lowest point, and r is added so that ground
    // is the height of p itself at contact.
    const float ground = r + GetGroundHeight(p->x, p->y - r + 4.0f, p->z, &slope);
    // Taken before the step: it decides both whether x and z move this frame and whether a resting
    // object still reports 1.
    const bool moving = v->x * v->x + v->z * v->z > kRest;
    float contact = 0.0f;
    int32_t result = 1;
    // Close to the ground and slow: the object is set down and the whole frame counts as contact,
    // so a rolling object gets friction every frame.
    if (p->y - ground <= kGravity && v->y * v->y <= kRest) {
        v->y = 0.0f;
        p->y = ground;
        contact = 1.0f;
        result = moving ? 1 : 0;
    } else {
        v->y -= kGravity;
        const float y = p->y + v->y;
        const float d = y - ground;
        if (d > 0.0f) {
            p->y = y;
        } else {
            p->y = ground - d * f->y;
            // The share of the frame left after contact. With v.y -0.5 and y ending 0.2 too low, d
            // is -0.2 and contact 0.4; a factor f.y of 0.5 puts p 0.1 above the ground and makes
            // v.y 0.25. A very slow fall takes 1 and skips the division.
            contact = v->y * v->y <= kRest ? 1.0f : d / v->y;
            v->y = -f->y * v->y;
        }
    }
    if (!moving) {
        v->x = 0.0f;
        v->z = 0.0f;
        return result;
    }
    // The part before contact uses the old speed, the part after it the speed reduced by the
    // factors.
    p->x += v->x * (1.0f - contact);
    p->z += v->z * (1.0f - contact);
    if (contact > 0.0f) {
        v->x *= f->x;
        v->z *= f->z;
        p->x += contact * v->x;
        p->z += contact * v->z;
    }
    return result;
}

void ShuffleRecords(void* records, int32_t count, size_t size) {
    auto* bytes = static_cast<unsigned char*>(records);
    // Each pass swaps a random record into the last open place and shortens the range. A count of
    // 0 or 1 changes nothing. With len 5 and a random value of 16384, k is 2.
    for (int32_t len = count; len >= 2; --len) {
        // A fraction in [0, 1): the integer quotient would always be 0.
        const int32_t k =
            static_cast<int32_t>(static_cast<float>(host::rand()) / 32768.0f * static_cast<float>(len));
        if (k == len - 1) continue;
        unsigned char* a = bytes + static_cast<size_t>(k) * size;
        unsigned char* b = bytes + static_cast<size_t>(len - 1) * size;
        for (size_t i = 0; i < size; ++i) {
            const unsigned char t = a[i];
            a[i] = b[i];
            b[i] = t;
        }
    }
}

void SetRiderMotion(Task* task, const VECTOR& move) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = b.words[2].i = b.words[3].i = 0;
        b.words[4].f = move.x;
        b.words[5].f = move.y;
        b.words[6].f = move.z;
    }
}

void PlaceLandNodeAtWork(OBJECT* node, TaskWork* work, const OBJECT* templateNode) {
    // Node and template must not be null here, and any earlier value in user0 is overwritten.
    node->ang = work->angle;
    node->pos = work->position;
    node->model = templateNode->model;
    node->child = templateNode->child;
    node->sibling = templateNode->sibling;
    work->user0.p = node;
}
