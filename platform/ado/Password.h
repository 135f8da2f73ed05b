#pragma once
// The server's log-in hashes. New and changed log-ins are stored as libsodium's Argon2id string
// (interactive limits), salt and parameters inside it; rows written before it carry a PBKDF2-SHA256
// hash with its own salt and iteration count, still verified and replaced at the next good log-in.
#include <QByteArray>

namespace ado::password {

// A stored SQL log-in: `hash` is the Argon2id string, or a PBKDF2 key with `salt` and `iterations`.
struct Stored {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

// The row to store for a new or changed password.
Stored hash(const QByteArray& password);

// Whether `password` is the stored one.
bool verify(const QByteArray& password, const Stored& stored);

// Spends what verifying against a stored row costs and matches nothing: the path for a user
// without an SQL log-in, so a wrong name takes as long as a wrong password.
void verifyNothing(const QByteArray& password);

// Whether the row is older than the current hash (PBKDF2, or Argon2id with lower limits).
bool needsUpgrade(const Stored& stored);

// The slow derivations this process has run (verifies and hashes), for the tests.
quint64 derivations();

}  // namespace ado::password
