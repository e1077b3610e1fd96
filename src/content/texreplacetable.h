// The built-in replacement table of the button prompts and replacement pictures: the press-start prompt
// of the title screens shows the START key cap of the device in use (a replacement picture with a 32-bit
// key cap on the English title, a 16-bit key cap drawn into the Japanese title's own texture), and the
// tip screen's button strip shows the confirm and back key caps in front of its words.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TextureReplacement;

// The records and their number; start-up installs them (InstallTextureReplacementTable).
const TextureReplacement* GetTextureReplacementRecords(int32_t* count);

// The replacement pictures written by the content step, as paths below the data folder.
std::vector<std::string> TextureReplacementFiles();

// Writes them into `folder` (the build's "SYSTEM") below "texture_repalce"; false when one cannot be
// written.
bool WriteTextureReplacementPictures(const std::string& folder);
