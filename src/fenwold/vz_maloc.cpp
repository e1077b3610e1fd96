/*
 * Wraps the C heap so that a zero-size request still asks for at least one byte, which leaves a
 * null result to mean failure.
 */
#include "fenwold/vz_maloc.h"

#include <cstdlib>

void* MemAlloc(size_t n) {
    return std::malloc(n == 0 ? 1 : n);
}

void MemFree(void* p, const char* sourceFile, int line) {
    (void)sourceFile;
    (void)line;
    std::free(p);
}

void* SysMalloc(size_t n) {
    return MemAlloc(n);
}

void* MemCalloc(size_t count, size_t size) {
    return std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size);
}

void SysFree(void* p) {
    if (p != nullptr) MemFree(p, __FILE__, __LINE__);
}
