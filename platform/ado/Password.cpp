/*
 * Turns passwords into Argon2id strings and checks them against stored rows, choosing the
 * algorithm by the prefix of the stored hash and not by a separate flag. Each entry point that
 * touches libsodium goes through ready() first. Real and dummy Argon2id checks share
 * verifyArgon2id, so both do the same work, and an atomic counter shared by the process records
 * them.
 */
#include "platform/ado/Password.h"

#include <sodium.h>

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <atomic>
#include <stdexcept>

namespace ado::password {
namespace {

constexpr auto kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto kMem = crypto_pwhash_MEMLIMIT_INTERACTIVE;

std::atomic<quint64> g_derivations{0};

// The static initialiser runs once even with concurrent callers; a failure is remembered and
// throws on each later call.
void ready() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium could not be initialised");
}

bool isArgon2id(const QByteArray& hash) { return hash.startsWith(crypto_pwhash_STRPREFIX); }

QByteArray base64(const unsigned char* bytes, size_t n) {
    // The encoded length counts the terminating NUL, so the buffer fits sodium_bin2base64 exactly.
    QByteArray out(qsizetype(sodium_base64_ENCODED_LEN(n, sodium_base64_VARIANT_ORIGINAL_NO_PADDING)),
                   Qt::Uninitialized);
    sodium_bin2base64(out.data(), size_t(out.size()), bytes, n, sodium_base64_VARIANT_ORIGINAL_NO_PADDING);
    out.chop(1);  // the terminating NUL
    return out;
}

// An Argon2id string with the current limits over a random salt and a random key: verifying any
// password against it runs the whole derivation and fails.
QByteArray unmatchable() {
    unsigned char salt[crypto_pwhash_SALTBYTES], key[32];
    randombytes_buf(salt, sizeof salt);
    randombytes_buf(key, sizeof key);
    // The m= field is in KiB while kMem is in bytes: 64 MiB is written as 65536.
    return QByteArray(crypto_pwhash_STRPREFIX) + "v=19$m=" + QByteArray::number(quint64(kMem / 1024)) +
           ",t=" + QByteArray::number(quint64(kOps)) + ",p=1$" + base64(salt, sizeof salt) + '$' +
           base64(key, sizeof key);
}

bool verifyArgon2id(const QByteArray& password, const QByteArray& encoded) {
    ++g_derivations;
    const QByteArray text = encoded.left(crypto_pwhash_STRBYTES - 1);  // NUL-terminated below
    return crypto_pwhash_str_verify(text.constData(), password.constData(),
                                    static_cast<unsigned long long>(password.size())) == 0;
}

}  // namespace

Stored hash(const QByteArray& password) {
    ready();
    ++g_derivations;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), static_cast<unsigned long long>(password.size()), kOps,
                          kMem) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return {{}, QByteArray(out), 0};
}

bool verify(const QByteArray& password, const Stored& stored) {
    ready();
    if (isArgon2id(stored.hash)) return verifyArgon2id(password, stored.hash);
    ++g_derivations;
    // An empty hash must stop here: comparing zero bytes would succeed for any password.
    if (stored.hash.isEmpty() || stored.iterations <= 0) return false;
    // The key is derived at the stored hash's length, so both buffers compared below have equal
    // size.
    const QByteArray derived = QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password, stored.salt, stored.iterations, quint64(stored.hash.size()));
    return sodium_memcmp(derived.constData(), stored.hash.constData(), size_t(derived.size())) == 0;
}

void verifyNothing(const QByteArray& password) {
    ready();
    // Built once per process, so later calls pay only for the verification.
    static const QByteArray nothing = unmatchable();
    verifyArgon2id(password, nothing);
}

bool needsUpgrade(const Stored& stored) {
    ready();
    if (!isArgon2id(stored.hash)) return true;
    const QByteArray text = stored.hash.left(crypto_pwhash_STRBYTES - 1);
    // Nonzero covers both differing limits and a string libsodium can't parse.
    return crypto_pwhash_str_needs_rehash(text.constData(), kOps, kMem) != 0;
}

quint64 derivations() { return g_derivations.load(); }

}  // namespace ado::password
