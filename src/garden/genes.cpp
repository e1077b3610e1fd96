/*
 * Makes and mixes creatures' gene blocks, turns them into the values of a record, and then ages
 * that record. A gene is mostly a pair of bytes: fresh blocks draw them, al_breedgenes takes one
 * from each parent, and al_expressgenes picks or combines them into grades, life, traits and
 * colour. Later al_evolveskill and al_rebirth write gains back into the pairs, so they can be
 * inherited. al_lifetickround hands out the life ticks using two counters shared by all creatures.
 * All chance here comes from al_random, so adding or reordering draws shifts the results of later
 * ones.
 */
#include "garden/genes.h"

#include "content/pomitables.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomituning.h"
#include "host/clock.h"
#include "host/random.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kSkills = 8;
constexpr int32_t kTraits = 13;
constexpr int32_t kShuffled = 5;
constexpr int32_t kSpreadPoints = 14;
constexpr int32_t kAlleleMax = 5;
constexpr int32_t kTintMax = 13;
constexpr int32_t kEnvMapMax = 16;
constexpr int32_t kSlotEntries = 32;
constexpr float kIllnessChance = 1.0f / 6000.0f;
constexpr int32_t kIllnessKinds = 6;
constexpr int32_t kIllnessSkipped = 3;
// Stored as the byte 156 and read back signed; the illness rounds of al_lifetick raise it by 1
// until it reaches 0 after 100 rounds.
constexpr int8_t kIllnessCaught = -100;
constexpr uint32_t kShapeRebuild = 0x2;
constexpr int32_t kRebirthPointsCap = 5000;
constexpr float kRebirthPartChance = 0.3f;

int32_t g_lifeFrame = 0;
int32_t g_lifeEntry = 0;

// Truncates, so a scale just under a whole number gives that many results: 4.9999 yields 0 to 4
// and cannot reach 5 while al_random stays below 1.
int32_t Draw(float scale) {
    return static_cast<int32_t>(al_random() * scale);
}
// A random allele of a pair: the second byte when int(r x scale) is 1.
uint8_t Pick(const uint8_t* pair, float scale) {
    return Draw(scale) == 1 ? pair[1] : pair[0];
}
// Takes the second byte from a draw of about 0.500025 up, PickNarrow from about 0.5025, so
// PickNarrow leans slightly to the first byte. Both use up one draw even when the bytes are equal.
uint8_t PickWide(const uint8_t* pair) {
    return Pick(pair, 1.9999f);
}
uint8_t PickNarrow(const uint8_t* pair) {
    return Pick(pair, 1.99f);
}
void SetPair(uint8_t* genes, uint32_t at, int32_t v) {
    genes[at] = genes[at + 1] = static_cast<uint8_t>(v);
}

// Everything after the skill pairs that every fresh gene block draws.
void DrawCommon(uint8_t* g) {
    g[kGeneLifeAlleles] = static_cast<uint8_t>(Draw(9.9999f));
    g[kGeneLifeAlleles + 1] = static_cast<uint8_t>(Draw(9.9999f));
    for (int32_t i = 0; i < 2 * kTraits; ++i)
        g[kGeneTraitAlleles + i] = static_cast<uint8_t>(Draw(4.9999f));
    for (int32_t i = 0; i < 6; ++i)
        g[kGeneTraitPairAlleles + i] = static_cast<uint8_t>(Draw(5.9999f));
}

int32_t Third(int32_t x) {
    return x < -45 ? 0 : x < 45 ? 1 : 2;
}

void ExpressTraits(uint8_t* g, PomiRecord* r) {
    // The signed cast lets an allele below 0 survive its byte: -1 is kept as 255 and gives -1 x 40
    // - 80 = -120.
    for (int32_t j = 0; j < kTraits; ++j)
        al_setrecordparam(r, kParamCuriosity + j,
                          static_cast<int8_t>(PickNarrow(g + kGeneTraitAlleles + 2 * j)) * 40 - 80);
}

