/*
 * Decides whether a bored creature plays, and at what. The al_want functions share one running
 * best score: each works out its own score, gives up unless it beats the best, and otherwise sets
 * a behaviour, often with more queued behind it, and raises the best for the wishes asked later.
 * The al_start functions try one activity and return 1 only if they set a behaviour, which is how
 * al_wantplay knows whether to charge for it. Creatures find each other's songs, dances and music
 * through signals, so starting one lets others nearby join or watch.
 */
#include "garden/pomiplay.h"

#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomiart.h"
#include "garden/pomichoice.h"
#include "garden/pomidance.h"
#include "garden/pomiidle.h"
#include "garden/pomimimic.h"
#include "garden/pomimusic.h"
#include "garden/pomirecord.h"
#include "garden/pomisight.h"
#include "garden/pomisong.h"
#include "garden/pomitoyplay.h"
#include "garden/pomitoys.h"
#include "garden/pomiwalk.h"
#include "garden/pomiwishes.h"
#include "garden/texgroups.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kPlayWeight = 0.99f;
// Put into the best score by a wish that has won. It is below 1, so later wishes still run their
// checks but need more than 0.99 to take over.
constexpr float kPlayWon = 0.99f;
// Boredom that is over the threshold but under 7000 is scored 3000 higher: 5000 counts as 8000,
// while 7000 counts as it is.
constexpr int32_t kRaiseBelow = 7000;
constexpr int32_t kRaiseBy = 3000;
constexpr int32_t kJoinCut = 4000;
constexpr int32_t kPartnerCutDance = 3000;
constexpr int32_t kPartnerCutMusic = 4000;
constexpr float kSignalAhead = 8.0f;
constexpr float kSignalSize = 20.0f;
constexpr int32_t kSongs = 5;
constexpr int32_t kParrotZr = 5;
constexpr int32_t kParrotYzo = 10;
constexpr float kDarkAlignment = -0.5f;
constexpr float kAngleToRad = 6.283184f / 65536.0f;
constexpr float kDegreeUnits = 65536.0f / 360.0f;
constexpr int32_t kToyKindStay0 = 2;
constexpr int32_t kToyKindStay1 = 3;
constexpr int32_t kToyKindNoneFirst = 4;
constexpr int32_t kToyKindNoneLast = 6;
constexpr int32_t kToyKindMount = 7;
constexpr int32_t kToyKindPlay = 8;
constexpr int32_t kAreaNoMount = 3;
constexpr float kDarkSongChance = 0.7f;

// al_startsong indexes this with the number of known songs less one, so it reaches the first five
// entries.
constexpr PomiRoutine kSongTable[kSongEntries] = {al_bhvsong1, al_bhvsong2, al_bhvsong3, al_bhvsong4,
                                                  al_bhvsong5, al_bhvsong5, al_bhvsong5, al_bhvsong5};
constexpr PomiRoutine kInstrumentTable[kInstrumentEntries] = {al_bhvbell,  al_bhvcastanets, al_bhvcymbal,
                                                              al_bhvdrum,  al_bhvfue,       al_bhvmaracas,
                                                              al_bhvrappa, al_bhvtambourine};
// The index is the toy number given to al_knowstoy. A null entry has no routine: al_starttoy
// passes over it and al_toyroutine hands the null to its caller.
constexpr PomiRoutine kToyTable[kToyEntries] = {al_bhvgaragara, al_bhvcar,    al_bhvbook,   nullptr,
                                                al_bhvdoll,     al_bhvhouki,  al_bhvtoysix, al_bhvhopping,
                                                nullptr,        al_bhvsyabon, nullptr,      nullptr};
// Indexed by the number given to al_metanimalzr, and the next table by the one given to
// al_metanimalyzo. The order must match those numbers, and the null entries hold the places of
// numbers without a routine.
constexpr PomiRoutine kMimicZr[kMimicZrEntries] = {
    al_bhvmimicslide, al_bhvmimicwaddle, nullptr,         al_bhvmimicdisplay, al_bhvmimic306, nullptr,
    nullptr,          al_bhvmimichop,    al_bhvmimic390,  al_bhvmimicbeat,    al_bhvmimic618, al_bhvmimicsit,
    al_bhvmimicdig,   nullptr,           al_bhvmimicstink};
constexpr PomiRoutine kMimicYzo[kMimicYzoEntries] = {
    al_bhvmimicwaddle, al_bhvmimicslide, nullptr,          al_bhvmimichop,  al_bhvmimic283,
    al_bhvmimiccharge, al_bhvmimic304,   al_bhvmimic617,   al_bhvmimicbeat, al_bhvmimicdisplay,
    nullptr,           al_bhvmimicsit,   al_bhvmimicstink, al_bhvmimicdig,  al_bhvmimic578,
    nullptr,           nullptr,          nullptr,          al_bhvmimicfire, al_bhvmimic306,
    al_bhvmimic394};
