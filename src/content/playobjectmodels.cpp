/*
 * Assembles two figures from coloured boxes, each a tree whose empty root holds its parts as a
 * child and sibling chain. The builders make and tilt the boxes, Group links them, and
 * PlayObjectModel builds both trees on its first call and then hands out the same pointers.
 */
#include "content/playobjectmodels.h"

#include "content/modelkit.h"

#include <initializer_list>

namespace {

// The degrees of a slope as a 16-bit angle.
constexpr int32_t Degrees(float d) {
    // The cast drops the fraction: 36 degrees is 6553.6 and becomes 6553.
    return static_cast<int32_t>(d * 65536.0f / 360.0f);
}

// Rewrites the parts' sibling links, so a part can belong to one group only and must not be null.
// An empty list gives a root without children.
OBJECT* Group(std::initializer_list<OBJECT*> parts) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT* last = nullptr;
    for (OBJECT* p : parts) {
        if (last == nullptr)
            root->child = p;
        else
            last->sibling = p;
        last = p;
    }
    return root;
}

// Walls, a roof in two slanted halves, a door and two windows on the front (+z).
OBJECT* BuildPlayhouse() {
    OBJECT* walls = BuildBoxObject(VECTOR{0.0f, 3.5f, 0.0f}, VECTOR{4.5f, 3.5f, 4.0f}, 0xFFF0E0B0u);
    OBJECT* roofLeft = BuildBoxObject(VECTOR{-2.6f, 8.2f, 0.0f}, VECTOR{3.2f, 0.35f, 4.6f}, 0xFFD04030u);
    roofLeft->ang.z = Degrees(35.0f);
    OBJECT* roofRight = BuildBoxObject(VECTOR{2.6f, 8.2f, 0.0f}, VECTOR{3.2f, 0.35f, 4.6f}, 0xFFD04030u);
    // Negating after the conversion keeps the two halves exact mirrors, 6371 and -6371.
    roofRight->ang.z = -Degrees(35.0f);
    OBJECT* door = BuildBoxObject(VECTOR{0.0f, 2.0f, 4.05f}, VECTOR{1.2f, 2.0f, 0.1f}, 0xFF804020u);
    OBJECT* windowLeft = BuildBoxObject(VECTOR{-3.0f, 4.2f, 4.05f}, VECTOR{0.8f, 0.8f, 0.1f}, 0xFF80C0F0u);
    OBJECT* windowRight = BuildBoxObject(VECTOR{3.0f, 4.2f, 4.05f}, VECTOR{0.8f, 0.8f, 0.1f}, 0xFF80C0F0u);
    return Group({walls, roofLeft, roofRight, door, windowLeft, windowRight});
}

// A ladder tower at the back (-z), its platform and a slope running down to the front.
OBJECT* BuildSlide() {
    OBJECT* legLeft = BuildBoxObject(VECTOR{-1.6f, 2.5f, -4.0f}, VECTOR{0.25f, 2.5f, 0.25f}, 0xFF3070D0u);
    OBJECT* legRight = BuildBoxObject(VECTOR{1.6f, 2.5f, -4.0f}, VECTOR{0.25f, 2.5f, 0.25f}, 0xFF3070D0u);
    OBJECT* platform = BuildBoxObject(VECTOR{0.0f, 5.0f, -3.3f}, VECTOR{1.8f, 0.25f, 1.2f}, 0xFFF0D040u);
    // The rungs get a root of their own and are linked in the loop that makes them, at heights 1,
    // 2, 3 and 4 under the platform at 5.
    OBJECT* rungs = Group({});
    OBJECT* last = nullptr;
    for (int32_t i = 0; i < 4; ++i) {
        OBJECT* rung = BuildBoxObject(VECTOR{0.0f, 1.0f + 1.0f * static_cast<float>(i), -4.3f},
                                      VECTOR{1.5f, 0.12f, 0.12f}, 0xFFF0F0F0u);
        if (last == nullptr)
            rungs->child = rung;
        else
            last->sibling = rung;
        last = rung;
    }
    OBJECT* slope = BuildBoxObject(VECTOR{0.0f, 2.6f, 0.6f}, VECTOR{1.4f, 0.2f, 4.0f}, 0xFFE04040u);
    slope->ang.x = Degrees(36.0f);
    OBJECT* railLeft = BuildBoxObject(VECTOR{-1.5f, 3.0f, 0.6f}, VECTOR{0.12f, 0.45f, 4.0f}, 0xFFF0D040u);
    // The rails need the slope's angle to stay parallel to it.
    railLeft->ang.x = Degrees(36.0f);
    OBJECT* railRight = BuildBoxObject(VECTOR{1.5f, 3.0f, 0.6f}, VECTOR{0.12f, 0.45f, 4.0f}, 0xFFF0D040u);
    railRight->ang.x = Degrees(36.0f);
    return Group({legLeft, legRight, platform, rungs, slope, railLeft, railRight});
}

} // namespace

OBJECT* PlayObjectModel(int32_t n) {
    static OBJECT* const models[kPlayObjectModels] = {BuildPlayhouse(), BuildSlide()};
    // Callers share these trees, so a change made through one pointer shows wherever that model is
    // used.
    return models[n == 1 ? 1 : 0];
}