// The four colour pairs from an egg colour code.
void ColourFromCode(uint8_t* g, int32_t c) {
    // Code 33 gives tint 6 with flag and overlay set, code 20 tint 7 without the flag, code 60
    // environment map 7. What the code does not name is set to 0, so it replaces an inherited
    // colour as a whole.
    int32_t tint = 0, flag = 0, env = 0, overlay = 0;
    if (c <= 13) {
        tint = c;
        flag = 1;
    } else if (c <= 26) {
        tint = c - 13;
    } else if (c == 27) {
        overlay = 1;
    } else if (c <= 40) {
        tint = c - 27;
        flag = 1;
        overlay = 1;
    } else if (c <= 53) {
        tint = c - 40;
        overlay = 1;
    } else if (c <= 68) {
        env = c - 53;
    }
    // Codes above 68 name no colour: plain.
    SetPair(g, kGeneTintAlleles, tint);
    SetPair(g, kGeneTintFlagAlleles, flag);
    SetPair(g, kGeneEnvMapAlleles, env);
    SetPair(g, kGeneOverlayAlleles, overlay);
}

uint32_t SkillAt(uint32_t field, int32_t s) {
    return field + static_cast<uint32_t>(s);
}

void AddClampedF(Task* task, uint32_t offset, float d, float lo, float hi) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    // Limits taken from the tuning must not be negative, since std::clamp needs lo to be no higher
    // than hi. The shape flag below is raised even when the clamp leaves the value unchanged.
    PomiPutF32(r, offset, std::clamp(PomiGetF32(r, offset) + d, lo, hi));
    if (PomiWork* w = al_getpomiwork(task)) w->shapeFlags |= kShapeRebuild;
}

// TEDIOUS-like steps: (trait + 300) x factor / 300, truncated toward 0.
int32_t By(int32_t trait, int32_t factor) {
    // A trait of 0 gives the factor itself. A trait of 60 with factor 50 gives 360 x 50 / 300 = 60
    // here, while Against gives 240 x 50 / 300 = 40.
    return (trait + 300) * factor / 300;
}
int32_t Against(int32_t trait, int32_t factor) {
    return (300 - trait) * factor / 300;
}

} // namespace

float al_random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Draws the skills in one of three ways, then the rest through DrawCommon. Zeroing first matters:
// the third way counts up from 0, and the axis and colour pairs, which are not drawn, have to stay
// 0.
void al_randomgenes(uint8_t* g) {
    std::memset(g, 0, kPomiGeneSize);
    const float r0 = al_random();
    if (r0 < 0.33f) {
        int32_t list[kShuffled] = {0, 1, 2, 3, 4};
        for (int32_t i = 0; i < 10; ++i) {
            const int32_t a = Draw(4.9999f);
            const int32_t b = Draw(4.9999f);
            std::swap(list[a], list[b]);
        }
        for (int32_t i = 0; i < kShuffled; ++i)
            SetPair(g, kGeneSkillAlleles + 2 * static_cast<uint32_t>(i), list[i]);
        // The list covers five skills; the other three start at the lowest grade.
    } else if (r0 < 0.66f) {
        for (int32_t i = 0; i < kSkills; ++i)
            SetPair(g, kGeneSkillAlleles + 2 * static_cast<uint32_t>(i), Draw(2.9999f) + 1);
    } else {
        // The loop can finish because eight pairs of at most 5 hold 40, far more than the 14
        // points; a throw at a full pair is drawn again without counting.
        for (int32_t given = 0; given < kSpreadPoints;) {
            uint8_t* pair = g + kGeneSkillAlleles + 2 * Draw(7.9999f);
            if (pair[0] >= kAlleleMax) continue;
            ++pair[0];
            ++pair[1];
            ++given;
        }
    }
    DrawCommon(g);
}

