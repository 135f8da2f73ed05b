/*
 * Turns a report template, its parameter values and its database tables into HTML, then into a
 * paged text document that is printed or written as a PDF. PrintOut calls render, which lays out
 * what renderHtml returns; renderHtml hands the report and its subreports to a Renderer. The
 * Renderer reads the tables over connections shared through ConnectionPool, formats the values as
 * text and fills the mustache layouts. The main layout is expanded first with a marker for each
 * subreport, and the markers found in the result are then replaced by the expanded subreports.
 */
#include "platform/report/Render.h"

#include <QAbstractTextDocumentLayout>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <kainjow/mustache.hpp>

#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"
#include "platform/ado/Engine.h"
#include "platform/report/Errors.h"
#include "platform/report/Runtime.h"
#include "platform/vb/Format.h"

namespace report {

namespace mu = kainjow::mustache;

// ---- Values ------------------------------------------------------------------------------------

namespace {

// A date from a Date value or a text as SQLite keeps dates ("2024-01-05 15:20:00") or VB writes them.
com::Variant dateOf(const com::Variant& value) {
    if (value.type() == com::VarType::String) {
        const QString text = value.toString().trimmed();
        QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
        if (!dt.isValid()) dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dt.isValid()) return vb::Date::fromQDateTime(dt);
    }
    // Values that are not text, and text that neither pattern reads, are left to the variant's own
    // conversion.
    return value.toDate();
}

}  // namespace

QString formatValue(const com::Variant& value, const ValueFormat& format) {
    // A value that is null, empty or missing prints as nothing, whatever its format, so a blank
    // date never reaches dateOf.
    if (value.isNull() || value.isEmpty() || value.isMissing()) return {};
    switch (format.kind) {
        case FormatKind::Plain:
            return value.toText();
        case FormatKind::Date:
            return vb::Format(dateOf(value), QStringLiteral("mm/dd/yyyy"));
        case FormatKind::Time:
            return vb::Format(dateOf(value), QStringLiteral("hh:mm AM/PM"));
        case FormatKind::Number:
            // Two decimals give the pattern "0.00"; none gives "0", without a trailing point.
            return vb::Format(value, format.decimals
                                         ? QStringLiteral("0.") + QString(format.decimals, QLatin1Char('0'))
                                         : QStringLiteral("0"));
    }
    return value.toText();
}

// ---- Pages -------------------------------------------------------------------------------------

QPageLayout pageLayout(const TemplateDef& def) {
    const QPageSize size(def.page == PageSizeId::A4 ? QPageSize::A4 : QPageSize::Letter);
    // The page has no margins of its own because layoutDocument puts the template's margin inside
    // the document; setting both would add them up.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

namespace {

// Document units are the screen's logical pixels, in which the document measures its fonts.
double pixelsPerPoint() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At 96 dots per inch a point is 1.333 pixels. The same 96 is assumed when there is no screen.
    return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

}  // namespace

std::unique_ptr<QTextDocument> layoutDocument(const QString& html, const TemplateDef& def) {
    auto doc = std::make_unique<QTextDocument>();
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(10);
    doc->setDefaultFont(font);
    doc->setUndoRedoEnabled(false);
    doc->setHtml(html);
    const double px = pixelsPerPoint();
    doc->setDocumentMargin(def.marginPoints * px);
    // Fonts, margin and page must share one unit, hence the factor on both sizes. At 96 dots per
    // inch a Letter page of 612 by 792 points becomes 816 by 1056 pixels, and a margin of 36
    // points becomes 48.
    doc->setPageSize(pageLayout(def).fullRect(QPageLayout::Point).size() * px);
    return doc;
}

// Gives one string per page, with the laid-out lines joined by line feeds; a page without text
// gives an empty string. It reads the finished layout rather than the HTML, so a paragraph that
// wraps comes out as several lines, and one that crosses a page break is split between the pages.
QStringList pageTexts(const QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const int pages = doc.pageCount();
    const double height = doc.pageSize().height();
    QList<QStringList> lines(pages);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        if (!text || block.text().isEmpty()) continue;
        const QRectF rect = layout->blockBoundingRect(block);
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            // The line's distance from the top of the document, divided by the page height, is its
            // page: on pages 1056 high a line at 1100 is on page 1, the second. The bounds keep a
            // line at the very edge inside the list.
            const int page = qBound(0, int((rect.top() + line.y()) / height), pages - 1);
            lines[page] << block.text().mid(line.textStart(), line.textLength()).trimmed();
        }
    }
    QStringList out;
    for (const QStringList& l : lines) out << l.join(QLatin1Char('\n'));
    return out;
}