// al_wantjoindance also searches this table backwards, from a dancer's running routine to the
// dance number, so each dance needs a routine of its own.
constexpr PomiRoutine kDanceTable[kDances] = {al_bhvdance1, al_bhvdance2, al_bhvdance3, al_bhvdance4,
                                              al_bhvdance5};

// Plain pointers that do not keep the tasks alive. Read them through PlayObject, which checks that
// the task still lives.
Task* g_playObjects[2] = {nullptr, nullptr};

// A uniformly random member of a list of n.
int32_t Pick(int32_t n) {
    // The small amount taken off keeps the result below n even if al_random returns 1: for n = 8
    // the largest value is 7.99999, cut to 7. An empty list would still give 0, so callers test
    // for that first.
    return static_cast<int32_t>(al_random() * (static_cast<float>(n) - 0.00001f));
}

int32_t Tedious(const Task* task) {
    return al_getparam(task, kParamTedious);
}

// The plain boredom score of the play wishes.
float PlayScore(const Task* task) {
    // Boredom goes in as it is, without the raise that al_boredscore gives to low values.
    return al_jitterscore(kPlayWeight * al_scoreabove(Tedious(task), kPlayThreshold));
}

int32_t LifeSpan(int32_t base, float span) {
    // The span is one above the largest addition: 1500 with 1801 gives 1500 to 3300, as long as
    // al_random stays below 1.
    return base + static_cast<int32_t>(al_random() * span);
}

void SignalAhead(Task* task, int32_t kind, int32_t lifetime) {
    const VECTOR at = al_pointahead(task, kSignalAhead);
    al_createsignal(task, kind, &at, kSignalSize, lifetime);
}

// The known instruments' routine chosen uniformly, or null.
PomiRoutine RandomInstrument(const Task* task) {
    // Gathers the known numbers first, so each known instrument is equally likely however many are
    // unknown.
    int32_t known[kInstrumentEntries];
    int32_t n = 0;
    for (int32_t i = 0; i < kInstrumentEntries; ++i)
        if (al_knowsinstrument(task, i) != 0) known[n++] = i;
    return n == 0 ? nullptr : kInstrumentTable[known[Pick(n)]];
}

// Turns to the signal's player (or the signal), goes down and watches or listens.
void WatchPlayer(Task* task, Task* signal, PomiRoutine last) {
    // Without a parent there is no player to face, and the creature's target stays what it was.
    if (signal->parent != nullptr) al_settarget(task, &signal->parent->work->position);
    al_setbehavior(task, al_bhvturntotarget);
    al_queuebehavior(task, al_bhvgetdown);
    al_queuebehavior(task, last);
}

// The play object n while its task lives (a place change takes it away).
Task* PlayObject(int32_t n) {
    Task* object = g_playObjects[n];
    // The live test must come before the read of work, since the stored pointer may belong to a
    // task that has ended.
    return object != nullptr && IsTaskLive(object) != 0 && object->work != nullptr ? object : nullptr;
}

bool PointNear(int32_t n, VECTOR* out) {
    const Task* object = PlayObject(n);
    if (object == nullptr) return false;
    const float s = (al_random() * 80.0f - 40.0f) * kDegreeUnits;
    // Half a turn is 0x8000, so the point lies behind the object, up to 40 degrees to either side
    // and 10 to 13 units away. With the object's angle at 0 and no spread, it is straight towards
    // -z.
    const int32_t angle = static_cast<int32_t>(object->work->angle.y) + 0x8000 + static_cast<int32_t>(s);
    const float distance = 10.0f + 3.0f * al_random();
    // The mask wraps sums past a full turn, and negative ones too, into 0..65535 before the change
    // to radians.
    const float a = static_cast<float>(angle & 0xFFFF) * kAngleToRad;
    const VECTOR& p = object->work->position;
    if (out != nullptr) *out = VECTOR{p.x + std::sin(a) * distance, p.y, p.z + std::cos(a) * distance};
    return true;
}

