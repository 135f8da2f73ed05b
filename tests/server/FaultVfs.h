#pragma once
// A SQLite VFS over the default one that counts the writes, syncs and deletes of every file it
// opens (databases and journals alike) and, once armed, ends the process at the Nth of them or
// fails the Nth write. Used in forked children to cut a save short at every point it can be cut.
#include <cstdint>

namespace faultvfs {

enum class Action {
    None,     // count only
    Exit,     // _exit(ExitCode) instead of performing the Nth write, sync or delete
    IoError,  // the Nth operation, when it is a write, returns SQLITE_IOERR_WRITE without writing
};

inline constexpr int ExitCode = 86;  // the child's exit status when the shim ended it
inline constexpr const char* Name = "quillet-fault";

// Registers the shim under Name (once); with makeDefault, every connection opened afterwards uses it.
void install(bool makeDefault);

// Arms the shim: the counter restarts at 0 and the Nth operation (1-based) triggers the action.
void arm(Action action, int64_t nth);

// Writes, syncs and deletes counted since the last arm().
int64_t operations();

// Whether the armed I/O error was returned.
bool fired();

}  // namespace faultvfs