void printDocument(const QTextDocument& doc, QPagedPaintDevice& device, const TemplateDef& def) {
    device.setPageLayout(pageLayout(def));
    // The document already has a page height, so print keeps its page breaks and scales the pages
    // to the device instead of laying the text out again.
    doc.print(&device);
}

// Finds the first free numbered name and leaves an empty file there to hold it, which the caller
// then writes over. With base name "Sales" and Sales-0001.pdf present, it returns the path of
// Sales-0002.pdf.
QString reserveSpoolFile(const QString& folder, const QString& baseName) {
    if (!QDir().mkpath(folder)) fail(errPrintFailed, QStringLiteral("Cannot create the spool folder."));
    const QDir dir(folder);
    for (int n = 1; n < 1000000; ++n) {
        const QString path =
            dir.filePath(QStringLiteral("%1-%2.pdf").arg(baseName).arg(n, 4, 10, QLatin1Char('0')));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;  // taken atomically
        // Opening failed although no file has this name, so the folder itself cannot be written
        // and further numbers would fail too.
        if (!file.exists()) break;
    }
    fail(errPrintFailed, QStringLiteral("Cannot write into the spool folder."));
}

// ---- Running a report --------------------------------------------------------------------------

namespace {

// Connections by log-on. Like the provider's session pooling, a connection that logged on stays
// open for a minute after its last use and serves the next run with the same log-on values, so
// printing one report after another does not pay for the log-in check each time. The pool's key
// is a digest of the values: the password is kept by the table that was given it, nowhere else.
class ConnectionPool {
public:
    static ConnectionPool& instance() {
        static ConnectionPool pool;
        return pool;
    }

    ado::Connection acquire(const DatabaseTable& table) {
        const LogOnInfo& l = table.logOnInfo();
        QCryptographicHash digest(QCryptographicHash::Sha256);
        for (const QString& part : {l.server, l.database, l.user, l.password}) {
            digest.addData(part.toUtf8());
            // The zero byte closes each part, so that server "ab" with database "c" and server "a"
            // with database "bc" give different keys.
            digest.addData(QByteArrayView("\0", 1));
        }
        const QByteArray key = digest.result();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // No timer closes idle connections; the stale ones are dropped here, when the next table
        // asks for one. This runs before the lookup, so an entry past its minute is not handed out
        // again.
        for (auto it = idle_.begin(); it != idle_.end();)
            it = now - it->lastUsed > kIdleMs ? idle_.erase(it) : std::next(it);
        auto it = idle_.find(key);
        if (it != idle_.end()) {
            it->lastUsed = now;
            return it->connection;
        }
        ado::Connection connection;
        // Missing log-on information is raised inside the try as well, so the caller sees
        // errLogonFailed for it just as for a refused log-in.
        try {
            if (!l.given)
                vb::raise(ado::errLoginFailed,
                          QStringLiteral("No log-on information for table %1.").arg(table.Name()));
            // User and password go beside the string, so that no character of theirs can break it.
            // No user is the trusted log-in, as in the component's own connection string.
            QString text = QStringLiteral(
                               "Provider=SQLOLEDB.8;Persist Security Info=False;Initial Catalog=%1;"
                               "Data Source=%2")
                               .arg(l.database, l.server);
            if (l.user.isEmpty()) text += QStringLiteral(";Integrated Security=SSPI");
            connection.Open(text, l.user, l.password);
        } catch (const vb::Error& e) {
            fail(errLogonFailed,
                 QStringLiteral("Logon failed.\nDetails: %1").arg(scrub(e.description(), l.password)));
        }
        // Reached only when Open succeeded, so a failed log-in leaves nothing in the pool and is
        // tried afresh next time.
        idle_.insert(key, Entry{connection, now});
        return connection;
    }

    // A connection whose statement failed is not offered again.
    void discard(const ado::Connection& connection) {
        for (auto it = idle_.begin(); it != idle_.end(); ++it)
            if (it->connection.sameAs(connection)) {
                // Erasing makes the iterator invalid, so the loop must end here.
                idle_.erase(it);
                return;
            }
    }

