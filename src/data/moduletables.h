// Reading the bound data-module tables at start-up: every table filler takes its words through here, so
// a missing table or an element past a table's end stops start-up with a message naming it instead of
// filling a table from nulls.
#pragma once
#include <cstdint>
#include <string>

// Writes the message to standard error and the debug log and ends the process with exit code 1.
[[noreturn]] void StopStartup(const std::string& message);

// Element n of the bound table `table`, the export `exportName` of module `module`. Stops start-up when
// the table is null or n is outside the export.
void* BoundElement(void* table, const char* module, const char* exportName, int32_t n);

// The same, typed.
template <class T> T* BoundAs(void* table, const char* module, const char* exportName, int32_t n) {
    return static_cast<T*>(BoundElement(table, module, exportName, n));
}
