// Where the test programs find the build tree, the test fixtures and the shared test data.
//
// Only testpaths.cpp is compiled with the folders' paths, so every other test object stays the same in
// any clone of the tree and another checkout's build reuses it from the compiler cache.
#pragma once

// The build folder (the data folder beside the game and the test programs, and testhome/ below it).
const char* TestBuildDir();
// tests/fixtures of the source tree.
const char* TestFixturesDir();
// The shared test data folder beside the source tree.
const char* TestDataDir();
