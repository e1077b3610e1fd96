// Shape pair tests between the plain forms (sphere, upright cylinder, oriented cylinder, box, capsule,
// sweep) and the dispatch by the two forms. A is the record the pass names first; a test moves A by +v
// and B by -v, each only when CanPushShape allows it.
#pragma once
#include <cstdint>

struct TaskWork;
struct CollisionShape;

// The general dispatch by the forms of the two shapes (body forms go on to bodytests.h).
void CollideShapes(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
// The dispatch for the second and further shapes of a kind-0 record against a kind-4 or kind-5 record.
void CollidePartShape(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

void CollideSphereSphere(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideSphereCylinder(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideSphereTube(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideSphereBox(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideSphereCapsule(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideCylinderCylinder(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB,
                             CollisionShape* shapeB);
void CollideCylinderBox(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);
void CollideSweepSphere(TaskWork* workA, CollisionShape* shapeA, TaskWork* workB, CollisionShape* shapeB);

// The face of the rectangle |x| <= halfX, |z| <= halfZ nearest to (p.x, p.z) by the diagonal split:
// 0 -x, 1 +x, 2 -z, 3 +z.
int32_t NearestBoxFace(float px, float pz, float halfX, float halfZ);
