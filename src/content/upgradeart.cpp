/*
 * Builds linked animation data in code and hands out pointers to it, each piece made by the first
 * call that needs it and shared by later ones. A pose joins a character's body, taken from the
 * chrmodels module, to a sway motion sized to that body. The path and the light are computed from
 * constants alone.
 */
#include "content/upgradeart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/types.h"

#include <cmath>

namespace {

// Indexed by character number. The null entries, 1 and 4, have no pose: GetItemPose turns them
// away before Body would look them up.
constexpr const char* kObjects[8] = {"___TORVO_OBJECTS", nullptr,           "___KIPO_OBJECTS",
                                     "___BRUDO_OBJECTS", nullptr,           "___LIRRA_OBJECTS",
                                     "___Q408_OBJECTS",  "___DUNMO_OBJECTS"};
constexpr int32_t kPoseFrames[3] = {30, 40, 30};
constexpr int32_t kPoseVariant = 9900;
constexpr int32_t kLightVariant = 9950;
constexpr int32_t kLightFrames = 60;

OBJECT* Body(int32_t c) {
    void* table = GetModuleContent("chrmodels", kObjects[c]);
    return table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
}

} // namespace

// A missing body is not remembered: the slot stays null and a later call tries again. Motion
// variants run from 9900 (c 0, k 0) to 9923 (c 7, k 2), clear of the light's 9950.
ACTION* GetItemPose(int32_t c, int32_t k) {
    static ACTION* poses[8][3] = {};
    if (c < 0 || c >= 8 || k < 0 || k >= 3 || kObjects[c] == nullptr) return nullptr;
    ACTION*& a = poses[c][k];
    if (a == nullptr) {
        OBJECT* body = Body(c);
        if (body == nullptr) return nullptr;
        // A track to spare, as a character's figure may gain a node once the character is built.
        a = BuildAction(body,
                        BuildSwayMotion(CountTreeNodes(body) + 1, kPoseVariant + c * 3 + k, kPoseFrames[k]));
    }
    return a;
}

const ScriptMovePath* GetItemGlitterPath() {
    static const ScriptMovePath* path = [] {
        auto* points = new ScriptMovePoint[kItemGlitterPoints];
        for (int32_t i = 0; i < kItemGlitterPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kItemGlitterPoints - 1);
            const float a = t * 2.0f * 6.2831853f;
            // From the start point round and down onto the character's chest, the circle closing in.
            const float r = 12.0f * (1.0f - 0.8f * t);
            // Taking 12 off z puts the first point at the origin, as r is 12 at t = 0. At t = 1, r
            // is 2.4, giving y = -18 and z = -9.6.
            points[i] =
                ScriptMovePoint{0, 0, 0, 0, r * std::sin(a) - 0.0f, -18.0f * t, r * std::cos(a) - 12.0f};
        }
        return new ScriptMovePath{kItemGlitterPoints, points};
    }();
    return path;
}

ACTION* GetFortressLightAction() {
    static ACTION* light = [] {
        OBJECT* beam = BuildBoxObject({0.0f, 200.0f, 0.0f}, {30.0f, 200.0f, 30.0f}, 0xA0F0F8D0u);
        return BuildAction(beam, BuildSwayMotion(1, kLightVariant, kLightFrames));
    }();
    return light;
}
