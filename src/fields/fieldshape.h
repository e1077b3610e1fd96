// The collision shapes of the fields' objects, built in one call: form, offset, sizes, the push and
// damage bytes, flags and rotation; the rest is zero.
#pragma once

#include "collision/collision.h"

#include <cstdint>

inline constexpr uint8_t kFieldSolidPush = 0x77; // pushes every kind and none can push it

constexpr CollisionShape FieldShape(uint8_t form, VECTOR at, float a, float b, float c, uint8_t push,
                                    uint8_t damage, uint32_t flags, ANGLE3 rot = {}) {
    return CollisionShape{.attr = 0,
                          .form = form,
                          .push = push,
                          .damage = damage,
                          .flags = flags,
                          .offset = at,
                          .a = a,
                          .b = b,
                          .c = c,
                          .d = 0.0f,
                          .rot = rot};
}

// A solid shape that does no damage.
constexpr CollisionShape SolidFieldShape(uint8_t form, VECTOR at, float a, float b = 0.0f, float c = 0.0f,
                                         uint32_t flags = 0, ANGLE3 rot = {}) {
    return FieldShape(form, at, a, b, c, kFieldSolidPush, 0, flags, rot);
}

struct Task;

// Shape n of the work's collision on or off.
void SwitchFieldShape(TaskWork* w, int32_t n, bool on);

// The task's collision of `count` shapes of `kind`, with its radius; when it cannot be made the task's
// placed object is deleted and false returned.
bool MakeFieldCollision(Task* task, const CollisionShape* shapes, int32_t count, uint32_t kind);
