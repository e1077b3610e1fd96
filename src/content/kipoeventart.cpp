/*
 * Makes cutscene content in code: actions that pair a tree with a sway motion of a requested
 * length, models put together from boxes, and movement paths computed point by point. The action
 * getters look their arguments up in a map and build when the entry is still null, so a repeated
 * call returns the same pointer. The tree and path getters each keep one static result from the
 * first call. A tree's pointer is part of GetKipoSceneAction's key, which works because the tree
 * getters return the same tree each time.
 */
#include "content/kipoeventart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "gamestate.h"
#include "lib3d/action.h"

#include <algorithm>
#include <cmath>

#include <map>
#include <tuple>
#include <utility>

// The size is fixed in the header: an entry too many does not compile, and one too few leaves a
// last entry with a null name and 0 textures.
const KipoEventArchive kKipoEventArchives[kKipoEventArchiveCount] = {
    {"M_HEAD_1", 5},    {"M_OV_P", 27},     {"EV_FKCLOUD", 3},  {"M_JQ_PURPLE", 1}, {"QM_BG", 4},
    {"EV_HOVRIK0", 35}, {"EV_HOVRIK1", 25}, {"jvu1jet", 3},     {"jvu1jetb", 3},    {"EV_GRAUVIK_BODY", 14},
    {"M_JQ_WHITE", 1},  {"CAPTUREBEAM", 1}, {"MGHAND", 7},      {"FK_LIGHT", 21},   {"M_JQ_BLUE", 1},
    {"M_JQ_GREEN", 1},  {"M_JQ_RED", 1},    {"EGG_MISSILE", 2},
};

namespace {

// Index of the standing action in a character's action table, from which the story actions take
// their figure.
constexpr int32_t kStandAction = 1;
// Start of the numbers given to BuildSwayMotion for story actions, 16 to a character. Character 2
// with variant 1 gets 9200 + 32 + 1 = 9233; its variant 16 would get 9248, the number of character
// 3 with variant 0.
constexpr int32_t kVariantBase = 9200;
constexpr uint32_t kGemColour = 0xFFA040E0u;
constexpr uint32_t kGemGlow = 0xFFE0B0FFu;
// The gem's number is added to this, so the three gems use 9290 to 9292.
constexpr int32_t kGemVariant = 9290;
constexpr int32_t kSceneVariant = 9300;
constexpr uint32_t kWhiteGemColour = 0xFFF0F0F8u;
constexpr uint32_t kRedGemColour = 0xFFE02020u;
constexpr uint32_t kHullColour = 0xFFD07020u;
constexpr uint32_t kWingColour = 0xFFF0E0A0u;
constexpr uint32_t kStrutColour = 0xFF604830u;
constexpr uint32_t kBladeColour = 0xFF383838u;
constexpr uint32_t kFortressHull = 0xFF505868u;
constexpr uint32_t kFortressDeck = 0xFF707888u;
constexpr uint32_t kFortressTower = 0xFF903028u;

// A null name tells GetKipoStoryAction that the character has no story actions, and it returns
// before touching its map.
const char* ActionTable(int32_t character) {
    switch (character) {
    case kCharacterTorvo:
        return "___TORVO_ACTIONS";
    case kCharacterKipo:
        return "___KIPO_ACTIONS";
    case kCharacterBrudo:
        return "___BRUDO_ACTIONS";
    case kCharacterDunmo:
        return "___DUNMO_ACTIONS";
    default:
        return nullptr;
    }
}

} // namespace

