/*
 * Builds the common objects' box models in code and hands out the texture lists for their sprites.
 * A model request goes to its slot in a static array, is built there the first time and comes back
 * as the same shared tree from then on, so a change to a node shows in every user of it. Sprite
 * lists are looked up by archive name on each call; where one archive holds all the frames, ViewOf
 * cuts its list into one-texture lists that point into the archive's own entries.
 */
#include "content/objectmodels.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "content/modelkit.h"
#include "content/modules.h"
#include "lib3d/types.h"

namespace {

// Counts on kHuntPiece being the last enumerator. One added after it would fall outside the cache
// and get null from GetSetObjectModel unless this line names it instead.
constexpr int32_t kModelCount = static_cast<int32_t>(SetObjectModel::kHuntPiece) + 1;
constexpr int32_t kRingSegments = 8;
constexpr int32_t kDashRingSegments = 12;
constexpr int32_t kEighthTurn = 0x2000;

constexpr uint32_t kGold = 0xFFE8C020u;
constexpr uint32_t kSteel = 0xFF8890A0u;
constexpr uint32_t kRed = 0xFFD03030u;
constexpr uint32_t kYellow = 0xFFF0E040u;
constexpr uint32_t kBlue = 0xFF3060E0u;
constexpr uint32_t kDark = 0xFF404048u;
constexpr uint32_t kGem = 0xCC40E0A0u;

// An empty node holding the given children as its child chain.
OBJECT* Group(std::initializer_list<OBJECT*> children) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    // Points at the slot the next child goes into: first root->child, then the sibling of the
    // child just linked. For {a, b, c} that gives root->child = a, a->sibling = b, b->sibling = c.
    // A sibling a child already had is overwritten, except on the last one.
    OBJECT** link = &root->child;
    for (OBJECT* c : children) {
        *link = c;
        link = &c->sibling;
    }
    return root;
}

// Makes a fresh tree on every call, so building only once rests on the cache in GetSetObjectModel.
// Boxes are given as centre and half size: the spring's base (1, half 1), coil (5, half 3) and top
// (9, half 1) fill heights 0 to 2, 2 to 8 and 8 to 10 without a gap.
OBJECT* Build(SetObjectModel which) {
    switch (which) {
    case SetObjectModel::kRing:
        // Drawn by every ring of a stage: one node and one draw.
        return MergeBoxTree(BuildHoopObject(kRingSegments, 4.0f, VECTOR{1.6f, 0.6f, 0.5f}, kGold));
    case SetObjectModel::kSpringBase:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 1.0f, 0}, VECTOR{6.0f, 1.0f, 6.0f}, kDark));
    case SetObjectModel::kSpringCoil:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 5.0f, 0}, VECTOR{3.5f, 3.0f, 3.5f}, kSteel));
    case SetObjectModel::kSpringTop:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 9.0f, 0}, VECTOR{6.0f, 1.0f, 6.0f}, kRed));
    case SetObjectModel::kSpringBBase:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 1.5f, 0}, VECTOR{9.0f, 1.5f, 9.0f}, kDark));
    case SetObjectModel::kSpringBCoil:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 7.0f, 0}, VECTOR{5.0f, 4.0f, 5.0f}, kSteel));
    case SetObjectModel::kSpringBTop:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 5.0f, 0}, VECTOR{9.0f, 1.5f, 9.0f}, kYellow));
    case SetObjectModel::kSpringHBase:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 10.0f, 0}, VECTOR{7.0f, 10.0f, 2.0f}, kDark));
    case SetObjectModel::kSpringHPlate:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 10.0f, 3.0f}, VECTOR{6.0f, 9.0f, 1.0f}, kRed));
    case SetObjectModel::kDashRing:
        return BuildHoopObject(kDashRingSegments, 30.0f, VECTOR{8.0f, 2.5f, 2.5f}, kBlue);
    case SetObjectModel::kJumpPanel:
        return BuildBoxObject(VECTOR{0, 1.0f, 0}, VECTOR{8.2f, 1.0f, 8.2f}, kSteel);
    case SetObjectModel::kJumpDigit:
        return BuildBoxObject(VECTOR{0, 2.2f, 0}, VECTOR{5.0f, 0.2f, 5.0f}, 0xFFFFFFFFu);
    case SetObjectModel::kSpikeTile:
        return BuildBoxObject(VECTOR{0, 1.75f, 0}, VECTOR{7.5f, 1.75f, 7.5f}, kDark);
    case SetObjectModel::kSpike:
        return Group({BuildBoxObject(VECTOR{-3.5f, 3.0f, -3.5f}, VECTOR{1.2f, 3.0f, 1.2f}, kSteel),
                      BuildBoxObject(VECTOR{3.5f, 3.0f, -3.5f}, VECTOR{1.2f, 3.0f, 1.2f}, kSteel),
                      BuildBoxObject(VECTOR{-3.5f, 3.0f, 3.5f}, VECTOR{1.2f, 3.0f, 1.2f}, kSteel),
                      BuildBoxObject(VECTOR{3.5f, 3.0f, 3.5f}, VECTOR{1.2f, 3.0f, 1.2f}, kSteel)});
    case SetObjectModel::kIronPivot:
        return BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{4.0f, 4.0f, 4.0f}, kDark);
    case SetObjectModel::kIronBall: {
        OBJECT* ball = Group({BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{8.0f, 6.0f, 6.0f}, kDark),
                              BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{6.0f, 8.0f, 6.0f}, kDark),
                              BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{6.0f, 6.0f, 8.0f}, kDark)});
        // Turns the second box, the tall one, 45 degrees about its upright axis, so its corners
        // reach about 8.5 (6 x 1.414) between the ends of the other two boxes. Relies on the order
        // given to Group.
        ball->child->sibling->ang.y = kEighthTurn;
        return ball;
    }
    case SetObjectModel::kChainLink:
        return BuildBoxObject(VECTOR{0, 2.0f, 0}, VECTOR{0.6f, 2.0f, 1.5f}, kSteel);
    case SetObjectModel::kHuntPiece: {
        OBJECT* gem = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{1.2f, 1.2f, 1.2f}, kGem);
        gem->ang = {kEighthTurn, 0, kEighthTurn};
        return gem;
    }
    }
    return nullptr;
}

