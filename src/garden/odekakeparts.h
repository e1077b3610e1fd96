// The going-out menu's parts: the header, the ticker band, the main page's buttons, the farewell page's
// creature card, partner panel, button prompts and back strip, and the drifting background. Each part is
// a task at level 3 with a small record of its own: it waits its delay, comes in (slides or grows), fades
// in, then idles; once the menu's exit flag is set it waits, fades out, shrinks and frees itself. While a
// part is not idling it keeps the menu busy, and a part finding no menu controller frees itself at once.
// The parts run after the menu's dispatcher (level 2) and draw themselves, except the background, which
// the dispatcher draws first. Positions are in the 640 x 480 virtual screen. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The header's kinds (its page's title and backing colour).
enum : int32_t {
    kOdekakeHeaderMain = 0,
    kOdekakeHeaderFarewell = 4,
};

Task* al_odekakecreateheader(int32_t kind);
// The ticker band, its text the description of the cursor's button and the tail message; one at a time.
Task* al_odekakecreateticker(int32_t cursor);
// Empties the ticker and fills it for the button under the cursor; frees the ticker task.
void al_odekakefillticker(int32_t cursor);
void al_odekakefreeticker();
// A main-page button of type 2 (naming), 3 (farewell) or 4 (back), dimmed while its choice flag is 0.
Task* al_odekakecreatebutton(int32_t type);
// The farewell page's parts; the card shows the link manager's creature with the creature beside it.
Task* al_odekakecreatecard();
Task* al_odekakecreatepartner();
Task* al_odekakecreateprompts();
Task* al_odekakecreatebackstrip();
// The background; while it exists the renderer's full-screen 2D flag is raised.
Task* al_odekakecreatebackground();
void al_odekakedrawbackground();
