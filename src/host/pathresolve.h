// Game paths on a POSIX file system. The game writes Windows-style paths (".\SYSTEM\set0100TO.bin") and its
// data names mix case, so every path goes through here before it reaches the file system: '\' becomes '/',
// runs of separators collapse, and each component is matched against the folder's entries ignoring ASCII
// case.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace host {

// Turns a game path into the POSIX path to use. Components that exist are taken with their on-disk
// spelling (an exact match wins; among case-folded matches the byte-wise smallest, so the choice does not
// depend on directory order); from the first component that does not exist on, the rest is kept as given,
// so new files and folders are made with the caller's spelling. Returns false (out cleared) for an empty
// path or one longer than PATH_MAX. Called by every file open, delete, stat and folder operation.
bool ResolvePath(std::string_view gamePath, std::string& out);

// fopen of a game path through ResolvePath ("r", "w" or "a" with optional "b" and "+"); null when the path
// cannot be resolved, the open fails, or the path names something other than a regular file (a folder,
// FIFO or device is refused without blocking and without being truncated). Every refusal but a missing
// file leaves one line on the debug log naming the path and the reason.
std::FILE* OpenResolved(std::string_view gamePath, const char* mode);

} // namespace host
