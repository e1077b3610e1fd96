// The garden shop's 2D list ("al_stg_kinder_ad_tex") and the framed panels and buttons drawn from its
// frame parts: a panel is a child task holding a copy of its template; a button also pulses while the
// selection variable it watches holds its number. Panel and button colours are 0xAARRGGBB. Positions
// are in the 640 x 480 virtual screen. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TEXLIST;

// Panel flags; a button's bit 0 says that it watches a selection variable.
enum : uint32_t {
    kPanelMarkers = 0x1,
    kPanelCornerMarkers = 0x2,
    kButtonHasSelection = 0x1,
};

struct PanelMarkerSettings {
    uint32_t part;
    uint32_t colour;
    float scale;
    float left, top, right, bottom;
};

struct PanelTemplate {
    float x, y, depth;
    uint32_t colour;
    float width, height;
    uint32_t flags;
    PanelMarkerSettings markers;
};

struct ButtonTemplate {
    float x, y, depth;
    uint32_t colour;
    float width, height;
    uint32_t flags;
    uint32_t highlight;
    int8_t* selection;
};

struct ButtonSelection {
    uint32_t highlight;
    int8_t* selection;
};

// The list, loaded with its replacement images ("gsAdTexlist"); released (replacements restored first);
// made current; the list itself.
void al_loadadtexlist();
void al_releaseadtexlist();
void al_setadtexlist();
TEXLIST* al_getadtexlist();

// The material colour from 0xAARRGGBB.
void al_setcolorargb(uint32_t colour);

// A child task holding the template with its marker settings replaced (null: kept); null when the parent
// is null or memory runs out.
Task* al_createpanel(Task* parent, const PanelTemplate& panel, const PanelMarkerSettings* markers);
// A child task running the button step; with a selection the highlight colour and the variable are
// written into its copy; without a variable it is never highlighted. Null on failure.
Task* al_createbutton(Task* parent, int16_t number, const ButtonTemplate& button,
                      const ButtonSelection* selection);
void al_drawpanel(const Task* panel);
// The frame alone of a panel of the template's place and size, in its colour, `inflate` units larger on
// every side, from the shop's list and part table.
void al_drawpanelframe(const PanelTemplate& panel, float inflate);
void al_drawbutton(const Task* button);

// One frame of a button and what it shows: highlighted, its pulse scale.
void al_buttonstep(Task* button);
bool al_buttonhighlighted(const Task* button);
float al_buttonscale(const Task* button);
