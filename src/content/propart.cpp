/*
 * Builds eight box models on demand and hands out the same pointer afterwards. GetPropArt
 * range-checks the kind, looks in a static table and calls Build on a miss, so callers share one
 * model per kind and a change made through one pointer shows everywhere.
 */
#include "content/propart.h"

#include <array>
#include <cstddef>

#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

// Follows the last enumerator, 7 + 1 = 8; a kind added after kSampleBlock is turned away by
// GetPropArt until this changes.
constexpr int32_t kArtCount = static_cast<int32_t>(PropArt::kSampleBlock) + 1;

OBJECT* Build(PropArt which) {
    switch (which) {
    case PropArt::kBalloonBody:
        // The body's underside, 17 - 11 = 6, meets the knot's top, 5 + 1 = 6.
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 17.0f, 0}, VECTOR{9.0f, 11.0f, 9.0f}, 0xFFE04060u));
    case PropArt::kBalloonKnot:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 5.0f, 0}, VECTOR{1.5f, 1.0f, 1.5f}, 0xFFC03050u));
    case PropArt::kBalloonString:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{0.2f, 8.0f, 0.2f}, 0xFFE0E0E0u));
    case PropArt::kBalloonBasket:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{3.0f, 2.0f, 3.0f}, 0xFF906030u));
    case PropArt::kGrassStanding:
        return BuildBoxObject(VECTOR{0, 3.5f, 0}, VECTOR{3.0f, 3.5f, 3.0f}, 0xFF30A040u);
    case PropArt::kGrassCut:
        return BuildBoxObject(VECTOR{0, 0.6f, 0}, VECTOR{3.0f, 0.6f, 3.0f}, 0xFF308030u);
    case PropArt::kGrassLeaf:
        return BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{0.6f, 0.1f, 1.2f}, 0xFF40C050u);
    case PropArt::kSampleBlock:
        return BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{10.0f, 10.0f, 10.0f}, 0xFFA0A0B0u);
    }
    return nullptr;
}

} // namespace

// Balloon kinds must stay first in the enum, because the comparison with kBalloonBasket selects
// them.
OBJECT* GetPropArt(PropArt which) {
    static std::array<OBJECT*, kArtCount> art{};
    const auto i = static_cast<int32_t>(which);
    if (i < 0 || i >= kArtCount) return nullptr;
    OBJECT*& m = art[std::size_t(i)];
    if (m == nullptr) m = Build(which);
    // The balloon's parts: nothing changes their points, normals or colours while the game runs.
    if (which <= PropArt::kBalloonBasket) KeepBuffersPrepared(m);
    return m;
}
