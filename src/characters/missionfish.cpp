// The mission fish and its spawner.
#include "characters/missionfish.h"

#include "Advertise/mission.h"
#include "Advertise/missionlayout.h"
#include "characters/creatures.h"
#include "characters/fish.h"
#include "characters/fishing.h"
#include "content/missionart.h"
#include "content/modules.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

// Runs two cooperating tasks: a spawner that works through a small state machine, and the fish it
// creates. MiSakana prepares the spawner and hands it to MissionFishSpawnerExec, which reads the
// weight, spawns a fish and watches it until it is landed. The two talk through the spawner's
// work: the fish reads its weight there and raises the reset flag after long stalls, and the
// spawner answers by moving it home. The generator slot links them and must be null when no fish
// is out, because the states and the destructor test it.
constexpr int32_t kLevel12 = 12;
constexpr float kFishScale = 2.0f;
constexpr float kFishSizeClass = 2.0f;
constexpr float kDisplayRadius = 5.0f;
constexpr float kDrawShift = -0.5f;
constexpr int32_t kStuckLimit = 1200;

// The spawner's work: mode its state, user0 the fish weight, user1 the live fish (the stage fish's
// generator slot), userByte the fish-reset flag. The fish's CreatureWork.stuckFrames counts its blocked
// swimming steps.
int32_t& Weight(Task* spawner) {
    return spawner->work->user0.i;
}
uint8_t& ResetFlag(Task* spawner) {
    return spawner->work->userByte;
}

Task* SpawnerOf(Task* fish) {
    // A fish without creature work or a spawn record has no spawner, so callers must expect null.
    const FishSpawnRecord* s = fish->work3 != nullptr ? CreatureWorkOf(fish).spawn : nullptr;
    return s != nullptr ? s->generator : nullptr;
}

bool Landed(Task* fish) {
    constexpr uint16_t kLanded = FISH_HOOKED | FISH_LANDED;
    // Both bits must be set, so a fish that is only hooked does not count, nor does one other than
    // FishingWork.fish.
    return fish == FishingWork.fish && (FishingWork.fishingFlags & kLanded) == kLanded;
}

void MissionFishDisplay(Task* fish) {
    if (DrawsSkipped()) return;
    const TaskWork* w = fish->work;
    if (!IsSphereVisible(&w->position, kDisplayRadius)) return;
    ACTION* action = GetMissionFishAction();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    hxRotateY(nullptr, w->angle.y + 0x8000);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    // Comes last so that the shift is in the model's own space: it turns and scales with the fish,
    // 0.5 becoming 1.0 at scale 2.
    hxTranslate(nullptr, kDrawShift, 0.0f, 0.0f);
    if (TEXLIST* list = GetLinkedTexList("mecha")) SetTexList(list);
    DrawAction(action, CreatureWorkOf(fish).frame);
    hxPopMatrix1();
}

// The stage fish's states run it; its own look and frames, and its blocked swim sends it home.
void MissionFishExec(Task* fish) {
    FishExec(fish);
    if (fish->exec != MissionFishExec) return; // it left (freed on its next turn)
    CreatureWork& c = CreatureWorkOf(fish);
    c.frame = std::fmod(c.frame, static_cast<float>(kMissionFishFrames));
    const VECTOR& v = fish->motionWork->speed;
    if (fish->work->mode == FishSwimming && v.x == 0.0f && v.y == 0.0f && v.z == 0.0f) {
        // A moving frame does not clear the count here, so separate stalls add up. The 1200th
        // blocked frame raises the flag, and the spawner does the move on its own turn.
        if (++c.stuckFrames >= kStuckLimit) {
            c.stuckFrames = 0;
            if (Task* spawner = SpawnerOf(fish)) ResetFlag(spawner) = 1;
        }
    }
    MissionFishDisplay(fish);
}

// Runs once as the fish's first exec, then gives way to MissionFishExec.
void MissionFishInit(Task* fish) {
    fish->exec = MissionFishExec;
    fish->display = MissionFishDisplay;
    fish->destructor = FishDestruct;
    TaskWork* w = fish->work;
    w->scale.x = kFishScale;
    w->scale.y = kFishScale;
    CreatureWork& c = CreatureWorkOf(fish);
    c.kind = 0;
    c.scale = kFishScale;
    c.sizeClass = kFishSizeClass;
    c.action = *GetMissionFishAction();
    c.frame = 0.0f;
    const Task* spawner = SpawnerOf(fish);
    fish->motionWork->weight =
        static_cast<float>(ClampMissionFishWeight(spawner != nullptr ? spawner->work->user0.i : 0));
}

