/*
 * Steps a creature through playing an instrument, one frame per call. On the first call Enter
 * starts the motion, face and timer, and the routine attaches the instrument's models. After that
 * the countdown in bhv.timer switches between motions, while bhv.tally counts frames to place the
 * sounds. These counters and bhv.mode live in the creature's work, so the routines keep no state
 * of their own. Each playing routine ends through Playing, which gives kBhvNext once no music
 * signal is found.
 */
#include "garden/pomimusic.h"

#include "content/pomiplaythings.h"
#include "garden/gardenfile.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomiface.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomiplay.h"
#include "garden/pomisong.h"
#include "garden/pomitask.h"
#include "soundqueue.h"

namespace {

constexpr int32_t kNodeLeftHand = 4;
constexpr int32_t kNodeRightHand = 11;
constexpr int32_t kNodeDrum = 35;
// Blend length in frames for the switches made through al_setmotionlink.
constexpr int32_t kLink = 10;
constexpr int32_t kEyesPlay = 4;
constexpr int32_t kMouthPlay = 3;
constexpr int32_t kEyesMaracas = 1;
constexpr int32_t kMouthMaracas = 1;

enum : int32_t {
    kSoundCastanets = 613,
    kSoundDrum = 691,
    kSoundTrumpet = 692,
    kSoundFlute = 693,
    kSoundCymbal = 694,
    kSoundBell = 695,
    kSoundTambourine = 696,
};

// Numbers in the creature's motion table. The routines compare al_getmotionnumber with them to
// learn which phase is running, so the motion itself serves as their state.
enum : int32_t {
    kMotionBellA = 354,
    kMotionBellB = 355,
    kMotionMaracasShake = 351,
    kMotionMaracasA = 352,
    kMotionMaracasB = 353,
    kMotionDrumBeat = 356,
    kMotionDrumRoll = 357,
    kMotionFlute = 358,
    kMotionCastanets = 360,
    kMotionCastanetsOnce = 361,
    kMotionCastanetsTwice = 362,
    kMotionTrumpet = 364,
    kMotionCymbal = 366,
    kMotionCymbalCrash = 367,
    kMotionTambourineShake = 370,
    kMotionTambourine = 371,
};

// Cuts toward zero, so with al_random below 1 a span of 301 gives 0 to 300. Spans are therefore
// written one above the largest value wanted.
int32_t Draw(float n) {
    return static_cast<int32_t>(al_random() * n);
}

void Hold(Task* task, int32_t node, int32_t thing) {
    al_setnodepart(task, node, PomiPlayThingModel(thing), al_commontexlist());
}

void Sound(int32_t id) {
    PlaySE(id, nullptr, 0, 0);
}

// The common entry: first motion, face, timer; true on the entry frame.
bool Enter(Task* task, PomiWork* w, int32_t motion, int32_t timerBase, float timerSpan,
           int32_t eyes = kEyesPlay, int32_t mouth = kMouthPlay) {
    if (w->bhv.mode != kInstrumentEnter) return false;
    al_setmotion(task, motion, 0);
    al_seteyesfix(task, eyes);
    al_setmouthfix(task, mouth);
    w->bhv.timer = timerBase + Draw(timerSpan);
    w->bhv.mode = kInstrumentOn;
    return true;
}

// The band plays on while its signal is near.
int32_t Playing(Task* task, const PomiWork* w) {
    // The signal is not asked for while frames is below 1: al_startmusic sets the behaviour before
    // it creates the signal, so a check that early could end the performance at once.
    return w->bhv.frames >= 1 && al_findhit(task, kHitKindSignal, kSignalMusic) == nullptr ? kBhvNext
                                                                                           : kBhvContinue;
}

// The count of the current frame of the beat (1 for the first frame after a reset).
int32_t Beat(PomiWork* w) {
    return ++w->bhv.tally;
}

// A melody instrument: its motion again at the end of each phrase, sometimes a sound every 180th frame.
int32_t Melody(Task* task, int32_t motion, int32_t sound, void (*models)(Task*)) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (Enter(task, w, motion, 300, 301.0f)) models(task);
    // The old value is tested, then lowered. At 0 the mode goes back to kInstrumentEnter, so the
    // next call restarts the motion, draws a new timer and attaches the models again. A timer
    // drawn as 300 gets here on the 301st call of the phrase. The tally is not reset, so the sound
    // spacing runs on across phrases.
    if (w->bhv.timer-- <= 0) w->bhv.mode = kInstrumentEnter;
    if (Beat(w) % 180 == 1 && al_random() < 0.5f) Sound(sound);
    return Playing(task, w);
}

} // namespace

int32_t al_bhvbell(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    // The motion argument is worked out on each call, so al_random is drawn every frame, but Enter
    // uses the result on the entry frame only.
    if (Enter(task, w, al_random() < 0.5f ? kMotionBellA : kMotionBellB, 300, 301.0f))
        Hold(task, kNodeRightHand, ThingBell);
    if (Beat(w) % 30 == 1) Sound(kSoundBell);
    return Playing(task, w);
}

