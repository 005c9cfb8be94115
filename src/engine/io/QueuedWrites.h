#pragma once
// Whole-file writes made by one worker thread, so that a burst of saves (a
// first start writes some thirty records) does not hold the frame while the
// disk syncs each file. The worker writes what is queued in the order it was
// queued, the files waiting as one batch of WriteFilesAtomic, so a crash
// still leaves each file either old or new, never a mix, and a write is in
// place only when every write queued before it is in place (or has failed).
//
// Until a queued write is in place, the process reads the queued bytes:
// ReadFile and QueuedContent give the newest content queued for the path.
// Anything that moves or deletes a file that may be queued first waits with
// FinishQueuedWrites. A write that fails on the worker logs the same one line
// as WriteFileAtomic and keeps the old file. A save that returned is lost
// only if the process dies before the worker has written it (some
// milliseconds, longer in a burst); the engine finishes the queue when the
// app quits or goes to the background.
//
// Writes are queued by default. Turned off, WriteFileQueued writes at once on
// the calling thread (the unit tests, which read the disk right after a save).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Queues the bytes as the file's next whole content; written at once, on the
// calling thread, while queueing is off. False only when a write made at once
// failed.
bool WriteFileQueued(const std::string& path, std::vector<std::uint8_t> bytes);

// Queues the first file's bytes and then the second's, the second put in
// place only once the first is (a file and the check it is read against, so
// that the file never lands without its check). Written at once while
// queueing is off; false only when a write made at once failed.
bool WritePairQueued(const std::string& firstPath, std::vector<std::uint8_t> firstBytes,
                     const std::string& secondPath, std::vector<std::uint8_t> secondBytes);

// The newest content queued for the path and not yet in place.
std::optional<std::vector<std::uint8_t>> QueuedContent(const std::string& path);
// Whether a write of the path is queued and not yet in place.
bool IsQueued(const std::string& path);

// Waits until every write queued so far is in place or has failed. Called
// when the app quits or goes to the background, and before a file that may
// be queued is moved or deleted.
void FinishQueuedWrites();

// Turns queueing on or off; turning it off first finishes what is queued.
void SetWritesQueued(bool queued);

} // namespace engine
