// Build step: writes the built-in sound content into the data folder given as the only argument (the
// folder beside the program): the sound-effect banks, the music tracks, the voice clips and the
// movies. Every file is a function of this program's sources and of the speech synthesiser and movie
// encoder that tools/setup installs, so two builds write the same bytes.
#include "content/musiccontent.h"
#include "content/soundbanks.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    if (!WriteSoundBanks(root)) {
        std::fprintf(stderr, "gensound: cannot write the sound-effect banks into %s\n", argv[1]);
        return 1;
    }
    if (!WriteMusicTracks(root)) {
        std::fprintf(stderr, "gensound: cannot write the music tracks into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
