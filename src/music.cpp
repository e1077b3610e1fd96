#include "music.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "host/audiodecode.h"
#include "host/automation_pads.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "orv/ConfigManager.h"
#include "orv/ORVAudioSystem.h"
#include "orv/Registry.h"
#include "task.h"
#include "taskmode.h"
#include "vy/vy_audio.h"

int32_t musicMute = 0;
uint8_t MusicOverlapSwitch = 0;

namespace {

struct MusicTrack {
    const char* stem;
    bool loop;
};

// Tracks by index; false = played once.
const MusicTrack kMusicTable[] = {
    {"kuvlirra", true},
    {"kuvdunmo", true},
    {"kuvq408", true},
    {"kuvbrudo", true},
    {"kuvkipo", true},
    {"kuvtorvo", true},
    {"lirra", false},
    {"dunmo", false},
    {"bossall", true},
    {"bossq407", true},
    {"bossevnt", true},
    {"bosstrgt", true},
    {"lumbrio1", true},
    {"lumbrio2", true},
    {"lumbrio3", true},
    {"lumbrio4", true},
    {"pomi", true},
    {"pomigoal", false},
    {"pomihall", true},
    {"pomirace", true},
    {"nyru", true},
    {"nyru_6", true},
    {"nyru_p1", true},
    {"nyru_p2", true},
    {"charactr", true},
    {"circuit", true},
    {"continue", false},
    {"q408", false},
    {"tolvisk1", true},
    {"tolvisk2", true},
    {"tolvisk3", true},
    {"fosskar1", true},
    {"fosskar2", true},
    {"grauvik", true},
    {"hovrik23", true},
    {"klonket", true},
    {"evtbgm00", true},
    {"evtbgm01", true},
    {"evtbgm02", true},
    {"evtbgm03", false},
    {"evtbgm04", false},
    {"evtbgm05", false},
    {"drummet1", true},
    {"drummet2", true},
    {"fishget", false},
    {"fishing", true},
    {"fishmiss", false},
    {"hammer", true},
    {"rastovin1", true},
    {"rastovin2", false},
    {"rastovin3", true},
    {"hurryup", true},
    {"yorrel1", true},
    {"yorrel2", true},
    {"yorrel3", true},
    {"invncibl", false},
    {"item1", false},
    {"jingle_1", true},
    {"jingle_2", true},
    {"jingle_3", true},
    {"jingle_4", true},
    {"jingle_5", true},
    {"BRUDO", false},
    {"teshvan1", true},
    {"teshvan2", true},
    {"teshvan3", true},
    {"mainthem", false},
    {"mstcln", true},
    {"lorvish_a", false},
    {"lorvish_k", false},
    {"lorvish_s", false},
    {"one_up", false},
    {"option", true},
    {"kaldreth1", true},
    {"kaldreth2", true},
    {"rndclear", false},
    {"quembry", true},
    {"duvrin", true},
    {"scramble", true},
    {"cobbrith1", true},
    {"cobbrith2", true},
    {"vorrasp1", true},
    {"vorrasp2", true},
    {"torvo", false},
    {"torvo_cd", false},
    {"speedup", false},
    {"sprtorvo", true},
    {"qmracing", false},
    {"kipo", false},
    {"thelirra", true},
    {"thedunmo", true},
    {"theq408", true},
    {"thebrudo", true},
    {"thekipo", true},
    {"thetorvo", true},
    {"oanu", true},
    {"timer", false},
    {"titl_egg", false},
    {"titl_jd1", false},
    {"titl_jd2", false},
    {"titl_qm", false},
    {"title", false},
    {"title2", false},
    {"trial", true},
    {"pompell1", true},
    {"pompell2", true},
    {"pompell3", true},
    {"thimbray1", true},
    {"thimbray2", true},
    {"thimbray3", true},
    {"MSTART_44", false},
    {"MCLEAR_44", false},
    {"pomi_k_net_fine", false},
    {"pomi_g_iede", true},
    {"pomi_r_e", true},
    {"c_yzo_cv", true},
    {"pomi_r_gate_open", false},
    {"pomi_g_born_h2", false},
    {"pomi_g_born_d2", false},
    {"pomi_g_born_c", false},
    {"pomi_g_born_h", false},
    {"pomi_g_born_d", false},
    {"pomi_g_dead", false},
    {"pomi_g_dance", false},
    {"pomi_k_m", true},
};
constexpr int32_t kTrackCount = static_cast<int32_t>(sizeof kMusicTable / sizeof kMusicTable[0]);
static_assert(kTrackCount == 125, "the music table has 125 rows");

// The title track plays with the stream's own loop.
const char* const kTitleTrackPath = "SoundData\\BGM\\WMA\\title.adx";

// Stream handles, made when the audio system is ready.
AudioStreamHandle* musicHandle = nullptr;
AudioStreamHandle* musicExtra = nullptr;
AudioStreamHandle* voiceHandle = nullptr;
AudioStreamHandle* musicSpare = nullptr;

// The stream states the game reads (GetBGMStatus): none, playing 3, ended 5.
constexpr int32_t kMusicStatusNone = 0, kMusicStatusEnded = 5;

struct MusicState {
    int32_t musicPlaying = 0;
    int32_t savedPlaying = 0;
    int32_t savedStatus = 0;
    int32_t musicLoop = 0;
    int32_t pauseDepth = 0;
    int32_t musicStatus = 0;
    AudioStreamHandle* overlapOld = nullptr;
};
MusicState ms;

int32_t musicOn = 1;
int32_t voiceOn = 1;
int32_t requestedTrack = -1;
int32_t currentTrack = -1;
int32_t resumeTrack = -1;
int32_t switchedTrack = -1;
int32_t requestedVoice = -1;
int32_t lastVoice = -1;
int32_t musicStatusOut = 0;
int32_t voiceStatusOut = 0;
uint8_t interludeRunning = 0;
Task* bgmTask = nullptr;

int32_t musicLevel = -420; // hundredths of a decibel
int32_t voiceLevel = -26;
int32_t savedVoiceLevel = -26;
int32_t savedMusicLevel = -420;
int32_t lastMusicLevel = -1;

// In a scripted run a track's state follows the music task's frames, never the stream: a track counts as
// playing from its start and a track played once ends after a fixed length, whatever the audio device
// does and however long the file is (or whether it exists), so a script plays the same game everywhere.
constexpr int32_t kTimedTrackFrames = 300;
struct TimedTrack {
    int32_t status = 0; // 0 none, 3 playing, 5 ended
    int32_t frames = 0;
    bool loop = false;
    int32_t pauseDepth = 0;
};
TimedTrack timed;

bool TracksTimed() {
    return host::PadScriptInstalled();
}

void StartTimedTrack(bool loop) {
    timed = TimedTrack{3, 0, loop, 0};
}

// One frame of the music task: a track played once ends on the 300th frame after its start's.
int32_t AdvanceTimedTrack() {
    if (timed.status != 3 || timed.pauseDepth != 0 || timed.loop) return timed.status;
    if (timed.frames >= kTimedTrackFrames)
        timed.status = kMusicStatusEnded;
    else
        ++timed.frames;
    return timed.status;
}

// The voice timer, in frames of the music task.
int32_t voiceTimerLength = 0; // milliseconds
int32_t voiceTimerFrames = 0;

float MusicVolumeSetting() {
    return static_cast<float>(ProcessSystemSettings.bgmVolume) / 100.0f;
}
float VoiceVolumeSetting() {
    return static_cast<float>(ProcessSystemSettings.voiceVolume) / 100.0f;
}

// -1: none chosen yet, the locale decides.
int32_t voiceLanguage = -1;

bool JapaneseVoices() {
    return GetVoiceLanguage() == 0;
}

bool AudioReady() {
    return ORVAudioSystem::GetInstance()->HasDevice();
}

float MusicGain() {
    const int32_t level = musicMute != 0 ? -1000000 : musicLevel;
    return static_cast<float>(std::pow(10.0, (level / 100.0) / 20.0)) * MusicVolumeSetting();
}

float VoiceGain() {
    return static_cast<float>(std::pow(10.0, (voiceLevel / 100) / 20.0)) * VoiceVolumeSetting();
}

// What is opened: the ".wma" of the tables becomes "adx".
std::string RewritePath(const std::string& path) {
    if (path.size() < 3) return "adx";
    return path.substr(0, path.size() - 3) + "adx";
}

void StopAndRelease(AudioStreamHandle* h) {
    if (h == nullptr) return;
    h->Stop();
    h->Release();
}

std::string VoicePath(const char* prefix, int32_t clip);

// A voice file's length in milliseconds by its header (0 when it is missing or no sound file).
int32_t ClipFileLength(const std::string& path) {
    constexpr size_t kClipFileLimit = 16u << 20;
    std::vector<uint8_t> bytes;
    if (host::ReadFileBytes(RewritePath(path), bytes, kClipFileLimit) != host::ReadResult::kOk) return 0;
    const host::AudioHeaderInfo info = host::ProbeAudioHeader(bytes.data(), bytes.size(), bytes.size());
    if (info.sampleRate <= 0) return 0;
    return static_cast<int32_t>(info.totalSamples * 1000 / info.sampleRate);
}

// The nominal length of a voice clip in milliseconds, by voice language. The game's clip-length
// tables are content: clip 0 has its lengths here, every other clip the length of its own file in
// the voice folder (read from the file, so a scripted run times its voices alike on every device and
// without one); a clip without a file has none and ends at once.
int32_t NominalVoiceLength(int32_t clip) {
    if (clip == 0) return JapaneseVoices() ? 1722 : 1477;
    const int32_t length = ClipFileLength(VoicePath("", clip));
    return length > 0 ? length : ClipFileLength(VoicePath("SYSTEM\\", clip));
}

std::string VoicePath(const char* prefix, int32_t clip) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%sSoundData\\%s\\WMA\\%04d.wma", prefix,
                  JapaneseVoices() ? "VOICE_JP" : "VOICE_US", clip);
    return buf;
}

