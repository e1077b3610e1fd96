// PRS images: the byte-oriented LZ77 streams the handheld games are stored in (8192-byte window, control
// bits packed into bytes between the data). Decoding only; no encoder. Game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

// Size of the framework's decompression buffer: one image of at most 1 MiB plus 512 bytes.
constexpr size_t kPrsBufferSize = 1049088;

// Decodes `inSize` bytes of PRS stream into `out` (room for `outCap` bytes) and returns the number of bytes
// written at the end marker. Returns -1, having read nothing outside the input and written nothing outside
// [out, out + outCap), for a stream that ends before its end marker, refers before the start of the output
// or would write past `outCap`.
int32_t PrsDecompress(const uint8_t* in, size_t inSize, uint8_t* out, size_t outCap);

// Allocates the decompression buffer (kPrsBufferSize bytes) for a run of the collection framework; keeps
// an existing one. False when the allocation fails.
bool AllocPrsBuffer();

// Frees the decompression buffer; nothing when none is held.
void FreePrsBuffer();

// Reads "SYSTEM\<name>" and unpacks it into the decompression buffer; returns the buffer and stores the
// unpacked size through `size` (when given). Null (size 0) when no buffer is held, the file is missing,
// empty or unreadable, or the stream is refused by PrsDecompress. Each call overwrites the buffer.
uint8_t* LoadPrsFile(const char* name, uint32_t* size);
