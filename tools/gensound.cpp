// Build step: writes the built-in sound content into the data folder given as the only argument (the
// folder beside the program): the sound-effect banks, the music tracks, the voice clips and the
// movies. Every file is a function of this program's sources and of the speech synthesiser and movie
// encoder that tools/setup installs, so two builds write the same bytes.
#include "content/musiccontent.h"
#include "content/soundbanks.h"
#include "content/soundsynth.h"
#include "content/voicecontent.h"
#include "host/audiodecode.h"
#include "host/fileio.h"

#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs a program found on the PATH with the given arguments (no shell), its output to /dev/null;
// true when it ran and exited with 0.
bool RunTool(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    pid_t pid = 0;
    const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (r != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Speaks a line with espeak-ng (American English, a fixed speed and pitch) through two scratch files
// in the data folder.
class Speaker {
  public:
    explicit Speaker(const std::string& root)
        : textPath_(root + "/SoundData/speech.txt"), wavPath_(root + "/SoundData/speech.wav") {}
    ~Speaker() {
        std::remove(textPath_.c_str());
        std::remove(wavPath_.c_str());
    }
    bool Speak(const std::string& text, std::vector<int16_t>& samples, int32_t* rate) {
        if (broken_) return false;
        if (!WriteGeneratedFile(textPath_, std::vector<uint8_t>(text.begin(), text.end()))) return false;
        if (!RunTool(
                {"espeak-ng", "-v", "en-us", "-s", "160", "-p", "50", "-f", textPath_, "-w", wavPath_})) {
            broken_ = true; // not installed: every line becomes a cue, said once
            std::fprintf(stderr,
                         "gensound: espeak-ng did not run (tools/setup installs it); voices are cues\n");
            return false;
        }
        std::vector<uint8_t> bytes;
        if (host::ReadFileBytes(wavPath_, bytes, 64u << 20) != host::ReadResult::Ok) return false;
        host::WavInfo info;
        if (!host::ParseWavFile(bytes.data(), bytes.size(), &info) || info.formatTag != 1 ||
            info.bitsPerSample != 16 || info.channels != 1)
            return false;
        samples.resize(info.dataSize / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            const uint8_t* p = bytes.data() + info.dataOffset + 2 * i;
            samples[i] = static_cast<int16_t>(p[0] | p[1] << 8);
        }
        *rate = info.sampleRate;
        return true;
    }

  private:
    std::string textPath_, wavPath_;
    bool broken_ = false;
};

} // namespace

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
    {
        Speaker speaker(root);
        int32_t spoken = 0;
        const SpeechFunction speak = [&speaker](const std::string& text, std::vector<int16_t>& samples,
                                                int32_t* rate) { return speaker.Speak(text, samples, rate); };
        if (!WriteVoiceClips(root, speak, &spoken)) {
            std::fprintf(stderr, "gensound: cannot write the voice clips into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
