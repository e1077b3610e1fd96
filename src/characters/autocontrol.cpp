// The shared automatic-control handler.
#include "characters/autocontrol.h"

#include "player/charext.h"
#include "player/playercontrol.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

// Headings count from +x where y angles count from +z: turning by an angle adds it to the heading.
constexpr int32_t HeadingBase = 0x4000;

} // namespace

int32_t KipoApplyAutoControl(TaskWork* work) {
    if (!work) return 0;
    CharExtWork* ext = work->extension;
    const uint8_t mode = ext ? ext->autoMode : static_cast<uint8_t>(kAutoNone);
    const int32_t n = PlayerNumberOf(work);
    switch (mode) {
    case kAutoStop:
    case kAutoGoToPoint:
    case kAutoMoveAlong:
    case kAutoPushAlong:
        work->flags |= kTaskWorkControlOff;
        return 1;
    case kAutoTurnBy:
        // As a heading, the present direction is 0x4000 minus the y angle, and the turn is added
        // to it: a y angle of 0x1000 is heading 0x3000, and a turn of 0x800 makes it 0x3800.
        SetPlayerHeading(n, ext->autoParam.i[1] - work->angle.y + HeadingBase);
        return 1;
    case kAutoTurnTo:
        SetPlayerHeading(n, ext->autoParam.i[1]);
        return 1;
    default:
        // Also reached without a CharExtWork, so such a call switches the pad back on too.
        work->flags &= static_cast<uint16_t>(~kTaskWorkControlOff);
        return 0;
    }
}

int32_t ProcessEventMoveCommand(TaskWork* work) {
    return KipoApplyAutoControl(work);
}

bool TakeAutoControl(TaskWork* work) {
    const CharExtWork* ext = work->extension;
    // Returning here leaves kTaskWorkControlOff as it was, where the handler would have cleared
    // it. Any other command counts as taken, whatever the handler answers.
    if (ext == nullptr || ext->autoMode == kAutoNone) return false;
    KipoApplyAutoControl(work);
    return true;
}

bool StartQueuedScriptedMove(TaskWork* work, uint8_t scriptedMode, uint16_t clearBits) {
    const CharExtWork* ext = work->extension;
    if (ext == nullptr || ext->pathQueue == nullptr) return false;
    work->mode = scriptedMode;
    work->flags &= static_cast<uint16_t>(~clearBits);
    return true;
}