void al_randomeggtraits(uint8_t* g) {
    al_randomgenes(g);
    for (int32_t trait : {kParamKindness, kParamAgressive, kParamCuriosity}) {
        // Lies between -20 and 20, beyond the 0 to 4 that DrawCommon draws, so ExpressTraits
        // computes values from -880 to 720 for these three traits.
        const auto v = static_cast<int32_t>((al_random() - 0.5f) * 0.9f * 45.0f);
        SetPair(g, kGeneTraitAlleles + 2 * static_cast<uint32_t>(trait - kParamCuriosity), v);
    }
}

void al_genesfromrecord(uint8_t* g, const uint8_t* source) {
    std::memset(g, 0, kPomiGeneSize);
    for (int32_t i = 0; i < kSkills; ++i)
        SetPair(g, kGeneSkillAlleles + 2 * static_cast<uint32_t>(i), source[kPomiSkillGrade + i]);
    DrawCommon(g);
    const uint8_t env = source[26];
    if (env >= 1 && env <= 11) SetPair(g, kGeneEnvMapAlleles, env);
}

void al_genesforegg(uint8_t* g, const uint8_t* source) {
    al_randomgenes(g);
    const uint8_t env = source[26];
    SetPair(g, kGeneEnvMapAlleles, env >= 1 && env <= 11 ? source[1] : 0);
    SetPair(g, kGeneOverlayAlleles, 0);
}

// The first byte of a child's pair comes from a and the second from b: (1, 4) and (2, 3) can give
// (4, 2) but not (1, 4). Working in out lets child be the same memory as a parent. The loop covers
// one unbroken span in steps of 2, so a pair placed outside it would stay 0 in the child.
void al_breedgenes(const uint8_t* a, const uint8_t* b, uint8_t* child) {
    uint8_t out[kPomiGeneSize] = {};
    for (uint32_t at = kGeneSkillAlleles; at < kGeneOverlayAlleles + 2; at += 2) {
        out[at] = PickNarrow(a + at);
        out[at + 1] = PickNarrow(b + at);
    }
    std::memcpy(child, out, kPomiGeneSize);
}

void al_breed(const Task* taskA, const Task* taskB, uint8_t* child) {
    PomiRecord* ra = al_getrecord(taskA);
    PomiRecord* rb = al_getrecord(taskB);
    if (ra == nullptr || rb == nullptr) return;
    uint8_t a[kPomiGeneSize], b[kPomiGeneSize];
    std::memcpy(a, PomiGenes(ra), kPomiGeneSize);
    std::memcpy(b, PomiGenes(rb), kPomiGeneSize);
    al_breedgenes(a, b, child);
}

