/*
 * Copies one clip row into the global fog and stage view settings, adjusting only the backdrop's
 * far distance.
 */
#include "fields/fieldclip.h"

void ApplyFieldClip(const FieldClipEntry& e, float farMargin) {
    LevelFog = e.fog;
    StageViewSettings.skyClipNear = e.backdropNear;
    StageViewSettings.skyClipFar = e.backdropFar - farMargin;
    StageViewSettings.clipNear = e.viewNear;
    StageViewSettings.clipFar = e.viewFar;
    StageViewSettings.skyScale = e.backdropScale;
}
