#pragma once
// Report templates: the file a window opens by name from the application folder, read and checked
// against the grammar in reports/README.md. A template holds its page, its ordered parameter fields,
// its tables (location and the query that fills them), named subreports and an HTML+Mustache layout.
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace report {

enum class ValueType { Text, Number, Date, Boolean };
enum class FormatKind { Plain, Date, Time, Number };
enum class PageSizeId { Letter, A4 };

struct ValueFormat {
    FormatKind kind = FormatKind::Plain;
    int decimals = 0;  // for Number
};

struct ParameterDef {
    QString name;
    ValueType type = ValueType::Text;
};

struct TableDef {
    QString name;
    QString location;   // as the template declares it, e.g. "LABORATORY.dbo.tbLabLogbook"
    QString query;      // SQLite SQL; @Param binds a parameter, $Table stands for a table's location
    int queryLine = 0;  // the file line of the query's first line
    QString file;       // the file declaring it: the template's, or "_tables/<name>.rpt"
};

// The main report or one subreport.
struct SectionDef {
    QString name;  // the subreport's name; empty for the main report
    std::vector<ParameterDef> parameters;
    std::vector<TableDef> tables;
    QHash<QString, ValueFormat> formats;  // key: "param" or "table.column", lower case
    QString layout;
    int layoutLine = 0;
};

struct TemplateDef {
    QString fileName;  // the file's own name, for messages
    QString baseName;  // the name without its extension, for spool files
    PageSizeId page = PageSizeId::Letter;
    double marginPoints = 36;  // on all four sides
    SectionDef main;
    std::vector<SectionDef> subreports;
    QHash<QString, QString> partials;  // every partial the layouts use (name -> text)

    const SectionDef* subreport(const QString& name) const;  // case-insensitive; nullptr if none
};

// The file in `appFolder` that `path` names: `path` is the folder followed by "\" or "/" and the
// name, or the name alone. The name is matched whatever its case. Raises errBadFileName for a name
// holding ".." or a separator (or a path outside the folder), errFileNotFound when there is none.
QString resolveTemplatePath(const QString& appFolder, const QString& path);

// Reads and checks a template; partials come from "<folder of the file>/_partials/<name>.mustache"
// and shared tables ("tables <name>") from "<folder of the file>/_tables/<name>.rpt". A breach of
// the grammar raises errTemplateSyntax naming the file and the line.
TemplateDef loadTemplate(const QString& filePath);

// The same from text; `loadPartial(name)` returns the partial's text and file name, or false, and
// `loadTables(name)` the same for a file of shared tables.
using PartialLoader = std::function<bool(const QString& name, QString& text, QString& fileName)>;
TemplateDef parseTemplate(const QString& text, const QString& fileName, const PartialLoader& loadPartial,
                          const PartialLoader& loadTables = {});

// Rewrites a query for binding: each @Name becomes "?" (its value appended through `param`) and
// each $Name the text `table` returns; string literals, quoted names and comments stay as written.
// The callbacks return false for a name they do not know, which raises through `unknown`.
struct QueryNames {
    std::function<bool(const QString& name)> param;
    std::function<bool(const QString& name, QString& replacement)> table;
};
QString rewriteQuery(const QString& query, const QueryNames& names, QString* unknownName);

}  // namespace report