// Turns genes into a newborn's record and changes more than the record: the genes are marked as
// expressed and lose their egg code, and the garden's serial counter moves on. A second call would
// take another serial and draw afresh.
void al_expressgenes(uint8_t* g, PomiRecord* r) {
    g[kGeneExpressed] = 1;
    PomiPutU8(r, kPomiType, kPomiTypeChild);
    PomiPutU8(r, kPomiAwayState, 255);
    const GardenData* block = al_getgardendata();
    PomiPutU32(r, kPomiBirthStamp, GardenGetU32(block->bytes, kGardenStampTime));
    PomiPutU32(r, kPomiBirthStamp + 4, GardenGetU32(block->bytes, kGardenStampNoise));
    PomiPutU32(r, kPomiBirthTime, static_cast<uint32_t>(TimerGetCount()));
    PomiPutU32(r, kPomiBirthSpare, 0);
    GardenData* live = al_getgardendata();
    const uint32_t serial = GardenGetU32(live->bytes, kGardenSerialCounter);
    PomiPutU32(r, kPomiSerialNo, serial);
    GardenPutU32(live->bytes, kGardenSerialCounter, serial + 1);
    PomiPutU16(r, kPomiSkillPoints + 2 * 4, 0);

    for (int32_t i = 0; i < kSkills; ++i) {
        const uint8_t* pair = g + kGeneSkillAlleles + 2 * i;
        const uint8_t hi = std::max(pair[0], pair[1]), lo = std::min(pair[0], pair[1]);
        const uint8_t grade = al_random() < 0.7f ? hi : lo;
        PomiPutU8(r, SkillAt(kPomiSkillGrade, i), std::min<uint8_t>(grade, kAlleleMax));
    }
    const int32_t lifeAllele = std::min<int32_t>(std::max(g[kGeneLifeAlleles], g[kGeneLifeAlleles + 1]), 9);
    const auto life = static_cast<int16_t>(PomiTuning.lifeBase + PomiTuning.lifeStep * lifeAllele);
    PomiPutS16(r, kPomiLife, life);
    PomiPutS16(r, kPomiLifeMax, life);
    PomiPutF32(r, kPomiRunPower, PomiTuning.axisFactor * PickWide(g + kGeneAxisAlleles));
    PomiPutF32(r, kPomiSwimFly, PomiTuning.axisFactor * PickWide(g + kGeneAxisAlleles + 2));
    PomiPutF32(r, kPomiAlignment, PomiTuning.alignmentFactor * PickWide(g + kGeneAxisAlleles + 4));
    al_startneeds(r);
    ExpressTraits(g, r);
    for (int32_t i = 0; i < 3; ++i)
        PomiPutU8(r, kPomiGeneTraits + static_cast<uint32_t>(i), PickWide(g + kGeneTraitPairAlleles + 2 * i));
    // Reads the traits back from the record, so ExpressTraits must have run. The index lies in 0
    // to 26: kindness 80, agressive 0 and curiosity -80 give (2 + 3 x 1) x 3 + 0 = 15.
    const int32_t index =
        (Third(al_getrecordparam(r, kParamKindness)) + 3 * Third(al_getrecordparam(r, kParamAgressive))) * 3 +
        Third(al_getrecordparam(r, kParamCuriosity));
    PomiPutU8(r, kPomiPreference1, PreferenceA[index]);
    PomiPutU8(r, kPomiPreference2, PreferenceB[index]);
    const uint8_t code = g[kGeneEggColor];
    // The code has to be spread over the pairs before the colour bytes are picked below. It then
    // moves to the record and is cleared in the genes, so from here on the colour lives in the
    // pairs, which al_breedgenes passes on.
    if (code != 0) ColourFromCode(g, code);
    PomiPutU8(r, kPomiEggColor, code);
    g[kGeneEggColor] = 0;
    PomiPutU8(r, kPomiTintColor, std::min<uint8_t>(PickWide(g + kGeneTintAlleles), kTintMax));
    PomiPutU8(r, kPomiEnvMap, std::min<uint8_t>(PickWide(g + kGeneEnvMapAlleles), kEnvMapMax));
    PomiPutU8(r, kPomiTintFlag, PickWide(g + kGeneTintFlagAlleles) != 0 ? 1 : 0);
    PomiPutU8(r, kPomiOverlay, g[kGeneOverlayAlleles] != 0 || g[kGeneOverlayAlleles + 1] != 0 ? 1 : 0);
}

void al_expressreceived(uint8_t* g, PomiRecord* r) {
    // Takes the stage before the current one, where al_expresstask takes the current one; a stage
    // of -1 is stored as 255.
    PomiPutU8(r, kPomiGarden, static_cast<uint8_t>(al_getprevstage()));
    al_expressgenes(g, r);
    std::memset(r->bytes + kPomiPartYzo, 0xFF, 8);
    std::memset(r->bytes + kPomiPartZr, 0xFF, 8);
}

void al_expresstask(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    PomiPutU8(r, kPomiGarden, static_cast<uint8_t>(al_getstage()));
    std::memset(r->bytes + kPomiPartYzo, 0xFF, 8);
    std::memset(r->bytes + kPomiPartZr, 0xFF, 8);
    al_expressgenes(PomiGenes(r), r);
}

