/*
 * Brings the collection framework up and down, and holds thin wrappers through which its screens
 * reach music, sound effects and save counts. FrameworkInit runs the start column before it
 * creates the layers; FrameworkShutdown destroys the layers first and runs the stop column
 * backwards, so objects go while the resources set up before them still exist. The draw lists live
 * in one static record that a table pair creates and frees.
 */
#include "collection/framework.h"

#include "Advertise/frontend.h"
#include "Advertise/savedata.h"
#include "collection/FrameworkPads.h"
#include "collection/FrameworkPool.h"
#include "collection/TAdvertiseCtrl.h"
#include "collection/TAdvertiseFade.h"
#include "collection/TModeCtrl.h"
#include "collection/TTamblitCtrl.h"
#include "collection/tobject.h"
#include "soundqueue.h"

#include <cstdlib>
#include <iterator>

namespace {

constexpr int32_t kOptionMusic = 72;
constexpr uint8_t kMissionDone = 0x80;
constexpr size_t kDrawBucketBytes = 512;
constexpr size_t kDrawNodeBytes = 0xE000;
constexpr float kDrawNearDepth = 5000.0f;
constexpr float kDrawFarDepth = -5000.0f;

struct FrameworkDrawLists {
    uint8_t* buckets = nullptr;
    uint8_t* nodes = nullptr;
    float nearDepth = 0;
    float farDepth = 0;
} g_drawLists;

using Routine = void (*)();
struct StartStopPair {
    Routine start, stop;
};

// Either side of a pair may be null and is then skipped. A routine may rely on those above it at
// start and at stop alike, because the stops run in reverse.
const StartStopPair kStartStopTable[] = {
    {ClearPauseOpen, ReleasePauseMenuTexList},
    {CopyTextLanguage, nullptr},
    {ClearYJUnitRecords, ClearYJUnitRecords},
    {CreateFrameworkDrawLists, FreeFrameworkDrawLists},
    {nullptr, ReleaseYJTexList},
    {CreateHandheldScreenTextures, ReleaseHandheldScreenTextures},
    {ClearFadeCallback, ClearFadeCallback},
    {ClearSelection, ClearSelection},
    {ClearModeCtrlState, ClearModeCtrlState},
};

// FrameworkInit does not run this table; the matching release is the stop-only ReleaseYJTexList
// entry above.
const Routine kStartTable[] = {LoadYJTexList};

void RunInitColumn() {
    for (const StartStopPair& p : kStartStopTable)
        if (p.start != nullptr) p.start();
}

void RunExitColumnReverse() {
    // The test reads i before the decrement, so nine entries give indices 8 down to 0 and the
    // unsigned index never wraps inside the body.
    for (size_t i = std::size(kStartStopTable); i-- > 0;)
        if (kStartStopTable[i].stop != nullptr) kStartStopTable[i].stop();
}

void PlayFrameworkSE(int32_t id) {
    PlaySE(id, nullptr, 1, 0);
}

} // namespace

void FrameworkInit() {
    RunInitColumn();
    PadsInit();
    CollectionRoot().CreateLayers();
    CollectionMusicStart();
}

void FrameworkShutdown() {
    CollectionRoot().DestroyLayers();
    PadsShutdown();
    RunExitColumnReverse();
}

void RunStartTable() {
    for (size_t i = std::size(kStartTable); i-- > 0;)
        kStartTable[i]();
}

void CreateFrameworkDrawLists() {
    // Frees first, so a second call with no stop between does not leak the earlier blocks.
    FreeFrameworkDrawLists();
    if (!(kDrawNearDepth - kDrawFarDepth > 0.0f)) FrameworkFatalHalt();
    g_drawLists.buckets = static_cast<uint8_t*>(PoolSysAlloc(kDrawBucketBytes));
    g_drawLists.nodes = static_cast<uint8_t*>(PoolSysAlloc(kDrawNodeBytes));
    if (g_drawLists.buckets == nullptr || g_drawLists.nodes == nullptr) FrameworkFatalHalt();
    MemFillBytes(g_drawLists.buckets, 0, kDrawBucketBytes);
    g_drawLists.nearDepth = kDrawNearDepth;
    g_drawLists.farDepth = kDrawFarDepth;
}

void FlushFrameworkDrawLists() {
    // The framework's parts draw at once; the buckets only have to be emptied for the next frame.
    if (g_drawLists.buckets != nullptr) MemFillBytes(g_drawLists.buckets, 0, kDrawBucketBytes);
}

void FreeFrameworkDrawLists() {
    PoolSysFree(g_drawLists.buckets);
    PoolSysFree(g_drawLists.nodes);
    // Clears both pointers, so a later flush does nothing and a later free cannot release the same
    // block twice.
    g_drawLists = FrameworkDrawLists{};
}

void CollectionPlayMusic() {
    MenuPlayMusic(kOptionMusic);
}

void CollectionStopMusic() {
    MenuStopMusic();
}

void PlayCollectionSE1() {
    PlayFrameworkSE(1);
}

void PlayModeChangeSE() {
    PlayFrameworkSE(2);
    PlayFrameworkSE(22);
}

void PlayCollectionSE3And21() {
    PlayFrameworkSE(3);
    PlayFrameworkSE(21);
}

int32_t CollectionCountEmblems() {
    return CountEmblems(GetSaveData());
}

int32_t CountMissionsDone() {
    const SaveData& save = GetSaveData();
    int32_t done = 0;
    for (uint8_t state : save.missions)
        if (state & kMissionDone) ++done;
    return done;
}
