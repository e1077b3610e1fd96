// A growable byte buffer over the C heap, and the whole-file reader built on it (shader files and other
// small files beside the program).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct ByteBuffer {
    uint8_t* data = nullptr;
    uint8_t* read = nullptr; // set to data whenever the storage moves
    uint8_t* end = nullptr;  // end of the used bytes
    size_t capacity = 0;

    // Makes room for n more bytes: an empty buffer gets 512 bytes (2n when n > 512), a used one
    // 2 x (used + n). False on allocation failure (the buffer is then left without storage).
    bool Reserve(size_t n);
    // Appends `length` bytes; false for length 0 or when Reserve fails.
    bool Append(const void* bytes, size_t length);
    // Bytes in use.
    size_t Size() const { return data == nullptr ? 0 : static_cast<size_t>(end - data); }
    const uint8_t* Data() const { return data; }
};

// Frees the buffer in *holder and its storage, and sets *holder to null.
void DeleteByteBuffer(ByteBuffer** holder);

// The largest file ReadWholeFile takes unless told otherwise (pictures and shaders are far smaller).
inline constexpr size_t kByteBufferFileLimit = 16u << 20;

// Replaces *holder by a new buffer holding the whole file at `path`, of at most `limit` bytes. False for an
// empty path, a file that is missing, cannot be opened, is not a regular file or is over the limit (the new
// buffer stays, empty; every refusal but a missing file is named on the debug log), and when a read or the
// buffer's growth fails part-way; true otherwise.
bool ReadWholeFile(ByteBuffer** holder, const std::string& path, size_t limit = kByteBufferFileLimit);