    static QString scrub(QString text, const QString& password) {
        // Replacing an empty string would put asterisks between all the characters of the message,
        // so an empty password is passed over.
        if (!password.isEmpty()) text.replace(password, QStringLiteral("****"));
        return text;
    }

private:
    static constexpr qint64 kIdleMs = 60 * 1000;
    struct Entry {
        ado::Connection connection;
        qint64 lastUsed;
    };
    QHash<QByteArray, Entry> idle_;
};

std::string utf8(const QString& s) { return s.toStdString(); }

const QRegularExpression& partialTagRe() {
    static const QRegularExpression re(QStringLiteral("\\{\\{\\s*>\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\}\\}"));
    return re;
}

// Partials live in their own names ("partial:<name>") so that a value never stands in for one.
QString withPartialNames(const QString& text) {
    // Copies the text between the tags as it stands and rewrites the tags: "{{> Header }}" becomes
    // "{{> partial:header}}". Names are put in lower case here, so the data must hold its partials
    // under lower-case keys to be found.
    QString out;
    qsizetype last = 0;
    for (auto it = partialTagRe().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += QStringLiteral("{{> partial:%1}}").arg(m.captured(1).toLower());
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// The marker is an HTML comment without mustache tags, so it passes through the expansion of the
// main layout unchanged and can be searched for afterwards.
QString subreportMarker(int index) { return QStringLiteral("<!--subreport:%1-->").arg(index); }

class Renderer {
public:
    explicit Renderer(const TemplateDef& def) : def_(def) {}

    // Works in two passes. The main section is expanded with its own tables, then each subreport
    // whose marker turned up is expanded with its own data. The index in the list ties a subreport
    // to its marker, so both loops must go through the list in the same order.
    QString run(const Report& main, const std::vector<const Report*>& subreports) {
        mu::data data = sectionData(main);
        for (auto it = def_.partials.cbegin(); it != def_.partials.cend(); ++it) {
            const std::string text = utf8(withPartialNames(it.value()));
            // The text is captured by value because the partial is called during expand, when the
            // loop's variable is gone.
            data.set(utf8(QStringLiteral("partial:") + it.key()), mu::partial{[text] { return text; }});
        }
        for (std::size_t i = 0; i < subreports.size(); ++i) {
            const std::string marker = utf8(subreportMarker(int(i)));
            data.set(utf8(QStringLiteral("partial:") + subreports[i]->name().toLower()),
                     mu::partial{[marker] { return marker; }});
        }
        QString html = expand(def_.main.layout, data);
        for (std::size_t i = 0; i < subreports.size(); ++i) {
            const QString marker = subreportMarker(int(i));
            if (!html.contains(marker)) continue;  // not placed: its tables are not read
            const Report& sub = *subreports[i];
            // A subreport gets data of its own: its parameters, its tables and the shared
            // partials, but nothing from the main report's data and no markers of other
            // subreports.
            mu::data subData = sectionData(sub);
            for (auto it = def_.partials.cbegin(); it != def_.partials.cend(); ++it) {
                const std::string text = utf8(withPartialNames(it.value()));
                subData.set(utf8(QStringLiteral("partial:") + it.key()),
                            mu::partial{[text] { return text; }});
            }
            // This fills all places of the marker at once, so a subreport placed twice is read
            // once and shows the same content in both.
            html.replace(marker, expand(sectionOf(sub).layout, subData));
        }
        return html;
    }

private:
    const SectionDef& sectionOf(const Report& r) const {
        // The pointer is followed without a test, so a subreport's name must be one that the
        // template definition holds.
        return r.isSubreport() ? *def_.subreport(r.name()) : def_.main;
    }

    QString expand(const QString& layout, const mu::data& data) const {
        mu::mustache tmpl{utf8(withPartialNames(layout))};
        // A partial is parsed only while rendering, so a syntax error inside one shows up after
        // render. That is why validity is asked again below before the result is used.
        const std::string out = tmpl.is_valid() ? tmpl.render(data) : std::string();
        if (!tmpl.is_valid())
            fail(errTemplateSyntax,
                 QStringLiteral("%1: %2").arg(def_.fileName, QString::fromStdString(tmpl.error_message())));
        return QString::fromStdString(out);
    }

    static ValueFormat formatFor(const SectionDef& s, const QString& key) {
        // Formats are kept under lower-case keys, a parameter's name or "table.column"; a key
        // without an entry gives a default ValueFormat.
        return s.formats.value(key.toLower());
    }

    // Builds the data one layout sees: the title, the parameters by name, and for each table a
    // list of rows under the table's name. A layout repeats a part per row with a section of that
    // name, and a table without rows gives an empty list, so that part disappears.
    mu::data sectionData(const Report& r) {
        const SectionDef& section = sectionOf(r);
        mu::data data{mu::data::type::object};
        data.set("ReportTitle", utf8(r.ReportTitle()));
        for (const ParameterFieldPtr& p : r.ParameterFields())
            data.set(utf8(p->Name()), utf8(formatValue(p->CurrentValue(), formatFor(section, p->Name()))));
        const auto& tables = r.Database().Tables();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const DatabaseTable& table = *tables[i];
            // Tables are matched to their definitions by position, so the report's table list must
            // keep the order and length of section.tables.
            const ado::Rows rows = fetch(r, section.tables[i], table);
            mu::data list{mu::data::type::list};
            for (const auto& values : rows.values) {
                mu::data row{mu::data::type::object};
                for (int c = 0; c < rows.columns.size(); ++c) {
                    const ValueFormat f =
                        formatFor(section, table.Name() + QLatin1Char('.') + rows.columns[c]);
                    row.set(utf8(rows.columns[c]), utf8(formatValue(values[std::size_t(c)], f)));
                }
                list.push_back(row);
            }
            data.set(utf8(table.Name()), list);
        }
        return data;
    }

    // A location goes into the query's text, so it may only be a table name with its qualifiers.
    QString checkedLocation(const DatabaseTable& t) const {
        // Up to three parts joined by points are let through, and the later ones may be empty:
        // "dbo.Orders" and "Sales..Orders" pass, while "Orders x" and "a.b.c.d" are refused.
        static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z0-9_]*){0,2}$"));
        if (!re.match(t.Location()).hasMatch())
            fail(errQueryFailed, QStringLiteral("Table %1 of %2 has an invalid location: %3")
                                     .arg(t.Name(), def_.fileName, t.Location()));
        return t.Location();
    }

