/*
 * Builds a private environment for each test: a test server, a temporary folder for settings and
 * class registrations, and a connection of the fixture's own for seeding and checking data. The
 * constructor redirects the registry and settings before anything is written to them, and the
 * destructor undoes these process-wide changes. Statements run through the fixture's connection
 * are marked by position in the trace, so traced() and calls() return only the rest. Seed collects
 * a request's values in chained calls and writes them when it is destroyed.
 */
#include "LabFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QSettings>

#include "core/ConnSettings.h"
#include "platform/ado/Server.h"
#include "platform/com/Registry.h"
#include "platform/ui/Runtime.h"
#include "suite/Suite.h"

namespace {
// The codes as an exam code of their own, distinct for every pair whatever the case.
QString codeFor(const QString& formType, const QString& valueType) {
    // "P" and "2" give E50_32, while "p" and "2" give E70_32. The underscore keeps "1","12"
    // (E31_3132) apart from "11","2" (E3131_32).
    return QStringLiteral("E%1_%2").arg(QString::fromLatin1(formType.toUtf8().toHex()),
                                        QString::fromLatin1(valueType.toUtf8().toHex()));
}
// The test server's folder may come from a tool that keeps its log-ins in an older table; the
// data layer's log-in (with its hash iterations) is added so the component can log on.
void prepareLogins(const QString& folder) {
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(folder + "/master.db");
    // Without the create flag a missing file is an error instead of a new empty database. SQLite
    // may hand back a handle even when opening fails, so it is closed before the throw.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open the test server's master database");
    }
    sqlite3_stmt* st = nullptr;
    bool hasIterations = false;
    sqlite3_prepare_v2(db, "select 1 from pragma_table_info('sys_logins') where name = 'iterations'", -1, &st,
                       nullptr);
    // A row means the column exists. If the prepare failed, st is null and is not stepped;
    // finalizing null does nothing.
    hasIterations = st && sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (!hasIterations)
        sqlite3_exec(db, "alter table sys_logins add column iterations integer", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Comes last, when the iterations column is in place and this handle on the database is
    // closed.
    ado::server::addLogin(folder, testsupport::TestServer::User, testsupport::TestServer::Password);
}

}  // namespace

// Runs f and records the trace entries it added as the fixture's own. The destructor of Mark does
// the recording, so it happens after f has finished, even if f throws. With 4 entries before and 2
// added, the range is 4 to 6, end excluded.
template <class F>
auto LabFixture::untraced(F&& f) {
    const qsizetype from = trace_.entries().size();
    struct Mark {
        LabFixture& lab;
        qsizetype from;
        ~Mark() { lab.own_.emplace_back(from, lab.trace_.entries().size()); }
    } mark{*this, from};
    return f();
}

LabFixture::LabFixture(LabOptions options)
    : server(options.demoData ? testsupport::TestServer::Data::Demo : testsupport::TestServer::Data::Schema),
      session(core::Session::renew()) {
    if (!dir.isValid()) throw std::runtime_error("cannot create a temporary folder");
    prepareLogins(server.folder());
    // Must precede the registrations below, so that they land in the temporary folder. The
    // settings folder likewise has to be set before the first setSetting.
    qputenv("QUILLET_CLASS_REGISTRY", QFile::encodeName(dir.filePath("classes.ini")));
    ui::setSettingsFolder(dir.filePath("settings"));
    setSetting("User", testsupport::TestServer::User);
    setSetting("Password", testsupport::TestServer::Password);
    setSetting("Server", server.folder());
    setSetting("Database", "LABORATORY");
    ui::Screen::setSize(15360, 11520);

    if (options.registerComponent && DllRegisterServer() != com::hrOk)
        throw std::runtime_error("cannot register the component");
    std::vector<const com::ClassInfo*> sibling;
    if (options.examSearch) sibling.push_back(&suite::examSearchClass());
    if (options.resultViewer) sibling.push_back(&suite::resultViewerClass());
    // With both classes switched off the list is empty and registration is skipped.
    if (!sibling.empty() && suite::registerClasses(sibling) != com::hrOk)
        throw std::runtime_error("cannot register the suite");

    untraced([&] { db_.Open(server.connectionString()); });
    // Last, because creating the host needs the registration above.
    if (options.createHost) createHost();
}

