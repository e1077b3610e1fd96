// Builds small DDS files in memory for the tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace gfxtest {

struct DdsDesc {
    uint32_t width = 4, height = 4, depth = 0, mips = 0;
    uint32_t pfFlags = 0x4, fourcc = 0x31545844; // "DXT1"
    uint32_t bits = 0, r = 0, g = 0, b = 0, a = 0;
    uint32_t caps2 = 0;
    uint32_t flags = 0x1007;
};

inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(uint8_t(x >> (8 * i)));
}

inline std::vector<uint8_t> MakeDds(const DdsDesc& s, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> v;
    Put32(v, 0x20534444);
    Put32(v, 124);
    Put32(v, s.flags | (s.mips ? 0x20000 : 0) | (s.depth ? 0x800000 : 0));
    Put32(v, s.height);
    Put32(v, s.width);
    Put32(v, 0);
    Put32(v, s.depth);
    Put32(v, s.mips);
    for (int i = 0; i < 11; ++i)
        Put32(v, 0);
    Put32(v, 32);
    Put32(v, s.pfFlags);
    Put32(v, s.fourcc);
    Put32(v, s.bits);
    Put32(v, s.r);
    Put32(v, s.g);
    Put32(v, s.b);
    Put32(v, s.a);
    Put32(v, 0x1000);
    Put32(v, s.caps2);
    Put32(v, 0);
    Put32(v, 0);
    Put32(v, 0);
    v.insert(v.end(), payload.begin(), payload.end());
    return v;
}

// One DXT1 block: colour 0 red, colour 1 blue; rows of indices 0, 1, 2, 3 (red, blue, the two
// blends), so each row of the 4x4 picture has one colour.
inline std::vector<uint8_t> Dxt1Rows() {
    return {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x55, 0xAA, 0xFF};
}

} // namespace gfxtest
