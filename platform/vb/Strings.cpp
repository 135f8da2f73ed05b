/*
 * Maps VB's 1-based string positions onto QString's 0-based indexes, with range checks that raise
 * errInvalidCall. The searches add 1 to the index Qt finds, which also turns its -1 for no match
 * into VB's 0. No function changes its arguments or keeps state between calls, and each one that
 * takes a compare method passes it to Qt through the same mapping.
 */
#include "platform/vb/Strings.h"

#include "platform/vb/Error.h"

namespace vb {
namespace {

Qt::CaseSensitivity sensitivity(CompareMethod compare) {
    return compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// QString's left, right and mid take a negative length as everything available, so it has to be
// stopped before the call.
void checkLength(int length) {
    if (length < 0) raise(errInvalidCall);
}

// Windows-1252 characters 128..159; the unassigned ones keep their code.
const char16_t kWindows1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

QString UCase(const QString& s) { return s.toUpper(); }
QString LCase(const QString& s) { return s.toLower(); }
int Len(const QString& s) { return static_cast<int>(s.size()); }

QString Left(const QString& s, int length) {
    checkLength(length);
    return s.left(length);
}

QString Right(const QString& s, int length) {
    checkLength(length);
    return s.right(length);
}

QString Mid(const QString& s, int start) {
    if (start < 1) raise(errInvalidCall);
    return s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length) {
    if (start < 1) raise(errInvalidCall);
    checkLength(length);
    if (start > s.size()) return {};
    return s.mid(start - 1, length);
}

int InStr(int start, const QString& s, const QString& find, CompareMethod compare) {
    if (start < 1) raise(errInvalidCall);
    // Tested before the empty find, so an empty s gives 0 even when find is empty too.
    if (start > s.size()) return 0;
    if (find.isEmpty()) return start;
    return static_cast<int>(s.indexOf(find, start - 1, sensitivity(compare)) + 1);
}

int InStr(const QString& s, const QString& find, CompareMethod compare) { return InStr(1, s, find, compare); }

int InStrRev(const QString& s, const QString& find, int start, CompareMethod compare) {
    if (start == 0 || start < -1) raise(errInvalidCall);
    const int end = start == -1 ? static_cast<int>(s.size()) : start;
    if (end > s.size()) return 0;
    if (find.isEmpty()) return end;
    // Without this, from would be negative, and lastIndexOf counts a negative start back from the
    // end of the text.
    if (find.size() > end) return 0;
    // The last index where a match still ends by end: for "bc" in "abcabc" with start 5, from is
    // 3, so the match at index 4 is passed over and the result is 2.
    const qsizetype from = end - find.size();
    return static_cast<int>(s.lastIndexOf(find, from, sensitivity(compare)) + 1);
}

QString Replace(const QString& s, const QString& find, const QString& replacement, int start, int count,
                CompareMethod compare) {
    if (start < 1 || count < -1) raise(errInvalidCall);
    const QString rest = s.mid(start - 1);
    if (find.isEmpty() || count == 0) return rest;
    QString out;
    qsizetype from = 0;
    int done = 0;
    while (count == -1 || done < count) {
        const qsizetype at = rest.indexOf(find, from, sensitivity(compare));
        if (at < 0) break;
        out += rest.mid(from, at - from);
        out += replacement;
        // The search resumes behind the match in rest and doesn't look at out, so a replacement
        // that itself contains find isn't replaced again.
        from = at + find.size();
        ++done;
    }
    out += rest.mid(from);
    return out;
}

QStringList Split(const QString& s, const QString& delimiter, int limit, CompareMethod compare) {
    if (limit < -1) raise(errInvalidCall);
    if (s.isEmpty() || limit == 0) return {};
    if (delimiter.isEmpty()) return {s};
    QStringList items;
    qsizetype from = 0;
    // Stops one item short of limit, leaving the unsplit remainder as the last item: "a,b,c" with
    // limit 2 gives "a" and "b,c".
    while (limit == -1 || items.size() < limit - 1) {
        const qsizetype at = s.indexOf(delimiter, from, sensitivity(compare));
        if (at < 0) break;
        items << s.mid(from, at - from);
        from = at + delimiter.size();
    }
    items << s.mid(from);
    return items;
}

QString Join(const QStringList& items, const QString& delimiter) { return items.join(delimiter); }

QString Chr(int code) {
    if (code < 0 || code > 255) raise(errInvalidCall);
    if (code >= 0x80 && code < 0xA0) return QString(QChar(kWindows1252[code - 0x80]));
    return QString(QChar(static_cast<char16_t>(code)));
}

int Asc(const QString& s) {
    if (s.isEmpty()) raise(errInvalidCall);
    const char16_t c = s[0].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    // The index in the table gives the code back: 0x20AC at index 0 returns 128. Unassigned codes
    // such as 0x81 stand for themselves in the table and are found here as well.
    for (int i = 0; i < 32; ++i)
        if (kWindows1252[i] == c) return 0x80 + i;
    return u'?';  // no character of the code page
}

QString ChrW(int code) {
    if (code < -32768 || code > 65535) raise(errInvalidCall);
    // Negative codes name the upper half of the 16-bit range: -1 becomes 65535 and -32768 becomes
    // 32768.
    return QString(QChar(static_cast<char16_t>(code < 0 ? code + 65536 : code)));
}

int AscW(const QString& s) {
    if (s.isEmpty()) raise(errInvalidCall);
    return s[0].unicode();
}

QString Space(int count) {
    checkLength(count);
    return QString(count, u' ');
}

QString String(int count, QChar c) {
    checkLength(count);
    return QString(count, c);
}

QString String(int count, const QString& s) {
    if (s.isEmpty()) raise(errInvalidCall);
    return String(count, s[0]);
}

int StrComp(const QString& a, const QString& b, CompareMethod compare) {
    const int r = QString::compare(a, b, sensitivity(compare));
    // QString::compare promises only the sign of its result, so it is reduced to exactly -1, 0 or
    // 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace vb
