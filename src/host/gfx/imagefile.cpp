/*
 * Turns 0xAARRGGBB pixels into complete picture files in memory and puts byte buffers on disk.
 * Each encoder discards what its output vector held, then appends header and pixels through the
 * small Put helpers, so the byte order is the same on any host. The encoders report no failure;
 * WriteWholeFile does, and it knows nothing of picture formats.
 */
#include "host/gfx/imagefile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace host::gfx {

namespace {

// Pictures written for the user are readable by others.
constexpr mode_t kPictureMode = 0644;

// Low byte first; bits above the sixteenth are dropped, so 0x1234 is appended as 34 12.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}
// PNG stores its integers high byte first, unlike BMP and TGA.
void Put32BE(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 3; i >= 0; --i)
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// Inverting on entry and on exit lets calls be chained: passing one call's result as crc continues
// the sum over the next bytes. With n of 0, crc comes back unchanged.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// The length counts only the body, while the checksum covers type and body. An empty body
// therefore still gives 12 bytes: length, type and CRC. type must hold at least four characters.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    Put32BE(out, static_cast<uint32_t>(body.size()));
    // Kept as an index, not a pointer, because the inserts below may reallocate the buffer.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32BE(out, Crc32(out.data() + start, out.size() - start));
}

} // namespace

// Four bytes a pixel keep every row a multiple of four, so no row padding is needed. A 2x2 picture
// has 16 image bytes and a file size of 70.
void EncodeBmp(const uint32_t* argb, uint32_t width, uint32_t height, std::vector<uint8_t>* out) {
    std::vector<uint8_t>& v = *out;
    uint32_t imageBytes = width * height * 4;
    v.clear();
    v.push_back('B');
    v.push_back('M');
    Put32(v, 14 + 40 + imageBytes);
    Put32(v, 0);
    Put32(v, 14 + 40);
    Put32(v, 40);
    Put32(v, width);
    Put32(v, height); // positive: bottom-up rows
    Put16(v, 1);
    Put16(v, 32);
    Put32(v, 0); // no compression
    Put32(v, imageBytes);
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, 0);
    Put32(v, 0);
    // Tests before decrementing, so the unsigned y runs from height - 1 down to 0 and a height of
    // 0 writes no row.
    for (uint32_t y = height; y-- > 0;) {
        for (uint32_t x = 0; x < width; ++x)
            Put32(v, argb[size_t(y) * width + x]);
    }
}

void EncodeTga(const uint32_t* argb, uint32_t width, uint32_t height, std::vector<uint8_t>* out) {
    std::vector<uint8_t>& v = *out;
    // Type 2 is uncompressed true colour. These 12 bytes and the six that follow make the 18-byte
    // header.
    v.assign({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Put16(v, width);
    Put16(v, height);
    v.push_back(32);
    v.push_back(0x28); // 8 alpha bits, top-left origin
    for (size_t i = 0; i < size_t(width) * height; ++i)
        Put32(v, argb[i]);
}

void EncodePng(const uint32_t* argb, uint32_t width, uint32_t height, std::vector<uint8_t>* out) {
    std::vector<uint8_t>& v = *out;
    v.assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::vector<uint8_t> ihdr;
    Put32BE(ihdr, width);
    Put32BE(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(v, "IHDR", ihdr);

    // Raw scanlines: filter byte 0, then R, G, B, A.
    std::vector<uint8_t> raw;
    // One filter byte a row besides the pixels: 2x2 needs (8 + 1) * 2 = 18 bytes.
    raw.reserve((size_t(width) * 4 + 1) * height);
    for (uint32_t y = 0; y < height; ++y) {
        raw.push_back(0);
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t c = argb[size_t(y) * width + x];
            raw.insert(raw.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)});
        }
    }
    // zlib stream of stored blocks of at most 65535 bytes, then the Adler-32 of the raw bytes.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // The body runs at least once, so even an empty picture gets its final block. 100000 raw bytes
    // become blocks of 65535 and 34465, only the second flagged last.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        Put16(z, static_cast<uint32_t>(n));
        // A stored block repeats its length inverted: 18 is written as 12 00 and then ED FF.
        Put16(z, static_cast<uint32_t>(~n & 0xFFFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Both sums stay below 65521, so each fits its half of the checksum word.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32BE(z, b << 16 | a);
    Chunk(v, "IDAT", z);
    Chunk(v, "IEND", {});
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    // A temporary file of a unique name beside the picture, created exclusively (no link is followed and no
    // other writer shares it), synced, then renamed over the picture.
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp fills in the X characters within temp itself, so the later rename and unlink use the
    // real name.
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp creates the file for its owner only, and fchmod is not narrowed by the umask.
    bool ok = fchmod(fd, kPictureMode) == 0;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A short write just advances done; a result of 0 counts as failure, so the loop cannot
        // spin.
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // Synced before the rename, so the picture's name never points at data not yet flushed.
    ok = ok && fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is closed even after an earlier
    // failure.
    ok = close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) unlink(temp.c_str());
    return ok;
}

} // namespace host::gfx
