#include "content/lighttables.h"

#include <array>
#include <cstddef>

#include "render/stagelights.h"

namespace {

constexpr uint8_t kOn = 0x01;
constexpr uint8_t kEnabledOwnDirection = 0x03;

StageLight Light(uint8_t level, uint8_t act, uint8_t slot, VECTOR direction, float specular, float intensity,
                 float grey, float ambient) {
    return StageLight{level,
                      act,
                      slot,
                      kOn,
                      direction,
                      specular,
                      intensity,
                      {grey, grey, grey},
                      {ambient, ambient, ambient}};
}

LightSet Set(uint8_t level, uint8_t act, int8_t kind, VECTOR direction, float diffuse, float ambient,
             float specular) {
    LightSet s{level, act, kind, kEnabledOwnDirection, direction, {}};
    s.groups[0] = LightSetGroup{diffuse, ambient, ambient, ambient};
    s.groups[2] = LightSetGroup{0.0f, specular, specular, specular};
    return s;
}

std::array<StageLight, kLightTableRecords>* BuildLights() {
    auto* t = new std::array<StageLight, kLightTableRecords>();
    t->fill(StageLight{kLightTableEnd, 0, 0, 0, {}, 0, 0, {}, {}});
    const VECTOR down{0.0f, -1.0f, 0.0f};
    const VECTOR shore{0.546f, -0.635f, -0.546f};
    size_t n = 0;
    auto add = [&](const StageLight& l) { (*t)[n++] = l; };
    add(Light(0, 0, 0, down, 0.8f, 1.0f, 1.0f, 0.75f));
    add(Light(1, 0, 0, shore, 0.8f, 0.5f, 1.0f, 0.48f));
    add(Light(1, 0, 1, VECTOR{-0.546f, -0.635f, 0.546f}, 0.8f, 0.3f, 1.0f, 0.48f));
    add(Light(1, 1, 0, shore, 0.8f, 0.6f, 1.0f, 0.5f));
    add(Light(1, 2, 0, shore, 0.8f, 0.4f, 0.9f, 0.45f));
    // The amusement park at night: a cool moonlight over a strong ambient, for all three acts.
    for (uint8_t act = 0; act < 3; ++act)
        add(Light(3, act, 0, VECTOR{0.3f, -0.9f, 0.3f}, 0.5f, 0.9f, 0.9f, 0.75f));
    // The city by night and in the morning, and the volcano in its own glow: bright enough that the
    // roads and the rock read plainly.
    for (uint8_t act = 0; act < 3; ++act) {
        add(Light(4, act, 0, VECTOR{-0.4f, -0.85f, 0.35f}, 0.6f, 0.9f, 1.0f, 0.7f));
        add(Light(5, act, 0, VECTOR{0.35f, -0.85f, -0.4f}, 0.6f, 0.9f, 1.0f, 0.7f));
    }
    // The hub field by the time of day: day, evening, night.
    add(Light(26, 0, 0, down, 0.8f, 1.0f, 1.0f, 0.7f));
    add(Light(26, 1, 0, VECTOR{0.8f, -0.4f, 0.0f}, 0.6f, 0.8f, 0.95f, 0.55f));
    add(Light(26, 3, 0, VECTOR{0.0f, -1.0f, 0.3f}, 0.4f, 0.5f, 0.6f, 0.35f));
    // The final battle over the flooded city: a pale day in the first phase, a dark green glow in the second.
    add(StageLight{
        19, 0, 0, kOn, VECTOR{0.5f, -0.866025f, 0.0f}, 0.8f, 0.9f, {1.0f, 1.0f, 0.95f}, {0.2f, 0.2f, 0.2f}});
    add(StageLight{19,
                   1,
                   0,
                   kOn,
                   VECTOR{-0.425386f, -0.8191f, -0.384867f},
                   0.0f,
                   1.0f,
                   {0.1f, 0.81f, 0.79f},
                   {0.0f, 0.0f, 0.0f}});
    // The garden levels have no specular light.
    for (uint8_t level = 39; level <= 42; ++level)
        add(Light(level, 0, 0, down, 0.0f, 1.0f, 1.0f, 0.75f));
    return t;
}

std::array<LightSet, kLightTableRecords>* BuildSets() {
    auto* t = new std::array<LightSet, kLightTableRecords>();
    t->fill(LightSet{kLightTableEnd, 0, 0, 0, {}, {}});
    size_t n = 0;
    auto add = [&](const LightSet& s) { (*t)[n++] = s; };
    const VECTOR down{0.0f, -1.0f, 0.0f};
    add(Set(0, 0, 0, down, 1.0f, 0.75f, 0.8f));
    add(Set(0, 0, 6, down, 0.9f, 0.6f, 0.6f));
    add(Set(0, 0, 8, down, 0.8f, 0.5f, 0.5f));
    add(Set(1, 0, 0, VECTOR{0.0f, -1.0f, -0.033f}, 1.002f, 0.75f, 0.805f));
    add(Set(26, 0, 0, down, 1.0f, 0.7f, 0.8f));
    add(Set(26, 1, 0, VECTOR{0.8f, -0.4f, 0.0f}, 0.85f, 0.55f, 0.6f));
    add(Set(26, 3, 0, VECTOR{0.0f, -1.0f, 0.3f}, 0.6f, 0.35f, 0.4f));
    return t;
}

} // namespace

StageLight* GetStageLightTable() {
    static auto* t = BuildLights();
    return t->data();
}

LightSet* GetLightSetTable() {
    static auto* t = BuildSets();
    return t->data();
}
