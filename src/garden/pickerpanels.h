// The stadium picker's two panels with live creatures in front of their 2D art: the creature card (the
// creature under the picker's cursor with its name and five stats) and the grid panel (the eight creature
// places of one garden with the picker's cursor). The picker makes them; both follow its record and leave
// when it closes. The card's layout is drawn by al_drawpomicardlayout, which the going-out menu's
// farewell page uses for its own card. Game thread only.
#pragma once
#include <cstdint>

#include "garden/text.h"
#include "lib3d/types.h"

struct Task;
struct PomiRecord;

// Panel states.
enum : uint8_t {
    kPickerPanelWait = 0,
    kPickerPanelGrow = 1,
    kPickerPanelWiden = 2,
    kPickerPanelFadeIn = 3,
    kPickerPanelIdle = 4,
    kPickerPanelCloseWait = 5,
    kPickerPanelFadeOut = 6,
    kPickerPanelNarrow = 7,
    kPickerPanelShrink = 8,
};

inline constexpr int32_t kGridPlaces = 8;

struct PomiCardPanel {
    uint8_t state;
    uint8_t rows;
    uint16_t timer;
    int32_t x, y;
    float alpha;
    float width;
    uint16_t delay;
    int32_t shownColumn, shownRow, shownTab;
    Task* creature;
    PomiRecord* record;
};

struct PomiGridPanel {
    uint8_t state;
    uint8_t rows;
    uint16_t timer;
    int32_t x, y;
    float alpha;
    float width;
    uint16_t delay;
    int32_t cardState;
    Task* creatures[kGridPlaces];
    float leftTab, rightTab;
    float leftArrow, rightArrow;
    int32_t tabShown; // the garden tab its tab text was made for (0 none)
    PomiText tabText;
};

Task* al_createpomicard(float x, float y);
Task* al_creategridpanel(int32_t unused, int32_t cardState, float x, float y);
void al_setpanelhide(int32_t value);
// The world point for the card's creature.
void al_pomiscreenpoint(const PomiCardPanel* card, VECTOR* out);

PomiCardPanel* al_getcardpanel(const Task* task);
PomiGridPanel* al_getgridpanel(const Task* task);

// The card's layout at (x, y) for a record (null: the empty layout with rows of 0). Its texts are kept
// for the record last drawn until al_freecardtexts (the card's destructor calls it).
void al_drawpomicardlayout(const PomiRecord* record, float x, float y, float alpha);
void al_freecardtexts();
