/*
 * Builds each scenery model once, on first use, and hands that same tree to every task of its
 * kind.
 */
#include "content/testscenery.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "task.h"

namespace {

constexpr VECTOR kStatueHalf = {3.0f, 8.0f, 3.0f};
constexpr uint32_t kStatueColour = 0xFFB0A890u;
constexpr uint32_t kSlabColour = 0xFF807060u;

// The statue stands on its placement: its box is raised by its half height.
OBJECT* StatueTree() {
    static OBJECT* tree = nullptr;
    // Centre 8 and half height 8 make the box span 0 to 16 above the placement.
    if (tree == nullptr) tree = BuildBoxObject(VECTOR{0.0f, kStatueHalf.y, 0.0f}, kStatueHalf, kStatueColour);
    return tree;
}

OBJECT* SlabTemplate() {
    static OBJECT* tree = nullptr;
    if (tree == nullptr) tree = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, kTestSlabHalf, kSlabColour);
    return tree;
}

} // namespace

void TestStatueLoad(Task* task) {
    // The model goes into the work before the shared initialiser runs; the statue uses user0, the
    // slab user1.
    task->work->user0.p = StatueTree();
    task->work->user1.p = nullptr;
    InitSceneryObject(task);
}

void TestSlabLoad(Task* task) {
    task->work->user1.p = SlabTemplate();
    InitLandSceneryObject(task);
}
