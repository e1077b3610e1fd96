// Object collision records of tasks: a task's collision record with its shapes, the creation and
// release of records, the per-shape accessors and the geometry of a shape's world centre and axis. The
// registration into the kind lists and the per-step pass are in collisionpass.h, the contact queries in
// hitquery.h.
//
// Records come from the game heap and die with it at every stage set-up. Shape geometry uses the matrix
// stack and leaves the caller's current matrix as it was. No clock, no random numbers.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// Shape forms.
enum : uint8_t {
    ShapeSphere = 0,
    ShapeCylinder = 1,   // upright: a radius, b half-height
    ShapeTube = 2,       // oriented cylinder with flat ends: a radius, b half-length
    ShapeBox = 3,        // a, b, c half-extents, turned about the up axis
    ShapeSlope = 4,      // a box tilted by rot z
    ShapeAlignedBox = 5, // never turned
    ShapeCapsule = 6,    // hemispherical ends: a radius, b half-length
    ShapeBody = 7,       // a radius, b half-height, c foot radius; the feet are at the work's position
    ShapeSweep = 8,      // a radius, from the start point in offset to the work's position
    ShapeSoftWall = 9,   // a half-width, b half-height, facing local +z
    ShapeRingWall = 10,  // a radius; keeps players inside
};

// Shape flags the collision system reads.
enum : uint32_t {
    ShapeNoPartnerHit = 0x4,        // partners record no hit entry from this shape
    ShapeNoOwnHit = 0x8,            // this shape's record takes no hit entry from its contacts
    ShapeDisabled = 0x10,           // skipped by the pair loops
    ShapeWorldOffset = 0x20,        // offset is a world position
    ShapeRotateYZX = 0x200,         // the alternative rotation order
    ShapeDamageable = 0x400,        // can take damage
    ShapeDamageGuard = 0x4000,      // not pushed by a partner damaged in this pass (both carry it)
    ShapeOffsetUnturned = 0x8000,   // offset added to the position without turning
    ShapeBlocking = 0x10000,        // aligned box: restores the body's other coordinates on a side hit
    ShapeIgnoreKind0 = 0x40000,     // ignore partners of kind 0
    ShapeIgnoreKind2And3 = 0x80000, // ... of kinds 2 and 3
    ShapeIgnoreKind4And5 = 0x100000,
    ShapeIgnoreKind6And7 = 0x200000,
    ShapeIgnoreKind9 = 0x400000,
    ShapeSweepStartValid = 0x40000000, // sweep: offset holds the start point
};

// Damage byte of a shape.
enum : uint8_t {
    ShapeAttackMask = 0x03,
    ShapeDefenceShift = 2,
    ShapeDamagedNow = 0x10, // damaged in this pass
};

// One collision shape, as objects keep them in their static data.
struct CollisionShape {
    uint8_t attr;   // the object's tag, matched by the partners' keyed hit queries
    uint8_t form;   // Shape* forms above
    uint8_t push;   // low nibble: kinds this shape pushes; high nibble: kinds that cannot push it
    uint8_t damage; // attack level, defence level, damaged bit and the kinds it harms
    uint32_t flags; // Shape* flags above
    VECTOR offset;  // centre offset in the work's frame (a world position with ShapeWorldOffset)
    float a, b, c;  // sizes by form
    float d;
    ANGLE3 rot; // the shape's own rotation
};

struct CollisionInfo;

// One contact of a pass.
struct CollisionHit {
    uint8_t ownShape;     // index into this record's shapes
    uint8_t partnerShape; // index into the partner's shapes; 0xFF marks a free entry
    uint16_t landing;     // bit 0: this record stands on the partner; bit 1: the partner stands on it
    TaskWork* partner;
};

inline constexpr int kCollisionHitSlots = 16;
inline constexpr uint8_t kCollisionFreeEntry = 0xFF;

// Record flags.
enum : uint16_t {
    CollisionHitNow = 0x0001,   // a contact was recorded this pass
    CollisionRestedOn = 0x0002, // a partner landed on it (touched from above)
    CollisionSide = 0x0004,     // side contact
    CollisionRestsOn = 0x0008,  // it landed on a partner
    CollisionPushed = 0x0010,   // a partner was allowed to push it
    CollisionDamaged = 0x0020,  // one of its shapes took damage
    CollisionContactFlags = 0x003F,
    CollisionNearTarget = 0x0040, // near-target candidate (kinds 2, 3 and 7)
    CollisionOwnsShapes = 0x8000, // the shape array is the record's own copy
};

