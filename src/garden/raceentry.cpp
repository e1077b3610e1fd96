// The race entries and the generated opponents.
#include "garden/raceentry.h"

#include "garden/gardenmove.h"
#include "garden/gardenprompt.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "host/random.h"
#include "orv/AppMain.h"

#include <algorithm>
#include <cstring>

namespace {

// Compared with the sum of the four abilities, so the player's best must average more than 6750.
constexpr int32_t kBestSumForStrong = 27000;
constexpr int32_t kMasterAbilityFloor = 7600;
constexpr int32_t kWeakAbilityCap = 1000;
constexpr int32_t kStatMax = 9999;
constexpr int32_t kSpecialCourse = 4;
constexpr int32_t kJewelRaceMode = 1;
constexpr int32_t kClassAverageFloor = 200;
constexpr int32_t kClassLeadMargin = 280;
// Brings the record's needs down to byte size: 10000 becomes 200, the upper end of the rolls that
// generated opponents get.
constexpr int32_t kNeedDivisor = 50;
// Part number 0 is a real part, so an empty slot needs a value of its own; a slot left zeroed
// would show part 0.
constexpr uint8_t kNoPart = 255;
constexpr uint32_t kPartVariantsDone = 255;
constexpr uint32_t kEighthPartSlot = kPomiPartZr + 7;
constexpr uint8_t kSpecialTint = 13;
constexpr uint8_t kSpecialPreference = 9;
constexpr float kLineupDrop = 20.0f;
constexpr float kLineupRise = 2.0f;
constexpr int32_t kLinedUpMotion = 1;
// The special and the strong opponents carry no parts.
constexpr uint16_t kPlainFlags =
    uint16_t{kRaceEntrySpecial} | uint16_t{kRaceEntryKind5} | uint16_t{kRaceEntryKind4};

struct LineupPoint {
    float x, y, z;
};
// Lanes n and 7 - n share a z and have opposite x, so the row is symmetric about x = 0.
constexpr LineupPoint kLineup[kRaceLanes] = {
    {-23.4687f, 0.01f, -48.645f}, {-19.6681f, 0.01f, -57.2914f}, {-12.827f, 0.01f, -63.7524f},
    {-4.7508f, 0.01f, -66.9829f}, {4.7508f, 0.01f, -66.9829f},   {12.827f, 0.01f, -63.7524f},
    {19.6681f, 0.01f, -57.2914f}, {23.4687f, 0.01f, -48.645f},
};

// Where each entry part goes among the record's part slots.
constexpr int32_t kPartSlotOf[kRaceEntryParts] = {2, 3, 1, 6, 0, 4, 5};
constexpr uint8_t kPreference2Choices[] = {0, 1, 3, 7, 12};

// The special opponent's name by text language (Japanese, English, French, Spanish, German; Italian
// takes the English one), in the garden's one-byte code.
constexpr char kSpecialNames[5][8] = {"KUROGAN", "SHADOWY", "OMBRAGE", "SOMBRIO", "SCHATTE"};
constexpr int32_t kLanguageItalian = 5;
constexpr int32_t kLanguageEnglish = 1;

// The creature slots are given pointers into this table, so it has static storage and outlives the
// set-up. The next set-up writes over it. The alignment is there because the raw bytes are used as
// a PomiRecord.
alignas(8) uint8_t g_opponentRecords[kRaceLanes][kOpponentRecordSize];
Task* g_lineup[kRaceLanes];

// Stays below 1 while the generator returns 0 to 32767, which makes the top of each range
// exclusive: a roll over 200 truncates to at most 199.
float Rnd() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t Sum(const PomiRaceEntry* e) {
    return e->swim + e->fly + e->run + e->power;
}

uint8_t ClassOfType(int32_t type) {
    if (type == kPomiTypeChild) return kRaceClassChild;
    if (type >= 5 && type <= 7) return kRaceClassAdult;
    if (type >= 8 && type <= 10) return kRaceClassSwim;
    if (type >= 11 && type <= 13) return kRaceClassFly;
    if (type >= 14 && type <= 16) return kRaceClassRun;
    if (type >= 17 && type <= 19) return kRaceClassPower;
    if (type >= 20 && type <= 25) return kRaceClassOther;
    return kRaceClassChild;
}

// Picks the strongest ability, then accepts it as the class only if it leads the average by more
// than 280. Abilities 3000, 3000, 3000 and 3400 average 3100, and 3400 beats 3380, so the class is
// power; with 3300 as the last one the limit is 3355 and the result is a plain adult. On a tie fly
// wins over swim, while run and power must be strictly higher.
uint8_t ClassOfAbilities(const PomiRaceEntry* e, int32_t average) {
    if (average < kClassAverageFloor) return kRaceClassChild;
    int32_t best = e->swim;
    uint8_t cls = kRaceClassSwim;
    if (e->fly >= best) {
        best = e->fly;
        cls = kRaceClassFly;
    }
    if (e->run > best) {
        best = e->run;
        cls = kRaceClassRun;
    }
    if (e->power > best) {
        best = e->power;
        cls = kRaceClassPower;
    }
    return best > average + kClassLeadMargin ? cls : static_cast<uint8_t>(kRaceClassAdult);
}

// r x range, truncated into a byte.
uint8_t RollByte(float range, float base = 0.0f) {
    return static_cast<uint8_t>(static_cast<int32_t>(Rnd() * range + base));
}

// Form, growth, the random seeds and the parts are not written here; they keep the zeros left by
// al_clearraceentries, which has to run first.
void FillFromRecord(PomiRaceEntry* e, const PomiRecord* r) {
    // Seven characters may fill the record's name completely, so the terminator is added by hand.
    std::memcpy(e->name, r->bytes + kPomiName, 7);
    e->name[7] = 0;
    e->raceClass = ClassOfType(PomiGetU8(r, kPomiType));
    // Skill points count four times: 2500 points give an ability of 10000. The result is cut to 16
    // bits, so 16384 points or more would wrap.
    e->swim = static_cast<uint16_t>(PomiGetU16(r, kPomiSkillPoints + 0) * 4);
    e->fly = static_cast<uint16_t>(PomiGetU16(r, kPomiSkillPoints + 2) * 4);
    e->run = static_cast<uint16_t>(PomiGetU16(r, kPomiSkillPoints + 4) * 4);
    e->power = static_cast<uint16_t>(PomiGetU16(r, kPomiSkillPoints + 6) * 4);
    e->stamina = static_cast<uint16_t>(PomiGetU16(r, kPomiSkillPoints + 8) * 4);
    e->staminaLimit = e->stamina;
    e->flags = 0;
    e->kindness = static_cast<int8_t>(al_getrecordparam(r, kParamKindness));
    e->aggression = static_cast<int8_t>(al_getrecordparam(r, kParamAgressive));
    e->curiosity = static_cast<int8_t>(al_getrecordparam(r, kParamCuriosity));
    // The offset makes the signed value fit an unsigned byte: -100 is stored as 0 and 50 as 150.
    e->charm = static_cast<uint8_t>(al_getrecordparam(r, kParamCharm) + 100);
    e->breedingUrge = static_cast<uint8_t>(al_getrecordparam(r, kParamBreed) / kNeedDivisor);
    e->hunger = static_cast<uint8_t>(al_getrecordparam(r, kParamHunger) / kNeedDivisor);
    e->boredom = static_cast<uint8_t>(al_getrecordparam(r, kParamTedious) / kNeedDivisor);
    e->sleepiness = static_cast<uint8_t>(al_getrecordparam(r, kParamSleepy) / kNeedDivisor);
    e->tiredness = static_cast<uint8_t>(al_getrecordparam(r, kParamTire) / kNeedDivisor);
    e->spareValue = RollByte(200.0f);
}

// The tests run in order of precedence. A very strong best entry decides first and leaves
// specialDue untouched. Abilities of 9000, 9000, 9000 and 5000 sum to 32000 but miss the 7600
// floor once, so they bring strong opponents, not masters.
int32_t ChooseKind(const PomiRaceEntry* best, bool& specialDue) {
    const bool cleared = al_getracecleared(kSpecialCourse) > 0;
    if (cleared && best != nullptr && Sum(best) > kBestSumForStrong) {
        const bool all = best->swim >= kMasterAbilityFloor && best->fly >= kMasterAbilityFloor &&
                         best->run >= kMasterAbilityFloor && best->power >= kMasterAbilityFloor;
        return all ? kOpponentMaster : kOpponentStrong;
    }
    if (specialDue) {
        // Cleared through the reference, so the caller's next lanes get ordinary kinds and a race
        // has at most one special opponent.
        specialDue = false;
        return kOpponentSpecial;
    }
    if (al_getracemode() == kJewelRaceMode) return cleared ? kOpponentJewel : kOpponentCommon;
    return kOpponentWeak;
}

// Needs every slot settled, because it creates the creatures from the slot records. A lane whose
// record or task is not available keeps a null pointer, and the others go on.
void MakeLineup() {
    for (int32_t n = 0; n < kRaceLanes; ++n) {
        g_lineup[n] = nullptr;
        PomiRecord* r = al_getpomislot(n);
        if (r == nullptr) continue;
        // Each creature starts 20 below its line-up point and is given an upward velocity of 2, so
        // it comes up into place.
        const VECTOR pos = {kLineup[n].x, kLineup[n].y - kLineupDrop, kLineup[n].z};
        Task* t = CreatePomi(r, 0, &pos, 0);
        if (t == nullptr) continue;
        const VECTOR rise = {0.0f, kLineupRise, 0.0f};
        al_setvelocity(t, &rise);
        al_setbehavior(t, al_linedupbehavior);
        PomiWork* w = al_getpomiwork(t);
        if (w != nullptr) {
            w->flags |= kPomiHeld;
            w->flags &= ~static_cast<uint32_t>(kPomiFlag20);
        }
        g_lineup[n] = t;
    }
}

} // namespace