    // Reads one table. The template's query is rewritten through two lookups, one for parameter
    // names and one for table names, and the result runs with the parameter values passed beside
    // the SQL text, not inside it.
    ado::Rows fetch(const Report& r, const TableDef& def, const DatabaseTable& table) {
        QList<com::Variant> values;
        const auto& fields = r.ParameterFields();
        const auto& tables = r.Database().Tables();
        const QueryNames names{[&](const QString& name) {
                                   for (const ParameterFieldPtr& f : fields)
                                       if (f->Name().compare(name, Qt::CaseInsensitive) == 0) {
                                           // Values are added in the order in which rewriteQuery
                                           // asks for them, so a parameter it asks for twice is in
                                           // the list twice.
                                           values << f->CurrentValue();
                                           return true;
                                       }
                                   return false;
                               },
                               [&](const QString& name, QString& replacement) {
                                   for (const DatabaseTablePtr& t : tables)
                                       if (t->Name().compare(name, Qt::CaseInsensitive) == 0) {
                                           // A table's name gives way to its current location, so
                                           // a report pointed at another table reads from there
                                           // with the same query.
                                           replacement = checkedLocation(*t);
                                           return true;
                                       }
                                   return false;
                               }};
        QString unknown;
        const QString sql = rewriteQuery(def.query, names, &unknown);
        // This stays outside the try, so that a log-on failure reaches the caller as
        // errLogonFailed and is not wrapped as a failed query.
        ado::Connection connection = ConnectionPool::instance().acquire(table);
        try {
            // The runtime's own reading: straight to the session, outside the component's statement trace.
            return connection.session().execute(ado::rewriteTSql(sql), values);
        } catch (const vb::Error& e) {
            ConnectionPool::instance().discard(connection);
            // The message names the file and line of the query in the template; a definition
            // without a file of its own uses the template's name.
            fail(errQueryFailed,
                 QStringLiteral("Failed to read table %1 of %2 (line %3): %4")
                     .arg(table.Name(), def.file.isEmpty() ? def_.fileName : def.file)
                     .arg(def.queryLine)
                     .arg(ConnectionPool::scrub(e.description(), table.logOnInfo().password)));
        }
    }

    const TemplateDef& def_;
};

}  // namespace

QString Report::renderHtml() const {
    if (isSubreport()) fail(errNotAvailable, QStringLiteral("A subreport is shown through its report."));
    std::vector<const Report*> subs;
    // Plain pointers are enough, since subreports_ keeps the reports alive while the Renderer
    // runs.
    for (const ReportPtr& s : subreports_) subs.push_back(s.get());
    return Renderer(*def_).run(*this, subs);
}

std::unique_ptr<QTextDocument> Report::render() const { return layoutDocument(renderHtml(), *def_); }

// Prints on the default printer and returns an empty string, or, where there is no default
// printer, writes a PDF into the spool folder and returns its path. The argument is ignored.
QString Report::PrintOut(bool) {
    if (isSubreport()) fail(errNotAvailable, QStringLiteral("A subreport prints with its report."));
    // Rendering comes before the output is chosen, so a failed log-on, query or template raises
    // its error before a print job starts or a spool file is reserved.
    const std::unique_ptr<QTextDocument> doc = render();
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (!printerInfo.isNull()) {
        QPrinter printer(printerInfo, QPrinter::HighResolution);
        printer.setDocName(def_->baseName);
        printDocument(*doc, printer, *def_);
        return {};
    }
    // The name is reserved first, and the printer then writes over the empty file that holds it.
    const QString file = reserveSpoolFile(spoolFolder(), def_->baseName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(def_->baseName);
    printDocument(*doc, printer, *def_);
    return file;
}

}  // namespace report
