// Build step: writes the built-in sound content into the data folder given as the only argument (the
// folder beside the program): the sound-effect banks, the music tracks, the voice clips and the
// movies. Every file is a function of this program's sources and of the speech synthesiser and movie
// encoder that tools/setup installs, so two builds write the same bytes.
#include "content/moviecontent.h"
#include "content/musiccontent.h"
#include "content/soundbanks.h"
#include "content/soundsynth.h"
#include "content/voicecontent.h"
#include "host/audiodecode.h"
#include "host/fileio.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Produces the sound content in four stages, banks, music, voices and movies, and stops at the
// first that fails. Voices reach WriteVoiceClips through a callback onto one Speaker, which runs
// espeak-ng and reads back its WAVE file; each movie goes through EncodeMovie, which feeds drawn
// frames to ffmpeg. Both keep scratch files with fixed names under SoundData, so two runs must not
// share a data folder at once. EncodeMovie also counts on main having ignored SIGPIPE first.
extern char** environ;

namespace {

// Runs a program found on the PATH with the given arguments (no shell), its output to /dev/null;
// true when it ran and exited with 0.
bool RunTool(const std::vector<std::string>& args) {
    // Borrows the strings' own buffers, so args must stay unchanged until the spawn returns. The
    // cast only satisfies the char* const[] parameter.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    pid_t pid = 0;
    // Returns an error number rather than setting errno. A program that cannot be started may
    // instead show up as a child with a nonzero exit status, which the last test catches.
    const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (r != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A child ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Speaks a line with espeak-ng (American English, a fixed speed and pitch) through two scratch files
// in the data folder.
class Speaker {
  public:
    explicit Speaker(const std::string& root)
        : textPath_(root + "/SoundData/speech.txt"), wavPath_(root + "/SoundData/speech.wav") {}
    // Runs on the early return in main too. Removing a file that was never made just fails, and
    // the result is ignored.
    ~Speaker() {
        std::remove(textPath_.c_str());
        std::remove(wavPath_.c_str());
    }
    // Every false return comes before the outputs are touched, so samples and rate keep their old
    // values on failure. rate must not be null.
    bool Speak(const std::string& text, std::vector<int16_t>& samples, int32_t* rate) {
        if (broken_) return false;
        // The line travels in a file, so text starting with "-" cannot be taken for an option. A
        // failed write does not set broken_, and the next line tries again.
        if (!WriteGeneratedFile(textPath_, std::vector<uint8_t>(text.begin(), text.end()))) return false;
        if (!RunTool(
                {"espeak-ng", "-v", "en-us", "-s", "160", "-p", "50", "-f", textPath_, "-w", wavPath_})) {
            broken_ = true; // not installed: every line becomes a cue, said once
            std::fprintf(stderr,
                         "gensound: espeak-ng did not run (tools/setup installs it); voices are cues\n");
            return false;
        }
        std::vector<uint8_t> bytes;
        if (host::ReadFileBytes(wavPath_, bytes, 64u << 20) != host::ReadResult::kOk) return false;
        host::WavInfo info;
        // Format tag 1 is plain PCM. The loop below takes two bytes per sample and one channel, so
        // other layouts would decode as noise.
        if (!host::ParseWavFile(bytes.data(), bytes.size(), &info) || info.formatTag != 1 ||
            info.bitsPerSample != 16 || info.channels != 1)
            return false;
        // An odd last byte is dropped: 7 data bytes give 3 samples.
        samples.resize(info.dataSize / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            // WAVE samples are little-endian; joining bytes works on any host and at any
            // alignment. Bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF give -1.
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

// Encodes one movie: the frames go to ffmpeg through a pipe, the sound through a scratch WAVE file;
// MPEG-1 video and MPEG audio layer II in an MPEG program stream, one thread and bit-exact flags so the
// bytes do not depend on the machine.
bool EncodeMovie(const std::string& root, const MovieContentFile& movie) {
    std::string relative = movie.gamePath;
    for (char& c : relative)
        if (c == '\\') c = '/';
    // Gives the folder one spelling, which matters where file names are case-sensitive:
    // "system\a.mpg" becomes "SYSTEM/a.mpg". A bare "system/" has no file name and is left alone.
    if (relative.size() > 7 && strncasecmp(relative.c_str(), "system/", 7) == 0)
        relative = "SYSTEM/" + relative.substr(7);
    const std::string out = root + "/" + relative;
    const std::string folder = out.substr(0, out.rfind('/'));
    if (!host::MakeFolders(folder)) return false;
    // The part file sits beside the final one, so the rename stays within one file system and the
    // final name never shows a half-written movie.
    const std::string wavPath = root + "/SoundData/movie.wav", partPath = out + ".part";
    const std::vector<uint8_t> wav = EncodeWav16(MovieSoundtrack(movie.number));
    if (!WriteGeneratedFile(wavPath, wav)) return false;

    const std::string size = std::to_string(kMovieWidth) + "x" + std::to_string(kMovieHeight);
    // Raw video carries no header, so the pixel format, size and rate before the first "-i" must
    // match what DrawMovieFrame produces. The ".part" ending says nothing about the format, hence
    // the explicit "-f mpeg".
    const std::vector<std::string> args = {"ffmpeg",
                                           "-hide_banner",
                                           "-loglevel",
                                           "error",
                                           "-y",
                                           "-f",
                                           "rawvideo",
                                           "-pix_fmt",
                                           "rgb24",
                                           "-s",
                                           size,
                                           "-r",
                                           std::to_string(kMovieFrameRate),
                                           "-i",
                                           "pipe:0",
                                           "-i",
                                           wavPath,
                                           "-map",
                                           "0:v",
                                           "-map",
                                           "1:a",
                                           "-c:v",
                                           "mpeg1video",
                                           "-q:v",
                                           "5",
                                           "-g",
                                           "15",
                                           "-bf",
                                           "0",
                                           "-threads",
                                           "1",
                                           "-c:a",
                                           "mp2",
                                           "-b:a",
                                           "128k",
                                           "-ar",
                                           "44100",
                                           "-fflags",
                                           "+bitexact",
                                           "-flags:v",
                                           "+bitexact",
                                           "-flags:a",
                                           "+bitexact",
                                           "-f",
                                           "mpeg",
                                           partPath};
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // If the child kept this write end, it would never see the end of its own input.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", 0, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With no reader left here, a write after ffmpeg has died fails instead of blocking on a full
    // pipe.
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        std::fprintf(stderr, "gensound: ffmpeg did not run (tools/setup installs it)\n");
        return false;
    }
    bool written = true;
    std::vector<uint8_t> rgb;
    for (int32_t frame = 0; frame < kMovieFrames && written; ++frame) {
        DrawMovieFrame(movie.number, frame, rgb);
        size_t done = 0;
        // A pipe may take only part of a frame: if 65,536 of 100,000 bytes go first, the next call
        // offers the other 34,464.
        while (done < rgb.size()) {
            const ssize_t n = write(fds[1], rgb.data() + done, rgb.size() - done);
            if (n <= 0) {
                written = false;
                break;
            }
            done += static_cast<size_t>(n);
        }
    }
    // This is the end of input for ffmpeg. It must precede the wait, or each process would wait
    // for the other.
    close(fds[1]);
    int status = 0;
    // Waits even after a failed write, so the child is always collected; status is read only once
    // waitpid has returned this child.
    const bool exited = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::remove(wavPath.c_str());
    // The rename is tried only when all frames went in and ffmpeg exited with 0. Otherwise a movie
    // from an earlier build keeps its place.
    if (!written || !exited || std::rename(partPath.c_str(), out.c_str()) != 0) {
        std::remove(partPath.c_str());
        return false;
    }
    return true;
}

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
        // The block ends the Speaker's life, and with it the scratch files, before the movies
        // start. The callback holds a reference to it and must not outlive the block.
        Speaker speaker(root);
        int32_t spoken = 0;
        const SpeechFunction speak = [&speaker](const std::string& text, std::vector<int16_t>& samples,
                                                int32_t* rate) { return speaker.Speak(text, samples, rate); };
        if (!WriteVoiceClips(root, speak, &spoken)) {
            std::fprintf(stderr, "gensound: cannot write the voice clips into %s\n", argv[1]);
            return 1;
        }
    }
    // A closed pipe must fail the write, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    // One movie at a time, because they all use the same scratch sound file.
    for (const MovieContentFile& movie : MovieContentFiles())
        if (!EncodeMovie(root, movie)) {
            std::fprintf(stderr, "gensound: cannot write the movie %s into %s\n", movie.gamePath.c_str(),
                         argv[1]);
            return 1;
        }
    return 0;
}
