// Path normalisation and the folder operations that work on normalised paths. Game paths use '\' as the
// separator; every operation here normalises its argument first and leaves the caller's string alone.
#pragma once
#include <cstdint>
#include <string>

// Every '/' and '\' becomes '\' and each run of separators is reduced to one; other characters are kept.
std::string NormalizePathString(const std::string& path);

// The same as NormalizePathString; used before every ini-file load and folder operation.
std::string NormalizePath(const std::string& path);

// Makes the normalised path the working directory; an empty or missing path changes nothing.
void ChangeDirectoryPath(const std::string& path);

// Kind bits of the normalised path: 1 archive, 2 directory, 4 hidden, 8 normal, 16 read-only; -1 for an
// empty path or one that does not exist.
int32_t GetPathKindBits(const std::string& path);

// Creates the one folder (no parents); false for an empty path, on failure, or when it exists already.
bool MakeDirectoryPath(const std::string& path);

// Fills the listing with the normalised folder's tree (see ListFolder).
struct FolderListing;
void ListFolderPath(const std::string& path, FolderListing* listing);

// The program's folder (the executable's full path cut before its last separator), not normalised.
std::string GetProgramFolderStub();
