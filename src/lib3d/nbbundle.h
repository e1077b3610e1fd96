// Model bundles: a chain of chunks holding model trees, models, polygon sets and motions, with every
// reference stored as an offset. A bundle is parsed once into native records; callers then take their
// trees and motions by the byte offset the record had in the file. Files are checked throughout: a
// chunk, record, list or offset that leaves its buffer refuses the whole bundle, and so do object links
// that loop (an object that is its own child or sibling, or any longer ring).
#pragma once
#include "lib3d/types.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct NbBundle;

// Frees a bundle and every record in it.
struct NbBundleDeleter {
    void operator()(NbBundle* bundle) const;
};
using NbBundlePtr = std::unique_ptr<NbBundle, NbBundleDeleter>;

// Parses a whole bundle file. Returns null (with a line on the debug log saying why) when anything in
// it is out of bounds or malformed. A file whose first chunk is the end chunk gives an empty bundle.
NbBundlePtr ParseNbBundle(const uint8_t* data, size_t size);

// The records that stood at `offset` bytes from the start of the file, or null when no record of
// that kind starts there.
OBJECT* NbBundleObject(const NbBundle& bundle, uint32_t offset);
MODEL* NbBundleModel(const NbBundle& bundle, uint32_t offset);
MOTION* NbBundleMotion(const NbBundle& bundle, uint32_t offset);

// Numbers of records parsed, by kind (for the debug log and checks).
struct NbBundleCounts {
    int objects, models, meshsets, motions, tracks;
};
NbBundleCounts NbBundleCount(const NbBundle& bundle);
