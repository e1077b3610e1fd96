// A whole file loaded into memory by path (no "LittleEndian/" redirect).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bounds of the files read whole through ORVFileStream: the largest of each kind the game ships,
// with room to spare. Larger files are refused unread.
inline constexpr size_t kPictureFileLimit = 16u << 20;     // DDS pictures (the largest is 2 MB)
inline constexpr size_t kShaderFileLimit = 256u << 10;     // shader sources (a few kilobytes)
inline constexpr size_t kFontDescriptionLimit = 64u << 10; // glyph descriptions (1.3 KB)

class ORVFileStream {
  public:
    ORVFileStream() = default;
    ORVFileStream(const ORVFileStream&) = delete;
    ORVFileStream& operator=(const ORVFileStream&) = delete;
    ~ORVFileStream() = default;

    // Loads the whole file, of at most `limit` bytes. False when it is missing, cannot be opened or is
    // not a regular file (the previous data stays), or when it is over the limit or the read fails (the
    // stream is then empty). Every refusal but a missing file is named on the debug log.
    bool Load(const std::string& path, size_t limit = kPictureFileLimit);
    // After a Load that returned false: true when the file was missing, the one refusal the file layer
    // leaves to the caller to name.
    bool Missing() const { return missing_; }
    // The bytes, or null when the stream holds none.
    const uint8_t* GetData() const { return data_.empty() ? nullptr : data_.data(); }
    uint32_t GetSize() const { return static_cast<uint32_t>(data_.size()); }

  private:
    std::vector<uint8_t> data_;
    bool missing_ = false;
};