ACTION* GetKipoStoryAction(int32_t character, int32_t frames, int32_t variant) {
    const char* table = ActionTable(character);
    if (table == nullptr) return nullptr;
    static auto* actions = new std::map<int64_t, ACTION*>();
    // The key holds the character from bit 48, the frames from bit 16 and the variant in the low
    // 16 bits: character 2, 60 frames, variant 1 give 0x00020000003C0001. Frames must not be
    // negative, or the sign would spread over the character's bits. The reference points into the
    // map, so assigning to it below fills the entry.
    ACTION*& a = (*actions)[int64_t(character) << 48 | int64_t(frames) << 16 | (variant & 0xFFFF)];
    if (a != nullptr) return a;
    // The figure the character's standing action poses, so that blends between the two walk one tree.
    auto** list = static_cast<ACTION**>(GetModuleContent("chrmodels", table));
    const ACTION* stand = list != nullptr ? list[kStandAction] : nullptr;
    OBJECT* figure = stand != nullptr ? stand->object : nullptr;
    // The entry stays null, so a later call tries again instead of returning a remembered failure.
    if (figure == nullptr) return nullptr;
    // The new motion gets as many tracks as the standing one, so that the two match when blended.
    // The tree's nodes are counted only if the standing motion reports no tracks.
    const int32_t tracks = ContentMotionTracks(stand->motion);
    a = BuildAction(figure, BuildSwayMotion(tracks > 0 ? tracks : CountTreeNodes(figure),
                                            kVariantBase + character * 16 + variant, frames));
    return a;
}

// The hull is node 0 and the parts are placed relative to it, with the nose toward +z: the hull
// ends at 5.5 and the propeller hub starts at 5.4. The list has exactly kBiplaneNodes - 1 places.
// A part too many does not compile; a missing one would leave an empty box as node 12, where the
// seat is expected.
OBJECT* GetBiplaneTree() {
    static OBJECT* hull = [] {
        struct Part {
            VECTOR at, half;
            uint32_t colour;
        };
        // Nodes 1-12 below the hull, one chain of siblings; the last is the cockpit seat.
        const Part parts[kBiplaneNodes - 1] = {
            {{0.0f, 3.0f, 0.8f}, {9.0f, 0.2f, 1.6f}, kWingColour},     // upper wing
            {{0.0f, -1.2f, 0.8f}, {8.0f, 0.2f, 1.5f}, kWingColour},    // lower wing
            {{-5.5f, 0.9f, 0.8f}, {0.15f, 1.0f, 0.15f}, kStrutColour}, // struts
            {{5.5f, 0.9f, 0.8f}, {0.15f, 1.0f, 0.15f}, kStrutColour},
            {{-2.0f, 0.9f, 0.8f}, {0.15f, 1.0f, 0.15f}, kStrutColour},
            {{2.0f, 0.9f, 0.8f}, {0.15f, 1.0f, 0.15f}, kStrutColour},
            {{0.0f, 1.4f, -5.0f}, {3.0f, 0.15f, 1.0f}, kWingColour}, // tail plane
            {{0.0f, 2.4f, -5.2f}, {0.15f, 1.2f, 0.9f}, kHullColour}, // fin
            {{0.0f, -2.4f, 2.0f}, {2.0f, 0.6f, 0.6f}, kStrutColour}, // wheels
            {{0.0f, 0.0f, 5.8f}, {0.4f, 0.4f, 0.4f}, kStrutColour},  // propeller hub
            {{0.0f, 0.0f, 6.0f}, {0.3f, 3.2f, 0.15f}, kBladeColour}, // blades
            {{0.0f, 1.6f, -0.5f}, {0.9f, 0.3f, 0.9f}, kStrutColour}, // cockpit seat
        };
        OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.6f, 1.4f, 5.5f}, kHullColour);
        OBJECT* previous = nullptr;
        // The first part becomes the hull's child and each later one the sibling of the part
        // before, so node numbers follow the order of the list.
        for (const Part& p : parts) {
            OBJECT* node = BuildBoxObject(p.at, p.half, p.colour);
            if (previous == nullptr)
                root->child = node;
            else
                previous->sibling = node;
            previous = node;
        }
        return root;
    }();
    return hull;
}