void FreeSpawnedFish(Task* spawner) {
    Task*& fish = GeneratorFishSlot(spawner);
    // The slot may hold a task that has already ended, hence the liveness test before freeing.
    if (fish != nullptr && IsTaskLive(fish)) FreeTask(fish);
    fish = nullptr;
}

Task* SpawnFish(Task* spawner) {
    Task* fish = FishSpawn(spawner);
    if (fish == nullptr) return nullptr;
    fish->exec = MissionFishInit;
    fish->work->scale.z = spawner->work->scale.z;
    CreatureWorkOf(fish).kind = 0;
    CreatureWorkOf(fish).trophyFish = 0;
    return fish;
}

void MissionFishSpawnerExec(Task* spawner) {
    TaskWork* w = spawner->work;
    // Once the fish is landed, neither range nor an inactive mission removes the spawner here, so
    // the clear still gets started.
    if (w->mode < kMissionFishLanded) {
        if (CheckRangeOut(spawner)) return;
        // A mission that stops (another card, the clock) takes its spawner and the fish with it.
        if (!IsMissionObjectActive(spawner)) {
            FreeTask(spawner);
            return;
        }
    }
    switch (w->mode) {
    case kMissionFishSetUp: {
        const uint8_t* p = GetMissionParams(spawner);
        // High byte first: 0x03 and 0xE8 give 1000. Without parameters the weight is 0, which the
        // clamp turns into 2350.
        Weight(spawner) = p != nullptr ? (p[MissionParamKind] << 8 | p[MissionParamKind + 1]) : 0;
        ResetFlag(spawner) = 0;
        GeneratorFishSlot(spawner) = nullptr;
        w->mode = kMissionFishWaiting;
        break;
    }
    case kMissionFishWaiting:
        if (GetGameState().level == kLevel12 && w->scale.y != 0.0f && FishingWork.level12Enable == 0) break;
        // A failed spawn leaves the mode alone, so it is tried again next turn.
        if (Task* fish = SpawnFish(spawner)) {
            GeneratorFishSlot(spawner) = fish;
            ++FishingWork.liveFishCount;
            w->mode = kMissionFishOut;
        }
        break;
    case kMissionFishOut: {
        Task* fish = GeneratorFishSlot(spawner);
        // An empty slot here means the fish went without being landed, so another is spawned.
        if (fish == nullptr) {
            w->mode = kMissionFishWaiting;
            break;
        }
        if (ResetFlag(spawner) == 1) {
            fish->work->position = w->position;
            ResetFlag(spawner) = 0;
        }
        if (Landed(fish)) w->mode = kMissionFishLanded;
        break;
    }
    case kMissionFishLanded:
        StartMissionClear(spawner);
        w->mode = kMissionFishCleared;
        break;
    case kMissionFishCleared:
        // Freeing the spawner also frees its fish, so it waits until the slot is empty as well.
        if (!IsMissionObjectActive(spawner) && GeneratorFishSlot(spawner) == nullptr) FreeTask(spawner);
        break;
    default:
        break;
    }
}

} // namespace

Task* GetMissionFishOf(Task* spawner) {
    return spawner != nullptr && spawner->work != nullptr ? GeneratorFishSlot(spawner) : nullptr;
}

int32_t ClampMissionFishWeight(int32_t weight) {
    return weight >= 1 && weight <= kMissionFishHeaviest ? weight : kMissionFishHeaviest;
}

// An early return leaves exec unchanged, so the checks repeat. The slot is cleared before the
// destructor that reads it is installed.
void MiSakana(Task* spawner) {
    if (CheckRangeOut(spawner)) return;
    if (!MissionObjectCanAppear(spawner)) return;
    spawner->work->mode = kMissionFishSetUp;
    GeneratorFishSlot(spawner) = nullptr;
    spawner->destructor = FreeSpawnedFish;
    spawner->exec = MissionFishSpawnerExec;
}