LabFixture::~LabFixture() {
    // The host is released first, while the settings and registry it was created with are still in
    // place.
    host.reset();
    if (db_.State() == ado::adStateOpen) db_.Close();
    ui::Screen::setSize(0, 0);
    ui::setSettingsFolder({});
    qunsetenv("QUILLET_CLASS_REGISTRY");
}

com::ObjectPtr LabFixture::createHost() {
    host = com::CreateObject("Quillet.clsPelloc");
    return host;
}

void LabFixture::exec(const QString& sql, const QList<com::Variant>& values) {
    untraced([&] { db_.Execute(sql, values); });
}

// Returns the first field of the first row. The marker text stands for a statement without a
// result set or without rows, so a test can tell that from an empty value.
QString LabFixture::query(const QString& sql, const QList<com::Variant>& values) {
    return untraced([&] {
        ado::Recordset rs = db_.Execute(sql, values);
        if (rs.State() != ado::adStateOpen || rs.Eof()) return QStringLiteral("<no row>");
        return rs.Fields(0).Value().toText();
    });
}

void LabFixture::setSetting(const QString& key, const QString& value) {
    // The store is a local object, so its destructor writes the change to the file before the call
    // returns.
    QSettings store(ui::settingsFile(core::kSettingsApp), QSettings::IniFormat);
    store.setValue(core::kSettingsSection + "/" + key, value);
}

void LabFixture::removeSetting(const QString& key) {
    QSettings store(ui::settingsFile(core::kSettingsApp), QSettings::IniFormat);
    store.remove(core::kSettingsSection + "/" + key);
}

QList<ado::TraceEntry> LabFixture::traced() const {
    const QList<ado::TraceEntry> all = trace_.entries();
    QList<ado::TraceEntry> out;
    for (qsizetype i = 0; i < all.size(); ++i) {
        bool own = false;
        // An entry is the fixture's own if it falls in any recorded range; the end index is
        // excluded, matching untraced().
        for (const auto& [from, to] : own_) own = own || (i >= from && i < to);
        if (!own) out << all[i];
    }
    return out;
}

QStringList LabFixture::calls() const {
    QStringList out;
    for (const ado::TraceEntry& e : traced()) out << e.text;
    return out;
}

LabFixture::Seed::Seed(LabFixture& lab, QString requestNum) : lab_(lab) {
    request_.requestNum = std::move(requestNum);
}

// Writes the rows at the end of the chained calls, when all values are known. The inserts can
// throw, and a destructor ends the program on a throw unless it is declared noexcept(false).
LabFixture::Seed::~Seed() noexcept(false) {
    // Derived this late because exam() may have changed the types; a code given through examCode()
    // is kept, whatever the order of the calls.
    if (!codeGiven_) request_.examCode = codeFor(request_.formType, request_.valueType);
    const auto& r = request_;
    lab_.exec(
        "insert or ignore into Patient_Data..tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
        "values (?, 'Patient', ?, 'F', '1980-02-29 00:00:00')",
        {r.hospNum, r.hospNum});
    // Requests may share a patient or an exam: a row that already exists is kept as it is, so a
    // later seed does not change its types. The request insert below has no such clause.
    lab_.exec(
        "insert or ignore into tbLabExam (Code, ExamName, SectionID, FormType, ValueType) "
        "values (?, ?, 'CHE', ?, ?)",
        {r.examCode, "Exam " + r.examCode, r.formType, r.valueType});
    lab_.exec(
        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
        "values (?, ?, ?, ?, '2024-01-05 08:00:00')",
        {r.requestNum, r.hospNum, r.examCode, r.refNum});
    if (!reagentCode_.isEmpty()) {
        lab_.exec(
            "insert or ignore into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values (?, ?, ?)",
            {r.examCode, reagentCode_, locationId_});
    }
}

LabFixture::Seed& LabFixture::Seed::exam(const QString& formType, const QString& valueType) {
    request_.formType = formType;
    request_.valueType = valueType;
    return *this;
}

LabFixture::Seed& LabFixture::Seed::examCode(const QString& code) {
    request_.examCode = code;
    codeGiven_ = true;
    return *this;
}

LabFixture::Seed& LabFixture::Seed::hospNum(const QString& hospNum) {
    request_.hospNum = hospNum;
    return *this;
}

LabFixture::Seed& LabFixture::Seed::reagent(const QString& reagentCode, const QString& locationId) {
    reagentCode_ = reagentCode;
    locationId_ = locationId;
    return *this;
}
