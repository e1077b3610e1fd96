/*
 * Builds the pinball tables' placeholder-like box models, sprites, ball paths and card and
 * slot-result art in code. Nearly every model comes from BoxAt, which shifts a box away from the
 * pivot it is drawn about. The paths are sampled into point lists whose lengths are made to match
 * the constants in the header. Each getter builds its set on the first call into a function-local
 * static and hands out that same set afterwards, so the pointers stay valid and nothing here is
 * freed. Some sprites and panels draw on the Lumbrio art, which is fetched while the set is being
 * built.
 */
#include "content/pinball.h"

#include "content/lumbrio.h"
#include "content/modelkit.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <vector>

namespace {

constexpr float kTurnRadians = 6.283185f;
constexpr uint32_t kFlipperColour = 0xFFE0E0F0u;
constexpr uint32_t kSlingColour = 0xFFC03030u, kSlingLitColour = 0xFFFF9090u;
constexpr uint32_t kBumperColour = 0xFF3050D0u, kBumperLitColour = 0xFFA0C0FFu;
constexpr uint32_t kPostColour = 0xFF808080u, kPostLitColour = 0xFFF0F060u;
constexpr uint32_t kStopperColour = 0xFF606060u, kStopperLitColour = 0xFF60F060u;
constexpr uint32_t kLampColour = 0xFFFFF080u;
constexpr uint32_t kBankColour = 0xFF404060u, kBankLitColour = 0xFFF0F0FFu, kTargetColour = 0xFFE04080u;
constexpr uint32_t kRampColour = 0xFF5080A0u;
// The gate's offset from its lift. RampPoints starts the path from it, and the ramp model in Build
// repeats 61.5 and 15 as plain numbers, so the two have to change together.
constexpr float kRampGateDrop = 61.5f, kRampGateAhead = 15.0f;

SpriteRecord* FrameSprite(int16_t frames, int16_t w, int16_t h, TEXLIST* list) {
    // The record keeps this array and the caller's texture list by pointer, so both must outlive
    // it. Frames differ only in their last value, the frame index; the third and fourth are half
    // the size.
    auto* anim = new SpriteAnimEntry[frames];
    for (int16_t f = 0; f < frames; ++f)
        anim[f] = SpriteAnimEntry{w,   h, static_cast<int16_t>(w / 2), static_cast<int16_t>(h / 2), 0, 0, 255,
                                  255, f};
    return new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, list, anim};
}

// A box model whose points sit about `centre` instead of the origin.
MODEL* BoxAt(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* m = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        m->points[i].x += centre.x;
        m->points[i].y += centre.y;
        m->points[i].z += centre.z;
    }
    // The model's own centre moves with its points, or it would still describe the box at the
    // origin.
    m->centre.x += centre.x;
    m->centre.y += centre.y;
    m->centre.z += centre.z;
    return m;
}

// A flipper blade: a box from the pivot along +x, turned about y by the rest angle.
MODEL* Blade(int32_t restAngle) {
    // Centre and half length are both 14, so the blade runs from the pivot at x 0 to x 28. The
    // left angle, -7008, is about -38.5 degrees and puts the tip near x 21.9, z 17.4; the right,
    // 0x9B60, is about 218.5 degrees and gives the mirror image at x -21.9, z 17.4.
    MODEL* m = BoxAt({14.0f, 1.5f, 0.0f}, {14.0f, 1.5f, 2.5f}, kFlipperColour);
    const float a = float(restAngle) * kTurnRadians / 65536.0f;
    const float c = std::cos(a), s = std::sin(a);
    // The braces build the new point from the old one before it is assigned, so z is still
    // computed from the unturned x.
    auto turn = [c, s](VECTOR& p) { p = {p.x * c + p.z * s, p.y, p.z * c - p.x * s}; };
    for (uint32_t i = 0; i < m->pointCount; ++i)
        turn(m->points[i]);
    turn(m->centre);
    return m;
}

// The sling's wedge: a block beside the kicking face, on the side away from the table's middle and
// toward the table's high end, so that between its low outer corner and the guide below it a ball has
// room to roll on down to its flipper.
constexpr VECTOR kSlingHalf{4.0f, 5.0f, 5.0f};
// The x offset is negated for the left side. The left wedge then spans x -6 to 2, the right one -2
// to 6, and both span z -11 to -1.
constexpr float kSlingOffsetX = 2.0f, kSlingOffsetZ = -6.0f;