OBJECT* GetDistantFortressTree() {
    static OBJECT* hull = [] {
        struct Part {
            VECTOR at, half;
            uint32_t colour;
        };
        // Towers and side wings meet the hull without a gap: the towers start at y 55 - 30 = 25,
        // the hull's top, and the wings reach in to x 60, inside its half width of 70.
        const Part parts[] = {
            {{0.0f, 30.0f, 40.0f}, {60.0f, 10.0f, 120.0f}, kFortressDeck}, // upper deck
            {{-50.0f, 55.0f, -60.0f}, {12.0f, 30.0f, 12.0f}, kFortressTower},
            {{50.0f, 55.0f, -60.0f}, {12.0f, 30.0f, 12.0f}, kFortressTower},
            {{0.0f, 70.0f, -90.0f}, {25.0f, 20.0f, 20.0f}, kFortressTower}, // bridge
            {{-90.0f, 0.0f, 0.0f}, {30.0f, 6.0f, 60.0f}, kFortressDeck},    // side wings
            {{90.0f, 0.0f, 0.0f}, {30.0f, 6.0f, 60.0f}, kFortressDeck},
        };
        OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {70.0f, 25.0f, 180.0f}, kFortressHull);
        OBJECT* previous = nullptr;
        for (const Part& p : parts) {
            OBJECT* node = BuildBoxObject(p.at, p.half, p.colour);
            if (previous == nullptr)
                root->child = node;
            else
                previous->sibling = node;
            previous = node;
        }
        return root;
    }();
    return hull;
}

OBJECT* GetEggMissileTree() {
    static OBJECT* body = [] {
        // An egg-shaped body standing on its tail: three stacked boxes, four fins and the nozzle.
        constexpr uint32_t kShell = 0xFFE8E0D0u, kBand = 0xFFC03020u, kFin = 0xFF404850u;
        struct Part {
            VECTOR at, half;
            uint32_t colour;
        };
        // Each fin is thin across its own plane: 0.4 in z for the two on the x axis, 0.4 in x for
        // the two on the z axis. Turning a fin to another side means swapping both its offset and
        // its half sizes.
        const Part parts[] = {
            {{0.0f, 18.0f, 0.0f}, {6.0f, 8.0f, 6.0f}, kShell},
            {{0.0f, 30.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, kShell},
            {{0.0f, 12.0f, 0.0f}, {7.2f, 1.2f, 7.2f}, kBand},
            {{7.5f, 4.0f, 0.0f}, {1.5f, 5.0f, 0.4f}, kFin},
            {{-7.5f, 4.0f, 0.0f}, {1.5f, 5.0f, 0.4f}, kFin},
            {{0.0f, 4.0f, 7.5f}, {0.4f, 5.0f, 1.5f}, kFin},
            {{0.0f, 4.0f, -7.5f}, {0.4f, 5.0f, 1.5f}, kFin},
            {{0.0f, -1.0f, 0.0f}, {2.5f, 2.0f, 2.5f}, kFin},
        };
        OBJECT* root = BuildBoxObject({0.0f, 6.0f, 0.0f}, {5.0f, 6.0f, 5.0f}, kShell);
        OBJECT* previous = nullptr;
        for (const Part& p : parts) {
            OBJECT* node = BuildBoxObject(p.at, p.half, p.colour);
            if (previous == nullptr)
                root->child = node;
            else
                previous->sibling = node;
            previous = node;
        }
        return root;
    }();
    return body;
}

// The tree's address is part of the key, so the tree has to stay alive and unmoved: a rebuilt copy
// would get a new action, and another tree at a freed address would get the old one's.
ACTION* GetKipoSceneAction(OBJECT* tree, int32_t frames, int32_t variant) {
    if (tree == nullptr) return nullptr;
    static auto* actions = new std::map<std::tuple<OBJECT*, int32_t, int32_t>, ACTION*>();
    ACTION*& a = (*actions)[{tree, frames, variant}];
    // The tracks are counted once, from the tree as it is on the first call; nodes added later are
    // not covered by the kept motion.
    if (a == nullptr)
        a = BuildAction(tree, BuildSwayMotion(CountTreeNodes(tree), kSceneVariant + variant, frames));
    return a;
}

// The stone is built here, so each pair of gem and length has a tree of its own. A gem number
// outside the three takes the purple colour but still gets a separate entry.
ACTION* GetKipoGemAction(int32_t gem, int32_t frames) {
    static auto* actions = new std::map<std::pair<int32_t, int32_t>, ACTION*>();
    ACTION*& a = (*actions)[{gem, frames}];
    if (a != nullptr) return a;
    // A stone of two crossed boxes with a glowing core, held a little above the hand.
    const uint32_t colour = gem == KipoGemWhite ? kWhiteGemColour
                            : gem == KipoGemRed ? kRedGemColour
                                                : kGemColour;
    OBJECT* stone = BuildBoxObject({0.0f, 14.0f, 2.5f}, {0.5f, 0.8f, 0.5f}, colour);
    OBJECT* cross = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.7f, 0.35f, 0.35f}, colour);
    OBJECT* core = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.25f}, kGemGlow);
    // Cross and core hang under the stone with zero offsets, so both stay at its centre as it
    // moves; the motion covers three nodes.
    stone->child = cross;
    cross->sibling = core;
    a = BuildAction(stone, BuildSwayMotion(CountTreeNodes(stone), kGemVariant + gem, frames));
    return a;
}

