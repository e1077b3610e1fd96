// The machine's test programs (content/handheld.h) and the packing of images: every image packs into a
// PRS stream that the game's decoder reads back exactly, the title lists name fourteen files, and the
// test programs' memory and pictures after a fixed run are pinned.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/handheld.h"
#include "content/prspack.h"
#include "emulator/mem.h"
#include "emulator/tamblit.h"
#include "host/random.h"
#include "prs.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Folds in one byte at a time, xor before multiply, modulo 2^64, and returns the start value for
// an empty range. The hashes in Pin rest on both constants and on this order, so changing any of
// them means pinning every program again.
uint64_t Fnv(const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Decodes into a buffer of cap bytes, then shrinks it to the count the decoder reports. A refusal
// (negative count) comes back as an empty vector, the same value as a stream of zero bytes.
Bytes Unpack(const Bytes& packed, size_t cap = kPrsBufferSize) {
    Bytes out(cap);
    int32_t n = PrsDecompress(packed.data(), packed.size(), out.data(), cap);
    if (n < 0) return {};
    out.resize(static_cast<size_t>(n));
    return out;
}

TEST(Prs, PackedStreamsReadBackExactly) {
    std::vector<Bytes> inputs = {{}, {7}, Bytes(1000, 0), Bytes(70000, 0xAA)};
    Bytes noise(20000);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    host::srand(5);
    for (uint8_t& b : noise)
        b = static_cast<uint8_t>(host::rand() & 3); // short and long references, literals
    inputs.push_back(noise);
    Bytes far(30000);
    for (size_t i = 0; i < far.size(); ++i)
        far[i] = static_cast<uint8_t>((i % 8191) * 7 + (i / 8191)); // matches just inside the window
    inputs.push_back(far);
    for (int p = kHandheldTestCard; p <= kHandheldLinkDemo; ++p)
        inputs.push_back(BuildHandheldImage(static_cast<HandheldProgram>(p), 0));
    for (const Bytes& in : inputs) {
        Bytes packed = PrsCompress(in);
        EXPECT_EQ(Unpack(packed), in) << in.size();
        // Short inputs are exempt because packing cannot shrink them: the empty input still needs
        // a control byte and the two zero bytes of the end mark.
        if (in.size() >= 1000) {
            EXPECT_LT(packed.size(), in.size()) << in.size();
        }
    }
}

// The plain decoder: one control bit and one byte per step, every fetch checked, references copied byte
// by byte. The game's decoder must give the same result on every stream, taken or refused.
int32_t ReferenceDecode(const Bytes& in, uint8_t* out, size_t cap) {
    size_t pos = 0, written = 0;
    // control holds the unread bits of the current control byte, lowest first, and bits counts
    // them. Starting at 0 makes the first bit() fetch a byte.
    uint32_t control = 0;
    int bits = 0;
    bool failed = false;
    // Past the end this sets failed and returns 0 instead of stopping. A failed control fetch thus
    // reads as zero bits, which lead into the short reference and its check of failed before
    // anything is written.
    auto byte = [&]() -> uint32_t {
        if (pos >= in.size()) {
            failed = true;
            return 0;
        }
        return in[pos++];
    };
    auto bit = [&]() -> uint32_t {
        if (bits == 0) {
            control = byte();
            bits = 8;
        }
        --bits;
        const uint32_t b = control & 1;
        control >>= 1;
        return b;
    };
    for (;;) {
        if (bit()) {
            const uint32_t literal = byte();
            if (failed || written >= cap) return -1;
            out[written++] = static_cast<uint8_t>(literal);
            continue;
        }
        size_t length, distance;
        if (bit()) {
            const uint32_t lo = byte(), hi = byte();
            if (failed) return -1;
            // Two zero bytes in a long reference end the stream; this is the one exit that reports
            // success.
            if (hi * 256 + lo == 0) return static_cast<int32_t>(written);
            // The upper 13 bits count up from 8192 bytes back, the low three give lengths 3 to 9,
            // or 0 when a third byte holds the length less one. Bytes FA FF give 0xFFFA: 8192 -
            // 8191 = distance 1, length 2 + 2 = 4.
            distance = 8192 - ((hi * 256 + lo) >> 3);
            length = (lo & 7) != 0 ? (lo & 7) + 2 : byte() + 1;
        } else {
            // Both length bits are read before the distance byte, since the second may itself
            // fetch a new control byte. Lengths run from 2 to 5, distances from 1 to 256.
            const uint32_t high = bit(), low = bit();
            length = high * 2 + low + 2;
            distance = 256 - byte();
        }
        // written stays at or below cap, so the subtraction cannot wrap. The distance check
        // refuses references that start before the output.
        if (failed || distance > written || length > cap - written) return -1;
        // A distance shorter than the length reads bytes this loop has just written: distance 1,
        // length 4 repeats the last byte four times. A block copy would break that.
        for (size_t i = 0; i < length; ++i, ++written)
            out[written] = out[written - distance];
    }
}

TEST(Prs, TheDecoderAgreesWithThePlainDecoderOnTheImagesCutShortAndDamaged) {
    constexpr size_t kPoints = 16; // cuts and damaged bytes spread over each stream
    for (int p = kHandheldTestCard; p <= kHandheldLinkDemo; ++p) {
        const Bytes image = BuildHandheldImage(static_cast<HandheldProgram>(p), 1);
        const Bytes packed = PrsCompress(image);
        std::vector<Bytes> streams = {packed};
        // Point i adds stream 2i - 1, cut before byte at, and stream 2i, with that byte damaged;
        // stream 0 is whole. A failure on stream 5 is therefore the third cut.
        for (size_t i = 1; i <= kPoints; ++i) {
            const size_t at = packed.size() * i / (kPoints + 1);
            streams.emplace_back(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(at));
            Bytes damaged = packed;
            // The mask runs from 0x5B to 0x6A and is not zero, so the byte really changes.
            damaged[at] ^= static_cast<uint8_t>(0x5A + i);
            streams.push_back(damaged);
        }
        for (size_t s = 0; s < streams.size(); ++s) {
            // The second capacity is one byte too small for the image, so even the whole stream
            // has to be refused.
            for (size_t cap : {kPrsBufferSize, image.size() - 1}) {
                Bytes got(cap, 0xCD), want(cap, 0xCD);
                const int32_t n = PrsDecompress(streams[s].data(), streams[s].size(), got.data(), cap);
                EXPECT_EQ(n, ReferenceDecode(streams[s], want.data(), cap)) << p << " stream " << s;
                if (n >= 0) {
                    EXPECT_TRUE(std::equal(got.begin(), got.begin() + n, want.begin())) << p << " " << s;
                }
            }
        }
    }
}

TEST(Titles, FourteenFilesInTwoListsThatDifferAtTwoAndSeven) {
    std::vector<std::string> names;
    for (int list = 0; list < 2; ++list)
        for (int i = 0; i < kHandheldTitles; ++i) {
            ASSERT_NE(HandheldTitleFile(list, i), nullptr);
            bool same = std::string(HandheldTitleFile(0, i)) == HandheldTitleFile(1, i);
            // Ten names are shared and two differ, so the lists hold 10 + 2 * 2 = 14 distinct
            // files.
            EXPECT_EQ(same, i != 2 && i != 7) << i;
            names.push_back(HandheldTitleFile(list, i));
        }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(HandheldTitleFile(0, 12), nullptr);
    EXPECT_EQ(HandheldTitleFile(2, 0), nullptr);
}

struct Pin {
    HandheldProgram program;
    uint64_t vram, cram, picture;
};

// Hands the machine back through DestroyTamblit when the unique_ptr goes, also on an early return
// from an assertion.
struct MachineDeleter {
    void operator()(Tamblit* m) const { DestroyTamblit(m); }
};

// After 90 frames (a pad held right from frame 30 on) the programs' VRAM, CRAM and last picture.
TEST(Titles, ProgramsMatchTheirPinnedState) {
    const Pin pins[] = {
        {kHandheldTestCard, 0x84700141fc67d193ull, 0x47013371b94fc505ull, 0x2e4799d634285b83ull},
        {kHandheldBankTest, 0x5740ad9a6ed0a313ull, 0x47013371b94fc505ull, 0xae4b5783d53f47abull},
        {kHandheldSpriteGame, 0xe6e4c361d113dca4ull, 0x47013371b94fc505ull, 0xf4ffc96ac48ba93ull},
        {kHandheldLinkDemo, 0x4ccb5c1c3ad05843ull, 0x7754aaedee3de55eull, 0x668342f495861fceull},
    };
    for (const Pin& pin : pins) {
        Bytes img = BuildHandheldImage(pin.program, 0);
        // Seeded again before each machine is created, so that random draws do not depend on the
        // programs or tests run earlier.
        host::srand(1);
        std::unique_ptr<Tamblit, MachineDeleter> m(
            CreateTamblit(nullptr, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
        ASSERT_TRUE(m);
        std::vector<uint16_t> out(256 * 256, 0);
        m->SetPad(0, YJPadEntry{});
        // The first 30 frames run in one call with the pad at rest, the other 60 in single calls
        // with it held. out keeps its contents between calls.
        RunYJUnit(m.get(), out.data(), 30);
        m->SetPad(0, YJPadEntry{0, 0, 0, 1, 0, 0, 0});
        for (int f = 0; f < 60; ++f)
            RunYJUnit(m.get(), out.data(), 1);
        uint64_t vram = Fnv(m->Memory()->Vram(), 0x4000);
        uint64_t cram = Fnv(m->Memory()->Cram(), 64);
        // Two bytes per pixel, hashed in the host's byte order, so the picture pin depends on that
        // order.
        uint64_t picture = Fnv(out.data(), out.size() * 2);
        EXPECT_EQ(vram, pin.vram) << pin.program;
        EXPECT_EQ(cram, pin.cram) << pin.program;
        EXPECT_EQ(picture, pin.picture) << pin.program;
    }
}

} // namespace
