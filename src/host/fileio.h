// Whole-file reads and crash-safe whole-file writes for the game's own files (saves, ini files, the
// statistics store). Paths are game paths and go through ResolvePath.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace host {

enum class ReadResult { Ok, Missing, TooLarge, Error };

// Reads the whole file into `out`. Missing when it cannot be opened, TooLarge (out empty) when it holds
// more than `limit` bytes, Error on a failed read. Used by the ini files, registry file and stats store.
ReadResult ReadFileBytes(std::string_view gamePath, std::vector<uint8_t>& out, size_t limit);

// Writes `size` bytes as the new contents of the file without ever leaving it truncated: the bytes go to
// "<path>.tmp", which is flushed, synced and renamed over the file. On any failure the old file is left as
// it was, the temporary file is removed and false is returned. Callers: save files, ini rewrite, stats.
bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size);

// True when the path names an existing regular file.
bool FileExists(std::string_view gamePath);

// Creates every missing folder of `gamePath` (mode 0700 for new ones); true when it exists afterwards.
bool MakeFolders(std::string_view gamePath);

} // namespace host