void WantPlayObject(Task* task, float* best, int32_t n) {
    if (*best >= 1.0f) return;
    // The object's own signal must be in reach, so a creature elsewhere in the garden does not set
    // out for it.
    if (al_findhit(task, kHitKindSignal, n == 0 ? kPlayObjectKey0 : kPlayObjectKey1) == nullptr) return;
    int32_t b = Tedious(task);
    if (b <= kPlayThreshold) return;
    if (b < kRaiseBelow) b += kRaiseBy;
    const float score = al_jitterscore(kPlayWeight * al_scoreabove(b, kPlayThreshold));
    if (!(score > *best)) return;
    VECTOR point{};
    // Success here also means that PlayObject(n) is not null for the link below. The target and
    // the link are set before the walking and facing routines that are queued after them.
    if (PointNear(n, &point)) {
        al_settarget(task, &point);
        al_linkobject(task, PlayObject(n));
        al_setbehavior(task, al_bhvgetup);
        al_queuebehavior(task, al_bhvnotice);
        al_queuebehavior(task, al_bhvgototarget);
        al_queuebehavior(task, al_bhvfacelinked);
        al_queuebehavior(task, n == 0 ? al_bhvstayatobject0 : al_bhvstayatobject1);
    }
    *best = kPlayWon;
}

} // namespace

// A number out of range gives null, as do the empty places in the toy and mimic tables behind the
// similar functions below. Callers must test the result before using it.
PomiRoutine al_songroutine(int32_t n) {
    return n >= 0 && n < kSongEntries ? kSongTable[n] : nullptr;
}
PomiRoutine al_instrumentroutine(int32_t n) {
    return n >= 0 && n < kInstrumentEntries ? kInstrumentTable[n] : nullptr;
}
PomiRoutine al_toyroutine(int32_t n) {
    return n >= 0 && n < kToyEntries ? kToyTable[n] : nullptr;
}
PomiRoutine al_mimiczrroutine(int32_t n) {
    return n >= 0 && n < kMimicZrEntries ? kMimicZr[n] : nullptr;
}
PomiRoutine al_mimicyzoroutine(int32_t n) {
    return n >= 0 && n < kMimicYzoEntries ? kMimicYzo[n] : nullptr;
}
PomiRoutine al_danceroutine(int32_t n) {
    return n >= 0 && n < kDances ? kDanceTable[n] : nullptr;
}

float al_boredscore(const Task* task, int32_t threshold) {
    int32_t t = Tedious(task);
    // At or below the threshold the score is exactly 0, without jitter, so it cannot beat a best
    // score that starts at 0.
    if (t <= threshold) return 0.0f;
    if (t < kRaiseBelow) t += kRaiseBy;
    return al_jitterscore(kPlayWeight * al_scoreabove(t, threshold));
}

VECTOR al_pointahead(const Task* task, float ahead) {
    // Angle 0 looks towards +z and 0x4000, a quarter turn, towards +x. The height stays that of
    // the creature.
    const float a = static_cast<float>(task->work->angle.y & 0xFFFF) * kAngleToRad;
    const VECTOR& p = task->work->position;
    return VECTOR{p.x + ahead * std::sin(a), p.y, p.z + ahead * std::cos(a)};
}

int32_t al_startsong(Task* task) {
    // With a song already in reach no second one is started; al_wantjoinsong handles that case by
    // listening.
    if (al_findhit(task, kHitKindSignal, kSignalSong) != nullptr) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < kSongs; ++i)
        n += al_knowssong(task, i) != 0 ? 1 : 0;
    if (n >= 1) {
        // The count of known songs picks the routine, not which ones they are: with three known,
        // al_bhvsong3 is sung.
        al_setbehavior(task, kSongTable[n - 1]);
        SignalAhead(task, kSignalSong, LifeSpan(1500, 1801.0f));
        return 1;
    }
    // A creature that knows no song can still sing if it has either of the two parrot entries;
    // without them nothing starts.
    if (al_metanimalyzo(task, kParrotYzo) == 0 && al_metanimalzr(task, kParrotZr) == 0) return 0;
    // The dark song sends its own kind of signal. Listeners of ordinary songs do not react to it,
    // while al_wantdarksong does.
    if (PomiGetF32(al_getrecord(task), kPomiAlignment) < kDarkAlignment) {
        al_setbehavior(task, al_bhvdarkparrotsong);
        SignalAhead(task, kSignalDarkSong, LifeSpan(1800, 1801.0f));
    } else {
        al_setbehavior(task, al_bhvparrotsong);
        SignalAhead(task, kSignalSong, LifeSpan(1200, 1201.0f));
    }
    return 1;
}

int32_t al_starttoy(Task* task) {
    int32_t known[kToyEntries];
    int32_t n = 0;
    for (int32_t i = 0; i < kToyEntries; ++i)
        if (kToyTable[i] != nullptr && al_knowstoy(task, i) != 0) known[n++] = i;
    // Pick needs at least one entry, so a creature that knows no toy leaves here with nothing set.
    if (n == 0) return 0;
    al_setbehavior(task, kToyTable[known[Pick(n)]]);
    return 1;
}

