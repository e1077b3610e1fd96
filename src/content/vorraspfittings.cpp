/*
 * Supplies the fittings' models and act 0's path, each built on first request and kept in function
 * statics. GetVorraspFittingsArt cuts three ledge boxes into grids of pieces, then makes the
 * container, the interior's figures and the chamber's parts, pairing each moving model with a sway
 * motion sized to its node count. GetVorraspActPaths is separate: it wraps one straight path in a
 * list and shares no state with the models.
 */
#include "content/vorraspfittings.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "content/vorrasp.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kPieceColour = 0xFF8A7258u;
constexpr uint32_t kContainerColour = 0xFF3C6C9Cu;
constexpr VECTOR kContainerHalf{35.0f, 25.0f, 13.0f};

// The part kinds' display boxes (content/vorrasp.cpp): these break into pieces that tile them.
constexpr int32_t kEdgeKind = 12, kConnectKind = 7, kTalapKind = 3;
constexpr int32_t kEdgePieces = 10, kConnectPieces = 9, kTalapPieces = 34;

// Half extents worked out from the kind number. They have to agree with the display box of the
// same kind, or the pieces would not match the ledge they replace. Kind 12 gives 22, 6, 10 and
// kind 7 gives 22, 21, 16.
VECTOR KindHalf(int32_t k) {
    return {10.0f + float(k % 5) * 6.0f, 6.0f + float(k % 4) * 5.0f, 10.0f + float(k % 3) * 6.0f};
}

// n pieces in columns along x and rows along z over the kind's box, standing on its floor.
VorraspPieceList BuildPieces(int32_t kind, int32_t n) {
    const VECTOR h = KindHalf(kind);
    // The grid is as near square as the count allows, with both sides rounded up, so the last row
    // may be short: 10 pieces make 4 columns and 3 rows, the last holding 2, while 9 fill 3 by 3.
    // The count must be above zero, as it ends up a divisor.
    const int32_t cols = static_cast<int32_t>(std::ceil(std::sqrt(float(n))));
    const int32_t rows = (n + cols - 1) / cols;
    auto* pieces = new OBJECT*[size_t(n)];
    const float px = h.x / float(cols), pz = h.z / float(rows);
    for (int32_t i = 0; i < n; ++i) {
        // px and pz are half a cell, so centres fall on odd multiples of them. With h.x 22 and 4
        // columns, px is 5.5 and the centres are -16.5, -5.5, 5.5 and 16.5. A centre height of h.y
        // puts each piece's underside at 0.
        const float x = -h.x + px * float(2 * (i % cols) + 1), z = -h.z + pz * float(2 * (i / cols) + 1);
        pieces[i] = BuildBoxObject({x, h.y, z}, {px, h.y, pz}, kPieceColour);
    }
    return VorraspPieceList{n, pieces};
}

struct FixedPath {
    PathPoint points[kVorraspPathPoints];
    PathRecord record;
};

const PathRecord* DeckPath() {
    static FixedPath path = [] {
        FixedPath p{};
        // 87 points have 86 gaps, so a step is about 18.67 and the last point lies at z 4795.5.
        // Each point stores the distance to the next one and the last stores 0, which makes the
        // stored distances add up to the path's length.
        const float step = kVorraspPathLength / float(kVorraspPathPoints - 1);
        for (int32_t i = 0; i < kVorraspPathPoints; ++i)
            p.points[i] =
                PathPoint{0,
                          0,
                          i + 1 < kVorraspPathPoints ? step : 0.0f,
                          {kVorraspPathStart.x, kVorraspPathStart.y, kVorraspPathStart.z + step * float(i)}};
        p.record =
            PathRecord{PathOpen, 0, kVorraspPathPoints, kVorraspPathLength, p.points, LevelPathTagExec};
        return p;
    }();
    return &path.record;
}

} // namespace