PomiRecord* al_getopponentrecord(int32_t n) {
    return n >= 0 && n < kRaceLanes ? reinterpret_cast<PomiRecord*>(g_opponentRecords[n]) : nullptr;
}

Task* al_getlineuptask(int32_t n) {
    return n >= 0 && n < kRaceLanes ? g_lineup[n] : nullptr;
}

// Spreads a value by about one percent either way: 1000 gives c = 10 and a result from 990 to
// 1009. Below 100 c is 0 and the value comes back unchanged, except that 0 is raised to 1. The
// upper limit is 9999.
int32_t al_jitterstat(int32_t v) {
    const int32_t c = static_cast<int32_t>(static_cast<float>(v) * 0.01f);
    const int32_t result =
        static_cast<int32_t>(static_cast<float>(v - c) + Rnd() * static_cast<float>(2 * c));
    if (result >= kStatMax) return kStatMax;
    if (result <= 1) return 1;
    return result;
}

// The second draw splits the remaining 30 percent, so 0, 1 and 2 come out at about 70, 15 and 15
// percent.
int32_t al_randomalignment() {
    if (Rnd() < 0.7f) return 0;
    return Rnd() < 0.5f ? 1 : 2;
}

void al_makeopponententry(PomiRaceEntry* e, const PomiRaceEntry* best, int32_t kind) {
    // The weak, special, strong and master kinds read best further down, so without a player entry
    // they become common. Jewel does not read it and may stay.
    if (best == nullptr && kind != kOpponentJewel) kind = kOpponentCommon;
    const int32_t course = al_getracecourse();

    if (kind == kOpponentWeak) {
        // The player's ability is capped before the jitter, so the result can pass the cap
        // slightly: 1000 may become 1009.
        e->swim = static_cast<uint16_t>(al_jitterstat(std::min<int32_t>(best->swim, kWeakAbilityCap)));
        e->fly = static_cast<uint16_t>(al_jitterstat(std::min<int32_t>(best->fly, kWeakAbilityCap)));
        e->run = static_cast<uint16_t>(al_jitterstat(std::min<int32_t>(best->run, kWeakAbilityCap)));
        e->power = static_cast<uint16_t>(al_jitterstat(std::min<int32_t>(best->power, kWeakAbilityCap)));
    } else {
        float low = 0.0f;
        float high = 0.0f;
        switch (kind) {
        case kOpponentCommon:
            low = course == kSpecialCourse ? 3000.0f : 2000.0f;
            high = course == kSpecialCourse ? 5000.0f : 4000.0f;
            break;
        case kOpponentJewel:
            low = 3000.0f;
            high = 5000.0f;
            break;
        case kOpponentSpecial:
            if (course == 0) {
                low = 4500.0f;
                high = 5000.0f;
            } else {
                // Equal bounds give four identical abilities, 9990 on course 1 for example. The
                // bump below then opens a small range, from 9992 to 9993 in that case.
                low = high = course == 3 ? 9998.0f : 9990.0f;
            }
            if (Rnd() < 0.3f) {
                low += 2.0f;
                high += 4.0f;
            }
            break;
        case kOpponentStrong:
            low = 5000.0f;
            high = 7300.0f;
            break;
        // Masters land here, as does a kind outside the list.
        default:
            low = 6500.0f;
            high = 8200.0f;
            break;
        }
        // One draw per ability, so the four differ within the range; 2000 to 4000 gives whole
        // numbers from 2000 to 3999.
        e->swim = static_cast<uint16_t>(low + Rnd() * (high - low));
        e->fly = static_cast<uint16_t>(low + Rnd() * (high - low));
        e->run = static_cast<uint16_t>(low + Rnd() * (high - low));
        e->power = static_cast<uint16_t>(low + Rnd() * (high - low));
    }
    const int32_t average = static_cast<int32_t>(static_cast<float>(Sum(e)) * 0.25f);

    e->flags = 0;
    switch (kind) {
    case kOpponentSpecial:
        e->flags = kRaceEntrySpecial;
        break;
    case kOpponentStrong:
        e->flags = kRaceEntryKind4 | kRaceEntryRolled;
        break;
    case kOpponentMaster:
        e->flags = kRaceEntryKind5 | kRaceEntryRolled;
        break;
    default:
        // The weaker the opponent, the likelier the flag: an average of 1000 sets it in about nine
        // of ten cases, an average of 7000 in about three of ten.
        if (static_cast<int32_t>(Rnd() * 10000.0f) >= average) e->flags = kRaceEntryRolled;
        break;
    }

    // The kind is tested before best is read, since best can be null for common and jewel. For the
    // other kinds a child as the player's best entry holds the opponents to a fixed class.
    const bool byAbilities =
        kind == kOpponentCommon || kind == kOpponentJewel || best->raceClass != kRaceClassChild;
    if (byAbilities)
        e->raceClass = ClassOfAbilities(e, average);
    else
        e->raceClass = kind == kOpponentStrong || kind == kOpponentMaster ? kRaceClassAdult : kRaceClassChild;

    std::memset(e->name, 0, sizeof e->name);
    if (kind == kOpponentSpecial) {
        int32_t lang = GetScreenSettings().language;
        // The table has five rows, so Italian and any value outside 0 to 4 are turned into the
        // English row before indexing.
        if (lang == kLanguageItalian || lang < 0 || lang > 4) lang = kLanguageEnglish;
        std::memcpy(e->name, kSpecialNames[lang], sizeof e->name);
    }

    if (kind == kOpponentCommon || kind == kOpponentJewel)
        e->stamina = static_cast<uint16_t>(Rnd() * 10000.0f);
    else
        e->stamina = static_cast<uint16_t>(al_jitterstat(best->staminaLimit));
    e->staminaLimit = e->stamina;

    e->formA = Rnd() * 2.0f - 1.0f;
    e->formB = Rnd() * 2.0f - 1.0f;
    e->growth = Rnd();
    e->spareByte = 0;
    // The added 1 keeps both values from being 0.
    e->randomA = static_cast<uint16_t>(Rnd() * 65534.0f + 1.0f);
    e->randomB = static_cast<uint16_t>(Rnd() * 65534.0f + 1.0f);

    if (kind == kOpponentSpecial) {
        e->kindness = e->aggression = e->curiosity = 0;
    } else {
        // Truncation gives -100 to 99, which fits the signed byte.
        e->kindness = static_cast<int8_t>(static_cast<int32_t>(Rnd() * 200.0f - 100.0f));
        e->aggression = static_cast<int8_t>(static_cast<int32_t>(Rnd() * 200.0f - 100.0f));
        e->curiosity = static_cast<int8_t>(static_cast<int32_t>(Rnd() * 200.0f - 100.0f));
    }
    e->charm = RollByte(200.0f);
    e->breedingUrge = RollByte(200.0f);
    e->hunger = RollByte(200.0f);
    e->boredom = RollByte(200.0f);
    const bool drowsy = kind == kOpponentStrong;
    // Strong opponents draw from 148 to 197 here, the others from 0 to 199. Masters count among
    // the others.
    e->sleepiness = drowsy ? RollByte(50.0f, 148.0f) : RollByte(200.0f);
    e->tiredness = drowsy ? RollByte(50.0f, 148.0f) : RollByte(200.0f);
    e->spareValue = drowsy ? RollByte(50.0f, 148.0f) : RollByte(200.0f);

    for (uint8_t& part : e->parts) {
        if (kind == kOpponentStrong || kind == kOpponentMaster) {
            part = kNoPart;
            continue;
        }
        // Truncation goes toward zero, so -0.5 still yields part 0 and makes it twice as likely as
        // any other number. Results from -1 down, about 14 in 30, leave the slot empty.
        const int32_t roll = static_cast<int32_t>(Rnd() * 30.0f - 15.0f);
        part = roll >= 0 ? static_cast<uint8_t>(roll) : kNoPart;
    }
}

