// The file select's list of save files: a head node followed by one node per file.
#pragma once

struct FileSelNode {
    char* name; // the file's name (owned, new[])
    FileSelNode* next;
};

// The list's head node, or null while the file select has no list.
extern FileSelNode* FileSelectList;

// Frees every node of the list (names included) and sets FileSelectList to null.
void FileSelFreeList();