// A task pointer survives only while the task system keeps the task: its reset drops every task
// without running destructors.
bool BgmTaskAlive();

void BgmTaskDestructor(Task* task) {
    (void)task;
    StopMusicStream(0);
    StopMusicStream(1);
    requestedTrack = -1;
    resumeTrack = -1;
    requestedVoice = -1;
    musicStatusOut = 0;
    voiceStatusOut = 0;
    bgmTask = nullptr;
}

void BgmTaskExec(Task* task);

// The table's loop flag; the title track loops in its stream.
bool TrackLoops(int32_t track) {
    return kMusicTable[track].loop || RewritePath(MusicTrackPath(track)) == kTitleTrackPath;
}

bool BgmTaskAlive() {
    return bgmTask != nullptr && bgmTask->exec == BgmTaskExec && IsTaskLive(bgmTask) != 0;
}

void BgmTaskExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        if (BgmTaskAlive() && bgmTask != task) {
            FreeTask(task);
            return;
        }
        bgmTask = task;
        KeepTaskPointer(&bgmTask);
        task->destructor = BgmTaskDestructor;
        w->mode = kTaskRunning;
    }
    if (requestedTrack >= 0 && requestedTrack != currentTrack) {
        bool started = false;
        if (AudioReady() && requestedTrack < kTrackCount) {
            const std::string path = MusicTrackPath(requestedTrack);
            const int32_t loop = kMusicTable[requestedTrack].loop ? 1 : 0;
            started = PlayMusicFile(path, loop) || PlayMusicFile("SYSTEM\\" + path, loop);
            // A track that is there but does not open has been named by the file layer.
            if (!started && musicHandle != nullptr && !host::FileExists(RewritePath(path)) &&
                !host::FileExists(RewritePath("SYSTEM\\" + path)))
                host::OutputDebugFormat("%s: the music track is not there; nothing plays\n",
                                        RewritePath(path).c_str());
        }
        if (requestedTrack < kTrackCount) StartTimedTrack(TrackLoops(requestedTrack));
        // A track that cannot play never ends: the end state of the track before is not this one's.
        if (!started && ms.musicStatus == kMusicStatusEnded) ms.musicStatus = kMusicStatusNone;
        currentTrack = requestedTrack; // a missing file is tried once
    }
    UpdateMusicStream();
    const int32_t timedStatus = AdvanceTimedTrack();
    musicStatusOut = TracksTimed() ? timedStatus : ms.musicStatus;
    if (requestedVoice >= 0) {
        if (AudioReady() && !PlayVoiceFile(VoicePath("", requestedVoice)))
            PlayVoiceFile(VoicePath("SYSTEM\\", requestedVoice));
        voiceTimerLength = NominalVoiceLength(requestedVoice);
        voiceTimerFrames = 0;
        requestedVoice = -1;
    }
    // A scripted run follows the voice timer alone: the stream's progress depends on the device.
    voiceStatusOut = TracksTimed() ? kMusicStatusEnded : GetVoiceStreamStatus();
    if (voiceStatusOut == 5 && voiceTimerFrames * 1000 / 60 < voiceTimerLength) voiceStatusOut = 3;
    ++voiceTimerFrames;
    RunChildTasks(task);
}

