/*
 * Steps the singing, listening and annoyed routines one call at a time, from the mode, timer and
 * tally of the behaviour block. A song lets SingStep keep the pose and the time, starts a sound
 * when a period is over, and returns kBhvNext once Ended finds no signal. Song 5 also moves
 * between a short and a long verse. Listening uses the same signal test and then applauds, while
 * the annoyed routine ends on its timer alone.
 */
#include "garden/pomisong.h"

#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomiface.h"
#include "garden/pomimotion.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "soundqueue.h"
#include "task.h"

namespace {

constexpr int32_t kEyesSing = 4;
constexpr int32_t kSingMotionA = 292;
constexpr int32_t kSingMotionB = 296;
constexpr int32_t kMouthEvery = 30;
constexpr int32_t kSongPeriod = 240;
constexpr int32_t kSongPhrase = 230;
constexpr int32_t kParrotPeriod = 180;
constexpr int32_t kParrotPhrase = 150;
constexpr int32_t kDarkPeriod = 220;
constexpr int32_t kDarkSound = 908;
constexpr int32_t kVerse2Period = 450;
constexpr int32_t kLongPhrase = 440;
constexpr int32_t kVerse2Phrase = 250;
constexpr int32_t kSoundVolume = 120;
constexpr int32_t kSoundPriority = 1;
constexpr int32_t kHateAnger = 150;

// The song phrases: three parrot phrases, four song phrases and song 5's long phrase.
constexpr int32_t kSongSoundTable[8] = {902, 903, 904, 910, 905, 906, 907, 912};
constexpr int32_t kFirstSongPhrase = 3;
constexpr int32_t kLongPhraseSound = 7;

int32_t Draw(float n) {
    return static_cast<int32_t>(al_random() * n);
}

// The owner passed on is the task's address, moved by 0 to 9 bytes unless ownOwner is set, so
// successive phrases usually carry different owner values. Reads task->work without a check.
void Phrase(Task* task, int32_t sound, int32_t frames, bool ownOwner) {
    const char* owner = reinterpret_cast<const char*>(task) + (ownOwner ? 0 : Draw(10.0f));
    const VECTOR& p = task->work->position;
    PlaySE3DTimed(kSongSoundTable[sound], owner, kSoundPriority, kSoundVolume, frames, p.x, p.y, p.z);
}

// One of the first n song phrases.
int32_t SongPhrase(float n) {
    // A factor just below the count, such as 3.99, keeps the index in range even for a random
    // value of 1. With 3.99 and 0.6 the draw is 2, the index 5 and the sound 906.
    return kFirstSongPhrase + Draw(n);
}

// While frames is 0 a routine cannot end, even if no signal of the kind is found yet.
bool Ended(Task* task, const PomiWork* w, int32_t kind) {
    return w->bhv.frames >= 1 && al_findhit(task, kHitKindSignal, kind) == nullptr;
}

// The entry of every song and the frame step before its phrase; true when the phrase period is over.
bool SingStep(Task* task, PomiWork* w, int32_t period) {
    if (w->bhv.mode == kSongEnter) {
        al_seteyesfix(task, kEyesSing);
        al_setmotion(task, kSingMotionA, 0);
        w->bhv.timer = 0;
        w->bhv.tally = 0;
        w->bhv.mode = kSongVerse1;
    }
    if (al_ismotionlooped(task) != 0) al_setmotion(task, al_random() < 0.5f ? kSingMotionA : kSingMotionB, 0);
    // The tally is 0 on the entry call, so a mouth is set at once and then on every 30th call.
    if (w->bhv.tally++ % kMouthEvery == 0) al_setmouthfix(task, al_random() < 0.5f ? 2 : 3);
    // With period 240 the timer values 0 to 240 give false and the next call gives true, so
    // phrases start 242 calls apart.
    if (w->bhv.timer++ <= period) return false;
    w->bhv.timer = 0;
    return true;
}

int32_t SimpleSong(Task* task, float phrases) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (SingStep(task, w, kSongPeriod)) Phrase(task, SongPhrase(phrases), kSongPhrase, false);
    return Ended(task, w, kSignalSong) ? kBhvNext : kBhvContinue;
}

} // namespace