void al_startneeds(PomiRecord* r) {
    al_setrecordparam(r, kParamSleepy, Draw(5000.0f));
    al_setrecordparam(r, kParamSleepDepth, 0);
    al_setrecordparam(r, kParamHunger, 3000 + Draw(6000.0f));
    al_setrecordparam(r, kParamBreed, Draw(999.9999f));
    al_setrecordparam(r, kParamTedious, Draw(5000.0f));
    al_setrecordparam(r, kParamLonely, 0);
    al_setrecordparam(r, kParamTire, Draw(8000.0f));
    al_setrecordparam(r, kParamStress, 0);
    al_setrecordparam(r, kParamNourish, PomiTuning.needStart);
    al_setrecordparam(r, kParamCondition, PomiTuning.needStart);
    al_setrecordparam(r, kParamThirsty, 0);
}

// Keeps the skill grades but starts levels, needs, ages and axes over. The order matters: the old
// traits go into the genes before ExpressTraits rewrites them, and the old life maximum is read
// before the new one is stored.
void al_rebirth(uint8_t* g, PomiRecord* r) {
    for (int32_t s = 0; s < kSkills; ++s) {
        PomiPutU8(r, SkillAt(kPomiSkillProgress, s), 0);
        PomiPutU8(r, SkillAt(kPomiSkillLevel, s), 1);
        const uint32_t at = kPomiSkillPoints + 2 * static_cast<uint32_t>(s);
        // Caps first, then keeps a tenth: 7200 points become 500, 1230 become 123.
        PomiPutU16(r, at,
                   static_cast<uint16_t>(std::min<int32_t>(PomiGetU16(r, at), kRebirthPointsCap) / 10));
    }
    for (int32_t j = 0; j < kTraits; ++j) {
        uint8_t* pair = g + kGeneTraitAlleles + 2 * j;
        // Undoes the allele x 40 - 80 of ExpressTraits and puts the result in one byte of the
        // pair: 80 gives 4, 50 gives 3. The other byte keeps its older allele, so the new pick may
        // bring back either.
        pair[Draw(1.99f) == 1 ? 1 : 0] =
            static_cast<uint8_t>(al_getrecordparam(r, kParamCuriosity + j) / 40 + 2);
    }
    PomiPutU32(r, kPomiAnimalsMetYzo, 0);
    for (int32_t i = 0; i < 8; ++i)
        if (al_random() < kRebirthPartChance) PomiPutU8(r, kPomiPartYzo + static_cast<uint32_t>(i), 255);
    PomiPutU32(r, kPomiAnimalsMetZr, 0);
    for (int32_t i = 0; i < 8; ++i)
        if (al_random() < kRebirthPartChance) PomiPutU8(r, kPomiPartZr + static_cast<uint32_t>(i), 255);
    al_startneeds(r);
    ExpressTraits(g, r);
    // A tenth of the old maximum is carried into the new life, on top of what a newborn with these
    // alleles would get, and the sum is capped by the tuning.
    const int32_t lifeAllele = std::min<int32_t>(std::max(g[kGeneLifeAlleles], g[kGeneLifeAlleles + 1]), 9);
    const int32_t life = std::min<int32_t>(PomiTuning.lifeStep * lifeAllele +
                                               PomiGetS16(r, kPomiLifeMax) / 10 + PomiTuning.lifeBase,
                                           PomiTuning.lifeMaxLimit);
    PomiPutS16(r, kPomiLife, static_cast<int16_t>(life));
    PomiPutS16(r, kPomiLifeMax, static_cast<int16_t>(life));
    PomiPutU16(r, kPomiAgeTicks, 0);
    PomiPutU16(r, kPomiAdultTicks, 0);
    const int32_t type = PomiGetU8(r, kPomiType);
    const float a = al_isherotype(type) != 0 ? 1.0f : al_isdarktype(type) != 0 ? -1.0f : 0.0f;
    PomiPutF32(r, kPomiAlignment, a);
    PomiPutF32(r, kPomiRunPower, 0.0f);
    PomiPutF32(r, kPomiSwimFly, 0.0f);
    PomiPutF32(r, kPomiBaseAlignment, a);
    PomiPutF32(r, kPomiBaseRunPower, 0.0f);
    PomiPutF32(r, kPomiBaseSwimFly, 0.0f);
    PomiPutF32(r, kPomiGrowth, 0.0f);
}

