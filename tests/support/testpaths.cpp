/*
 * Returns the three folder paths, each taken from a build-defined macro.
 */
#include "testpaths.h"

const char* TestBuildDir() {
    return BRAKMOOR_BUILD_DIR;
}

const char* TestFixturesDir() {
    return BRAKMOOR_FIXTURES;
}

const char* TestDataDir() {
    return BRAKMOOR_TESTDATA;
}
