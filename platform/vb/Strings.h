#pragma once
// VB's string functions over QString. Positions are 1-based as in VB; a negative length or a
// start before 1 raises error 5.
#include <QString>
#include <QStringList>

namespace vb {

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };  // text compare ignores case

QString Trim(const QString& s);  // blanks only, not tabs
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
int Len(const QString& s);

QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start);  // to the end
QString Mid(const QString& s, int start, int length);

// The position of `find` in `s` from `start`, 0 when absent; an empty `find` gives `start`.
int InStr(int start, const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
int InStr(const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
// The position of the last `find` ending at or before `start` (-1: the whole text).
int InStrRev(const QString& s, const QString& find, int start = -1, CompareMethod compare = vbBinaryCompare);

// As VB: the result begins at `start` (the text before it is dropped); count -1 replaces all.
QString Replace(const QString& s, const QString& find, const QString& replacement, int start = 1,
                int count = -1, CompareMethod compare = vbBinaryCompare);
// An empty text gives no items; an empty delimiter gives the whole text as one item; limit -1: all.
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "), int limit = -1,
                  CompareMethod compare = vbBinaryCompare);
QString Join(const QStringList& items, const QString& delimiter = QStringLiteral(" "));

QString Chr(int code);      // 0..255 in the Windows Latin-1 code page
int Asc(const QString& s);  // of the first character; error 5 on an empty text
QString ChrW(int code);     // -32768..65535
int AscW(const QString& s);
QString Space(int count);
QString String(int count, QChar c);
QString String(int count, const QString& s);  // the first character of s
// -1, 0 or 1 as a sorts before, with or after b.
int StrComp(const QString& a, const QString& b, CompareMethod compare = vbBinaryCompare);

}  // namespace vb
