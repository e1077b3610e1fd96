// Memory calls of the system library and the platform layer. Blocks come from the C heap; the source file and
// line some calls carry are accepted and not used. Every allocator returns null when the heap is exhausted.
#pragma once
#include <cstddef>

// n bytes, or null.
void* MemAlloc(size_t n);

// Releases p (null is ignored); sourceFile and line are not used.
void MemFree(void* p, const char* sourceFile, int line);

// The same as MemAlloc.
void* SysMalloc(size_t n);

// count x size bytes cleared to 0, or null (also when the product overflows).
void* MemCalloc(size_t count, size_t size);

// Releases p through MemFree; null is ignored.
void SysFree(void* p);
