/*
 * Puts a thin layer between SQLite and its default VFS that can end the process or fail a write at
 * a chosen operation. install registers the layer, and xOpen then gives each opened file a method
 * table whose functions forward to the real file. Writes, syncs and deletes pass through count
 * first, which compares a running number with the armed target. The counters are process-wide and
 * shared by all files, so install has to come before the connection is opened and arm just before
 * the work to be disturbed.
 */
#include "FaultVfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace faultvfs {
namespace {

// Atomic, so that operations from different threads each get their own number.
std::atomic<int64_t> counter{0};
std::atomic<int64_t> target{0};
std::atomic<int> armedAction{int(Action::None)};
std::atomic<bool> hasFired{false};

// The default VFS, set by the first install. The forwarding functions use it unchecked, which
// holds because SQLite can reach them only after registration.
sqlite3_vfs* base = nullptr;
// SQLite keeps a pointer to a registered VFS, so this object must live as long as the process.
sqlite3_vfs shim;

// The shim's file: our methods first, then the default VFS's file in the same allocation.
struct File {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and real() casts it back
    // to File.
    sqlite3_file header;
    // Points into the same allocation, right behind this struct, so it is not freed separately.
    sqlite3_file* real;
};

// Counts one write, sync or delete; returns true when this one is to fail with an I/O error
// (only writes fail that way; the process ends at any of them).
bool count(bool isWrite) {
    const int64_t n = ++counter;
    const auto action = Action(armedAction.load());
    // The comparison is for equality, so the action hits one operation and later ones go through
    // again.
    if (action == Action::None || n != target.load()) return false;
    // _exit runs no destructors or exit handlers, so SQLite gets no chance to roll back or tidy
    // its files, much as in a real crash.
    if (action == Action::Exit) _exit(ExitCode);
    // Under IoError a sync or delete that happens to be the Nth operation passes unharmed and
    // fired() stays false.
    if (!isWrite) return false;
    hasFired = true;
    return true;
}

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int xClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int xRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}
int xWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    // Counted before forwarding, so a failed write leaves the file untouched.
    if (count(true)) return SQLITE_IOERR_WRITE;
    return real(f)->pMethods->xWrite(real(f), buf, amount, offset);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
int xSync(sqlite3_file* f, int flags) {
    // The result can be ignored: for a non-write, count either ends the process or returns false.
    count(false);
    return real(f)->pMethods->xSync(real(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int xUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }

// Memory-mapped I/O is left out (iVersion 2): every page write then goes through xWrite.
const sqlite3_io_methods methods = {
    2,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    nullptr,
    nullptr,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // The default VFS's file starts directly after our struct; szOsFile, set in install, makes
    // SQLite allocate room for both.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Clearing the memory leaves pMethods null if the default VFS fails before setting it, and the
    // check below relies on that.
    std::memset(file->real, 0, size_t(base->szOsFile));
    // The default VFS gets its own pointer, not the shim that SQLite passed in.
    const int rc = base->xOpen(base, name, file->real, flags, outFlags);
    // The file's methods are ours only when the default VFS opened it (SQLite then closes it).
    file->header.pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    count(false);
    return base->xDelete(base, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return base->xAccess(base, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return base->xFullPathname(base, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return base->xDlOpen(base, name); }
void xDlError(sqlite3_vfs*, int n, char* msg) { base->xDlError(base, n, msg); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return base->xDlSym(base, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { base->xDlClose(base, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return base->xRandomness(base, n, out); }
int xSleep(sqlite3_vfs*, int us) { return base->xSleep(base, us); }
int xCurrentTime(sqlite3_vfs*, double* t) { return base->xCurrentTime(base, t); }
int xGetLastError(sqlite3_vfs*, int n, char* msg) { return base->xGetLastError(base, n, msg); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return base->xCurrentTimeInt64(base, t); }

}  // namespace

void install(bool makeDefault) {
    // The lookup must happen only once. After a call with makeDefault the default VFS is the shim
    // itself, and taking that as base would make every function call itself without end.
    if (!base) {
        base = sqlite3_vfs_find(nullptr);
        shim = sqlite3_vfs{};
        shim.iVersion = 2;
        // SQLite allocates this many bytes per open file: our struct plus what the default VFS
        // needs.
        shim.szOsFile = int(sizeof(File)) + base->szOsFile;
        shim.mxPathname = base->mxPathname;
        shim.zName = Name;
        shim.xOpen = xOpen;
        shim.xDelete = xDelete;
        shim.xAccess = xAccess;
        shim.xFullPathname = xFullPathname;
        shim.xDlOpen = xDlOpen;
        shim.xDlError = xDlError;
        shim.xDlSym = xDlSym;
        shim.xDlClose = xDlClose;
        shim.xRandomness = xRandomness;
        shim.xSleep = xSleep;
        shim.xCurrentTime = xCurrentTime;
        shim.xGetLastError = xGetLastError;
        shim.xCurrentTimeInt64 = xCurrentTimeInt64;
    }
    // Registering the same object again is allowed; it only settles anew whether the shim is the
    // default.
    sqlite3_vfs_register(&shim, makeDefault ? 1 : 0);
}

void arm(Action action, int64_t nth) {
    // Disarmed first and armed last, so an operation running in between cannot trigger on a mix of
    // old and new values.
    armedAction = int(Action::None);
    counter = 0;
    hasFired = false;
    target = nth;
    armedAction = int(action);
}

int64_t operations() { return counter.load(); }

bool fired() { return hasFired.load(); }

}  // namespace faultvfs
