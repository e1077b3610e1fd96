// The game's open-file table and the path helpers every game file open goes through. The table has a
// fixed number of slots and a current directory (".\SYSTEM\" once the sector file system is up); a name
// missing there is tried again under "SYSTEM_PS3\". Game thread only; reads are synchronous.
#pragma once
#include <cstdint>
#include <string>

// The characters after the last '\' or '/'; the whole path when it has neither.
std::string PathFileName(const std::string& path);

// The characters up to and including the last '\' or '/'; empty when there is none.
std::string PathDirectory(const std::string& path);

// True when the path's file name is, ignoring case, one of the two bundles kept in byte-swapped form:
// "q407r_GC.nb", "klonket_GC.nb".
bool IsLittleEndianFile(const std::string& path);

// The path a game open uses: the two bundles are redirected into the "LittleEndian/" subfolder of their
// folder, and the result is normalised (backslashes, single separators).
std::string GameOpenPath(const std::string& path);

// Normalises the path and deletes the file; true on success.
bool FileDelete(const std::string& path);

// A copy with every character lowered ("C" locale).
std::string LowerCaseCopy(const std::string& s);

struct TableFile; // an open file of the table

struct FileTableEntry {
    TableFile* handle; // null: the slot is free
    uint32_t done;     // bytes moved by the running read
    uint32_t reserved0;
    uint32_t offset; // the offset given with the last read (recorded; files are read front to back)
    uint32_t reserved1;
    TableFile* readHandle;
    int32_t busy;    // 1 while a read runs
    int32_t size;    // file size taken at open
    uint32_t length; // bytes requested by the last read
    uint32_t reserved2;
    void* buffer; // destination of the last read
};

// Allocates `count` free slots and sets the current directory to the data folder ".\SYSTEM".
void vyFileTableInit(int32_t count);

// Opens `name` in the first free slot: relative to the current directory (a name with a drive letter as
// its second character is used as it stands), else "SYSTEM_PS3\" + name. Null when no slot is free or
// neither open succeeds.
FileTableEntry* vyFileTableOpen(const char* name);
// True when something is at one of the places vyFileTableOpen looks for `name` (so a failed open of it
// was a refusal, which the file layer has named, rather than a missing file).
bool vyFileTableHasFile(const char* name);

// The entry's file size; 0 for a null or free entry.
int32_t vyFileTableGetSize(const FileTableEntry* entry);

// Reads `length` bytes from the file's current position into `buffer`; nothing for a null entry, a free
// one, a null buffer or a length of 0. Returns the bytes read.
uint32_t vyFileTableRead(FileTableEntry* entry, void* buffer, uint32_t offset, uint32_t length);

// Closes the entry's file and frees the slot; nothing for a free entry.
void vyFileTableClose(FileTableEntry* entry);

// Closes every open entry and releases the table.
void vyFileTableShutdown();

// Changes the table's current directory (see the rules in the source); a missing folder changes nothing.
void vyChangeDirectory(const char* path);

// The current directory; it ends with '\' once a change has succeeded.
const std::string& vyCurrentDirectory();
