/*
 * Parses the text of a procedure declaration into its name, parameters, result columns and body,
 * and gives native procedures their access to arguments and SQL. Parsing works in two passes:
 * lines are scanned first to find the description, the create line and the "as" line, then the
 * collected header is consumed from left to right by anchored patterns. Errors in the declaration
 * are raised with a line number counted in the source text. The native side prepares a statement
 * for each call, binds the call's arguments by name, and finalizes it on return.
 */
#include "platform/ado/Procedure.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/ado/Engine.h"
#include "platform/vb/Error.h"

namespace ado {
namespace {

[[noreturn]] void syntaxError(const QString& name, int line, const QString& what) {
    detail::raiseProvider(
        QStringLiteral("Procedure %1: syntax error at line %2: %3").arg(name).arg(line).arg(what));
}

std::optional<SqlType> typeNamed(const QString& word) {
    const QString w = word.toLower();
    if (w == QLatin1String("text")) return SqlType::Text;
    if (w == QLatin1String("integer")) return SqlType::Integer;
    if (w == QLatin1String("double")) return SqlType::Double;
    if (w == QLatin1String("datetime")) return SqlType::DateTime;
    if (w == QLatin1String("bit")) return SqlType::Bit;
    return std::nullopt;
}

// Expects text already matched by the parameter pattern. Quotes are stripped and doubled ones
// halved, so 'it''s' becomes it's. A decimal point makes a Double even for 2.0; a whole number
// stays a 32-bit integer when it fits, so 5 is an integer while 3000000000 becomes a Double.
com::Variant literal(const QString& text) {
    if (text.startsWith(QLatin1Char('\'')))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return com::Null;
    if (text.contains(QLatin1Char('.'))) return text.toDouble();
    const qlonglong v = text.toLongLong();
    if (v >= INT32_MIN && v <= INT32_MAX) return int32_t(v);
    return double(v);
}

}  // namespace

// Keeps what follows the last dot, then drops one pair of brackets: "dbo.[GetItem]" gives
// "GetItem". Letter case is kept.
QString procedureBaseName(const QString& calledName) {
    QString name = calledName.trimmed();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name = name.mid(dot + 1);
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return name;
}

ProcedureDeclaration parseProcedure(const QString& sourceText) {
    ProcedureDeclaration decl;
    const QStringList lines = sourceText.split(QLatin1Char('\n'));
    qsizetype i = 0;
    QStringList description;
    // Only comments ahead of the create line form the description; blank lines among them are
    // dropped. The loop leaves i on the first other line, or past the end when there is none,
    // which the match below turns into a syntax error.
    for (; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.startsWith(QLatin1String("--")))
            description << t.mid(2).trimmed();
        else if (!t.isEmpty())
            break;
    }
    decl.description = description.join(QLatin1Char('\n'));
    static const QRegularExpression createRe(
        QStringLiteral(R"(^\s*create\s+proc(?:edure)?\s+([^\s(]+)(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto cm = i < lines.size() ? createRe.match(lines[i]) : QRegularExpressionMatch();
    if (!cm.hasMatch())
        syntaxError(QStringLiteral("?"), int(i + 1), QStringLiteral("expected \"create procedure <Name>\""));
    decl.name = procedureBaseName(cm.captured(1));
    const int headerLine = int(i + 1);

    // The header runs to the line "as"; the body follows it. A native declaration may have no body.
    QString header = cm.captured(2);
    // Stays -1 when no line consists of "as" alone; the header then takes all remaining lines and
    // the body stays empty.
    qsizetype asLine = -1;
    for (qsizetype j = i + 1; j < lines.size(); ++j) {
        if (lines[j].trimmed().compare(QLatin1String("as"), Qt::CaseInsensitive) == 0) {
            asLine = j;
            break;
        }
        header += QLatin1Char('\n') + lines[j];
    }
    if (asLine >= 0) {
        decl.body = lines.mid(asLine + 1).join(QLatin1Char('\n'));
        decl.bodyLine = int(asLine + 2);
    }

    // The patterns are anchored because each is tried on the text left at the current position.
    // The default is optional: a quoted string, a signed number or null.
    static const QRegularExpression paramRe(
        QStringLiteral(R"(^@(\w+)\s+(\w+)(?:\s*=\s*('(?:[^']|'')*'|[-+]?\d+(?:\.\d+)?|null\b))?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression returnsRe(QStringLiteral(R"(^returns\s*\(([^)]*)\))"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression columnRe(QStringLiteral(R"(^\s*\[?(\w+)\]?\s+(\w+)\s*$)"));
    qsizetype pos = 0;
    auto lineAt = [&](qsizetype p) { return headerLine + int(header.left(p).count(QLatin1Char('\n'))); };
    // Once set, a further parameter or a second returns clause falls through to the syntax error.
    bool sawReturns = false;
    while (true) {
        while (pos < header.size() && (header[pos].isSpace() || header[pos] == QLatin1Char(','))) ++pos;
        if (pos >= header.size()) break;
        if (header.mid(pos, 2) == QLatin1String("--")) {
            while (pos < header.size() && header[pos] != QLatin1Char('\n')) ++pos;
            continue;
        }
        const QString rest = header.mid(pos);
        if (auto m = paramRe.match(rest); m.hasMatch() && !sawReturns) {
            const auto type = typeNamed(m.captured(2));
            if (!type)
                syntaxError(decl.name, lineAt(pos), QStringLiteral("unknown type '%1'").arg(m.captured(2)));
            ProcedureParameter p;
            p.name = m.captured(1);
            p.type = *type;
            // A default of '' still counts, since the captured text includes its quotes.
            if (m.hasCaptured(3) && !m.captured(3).isEmpty()) {
                p.hasDefault = true;
                p.defaultValue = literal(m.captured(3));
            }
            decl.parameters.append(p);
            pos += m.capturedLength(0);
        } else if (auto r = returnsRe.match(rest); r.hasMatch() && !sawReturns) {
            sawReturns = true;
            // Empty parentheses yield one empty part, which fails the column pattern and is
            // reported as a bad column.
            for (const QString& part : r.captured(1).split(QLatin1Char(','))) {
                const auto c = columnRe.match(part);
                const auto type = c.hasMatch() ? typeNamed(c.captured(2)) : std::nullopt;
                if (!type)
                    syntaxError(decl.name, lineAt(pos),
                                QStringLiteral("bad result column '%1'").arg(part.trimmed()));
                decl.returns.append({c.captured(1), *type});
            }
            pos += r.capturedLength(0);
        } else if (asLine < 0 && rest.trimmed().compare(QLatin1String("as"), Qt::CaseInsensitive) == 0) {
            break;
        } else {
            syntaxError(decl.name, lineAt(pos),
                        QStringLiteral("unexpected '%1'").arg(rest.left(rest.indexOf(QLatin1Char(0x0a)))));
        }
    }
    return decl;
}

// Lookup ignores case and one leading @, so "@Id" and "id" find the same argument. A missing name
// raises instead of yielding Null.
com::Variant NativeContext::arg(const QString& name) const {
    QString key = name.toLower();
    if (key.startsWith(QLatin1Char('@'))) key.remove(0, 1);
    const auto it = args_.constFind(key);
    if (it == args_.constEnd())
        detail::raiseProvider(QStringLiteral("Must declare the scalar variable \"@%1\".").arg(name));
    return *it;
}

namespace {

// Owns one prepared statement for the caller's scope; finalizing a null pointer is harmless, so a
// failed prepare needs no special path.
struct Finalizer {
    sqlite3_stmt* st = nullptr;
    ~Finalizer() { sqlite3_finalize(st); }
};

sqlite3_stmt* prepareOne(sqlite3* db, const QString& sql, Finalizer& f) {
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &f.st, nullptr) != SQLITE_OK)
        detail::raiseSqlite(db);
    // SQLite reports success with no statement for blank or comment-only text, so this needs its
    // own check.
    if (!f.st) detail::raiseProvider(QStringLiteral("An empty statement."));
    return f.st;
}

// Works on a copy, leaving the call's arguments unchanged. Names in extra are normalised as in
// arg(), and on a clash the extra value wins.
QMap<QString, com::Variant> merged(const QMap<QString, com::Variant>& args,
                                   const QMap<QString, com::Variant>& extra) {
    QMap<QString, com::Variant> all = args;
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) {
        QString key = it.key().toLower();
        if (key.startsWith(QLatin1Char('@'))) key.remove(0, 1);
        all.insert(key, it.value());
    }
    return all;
}

}  // namespace

Rows NativeContext::query(const QString& sql, const QMap<QString, com::Variant>& extra) const {
    Finalizer f;
    sqlite3_stmt* st = prepareOne(db_, sql, f);
    detail::bindNamed(st, merged(args_, extra));
    // The rows are collected in memory before f finalizes the statement.
    return detail::stepAll(st);
}

int NativeContext::execute(const QString& sql, const QMap<QString, com::Variant>& extra) const {
    Finalizer f;
    sqlite3_stmt* st = prepareOne(db_, sql, f);
    detail::bindNamed(st, merged(args_, extra));
    detail::stepAll(st);
    // Must be read right after the step: SQLite reports the latest INSERT, UPDATE or DELETE on the
    // connection, so another kind of statement leaves the earlier count in place.
    return sqlite3_changes(db_);
}

}  // namespace ado