void al_makeopponentrecord(PomiRecord* record, const PomiRaceEntry* e) {
    // The record is a full 2048-byte slot (the opponent table's), not only its data part.
    std::memset(record, 0, kOpponentRecordSize);
    PomiPutU8(record, kPomiGenesAt, 1);
    PomiPutU32(record, kPomiPartVariantsSet, kPartVariantsDone);
    // The entry holds seven parts and the loop at the end fills seven slots; this eighth one would
    // otherwise keep the 0 from the clearing.
    PomiPutU8(record, kEighthPartSlot, kNoPart);
    std::memcpy(record->bytes + kPomiName, e->name, sizeof e->name);

    // The reverse of ClassOfType: each grown class has three types in a row, and the random
    // alignment picks one, so swim gives 8, 9 or 10. Classes without a case stay children.
    uint8_t type = kPomiTypeChild;
    switch (e->raceClass) {
    case kRaceClassAdult:
        type = static_cast<uint8_t>(5 + al_randomalignment());
        break;
    case kRaceClassSwim:
        type = static_cast<uint8_t>(8 + al_randomalignment());
        break;
    case kRaceClassFly:
        type = static_cast<uint8_t>(11 + al_randomalignment());
        break;
    case kRaceClassRun:
        type = static_cast<uint8_t>(14 + al_randomalignment());
        break;
    case kRaceClassPower:
        type = static_cast<uint8_t>(17 + al_randomalignment());
        break;
    default:
        break;
    }
    PomiPutU8(record, kPomiPreference1, Rnd() < 0.5f ? 0 : 4);
    // The remainder keeps the index inside the five choices even if the draw reached 1.
    PomiPutU8(record, kPomiPreference2, kPreference2Choices[static_cast<int32_t>(Rnd() * 5.0f) % 5]);
    PomiPutU8(record, kPomiIconStyle, 0);
    PomiPutU8(record, kPomiHead, 0);
    PomiPutU8(record, kPomiBody, 0);
    PomiPutU8(record, kPomiMedal, 0);

    PomiPutF32(record, kPomiRunPower, e->formA);
    PomiPutF32(record, kPomiSwimFly, e->formB);
    PomiPutF32(record, kPomiAlignment, 0.0f);
    PomiPutF32(record, kPomiGrowth, std::clamp(e->growth, 0.0f, 1.0f));

    // Has to follow the general values, which it overrides, and precede the write of the type,
    // which it forces back to child whatever class the entry carries.
    if ((e->flags & kRaceEntrySpecial) != 0) {
        PomiPutF32(record, kPomiRunPower, 0.0f);
        PomiPutF32(record, kPomiSwimFly, 0.0f);
        PomiPutF32(record, kPomiAlignment, 0.0f);
        PomiPutF32(record, kPomiGrowth, 0.0f);
        PomiPutU8(record, kPomiTintColor, kSpecialTint);
        PomiPutU8(record, kPomiPreference1, kSpecialPreference);
        PomiPutU8(record, kPomiPreference2, 0);
        type = kPomiTypeChild;
    } else {
        PomiPutU8(record, kPomiTintColor, 0);
    }
    PomiPutU8(record, kPomiType, type);

    uint8_t envMap = 0;
    if ((e->flags & kRaceEntryKind4) != 0)
        envMap = 2;
    else if ((e->flags & kRaceEntryKind5) != 0)
        envMap = 1;
    PomiPutU8(record, kPomiEnvMap, envMap);
    PomiPutU8(record, kPomiTintFlag, 0);
    PomiPutU8(record, kPomiOverlay, 0);

    const bool plain = (e->flags & kPlainFlags) != 0;
    for (int32_t i = 0; i < kRaceEntryParts; ++i)
        PomiPutU8(record, kPomiPartZr + kPartSlotOf[i], plain ? kNoPart : e->parts[i]);
}

