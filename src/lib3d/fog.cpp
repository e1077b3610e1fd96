/*
 * Forwards fog settings to the renderer while keeping an on/off flag of its own, and computes the
 * 128-entry fog table that a caller then passes to SetFogTable.
 */
#include "lib3d/fog.h"

#include <cmath>

#include "render/draw3d.h"

namespace {

int32_t g_fogOn = 0;

} // namespace

void EnableFog() {
    RendererFogOn();
    g_fogOn = 1;
}

void DisableFog() {
    RendererFogOff();
    g_fogOn = 0;
}

int32_t FogEnabled() {
    return g_fogOn;
}

void SetFogColor(uint32_t colour) {
    SetFogColorIfChanged(colour);
}

void SetFogTable(const float* table) {
    SetRendererFogTable(table);
}

void CalcFogTable(float* table, float nearZ, float farZ) {
    int32_t code = 0x8010;
    if (!(nearZ < -65535.0f)) {
        int e = 0;
        const float m = std::frexp(-farZ, &e);
        // Packs the far distance as mantissa byte and exponent byte: 2048 is 0.5 x 2^12, giving
        // 0x800B.
        code = (static_cast<int32_t>(m * 65536.0f) & 0xFF00) | ((e - 1) & 0xFF);
    }
    SetFogDensity(code);

    const bool scaled = nearZ < farZ / 256.0f;
    const float w = scaled ? -farZ : 1.0f;
    int32_t count = 0;
    for (int32_t i = 0; i < 128; ++i) {
        const float depth = static_cast<float>(1 << (i >> 4)) * static_cast<float>(16 + (i & 15)) / 16.0f;
        table[i] = w / depth;
        if (table[i] > -nearZ) ++count;
    }
    // Unscaled tables stay plain reciprocals. Otherwise the entries are distances falling from
    // -farZ: for near -16 and far -2048, the first 112 exceed 16 and b is 16, so the ramp runs
    // from 1 at entry 0 to 0 from entry 112 on.
    if (!scaled) return;
    // When every entry lies beyond the near distance there is no entry after them; the last one serves.
    const float b = table[count < 128 ? count : 127];
    for (int32_t i = 0; i < count; ++i)
        table[i] = 1.0f - (farZ + table[i]) / (b + farZ);
    for (int32_t i = count; i < 128; ++i)
        table[i] = 0.0f;
}
