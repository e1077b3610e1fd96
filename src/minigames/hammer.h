// The hammer game of level 0: a round machine with eight holes from which figures rise. Lirra (character 5)
// starts a game with the jump button next to the machine and scores by hitting the figures with her hammer
// before the game clock runs out; one figure kind costs points. The best score is kept with the save
// record's three best, and the game ends with the result screen and the retry-or-quit panel of the cart
// race. Other characters can walk around the machine; it does nothing for them.
//
// Determinism: game thread only; the figures draw from the game's generator.
#pragma once
#include <cstdint>

#include "gamestate.h"
#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kHammerHoles = 8;
inline constexpr int32_t kHammerGameTime = 2000;
inline constexpr int32_t kHammerDefaultHighScore = 2000;
inline constexpr int32_t kHammerCharacter = kCharacterLirra;

// The machine's modes.
enum : uint8_t {
    kHammerSetUp = 0,
    kHammerWaiting = 1,
    kHammerReady = 2,
    kHammerPlaying = 3,
    kHammerResults = 4,
    kHammerEnd = 5,
    kHammerDrawOnly = 7,
};

// A hole's states.
enum : int32_t {
    kHoleChoose = 0,
    kHoleWaiting = 1,
    kHoleRising = 2,
    kHoleUp = 3,
    kHoleSinking = 4,
    kHoleHit = 5,
    kHoleDropping = 6,
};

struct HammerHole {
    int32_t state;
    int32_t timer;
    int32_t value; // points still to be scored
    uint8_t type;  // 0, 1 or 2
    int32_t wobble;
    float morphStep;
    float height; // -4 hidden, 10 fully up
    float speed;
    float morphFrame;
    Task* bodyChild; // child A: the figure's solid cylinder
    Task* hitChild;  // child B: takes the hammer's damage
};

struct HammerGame {
    int32_t timer;
    int32_t timeLeft;
    int32_t score;
    HammerHole holes[kHammerHoles];
    VECTOR hudPos;
    int32_t hudAngle[3];
    int32_t messageAge;
    uint8_t flash;
    uint8_t resultPhase;
    uint8_t message; // 255 none
    uint8_t hudState;
    float marquee;
    uint8_t endPhase;
    int32_t endTimer;
    // The backdrop's current look (moved toward the state's target each frame).
    uint8_t backdrop[4]; // A, R, G, B
    uint8_t savedBackdrop[4];
    float backdropSize;
};

// One figure kind's row of the result screen.
struct HammerResultRow {
    uint32_t hits;
    int32_t points;
};

// Level 0's master task.
// Modes of the master: its first frame, the act's set-up, running, the act changed (set up again).
enum HammerMasterMode : uint8_t {
    kHammerMasterStart = 0,
    kHammerMasterSetUp = 1,
    kHammerMasterRun = 2,
    kHammerMasterActChanged = 3
};
void HammerMasterExec(Task* task);
// The machine ("Minigame Mogura").
void HammerGameExec(Task* task);
void HammerGameDisplay(Task* task);
// Called by the result screen when it closes.
void HammerResultsClosed();

// The machine's game, or null (before its start or for another task).
HammerGame* HammerGameOf(const Task* machine);
// The running machine's game, or null.
HammerGame* CurrentHammerGame();
// The running machine's mode, or -1 without one.
int32_t GetHammerMode();
HammerResultRow GetHammerResultRow(int32_t type);
// Sets a figure kind's hit count (the game counts its hits itself; result-screen tests set them).
void SetHammerHits(int32_t type, uint32_t hits);
// The high score the machine shows (2000 at program start, raised to the saved best at each start).
int32_t GetHammerHighScore();
void SetHammerHighScore(int32_t score);
// The record holder's name the waiting machine shows.
const char* GetHammerHolderName();
// The retry (0) or quit (1) choice of the end panel.
int32_t GetHammerEndChoice();

// The result-message letter slot of letter k of an n-letter message at scroll p (0..100), and its size
// factor (1 full, 0 hidden).
float HammerMarqueeSlot(int32_t k, int32_t n, float p);
float HammerMarqueeSize(float slot);
// The value of a figure type (500, 100, -200) and its rising sound (573, 572, 572).
int32_t HammerTypeValue(int32_t type);
int32_t HammerTypeSound(int32_t type);
