#include "Advertise/filesel.h"

FileSelNode* FileSelectList = nullptr;

void FileSelFreeList() {
    FileSelNode* n = FileSelectList;
    while (n != nullptr) {
        FileSelNode* next = n->next;
        delete[] n->name;
        delete n;
        n = next;
    }
    FileSelectList = nullptr;
}
