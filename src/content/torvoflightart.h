// The built-in content of Torvo's scenes from the jungle workshop to the flying ship's deck: Kipo's two
// biplanes with Torvo aboard (the first biplane and the upgraded one before and after its change), the
// links their rider calls save as the trees are linked, the flying ship's motion, the sky-blue gem, the
// event-only part of Torvo's figure and the texture archives the scenes' headers load that no other
// content writes. Linked data: built on the first request and kept for the process. Deterministic.
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;

inline constexpr int32_t kOv1RollFrames = 6;
inline constexpr int32_t kOv2FlutterFrames = 45;
inline constexpr int32_t kOv2ChangeFrames = 30;
inline constexpr int32_t kFlyingShipFrames = 30;

struct TorvoPlaneArt {
    // "EV_OV1_WITH_TORVO": the hull at the root; its children are the upper wing, the lower wing (the
    // struts below it), the pilot's seat with Kipo, then the rider's seat with Torvo, the tail and the
    // propeller. The pilot's sibling link as linked (the rider's seat) is kept in ov1RiderLink.
    OBJECT* ov1;
    OBJECT* ov1RiderLink;
    ACTION* ov1Roll; // kOv1RollFrames frames
    // "EV_OV2BEFORE_WITH_TORVO": the hull with six children, the third (ov2Rider, Torvo in the rear seat)
    // saved; ov2RiderHidden stands in for it: no model, scale 0, the rider's child and sibling.
    OBJECT* ov2;
    OBJECT* ov2Rider;
    OBJECT* ov2RiderHidden;
    ACTION* ov2Flutter; // kOv2FlutterFrames frames
    // "EV_OV2CHANGE_WITH_TORVO": the upgraded biplane with its wings folded out.
    OBJECT* ov2Change;
    ACTION* ov2ChangeAction; // kOv2ChangeFrames frames
};
const TorvoPlaneArt& GetTorvoPlaneArt();

// The flying ship ("FK_LIGHT") with a motion of kFlyingShipFrames frames; the same record on every call.
ACTION* GetFlyingShipAction();

// The sky-blue gem ("M_JQ_SKY") turning over `frames` frames; the same arguments give the same record.
ACTION* GetSkyGemAction(int32_t frames);

// The event-only node that stands in for the part of Torvo's figure headed by node 5 of his objects
// table: one model, no child, no sibling.
OBJECT* GetTorvoEventPart();

// The texture archives of these scenes' headers that no other content writes (four textures each).
inline constexpr int32_t kTorvoFlightArchiveCount = 3;
extern const char* const kTorvoFlightArchives[kTorvoFlightArchiveCount];
