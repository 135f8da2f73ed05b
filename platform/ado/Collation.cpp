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

int full(const char* a, int na, const char* b, int nb) {
    return QString::fromUtf8(a, na).toCaseFolded().compare(QString::fromUtf8(b, nb).toCaseFolded());
}

// One pass while both texts are ASCII (every key the component uses); a text with other
// characters is compared case-folded as a whole. Before the first non-ASCII byte the two ways
// give the same sign, so the order stays total.
int compareBytes(const char* a, int na, const char* b, int nb) {
    na = trimmedLength(a, na);
    nb = trimmedLength(b, nb);
    const int n = na < nb ? na : nb;
    int i = 0;
    for (; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80) break;
        if (const int d = foldAscii(x) - foldAscii(y)) return d;
    }
    if (i == n && isAscii(a + i, na - i) && isAscii(b + i, nb - i)) return na - nb;
    return full(a, na, b, nb);
}

int collate(void*, int na, const void* a, int nb, const void* b) {
    return compareBytes(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

QString argText(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// name_starts(text, typed): whether text begins with what the user typed, taken literally ("%" and
// "_" are characters) and case-folded in every script. NULL when either is NULL.
void nameStarts(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const bool starts = argText(argv[0]).toCaseFolded().startsWith(argText(argv[1]).toCaseFolded());
    sqlite3_result_int(ctx, starts ? 1 : 0);
}

}  // namespace

int compareSqlServer(const QString& a, const QString& b) {
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compareBytes(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

void registerCollation(sqlite3* db) {
    sqlite3_create_collation(db, "SQLSERVER", SQLITE_UTF8, nullptr, &collate);
    sqlite3_create_function(db, "name_starts", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &nameStarts,
                            nullptr, nullptr);
}

}  // namespace ado
