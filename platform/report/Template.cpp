/*
 * Finds a template file, parses its line-based text into a TemplateDef, and rewrites the names in
 * its queries. loadTemplate reads the file and supplies loaders for partials and shared tables;
 * the Parser walks the lines, filling the main section or the subreport currently open. Queries
 * are checked as each table is read, but formats and layouts wait until the whole file is known,
 * because they may name things declared further down. The parser's current line and file name
 * double as the position for its error messages, so code that reports elsewhere sets them first.
 * The first error ends the parse through fail(), and no partial definition is returned.
 */
#include "platform/report/Template.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <kainjow/mustache.hpp>

#include "platform/report/Errors.h"

namespace report {

// Ignores case and returns null when nothing matches. The pointer leads into subreports, so it is
// good only while that list stays unchanged.
const SectionDef* TemplateDef::subreport(const QString& name) const {
    for (const SectionDef& s : subreports)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

// ---- Finding the file -------------------------------------------------------------------------

QString resolveTemplatePath(const QString& appFolder, const QString& path) {
    QString name = path;
    const QString folder = QDir::fromNativeSeparators(appFolder);
    QString unified = path;
    // Backslashes are replaced by hand because QDir::fromNativeSeparators converts them only on
    // Windows, and template paths may carry them on other systems too.
    unified.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString folderPrefix = folder;
    while (folderPrefix.endsWith(QLatin1Char('/'))) folderPrefix.chop(1);
    // With folder "/opt/app/" and path "/opt/app\Labels.rpt", the prefix is "/opt/app" and the
    // name becomes "Labels.rpt". The slash added to the prefix keeps "/opt/app2/Labels.rpt" from
    // matching.
    if (!folderPrefix.isEmpty() && unified.startsWith(folderPrefix + QLatin1Char('/')))
        name = unified.mid(folderPrefix.size() + 1);
    else if (unified.startsWith(QLatin1Char('/')) && unified.indexOf(QLatin1Char('/'), 1) < 0)
        name = unified.mid(1);  // "\LabPrint_CS.RPT" with an empty application folder
    else
        name = unified;
    // What remains must be a bare file name: a subfolder, a folder other than the application's,
    // or two dots in a row anywhere in the name is refused.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        fail(errBadFileName, QStringLiteral("Bad file name: %1").arg(path));

    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Readable);
    // An exact match wins wherever it stands in the listing; otherwise the first entry differing
    // only in case is taken. The pointer refers into entries, which outlives the loop.
    const QString* caseless = nullptr;
    for (const QString& entry : entries) {
        if (entry == name) return dir.filePath(entry);
        if (!caseless && entry.compare(name, Qt::CaseInsensitive) == 0) caseless = &entry;
    }
    if (caseless) return dir.filePath(*caseless);
    fail(errFileNotFound, QStringLiteral("File not found: %1").arg(name));
}

// ---- Queries -----------------------------------------------------------------------------------

QString rewriteQuery(const QString& query, const QueryNames& names, QString* unknownName) {
    // One pass from left to right: "@Id" becomes "?" and "$Orders" becomes the text names.table
    // supplies. names.param is called once per use, in query order, so a parameter used twice
    // gives two marks and two calls, which lets a caller line up its bindings. An undeclared name
    // stops the pass with an empty result and is reported with its sign.
    QString out;
    out.reserve(query.size());
    const int n = query.size();
    auto isNameStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    int i = 0;
    while (i < n) {
        const QChar c = query[i];
        // Literals, quoted names and comments are copied as they are.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') ||
            c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < n) {
                if (query[j] == close) {
                    // In 'it''s' the second quote of the pair does not close the literal. Without
                    // this check, an @ or $ later in the same literal could be taken for a name.
                    if (close != QLatin1Char(']') && j + 1 < n && query[j + 1] == close) {
                        j += 2;  // doubled quote inside the literal
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Steps past the closing character; for an unclosed literal j is already n, and the
            // rest of the query is copied.
            j = qMin(j + 1, n);
            out += query.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && query[i + 1] == QLatin1Char('-')) {
            int j = query.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            out += query.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && query[i + 1] == QLatin1Char('*')) {
            int j = query.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += query.mid(i, j - i);
            i = j;
            continue;
        }
        // A sign not followed by a letter or underscore is ordinary text: "$1" passes through
        // unchanged.
        if ((c == QLatin1Char('@') || c == QLatin1Char('$')) && i + 1 < n && isNameStart(query[i + 1])) {
            int j = i + 1;
            while (j < n && isNameChar(query[j])) ++j;
            const QString name = query.mid(i + 1, j - i - 1);
            QString replacement;
            const bool known = c == QLatin1Char('@') ? names.param(name) : names.table(name, replacement);
            if (!known) {
                if (unknownName) *unknownName = query.mid(i, j - i);
                return {};
            }
            out += c == QLatin1Char('@') ? QStringLiteral("?") : replacement;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    // Cleared on success, so a caller can tell an undeclared name from a query that is simply
    // empty.
    if (unknownName) unknownName->clear();
    return out;
}

// ---- The grammar -------------------------------------------------------------------------------

namespace {

// Compiled once: a template's every line is split at its blanks.
const QRegularExpression& blanksRe() {
    static const QRegularExpression re(QStringLiteral("\\s+"));
    return re;
}

const QRegularExpression& nameRe() {
    // Declared names are ASCII only, while the query scan accepts any letter. A query name with an
    // accented letter is therefore read whole and then reported as undeclared.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

// Good for one run() only: the result is moved out at the end. at_ is the zero-based index into
// lines_, and error() reports it as at_ + 1 in fileName_.
class Parser {
public:
    Parser(const QString& text, const QString& fileName, const PartialLoader& loadPartial,
           const PartialLoader& loadTables)
        : fileName_(fileName), loadPartial_(loadPartial), loadTables_(loadTables) {
        lines_ = splitLines(text);
    }

    TemplateDef run() {
        def_.fileName = fileName_;
        def_.baseName = QFileInfo(fileName_).completeBaseName();
        SectionDef* section = &def_.main;
        int subreportLine = 0;
        // at_ is a member because table and layout blocks move it on to their closing line; the
        // loop's increment then steps past that line.
        for (at_ = 0; at_ < lines_.size(); ++at_) {
            const QStringList words = directive();
            if (words.isEmpty()) continue;
            const QString key = words[0].toLower();
            if (key == QLatin1String("parameter")) {
                parameter(*section, words);
            } else if (key == QLatin1String("format")) {
                format(*section, words);
            } else if (key == QLatin1String("table")) {
                table(*section, words);
            } else if (key == QLatin1String("tables")) {
                sharedTables(*section, words);
            } else if (key == QLatin1String("layout")) {
                layout(*section, words);
            } else if (key == QLatin1String("subreport")) {
                if (section != &def_.main) error(QStringLiteral("a subreport cannot hold a subreport"));
                expectWords(words, 2);
                const QString name = checkedName(words[1]);
                if (def_.subreport(name)) error(QStringLiteral("subreport %1 is declared twice").arg(name));
                def_.subreports.push_back(SectionDef{});
                // The pointer stays valid because the list grows only while section points to the
                // main report, so no open subreport can be moved by a later push_back.
                section = &def_.subreports.back();
                section->name = name;
                subreportLine = at_;
            } else if (key == QLatin1String("end") && words.size() == 2 &&
                       words[1].compare(QLatin1String("subreport"), Qt::CaseInsensitive) == 0) {
                if (section == &def_.main) error(QStringLiteral("\"end subreport\" without a subreport"));
                requireLayout(*section, subreportLine);
                section = &def_.main;
            } else if (key == QLatin1String("page")) {
                topLevelOnly(section);
                page(words);
            } else if (key == QLatin1String("margins")) {
                topLevelOnly(section);
                margins(words);
            } else {
                error(QStringLiteral("unknown directive \"%1\"").arg(words[0]));
            }
        }
        if (section != &def_.main) {
            // The error is placed on the line that opened the subreport, since at_ has by now run
            // past the last line.
            at_ = subreportLine;
            error(QStringLiteral("subreport %1 has no \"end subreport\"").arg(section->name));
        }
        // These checks need the whole file: a layout may place a subreport declared below it. The
        // main layout's presence is settled before any layout is scanned.
        checkFormats();
        requireLayout(def_.main, -1);
        checkLayouts();
        return std::move(def_);
    }

private:
    [[noreturn]] void errorAt(const QString& file, int line, const QString& what) const {
        fail(errTemplateSyntax, QStringLiteral("%1(%2): %3").arg(file).arg(line).arg(what));
    }
    [[noreturn]] void error(const QString& what) const { errorAt(fileName_, at_ + 1, what); }

    static QStringList splitLines(const QString& text) {
        // Text ending in a newline gives an empty last element, which requireLayout allows for.
        // Dropping the carriage return lets files with Windows line ends parse alike.
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& l : lines)
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        return lines;
    }

    // The current line's words; none for a blank or comment line.
    QStringList directive() const {
        // Trimming comes before the split, since an indented line would otherwise start with an
        // empty word. Only a # at the start makes a comment; after other words it is a word like
        // the rest.
        const QString line = lines_[at_].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) return {};
        return line.split(blanksRe());
    }

    // count includes the directive itself, so the message gives one less: "parameter" expects 3
    // words and is said to take 2.
    void expectWords(const QStringList& words, int count) const {
        if (words.size() != count)
            error(QStringLiteral("\"%1\" takes %2 word(s) after it").arg(words[0]).arg(count - 1));
    }

    QString checkedName(const QString& name) const {
        if (!nameRe().match(name).hasMatch()) error(QStringLiteral("\"%1\" is not a valid name").arg(name));
        return name;
    }

    void topLevelOnly(const SectionDef* section) const {
        if (section != &def_.main) error(QStringLiteral("page and margins belong to the main report"));
    }

    static bool hasParameter(const SectionDef& s, const QString& name) {
        for (const ParameterDef& p : s.parameters)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    static const TableDef* findTable(const SectionDef& s, const QString& name) {
        for (const TableDef& t : s.tables)
            if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
        return nullptr;
    }

    // Duplicates are looked for in this section only, so the main report and a subreport may each
    // declare a parameter of the same name.
    void parameter(SectionDef& s, const QStringList& words) {
        expectWords(words, 3);
        ParameterDef p;
        p.name = checkedName(words[1]);
        if (hasParameter(s, p.name)) error(QStringLiteral("parameter %1 is declared twice").arg(p.name));
        const QString type = words[2].toLower();
        if (type == QLatin1String("text"))
            p.type = ValueType::Text;
        else if (type == QLatin1String("number"))
            p.type = ValueType::Number;
        else if (type == QLatin1String("date"))
            p.type = ValueType::Date;
        else if (type == QLatin1String("boolean"))
            p.type = ValueType::Boolean;
        else
            error(QStringLiteral("unknown parameter type \"%1\"").arg(words[2]));
        s.parameters.push_back(p);
    }

    void format(SectionDef& s, const QStringList& words) {
        // Makes sure words[2] exists before the kind is read; the exact count is checked below, as
        // number takes one word more than date and time.
        if (words.size() < 3) expectWords(words, 3);
        const QString target = words[1];
        const QStringList parts = target.split(QLatin1Char('.'));
        if (parts.size() > 2) error(QStringLiteral("\"%1\" is not a parameter or Table.Column").arg(target));
        // "Total" gives one part, a parameter; "Orders.Total" gives two, a table and its column.
        // An empty part, as in "Orders.", fails the name check.
        for (const QString& part : parts) checkedName(part);
        // While a subreport is open it is the last in the list, so its index is size - 1: the
        // second subreport gets 1. An index is kept since the list may still grow. Line and file
        // are kept for the later error message.
        pendingFormats_.push_back({&s == &def_.main ? -1 : int(def_.subreports.size()) - 1, parts, at_,
                                   fileName_});  // checked once the section is complete
        ValueFormat f;
        const QString kind = words[2].toLower();
        if (kind == QLatin1String("date") || kind == QLatin1String("time")) {
            expectWords(words, 3);
            f.kind = kind == QLatin1String("date") ? FormatKind::Date : FormatKind::Time;
        } else if (kind == QLatin1String("number")) {
            expectWords(words, 4);
            bool ok = false;
            f.kind = FormatKind::Number;
            f.decimals = words[3].toInt(&ok);
            // toInt gives 0 for text that is no number, so ok has to be tested as well as the
            // range.
            if (!ok || f.decimals < 0 || f.decimals > 10)
                error(QStringLiteral("number takes a count of decimals from 0 to 10"));
        } else {
            error(QStringLiteral("unknown format \"%1\"").arg(words[2]));
        }
        // Stored under the lower-case target, so a lookup must lower its key the same way.
        s.formats.insert(target.toLower(), f);
    }

    // Collects the lines up to "end <what>"; at_ is left on the closing line.
    QString block(const QString& what, int& firstLine) {
        const int opened = at_;
        firstLine = at_ + 2;
        QStringList body;
        for (++at_; at_ < lines_.size(); ++at_) {
            const QString line = lines_[at_].trimmed();
            // Only lines beginning with "end" are split. An "end" for something else, or an HTML
            // line that happens to start so, stays in the body.
            const QStringList words = line.startsWith(QLatin1String("end"), Qt::CaseInsensitive)
                                          ? line.split(blanksRe())
                                          : QStringList();
            if (words.size() == 2 && words[0].compare(QLatin1String("end"), Qt::CaseInsensitive) == 0 &&
                words[1].compare(what, Qt::CaseInsensitive) == 0)
                return body.join(QLatin1Char('\n'));
            // The line is kept untrimmed, so indentation and lines starting with # reach the query
            // or layout unchanged.
            body << lines_[at_];
        }
        // The loop ran to the end of the file; going back puts the error on the opening line.
        at_ = opened;
        error(QStringLiteral("\"%1\" has no \"end %1\"").arg(what));
    }

    void table(SectionDef& s, const QStringList& words) {
        expectWords(words, 3);
        TableDef t;
        t.name = checkedName(words[1]);
        if (findTable(s, t.name)) error(QStringLiteral("table %1 is declared twice").arg(t.name));
        t.location = words[2];
        // Inside shared tables this is the shared file's name, and queryLine counts in that file
        // as well.
        t.file = fileName_;
        const int line = at_;
        t.query = block(QStringLiteral("table"), t.queryLine);
        if (t.query.trimmed().isEmpty()) {
            at_ = line;
            error(QStringLiteral("table %1 has no query").arg(t.name));
        }
        // Added before the check so that the query may name its own table. Tables declared further
        // down are not yet known and are refused.
        s.tables.push_back(t);
        // Every name the query uses must be declared before it runs.
        QString unknown;
        const QueryNames names{[&](const QString& n) { return hasParameter(s, n); },
                               [&](const QString& n, QString& r) {
                                   r = n;
                                   return findTable(s, n) != nullptr;
                               }};
        // Run only for its name check: the rewritten text is dropped, and the callback hands the
        // table name back just to satisfy the interface.
        rewriteQuery(t.query, names, &unknown);
        if (!unknown.isEmpty()) {
            at_ = line;
            error(QStringLiteral("query of table %1 uses %2, which is not declared").arg(t.name, unknown));
        }
    }

    // "tables <name>": the table and format lines of a shared file, as if they stood here. Its
    // queries use the parameters of the report or subreport that names it, declared before.
    void sharedTables(SectionDef& s, const QStringList& words) {
        expectWords(words, 2);
        // The name check comes before the loader, so only a plain word without slashes or dots
        // becomes part of a file name.
        const QString name = checkedName(words[1]);
        if (sharing_) error(QStringLiteral("shared tables cannot name other shared tables"));
        QString text, file;
        if (!loadTables_ || !loadTables_(name, text, file))
            error(QStringLiteral("no shared tables named %1").arg(name));
        QStringList lines = splitLines(text);
        // lines_ and fileName_ are exchanged with the shared file's, so directive(), block() and
        // error() work on it unchanged. The locals hold the template's own until the swaps below
        // put them back. An error in between needs no restoring, as it ends the parse.
        std::swap(lines, lines_);
        std::swap(file, fileName_);
        const int at = at_;
        sharing_ = true;
        for (at_ = 0; at_ < lines_.size(); ++at_) {
            const QStringList w = directive();
            if (w.isEmpty()) continue;
            const QString key = w[0].toLower();
            if (key == QLatin1String("table"))
                table(s, w);
            else if (key == QLatin1String("format"))
                format(s, w);
            else if (key == QLatin1String("tables"))
                sharedTables(s, w);  // refused
            else
                error(QStringLiteral("shared tables hold only table and format lines"));
        }
        sharing_ = false;
        at_ = at;
        std::swap(file, fileName_);
        std::swap(lines, lines_);
    }

    void layout(SectionDef& s, const QStringList& words) {
        expectWords(words, 1);
        // layoutLine doubles as the "has a layout" mark: block() gives at least 2, so 0 can only
        // mean none was read. An empty layout block therefore still counts.
        if (s.layoutLine) error(QStringLiteral("a second layout"));
        s.layout = block(QStringLiteral("layout"), s.layoutLine);
    }

    void requireLayout(const SectionDef& s, int line) {
        if (s.layoutLine) return;
        if (line < 0) {
            const int last = int(lines_.size()) - (lines_.last().trimmed().isEmpty() ? 1 : 0);
            errorAt(fileName_, qMax(1, last), QStringLiteral("the report has no layout"));
        }
        at_ = line;
        error(QStringLiteral("subreport %1 has no layout").arg(s.name));
    }

    void page(const QStringList& words) {
        if (words.size() == 3 && words[2].compare(QLatin1String("portrait"), Qt::CaseInsensitive) != 0)
            error(QStringLiteral("pages are portrait"));
        // Any count other than 2 or 3 is known to be wrong here, so expectWords is called for its
        // error and words[1] is not reached.
        if (words.size() != 2 && words.size() != 3) expectWords(words, 2);
        const QString size = words[1].toLower();
        if (size == QLatin1String("letter"))
            def_.page = PageSizeId::Letter;
        else if (size == QLatin1String("a4"))
            def_.page = PageSizeId::A4;
        else
            error(QStringLiteral("unknown page size \"%1\"").arg(words[1]));
    }

    void margins(const QStringList& words) {
        expectWords(words, 3);
        bool ok = false;
        const double value = words[1].toDouble(&ok);
        const QString unit = words[2].toLower();
        // Points per unit, at 72 points to the inch: "0.5 in" gives 36 and "25.4 mm" gives 72.
        // Zero stays as the mark of an unknown unit.
        double perUnit = 0;
        if (unit == QLatin1String("in"))
            perUnit = 72;
        else if (unit == QLatin1String("mm"))
            perUnit = 72 / 25.4;
        else if (unit == QLatin1String("pt"))
            perUnit = 1;
        if (!ok || value < 0 || perUnit == 0) error(QStringLiteral("margins take a number and in, mm or pt"));
        def_.marginPoints = value * perUnit;
    }

    // ---- Layout checks -----------------------------------------------------------------------

    static int lineOf(const QString& text, int position, int firstLine) {
        return firstLine + int(text.left(position).count(QLatin1Char('\n')));
    }

    // Checks one layout or partial: escaped tags only, sections balanced, partials known.
    void checkMustache(const QString& text, const QString& file, int firstLine, bool mayHoldSubreports,
                       QSet<QString>& visiting) {
        // This scan runs ahead of the mustache parser because unescaped tags and changed
        // delimiters are valid mustache, which the parser would accept. Unescaped values would put
        // raw markup into the report's HTML.
        int pos = 0;
        while ((pos = text.indexOf(QLatin1String("{{"), pos)) >= 0) {
            const int end = text.indexOf(QLatin1String("}}"), pos + 2);
            // For "{{{x}}}" the inner text starts with the third brace, which is how the triple
            // form is caught. Without a closing "}}" the rest of the text is taken, and the parser
            // below gets to report the open tag.
            const QString inner = text.mid(pos + 2, end < 0 ? -1 : end - pos - 2).trimmed();
            const int line = lineOf(text, pos, firstLine);
            if (inner.startsWith(QLatin1Char('{')) || inner.startsWith(QLatin1Char('&')))
                errorAt(file, line, QStringLiteral("only escaped tags {{ }} are allowed"));
            if (inner.startsWith(QLatin1Char('=')))
                errorAt(file, line, QStringLiteral("tag delimiters cannot be changed"));
            if (end >= 0 && inner.startsWith(QLatin1Char('>')))
                partial(inner.mid(1).trimmed(), file, line, mayHoldSubreports, visiting);
            pos += 2;
        }
        const kainjow::mustache::mustache parsed{text.toStdString()};
        if (!parsed.is_valid()) {
            const QString message = QString::fromStdString(parsed.error_message());
            // The byte position is taken from the end of the parser's message. A message without
            // one is reported on the text's first line.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral(" at (\\d+)$")).match(message);
            int line = firstLine;
            if (m.hasMatch()) {
                // kainjow counts bytes of the UTF-8 text.
                line = firstLine + int(text.toUtf8().left(m.captured(1).toInt()).count('\n'));
            }
            errorAt(file, line, message);
        }
    }

    void partial(const QString& name, const QString& file, int line, bool mayHoldSubreports,
                 QSet<QString>& visiting) {
        // Subreports are looked up first, so a subreport hides a partial file of the same name.
        // They are accepted only directly in the main layout, not in a partial or another
        // subreport.
        if (def_.subreport(name)) {
            if (!mayHoldSubreports)
                errorAt(file, line, QStringLiteral("subreport %1 placed outside the main layout").arg(name));
            return;
        }
        if (!nameRe().match(name).hasMatch())
            errorAt(file, line, QStringLiteral("bad partial name \"%1\"").arg(name));
        const QString key = name.toLower();
        // visiting holds the partials now being checked, from the outermost inwards. If a includes
        // b and b includes a, the second a is found here, before the recursion can run without
        // end.
        if (visiting.contains(key))
            errorAt(file, line, QStringLiteral("partial %1 includes itself").arg(name));
        if (def_.partials.contains(key)) return;
        QString text, partialFile;
        if (!loadPartial_ || !loadPartial_(name, text, partialFile))
            errorAt(file, line, QStringLiteral("no partial or subreport named %1").arg(name));
        visiting.insert(key);
        // Line numbers start at 1 because a partial is a whole file. It is stored only after its
        // own tags pass, and later uses return early above without loading it again.
        checkMustache(text, partialFile, 1, false, visiting);
        visiting.remove(key);
        def_.partials.insert(key, text);
    }

    // Formats may come before the parameters and tables they name.
    void checkFormats() {
        const QString file = fileName_;
        for (const PendingFormat& f : pendingFormats_) {
            // error() takes its position from at_ and fileName_, so both are set to where the
            // format stood, which may be in a shared file. The file name is put back afterwards
            // because checkLayouts reports with it.
            at_ = f.line;
            fileName_ = f.file;
            const SectionDef* section = f.section < 0 ? &def_.main : &def_.subreports[std::size_t(f.section)];
            if (f.parts.size() == 1 && !hasParameter(*section, f.parts[0]))
                error(QStringLiteral("format names parameter %1, which is not declared").arg(f.parts[0]));
            // Only the table is checked; a template does not declare columns, so a misspelt column
            // goes unreported here.
            if (f.parts.size() == 2 && !findTable(*section, f.parts[0]))
                error(QStringLiteral("format names table %1, which is not declared").arg(f.parts[0]));
        }
        fileName_ = file;
    }

    void checkLayouts() {
        // One set serves all layouts: each partial removes itself when done, so the set is empty
        // again between them.
        QSet<QString> visiting;
        checkMustache(def_.main.layout, fileName_, def_.main.layoutLine, true, visiting);
        for (const SectionDef& s : def_.subreports)
            checkMustache(s.layout, fileName_, s.layoutLine, false, visiting);
    }

    QString fileName_;
    PartialLoader loadPartial_;
    PartialLoader loadTables_;
    bool sharing_ = false;  // reading a file of shared tables
    QStringList lines_;
    int at_ = 0;
    TemplateDef def_;
    struct PendingFormat {
        int section;  // -1 for the main report, else the subreport's index
        QStringList parts;
        int line;
        QString file;
    };
    std::vector<PendingFormat> pendingFormats_;
};

}  // namespace

// Either loader may be empty; a template that names a partial or shared tables then fails as if
// the file did not exist.
TemplateDef parseTemplate(const QString& text, const QString& fileName, const PartialLoader& loadPartial,
                          const PartialLoader& loadTables) {
    return Parser(text, fileName, loadPartial, loadTables).run();
}

TemplateDef loadTemplate(const QString& filePath) {
    QFile file(filePath);
    const QFileInfo info(filePath);
    if (!file.open(QIODevice::ReadOnly))
        fail(errFileNotFound, QStringLiteral("File not found: %1").arg(info.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    // A shared file of the template's folder: "<folder>/<name><suffix>", named "<folder>/<name><suffix>".
    const auto sharedFile = [&info](const QString& folder, const QString& suffix) -> PartialLoader {
        // The folder is worked out now and captured by value, so the loader keeps no reference to
        // info. It returns false when the file cannot be opened, which the parser turns into an
        // error at the line naming it.
        return [dir = QDir(info.dir().filePath(folder)), folder, suffix](const QString& name, QString& text,
                                                                         QString& fileName) {
            QFile f(dir.filePath(name + suffix));
            if (!f.open(QIODevice::ReadOnly)) return false;
            text = QString::fromUtf8(f.readAll());
            // Drops the newline that ends the file, so a partial placed within a line does not
            // break that line. Only one is removed; further blank lines stay.
            if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
            fileName = QStringLiteral("%1/%2%3").arg(folder, name, suffix);
            return true;
        };
    };
    return parseTemplate(text, info.fileName(),
                         sharedFile(QStringLiteral("_partials"), QStringLiteral(".mustache")),
                         sharedFile(QStringLiteral("_tables"), QStringLiteral(".rpt")));
}

}  // namespace report
