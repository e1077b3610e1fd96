/*
 * Packs bytes greedily: at each position PrsCompress takes the longest match it finds, writes it
 * as a short or long reference, or else writes a literal. BitWriter interleaves the flag bits with
 * the data bytes, so a token's bits must be written before its bytes. The bytes "aaaa" become 51
 * 61 FF 00 00: a literal, a copy of three from distance 1, then the end marker.
 */
#include "content/prspack.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kLongWindow = 8191; // 8192 would need the end marker's code
constexpr size_t kShortWindow = 256;
constexpr size_t kShortMax = 5;
// Three bits hold length - 2, so 7 + 2 = 9 is the longest length that needs no extra byte.
constexpr size_t kLongInlineMax = 9;
constexpr size_t kLongMax = 256;
constexpr int kChainDepth = 96;
constexpr size_t kHashSize = 1 << 15;

class BitWriter {
  public:
    // Reserves a control byte in the output when the previous one is full, then fills it from the
    // lowest bit; used_ starts at 8 so that the first call reserves one.
    void Bit(int b) {
        if (used_ == 8) {
            control_ = out.size();
            out.push_back(0);
            used_ = 0;
        }
        if (b) out[control_] = static_cast<uint8_t>(out[control_] | (1 << used_));
        ++used_;
    }
    void Byte(uint8_t v) { out.push_back(v); }
    std::vector<uint8_t> out;

  private:
    size_t control_ = 0;
    int used_ = 8;
};

uint32_t Hash3(const uint8_t* p) {
    return ((p[0] << 10) ^ (p[1] << 5) ^ p[2]) & (kHashSize - 1);
}

} // namespace

std::vector<uint8_t> PrsCompress(const std::vector<uint8_t>& data) {
    BitWriter w;
    const size_t n = data.size();
    std::vector<int64_t> head(kHashSize, -1);
    std::vector<int64_t> prev(n, -1);
    auto insert = [&](size_t i) {
        if (i + 3 > n) return;
        uint32_t h = Hash3(&data[i]);
        prev[i] = head[h];
        head[h] = static_cast<int64_t>(i);
    };
    size_t i = 0;
    while (i < n) {
        size_t bestLen = 0, bestDist = 0;
        // Two-byte matches only pay as short references.
        for (size_t d = 1; d <= kShortWindow && d <= i; ++d) {
            size_t len = 0;
            // The source may overlap the bytes being produced, which lets distance 1 repeat a
            // single byte.
            while (len < kShortMax && i + len < n && data[i + len] == data[i + len - d])
                ++len;
            if (len > bestLen) bestLen = len, bestDist = d;
            if (bestLen == kShortMax) break;
        }
        if (i + 3 <= n) {
            int depth = 0;
            // The chain runs from newest to oldest, so distances only grow and the first one
            // beyond the window ends the search.
            for (int64_t c = head[Hash3(&data[i])]; c >= 0 && depth < kChainDepth; c = prev[c], ++depth) {
                size_t d = i - static_cast<size_t>(c);
                if (d > kLongWindow) break;
                size_t len = 0;
                while (len < kLongMax && i + len < n && data[i + len] == data[c + len])
                    ++len;
                if (len > bestLen && len >= 3) bestLen = len, bestDist = d;
                if (bestLen == kLongMax) break;
            }
        }
        if (bestLen >= 2 && bestLen <= kShortMax && bestDist <= kShortWindow) {
            w.Bit(0);
            w.Bit(0);
            w.Bit(static_cast<int>((bestLen - 2) >> 1));
            w.Bit(static_cast<int>((bestLen - 2) & 1));
            w.Byte(static_cast<uint8_t>(kShortWindow - bestDist));
        } else if (bestLen >= 3) {
            // Distance 300 with length 7 gives (7892 << 3) | 5 = 0xF6A5, stored as A5 F6. Longer
            // matches leave the low three bits zero and add a byte of length - 1.
            uint32_t code = static_cast<uint32_t>(8192 - bestDist) << 3;
            w.Bit(0);
            w.Bit(1);
            if (bestLen <= kLongInlineMax) {
                code |= static_cast<uint32_t>(bestLen - 2);
                w.Byte(static_cast<uint8_t>(code));
                w.Byte(static_cast<uint8_t>(code >> 8));
            } else {
                w.Byte(static_cast<uint8_t>(code));
                w.Byte(static_cast<uint8_t>(code >> 8));
                w.Byte(static_cast<uint8_t>(bestLen - 1));
            }
        } else {
            bestLen = 1;
            w.Bit(1);
            w.Byte(data[i]);
        }
        // Positions inside a match are indexed too, so later matches can start there.
        for (size_t k = 0; k < bestLen; ++k)
            insert(i + k);
        i += bestLen;
    }
    w.Bit(0);
    w.Bit(1);
    w.Byte(0);
    w.Byte(0);
    return w.out;
}
