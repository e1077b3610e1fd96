// A file handle over the C library's buffered files. Paths are the game's own (resolved ignoring case);
// every operation on a handle with no open file returns its failure value without touching the disk.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

class vyFileHandle {
  public:
    vyFileHandle();
    ~vyFileHandle();
    vyFileHandle(const vyFileHandle&) = delete;
    vyFileHandle& operator=(const vyFileHandle&) = delete;

    // Keeps the path (also when the open fails), closes the file held, then opens in mode 0 "wb+",
    // 1 "rb", 2 "wb", 3 "ab+" or 4 "rb+". True when a file is open afterwards; false for another mode.
    bool Open(const std::string& path, int32_t mode);
    // The open every game file goes through: the two model bundles are redirected to a "LittleEndian/"
    // subfolder beside them, the path is normalised, then Open.
    bool OpenFile(const std::string& path, int32_t mode);
    // Closes the file held, if any.
    void Close();

    // The file's size with the position kept; -1 when no file is open or the size cannot be read.
    int32_t GetSize();
    // origin 1 from the current position, 2 from the end, else from the start; false when no file is
    // open or the seek failed.
    bool Seek(int32_t offset, int32_t origin);
    // Reads or writes `count` bytes; the number moved goes to *transferred when given. True whenever a
    // file is open (short transfers show only in the count); false, count untouched, when none is.
    bool Read(void* buffer, uint32_t count, uint32_t* transferred);
    bool Write(const void* buffer, uint32_t count, uint32_t* transferred);

    bool IsOpen() const;
    // The path given to the last open.
    const std::string& Path() const;

  private:
    std::FILE** cell_;
    std::string path_;
};
