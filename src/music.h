// Music and voices: requests by track index and clip number, picked up once per logic frame by the
// single music task, which streams the files through the audio system's stream handles, keeps
// looping tracks going and publishes the music and voice status.
//
// Game thread only. The voice timer counts the music task's frames (60 per second of game time),
// never the clock, so a cutscene waiting on a voice waits the same number of frames on every run.
#pragma once

#include <cstdint>
#include <string>

// Not 0 while the front end mutes the music: tracks then play silent.
extern int32_t musicMute;
// Not 0 while music switches overlap (the front end's setting): the old track keeps playing beside the
// new one.
extern uint8_t MusicOverlapSwitch;

// Game side: requests, cheap and without file access.
int32_t SetBGM(int32_t track);
int32_t SwitchBGM(int32_t track);
void StopBGM();
// 1 when a track to resume was known and requested, else 0.
int32_t RestoreBGM();
// A not-looping interlude after which the track to resume comes back: the interlude task's work
// record, the track when there is no music task, 0 while music is off.
intptr_t PlayBGMOnce(int32_t track);
// 0 none, 3 playing, 5 finished. In a scripted run (a pad script installed) the state follows the music
// task's frames: a track plays from its start and a track played once finishes 300 frames later, whatever
// the device and the file, so the same script gives the same game with or without sound.
int32_t GetBGMStatus();
// Whether requested tracks play and finish: music on and an audio device, or music on in a scripted run.
bool MusicTracksEnd();
// The track last requested, -1 since the music task was created without one.
int32_t GetRequestedBGM();
void PlayVoice(int32_t clip);
// The clip of the latest PlayVoice call (-1 before the first), whether or not voices are on.
int32_t GetLastVoiceRequest();
void StopVoice();
// 3 while the clip plays or its nominal length has not passed, 5 when done, 0 after a reset.
int32_t GetVoiceStatus();
// The current voice language: 0 Japanese, 1 English. Until something sets it, it follows the locale
// (Japanese voices for 1041). The menus set it from the save record; voices and the voice rows of the
// sound-effect banks use it.
int32_t GetVoiceLanguage();
void SetVoiceLanguage(int32_t language);
// Creates the music task (level 1) after clearing the requests; a second one frees itself.
void CreateBGMTask();
void FreeBGMTask();
// Lowers the voice level (in hundredths of a decibel) by `amount` when it is greater, after
// remembering it; RestoreVoiceLevel puts the remembered level back.
void AdjustVoiceLevel(int32_t amount);
void RestoreVoiceLevel();
// The same for the music level: a negative amount raises it (-500 by 5 decibels); RestoreMusicVolume puts
// the remembered level back. GetMusicLevel reads it.
void DuckMusicVolume(int32_t amount);
void RestoreMusicVolume();
int32_t GetMusicLevel();

// Stream side.
void CreateMusicHandles();
int32_t ReleaseMusicHandles();
// Opens the track (its last three characters become "adx") and starts it; false when it does not open.
bool PlayMusicFile(const std::string& path, int32_t loop);
// Follows the playing track: level changes, restarts of looping tracks, the end. Returns whether
// a track is playing.
int32_t UpdateMusicStream();
// which: 0 music, 1 voice.
void StopMusicStream(int32_t which);
void PauseMusicStreams();
void ResumeMusicStream();
bool PlayVoiceFile(const std::string& path);
int32_t GetMusicStreamStatus();
int32_t GetVoiceStreamStatus();
void RestoreOverlapState();

// The path of a track of the music table (0..124), "" for other numbers.
std::string MusicTrackPath(int32_t track);
// The loop flag of a track of the music table (true: restarted when it ends); false for other numbers.
bool MusicTrackLoops(int32_t track);

// The names the main loop's system reset and set-up use for the same stream operations.
inline void StopStream(int32_t which) {
    StopMusicStream(which);
}
inline void CreateStreamHolders() {
    CreateMusicHandles();
}
inline void ReleaseStreamHolders() {
    ReleaseMusicHandles();
}