int32_t al_bhvmaracas(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (Enter(task, w, kMotionMaracasA, 300, 301.0f, kEyesMaracas, kMouthMaracas)) {
        Hold(task, kNodeLeftHand, ThingMaraca);
        Hold(task, kNodeRightHand, ThingMaraca);
    }
    const int32_t was = w->bhv.timer--;
    // Only the exact value 0 counts, as the timer runs on below it. A shake does not set the timer
    // again, so once it is below 0 the end of a loop brings the next change.
    if (was == 0 || al_ismotionlooped(task) != 0) {
        if (al_random() < 0.3f) {
            al_setmotionlink(task, kMotionMaracasShake, kLink);
        } else {
            const int32_t now = al_getmotionnumber(task);
            if (now == kMotionMaracasA)
                al_setmotionsync(task, kMotionMaracasB);
            else if (now == kMotionMaracasB)
                al_setmotionsync(task, kMotionMaracasA);
            else
                al_setmotionlink(task, kMotionMaracasA, kLink);
            w->bhv.timer = 60 + Draw(61.0f);
        }
    }
    const int32_t now = al_getmotionnumber(task);
    if (now == kMotionMaracasA || now == kMotionMaracasB) ++w->bhv.tally;
    return Playing(task, w);
}

int32_t al_bhvdrum(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (Enter(task, w, kMotionDrumBeat, 300, 301.0f)) {
        Hold(task, kNodeLeftHand, ThingDrumStick);
        Hold(task, kNodeRightHand, ThingDrumStick);
        Hold(task, kNodeDrum, ThingDrum);
    }
    // A roll always goes back to the beat. From the beat, six times in ten the beat goes on,
    // otherwise a roll follows. The new timer is 60 to 240 frames in each case.
    if (w->bhv.timer-- <= 0) {
        if (al_getmotionnumber(task) == kMotionDrumRoll)
            al_setmotionlink(task, kMotionDrumBeat, kLink);
        else if (al_random() < 0.6f)
            al_setmotionsync(task, kMotionDrumBeat);
        else
            al_setmotionlink(task, kMotionDrumRoll, kLink);
        w->bhv.timer = 60 + Draw(181.0f);
    }
    // The tally runs on through motion changes, so the drum follows this count and not the start
    // of a motion: the beat sounds at 1, 17 and 33, a roll may sound at 1, 13 and 25.
    const int32_t beat = Beat(w);
    if (al_getmotionnumber(task) == kMotionDrumRoll) {
        if (beat % 12 == 1 && al_random() < 0.4f) Sound(kSoundDrum);
    } else if (beat % 16 == 1) {
        Sound(kSoundDrum);
    }
    return Playing(task, w);
}

int32_t al_bhvfue(Task* task) {
    return Melody(task, kMotionFlute, kSoundFlute, [](Task* t) { Hold(t, kNodeRightHand, ThingFlute); });
}

int32_t al_bhvrappa(Task* task) {
    // The trumpet goes on overlay A instead of a hand node, again at each phrase start.
    return Melody(task, kMotionTrumpet, kSoundTrumpet,
                  [](Task* t) { al_setoverlayA(t, PomiPlayThingModel(ThingTrumpet), al_commontexlist()); });
}

int32_t al_bhvcastanets(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (Enter(task, w, kMotionCastanets, 300, 301.0f)) Hold(task, kNodeLeftHand, ThingCastanets);
    if (w->bhv.timer-- <= 0) {
        int32_t next = kMotionCastanets;
        if (al_getmotionnumber(task) == kMotionCastanets)
            next = al_random() < 0.6f ? kMotionCastanetsOnce : kMotionCastanetsTwice;
        al_setmotionlink(task, next, kLink);
        w->bhv.timer = 60 + Draw(181.0f);
        // Makes the Beat below give 1 on the frame of the switch. With the shortest timer, 60, the
        // count still reaches 61 before the next switch, so the second sound at 60 is not cut off.
        w->bhv.tally = 0;
    }
    const int32_t beat = Beat(w);
    const int32_t now = al_getmotionnumber(task);
    if ((now == kMotionCastanetsOnce && beat == 30) ||
        (now == kMotionCastanetsTwice && (beat == 30 || beat == 60)))
        Sound(kSoundCastanets);
    return Playing(task, w);
}

int32_t al_bhvcymbal(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (Enter(task, w, kMotionCymbal, 300, 301.0f)) {
        Hold(task, kNodeLeftHand, ThingCymbal);
        Hold(task, kNodeRightHand, ThingCymbal);
    }
    if (w->bhv.timer-- <= 0) {
        if (al_getmotionnumber(task) == kMotionCymbal) {
            al_setmotionlink(task, kMotionCymbalCrash, kLink);
            // Reset for the crash only, which puts its sound on the 30th frame from the switch.
            // The motion test below keeps the plain phase silent.
            w->bhv.tally = 0;
        } else {
            al_setmotionlink(task, kMotionCymbal, kLink);
        }
        w->bhv.timer = 60 + Draw(181.0f);
    }
    if (Beat(w) == 30 && al_getmotionnumber(task) != kMotionCymbal) Sound(kSoundCymbal);
    return Playing(task, w);
}

int32_t al_bhvtambourine(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    if (Enter(task, w, kMotionTambourine, 60, 61.0f)) Hold(task, kNodeLeftHand, ThingTambourine);
    if (w->bhv.timer-- <= 0) {
        al_setmotionlink(
            task, al_getmotionnumber(task) == kMotionTambourine ? kMotionTambourineShake : kMotionTambourine,
            kLink);
        w->bhv.timer = 60 + Draw(61.0f);
        // Reset at either switch. A phase lasts at least 60 frames, so a shake reaches its sound
        // at 30 unless the band stops first.
        w->bhv.tally = 0;
    }
    if (Beat(w) == 30 && al_getmotionnumber(task) == kMotionTambourineShake) Sound(kSoundTambourine);
    return Playing(task, w);
}

int32_t al_bhvlistenmusic(Task* task) {
    return al_listento(task, kSignalMusic);
}