const VorraspFittingsArt& GetVorraspFittingsArt() {
    static const VorraspFittingsArt art = [] {
        VorraspFittingsArt a{};
        a.edgePieces = BuildPieces(kEdgeKind, kEdgePieces);
        a.connectPieces = BuildPieces(kConnectKind, kConnectPieces);
        a.talapPieces = BuildPieces(kTalapKind, kTalapPieces);
        a.container = BuildBoxObject({0.0f, kContainerHalf.y, 0.0f}, kContainerHalf, kContainerColour);
        // The interior's machinery and robots are jointed figures with a looping sway.
        OBJECT* meka = BuildFigure(6, 0xFF707078u, 60.0f);
        a.meka = BuildAction(meka, BuildSwayMotion(CountTreeNodes(meka), 2, 40));
        OBJECT* tutu = BuildFigure(3, 0xFF686060u, 40.0f);
        a.tutu = BuildAction(tutu, BuildSwayMotion(CountTreeNodes(tutu), 3, 30));
        OBJECT* step = BuildBoxObject({0.0f, 0.0f, 0.0f}, {5.0f, 1.0f, 25.0f}, 0xFF505050u);
        // The step is a single box, hence a node count of 1.
        a.escalatorStep = BuildAction(step, BuildSwayMotion(1, 4, 20));
        OBJECT* robotA = BuildFigure(6, 0xFFB0B0A0u, 10.0f);
        a.robotA = BuildAction(robotA, BuildSwayMotion(CountTreeNodes(robotA), 5, 30));
        OBJECT* robotB = BuildFigure(6, 0xFFA0B0B0u, 10.0f);
        OBJECT* lamp = BuildBoxObject({0.0f, 6.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0xFFFF4020u);
        // The lamp becomes the first child. Its sibling link must take the old first child before
        // the next line overwrites it, or the robot's other parts would drop out of the tree.
        lamp->sibling = robotB->child;
        robotB->child = lamp;
        // Points at the material inside the lamp's model, so a change made through it shows on the
        // lamp without touching the robot's other nodes.
        a.robotBLamp = lamp->model->materials;
        // The nodes are counted after the lamp is linked in, so the motion covers it as well.
        a.robotB = BuildAction(robotB, BuildSwayMotion(CountTreeNodes(robotB), 6, 30));
        a.bucket = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 5.0f, 4.0f}, 0xFF90A0B0u);
        a.box = BuildBoxObject({0.0f, 0.0f, 0.0f}, {8.7f, 8.7f, 8.7f}, 0xFFA08050u);
        a.plant = BuildBoxObject({0.0f, 0.0f, 0.0f}, {8.0f, 11.0f, 8.0f}, 0xFF40A040u);
        // The chamber's hatch: a frame in the wall with a box of 185 behind it along +x, facing its yaw.
        a.hatch = BuildBoxObject({92.5f, 25.0f, 0.0f}, {92.5f, 2.0f, 25.0f}, 0xFF707880u);
        a.hatchSpecial = BuildBoxObject({92.5f, 25.0f, 0.0f}, {92.5f, 2.0f, 25.0f}, 0xFFC0A040u);
        // The doors meet at y 0, the upper covering 0 to 25 and the lower -25 to 0, and together
        // close an opening 50 by 50.
        a.doorUpper = BuildBoxObject({0.0f, 12.5f, 0.0f}, {25.0f, 12.5f, 0.27f}, 0xFF8090A0u);
        a.doorLower = BuildBoxObject({0.0f, -12.5f, 0.0f}, {25.0f, 12.5f, 0.27f}, 0xFF8090A0u);
        // Half the edge of each kind's cube, so 15 gives a box 30 across.
        static constexpr float kCargoSize[9] = {4.35f, 15.0f, 4.6f, 9.39f, 9.39f, 6.38f, 6.38f, 6.38f, 8.0f};
        for (int32_t k = 0; k < 9; ++k) {
            const float r = kCargoSize[k];
            a.cargo[k] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {r, r, r}, 0xFF806040u + uint32_t(k) * 0x101010u);
        }
        // This figure is separate from the plain boxes above; the loop fills cargo[4] too.
        OBJECT* crate = BuildFigure(3, 0xFFB08040u, 18.0f);
        a.cargoAction = BuildAction(crate, BuildSwayMotion(CountTreeNodes(crate), 7, 30));
        return a;
    }();
    return art;
}

const PathRecord* const* GetVorraspActPaths(int32_t act) {
    // Only the first entry is ever set, on the first call for act 0; the second stays null and
    // ends the list.
    static const PathRecord* act0[2] = {};
    if (act != 0) return nullptr;
    if (act0[0] == nullptr) act0[0] = DeckPath();
    return act0;
}
