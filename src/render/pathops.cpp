/*
 * Passes each path argument through NormalizePath before handing it to the system file routine
 * that does the work; the program folder takes no path and is returned as that routine gives it.
 */
#include "render/pathops.h"

#include "host/sysfiles.h"

std::string NormalizePathString(const std::string& path) {
    return NormalizeSeparators(path);
}

std::string NormalizePath(const std::string& path) {
    return NormalizePathString(path);
}

void ChangeDirectoryPath(const std::string& path) {
    ChangeDirectory(NormalizePath(path));
}

int32_t GetPathKindBits(const std::string& path) {
    return GetFileKindBits(NormalizePath(path));
}

bool MakeDirectoryPath(const std::string& path) {
    return MakeDirectory(NormalizePath(path));
}

void ListFolderPath(const std::string& path, FolderListing* listing) {
    ListFolder(NormalizePath(path), listing);
}

std::string GetProgramFolderStub() {
    return GetProgramFolder();
}
