// The stage title card: one centred picture with the place's name, shown for a few seconds when a
// stage, hub field or mini-game begins while the level is prepared. The picture follows the level, the
// character (action stages) and the text language ("_e" names for every language but Japanese).
//
// Determinism: the card counts frames; to keep to real time when frames are slow it also counts the
// extra 1/60 s steps the frame pacer reports (frames due), never reading a clock itself.
// Game thread only.
#pragma once
#include <cstdint>

// Picture kinds: an action stage, a hub field, a mini-game.
enum : uint8_t {
    kTitleCardStage = 0,
    kTitleCardField = 1,
    kTitleCardMiniGame = 2,
};

// The card's state.
struct StageTitleCard {
    uint16_t duration; // frames, 120 .. 254
    uint8_t frameCount;
    int32_t startMs; // the game clock when the card was started
    uint8_t kind;
    uint8_t level;
};
const StageTitleCard& GetStageTitleCard();

// The picture name of a level in picture list n (0-7), or null when the list has none for it.
const char* FindTitleCardPicture(int32_t list, int32_t level);

// The picture of the current level, character and text language, or null (boss levels, gardens,
// characters without a list).
const char* StageTitleCardPicture(int32_t* kind);

// Starts the card for `frames` frames (0: 180; at least 120): 0 when it shows, -1 when there is no
// picture or it fails to load (play then starts without it). Called once by the stage, field and
// mission modes.
int32_t StartStageTitleCard(int32_t frames);
// Once a frame: draws the card and returns 0; 1 once its time is over and no save is being written
// (the picture is released and the last frame kept on screen while the level loads).
int32_t UpdateStageTitleCard(int32_t unused);
