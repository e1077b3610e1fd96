/*
 * Passes the host layer's documents folder on unchanged as a string.
 */
#include "orv/UserFolders.h"

#include "host/documents.h"

std::string GetDocumentsFolder() {
    return host::DocumentsFolder();
}
