/*
 * Builds box models once and shares some of them between the whole objects and the table of
 * scattered pieces, so changing a shared model changes both. GetBreakArt runs Build on its first
 * call and afterwards returns the stored pointer.
 */
#include "content/breakart.h"

#include "content/modelkit.h"

#include <cmath>

namespace {

constexpr uint32_t kCubeColour = 0xFFB08850u;
constexpr uint32_t kSpinnerColour = 0xFF7090C0u;
constexpr uint32_t kTopColour = 0xFFE0C040u;
constexpr VECTOR kCubeHalf[kBreakCubeSizes] = {{9.0f, 10.0f, 9.0f}, {9.0f, 5.0f, 9.0f}, {4.0f, 4.0f, 4.0f}};
constexpr int32_t kSpinnerPieces = 8;
constexpr int32_t kCubeWhole = 9;

BreakArt* Build() {
    auto* art = new BreakArt{};
    for (int32_t s = 0; s < kBreakCubeSizes; ++s) {
        art->cubes[s] = BuildBoxModel(kCubeHalf[s], kCubeColour);
        // Boxes are centred, so lifting by the half height, 10 for the large cube, rests the
        // bottom on the placed position.
        art->cubeLift[s] = kCubeHalf[s].y;
    }
    art->spinnerBase = BuildBoxModel({3.0f, 5.0f, 3.0f}, kSpinnerColour);
    art->spinnerTop = BuildBoxModel({12.0f, 1.5f, 3.0f}, kTopColour);
    art->pieces[0] = {art->spinnerBase, {0.0f, 5.0f, 0.0f}};
    for (int32_t i = 1; i <= kSpinnerPieces; ++i) {
        // Pieces sit 45 degrees apart on a ring of radius 6; piece 8 lands at about (6, 8, 0).
        const float a = 6.283184f * static_cast<float>(i) / static_cast<float>(kSpinnerPieces);
        art->pieces[i] = {BuildBoxModel({2.5f, 1.5f, 2.5f}, i % 2 != 0 ? kSpinnerColour : kTopColour),
                          {6.0f * std::cos(a), 8.0f, 6.0f * std::sin(a)}};
    }
    art->pieces[kCubeWhole] = {art->cubes[0], {0.0f, 10.0f, 0.0f}};
    art->pieces[kCubeWhole + 1] = {BuildBoxModel({6.0f, 6.0f, 5.0f}, kCubeColour), {-4.0f, 6.0f, 0.0f}};
    art->pieces[kCubeWhole + 2] = {BuildBoxModel({5.0f, 5.0f, 6.0f}, kCubeColour), {4.0f, 12.0f, 0.0f}};
    return art;
}

} // namespace

const BreakArt* GetBreakArt() {
    static const BreakArt* art = nullptr;
    if (art == nullptr) art = Build();
    return art;
}
