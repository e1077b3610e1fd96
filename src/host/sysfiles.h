// Folder services: create a folder, make one the working directory, what a path is, the program's
// folder, a folder tree listed with its time stamps, and file deletion.
//
// Paths are the game's own ('\' or '/' separators, any letter case): each is resolved against the file
// system ignoring case before use. Game thread only.
#pragma once
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

// A calendar time: year, month 1-12, day of week 0-6 (0 Sunday), day, hour, minute, second,
// milliseconds. Cleared to 0 on construction.
struct DateTimeRecord {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t dayOfWeek = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

// A file of a listing: created, last accessed and last written (local time) and its bare name.
struct FileEntry {
    DateTimeRecord created;
    DateTimeRecord accessed;
    DateTimeRecord written;
    std::string name;
};

struct FolderEntry;

// A folder's files, then its subfolders (owned: destroying the listing destroys the whole tree).
struct FolderListing {
    std::vector<FileEntry> files;
    std::vector<std::unique_ptr<FolderEntry>> folders;
};

// A subfolder: its full normalised path (parent, one '\', name) and its contents.
struct FolderEntry {
    std::string path;
    FolderListing listing;
};

// Creates the one folder (no parents); false for an empty path, on failure or when it exists already.
bool MakeDirectory(const std::string& path);

// Makes the folder the working directory; nothing for an empty path or one that cannot be entered.
void ChangeDirectory(const std::string& path);

// The program file's folder, without a trailing separator (empty when it cannot be found).
std::string GetProgramFolder();

// The game's path with every '/' and '\' made '\' and each run of separators reduced to one; other
// characters are kept.
std::string NormalizeSeparators(const std::string& path);

// -1 for an empty or missing path; else 2 for a folder, 4 for a hidden (dot) name, 16 for a read-only
// path, and 8 for a file with none of these.
int32_t GetFileKindBits(const std::string& path);

// Fills `listing` with the folder's files and, recursively, its subfolders, in the order the file system
// returns them ("." and ".." skipped, nothing sorted). A missing folder leaves the listing as it was.
void ListFolder(const std::string& folder, FolderListing* listing);

// The calendar fields of a file time in local time; nothing when either pointer is null.
void ToLocalDateTime(const struct timespec* fileTime, DateTimeRecord* out);

// Deletes the file; true on success.
bool DeleteFileAtPath(const std::string& path);