int32_t al_startmimic(Task* task) {
    PomiRoutine listA[kMimicYzoEntries];
    PomiRoutine listB[kMimicZrEntries];
    int32_t a = 0;
    int32_t b = 0;
    for (int32_t i = 0; i < kMimicYzoEntries; ++i)
        if (kMimicYzo[i] != nullptr && al_metanimalyzo(task, i) != 0) listA[a++] = kMimicYzo[i];
    for (int32_t i = 0; i < kMimicZrEntries; ++i)
        if (kMimicZr[i] != nullptr && al_metanimalzr(task, i) != 0) listB[b++] = kMimicZr[i];
    // One list is chosen by an even toss and the other is not tried in its place. A creature with
    // entries in one list only therefore gets 0 in about half of the calls.
    const bool useA = al_random() < 0.5f;
    const int32_t n = useA ? a : b;
    if (n == 0) return 0;
    al_setbehavior(task, useA ? listA[Pick(n)] : listB[Pick(n)]);
    return 1;
}

int32_t al_startmusic(Task* task) {
    if (al_findhit(task, kHitKindSignal, kSignalMusic) != nullptr) return 0;
    PomiRoutine routine = RandomInstrument(task);
    if (routine == nullptr) return 0;
    al_setbehavior(task, routine);
    // The signal lasts 1800 to 4200 frames. The instrument routines look for it to go on playing,
    // so this lifetime also bounds the performance when no other music is near.
    SignalAhead(task, kSignalMusic, LifeSpan(1800, 2401.0f));
    return 1;
}

void al_wantjoindance(Task* task, float* best) {
    if (*best >= 1.0f) return;
    Task* signal = al_findhit(task, kHitKindSignal, kSignalDance);
    if (signal == nullptr) return;
    const float score = al_boredscore(task, kPlayThreshold);
    // A tie keeps the earlier wish, so the order in which the wishes are asked matters.
    if (!(score > *best)) return;
    Task* dancer = signal->parent;
    const PomiRoutine dancing = dancer != nullptr ? al_getbehavior(dancer) : nullptr;
    int32_t dance = -1;
    // Finds which dance is being danced by comparing routines. dance stays -1 when the signal has
    // no parent or the parent is doing something else.
    for (int32_t d = 0; d < kDances && dancing != nullptr; ++d)
        if (kDanceTable[d] == dancing) dance = d;
    // A dance number of 0 or more means that dancer is not null, so its position can be read
    // without another test. Dancing along lowers this creature's boredom and loneliness by 4000
    // each and the dancer's loneliness by 3000; merely watching changes neither.
    if (dance >= 0 && al_knowsdance(task, dance) != 0) {
        al_settarget(task, &dancer->work->position);
        al_setbehavior(task, al_bhvturntotarget);
        al_queuebehavior(task, kDanceTable[dance]);
        al_addparam(task, kParamTedious, -kJoinCut);
        al_addparam(task, kParamLonely, -kJoinCut);
        al_clearchoice(task);
        al_addparam(dancer, kParamLonely, -kPartnerCutDance);
    } else {
        if (dancer != nullptr) al_settarget(task, &dancer->work->position);
        al_setbehavior(task, al_bhvturntotarget);
        al_queuebehavior(task, al_bhvgetdown);
        al_queuebehavior(task, al_random() < 0.5f ? al_bhvwatchdance1 : al_bhvwatchdance2);
    }
    *best = kPlayWon;
}

void al_wantjoinsong(Task* task, float* best) {
    if (*best >= 1.0f) return;
    Task* signal = al_findhit(task, kHitKindSignal, kSignalSong);
    if (signal == nullptr) return;
    const float score = al_boredscore(task, kPlayThreshold);
    if (!(score > *best)) return;
    // The creature only listens here, even if it knows songs itself, and its boredom is not
    // lowered.
    WatchPlayer(task, signal, al_bhvlistensong);
    *best = kPlayWon;
}

void al_wantdarksong(Task* task, float* best) {
    if (*best >= 1.0f) return;
    if (al_findhit(task, kHitKindSignal, kSignalDarkSong) == nullptr || Tedious(task) <= kPlayThreshold)
        return;
    // An all-or-nothing draw in place of a graded score: seven times in ten 0.99, otherwise 0,
    // which loses to a best score of 0 or more. How far boredom is above the threshold makes no
    // difference.
    const float score = al_random() < kDarkSongChance ? kPlayWon : 0.0f;
    if (!(score > *best)) return;
    al_setbehavior(task, al_bhvhatesong);
    *best = score;
}

