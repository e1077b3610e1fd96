#include "render/pathops.h"

#include "host/sysfiles.h"

std::string NormalizePathString(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        bool sep = c == '/' || c == '\\';
        if (sep && !out.empty() && out.back() == '\\') continue;
        out += sep ? '\\' : c;
    }
    return out;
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
