/*
 * Assembles cutscene figures and effect sprites in code, using shared figure, motion and texture
 * list builders. Each getter keeps its result in a function-local static: the first call does the
 * building and later calls hand back the same objects. A change made through one returned pointer
 * is therefore seen by every other holder of it. The sprite getters look up their texture list by
 * name during that first call and keep what they got.
 */
#include "content/eventpropart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "lib3d/action.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <array>

namespace {

constexpr int32_t kPersonNodes = 11; // the head is node 2 (the second of the upward chain)
constexpr int32_t kPersonHead = 2;
constexpr float kPersonHeight = 16.0f;
constexpr uint32_t kPersonColour = 0xFFC0A080u;
constexpr int32_t kPersonVariant = 7700;
constexpr int32_t kFrontFace = 4, kBackFace = 5; // box faces +z and -z

constexpr int32_t kWeldNodes = 6; // the root and one node per chain; node 1 is the body
constexpr float kWeldHeight = 14.0f;
constexpr uint32_t kWeldColours[kWeldActors] = {0xFF8090C0u, 0xFF90C080u, 0xFFC08090u, 0xFFA0A0A0u};
constexpr int32_t kWeldVariant = 7710;
// Counts pairs, so kSeam holds twice as many numbers. In each pair A is B plus 2: root corner 2
// goes with body corner 0, root corner 7 with body corner 5.
constexpr uint8_t kWeldPairs = 4;
constexpr int8_t kBFollowsA = 1;
// The root box's top corners (y +) onto the body box's bottom corners (y -), as (A, B) pairs.
constexpr uint16_t kSeam[2 * kWeldPairs] = {2, 0, 3, 1, 6, 4, 7, 5};
constexpr float kWeldRadius = 6.0f;
// The figures ride along with the cast (the bird at Lirra's side): their spheres push no one.
constexpr uint8_t kActorPush = 0x70;
constexpr uint8_t kActorDamage = 0xE0;

constexpr int16_t kSparkTexture = 7; // the spark's picture
// The smoke's and the two puffs' pictures.
constexpr int16_t kCloudTextures[kEventCloudCells] = {1, 9, 10};
constexpr int16_t kClusterSizes[kEventClusterCells] = {12, 20, 28, 36, 40, 36, 28, 20};
constexpr int16_t kCloudSizes[kEventCloudCells] = {64, 96, 128};

// A square cell that shows its whole picture and is centred on its middle: size 12 gives a centre
// of 6, 6. The sizes used here are even, so the halving is exact.
SpriteAnimEntry Cell(int16_t size, int16_t texture) {
    const auto half = static_cast<int16_t>(size / 2);
    return SpriteAnimEntry{size, size, half, half, 0, 0, 255, 255, texture};
}

} // namespace

const PastPersonArt& GetPastPersonArt() {
    static const PastPersonArt art = [] {
        PastPersonArt a{};
        a.model = BuildFigure(kPersonNodes, kPersonColour, kPersonHeight);
        a.faceNode = TreeNodeAt(a.model, kPersonHead);
        // The face materials are picked by box face number, so this node must carry a model with
        // at least six materials.
        MODEL* head = a.faceNode->model;
        a.faces[0] = &head->materials[kFrontFace];
        a.faces[1] = &head->materials[kBackFace];
        for (MATERIAL* m : a.faces)
            m->texture = kPastFaceRest;
        a.idle = BuildAction(a.model, BuildSwayMotion(kPersonNodes, kPersonVariant));
        return a;
    }();
    return art;
}

const WeldActorArt* GetWeldActorArt(int32_t actor) {
    static const std::array<WeldActorArt, kWeldActors> arts = [] {
        std::array<WeldActorArt, kWeldActors> all{};
        for (int32_t i = 0; i < kWeldActors; ++i) {
            OBJECT* figure = BuildFigure(kWeldNodes, kWeldColours[i], kWeldHeight);
            // One join and one zeroed element that ends the list. It lives on the heap because the
            // returned art keeps pointing to it.
            auto* welds = new VertexJoin[2]{};
            welds[0] = VertexJoin{figure,  figure, TreeNodeAt(figure, 1), kWeldPairs, kBFollowsA, 0, 0,
                                  nullptr, kSeam};
            CollisionShape sphere{};
            sphere.form = ShapeSphere;
            sphere.push = kActorPush;
            sphere.damage = kActorDamage;
            sphere.a = kWeldRadius;
            all[static_cast<size_t>(i)] = WeldActorArt{
                BuildAction(figure, BuildSwayMotion(kWeldNodes, kWeldVariant + i)), welds, sphere};
        }
        return all;
    }();
    // The range is checked after the static is set up, so even a call with -1 builds all four
    // actors.
    return actor >= 0 && actor < kWeldActors ? &arts[static_cast<size_t>(actor)] : nullptr;
}

SpriteRecord* GetEventClusterSprite() {
    // Static because the record keeps a pointer to these cells after the first call has filled
    // them.
    static SpriteAnimEntry cells[kEventClusterCells];
    static SpriteRecord record = [] {
        for (int32_t i = 0; i < kEventClusterCells; ++i)
            cells[i] = Cell(kClusterSizes[i], kSparkTexture);
        return SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLinkedTexList("EFF_REGULAR"), cells};
    }();
    return &record;
}

SpriteRecord* GetEventCloudSprite() {
    static SpriteAnimEntry cells[kEventCloudCells];
    static SpriteRecord record = [] {
        for (int32_t i = 0; i < kEventCloudCells; ++i)
            cells[i] = Cell(kCloudSizes[i], kCloudTextures[i]);
        return SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLinkedTexList("EFF_REGULAR"), cells};
    }();
    return &record;
}
