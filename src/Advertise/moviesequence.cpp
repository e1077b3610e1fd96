// The front end's movie sequence around the movie player.
#include "Advertise/frontend.h"

#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "orv/MoviePlayer.h"
#include "orv/SystemTick.h"
#include "render/Renderer.h"

// The playlist's result is held in a local so that MovieWord can be cleared and the frame flipped
// once more before it is returned.
int32_t PlayMovieSequence(int32_t playlist) {
    FlipFrame();
    SetNearFarClip(-1.0f, -2000.0f);
    hxSetViewFromCamera(&GetDefaultViewCamera());
    SetFrameInterval(1);
    const int32_t result = PlayMoviePlaylist(playlist);
    MovieWord = 0;
    FlipFrame();
    return result;
}