// The interlude task: waits while its track plays and nobody asked for another one, then brings
// the track to resume back.
void InterludeDestructor(Task* task) {
    (void)task;
    interludeRunning = 0;
}

void InterludeExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->destructor = InterludeDestructor;
        w->mode = kTaskRunning;
        return;
    }
    const int32_t status = GetBGMStatus();
    if (resumeTrack == w->user1.i && status != 0 && status != 5) return;
    SetBGM(resumeTrack);
    interludeRunning = 0;
    DestroyTask(task);
}

} // namespace

std::string MusicTrackPath(int32_t track) {
    if (track < 0 || track >= kTrackCount) return "";
    return std::string("SoundData\\BGM\\WMA\\") + kMusicTable[track].stem + ".wma";
}

bool MusicTrackLoops(int32_t track) {
    return track >= 0 && track < kTrackCount && kMusicTable[track].loop;
}

// ---- game side --------------------------------------------------------------------------------

int32_t SetBGM(int32_t track) {
    if (musicOn != 0) {
        requestedTrack = track;
        resumeTrack = track;
    }
    return track;
}

int32_t GetRequestedBGM() {
    return requestedTrack;
}

int32_t SwitchBGM(int32_t track) {
    if (track == requestedTrack) return track;
    if (musicOn == 0) return requestedTrack;
    requestedTrack = switchedTrack = resumeTrack = track;
    return track;
}