// Works in two passes because opponents are measured against the player's best entry, which is
// known only after all filled slots have been read. The generated records stay in the creature
// slots, so a further call takes them for existing creatures unless the slots were emptied in
// between.
void al_setupraceentries() {
    al_clearraceentries();
    al_resetracecounter();

    PomiRaceEntry* best = nullptr;
    for (int32_t n = 0; n < kRaceLanes; ++n) {
        const PomiRecord* r = al_getpomislot(n);
        if (r == nullptr) continue;
        PomiRaceEntry* e = al_getraceentry(n);
        e->generated = 0;
        al_nextracecounter();
        FillFromRecord(e, r);
        // Points into the entry table itself. The second pass writes only lanes whose slot was
        // empty, so the entry does not change under it. On equal sums the lower lane stays best.
        if (best == nullptr || Sum(e) > Sum(best)) best = e;
    }

    bool specialDue = al_getracecleared(kSpecialCourse) > 0 && al_getracemode() == kJewelRaceMode;
    for (int32_t n = 0; n < kRaceLanes; ++n) {
        if (al_getpomislot(n) != nullptr) continue;
        PomiRaceEntry* e = al_getraceentry(n);
        e->generated = 1;
        const int32_t kind = ChooseKind(best, specialDue);
        al_makeopponententry(e, best, kind);
        PomiRecord* record = al_getopponentrecord(n);
        al_makeopponentrecord(record, e);
        al_setpomislot(n, record);
    }

    for (int32_t n = 0; n < kRaceLanes; ++n)
        al_getraceentry(n)->lane = static_cast<uint8_t>(n);
    MakeLineup();
}

// The motion is set on the first call alone; raising the mode keeps later calls from restarting
// it. The creature then stays in this behavior, since it has no other way out here.
int32_t al_linedupbehavior(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvContinue;
    if (w->bhv.mode == kBhvEntry) {
        al_setmotion(task, kLinedUpMotion, 0);
        ++w->bhv.mode;
    }
    return kBhvContinue;
}
