/*
 * Holds the live side of an opened template: values given to parameter fields, log-on data for
 * tables, and the folders used for input and print-outs. Application::OpenReport resolves and
 * loads a template into one shared read-only TemplateDef, and Report::create builds a main report
 * and its subreports over it. Definitions are shared, while field values, table locations and
 * log-ons belong to each Report. The two folder settings are process-wide and are read through
 * applicationFolder() and spoolFolder(), which supply defaults when nothing is set.
 */
#include "platform/report/Runtime.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/report/Errors.h"
#include "platform/vb/Error.h"

namespace report {

namespace {

QString& applicationFolderSetting() {
    static QString folder;
    return folder;
}

QString& spoolFolderSetting() {
    static QString folder;
    return folder;
}

QString typeName(ValueType type) {
    switch (type) {
        case ValueType::Text:
            return QStringLiteral("text");
        case ValueType::Number:
            return QStringLiteral("number");
        case ValueType::Date:
            return QStringLiteral("date");
        case ValueType::Boolean:
            return QStringLiteral("boolean");
    }
    return {};
}

}  // namespace

// ---- Parameter fields and tables ---------------------------------------------------------------

void ParameterField::AddCurrentValue(const com::Variant& value) {
    // Conversion goes into a local, so a refused value leaves the field's earlier value and has_
    // as they were.
    com::Variant converted;
    try {
        // Null is stored unconverted, and has_ still becomes true: HasCurrentValue() tells a given
        // Null from no value, though CurrentValue() yields Null for both.
        if (value.isNull()) {
            converted = value;
        } else if (value.type() == com::VarType::Object || value.type() == com::VarType::Array ||
                   value.isMissing()) {
            vb::raise(vb::errTypeMismatch);
        } else {
            switch (type_) {
                case ValueType::Text:
                    converted = value.toString();
                    break;
                case ValueType::Number:
                    if (!value.isNumeric()) vb::raise(vb::errTypeMismatch);
                    converted = value.toDouble();
                    break;
                case ValueType::Date:
                    converted = value.toDate();
                    break;
                case ValueType::Boolean:
                    converted = value.toBool();
                    break;
            }
        }
    } catch (const vb::Error&) {
        // Conversion errors, including the type mismatches raised above, leave here under the one
        // code errParameterType, with the field and its type named.
        fail(errParameterType, QStringLiteral("The value %1 does not suit parameter field %2 (%3).")
                                   .arg(com::TypeName(value), name_, typeName(type_)));
    }
    value_ = converted;
    has_ = true;
}

void DatabaseTable::SetLogOnInfo(const QString& server, const QString& database, const QString& user,
                                 const QString& password) {
    logOn_ = LogOnInfo{true, server, database, user, password};
}

// ---- Report ------------------------------------------------------------------------------------

const com::ClassInfo& Report::info() {
    // Reached typed by the component; as an automation object it only travels as a viewer's source.
    static const com::ClassInfo info{"Report", {}, {}, "IReport", {}, {}, {}};
    return info;
}

// The section must lie inside *def: only its address is kept, and def_ keeps it alive. parent is a
// plain pointer, so main report and subreports do not own each other in a circle.
Report::Report(std::shared_ptr<const TemplateDef> def, const SectionDef& section, const Report* parent)
    : def_(std::move(def)), section_(&section), parent_(parent) {
    for (const TableDef& t : section.tables)
        database_.tables_.push_back(std::make_shared<DatabaseTable>(t.name, t.location));
    for (const ParameterDef& p : section.parameters)
        parameters_.push_back(std::make_shared<ParameterField>(p.name, p.type));
}

ReportPtr Report::create(std::shared_ptr<const TemplateDef> def) {
    // The main report comes first because each subreport takes its address as parent.
    ReportPtr main(new Report(def, def->main, nullptr));
    for (const SectionDef& s : def->subreports)
        main->subreports_.push_back(ReportPtr(new Report(def, s, main.get())));
    return main;
}

// A subreport saved from its own file is named by it ("ShortForm.rpt"): the name without the
// ".rpt" finds it too.
ReportPtr Report::OpenSubreport(const QString& name) {
    QString bare = name;
    if (bare.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive)) bare.chop(4);
    for (const ReportPtr& sub : subreports_)
        if (sub->section_->name.compare(name, Qt::CaseInsensitive) == 0 ||
            sub->section_->name.compare(bare, Qt::CaseInsensitive) == 0)
            return sub;
    // fail() does not return, which is why no value follows it.
    fail(errNoSubreport, QStringLiteral("Invalid subreport name: %1").arg(name));
}

QString Report::name() const { return isSubreport() ? section_->name : def_->fileName; }

// ---- Settings ----------------------------------------------------------------------------------

QString applicationFolder() {
    // An empty setting means "not set", so setting an empty folder brings back the program's own.
    // An Application made earlier keeps the folder it was given.
    const QString& set = applicationFolderSetting();
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

void setApplicationFolder(const QString& folder) { applicationFolderSetting() = folder; }

QString spoolFolder() {
    const QString env = qEnvironmentVariable("QUILLET_SPOOL_DIR");
    if (!env.isEmpty()) return env;
    if (!spoolFolderSetting().isEmpty()) return spoolFolderSetting();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quillet/spool");
}

void setSpoolFolder(const QString& folder) { spoolFolderSetting() = folder; }

// ---- Application -------------------------------------------------------------------------------

ReportPtr Application::OpenReport(const QString& path, int) {
    const QString file = resolveTemplatePath(folder_, path);
    // The definition is placed in its final shared storage before create() takes pointers into it.
    // Each call reads the file again, so two opened reports share no values.
    return Report::create(std::make_shared<const TemplateDef>(loadTemplate(file)));
}

}  // namespace report
