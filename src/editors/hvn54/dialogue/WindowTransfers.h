#pragma once
// The editor window's side of the radio dialogue: VRK54A's transfer seam calls
// these.  The first call creates the dialogue, and the host that lends it the
// window's port, list, log and status line, as children of the window.

namespace hvn54 {

class AirbandDialogue;
class VRK54A;

// The window's dialogue (created on first use).
AirbandDialogue& windowDialogue(VRK54A& window);

// The Data menu items, and the toolbar's "download" and "upload" keys.
void startDownload(VRK54A& window);
void startUpload(VRK54A& window);

} // namespace hvn54
