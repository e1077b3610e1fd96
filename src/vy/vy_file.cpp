/*
 * Keeps a fixed array of slots for open files and turns game names into paths on disk. An open
 * takes the first free slot, tries the current directory and then the SYSTEM_PS3 folder, and
 * stores a stdio stream with its size; reads advance that stream until a close frees the slot.
 * Each open passes through GameOpenPath, which redirects two bundles. vyFileTableInit has to run
 * first, since without slots an open returns null.
 */
#include "vy/vy_file.h"

#include "host/pathresolve.h"
#include "render/pathops.h"

#include <cctype>
#include <cstdio>
#include <strings.h>
#include <sys/stat.h>
#include <vector>

struct TableFile {
    std::FILE* file;
};

namespace {

std::string g_currentDirectory;
std::vector<FileTableEntry> Entries;

const char* const LittleEndianFiles[] = {"q407r_GC.nb", "klonket_GC.nb"};

TableFile* OpenForReading(const std::string& path) {
    std::FILE* f = host::OpenResolved(GameOpenPath(path), "rb");
    return f == nullptr ? nullptr : new TableFile{f};
}

// Finds the size by seeking to the end, then puts the position back so that the first read still
// starts at byte 0. Gives -1 on failure or when the size does not fit in int32_t.
int32_t FileSize(TableFile* t) {
    long here = std::ftell(t->file);
    if (here < 0 || std::fseek(t->file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(t->file);
    std::fseek(t->file, here, SEEK_SET);
    return size < 0 || size > INT32_MAX ? -1 : static_cast<int32_t>(size);
}

void CloseFile(TableFile* t) {
    if (t == nullptr) return;
    std::fclose(t->file);
    delete t;
}

} // namespace

std::string PathFileName(const std::string& path) {
    size_t p = path.find_last_of("\\/");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string PathDirectory(const std::string& path) {
    size_t p = path.find_last_of("\\/");
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

bool IsLittleEndianFile(const std::string& path) {
    std::string name = PathFileName(path);
    for (const char* n : LittleEndianFiles)
        if (::strcasecmp(name.c_str(), n) == 0) return true;
    return false;
}

// For example, "Data\klonket_GC.nb" becomes "Data\LittleEndian\klonket_GC.nb"; other names keep
// their folder.
std::string GameOpenPath(const std::string& path) {
    if (IsLittleEndianFile(path))
        return NormalizePath(PathDirectory(path) + "LittleEndian/" + PathFileName(path));
    return NormalizePath(path);
}

bool FileDelete(const std::string& path) {
    std::string resolved;
    return host::ResolvePath(NormalizePath(path), resolved) && std::remove(resolved.c_str()) == 0;
}

std::string LowerCaseCopy(const std::string& s) {
    std::string out = s;
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values, which would be undefined.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Closes the files of an earlier table first. The array then keeps its size until the next init or
// shutdown, so entry pointers handed out stay valid in between.
void vyFileTableInit(int32_t count) {
    vyFileTableShutdown();
    Entries.assign(count > 0 ? static_cast<size_t>(count) : 0, FileTableEntry{});
    g_currentDirectory = ".\\SYSTEM";
}

bool vyFileTableHasFile(const char* name) {
    if (name == nullptr) return false;
    const std::string n(name);
    std::string resolved;
    struct stat st;
    // lstat looks at a link itself, so a link counts as present even when its target is missing.
    for (const std::string& path :
         {n.size() > 1 && n[1] == ':' ? n : g_currentDirectory + n, "SYSTEM_PS3\\" + n})
        if (host::ResolvePath(GameOpenPath(path), resolved) && ::lstat(resolved.c_str(), &st) == 0)
            return true;
    return false;
}

FileTableEntry* vyFileTableOpen(const char* name) {
    if (name == nullptr) return nullptr;
    FileTableEntry* entry = nullptr;
    for (FileTableEntry& e : Entries) {
        if (e.handle == nullptr) {
            entry = &e;
            break;
        }
    }
    if (entry == nullptr) return nullptr;
    std::string n(name);
    std::string path = n.size() > 1 && n[1] == ':' ? n : g_currentDirectory + n;
    TableFile* file = OpenForReading(path);
    if (file == nullptr) file = OpenForReading("SYSTEM_PS3\\" + n);
    if (file == nullptr) return nullptr;
    int32_t size = FileSize(file);
    // The slot is written only once the size is known, so a failed open leaves it free for the
    // next call.
    if (size < 0) {
        CloseFile(file);
        return nullptr;
    }
    *entry = FileTableEntry{};
    entry->handle = file;
    entry->busy = 0;
    entry->size = size;
    return entry;
}

int32_t vyFileTableGetSize(const FileTableEntry* entry) {
    return entry == nullptr || entry->handle == nullptr ? 0 : entry->size;
}

uint32_t vyFileTableRead(FileTableEntry* entry, void* buffer, uint32_t offset, uint32_t length) {
    if (entry == nullptr || entry->handle == nullptr || buffer == nullptr || length == 0) return 0;
    entry->busy = 1;
    entry->offset = offset;
    entry->readHandle = entry->handle;
    entry->length = length;
    entry->buffer = buffer;
    entry->done = 0;
    entry->reserved0 = 0;
    // Reads on from the stream's own position. With a 100-byte file, two reads of 64 return 64 and
    // then 36.
    size_t n = std::fread(buffer, 1, length, entry->handle->file);
    entry->done = static_cast<uint32_t>(n);
    entry->busy = 0;
    return entry->done;
}

void vyFileTableClose(FileTableEntry* entry) {
    if (entry == nullptr || entry->handle == nullptr) return;
    CloseFile(entry->handle);
    // A null handle is what marks the slot free; vyFileTableGetSize tests it too, so the old size
    // left in the entry is not reported.
    entry->handle = nullptr;
    entry->readHandle = nullptr;
    entry->busy = 0;
}

void vyFileTableShutdown() {
    for (FileTableEntry& e : Entries)
        vyFileTableClose(&e);
    Entries.clear();
}

// Separators are ':', '.', '\' and the end of the text. A drive path is taken as it stands; "\x" is
// relative to the current directory; ".." goes up one folder (the rest of the path is ignored); anything
// else is appended. The result must name an existing folder.
void vyChangeDirectory(const char* path) {
    if (path == nullptr || path[0] == '\0') return;
    std::string p(path);
    std::string candidate;
    if (p.size() > 1 && p[1] == ':') {
        candidate = p;
    } else if (p[0] == '\\') {
        candidate = g_currentDirectory + p.substr(1);
    } else if (p.size() > 1 && p[0] == '.' && p[1] == '.') {
        // Dropping the closing separator first lets the search find the one before the last
        // folder: "Data\Map\" becomes "Data\Map" and then "Data\".
        std::string cur = g_currentDirectory;
        if (!cur.empty()) cur.pop_back();
        size_t cut = cur.find_last_of('\\');
        candidate = cut == std::string::npos ? std::string() : cur.substr(0, cut + 1);
    } else {
        candidate = g_currentDirectory + p;
    }
    int32_t kind = GetPathKindBits(candidate.empty() ? std::string(".") : candidate);
    if (kind == -1 || (kind & 2) == 0) return;
    // File names are appended to the current directory directly, so it has to end in a separator.
    if (candidate.empty() || candidate.back() != '\\') candidate += '\\';
    g_currentDirectory = candidate;
}

const std::string& vyCurrentDirectory() {
    return g_currentDirectory;
}