// The models every ring, spring and dash panel of a stage draws: nothing changes their points, normals
// or colours while the game runs.
bool DrawnFromBuffers(SetObjectModel which) {
    switch (which) {
    case SetObjectModel::kRing:
    case SetObjectModel::kSpringBase:
    case SetObjectModel::kSpringCoil:
    case SetObjectModel::kSpringTop:
    case SetObjectModel::kSpringBBase:
    case SetObjectModel::kSpringBCoil:
    case SetObjectModel::kSpringBTop:
    case SetObjectModel::kSpringHBase:
    case SetObjectModel::kSpringHPlate:
        return true;
    default:
        return false;
    }
}

} // namespace

OBJECT* GetSetObjectModel(SetObjectModel which) {
    static std::array<OBJECT*, kModelCount> models{};
    const auto i = static_cast<int32_t>(which);
    if (i < 0 || i >= kModelCount) return nullptr;
    OBJECT*& m = models[size_t(i)];
    if (m == nullptr) m = Build(which);
    // Stands outside the test for a first build, so it runs on every request, also for a model
    // made long before.
    if (DrawnFromBuffers(which)) KeepBuffersPrepared(m);
    return m;
}

ACTION* GetDashPanelAction() {
    static ACTION* action = nullptr;
    if (action == nullptr) {
        // The yellow box spans heights 0.9 to 1.5 and so sinks 0.1 into the blue plate, whose top
        // is at 1.0.
        OBJECT* plate =
            JoinBoxFaces(Group({BuildBoxObject(VECTOR{0, 0.5f, 0}, VECTOR{10.0f, 0.5f, 12.0f}, kBlue),
                                BuildBoxObject(VECTOR{0, 1.2f, 4.0f}, VECTOR{4.0f, 0.3f, 3.0f}, kYellow)}));
        action = BuildAction(plate, BuildSwayMotion(3, 7));
    }
    KeepBuffersPrepared(action->object);
    return action;
}

TEXLIST* GetRingSparkleTexList() {
    return GetLinkedTexList("EFF_REGULAR");
}

TEXLIST* GetJumpDigitTexList(int32_t digit) {
    if (digit < 1 || digit > 9) return nullptr;
    char name[16];
    // The range test keeps the number to one digit, so a name such as "OBJ_JPNUM7" fits the buffer
    // with its end mark.
    std::snprintf(name, sizeof name, "OBJ_JPNUM%d", digit);
    return GetLinkedTexList(name);
}

TEXLIST* GetJumpFlashTexList(int32_t frame) {
    if (frame < 0 || frame > 4) return nullptr;
    char name[16];
    std::snprintf(name, sizeof name, "OBJ_JPFLASH%d", frame);
    return GetLinkedTexList(name);
}

namespace {

// One-texture views of an archive's list: frame i binds texture i of the archive alone. The views follow
// the archive's list, which lives as long as the program.
template <size_t N> struct ArchiveViews {
    const char* archive;
    TEXLIST* base = nullptr;
    std::array<TEXLIST, N> views{};
};

template <size_t N> TEXLIST* ViewOf(ArchiveViews<N>& v, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= N) return nullptr;
    TEXLIST* base = GetLinkedTexList(v.archive);
    // The archive must hold at least N textures or no view is given at all: with N = 8 and a list
    // of 7, even frame 0 gets null. This also keeps base->textures + k inside the array below.
    if (base == nullptr || base->textures == nullptr || base->nbTexture < N) return nullptr;
    // Cuts all N views at once, on the first use and again if the lookup returns a list at another
    // address. View 5 is {textures + 5, 1}, so texture 0 of that view is texture 5 of the archive.
    if (v.base != base) {
        for (size_t k = 0; k < N; ++k)
            v.views[k] = TEXLIST{base->textures + k, 1};
        v.base = base;
    }
    return &v.views[static_cast<size_t>(i)];
}

// The template argument is both the number of valid frames and the least number of textures the
// archive must have, so raising it needs an archive that is at least as long.
ArchiveViews<kBarrierFrames> g_barrier{"OBJ_BARRIER"};
ArchiveViews<kThunderSparkLooks> g_thunder{"OBJ_THUNDER"};
ArchiveViews<kThunderQuadLooks> g_thunderQuad{"OBJ_THUNDERQ"};
ArchiveViews<1> g_invincibility{"OBJ_MUTEKI"};
ArchiveViews<kSparkleFrames> g_sparkle{"OBJ_KIRAKIRA"};

} // namespace

TEXLIST* GetBarrierTexList(int32_t frame) {
    return ViewOf(g_barrier, frame);
}

TEXLIST* GetThunderSparkTexList(int32_t look) {
    return ViewOf(g_thunder, look);
}

TEXLIST* GetThunderQuadTexList(int32_t look) {
    return ViewOf(g_thunderQuad, look);
}

TEXLIST* GetInvincibilityTexList() {
    return ViewOf(g_invincibility, 0);
}

TEXLIST* GetSparkleTexList(int32_t frame) {
    return ViewOf(g_sparkle, frame);
}