PinballArt Build() {
    // Zeroed first, so array slots that are not filled below stay null, such as the roller parts
    // beyond kPinballRollerParts.
    PinballArt a{};
    a.flippers[PinballLeft] = Blade(kFlipperRestLeft);
    a.flippers[PinballRight] = Blade(kFlipperRestRight);
    for (int32_t side = 0; side < 2; ++side) {
        const VECTOR c{side == PinballLeft ? -kSlingOffsetX : kSlingOffsetX, kSlingHalf.y, kSlingOffsetZ};
        a.slings[side][PinballUnlit] = BoxAt(c, kSlingHalf, kSlingColour);
        a.slings[side][PinballLit] = BoxAt(c, kSlingHalf, kSlingLitColour);
        // The land takes the same centre and half size as the drawn wedge, so the ball meets what
        // the player sees.
        a.slingLand[side] = BuildBoxObject(c, kSlingHalf, kSlingColour);
    }
    // For a box that stands on its pivot the centre height equals the half height: here y runs
    // from 0 to 4.
    a.bumpers[PinballUnlit] = BoxAt({0.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 10.0f}, kBumperColour);
    a.bumpers[PinballLit] = BoxAt({0.0f, 2.0f, 0.0f}, {10.0f, 2.0f, 10.0f}, kBumperLitColour);
    a.postBase[PinballUnlit] = BoxAt({0.0f, 0.25f, 0.0f}, {12.0f, 0.25f, 12.0f}, kPostColour);
    a.postBase[PinballLit] = BoxAt({0.0f, 0.25f, 0.0f}, {12.0f, 0.25f, 12.0f}, kPostLitColour);
    a.post = BoxAt({0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, kPostColour);
    a.stopperFrames[PinballUnlit] = BoxAt({0.0f, 2.5f, -10.0f}, {3.0f, 2.5f, 0.5f}, kStopperColour);
    a.stopperFrames[PinballLit] = BoxAt({0.0f, 2.5f, -10.0f}, {3.0f, 2.5f, 0.5f}, kStopperLitColour);
    a.stopperFlaps[PinballUnlit] = BoxAt({0.0f, 2.5f, 0.0f}, {2.5f, 2.5f, 0.2f}, kStopperColour);
    a.stopperFlaps[PinballLit] = BoxAt({0.0f, 2.5f, 0.0f}, {2.5f, 2.5f, 0.2f}, kStopperLitColour);
    constexpr uint32_t kSymbolColours[3] = {0xFFE0C040u, 0xFFC0C0C0u, 0xFF40A0E0u};
    for (int32_t r = 0; r < 3; ++r)
        a.reels[r] = BoxAt({0.0f, 0.0f, 0.0f}, {2.5f, 4.0f, 4.0f}, kSymbolColours[r]);
    // Each line's lamps sit beside the reel face at the rows it reads (top, middle, bottom).
    constexpr float kRow[3] = {3.0f, 0.0f, -3.0f};
    constexpr int32_t kLineRows[5][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
    for (int32_t line = 0; line < 5; ++line)
        for (int32_t r = 0; r < 3; ++r)
            a.lineLamps[line][r] =
                BoxAt({float(r - 1) * 6.0f, kRow[kLineRows[line][r]], 4.2f}, {2.6f, 1.0f, 0.2f}, kLampColour);
    for (int32_t wide = 0; wide < 2; ++wide) {
        constexpr float w = 18.0f; // the wide bank draws this one scaled by 2 in x
        a.banks[wide][0] = BoxAt({0.0f, -12.0f, 1.5f}, {w, 1.0f, 1.0f}, kBankColour);
        a.banks[wide][1] = BoxAt({0.0f, -12.0f, 1.5f}, {w, 1.0f, 1.0f}, kBankLitColour);
        a.targets[wide] = BoxAt({0.0f, 0.0f, 0.0f}, {5.0f, 13.0f, 0.5f}, kTargetColour);
    }
    a.ramp = BoxAt({0.0f, -61.5f, 15.0f}, {10.0f, 20.0f, 0.5f}, kRampColour);
    for (int32_t n = 0; n < 5; ++n) {
        // Used as centre and half height alike, so the base stays at 0 while the height grows from
        // 8 to 16. The other creature keeps its height and grows in width instead.
        const float h = 4.0f + float(n);
        a.vessips[n] = BoxAt({0.0f, h, 0.0f}, {4.0f, h, 4.0f}, 0xFF40C0C0u);
        a.orbisks[n] = BoxAt({0.0f, 5.0f, 0.0f}, {3.0f + float(n), 5.0f, 3.0f + float(n)}, 0xFFC040C0u);
    }
    for (int32_t n = 0; n < 5; ++n)
        a.mullos[n] =
            BoxAt({0.0f, 3.0f, 0.0f}, {2.0f + 0.5f * float(n), 3.0f, 2.0f}, 0xFFE0A060u + 0x10u * n);
    a.mulloEgg[0] = BoxAt({0.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 3.0f}, 0xFFF0F0E0u);
    a.mulloEgg[1] = BoxAt({0.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 3.0f}, 0xFFF0F0E0u);
    // Each face takes 0x20 from red and green. The sixth is 0xFF5F5FFF, so no byte borrows from
    // its neighbour.
    for (int32_t f = 0; f < 6; ++f)
        a.diceFaces[f] = BoxAt({0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, 0xFFFFFFFFu - 0x202000u * uint32_t(f));
    for (int32_t n = 0; n < 3; ++n)
        a.neons[n] = BoxAt({0.0f, 5.0f, 0.0f}, {6.0f + 2.0f * float(n), 5.0f, 0.5f}, 0xFFFF60C0u);
    a.walkingEgg = BoxAt({0.0f, 4.0f, 0.0f}, {3.0f, 4.0f, 3.0f}, 0xFFF0E0A0u);
    a.cardStripScroll = new UvScrollEntry[7];
    for (int32_t i = 0; i < 7; ++i) {
        const CardStrip& c = kCardStrips[i];
        // The panel is sized by uvCount / 4 while the scroll entry counts every texture point, so
        // a strip's count has to be a multiple of four; the first strip gives 44 / 4 = 11. The
        // entry points into the panel's mesh set, so the panel must live as long as the entry.
        a.cardStrips[i] = BuildLumbrioPanel(1, 20.0f, 40.0f, 0xFFFFFFFFu, c.uvCount / 4);
        a.cardStripScroll[i] =
            UvScrollEntry{&a.cardStrips[i]->model->meshsets[0], c.uvCount, c.du, c.dv, nullptr};
    }
    // Red falls from 0x60 through 0x30 to 0 at the third panel; a fourth step would borrow from
    // the alpha byte.
    for (int32_t n = 0; n < 3; ++n)
        a.neonPanels[n] =
            BoxAt({0.0f, 6.0f, 0.0f}, {4.0f, 6.0f, 0.3f}, 0xFF60FFF0u - 0x300000u * uint32_t(n));
    for (int32_t p = 0; p < 6; ++p)
        for (int32_t m = 0; m < 3; ++m)
            a.wallPanels6[p][m] = BuildLumbrioPanel(1, 16.0f, 24.0f, 0xFF4040FFu + 0x404000u * uint32_t(m));
    for (int32_t f = 0; f < 4; ++f)
        a.arrows[f] = BoxAt({2.0f * float(f), 2.0f, 0.0f}, {3.0f, 2.0f, 0.3f}, 0xFFFFA020u);
    for (int32_t f = 0; f < 22; ++f)
        a.ornaments[f] = BoxAt({0.0f, 3.0f + 0.1f * float(f), 0.0f}, {2.0f, 3.0f, 2.0f}, 0xFFA0FF40u);
    a.gate = BoxAt({0.0f, 40.0f, 10.0f}, {30.0f, 42.0f, 1.0f}, 0xFF806040u);
    a.star = FrameSprite(8, 16, 16, GetLumbrioArt().table2TexList);
    a.transportRider = BoxAt({0.0f, 4.0f, 0.0f}, {6.0f, 4.0f, 10.0f}, 0xFF40C0C0u);
    a.transportStay = BoxAt({0.0f, 8.0f, 0.0f}, {12.0f, 8.0f, 12.0f}, 0xFF40C0C0u);
    a.laneLamps[PinballUnlit] = BoxAt({0.0f, 0.1f, 0.0f}, {3.0f, 0.1f, 3.0f}, 0xFF603020u);
    a.laneLamps[PinballLit] = BoxAt({0.0f, 0.1f, 0.0f}, {3.0f, 0.1f, 3.0f}, 0xFFFFC040u);
    a.obstacle = BoxAt({0.0f, -3.0f, -1.0f}, {12.0f, 8.0f, 3.0f}, 0xFF8040C0u);
    // Centres at x -20, 0 and 20 with half width 10 make the three panels meet edge to edge from
    // -30 to 30.
    for (int32_t p = 0; p < 3; ++p)
        a.wallPanels[p] = BoxAt({float(p - 1) * 20.0f, 5.0f, 0.0f}, {10.0f, 5.0f, 0.3f}, 0xFFFFFFFFu);
    a.fountain = BoxAt({0.0f, 2.0f, 0.0f}, {3.0f, 2.0f, 3.0f}, 0xFFB0B0B0u);
    a.sparks[0] = BoxAt({0.0f, 0.0f, 0.0f}, {0.6f, 0.6f, 0.6f}, 0xFFFFE060u);
    a.sparks[1] = BoxAt({0.0f, 0.0f, 0.0f}, {0.4f, 0.8f, 0.4f}, 0xFFFFFFFFu);
    a.statusLamps[0] = BoxAt({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.5f}, 0xFFFF4040u);
    a.statusLamps[1] = BoxAt({0.0f, 0.0f, 0.0f}, {0.5f, 0.05f, 0.5f}, 0xFF40A0FFu); // scaled by the lamp
    a.statusLamps[2] = BoxAt({0.0f, 0.0f, 0.0f}, {0.5f, 0.05f, 0.5f}, 0xFF40FF60u);
    for (int32_t r = 0; r < 3; ++r) {
        // The parts stand evenly on a ring of radius 6; with two of them they lie at x 6 and -6.
        const int32_t n = kPinballRollerParts[r];
        for (int32_t i = 0; i < n; ++i) {
            const float t = kTurnRadians * float(i) / float(n);
            a.rollers[r][i] =
                BoxAt({6.0f * std::cos(t), 3.0f, 6.0f * std::sin(t)}, {2.0f, 3.0f, 2.0f}, 0xFFD0A040u);
        }
        a.rollerLand[r] = BuildBoxObject({0.0f, 3.0f, 0.0f}, {8.0f, 3.0f, 2.0f}, 0xFFD0A040u);
    }
    return a;
}

// An open path through the points; each point's length is the way to the next.
PathRecord MakePath(const std::vector<VECTOR>& at, std::vector<PathPoint>& store) {
    // The returned record points into this store, so the caller must keep the store alive and must
    // not grow it afterwards. The last point has length 0, as nothing follows it.
    store.clear();
    float total = 0.0f;
    for (size_t i = 0; i < at.size(); ++i) {
        float len = 0.0f;
        if (i + 1 < at.size()) {
            const float dx = at[i + 1].x - at[i].x, dy = at[i + 1].y - at[i].y, dz = at[i + 1].z - at[i].z;
            len = std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        store.push_back(PathPoint{0, 0, len, at[i]});
        total += len;
    }
    return PathRecord{PathOpen, 0, static_cast<uint16_t>(store.size()), total, store.data(), nullptr};
}

// The ramp: straight up the table from the lift's gate.
std::vector<VECTOR> RampPoints(VECTOR lift, float rise, float length) {
    // For the left lift the gate's foot is at y 84.7 - 61.5 = 23.2, just the felt's height at z
    // 45; the extra 0.5 starts the path a little above it.
    const VECTOR start{lift.x, lift.y - kRampGateDrop + 0.5f, lift.z + kRampGateAhead};
    // The length is the slope, so the level run follows from Pythagoras: 78 long with a rise of 30
    // gives 72. A length below the rise would give no real number.
    const float run = std::sqrt(length * length - rise * rise);
    return {start, {start.x, start.y + rise, start.z - run}};
}

// The return: a helix of kReturnTurns about the ramp's top, then down to the end. The helix's
// radius is chosen so that the whole path is `length` long.
std::vector<VECTOR> ReturnPoints(VECTOR from, VECTOR to, float length) {
    constexpr int32_t kReturnTurns = 4, kPerTurn = 24;
    constexpr double kTurn = 6.283185307179586;
    auto build = [&](double radius) {
        std::vector<VECTOR> p;
        // The centre lies one radius behind the start, so angle 0 falls on the start itself. After
        // four whole turns the helix ends 10 above it whatever the radius, so the last leg to the
        // end has a fixed length.
        const double cx = from.x, cz = from.z - radius;
        const int32_t n = kReturnTurns * kPerTurn;
        for (int32_t i = 0; i <= n; ++i) {
            const double a = kTurn * double(i) / kPerTurn;
            const double y = from.y + 10.0 * double(i) / n;
            p.push_back({float(cx + radius * std::sin(a)), float(y), float(cz + radius * std::cos(a))});
        }
        p.push_back(to);
        return p;
    };
    auto measure = [](const std::vector<VECTOR>& p) {
        double sum = 0.0;
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y, dz = p[i + 1].z - p[i].z;
            sum += std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        return sum;
    };
    // The path only grows with the radius, so halving the interval closes in on the wanted length.
    // It must be longer than the 10 of climb plus the last leg, or the radius shrinks to 0 and the
    // path stays too long. The left return's last leg is about 122 of its 1243, which leaves a
    // radius of about 44.7.
    double lo = 0.0, hi = 2000.0;
    for (int32_t i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (measure(build(mid)) < length ? lo : hi) = mid;
    }
    return build(0.5 * (lo + hi));
}

// Must equal the number of PinballPath ids, since GetPinballPath checks against it and indexes the
// records by id.
constexpr int32_t kPaths = 10;

// A closed loop of the given length: a circle of 64 points about the centre.
PathRecord MakeLoop(VECTOR centre, float length, std::vector<PathPoint>& store) {
    constexpr int32_t kLoopPoints = 64;
    // The chords, not the circle, add up to the length.
    const float r = length / (2.0f * float(kLoopPoints) * std::sin(kTurnRadians * 0.5f / float(kLoopPoints)));
    std::vector<VECTOR> at;
    for (int32_t i = 0; i < kLoopPoints; ++i) {
        const float t = kTurnRadians * float(i) / float(kLoopPoints);
        at.push_back({centre.x + r * std::cos(t), centre.y, centre.z + r * std::sin(t)});
    }
    // Repeating the first point lets MakePath measure the closing chord, both for the last real
    // point and for the total. The copy itself has length 0, so dropping it leaves the total
    // right.
    at.push_back(at.front());
    PathRecord rec = MakePath(at, store);
    store.pop_back(); // the closing point: in a loop the last point leads back to the first
    rec.count = static_cast<uint16_t>(store.size());
    rec.points = store.data();
    rec.mode = PathLoop;
    return rec;
}
struct Paths {
    // The records point into these vectors' buffers. Moving the struct keeps the buffers in place,
    // but a copy's records would still point into the source.
    std::vector<PathPoint> store[kPaths];
    PathRecord records[kPaths];
};

// Fills the records in the order of the PinballPath ids. Each return starts at its ramp's last
// point, so the ramps are computed first and the ball passes over without a jump.
Paths BuildPaths() {
    Paths p;
    constexpr float kRise = 30.0f;
    const std::vector<VECTOR> left = RampPoints(kRampLiftLeft, kRise, kRampLeftLength);
    const std::vector<VECTOR> right = RampPoints(kRampLiftRight, kRise, kRampRightLength);
    p.records[0] = MakePath(left, p.store[0]);
    p.records[1] = MakePath(right, p.store[1]);
    p.records[2] = MakePath(ReturnPoints(left.back(), kReturnEndLeft, kReturnLeftLength), p.store[2]);
    p.records[3] = MakePath(ReturnPoints(right.back(), kReturnEndRight, kReturnRightLength), p.store[3]);
    // Transport 0 is a single step; the others wind about their entry on the way to their exits.
    const VECTOR& s0 = kTransportStarts[0];
    p.records[4] = MakePath({s0, {s0.x + kTransportLengths[0], s0.y, s0.z}}, p.store[4]);
    for (int32_t i = 1; i < 4; ++i)
        p.records[4 + i] = MakePath(
            ReturnPoints(kTransportStarts[i], kTransportExits[i], kTransportLengths[i]), p.store[4 + i]);
    p.records[8] = MakeLoop({-430.0f, -237.0f, 100.0f}, kEggLoopLengths[0], p.store[8]);
    p.records[9] = MakeLoop({-430.0f, -180.0f, 100.0f}, kEggLoopLengths[1], p.store[9]);
    return p;
}

} // namespace

const PathRecord* GetPinballPath(PinballPath which) {
    static const Paths paths = BuildPaths();
    // A negative id becomes a huge unsigned value, so the single comparison below rejects it too
    // and yields null.
    const auto i = static_cast<size_t>(which);
    return i < static_cast<size_t>(kPaths) ? &paths.records[i] : nullptr;
}

const PinballArt& GetPinballArt() {
    static const PinballArt art = Build();
    return art;
}

namespace {

// Each symbol's pieces stand on a ring that turns a little further for every symbol.
SlotResultArt BuildSlotResult() {
    constexpr uint32_t kColours[6] = {0xFFFFD040u, 0xFFF0F0F0u, 0xFF40E060u,
                                      0xFFE04040u, 0xFF4080FFu, 0xFFFF60E0u};
    constexpr float kRadius = 40.0f, kHalf = 7.0f, kSparkle = 24.0f;
    SlotResultArt a{};
    for (int32_t s = 0; s < 6; ++s) {
        // Must not exceed kSlotResultMaxPieces; the slots after the count stay null.
        const int32_t n = kSlotResultPieceCounts[s];
        for (int32_t i = 0; i < n; ++i) {
            // The second term turns symbol s by s / 24 of a circle, 15 degrees a symbol: symbol 1
            // has its first piece at 15 degrees, symbol 5 at 75.
            const float t = kTurnRadians * (float(i) / float(n) + float(s) / 24.0f);
            SlotResultPiece& p = a.pieces[s][i];
            p.x = kRadius * std::cos(t);
            p.y = kRadius * std::sin(t);
            p.model = BoxAt({0.0f, 0.0f, 0.0f}, {kHalf, kHalf, 1.0f}, kColours[s]);
            p.sparkleSize = kSparkle;
        }
    }
    a.grow = BoxAt({0.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 2.0f}, 0xFFFFFFFFu);
    auto* frames = new SpriteAnimEntry[8];
    for (int16_t f = 0; f < 8; ++f)
        frames[f] = SpriteAnimEntry{16, 16, 8, 8, 0, 0, 255, 255, f};
    a.sparkle = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLumbrioArt().tableTexList, frames};
    return a;
}

} // namespace

const SlotResultArt& GetSlotResultArt() {
    static const SlotResultArt art = BuildSlotResult();
    return art;
}

namespace {

PinballCardArt BuildCards() {
    PinballCardArt a{};
    for (int32_t v = 0; v < 9; ++v) {
        // Low values (0-4) red, high (5-8) black; a brighter face for a higher value.
        const uint32_t shade = 0x60u + 0x10u * static_cast<uint32_t>(v);
        // The shade runs from 0x60 to 0xE0, so it stays within one byte. Low values carry it in
        // the red byte, high ones in the lowest: value 0 gives 0xFF602020, value 8 gives
        // 0xFF2000E0.
        const uint32_t colour =
            v < 5 ? (0xFF000000u | shade << 16 | 0x2020u) : (0xFF000000u | 0x20u << 16 | shade);
        a.cards[v] = BoxAt({0.0f, 15.0f, 0.0f}, {10.0f, 15.0f, 0.3f}, colour);
    }
    TEXLIST* list = GetLumbrioArt().table2TexList;
    a.faces = FrameSprite(9, 64, 64, list);
    a.handNames = FrameSprite(6, 96, 32, list);
    a.spark = FrameSprite(8, 16, 16, list);
    return a;
}

} // namespace

const PinballCardArt& GetPinballCardArt() {
    static const PinballCardArt art = BuildCards();
    return art;
}