// TaskWork flag bits that the collision writes.
enum : uint16_t {
    CollisionWorkDamaged = 0x0004,
    CollisionWorkTouched = 0x0008,
    CollisionWorkTouchedAbove = 0x0010,
    CollisionWorkStanding = 0x0020, // stands on a collision object
    CollisionWorkContactBits = 0x003C,
};

// A task's collision record, hung on its TaskWork.
struct CollisionInfo {
    uint16_t kind; // 0 to 9
    uint16_t hitCount;
    uint16_t flags;
    int16_t shapeCount;
    float radius; // broad-phase radius around the work's position
    CollisionShape* shapes;
    CollisionHit hits[kCollisionHitSlots];
    VECTOR pushDir; // direction of the latest push-out
    Task* owner;
    int16_t lastOwnShape;     // -1 when none
    int16_t lastPartnerShape; // -1 when none
    CollisionInfo* lastPartner;
};

// Gives the task's TaskWork a new record of the kind (low byte, 0 to 9) holding its own copy of the shapes
// (an earlier record is freed first). 1 on success; 0 when the task has no work, the count is negative or
// the heap is full (the work is then left without a record). Objects call it from their load routine.
int32_t CreateCollision(Task* task, const CollisionShape* shapes, int32_t count, uint32_t kind);

// As CreateCollision, but the record points at the caller's array, which it never frees, so that the
// object's later changes to it reach the pass at once. Expects a work without a record.
int32_t CreateCollisionShared(Task* task, CollisionShape* shapes, int32_t count, uint32_t kind);

// Releases the record held by the work (its own shape array first) to the game heap and nulls the work's
// collision pointer; nothing for a null work or a work without one. Called by FreeTaskWork.
void FreeCollision(TaskWork* work);
// FreeCollision of the task's work; a null task is ignored.
void FreeTaskCollision(Task* task);

// Clears the record's contacts: hit entries, contact flags, last contact, the shapes' damaged bits and the
// work's contact bits. The work must have a record.
void ClearCollisionHits(TaskWork* work);

// The broad-phase radius: 1.01 x the largest |offset| + extent of the shapes, or 25 when that is below
// 0.1. Nothing without a record. Objects that change their shapes call these.
void CalcCollisionRadius(TaskWork* work);
void CalcCollisionRadiusFromInfo(CollisionInfo* info);
// Stores the radius and returns info; a null record is ignored.
CollisionInfo* SetCollisionRadius(CollisionInfo* info, float radius);

// Shape n of the work's record, or null without work or record; n must be below the shape count.
CollisionShape* GetCollisionShape(TaskWork* work, int32_t n);
// The form of shape n, or -1 without work or record, or when n is outside 0..15 or not below the count.
int32_t GetCollisionShapeForm(TaskWork* work, int32_t n);
// Clear or set ShapeDisabled on shape n; nothing without work or record.
void EnableCollisionShape(TaskWork* work, int32_t n);
void DisableCollisionShape(TaskWork* work, int32_t n);
// The record's kind, or -1 without work or record.
int32_t GetCollisionKind(TaskWork* work);

// Sets (on) or clears a flag on every shape of the record; nothing for null.
void SetAllCollisionShapeFlag(CollisionInfo* info, uint32_t flag, bool on);

// The owner task of the partner the work stands on through a landing contact of the last pass, or null.
Task* GetGroundContactPartner(const TaskWork* work);
// The owner task of the partner the last pass found touching the work last, or null.
Task* GetLastContactPartner(const TaskWork* work);

// The shape's centre in the world: the offset itself (ShapeWorldOffset), added to the position
// (ShapeOffsetUnturned), or turned by the work's angles and moved to its position.
void GetShapeWorldCentre(const TaskWork* work, const CollisionShape* shape, VECTOR* out);
// The offset (ShapeWorldOffset) or the position plus the offset; the work's angles never apply.
void GetShapeCentreUnturned(const TaskWork* work, const CollisionShape* shape, VECTOR* out);
// The position moved by the shape's b along the collision up axis.
void GetBodyCentre(const VECTOR* position, const CollisionShape* shape, VECTOR* out);
// The shape's axis: (0, 1, 0) turned by the shape's own rotation and then by the work's angles (left out
// with ShapeWorldOffset or ShapeOffsetUnturned).
void GetShapeAxis(const TaskWork* work, const CollisionShape* shape, VECTOR* out);
