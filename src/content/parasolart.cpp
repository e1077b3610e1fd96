/*
 * Five parasol designs are built from plain boxes, each with its model, two collision cylinders
 * and the list of pieces it bursts into. Build makes one design with its piece vector, and
 * GetParasolDesign builds all five on its first call, then points each design at its own vector.
 * Callers share these objects, so a change made through one pointer shows everywhere.
 */
#include "content/parasolart.h"

#include "content/modelkit.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr float kPoleHeight = 24.0f;
constexpr float kCanopyRadius = 16.0f;
// Pieces after the whole parasol, per design.
constexpr int32_t kPieceCounts[kParasolDesigns] = {7, 7, 5, 6, 6};
constexpr uint32_t kCanopyColours[kParasolDesigns] = {0xFFE04040u, 0xFF4080E0u, 0xFFE0C040u, 0xFF40C060u,
                                                      0xFFC060C0u};
constexpr uint32_t kPoleColour = 0xFFE0E0E0u;

struct Built {
    ParasolDesign design;
    std::vector<ParasolPiece> pieces;
};

Built Build(int32_t d) {
    Built b;
    // Centre and half height are both 12, so the pole spans 0 to 24. The canopy's own 12 adds to
    // the pole's 12 and puts it at 24, the height of the second collision shape.
    OBJECT* pole = BuildBoxObject(VECTOR{0.0f, kPoleHeight * 0.5f, 0.0f},
                                  VECTOR{0.6f, kPoleHeight * 0.5f, 0.6f}, kPoleColour);
    // The canopy hangs below the pole's node, which sits half-way up.
    pole->child = BuildBoxObject(VECTOR{0.0f, kPoleHeight * 0.5f, 0.0f},
                                 VECTOR{kCanopyRadius, 1.5f, kCanopyRadius}, kCanopyColours[d]);
    b.design.model = pole;
    // The pole and the canopy, both hurt by attacks (collision kind 2).
    b.design.shapes[0] = {
        0,    ShapeCylinder,      0x77, 0x20, ShapeDamageable, {0.0f, kPoleHeight * 0.5f, 0.0f},
        1.5f, kPoleHeight * 0.5f, 0.0f, 0.0f, {0, 0, 0}};
    b.design.shapes[1] = {
        0,    ShapeCylinder, 0x77, 0x20,     ShapeDamageable, {0.0f, kPoleHeight, 0.0f}, kCanopyRadius,
        2.0f, 0.0f,          0.0f, {0, 0, 0}};
    // Entry 0 is the same object as the design's model, not a copy.
    b.pieces.push_back({pole, {0.0f, 0.0f, 0.0f}});
    // The list ends up with n + 1 entries, for example 8 for a count of 7.
    const int32_t n = kPieceCounts[d];
    for (int32_t i = 0; i < n; ++i) {
        // Canopy panels around the top, the last piece the pole.
        const bool isPole = i == n - 1;
        // The divisor is n - 1 because the pole takes no place in the ring: a count of 7 gives six
        // panels 60 degrees apart, a count of 5 gives four at 90.
        const float a = 6.283184f * static_cast<float>(i) / static_cast<float>(n - 1);
        OBJECT* piece =
            isPole ? BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{0.6f, kPoleHeight * 0.5f, 0.6f}, kPoleColour)
                   : BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{5.0f, 1.0f, 5.0f}, kCanopyColours[d]);
        // The pieces are modelled around their own origin, and this offset alone puts them in
        // place.
        const VECTOR at = isPole ? VECTOR{0.0f, kPoleHeight * 0.5f, 0.0f}
                                 : VECTOR{10.0f * std::cos(a), kPoleHeight, 10.0f * std::sin(a)};
        b.pieces.push_back({piece, at});
    }
    return b;
}

} // namespace

// The piece pointers are taken once the vectors are complete and in their final place. Adding a
// piece later could move a vector's storage and leave its design's pointer dangling.
const ParasolDesign* GetParasolDesign(int32_t design) {
    static std::array<Built, kParasolDesigns>* built = nullptr;
    if (built == nullptr) {
        built = new std::array<Built, kParasolDesigns>();
        for (int32_t d = 0; d < kParasolDesigns; ++d) {
            (*built)[d] = Build(d);
            (*built)[d].design.pieces = (*built)[d].pieces.data();
            (*built)[d].design.pieceCount = static_cast<int32_t>((*built)[d].pieces.size());
        }
    }
    const int32_t d = design >= 0 && design < kParasolDesigns ? design : 0;
    return &(*built)[d].design;
}