int32_t al_bhvsong1(Task* task) {
    return SimpleSong(task, 1.0f);
}
int32_t al_bhvsong2(Task* task) {
    return SimpleSong(task, 1.99f);
}
int32_t al_bhvsong3(Task* task) {
    return SimpleSong(task, 2.99f);
}
int32_t al_bhvsong4(Task* task) {
    return SimpleSong(task, 3.99f);
}

int32_t al_bhvsong5(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // Read before SingStep, which changes the mode only from kSongEnter to kSongVerse1, so the
    // flag still fits the branches below.
    const bool verse2 = w->bhv.mode == kSongVerse2;
    if (SingStep(task, w, verse2 ? kVerse2Period : kSongPeriod)) {
        if (!verse2) {
            if (al_random() < 0.7f) {
                Phrase(task, SongPhrase(3.99f), kSongPhrase, false);
            } else {
                Phrase(task, kLongPhraseSound, kLongPhrase, false);
                // The long phrase of 440 frames needs the 450 period, which the next call picks
                // from this mode.
                w->bhv.mode = kSongVerse2;
            }
        } else if (al_random() < 0.3f) {
            Phrase(task, kLongPhraseSound, kLongPhrase, false);
        } else {
            Phrase(task, SongPhrase(3.99f), kVerse2Phrase, true);
            w->bhv.mode = kSongVerse1;
        }
    }
    return Ended(task, w, kSignalSong) ? kBhvNext : kBhvContinue;
}

int32_t al_bhvparrotsong(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (SingStep(task, w, kParrotPeriod)) Phrase(task, Draw(2.99f), kParrotPhrase, false);
    return Ended(task, w, kSignalSong) ? kBhvNext : kBhvContinue;
}

int32_t al_bhvdarkparrotsong(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (SingStep(task, w, kDarkPeriod)) {
        const VECTOR& p = task->work->position;
        PlaySE3D(kDarkSound, nullptr, 0, kSoundVolume, p.x, p.y, p.z);
    }
    return Ended(task, w, kSignalDarkSong) ? kBhvNext : kBhvContinue;
}

int32_t al_listento(Task* task, int32_t kind) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kListenEnter:
        al_setmotion(task, al_random() < 0.5f ? 388 : 63, 0);
        al_seteyesfix(task, kEyesSing);
        al_setmouthfix(task, 3);
        w->bhv.timer = 300 + Draw(301.0f);
        w->bhv.mode = kListenOn;
        return kBhvContinue;
    case kListenOn:
        // Going back to kListenEnter draws a new pose after 300 to 600 calls. The signal test
        // comes after it, so a song that ends on the same call still leads to the applause.
        if (w->bhv.timer-- <= 0) w->bhv.mode = kListenEnter;
        if (Ended(task, w, kind)) {
            al_setmotion(task, 576, 0);
            w->bhv.timer = 180 + Draw(121.0f);
            w->bhv.mode = kListenApplaud;
        }
        return kBhvContinue;
    default:
        return w->bhv.timer-- <= 0 ? kBhvNext : kBhvContinue;
    }
}

int32_t al_bhvlistensong(Task* task) {
    return al_listento(task, kSignalSong);
}

int32_t al_bhvhatesong(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (w->bhv.mode == kHateEnter) {
        const int32_t posture = al_getposture(task);
        if (posture >= 1 && posture <= 3)
            al_setmotionlink(task, 565, 35);
        else
            al_setmotion(task, 63, 0);
        al_seteyesfix(task, al_random() < 0.5f ? 1 : 3);
        al_setmouthfix(task, al_random() < 0.5f ? 8 : 4);
        w->bhv.timer = 300 + Draw(301.0f);
        w->bhv.mode = kHateOn;
        return kBhvContinue;
    }
    // Runs out after 300 to 600 calls whether or not the song goes on; anger is then added in half
    // the cases.
    if (w->bhv.timer-- > 0) return kBhvContinue;
    if (al_random() < 0.5f) al_addparam(task, kParamAnger, kHateAnger);
    return kBhvNext;
}
