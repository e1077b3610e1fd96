// Writes model bundles chunk by chunk, placing records at chosen file offsets: filler sub-chunks of a
// type the reader skips take up the room before a record that must start at a fixed offset. Every
// offset the writer hands out is a byte offset from the start of the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class NbWriter {
  public:
    // The sub-chunk type the reader skips in model and motion chunks.
    static constexpr uint16_t kFillerType = 8;

    NbWriter();
    uint32_t Here() const { return static_cast<uint32_t>(bytes_.size()); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    void F32(float v);
    // Opens a chunk or sub-chunk; returns the offset of its header.
    uint32_t Open(uint16_t type);
    // Closes it: stores its data size and pads to the next 4-byte boundary.
    void Close(uint32_t at);
    // Places a filler sub-chunk so that the data of the sub-chunk opened next starts at `dataAt`. False
    // when that is behind the write position, too close to it for a filler, or not on a 4-byte boundary.
    bool PadTo(uint32_t dataAt);
    // The end chunk; the finished file.
    void End();
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};
