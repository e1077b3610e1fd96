// The KESSIK battle (level 23): character 5 against the pursuing robot on the fenced ship deck above
// the sea. This module sets the battle up: the level load's work area and the model bundle
// (bossbundle.h) with the twenty action records and the two flying-hand roots, the level master (boss
// and music), the background (the sea under the deck, fog and clips), and the retry hint. The boss is
// kessikboss.h. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct BossBundleLayout;
struct Task;

inline constexpr int32_t kKessikLevel = 23;
inline constexpr int32_t kKessikActionCount = 20;
// Places the battle shares.
inline constexpr VECTOR kKessikArenaCentre{0.0f, 752.09f, -385.89f};
inline constexpr float kKessikDeckHeight = 752.09f;
inline constexpr float kKessikFloorSeed = 742.09f;

// The battle's shared words.
struct KessikBattle {
    bool loaded;                        // the bundle and its records are usable
    ACTION actions[kKessikActionCount]; // (body tree, motion) per action of the boss
    OBJECT handRoots[2];                // the flying hands: left, right
    int32_t hintDone;                   // kept across retries
    int32_t startTime;                  // hundredths: (minutes x 60 + seconds) x 100 + frames
    Task* boss;                         // the boss task, or null
};
extern KessikBattle KessikBattleBlock;

// What the battle reads from its bundle.
const BossBundleLayout& KessikBundleLayout();

// Frees an earlier load's copies and buffers, loads the bundle and sets up the action records and the
// hand roots. False (logged) when the bundle cannot be had; the battle then does not start.
bool KessikLoadBundle();
// The pending release of level 23: the bundle's copies and buffers, then the work area.
void KessikBossRelease();

// Makes the boss texture list (the one level 23 loads with its object lists) current.
void KessikSetBossTexList();

// The level master's modes (its work's mode byte, after the start frames it counts there), and the
// background task's.
enum : uint8_t {
    kKessikMasterStart = 0,
    kKessikMasterAwaitScene = 1,
    kKessikMasterCreate = 2,
    kKessikMasterRun = 3,
};
enum : uint8_t { kKessikBackgroundLoad = 0, kKessikBackgroundShown = 1 };

// The level master and the background of level 23.
void KessikMaster(Task* task);
void KessikBackground(Task* task);

// Run by the boss every frame with its hit points: the hint of a retry that lasts over a minute at
// full health, once per stage entry.
void KessikCheckHint(float hitPoints);
