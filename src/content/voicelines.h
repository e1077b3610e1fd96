// The voice clips of the built-in content: every clip number the game asks for (the cutscenes' lines,
// the players' and the creatures' calls) with the English line it speaks where it has one, and the
// clips of the upgrade-item scenes.
#pragma once

#include <cstdint>
#include <vector>

struct VoiceLine {
    int32_t clip;
    const char* text; // "" where the clip has no line
};

// The table of clips with lines, sorted by clip number; `count` receives its length.
const VoiceLine* VoiceLineTable(int32_t* count);

// Every clip number the content writes, ascending, each once.
std::vector<int32_t> VoiceClipNumbers();