void al_evolveskill(uint8_t* g, PomiRecord* r) {
    const int32_t type = PomiGetU8(r, kPomiType);
    // Types 8 to 19 map in threes to skills 0 to 3, so 13 gives (13 - 8) / 3 = 1; 5 to 7 and 20 to
    // 22 give skill 4, and other types leave without a change.
    int32_t s = -1;
    if (type >= 8 && type <= 19)
        s = (type - 8) / 3;
    else if ((type >= 5 && type <= 7) || (type >= 20 && type <= 22))
        s = 4;
    if (s < 0) return;
    const uint8_t grade = PomiGetU8(r, SkillAt(kPomiSkillGrade, s));
    if (grade > 4) return;
    uint8_t* pair = g + kGeneSkillAlleles + 2 * s;
    // Raises one allele along with the grade, so the gain can be inherited: pair (2, 4) at grade 4
    // becomes (2, 5). When neither byte matches, the record's grade rises alone.
    if (pair[0] == grade)
        ++pair[0];
    else if (pair[1] == grade)
        ++pair[1];
    PomiPutU8(r, SkillAt(kPomiSkillGrade, s), static_cast<uint8_t>(grade + 1));
}

void al_gainskills(Task* task, int32_t kind, int32_t row, int32_t remainder) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || w->record == nullptr) return;
    PomiRecord* r = w->record;
    for (int32_t s = 0; s < kSkills; ++s) {
        w->skillProgressSeen[s] = PomiGetU8(r, SkillAt(kPomiSkillProgress, s));
        w->skillLevelSeen[s] = PomiGetU8(r, SkillAt(kPomiSkillLevel, s));
        w->skillPointsSeen[s] = PomiGetU16(r, kPomiSkillPoints + 2 * static_cast<uint32_t>(s));
    }
    const int16_t* deltas = nullptr;
    if (kind == 2) {
        if (row < 0 || row >= kSkillGainAnimalRows) return;
        deltas = SkillGainAnimal[row];
    } else {
        if (row < 0 || row >= kSkillGainItemRows) return;
        deltas = SkillGainItem[row];
    }
    for (int32_t s = 0; s < kSkills; ++s) {
        int32_t d = deltas[s];
        // Kind 3 splits a gain into quarters, with the leftover added when remainder is set: 10
        // gives 2, 2, 2 and 4, which add up to 10 again.
        if (kind == 3) d = d / 4 + (remainder != 0 ? d % 4 : 0);
        const int32_t p = std::max(0, PomiGetU8(r, SkillAt(kPomiSkillProgress, s)) + d);
        PomiPutU8(r, SkillAt(kPomiSkillProgress, s), static_cast<uint8_t>(std::min(p, 255)));
    }
    for (int32_t s = 0; s < kSkills; ++s) {
        const uint8_t p = PomiGetU8(r, SkillAt(kPomiSkillProgress, s));
        // A skill rises by at most one level per call: progress 250 becomes 150 and waits for the
        // next gain. At level 99 the progress is held at 99.
        if (p <= 99) continue;
        const uint8_t level = PomiGetU8(r, SkillAt(kPomiSkillLevel, s));
        if (level > 98) {
            PomiPutU8(r, SkillAt(kPomiSkillProgress, s), 99);
            continue;
        }
        PomiPutU8(r, SkillAt(kPomiSkillProgress, s), static_cast<uint8_t>(p - 100));
        PomiPutU8(r, SkillAt(kPomiSkillLevel, s), static_cast<uint8_t>(level + 1));
        al_growskill(r, s);
    }
}

void al_resetlifetick() {
    g_lifeFrame = 0;
    g_lifeEntry = 0;
}