void StopBGM() {
    StopMusicStream(0);
    resumeTrack = -1;
}

int32_t RestoreBGM() {
    if (resumeTrack == -1) return 0;
    SetBGM(resumeTrack);
    return 1;
}

intptr_t PlayBGMOnce(int32_t track) {
    if (musicOn == 0) return 0;
    requestedTrack = track;
    if (!BgmTaskAlive()) return track;
    Task* child = CreateChildTask(kTaskFlagTaskWork, InterludeExec, bgmTask);
    if (child == nullptr) return track;
    child->work->user0.i = track;
    child->work->user1.i = resumeTrack;
    interludeRunning = 1;
    return reinterpret_cast<intptr_t>(child->work);
}

int32_t GetBGMStatus() {
    return musicStatusOut;
}

bool MusicTracksEnd() {
    return musicOn != 0 && (TracksTimed() || AudioReady());
}

void PlayVoice(int32_t clip) {
    lastVoice = clip;
    if (voiceOn != 0) requestedVoice = clip;
}

int32_t GetLastVoiceRequest() {
    return lastVoice;
}

void StopVoice() {
    StopMusicStream(1);
}

int32_t GetVoiceStatus() {
    return voiceStatusOut;
}

void CreateBGMTask() {
    requestedTrack = -1;
    currentTrack = -1;
    requestedVoice = -1;
    CreateTask(kTaskFlagTaskWork, 1, BgmTaskExec);
}

void FreeBGMTask() {
    if (BgmTaskAlive()) FreeTask(bgmTask);
    bgmTask = nullptr;
}

void AdjustVoiceLevel(int32_t amount) {
    savedVoiceLevel = voiceLevel;
    if (voiceLevel > amount) voiceLevel -= amount;
}

void RestoreVoiceLevel() {
    voiceLevel = savedVoiceLevel;
}

void DuckMusicVolume(int32_t amount) {
    savedMusicLevel = musicLevel;
    if (musicLevel > amount) musicLevel -= amount;
}

void RestoreMusicVolume() {
    musicLevel = savedMusicLevel;
}

int32_t GetMusicLevel() {
    return musicLevel;
}

// ---- stream side ------------------------------------------------------------------------------

void CreateMusicHandles() {
    if (AudioReady()) {
        if (musicOn != 0) {
            if (musicHandle == nullptr) musicHandle = new AudioStreamHandle();
            if (musicExtra == nullptr) musicExtra = new AudioStreamHandle();
        }
        if (voiceOn != 0 && voiceHandle == nullptr) voiceHandle = new AudioStreamHandle();
    }
    ms.musicPlaying = 0;
    ms.musicLoop = 0;
    ms.musicStatus = 0;
    ms.pauseDepth = 0;
}

