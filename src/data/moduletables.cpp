/*
 * Reads one pointer out of a module's exported table, and ends the program with a message when the
 * table or the element does not exist.
 */
#include "data/moduletables.h"

#include "content/modules.h"
#include "host/debuglog.h"

#include <cstdio>
#include <cstdlib>

void StopStartup(const std::string& message) {
    const std::string line = "start-up stopped: " + message + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    host::OutputDebugText(line.c_str());
    std::exit(1);
}

void* BoundElement(void* table, const char* module, const char* exportName, int32_t n) {
    if (table == nullptr) StopStartup(std::string("the data table ") + exportName + " is missing");
    const int32_t count = GetModuleContentCount(module, exportName);
    if (n < 0 || n >= count)
        StopStartup(std::string("element ") + std::to_string(n) + " of " + exportName +
                    " is outside the table");
    // The index is within the count here, but a null stored in the table is returned as it is.
    return static_cast<void**>(table)[n];
}