// Serves one entry of slot kind 0 every lifeTickFrames calls, so a full round takes 32 times that:
// 160 calls if the value is 5. A turn without a task is still used up, which keeps a creature's
// pace independent of how many there are.
void al_lifetickround() {
    if (++g_lifeFrame < PomiTuning.lifeTickFrames) return;
    g_lifeFrame = 0;
    Task* t = al_getslottask(0, g_lifeEntry % kSlotEntries);
    if (t != nullptr) al_lifetick(t);
    g_lifeEntry = (g_lifeEntry + 1) % kSlotEntries;
}

// Runs four separate clocks kept in the record: growth, emotions, needs and illness. Without a
// record, or while kPomiGrowthRuns is clear, nothing moves, not even the counters.
void al_lifetick(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || w->record == nullptr || (w->flags & kPomiGrowthRuns) == 0) return;
    PomiRecord* r = w->record;
    const auto P = [&](int32_t i) { return al_getparam(task, i); };

    const uint32_t ticks = PomiGetU32(r, kPomiTickCount);
    PomiPutU32(r, kPomiTickCount, ticks + 1);
    // The count from before the increase is compared, so a limit of 3 fires on the fourth call;
    // the three clocks below work alike.
    if (ticks >= static_cast<uint32_t>(PomiTuning.growthTicks)) {
        PomiPutU16(r, kPomiAgeTicks, static_cast<uint16_t>(PomiGetU16(r, kPomiAgeTicks) + 1));
        PomiPutU32(r, kPomiTickCount, 0);
        float d = PomiTuning.childGrowth;
        const int32_t type = PomiGetU8(r, kPomiType);
        if (type != kPomiTypeChild) {
            const uint16_t adult = static_cast<uint16_t>(PomiGetU16(r, kPomiAdultTicks) + 1);
            PomiPutU16(r, kPomiAdultTicks, adult);
            if (type < kPomiTypeNyru) {
                // The loss grows with adult age: 101 / 15 = 6 on the first adult tick, 300 / 15 =
                // 20 on the 200th. Life is then cut to the new maximum.
                const int32_t max = std::max(0, PomiGetS16(r, kPomiLifeMax) - (adult + 100) / 15);
                PomiPutS16(r, kPomiLifeMax, static_cast<int16_t>(max));
                PomiPutS16(r, kPomiLife,
                           static_cast<int16_t>(std::min<int32_t>(PomiGetS16(r, kPomiLife), max)));
            }
            d = PomiTuning.adultGrowth;
        }
        al_addgrowth(task, d);
    }
    if (al_random() < kIllnessChance) {
        const int32_t k = Draw(5.9999f);
        const uint32_t at = kPomiIllness + static_cast<uint32_t>(k);
        if (k != kIllnessSkipped && PomiGetU8(r, at) == 0)
            PomiPutU8(r, at, static_cast<uint8_t>(kIllnessCaught));
    }

    const uint16_t emotionTick = PomiGetU16(r, kPomiEmotionTick);
    PomiPutU16(r, kPomiEmotionTick, static_cast<uint16_t>(emotionTick + 1));
    if (emotionTick >= PomiTuning.emotionCounter) {
        PomiPutU16(r, kPomiEmotionTick, 0);
        const int16_t* f = PomiTuning.emotionFactor;
        al_addparam(task, kParamPleasure, -f[0]);
        // Each line takes away a share set by one trait and truncated on its own. With all three
        // traits at 0 and f[1] at 30, anger is lowered by 3 x 30 = 90; a calm of 60 makes its
        // share 360 x 30 / 300 = 36.
        al_addparam(task, kParamAnger, (300 - P(kParamAgressive)) * f[1] / -300);
        al_addparam(task, kParamAnger, (P(kParamKindness) + 300) * f[1] / -300);
        al_addparam(task, kParamAnger, (P(kParamCalm) + 300) * f[1] / -300);
        al_addparam(task, kParamSorrow, (P(kParamAgressive) + 300) * f[2] / -300);
        al_addparam(task, kParamSorrow, (P(kParamCalm) + 300) * f[2] / -300);
        al_addparam(task, kParamFear, (P(kParamAgressive) + 300) * f[3] / -300);
        al_addparam(task, kParamFear, (P(kParamCalm) + 300) * f[3] / -300);
        al_addparam(task, kParamSurprise, (P(kParamCalm) + 300) * f[4] / -300);
        al_addparam(task, kParamPain, (P(kParamRegain) + 300) * f[5] / -300);
        al_addparam(task, kParamRelax, (P(kParamCuriosity) + 300) * f[6] / -300);
        al_addparam(task, kParamRelax, (P(kParamFickle) + 300) * f[6] / -300);
    }

    const uint16_t needTick = PomiGetU16(r, kPomiNeedTick);
    PomiPutU16(r, kPomiNeedTick, static_cast<uint16_t>(needTick + 1));
    if (needTick >= PomiTuning.needCounter) {
        PomiPutU16(r, kPomiNeedTick, 0);
        const int16_t* f = PomiTuning.needFactor;
        // Tire is read here before its own rise further down. At 5000 it multiplies the sleepiness
        // step by 1.3.
        al_addparam(task, kParamSleepy,
                    static_cast<int32_t>(static_cast<float>(By(P(kParamSleepyHead), f[0])) *
                                         (static_cast<float>(P(kParamTire)) * 0.00006f + 1.0f)));
        al_addparam(task, kParamHunger, By(P(kParamGlutton), f[1]));
        const int32_t type = PomiGetU8(r, kPomiType);
        if (type >= 3 && type <= 19) al_addparam(task, kParamBreed, By(P(kParamVitality), f[2]));
        al_addparam(task, kParamTedious, By(P(kParamCuriosity), f[3]));
        al_addparam(task, kParamTedious, By(P(kParamAgressive), f[4]));
        al_addparam(task, kParamTedious, Against(P(kParamCalm), f[5]));
        if (P(kParamTedious) > 9999 && al_random() < 0.1f) al_setparam(task, kParamTedious, 6000);
        al_addparam(task, kParamLonely, Against(P(kParamSolitude), f[6]));
        al_addparam(task, kParamTire, Against(P(kParamVitality), f[7]));
        al_addparam(task, kParamNourish, -PomiTuning.nourishFall);
        al_addparam(task, kParamThirsty, PomiTuning.thirstRise);
    }

    const uint16_t illnessTick = PomiGetU16(r, kPomiIllnessTick);
    PomiPutU16(r, kPomiIllnessTick, static_cast<uint16_t>(illnessTick + 1));
    if (illnessTick >= PomiTuning.illnessCounter) {
        PomiPutU16(r, kPomiIllnessTick, 0);
        for (int32_t k = 0; k < kIllnessKinds; ++k) {
            const uint32_t at = kPomiIllness + static_cast<uint32_t>(k);
            const auto v = static_cast<int8_t>(PomiGetU8(r, at));
            if (v != 0) PomiPutU8(r, at, static_cast<uint8_t>(static_cast<int8_t>(v < 0 ? v + 1 : v - 1)));
        }
    }
}

void al_addgrowth(Task* task, float d) {
    AddClampedF(task, kPomiGrowth, d, 0.0f, PomiTuning.growthLimit);
}
void al_addrunpower(Task* task, float d) {
    AddClampedF(task, kPomiRunPower, d, -PomiTuning.axisLimit, PomiTuning.axisLimit);
}
void al_addswimfly(Task* task, float d) {
    AddClampedF(task, kPomiSwimFly, d, -PomiTuning.axisLimit, PomiTuning.axisLimit);
}
// The range is fixed at -1 to 1, the same ends al_rebirth sets by type, while run power and
// swim-fly take theirs from the tuning.
void al_addalignment(Task* task, float d) {
    AddClampedF(task, kPomiAlignment, d, -1.0f, 1.0f);
}
