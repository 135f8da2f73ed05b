#pragma once
// The report runtime: an application that opens templates, the report (and its subreports) with its
// company-name text, database tables with location and log-on, parameter fields, and print-out.
// The component calls these typed; Report is also an automation object so that it can be handed to
// the viewer control as its report source.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/report/Template.h"

class QTextDocument;

namespace report {

class ParameterField {
public:
    ParameterField(QString name, ValueType type) : name_(std::move(name)), type_(type) {}

    const QString& Name() const { return name_; }
    ValueType Type() const { return type_; }

    // Gives the field its value for the next run (a later value replaces an earlier one). Null is
    // accepted for every type; another value must convert to the field's type (errParameterType).
    void AddCurrentValue(const com::Variant& value);
    bool HasCurrentValue() const { return has_; }
    com::Variant CurrentValue() const { return has_ ? value_ : com::Variant(com::Null); }  // Null without one

private:
    QString name_;
    ValueType type_;
    bool has_ = false;
    com::Variant value_;
};
using ParameterFieldPtr = std::shared_ptr<ParameterField>;

// A table's log-on values; the password stays in memory only.
struct LogOnInfo {
    bool given = false;
    QString server, database, user, password;
};

class DatabaseTable {
public:
    DatabaseTable(QString name, QString location) : name_(std::move(name)), location_(std::move(location)) {}

    const QString& Name() const { return name_; }
    const QString& Location() const { return location_; }
    void setLocation(const QString& location) { location_ = location; }

    // Server (the embedded server folder), database, user and password, in that order.
    void SetLogOnInfo(const QString& server, const QString& database, const QString& user,
                      const QString& password);
    const LogOnInfo& logOnInfo() const { return logOn_; }

private:
    QString name_;
    QString location_;
    LogOnInfo logOn_;
};
using DatabaseTablePtr = std::shared_ptr<DatabaseTable>;

class Database {
public:
    // The tables in the template's order.
    const std::vector<DatabaseTablePtr>& Tables() const { return tables_; }

private:
    friend class Report;
    std::vector<DatabaseTablePtr> tables_;
};

class Report;
using ReportPtr = std::shared_ptr<Report>;

// A report or one of its subreports (same calls; a subreport holds no subreports and does not print).
class Report : public com::Object {
public:
    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    // The text property that carries the company name; templates show it as {{ReportTitle}}.
    const QString& ReportTitle() const { return title_; }
    void setReportTitle(const QString& text) { title_ = text; }

    report::Database& Database() { return database_; }
    const report::Database& Database() const { return database_; }

    // The parameter fields in the template's order.
    const std::vector<ParameterFieldPtr>& ParameterFields() const { return parameters_; }

    // The named subreport (the same object on every call); errNoSubreport for a name it does not hold.
    ReportPtr OpenSubreport(const QString& name);

    // The Boolean property the component sets to False before a direct print.
    bool DisplayProgressDialog() const { return progressDialog_; }
    void setDisplayProgressDialog(bool value) { progressDialog_ = value; }

    // Prints to the default printer without a dialog (promptUser is accepted and never prompts). With
    // no printer configured, writes "<template>-<n>.pdf" into spoolFolder(). Returns the PDF's path
    // in that case, else the empty text.
    QString PrintOut(bool promptUser = false);

    // The subreport's name; the template's file name for the main report.
    QString name() const;
    bool isSubreport() const { return parent_ != nullptr; }
    const TemplateDef& templateDef() const { return *def_; }

    // Runs the tables' queries and lays the pages out (main report only).
    std::unique_ptr<QTextDocument> render() const;
    QString renderHtml() const;

private:
    friend class Application;
    Report(std::shared_ptr<const TemplateDef> def, const SectionDef& section, const Report* parent);
    static ReportPtr create(std::shared_ptr<const TemplateDef> def);

    std::shared_ptr<const TemplateDef> def_;
    const SectionDef* section_;
    const Report* parent_;
    QString title_;
    bool progressDialog_ = true;
    report::Database database_;
    std::vector<ParameterFieldPtr> parameters_;
    std::vector<ReportPtr> subreports_;  // in template order
};

// The folder templates are opened from when an Application is made without one (App.Path).
QString applicationFolder();
void setApplicationFolder(const QString& folder);

// The folder print-outs go to without a printer: $QUILLET_SPOOL_DIR, else the one set here, else
// "spool" under the user's data folder.
QString spoolFolder();
void setSpoolFolder(const QString& folder);

class Application {
public:
    Application() : Application(applicationFolder()) {}
    explicit Application(QString folder) : folder_(std::move(folder)) {}

    // Reads and checks the template `path` names in the application folder (see resolveTemplatePath);
    // open method 1 is the only one the component uses, and every method opens the same way.
    ReportPtr OpenReport(const QString& path, int openMethod = 0);

private:
    QString folder_;
};

}  // namespace report