int32_t ReleaseMusicHandles() {
    for (AudioStreamHandle** h : {&musicHandle, &musicExtra, &voiceHandle, &musicSpare}) {
        StopAndRelease(*h);
        delete *h;
        *h = nullptr;
    }
    ms.overlapOld = nullptr;
    ms.musicPlaying = 0;
    return 1;
}

bool PlayMusicFile(const std::string& path, int32_t loop) {
    if (musicHandle == nullptr) return false;
    const std::string file = RewritePath(path);
    // A missing file changes nothing, so an overlapping track keeps playing while the second folder is tried.
    if (!host::FileExists(file)) return false;
    if (MusicOverlapSwitch != 0) {
        ms.overlapOld = musicHandle;
        ms.savedPlaying = ms.musicPlaying;
        ms.savedStatus = ms.musicStatus;
        if (musicSpare != nullptr) musicSpare->Release();
        delete musicSpare;
        musicSpare = new AudioStreamHandle();
        std::swap(musicHandle, musicSpare); // the old track plays on in the spare
    }
    StopAndRelease(musicHandle);
    if (!musicHandle->Open(file)) return false;
    ms.musicPlaying = 1;
    ms.musicLoop = loop;
    ms.musicStatus = 3;
    musicHandle->Play(MusicGain(), file == kTitleTrackPath);
    return true;
}

int32_t UpdateMusicStream() {
    if (ms.musicPlaying == 0 || musicHandle == nullptr || musicHandle->Empty()) return ms.musicPlaying;
    const float gain = MusicGain();
    const int32_t status = musicHandle->GetStatus();
    if (status != kStreamStopped && status != kStreamFinished && status != kStreamError) {
        if (lastMusicLevel != musicLevel) {
            musicHandle->SetVolume(gain);
            lastMusicLevel = musicLevel;
        }
    } else if (ms.musicLoop != 0 && status != kStreamError) {
        musicHandle->Stop();
        musicHandle->Play(gain, false);
    } else {
        // Finished, or the file could not be decoded: the track is over either way.
        ms.musicPlaying = 0;
        ms.musicStatus = 5;
        StopAndRelease(musicHandle);
    }
    return ms.musicPlaying;
}

void StopMusicStream(int32_t which) {
    if (which == 0) {
        timed = TimedTrack{};
        if (ms.musicPlaying != 0) {
            StopAndRelease(musicHandle);
            ms.musicPlaying = 0;
            ms.musicStatus = 0;
        }
        if (MusicOverlapSwitch != 0 && ms.overlapOld != musicHandle) std::swap(musicHandle, musicSpare);
    } else if (which == 1) {
        StopAndRelease(voiceHandle);
    }
    ms.pauseDepth = 0;
}

void PauseMusicStreams() {
    if (timed.status == 3) ++timed.pauseDepth;
    if (ms.musicPlaying != 0) {
        ++ms.pauseDepth;
        if (musicHandle != nullptr) musicHandle->Pause();
    }
    StopAndRelease(voiceHandle); // voices are cut, not paused
}

void ResumeMusicStream() {
    if (timed.pauseDepth > 0) --timed.pauseDepth;
    if (ms.musicPlaying == 0) return;
    if (--ms.pauseDepth < 1) {
        if (musicHandle != nullptr) musicHandle->Resume();
        ms.pauseDepth = 0;
    }
}

bool PlayVoiceFile(const std::string& path) {
    if (voiceHandle == nullptr) return false;
    StopAndRelease(voiceHandle);
    if (!voiceHandle->Open(RewritePath(path))) return false;
    voiceHandle->Play(VoiceGain(), false);
    return true;
}

int32_t GetMusicStreamStatus() {
    return ms.musicStatus;
}

int32_t GetVoiceStreamStatus() {
    if (voiceHandle == nullptr || voiceHandle->Empty()) return 5;
    const int32_t s = voiceHandle->GetStatus();
    return s != kStreamFinished && s != kStreamStopped && s != kStreamError ? 3 : 5;
}

void RestoreOverlapState() {
    ms.musicPlaying = ms.savedPlaying;
    ms.musicStatus = ms.savedStatus;
}

int32_t GetVoiceLanguage() {
    if (voiceLanguage >= 0) return voiceLanguage;
    return LanguageId == 1041 ? 0 : 1;
}

void SetVoiceLanguage(int32_t language) {
    voiceLanguage = language == 0 ? 0 : 1;
}
