/*
 * Builds a few small models from boxes and one hand-made strip mesh and hands out pointers to
 * them. Each getter keeps its result in a static of its own and builds it when that static is
 * still null, so later calls return the same tree. Callers therefore share the nodes, and a change
 * made through one pointer shows for all of them. The null tests take no lock, so first requests
 * must not overlap on several threads.
 */
#include "content/releaserocketart.h"

#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

constexpr uint32_t kBoxColour = 0xFFE0A040u;
constexpr uint32_t kBaseColour = 0xFF606870u;
constexpr uint32_t kButtonColour = 0xFFE03030u;
constexpr uint32_t kDynamiteColour = 0xFFC02020u;
constexpr uint32_t kLauncherColour = 0xFF507050u;
constexpr uint32_t kRocketColour = 0xFFD0D0E0u;
constexpr uint32_t kGripColour = 0xFF303030u;

// The box body: x and z within +-12, y from 2 to 22, six faces of one strip of four corners each.
constexpr float kBodyHalf = 12.0f, kBodyBottom = 2.0f, kBodyTop = 22.0f;
constexpr int kFaces = 6, kStripCorners = 4;
constexpr int kCorners = 8;
constexpr int16_t kUvMax = 255;

struct StripBody {
    VECTOR points[kCorners];
    VECTOR normals[kCorners];
    // Each strip is its corner count followed by four point numbers, so six faces take 6 * 5 = 30
    // entries.
    int16_t strips[kFaces * (kStripCorners + 1)];
    MESHSET_UV uvs[kFaces * kStripCorners];
    MATERIAL material;
    MESHSET set;
    MODEL model;
    OBJECT node;
};

OBJECT* BuildStripBody() {
    // Static because the returned node, its model and its mesh set all point into this block after
    // the call ends.
    static StripBody b;
    // The bits of i choose the sides: i = 5 (1 and 4 set) gives x = 12, y = 2, z = 12. The face
    // table relies on this numbering.
    for (int i = 0; i < kCorners; ++i) {
        const float x = (i & 1) ? kBodyHalf : -kBodyHalf;
        const float y = (i & 2) ? kBodyTop : kBodyBottom;
        const float z = (i & 4) ? kBodyHalf : -kBodyHalf;
        b.points[i] = VECTOR{x, y, z};
        // Height above the body's middle, -10 or 10, so c / 10 is -1 or 1 like the other two axes.
        // 0.577 is about 1 / sqrt(3), which makes the diagonal normal unit length.
        const float c = (y - kBodyBottom) - (kBodyTop - kBodyBottom) * 0.5f;
        b.normals[i] = VECTOR{x / kBodyHalf * 0.577f, c / 10.0f * 0.577f, z / kBodyHalf * 0.577f};
    }
    // Corner numbers by bit: 1 +x, 2 top, 4 +z; each face as a strip (a, b, c, d): triangles abc, bcd.
    const int16_t faces[kFaces][kStripCorners] = {{1, 5, 3, 7}, {4, 0, 6, 2}, {2, 3, 6, 7},
                                                  {4, 5, 0, 1}, {5, 4, 7, 6}, {0, 1, 2, 3}};
    // The first two corners of each side face are its bottom ones, so v is 255 at the bottom and 0
    // at the top.
    const MESHSET_UV corner[kStripCorners] = {{0, kUvMax}, {kUvMax, kUvMax}, {0, 0}, {kUvMax, 0}};
    int16_t* p = b.strips;
    for (int f = 0; f < kFaces; ++f) {
        *p++ = kStripCorners;
        for (int k = 0; k < kStripCorners; ++k) {
            *p++ = faces[f][k];
            // Stored per strip corner, not per point, because a point is shared by three faces:
            // face 2, corner 1 goes to entry 9.
            b.uvs[f * kStripCorners + k] = corner[k];
        }
    }
    b.material = MATERIAL{kBoxColour, 0xFF000000u, 4.0f, 0u, 0u};
    b.set = MESHSET{kMeshStrips, kFaces, b.strips, nullptr, nullptr, nullptr, b.uvs, nullptr};
    b.model = MODEL{b.points,    b.normals, kCorners, &b.set,
                    &b.material, 1,         1,        VECTOR{0.0f, (kBodyTop + kBodyBottom) * 0.5f, 0.0f},
                    18.0f};
    b.node = OBJECT{};
    b.node.flags = kObjNoRotate | kObjNoScale;
    b.node.model = &b.model;
    b.node.scl = VECTOR{1.0f, 1.0f, 1.0f};
    return &b.node;
}

