/*
 * Rewrites a T-SQL statement into SQLite's dialect by cutting it into tokens, editing the token
 * list and joining the texts again. tokenize drops nothing, so whatever the passes leave alone
 * comes out as it went in, blanks and comments included. Literals, quoted names and comments are
 * single tokens of their own kind, which keeps keyword and punctuation tests from matching inside
 * them. The passes share one vector and run in a fixed order in rewriteTSql; some of them erase or
 * insert tokens, so an index is good only within its pass.
 */
#include "platform/ado/Dialect.h"

#include <vector>

namespace ado {
namespace {

enum class Kind { Space, Comment, String, Bracket, Quoted, Ident, Number, Punct };

struct Token {
    Kind kind;
    QString text;
};

// Digits count here only inside a word, since tokenize tests for a number first: 2x becomes the
// number 2 and the word x.
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$'; }

// Reads up to the closing `close`, a doubled one standing for itself.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar close) {
    // i stands on the opening mark. The result is the index after the closing one, or the text's
    // end when the mark is never closed; 'it''s' is passed over as one literal.
    ++i;
    while (i < s.size()) {
        if (s[i] == close) {
            if (i + 1 < s.size() && s[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        Kind kind = Kind::Punct;
        if (c.isSpace()) {
            while (j < s.size() && s[j].isSpace()) ++j;
            kind = Kind::Space;
        } else if (c == u'-' && j < s.size() && s[j] == u'-') {
            while (j < s.size() && s[j] != u'\n') ++j;
            kind = Kind::Comment;
        } else if (c == u'/' && j < s.size() && s[j] == u'*') {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), j + 1);
            j = end < 0 ? s.size() : end + 2;
            kind = Kind::Comment;
        } else if (c == u'\'') {
            j = skipQuoted(s, i, u'\'');
            kind = Kind::String;
        } else if (c == u'"') {
            j = skipQuoted(s, i, u'"');
            kind = Kind::Quoted;
        } else if (c == u'[') {
            j = skipQuoted(s, i, u']');
            kind = Kind::Bracket;
        } else if (c.isDigit()) {
            while (j < s.size() && (s[j].isDigit() || s[j] == u'.')) ++j;
            kind = Kind::Number;
        } else if (isIdentChar(c)) {
            while (j < s.size() && isIdentChar(s[j])) ++j;
            kind = Kind::Ident;
        }
        out.push_back({kind, s.mid(i, j - i)});
        i = j;
    }
    return out;
}

bool isCode(const Token& t) { return t.kind != Kind::Space && t.kind != Kind::Comment; }
// Bracketed and quoted names have other kinds, so [top] is never taken for the keyword.
bool isWord(const Token& t, const char* w) {
    return t.kind == Kind::Ident && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}
bool isPunct(const Token& t, const char* p) { return t.kind == Kind::Punct && t.text == QLatin1String(p); }
bool isName(const Token& t) {
    return t.kind == Kind::Ident || t.kind == Kind::Bracket || t.kind == Kind::Quoted;
}

// db..t and db.dbo.t -> db.t, LABORATORY -> main.
void rewriteNames(std::vector<Token>& t) {
    // The parts must be adjacent tokens. In db..t one token is dropped, the second dot; in
    // db.dbo.t two, dbo and the dot after it. Both leave db.t. A name of only two parts is left
    // alone.
    for (size_t i = 0; i + 3 < t.size(); ++i) {
        if (!isName(t[i]) || !isPunct(t[i + 1], ".")) continue;
        size_t drop = 0;
        if (isPunct(t[i + 2], ".") && isName(t[i + 3])) {
            drop = 1;
        } else if (i + 4 < t.size() &&
                   (isWord(t[i + 2], "dbo") ||
                    t[i + 2].text.compare(QLatin1String("[dbo]"), Qt::CaseInsensitive) == 0) &&
                   isPunct(t[i + 3], ".") && isName(t[i + 4])) {
            drop = 2;
        }
        if (drop == 0) continue;
        if (isWord(t[i], "LABORATORY")) t[i].text = QStringLiteral("main");
        t.erase(t.begin() + long(i) + 2, t.begin() + long(i) + 2 + long(drop));
    }
}

size_t nextCode(const std::vector<Token>& t, size_t i) {
    while (i < t.size() && !isCode(t[i])) ++i;
    return i;
}

void rewriteFunctions(std::vector<Token>& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Kind::Ident) continue;
        const size_t open = nextCode(t, i + 1);
        if (open >= t.size() || !isPunct(t[open], "(")) continue;
        if (isWord(t[i], "ISNULL")) {
            t[i].text = QStringLiteral("ifnull");
        } else if (isWord(t[i], "getdate")) {
            const size_t close = nextCode(t, open + 1);
            if (close < t.size() && isPunct(t[close], ")")) {
                // Stays a single Ident token, so rewriteConcat sees a name and not the literals
                // inside, and getdate() + 1 keeps its plus.
                t[i].text = QStringLiteral("datetime('now','localtime')");
                t.erase(t.begin() + long(i) + 1, t.begin() + long(close) + 1);
            }
        }
    }
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n, at the end of that select (its
// closing parenthesis or the statement's end).
void rewriteTop(std::vector<Token>& t) {
    struct Pending {
        // Parenthesis depth of the SELECT whose limit is waiting; flush matches it to the place
        // where that select ends.
        int depth;
        QString limit;
    };
    std::vector<Pending> pending;
    int depth = 0;
    auto flush = [&](size_t at, int d) {
        while (!pending.empty() && pending.back().depth == d) {
            t.insert(t.begin() + long(at),
                     Token{Kind::Punct, QStringLiteral(" LIMIT ") + pending.back().limit});
            pending.pop_back();
        }
    };
    for (size_t i = 0; i < t.size(); ++i) {
        if (isPunct(t[i], "(")) {
            ++depth;
        } else if (isPunct(t[i], ")")) {
            flush(i, depth);  // the inserted tokens sit before ")"
            while (i < t.size() && !isPunct(t[i], ")")) ++i;
            --depth;
        } else if (isPunct(t[i], ";")) {
            flush(i, depth);
            while (i < t.size() && !isPunct(t[i], ";")) ++i;
        } else if (isWord(t[i], "SELECT")) {
            size_t k = nextCode(t, i + 1);
            if (k < t.size() && (isWord(t[k], "DISTINCT") || isWord(t[k], "ALL"))) k = nextCode(t, k + 1);
            if (k >= t.size() || !isWord(t[k], "TOP")) continue;
            const size_t n = nextCode(t, k + 1);
            // Only a plain number after TOP is moved; TOP (5) or TOP @n stays as written.
            if (n >= t.size() || t[n].kind != Kind::Number) continue;
            pending.push_back({depth, t[n].text});
            size_t end = n + 1;
            if (end < t.size() && t[end].kind == Kind::Space) ++end;
            t.erase(t.begin() + long(k), t.begin() + long(end));
        }
    }
    // The statement's end, before trailing blanks.
    size_t at = t.size();
    while (at > 0 && !isCode(t[at - 1])) --at;
    flush(at, 0);
}

// '+' between strings: within a run of operands joined by '+', one string literal makes every
// '+' of the run a concatenation.
void rewriteConcat(std::vector<Token>& t, size_t begin, size_t end);

// Counts from the opening parenthesis at open; an unclosed one gives end, so the caller treats the
// rest of the range as inside.
size_t matchingClose(const std::vector<Token>& t, size_t open, size_t end) {
    int depth = 0;
    for (size_t i = open; i < end; ++i) {
        if (isPunct(t[i], "(")) ++depth;
        if (isPunct(t[i], ")") && --depth == 0) return i;
    }
    return end;
}

void rewriteConcat(std::vector<Token>& t, size_t begin, size_t end) {
    size_t i = begin;
    // Positions of the current run's plus signs. Only texts change, never the number of tokens, so
    // they stay valid through the recursive calls.
    std::vector<size_t> pluses;
    bool hasString = false;
    auto endRun = [&]() {
        if (hasString)
            for (size_t p : pluses) t[p].text = QStringLiteral("||");
        pluses.clear();
        hasString = false;
    };
    while (i < end) {
        i = nextCode(t, i);
        if (i >= end) break;
        // One operand: a literal, a (dotted) name with an optional call, or a parenthesised group.
        bool operand = false;
        if (t[i].kind == Kind::String) {
            hasString = true;
            operand = true;
            ++i;
        } else if (t[i].kind == Kind::Number) {
            operand = true;
            ++i;
        } else if (isName(t[i]) || isPunct(t[i], "(")) {
            operand = true;
            while (i < end && isName(t[i])) {
                ++i;
                if (i < end && isPunct(t[i], ".")) ++i;
            }
            const size_t open = nextCode(t, i);
            // A call's arguments or a group form runs of their own: in 1 + len('a' + x) only the
            // inner plus becomes ||.
            if (open < end && isPunct(t[open], "(")) {
                const size_t close = matchingClose(t, open, end);
                rewriteConcat(t, open + 1, close);
                i = close < end ? close + 1 : end;
            }
        }
        const size_t next = nextCode(t, i);
        if (operand && next < end && isPunct(t[next], "+")) {
            pluses.push_back(next);
            i = next + 1;
            continue;
        }
        endRun();
        // Something that is no operand, such as a comma or an operator, must be stepped over here
        // or the loop would not advance.
        if (!operand) ++i;
    }
    endRun();
}

}  // namespace

QString rewriteTSql(const QString& sql) {
    std::vector<Token> t = tokenize(sql);
    rewriteNames(t);
    rewriteFunctions(t);
    rewriteTop(t);
    rewriteConcat(t, 0, t.size());
    QString out;
    out.reserve(sql.size() + 16);
    for (const auto& tok : t) out += tok.text;
    return out;
}

}  // namespace ado
