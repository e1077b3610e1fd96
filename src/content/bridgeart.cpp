#include "content/bridgeart.h"

#include "content/modelkit.h"
#include "content/registration.h"

#include <cmath>

namespace {

constexpr float kHalfWidth = 17.5f;
constexpr float kRiderHalfWidth = 17.7f;
constexpr float kRiderBelow = -30.0f;
constexpr float kRiderAbove = 72.0f;
constexpr float kRopeRest = 33.0f;
constexpr uint32_t kDeckColour = 0xFF9C6B3Cu;
constexpr uint32_t kPlankColour = 0xFFB07A45u;
constexpr uint32_t kPostColour = 0xFF6E4A2Au;
constexpr uint32_t kRopeColour = 0xFFD8C8A0u;

struct TableSize {
    int32_t segments;
    float length;
    float drop; // how far the deck's far end lies below its near end
};
constexpr TableSize kTables[kThimbrayBridgeTables] = {
    {36, 101.81f, 0.0f}, {48, 240.0f, 0.0f}, {36, 101.81f, kThimbrayBreakingDeckDrop}};

// Kaldreth's sets 1 to 4: the course bridge, a long one, a short one and the longest.
constexpr TableSize kKaldrethSets[kKaldrethBridgeSets] = {
    {36, kKaldrethBridgeSpan1, 0.0f}, {48, 150.0f, 0.0f}, {30, 80.0f, 0.0f}, {60, 200.0f, 0.0f}};

// The deck: four points per cross-section (rope top, edge, edge, rope top) and one walkable quad between
// each pair of neighbouring cross-sections.
// The deck falls evenly by `drop` from the first cross-section to the last.
MODEL* BuildDeck(int32_t n, float length, float drop) {
    const uint32_t points = static_cast<uint32_t>(4 * n);
    auto* p = new VECTOR[points];
    auto* normals = new VECTOR[points];
    for (int32_t j = 0; j < n; ++j) {
        const float along = static_cast<float>(j) / static_cast<float>(n - 1);
        const float x = length * along, y = -drop * along;
        p[4 * j + 0] = {x, y + kRopeRest, kHalfWidth};
        p[4 * j + 1] = {x, y, kHalfWidth};
        p[4 * j + 2] = {x, y, -kHalfWidth};
        p[4 * j + 3] = {x, y + kRopeRest, -kHalfWidth};
        for (int k = 0; k < 4; ++k)
            normals[4 * j + k] = {0.0f, 1.0f, 0.0f};
    }
    const int32_t quads = n - 1;
    auto* indices = new int16_t[static_cast<size_t>(4 * quads)];
    auto* faceNormals = new VECTOR[static_cast<size_t>(quads)];
    for (int32_t j = 0; j < quads; ++j) {
        // Strip order with the face up: edge one here and next, then edge two here and next.
        indices[4 * j + 0] = static_cast<int16_t>(4 * j + 1);
        indices[4 * j + 1] = static_cast<int16_t>(4 * j + 5);
        indices[4 * j + 2] = static_cast<int16_t>(4 * j + 2);
        indices[4 * j + 3] = static_cast<int16_t>(4 * j + 6);
        faceNormals[j] = {0.0f, 1.0f, 0.0f}; // near enough for the gentle fall
    }
    auto* material = new MATERIAL{kDeckColour, 0xFF000000u, 4.0f, 0u, 0u};
    auto* set = new MESHSET{
        kMeshQuads, static_cast<uint16_t>(quads), indices, nullptr, faceNormals, nullptr, nullptr, nullptr};
    const float half = length * 0.5f;
    const float high = kRopeRest + drop * 0.5f;
    const float radius = std::sqrt(half * half + kHalfWidth * kHalfWidth + high * high);
    return new MODEL{p, normals, points, set, material, 1, 1, {half, -drop * 0.5f, 0.0f}, radius};
}

// A box model moved so that its near face lies on the origin along the axis (0 x, 1 y).
MODEL* BuildUnitBox(VECTOR half, uint32_t colour, int axis) {
    MODEL* m = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < m->pointCount; ++i)
        (axis == 0 ? m->points[i].x : m->points[i].y) += axis == 0 ? half.x : half.y;
    (axis == 0 ? m->centre.x : m->centre.y) += axis == 0 ? half.x : half.y;
    return m;
}

BridgeDesc* BuildTable(const TableSize& size) {
    const int32_t n = size.segments;
    auto* d = new BridgeDesc{};
    for (int k = 0; k < 4; ++k) {
        d->first[k] = static_cast<int16_t>(k);
        d->second[k] = static_cast<int16_t>(4 + k);
        d->secondLast[k] = static_cast<int16_t>(4 * (n - 2) + k);
        d->last[k] = static_cast<int16_t>(4 * (n - 1) + k);
        d->inner[k] = static_cast<int16_t>(k);
    }
    d->riderMinX = 0.0f;
    d->riderMaxX = size.length;
    d->riderMinY = kRiderBelow;
    d->riderMaxY = kRiderAbove;
    d->riderMinZ = -kRiderHalfWidth;
    d->riderMaxZ = kRiderHalfWidth;
    d->length = size.length;
    d->plankScale = 1.0f;
    d->deck = BuildDeck(n, size.length, size.drop);
    const float plankHalf = size.length / static_cast<float>(n - 1) * 0.45f;
    d->plank = BuildBoxModel({plankHalf, 0.75f, kHalfWidth}, kPlankColour);
    d->post = BuildUnitBox({0.8f, 0.5f, 0.8f}, kPostColour, 1);
    d->rope = BuildUnitBox({0.5f, 0.3f, 0.3f}, kRopeColour, 0);
    return d;
}

} // namespace

const BridgeDesc* GetThimbrayBridgeDesc(int32_t table) {
    static BridgeDesc* built[kThimbrayBridgeTables] = {};
    if (table < 0 || table >= kThimbrayBridgeTables) table = 0;
    if (built[table] == nullptr) built[table] = BuildTable(kTables[table]);
    return built[table];
}

const BridgeDesc* GetKaldrethBridgeDesc(int32_t set) {
    static BridgeDesc* built[kKaldrethBridgeSets] = {};
    if (set < 1 || set > kKaldrethBridgeSets) set = 1;
    if (built[set - 1] == nullptr) built[set - 1] = BuildTable(kKaldrethSets[set - 1]);
    return built[set - 1];
}

const BridgeDesc* GetYorrelRopeBridgeDesc() {
    static BridgeDesc* built = BuildTable({36, kYorrelRopeBridgeSpan, 0.0f});
    return built;
}

OBJECT* GetThimbrayBridgeTarget() {
    static OBJECT* target = [] {
        OBJECT* post = BuildBoxObject(VECTOR{0.0f, 6.0f, 0.0f}, VECTOR{0.8f, 6.0f, 0.8f}, 0xFF806040u);
        post->child = BuildBoxObject(VECTOR{0.0f, 6.0f, 0.0f}, VECTOR{0.6f, 4.0f, 4.0f}, 0xFFE04030u);
        return post;
    }();
    return target;
}

MODEL* const* GetThimbrayBridgeTargetParts() {
    static MODEL* const parts[3] = {GetThimbrayBridgeTarget()->model, GetThimbrayBridgeTarget()->child->model,
                                    nullptr};
    return parts;
}