// A node holding the children as its child chain.
OBJECT* Chain(OBJECT* root, OBJECT* first, OBJECT* second) {
    // Overwrites the links root and first had, so pass nodes with nothing on them yet.
    root->child = first;
    first->sibling = second;
    return root;
}

// The rockets lie along +x (the nose) with the grip below the middle as node 3: root, tail fin, nose,
// grip.
ACTION* BuildRocket(float gripY) {
    OBJECT* root = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{7.0f, 2.0f, 2.0f}, kRocketColour);
    OBJECT* fin = BuildBoxObject(VECTOR{-7.0f, 0.0f, 0.0f}, VECTOR{1.0f, 3.0f, 3.0f}, kButtonColour);
    OBJECT* nose = BuildBoxObject(VECTOR{8.0f, 0.0f, 0.0f}, VECTOR{1.5f, 1.5f, 1.5f}, kButtonColour);
    OBJECT* grip = BuildBoxObject(VECTOR{-8.0f, gripY, 0.0f}, VECTOR{0.5f, 1.0f, 0.5f}, kGripColour);
    root->child = fin;
    fin->sibling = nose;
    // The grip hangs from the nose, so its x of -8 cancels the nose's 8 and puts it at the middle
    // of the rocket.
    nose->child = grip;
    // The 4 must match the nodes linked above.
    return BuildAction(root, BuildSwayMotion(4, 11, 3));
}

} // namespace

OBJECT* GetReleaseBoxModel(ReleaseBoxPart part) {
    static OBJECT* models[3] = {};
    // A reference to the slot, so assigning m below fills the cache.
    OBJECT*& m = models[static_cast<int>(part)];
    if (m != nullptr) return m;
    switch (part) {
    case ReleaseBoxPart::kBody:
        m = BuildStripBody();
        break;
    case ReleaseBoxPart::kBase:
        // The parts stack without a gap around one origin: base y 0 to 2, body 2 to 22, button 22
        // to 27.
        m = BuildBoxObject(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{20.0f, 1.0f, 20.0f}, kBaseColour);
        break;
    case ReleaseBoxPart::kButton:
        m = BuildBoxObject(VECTOR{0.0f, 24.5f, 0.0f}, VECTOR{9.0f, 2.5f, 9.0f}, kButtonColour);
        break;
    }
    return m;
}

OBJECT* GetDynamiteModel() {
    static OBJECT* m = nullptr;
    // The side sticks sit 2.4 from the middle one, twice the half width of 1.2, so the three
    // touch.
    if (m == nullptr)
        m = Chain(BuildBoxObject(VECTOR{0.0f, 3.0f, 0.0f}, VECTOR{1.2f, 3.0f, 1.2f}, kDynamiteColour),
                  BuildBoxObject(VECTOR{2.4f, 0.0f, 0.0f}, VECTOR{1.2f, 3.0f, 1.2f}, kDynamiteColour),
                  BuildBoxObject(VECTOR{-2.4f, 0.0f, 0.0f}, VECTOR{1.2f, 3.0f, 1.2f}, kDynamiteColour));
    return m;
}

ACTION* GetRocketLauncherAction() {
    static ACTION* a = nullptr;
    if (a == nullptr) {
        OBJECT* base = BuildBoxObject(VECTOR{0.0f, 2.0f, 0.0f}, VECTOR{9.0f, 2.0f, 5.0f}, kLauncherColour);
        // The rails end at z = 5 and -5, flush with the base, and reach y = 5.5, which is 1.5
        // above its top.
        OBJECT* left = BuildBoxObject(VECTOR{0.0f, 2.0f, 4.5f}, VECTOR{9.0f, 1.5f, 0.5f}, kLauncherColour);
        OBJECT* right = BuildBoxObject(VECTOR{0.0f, 2.0f, -4.5f}, VECTOR{9.0f, 1.5f, 0.5f}, kLauncherColour);
        a = BuildAction(Chain(base, left, right), BuildSwayMotion(3, 13, 3));
    }
    return a;
}

ACTION* GetRocketAction(bool upright) {
    static ACTION* actions[2] = {};
    ACTION*& a = actions[upright ? 1 : 0];
    // Only the grip's height differs. With a half height of 1 it spans -3.5 to -1.5 when upright,
    // overlapping the body's underside at -2, and otherwise -4 to -2, just touching it.
    if (a == nullptr) a = BuildRocket(upright ? -2.5f : -3.0f);
    return a;
}
