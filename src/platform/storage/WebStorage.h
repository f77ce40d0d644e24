#pragma once

namespace Engine {

// In the browser the data folder is a file system in memory whose contents the page copies to the
// browser's storage (IndexedDB) as one transaction. A write that is durable on a disk (a file
// fsync'd, a rename or a removal with its folder fsync'd) asks for such a copy; the page makes one
// copy for all that were asked within one turn of its event loop, after the game's save is whole,
// and never starts one while another runs. Outside the browser both calls do nothing: the disk
// writes are durable already.
class WebStorage {
public:
    // A copy after the current turn.
    static void RequestFlush();
    // A copy started at once: the page is being hidden or left, and may get no further turn.
    static void FlushNow();
};

}  // namespace Engine
