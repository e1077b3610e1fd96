// The built-in texture-list tables: the archives of each character, the object sets, the levels' object
// lists and the lists of level/act keys, with the linked list of each archive name. The content step
// writes the archives the test level needs (TexListArchivesToWrite); every other name is reported missing
// when it is loaded and its list stays unloaded.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TexListTables;

// The tables, made on the first call and kept for the process (the keyed records count references).
// Start-up installs them (InstallTexListTables).
const TexListTables* GetTexListTables();

// The archive names the content step writes: character 0's, object set 0's in every language form, the
// test level's object lists and the test level's act keys. Each archive holds as many textures as its
// linked list has entries.
std::vector<std::string> TexListArchivesToWrite();

// The two colours (ARGB, before the archive's 16-bit conversion) of the checkerboard that texture
// `texture` of archive `archive` of that list shows, for the archives drawn as plain checkerboards (the
// test level's object lists among them); {0, 0} for a name the content step does not write. Picture tests
// look for them on the screen.
struct CheckerColours {
    uint32_t a, b;
};
CheckerColours ArchiveCheckerColours(const std::string& archive, uint32_t texture);

// Writes those archives into `folder` (a game path such as "SYSTEM") as "<name>.PVM", each texture with a
// global index of its own; false when one cannot be written. Run by the build's content step.
bool WriteTexListArchives(const std::string& folder);
