// The shared models of the common object set (objects/effects.h): plain boxes of the content kit, made
// once and kept for the process.
#include "content/modelkit.h"
#include "objects/effects.h"

namespace {

OBJECT* Build(CommonModel which) {
    switch (which) {
    case CommonModel::Beam:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.5f}, VECTOR{0.3f, 0.3f, 0.5f}, 0xFFFFE080u);
    case CommonModel::Pole:
        return BuildBoxObject(VECTOR{0.0f, 0.5f, 0.0f}, VECTOR{0.3f, 0.5f, 0.3f}, 0xFFC0C0C0u);
    case CommonModel::Sphere:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{10.0f, 10.0f, 10.0f}, 0x8040A0FFu);
    case CommonModel::RingWave:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.0f, 0.1f, 1.0f}, 0xFFFFFFFFu);
    case CommonModel::BurstA:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.8f, 0.8f, 0.2f}, 0xFFFFF060u);
    case CommonModel::BurstB:
        return BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.6f, 0.6f, 0.2f}, 0xFFFFFFFFu);
    }
    return nullptr;
}

} // namespace

const OBJECT* GetCommonModel(CommonModel which) {
    static OBJECT* models[static_cast<int>(CommonModel::BurstB) + 1] = {};
    OBJECT*& m = models[static_cast<int>(which)];
    if (m == nullptr) m = Build(which);
    return m;
}
