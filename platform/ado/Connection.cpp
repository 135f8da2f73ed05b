/*
 * Opens and closes the session behind a connection and routes each command text to the right call
 * on it. A connection string is split into pairs, turned into settings and used to create the
 * session, whose presence is what makes the connection open. Execute first tries to read a text as
 * a procedure call; a text that is not one is rewritten to SQLite's dialect and run as a
 * statement. Transactions, statements and procedure calls are recorded in the trace before they
 * run, so a failing one still shows there.
 */
#include "platform/ado/Connection.h"

#include <QHash>
#include <QRegularExpression>

#include "platform/ado/Dialect.h"
#include "platform/ado/Engine.h"
#include "platform/ado/Trace.h"
#include "platform/vb/Error.h"

namespace ado {

// Shared by all copies of a Connection, so closing one closes them all. A null session means
// closed; Close resets only that, and the string, the rewritten texts and the timeout carry over
// to the next Open.
struct Connection::Data {
    QString connectionString;
    std::unique_ptr<detail::Session> session;
    QHash<QString, QString> sqliteTexts;  // ad hoc texts as sent -> their SQLite form
    int commandTimeout = 30;
};

namespace {

// One "key=value" of a connection string, with where it lies in the text.
struct Pair {
    QString key;  // trimmed, as written
    QString value;
    qsizetype begin = 0, end = 0;  // the pair's text, without its ";"
};

// Splits a connection string as OLE DB reads it: a value may be enclosed in double or single
// quotes (the enclosing quote doubled inside it), which keeps its ";" and blanks; an unquoted
// value runs to the next ";" and is trimmed.
QList<Pair> splitPairs(const QString& text) {
    // For example, Password="a;b";Database=X gives the values a;b and X, because the ";" inside
    // the quotes does not end the first pair.
    QList<Pair> out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        Pair p;
        p.begin = i;
        const qsizetype eq = text.indexOf(u'=', i);
        const qsizetype semi = text.indexOf(u';', i);
        // When the next ";" comes before the next "=", the piece has no value: in "a;b=c" the scan
        // restarts at "b". Without this check the key would be read as "a;b".
        if (eq < 0 || (semi >= 0 && semi < eq)) {  // a piece without "=": skipped
            i = semi < 0 ? n : semi + 1;
            continue;
        }
        p.key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && text[i].isSpace()) ++i;
        if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
            const QChar quote = text[i++];
            while (i < n) {
                if (text[i] == quote) {
                    // A doubled quote stands for one quote character and the value goes on; a
                    // single one ends it. A value whose quote is never closed runs to the end of
                    // the text.
                    if (i + 1 < n && text[i + 1] == quote) {
                        p.value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                p.value += text[i++];
            }
            while (i < n && text[i] != u';') ++i;  // blanks after the closing quote
        } else {
            const qsizetype stop = text.indexOf(u';', i);
            p.value = text.mid(i, (stop < 0 ? n : stop) - i).trimmed();
            i = stop < 0 ? n : stop;
        }
        // The end is taken before the ";" is stepped over, so withoutPassword can cut the pair out
        // of the text and join the pieces with its own separators.
        p.end = i;
        out << p;
        if (i < n) ++i;  // the ";"
    }
    return out;
}

bool isTrue(const QString& v) {
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
           v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// The connection string as ADO keeps it after an open without Persist Security Info: no password.
QString withoutPassword(const QString& text) {
    // The pairs are copied from the original text rather than rebuilt from key and value, which
    // keeps their quoting as written. "User ID=x;Password =y;Data Source=d" becomes "User
    // ID=x;Data Source=d"; the blank after "Password" does not matter because keys are trimmed.
    QStringList kept;
    for (const Pair& p : splitPairs(text)) {
        if (p.key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0 ||
            p.key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0)
            continue;
        kept << text.mid(p.begin, p.end - p.begin);
    }
    return kept.join(QLatin1Char(';'));
}

// Words that begin an SQL statement; any other first word names a procedure, as SQL Server reads
// a batch that starts with a name.
bool isStatementKeyword(QStringView word) {
    static const QLatin1String words[] = {
        QLatin1String("select"),    QLatin1String("insert"),  QLatin1String("update"),
        QLatin1String("delete"),    QLatin1String("with"),    QLatin1String("create"),
        QLatin1String("drop"),      QLatin1String("alter"),   QLatin1String("pragma"),
        QLatin1String("replace"),   QLatin1String("begin"),   QLatin1String("commit"),
        QLatin1String("rollback"),  QLatin1String("values"),  QLatin1String("explain"),
        QLatin1String("savepoint"), QLatin1String("release"), QLatin1String("vacuum"),
        QLatin1String("analyze"),   QLatin1String("reindex"), QLatin1String("attach"),
        QLatin1String("detach"),    QLatin1String("set"),     QLatin1String("declare")};
    for (const QLatin1String& w : words)
        if (word.compare(w, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The leading letters and underscores of a text (after leading blanks).
QStringView firstWord(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    const qsizetype start = i;
    while (i < text.size() && text[i] < QChar(0x80) && (text[i].isLetter() || text[i] == u'_')) ++i;
    return QStringView(text).mid(start, i - start);
}

struct ProcedureCall {
    QString name;
    QList<com::Variant> args;
};

// Splits argument texts at top-level commas, keeping quoted texts whole.
QStringList splitArguments(const QString& s) {
    QStringList out;
    QString cur;
    bool inQuote = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A doubled quote inside a text flips the flag twice and so leaves it as it was. Thus
        // "'a,b', 2" splits into 'a,b' and 2.
        if (c == u'\'') inQuote = !inQuote;
        if (c == u',' && !inQuote) {
            out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A blank text gives an empty list, which parseCall takes to mean that no arguments were
    // written. After a trailing comma an empty last part is kept, and argumentValue then rejects
    // it.
    if (!cur.trimmed().isEmpty() || !out.isEmpty()) out << cur.trimmed();
    return out;
}

// Turns one written argument into a value. Only a "?" advances next, so literals and placeholders
// can be mixed: "1, ?, 'x', ?" with parameters A and B gives 1, A, x, B.
com::Variant argumentValue(const QString& text, const QList<com::Variant>& params, qsizetype& next) {
    QString t = text;
    static const QRegularExpression named(QStringLiteral(R"(^@\w+\s*=\s*)"));
    t.remove(named);  // "@Name = value": the value, by position
    if (t == QLatin1String("?")) {
        if (next >= params.size())
            detail::raiseProvider(QStringLiteral("No value given for one or more required parameters."),
                                  -2147217904);
        return params[next++];
    }
    if (t.startsWith(QLatin1String("N'"), Qt::CaseInsensitive)) t.remove(0, 1);
    // Quoted texts are settled before null and numbers are tried, so 'null' and '12' stay strings.
    // Doubled quotes inside are halved: 'it''s' becomes it's.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\'')))
        return t.mid(1, t.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) return com::Null;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    // A whole number outside the 32-bit range falls through to the double below: 3000000000 is
    // passed as a double.
    if (ok && n >= INT32_MIN && n <= INT32_MAX) return int32_t(n);
    const double d = t.toDouble(&ok);
    if (ok) return d;
    detail::raiseProvider(QStringLiteral("Incorrect syntax near '%1'.").arg(t));
}

// A procedure call text: "exec name args", "{call name(args)}", "name args", or a bare name with
// adCmdStoredProc. Arguments are literals or "?" (filled from params); with none written, the
// parameters are the arguments.
std::optional<ProcedureCall> parseCall(const QString& text, int options, const QList<com::Variant>& params) {
    // Most texts are statements: known by their first word without further parsing.
    if (options != adCmdStoredProc && isStatementKeyword(firstWord(text))) return std::nullopt;
    QString t = text.trimmed();
    while (t.endsWith(QLatin1Char(';'))) t.chop(1);
    ProcedureCall call;
    QString argText;
    static const QRegularExpression odbc(
        QStringLiteral(R"(^\{\s*call\s+([^\s(}]+)\s*(?:\((.*)\))?\s*\}$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression exec(QStringLiteral(R"(^exec(?:ute)?\s+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (options == adCmdStoredProc) {
        // The whole text is the name here; argText stays empty, so the parameters become the
        // arguments.
        call.name = t;
    } else if (const auto m = odbc.match(t); m.hasMatch()) {
        call.name = m.captured(1);
        argText = m.captured(2);
    } else {
        // The pattern needs a blank after the keyword, so a procedure named execute_all keeps its
        // full name.
        if (const auto e = exec.match(t); e.hasMatch()) {
            t = t.mid(e.capturedLength(0));
        } else {
            // A text opening with a parenthesis, such as "(select 1)", has an empty first word and
            // gets past the keyword test; it is still a statement.
            if (t.startsWith(QLatin1Char('('))) return std::nullopt;
        }
        // Any white space ends the name, a line break included, so the arguments may start on the
        // next line.
        const qsizetype space = t.indexOf(QRegularExpression(QStringLiteral(R"(\s)")));
        call.name = space < 0 ? t : t.left(space);
        argText = space < 0 ? QString() : t.mid(space + 1).trimmed();
    }
    const QStringList parts = splitArguments(argText);
    if (parts.isEmpty()) {
        call.args = params;
    } else {
        qsizetype next = 0;
        for (const QString& p : parts) call.args << argumentValue(p, params, next);
    }
    return call;
}

}  // namespace

// Unknown keys are ignored, and when a key or its synonym appears twice the later value wins.
ConnectionSettings parseConnectionString(const QString& text) {
    ConnectionSettings s;
    for (const Pair& p : splitPairs(text)) {
        const QString key = p.key.toLower();
        const QString& value = p.value;
        if (key == QLatin1String("provider"))
            s.provider = value;
        else if (key == QLatin1String("user id") || key == QLatin1String("uid"))
            s.user = value;
        else if (key == QLatin1String("password") || key == QLatin1String("pwd"))
            s.password = value;
        else if (key == QLatin1String("initial catalog") || key == QLatin1String("database"))
            s.catalog = value;
        else if (key == QLatin1String("data source") || key == QLatin1String("server"))
            s.dataSource = value;
        else if (key == QLatin1String("integrated security") || key == QLatin1String("trusted_connection"))
            s.integratedSecurity =
                value.compare(QLatin1String("SSPI"), Qt::CaseInsensitive) == 0 || isTrue(value);
        else if (key == QLatin1String("persist security info"))
            s.persistSecurityInfo = isTrue(value);
    }
    return s;
}

QString connectionStringValue(const QString& value) {
    // An "=" needs no quoting, since splitPairs ends the key at the first one and leaves later
    // ones in the value.
    const bool plain =
        !value.contains(u';') && !value.contains(u'"') && !value.contains(u'\'') && value.trimmed() == value;
    if (plain) return value;
    if (!value.contains(u'"')) return u'"' + value + u'"';
    if (!value.contains(u'\'')) return u'\'' + value + u'\'';
    // With both kinds of quote present, a"b'c is written as "a""b'c", and splitPairs halves the
    // doubled quote again when reading it.
    return u'"' + QString(value).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

Connection::Connection() : d_(std::make_shared<Data>()) {}

QString Connection::ConnectionString() const { return d_->connectionString; }

void Connection::setConnectionString(const QString& text) {
    if (d_->session) raiseAdo(errObjectOpen, kSourceConnection);
    d_->connectionString = text;
}

void Connection::Open(const QString& connectionString, const QString& user, const QString& password, int) {
    if (d_->session) raiseAdo(errObjectOpen, kSourceConnection);
    const QString text = connectionString.isEmpty() ? d_->connectionString : connectionString;
    ConnectionSettings s = parseConnectionString(text);
    // An explicit user replaces the string's password too, even with an empty one, and turns
    // integrated security off. These credentials go into the settings only, not into the stored
    // string.
    if (!user.isEmpty()) {
        s.user = user;
        s.password = password;
        s.integratedSecurity = false;
    }
    // If the log-in raises, the assignment never happens: the connection stays closed and its
    // stored string is unchanged.
    d_->session = std::make_unique<detail::Session>(s);
    // A new session must be given the timeout, because setCommandTimeout on a closed connection
    // only stores it. The session takes milliseconds, so 30 becomes 30000.
    d_->session->setBusyTimeout(d_->commandTimeout * 1000);
    d_->connectionString = s.persistSecurityInfo ? text : withoutPassword(text);
}

void Connection::Close() {
    if (!d_->session) raiseAdo(errObjectClosed, kSourceConnection);
    d_->session.reset();
}

int Connection::CommandTimeout() const { return d_->commandTimeout; }

void Connection::setCommandTimeout(int seconds) {
    d_->commandTimeout = seconds;
    if (d_->session) d_->session->setBusyTimeout(seconds * 1000);
}

ObjectStateEnum Connection::State() const { return d_->session ? adStateOpen : adStateClosed; }

// Callers fetch the session before they record a trace entry, so a call on a closed connection
// raises without leaving one.
detail::Session& Connection::session() const {
    if (!d_->session) raiseAdo(errConnectionInvalid, kSourceConnection);
    return *d_->session;
}

void Connection::BeginTrans() {
    detail::Session& s = session();
    Trace::record(TraceEntry::Kind::BeginTrans, QStringLiteral("BeginTrans"));
    s.begin();
}

void Connection::CommitTrans() {
    detail::Session& s = session();
    Trace::record(TraceEntry::Kind::CommitTrans, QStringLiteral("CommitTrans"));
    s.commit();
}

void Connection::RollbackTrans() {
    detail::Session& s = session();
    Trace::record(TraceEntry::Kind::RollbackTrans, QStringLiteral("RollbackTrans"));
    s.rollback();
}

Recordset Connection::Execute(const QString& commandText, const QList<com::Variant>& parameters,
                              int options) {
    detail::Session& s = session();
    Recordset rs;
    // Of the options only adCmdStoredProc changes how the text is read. Errors in the written
    // arguments are raised here, before anything is traced or run.
    if (const auto call = parseCall(commandText, options, parameters)) {
        Trace::record(TraceEntry::Kind::Procedure, call->name, call->args);
        rs.openWith(s.call(call->name, call->args));
    } else {
        Trace::record(TraceEntry::Kind::Sql, commandText, parameters);
        // The rewrite is kept per connection, as the prepared statements are.
        auto it = d_->sqliteTexts.constFind(commandText);
        if (it == d_->sqliteTexts.constEnd()) {
            // At 256 distinct texts the whole cache is dropped. This has to come before the
            // insert, whose iterator is used below and would not survive a clear.
            if (d_->sqliteTexts.size() >= 256) d_->sqliteTexts.clear();
            it = d_->sqliteTexts.insert(commandText, rewriteTSql(commandText));
        }
        rs.openWith(s.execute(*it, parameters));
    }
    return rs;
}

QString Connection::integrityCheck() const { return detail::integrityCheck(session().db()); }

}  // namespace ado
