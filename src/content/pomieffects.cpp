/*
 * Builds small flowers and cocoons out of boxes, lays effect pictures on some of them and links
 * the boxes under a root. Each getter makes its whole set on its first call and returns shared
 * trees from then on.
 */
#include "content/pomieffects.h"

#include "content/gardenart.h"
#include "content/modelkit.h"
#include "vy/vy_basicmodel.h"

#include <algorithm>

namespace {

constexpr int16_t kUvOnce = 255;
// Gives a box node's faces the picture once each and its materials texture `texture` of the effect list.
void Texture(OBJECT* node, uint32_t texture) {
    // The node must have a model.
    MODEL* m = node->model;
    for (uint16_t i = 0; i < m->materialCount; ++i) {
        m->materials[i].texture = texture;
        m->materials[i].attrFlags |= kMatTextured;
    }
    for (uint16_t i = 0; i < m->meshsetCount; ++i) {
        MESHSET& set = m->meshsets[i];
        // Sets that already have coordinates keep them, so a second call changes the texture
        // number but not the mapping.
        if (set.uvs != nullptr || (set.typeMat & kMeshKindMask) != kMeshQuads) continue;
        // Four corners per quad: quad 1 fills entries 4 to 7. The mesh set keeps the array.
        auto* uvs = new MESHSET_UV[size_t(set.count) * 4];
        for (uint16_t q = 0; q < set.count; ++q) {
            const MESHSET_UV corners[4] = {{0, 0}, {kUvOnce, 0}, {0, kUvOnce}, {kUvOnce, kUvOnce}};
            std::copy(corners, corners + 4, uvs + size_t(q) * 4);
        }
        set.uvs = uvs;
    }
}

// Overwrites the sibling links of the first two parts; without a third the chain ends at the
// second.
OBJECT* Join(OBJECT* first, OBJECT* second, OBJECT* third = nullptr) {
    first->sibling = second;
    second->sibling = third;
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    root->child = first;
    return root;
}

// The parts overlap in height (stem to 1.6, head from 1.5 to 1.9, heart from 1.85), which leaves
// no gaps. Only the head gets a picture.
OBJECT* BuildFlower(uint32_t petals, uint32_t centre) {
    OBJECT* stem = BuildBoxObject(VECTOR{0.0f, 0.8f, 0.0f}, VECTOR{0.1f, 0.8f, 0.1f}, 0xFF40A040u);
    OBJECT* head = BuildBoxObject(VECTOR{0.0f, 1.7f, 0.0f}, VECTOR{0.75f, 0.2f, 0.75f}, petals);
    OBJECT* heart = BuildBoxObject(VECTOR{0.0f, 1.95f, 0.0f}, VECTOR{0.3f, 0.1f, 0.3f}, centre);
    Texture(head, kEffectPetalTexture);
    return Join(stem, head, heart);
}

OBJECT* BuildCocoon(uint32_t colour) {
    OBJECT* body = BuildBoxObject(VECTOR{0.0f, 2.0f, 0.0f}, VECTOR{1.6f, 2.0f, 1.6f}, colour);
    OBJECT* cap = BuildBoxObject(VECTOR{0.0f, 4.2f, 0.0f}, VECTOR{1.0f, 0.3f, 1.0f}, colour);
    Texture(body, kEffectSilkTexture);
    Texture(cap, kEffectSilkTexture);
    return Join(body, cap);
}

} // namespace

OBJECT* GardenFlowerModel(int32_t variant) {
    static OBJECT* const flowers[kFlowerVariants] = {BuildFlower(0xFFF070A0u, 0xFFFFE040u),
                                                     BuildFlower(0xFFFFFFFFu, 0xFFF0B020u)};
    return flowers[variant == 1 ? 1 : 0];
}

OBJECT* GardenCocoonModel(int32_t kind) {
    static OBJECT* const cocoons[kCocoonKinds] = {BuildCocoon(0xFFFFF0C0u), BuildCocoon(0xFFC0E0FFu),
                                                  BuildCocoon(0xFF707080u)};
    // The range check comes before the indexing, so -1 and 3 both fall back to 0.
    return cocoons[kind >= 0 && kind < kCocoonKinds ? kind : 0];
}
