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
constexpr int32_t kLink = 10;
constexpr int32_t kEyesPlay = 4;
constexpr int32_t kMouthPlay = 3;
constexpr int32_t kEyesMaracas = 1;
constexpr int32_t kMouthMaracas = 1;

enum : int32_t {
    SoundCastanets = 613,
    SoundDrum = 691,
    SoundTrumpet = 692,
    SoundFlute = 693,
    SoundCymbal = 694,
    SoundBell = 695,
    SoundTambourine = 696,
};

enum : int32_t {
    MotionBellA = 354,
    MotionBellB = 355,
    MotionMaracasShake = 351,
    MotionMaracasA = 352,
    MotionMaracasB = 353,
    MotionDrumBeat = 356,
    MotionDrumRoll = 357,
    MotionFlute = 358,
    MotionCastanets = 360,
    MotionCastanetsOnce = 361,
    MotionCastanetsTwice = 362,
    MotionTrumpet = 364,
    MotionCymbal = 366,
    MotionCymbalCrash = 367,
    MotionTambourineShake = 370,
    MotionTambourine = 371,
};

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
    if (w->bhv.mode != InstrumentEnter) return false;
    al_setmotion(task, motion, 0);
    al_seteyesfix(task, eyes);
    al_setmouthfix(task, mouth);
    w->bhv.timer = timerBase + Draw(timerSpan);
    w->bhv.mode = InstrumentOn;
    return true;
}

// The band plays on while its signal is near.
int32_t Playing(Task* task, const PomiWork* w) {
    return w->bhv.frames >= 1 && al_findhit(task, kHitKindSignal, kSignalMusic) == nullptr ? BhvNext
                                                                                           : BhvContinue;
}

// The count of the current frame of the beat (1 for the first frame after a reset).
int32_t Beat(PomiWork* w) {
    return ++w->bhv.tally;
}

// A melody instrument: its motion again at the end of each phrase, sometimes a sound every 180th frame.
int32_t Melody(Task* task, int32_t motion, int32_t sound, void (*models)(Task*)) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, motion, 300, 301.0f)) models(task);
    if (w->bhv.timer-- <= 0) w->bhv.mode = InstrumentEnter;
    if (Beat(w) % 180 == 1 && al_random() < 0.5f) Sound(sound);
    return Playing(task, w);
}

} // namespace

int32_t al_bhvbell(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, al_random() < 0.5f ? MotionBellA : MotionBellB, 300, 301.0f))
        Hold(task, kNodeRightHand, ThingBell);
    if (Beat(w) % 30 == 1) Sound(SoundBell);
    return Playing(task, w);
}

int32_t al_bhvmaracas(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, MotionMaracasA, 300, 301.0f, kEyesMaracas, kMouthMaracas)) {
        Hold(task, kNodeLeftHand, ThingMaraca);
        Hold(task, kNodeRightHand, ThingMaraca);
    }
    const int32_t was = w->bhv.timer--;
    if (was == 0 || al_ismotionlooped(task) != 0) {
        if (al_random() < 0.3f) {
            al_setmotionlink(task, MotionMaracasShake, kLink);
        } else {
            const int32_t now = al_getmotionnumber(task);
            if (now == MotionMaracasA)
                al_setmotionsync(task, MotionMaracasB);
            else if (now == MotionMaracasB)
                al_setmotionsync(task, MotionMaracasA);
            else
                al_setmotionlink(task, MotionMaracasA, kLink);
            w->bhv.timer = 60 + Draw(61.0f);
        }
    }
    const int32_t now = al_getmotionnumber(task);
    if (now == MotionMaracasA || now == MotionMaracasB) ++w->bhv.tally;
    return Playing(task, w);
}

int32_t al_bhvdrum(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, MotionDrumBeat, 300, 301.0f)) {
        Hold(task, kNodeLeftHand, ThingDrumStick);
        Hold(task, kNodeRightHand, ThingDrumStick);
        Hold(task, kNodeDrum, ThingDrum);
    }
    if (w->bhv.timer-- <= 0) {
        if (al_getmotionnumber(task) == MotionDrumRoll)
            al_setmotionlink(task, MotionDrumBeat, kLink);
        else if (al_random() < 0.6f)
            al_setmotionsync(task, MotionDrumBeat);
        else
            al_setmotionlink(task, MotionDrumRoll, kLink);
        w->bhv.timer = 60 + Draw(181.0f);
    }
    const int32_t beat = Beat(w);
    if (al_getmotionnumber(task) == MotionDrumRoll) {
        if (beat % 12 == 1 && al_random() < 0.4f) Sound(SoundDrum);
    } else if (beat % 16 == 1) {
        Sound(SoundDrum);
    }
    return Playing(task, w);
}

int32_t al_bhvfue(Task* task) {
    return Melody(task, MotionFlute, SoundFlute, [](Task* t) { Hold(t, kNodeRightHand, ThingFlute); });
}

int32_t al_bhvrappa(Task* task) {
    return Melody(task, MotionTrumpet, SoundTrumpet,
                  [](Task* t) { al_setoverlayA(t, PomiPlayThingModel(ThingTrumpet), al_commontexlist()); });
}

int32_t al_bhvcastanets(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, MotionCastanets, 300, 301.0f)) Hold(task, kNodeLeftHand, ThingCastanets);
    if (w->bhv.timer-- <= 0) {
        int32_t next = MotionCastanets;
        if (al_getmotionnumber(task) == MotionCastanets)
            next = al_random() < 0.6f ? MotionCastanetsOnce : MotionCastanetsTwice;
        al_setmotionlink(task, next, kLink);
        w->bhv.timer = 60 + Draw(181.0f);
        w->bhv.tally = 0;
    }
    const int32_t beat = Beat(w);
    const int32_t now = al_getmotionnumber(task);
    if ((now == MotionCastanetsOnce && beat == 30) ||
        (now == MotionCastanetsTwice && (beat == 30 || beat == 60)))
        Sound(SoundCastanets);
    return Playing(task, w);
}

int32_t al_bhvcymbal(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, MotionCymbal, 300, 301.0f)) {
        Hold(task, kNodeLeftHand, ThingCymbal);
        Hold(task, kNodeRightHand, ThingCymbal);
    }
    if (w->bhv.timer-- <= 0) {
        if (al_getmotionnumber(task) == MotionCymbal) {
            al_setmotionlink(task, MotionCymbalCrash, kLink);
            w->bhv.tally = 0;
        } else {
            al_setmotionlink(task, MotionCymbal, kLink);
        }
        w->bhv.timer = 60 + Draw(181.0f);
    }
    if (Beat(w) == 30 && al_getmotionnumber(task) != MotionCymbal) Sound(SoundCymbal);
    return Playing(task, w);
}

int32_t al_bhvtambourine(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return BhvNext;
    if (Enter(task, w, MotionTambourine, 60, 61.0f)) Hold(task, kNodeLeftHand, ThingTambourine);
    if (w->bhv.timer-- <= 0) {
        al_setmotionlink(
            task, al_getmotionnumber(task) == MotionTambourine ? MotionTambourineShake : MotionTambourine,
            kLink);
        w->bhv.timer = 60 + Draw(61.0f);
        w->bhv.tally = 0;
    }
    if (Beat(w) == 30 && al_getmotionnumber(task) == MotionTambourineShake) Sound(SoundTambourine);
    return Playing(task, w);
}

int32_t al_bhvlistenmusic(Task* task) {
    return al_listento(task, kSignalMusic);
}