const ScriptMovePath* GetDreamRunPath() {
    static const ScriptMovePath* path = [] {
        // Down from the ledge to the shore, bending a little to the sea side; the heading follows the run.
        constexpr float kFromX = -836.7f, kFromY = 24.77f, kFromZ = 144.9f;
        constexpr float kToX = -1050.0f, kToY = 1.0f, kToZ = -1420.0f;
        // Headings count 256 steps to a full turn, about 40.74 per radian.
        constexpr double kByteTurn = 256.0 / 6.283185307179586;
        // Points and path are never freed, as the static pointer hands them out for the life of
        // the process.
        auto* points = new ScriptMovePoint[kDreamRunPoints];
        for (int32_t i = 0; i < kDreamRunPoints; ++i) {
            // Dividing by the count less one gives the last point t = 1, so the run ends at the
            // shore position and not one step short.
            const float t = static_cast<float>(i) / static_cast<float>(kDreamRunPoints - 1);
            // The bend is 0 at both ends and 40 at the middle, so it leaves the start and the end
            // of the run in place.
            const float bend = 40.0f * std::sin(t * 3.14159265f);
            const float x = kFromX + (kToX - kFromX) * t - bend;
            const float z = kFromZ + (kToZ - kFromZ) * t;
            // The descent takes the first third of the run: from point 67 on, where t passes 1/3,
            // y stays at the shore's level.
            const float y = kFromY + (kToY - kFromY) * std::min(1.0f, t * 3.0f);
            // The slope of x over t, bend included. It has to change together with the formula for
            // x, or the heading no longer follows the path.
            const double dx = (kToX - kFromX) - 40.0 * 3.14159265 * std::cos(t * 3.14159265);
            const double dz = kToZ - kFromZ;
            // The angle is measured from +z, and half a turn either way maps to -128 to 128. This
            // run heads toward -z and stays within a signed byte, going from -119 at the first
            // point to -126 at the last.
            const auto heading =
                static_cast<int8_t>(static_cast<int32_t>(std::lround(std::atan2(dx, dz) * kByteTurn)));
            points[i] = ScriptMovePoint{0, heading, 0, 0, x, y, z};
        }
        return new ScriptMovePath{kDreamRunPoints, points};
    }();
    return path;
}

// The points are offsets around a centre, not places in the world, so whoever plays the path has
// to supply the position. They carry no heading.
const ScriptMovePath* GetGlitterPath() {
    static const ScriptMovePath* path = [] {
        constexpr float kRadius = 3.0f, kRise = 12.0f, kTurns = 3.0f;
        auto* points = new ScriptMovePoint[kGlitterPathPoints];
        for (int32_t i = 0; i < kGlitterPathPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kGlitterPathPoints - 1);
            // Three turns over 239 steps make about 4.5 degrees from one point to the next.
            const float a = t * kTurns * 6.2831853f;
            // The radius shrinks to half on the way up: the first point is (3, 1, 0), the last
            // about (1.5, 13, 0).
            const float r = kRadius * (1.0f - 0.5f * t);
            points[i] = ScriptMovePoint{0, 0, 0, 0, r * std::cos(a), 1.0f + kRise * t, r * std::sin(a)};
        }
        return new ScriptMovePath{kGlitterPathPoints, points};
    }();
    return path;
}
