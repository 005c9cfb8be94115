#pragma once
// The player's data folder at start. It must be a folder the game can
// write, or nothing the player does would be kept; and a write that was cut
// short (the game killed between writing a file's temporary copy and
// renaming it into place) leaves a temporary file that nothing else would
// ever remove.

#include <optional>
#include <string>

namespace engine {

// Why the folder cannot hold the player's data (it is a file, it cannot be
// made, a file cannot be created in it), or nothing when it can. A missing
// folder is made, with its parents.
std::optional<std::string> PrepareDataFolder(const std::string& folder);

// Removes every temporary file of a cut-short write ("<name>.writing")
// under the folder and its subfolders, with one log line when there were
// any; the number removed. For the start of the game, before it writes.
int RemoveUnfinishedWrites(const std::string& folder);

} // namespace engine