void al_wantjoinmusic(Task* task, float* best) {
    if (*best >= 1.0f) return;
    Task* signal = al_findhit(task, kHitKindSignal, kSignalMusic);
    if (signal == nullptr) return;
    // Half the usual threshold, so music draws in creatures that are not yet bored enough for a
    // dance or a song.
    const float score = al_boredscore(task, kPlayThreshold / 2);
    if (!(score > *best)) return;
    PomiRoutine routine = RandomInstrument(task);
    if (routine == nullptr) {
        WatchPlayer(task, signal, al_bhvlistenmusic);
    } else {
        // The target is the signal itself, not its player, so those who join turn to the same
        // spot. Each plays an instrument drawn from those it knows, which may differ from the
        // first player's.
        al_settarget(task, &signal->work->position);
        al_setbehavior(task, al_bhvturntotarget);
        al_queuebehavior(task, routine);
        al_addparam(task, kParamTedious, -kJoinCut);
        al_addparam(task, kParamLonely, -kJoinCut);
        al_clearchoice(task);
        if (signal->parent != nullptr) al_addparam(signal->parent, kParamLonely, -kPartnerCutMusic);
    }
    *best = kPlayWon;
}

void al_wantplay(Task* task, float* best) {
    if (*best >= 1.0f) return;
    const float score = PlayScore(task);
    if (!(score > *best)) return;
    int32_t started = 0;
    // Four in ten go to music, dance, song or art, about one in ten each. The other six are split
    // evenly between toys and mimicry.
    if (al_random() < 0.4f) {
        const float r = al_random();
        if (r < 0.25f)
            started = al_startmusic(task);
        else if (r < 0.5f)
            started = al_startdance(task);
        else if (r < 0.75f)
            started = al_startsong(task);
        else
            started = al_startart(task);
    } else {
        started = al_random() < 0.5f ? al_starttoy(task) : al_startmimic(task);
    }
    // A failed start costs nothing: boredom and the best score stay as they were, so another wish
    // can still win.
    if (started == 0) return;
    al_addparam(task, kParamTedious, -kPlayCut);
    al_clearchoice(task);
    *best = kPlayWon;
}

void al_wanttoy(Task* task, float* best) {
    // While the toy timer runs, toys are not considered at all.
    if (al_gettimer(task, kToyTimer) != 0) return;
    Task* toy = al_getnearestobject6task(task);
    if (toy == nullptr) return;
    const float score = PlayScore(task);
    if (!(score > *best)) return;
    const GardenSlot* slot = al_getslotentry(toy);
    // A toy without a slot entry counts as kind 0, which matches none of the kinds below.
    const int32_t kind = slot != nullptr ? slot->value : 0;
    if (kind == kToyKindStay0) {
        al_setbehavior(task, al_bhvtoykind2);
    } else if (kind == kToyKindStay1) {
        al_setbehavior(task, al_bhvtoykind3);
    } else if (kind >= kToyKindNoneFirst && kind <= kToyKindNoneLast) {
        al_setbehavior(task, al_bhvtoynone);
    } else if (kind == kToyKindMount) {
        // Leaves before the boredom cut, so a toy that cannot be mounted in this area costs the
        // creature nothing.
        if (toy->work != nullptr && al_getareacode(&toy->work->position) == kAreaNoMount) return;
        al_setbehavior(task, al_bhvtoykind7);
    } else if (kind == kToyKindPlay) {
        al_setbehavior(task, al_bhvtoykind8);
    }
    al_addparam(task, kParamTedious, -kPlayCut);
    // Keeps the plain score instead of kPlayWon, so a later wish can still win with a higher one.
    al_clearchoice(task);
    *best = score;
}

void al_wantplayobject0(Task* task, float* best) {
    WantPlayObject(task, best, 0);
}
void al_wantplayobject1(Task* task, float* best) {
    WantPlayObject(task, best, 1);
}

// Numbers other than 0 and 1 are ignored, and null clears the place. The getter below returns null
// for an object whose task has ended, so its result can differ from what was stored here.
void al_setplayobject(int32_t n, Task* object) {
    if (n == 0 || n == 1) g_playObjects[n] = object;
}
Task* al_getplayobject(int32_t n) {
    return n == 0 || n == 1 ? PlayObject(n) : nullptr;
}
// Picks a new random point on each call, and returns false with out untouched when the object is
// gone. out may be null to ask only whether the object is there.
bool al_pointnearobject0(VECTOR* out) {
    return PointNear(0, out);
}
bool al_pointnearobject1(VECTOR* out) {
    return PointNear(1, out);
}
