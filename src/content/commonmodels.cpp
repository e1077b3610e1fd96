// The shared models of the common object set (objects/effects.h): plain boxes of the content kit, made
// once and kept for the process.
#include "content/modelkit.h"
#include "content/registration.h"

namespace {

// A box whose model points (not only its node) sit `raise` above the node's origin: the switch draws
// and enters its models without the node's offset.
OBJECT* RaisedBox(VECTOR half, float raise, uint32_t colour) {
    OBJECT* node = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, half, colour);
    MODEL* model = node->model;
    for (uint32_t i = 0; i < model->pointCount; ++i)
        model->points[i].y += raise;
    model->centre.y += raise;
    return node;
}

constexpr uint16_t kHintMaterials = 17;
constexpr uint16_t kHintLight = 10;
constexpr uint32_t kHintGrey = 0xFFB2B2B2u;
constexpr uint32_t kHintTranslucent = 0x80B2B2B2u;
constexpr uint16_t kMaterialBits = 0x3FFF;

// The hint: a post with a lamp on top. Its own array of 17 materials; the box's top face takes the light
// (material 10), the bottom the translucent last one.
OBJECT* BuildHint() {
    OBJECT* node = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.0f, 5.0f, 3.0f}, kHintGrey);
    MODEL* model = node->model;
    static MATERIAL materials[kHintMaterials];
    for (MATERIAL& m : materials)
        m = MATERIAL{kHintGrey, 0xFFFFFFFFu, 16.0f, 0, 0};
    materials[kHintMaterials - 1].diffuse = kHintTranslucent;
    model->materials = materials;
    model->materialCount = kHintMaterials;
    static const uint16_t kFaceMaterial[kBoxMaterials] = {0, 1, kHintLight, kHintMaterials - 1, 4, 5};
    for (uint16_t i = 0; i < model->meshsetCount && i < kBoxMaterials; ++i) {
        MESHSET& set = model->meshsets[i];
        set.typeMat = static_cast<uint16_t>((set.typeMat & ~kMaterialBits) | kFaceMaterial[i]);
    }
    return node;
}

OBJECT* Build(CommonModel which) {
    switch (which) {
    case CommonModel::kBeam:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.5f}, VECTOR{0.3f, 0.3f, 0.5f}, 0xFFFFE080u);
    case CommonModel::kPole:
        return BuildBoxObject(VECTOR{0.0f, 0.5f, 0.0f}, VECTOR{0.3f, 0.5f, 0.3f}, 0xFFC0C0C0u);
    case CommonModel::kSphere:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{10.0f, 10.0f, 10.0f}, 0x8040A0FFu);
    case CommonModel::kRingWave:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.0f, 0.1f, 1.0f}, 0xFFFFFFFFu);
    case CommonModel::kBurstA:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.8f, 0.8f, 0.2f}, 0xFFFFF060u);
    case CommonModel::kBurstB:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.6f, 0.6f, 0.2f}, 0xFFFFFFFFu);
    case CommonModel::kSwitchBase: // its top 0.5 above the switch's position
        return JoinBoxFaces(RaisedBox(VECTOR{8.0f, 1.0f, 8.0f}, -0.5f, 0xFF707070u));
    case CommonModel::kSwitchButtonOn: // drawn 1.2 down when on, 0.3 when off
        return JoinBoxFaces(RaisedBox(VECTOR{5.0f, 0.5f, 5.0f}, 1.2f, 0xFF40E040u));
    case CommonModel::kSwitchButtonOff:
        return JoinBoxFaces(RaisedBox(VECTOR{5.0f, 0.5f, 5.0f}, 1.2f, 0xFFE04040u));
    case CommonModel::kSavePoint: {
        OBJECT* root = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{17.0f, 0.5f, 2.0f}, 0xFF806040u);
        root->child = const_cast<OBJECT*>(GetCommonModel(CommonModel::kSavePostA));
        root->child->sibling = const_cast<OBJECT*>(GetCommonModel(CommonModel::kSavePostB));
        return root;
    }
    case CommonModel::kSavePostA:
        return BuildBoxObject(VECTOR{-15.0f, 9.8f, 0.0f}, VECTOR{1.2f, 1.2f, 9.8f}, 0xFFFFFFFFu);
    case CommonModel::kSavePostB:
        return BuildBoxObject(VECTOR{15.0f, 9.8f, 0.0f}, VECTOR{1.2f, 1.2f, 9.8f}, 0xFFFFFFFFu);
    case CommonModel::kDebris:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.0f, 1.0f, 1.0f}, 0xFF705030u);
    case CommonModel::kHint:
        return BuildHint();
    case CommonModel::kHintGlow:
        return BuildBoxObject(VECTOR{0.0f, 5.5f, 0.0f}, VECTOR{2.0f, 1.0f, 2.0f}, 0x80FFFFFFu);
    case CommonModel::kSwitchLand: // the node sits 2 below the switch: the top face is 0.5 above it
        return RaisedBox(VECTOR{8.0f, 1.25f, 8.0f}, 1.25f, 0xFF707070u);
    }
    return nullptr;
}

} // namespace

const OBJECT* GetCommonModel(CommonModel which) {
    static OBJECT* models[static_cast<int>(CommonModel::kLast) + 1] = {};
    OBJECT*& m = models[static_cast<int>(which)];
    if (m == nullptr) m = Build(which);
    // The switch's base and buttons: nothing changes their points, normals or colours while the game runs.
    if (which == CommonModel::kSwitchBase || which == CommonModel::kSwitchButtonOn ||
        which == CommonModel::kSwitchButtonOff)
        KeepBuffersPrepared(m);
    return m;
}
