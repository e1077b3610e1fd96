// A whole file loaded into memory by path (no "LittleEndian/" redirect).
#pragma once
#include <cstdint>
#include <string>

class ORVFileStream {
  public:
    ORVFileStream() = default;
    ORVFileStream(const ORVFileStream&) = delete;
    ORVFileStream& operator=(const ORVFileStream&) = delete;
    ~ORVFileStream();

    // Loads the whole file. False when it does not open (the previous data stays) or the read fails
    // (the stream is then empty).
    bool Load(const std::string& path);
    const uint8_t* GetData() const { return data_; }
    uint32_t GetSize() const { return size_; }

  private:
    uint8_t* data_ = nullptr;
    uint32_t size_ = 0;
};
