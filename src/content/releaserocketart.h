// The built-in models of the release box (its body as triangle strips, the base and the button), the
// dynamite charge, the rocket launcher and the two rockets (actions whose node 3 is the grip), and the
// rocket flame sprite. Made once on the first request and kept for the process (linked data, never
// freed).
#pragma once

struct ACTION;
struct OBJECT;

enum class ReleaseBoxPart { kBody, kBase, kButton };

// The part's model tree, never null. The body's only model holds its six faces as strips.
OBJECT* GetReleaseBoxModel(ReleaseBoxPart part);
// The dynamite charge's model, never null.
OBJECT* GetDynamiteModel();
// The launcher (a three-frame opening motion) and the rockets (three-frame grip motions), never null.
ACTION* GetRocketLauncherAction();
ACTION* GetRocketAction(bool upright);
