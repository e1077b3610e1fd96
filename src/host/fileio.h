// Whole-file reads and crash-safe whole-file writes for the game's own files (saves, ini files, the
// statistics store, the settings files). Paths are game paths and go through ResolvePath.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class ReadResult { kOk, kMissing, kUnreadable, kNotAFile, kTooLarge, kError };

// Reads the whole file into `out`. Missing when nothing is at the path, Unreadable when something is there
// but cannot be opened (no read permission, a loop of links, ...), NotAFile when the path names a folder,
// a FIFO, a device or a socket (opened without blocking and refused before anything is read), TooLarge
// (out empty) when it holds more than `limit` bytes, Error on a failed read. Every refusal but Missing
// leaves one line on the debug log naming the path on disk and the reason; a caller for whom a missing
// file is a refusal says so itself. The one whole-file reader of the game's files: callers pass the
// largest size their format can have.
ReadResult ReadFileBytes(std::string_view gamePath, std::vector<uint8_t>& out, size_t limit);

// A regular file held open for reads of ranges as they are needed, for large read-only data of which
// only a part is ever used. The size is the one the file had at the open; ranges past it are refused.
class ReadOnlyFile {
  public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Closes the file held, then opens the one at the path with the refusals (and their log lines) of
    // ReadFileBytes; on any refusal no file is held.
    ReadResult Open(std::string_view gamePath, size_t limit);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // The size at the open; 0 when no file is held.
    size_t Size() const { return size_; }
    // Reads exactly `count` bytes from `offset`. False when no file is held, the range runs past the size
    // at the open, or the file no longer holds it (shrunk or failing; a failed read is logged).
    bool ReadAt(size_t offset, void* buffer, size_t count) const;

  private:
    int fd_ = -1;
    size_t size_ = 0;
    std::string path_;
};

// True for an open's errno that means nothing is at the path (as opposed to a file that cannot be read).
bool IsAbsence(int error);

// Writes `size` bytes as the new contents of the file without ever leaving it truncated: the bytes go to a
// temporary file of a unique name beside it ("<name>.tmp-XXXXXX", created exclusively, so no link is
// followed), which is flushed, synced and renamed over the file; then the folder is synced. On any failure
// the old file is left as it was, the temporary file is removed, a line naming the path on disk and the
// cause goes to the debug log, and false is returned. Callers: save files, ini rewrite, stats.
bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size);

// Removes what interrupted writes of WriteFileAtomic left in the folder: regular files named
// "<name>.tmp-XXXXXX" or "<name>.tmp" whose <name> matches the shell pattern `namePattern`. Returns how
// many were removed. Run at start-up for each file the game writes.
int RemoveStaleTemporaries(std::string_view gameFolder, const char* namePattern);

// True when the path names an existing regular file.
bool FileExists(std::string_view gamePath);

// True when anything (a file, a folder, a FIFO, a link) is at the path, readable or not. A read of such a
// path that fails has been named on the debug log by the reader; only a missing file is left to callers.
bool PathPresent(std::string_view gamePath);

// Creates every missing folder of `gamePath` (mode 0700 for new ones); true when it exists afterwards.
bool MakeFolders(std::string_view gamePath);

} // namespace host
