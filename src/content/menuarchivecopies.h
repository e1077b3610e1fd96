// The menus read their archives in the languages other than Japanese under names of their own
// ("ava_chsel_e", "ava_help_options", ...); our pictures are the same in every language, so those
// files are copies of the ones the other content writers made. Written by the build's content step,
// after those writers.
#pragma once
#include <string>

// Copies each source archive in `folder` (the build's "SYSTEM") under its other name; false when a
// source is missing or a copy cannot be written.
bool WriteMenuArchiveCopies(const std::string& folder);
