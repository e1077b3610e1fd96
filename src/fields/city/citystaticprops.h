// The city's furniture and shop goods: set objects that stand, draw and, some of them, collide. A kind
// numbers the object list names in the order of QMStaticPropKind; one loader template per kind is what
// the city's object list names.
//
// Determinism: game thread only.
#pragma once
#include <cstdint>

struct Task;

enum QMStaticPropKind : int32_t {
    PropChairRow = 0, // "O S1 CHAIR": five chairs 17 apart along local z
    PropParasol,
    PropPoolChair,
    PropExtinguisher,
    PropHandrail,
    PropPole,
    PropBottle,
    PropExitSign,
    PropChairA,
    PropChairB,
    PropCeilingLamp,
    PropSmallGood,
    PropShop1Good,
    PropFrame,
    PropRobot,
    PropBlueRobot,
    PropBoxLid,
    PropBoxBody,
    PropRadio,
    PropFossil,
    PropKinds
};
inline constexpr int32_t kChairCopies = 5;
inline constexpr float kChairSpacing = 17.0f;

template <int32_t Kind> void QMStaticPropLoad(Task* task);
// The kind a static prop's task was loaded as, -1 for another task.
int32_t QMStaticPropKindOf(const Task* task);
