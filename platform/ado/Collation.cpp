#include "platform/ado/Collation.h"

#include <sqlite3.h>

namespace ado {
namespace {

int trimmedLength(const char* s, int n) {
    while (n > 0 && s[n - 1] == ' ') --n;
    return n;
}

bool isAscii(const char* s, int n) {
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

int foldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

int compareBytes(const char* a, int na, const char* b, int nb) {
    na = trimmedLength(a, na);
    nb = trimmedLength(b, nb);
    if (isAscii(a, na) && isAscii(b, nb)) {
        const int n = na < nb ? na : nb;
        for (int i = 0; i < n; ++i) {
            const int d =
                foldAscii(static_cast<unsigned char>(a[i])) - foldAscii(static_cast<unsigned char>(b[i]));
            if (d != 0) return d;
        }
        return na - nb;
    }
    return QString::fromUtf8(a, na).toCaseFolded().compare(QString::fromUtf8(b, nb).toCaseFolded());
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return compareBytes(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

}  // namespace

int compareSqlServer(const QString& a, const QString& b) {
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compareBytes(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

void registerCollation(sqlite3* db) {
    sqlite3_create_collation(db, "SQLSERVER", SQLITE_UTF8, nullptr, &collate);
}

}  // namespace ado
