/*
 * Keeps a prebuilt server folder per set of inputs and gives each TestServer a copy of its files,
 * then offers SQL access to that copy. The constructor asks templateFolder for the finished
 * folder; templateKey names it and build fills it when it is absent. Db wraps one ADO connection,
 * and rowsOf drains a recordset so that the Rows no longer depend on it. TestServer's own exec,
 * value and addRequest each open a new Db, so they take no part in a transaction begun on another
 * one.
 */
#include "TestServer.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <stdexcept>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/Server.h"

namespace testsupport {
namespace {

const QString sourceServer = QStringLiteral(QUILLET_SOURCE_DIR "/server");

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

// What the template depends on: the server sources and this binary (which changes with the engine).
QString templateKey(TestServer::Data data) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    QDirIterator it(sourceServer, {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    // The directory iterator promises no order, and the hash depends on it; unsorted, the same
    // sources could give different keys.
    files.sort();
    for (const QString& f : files) {
        // The path is hashed with the content, so renaming a script also leads to a new template.
        h.addData(f.toUtf8());
        h.addData(readText(f).toUtf8());
    }
    // Name, size and modification time stand in for the binary's content, so a relinked binary
    // gets a new key without being read in full.
    const QFileInfo self(QCoreApplication::applicationFilePath());
    h.addData(QString("%1 %2 %3")
                  .arg(self.fileName())
                  .arg(self.size())
                  .arg(self.lastModified().toMSecsSinceEpoch())
                  .toUtf8());
    h.addData(data == TestServer::Data::Demo ? "demo" : "schema");
    return QString::fromLatin1(h.result().toHex().left(16));
}

// The effective user ID decides; USER is consulted only when the password database has no entry
// for it.
QString osUser() {
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// The server as the tool creates it: schema, procedures, demo data when asked, and the log-ins.
void build(const QString& folder, TestServer::Data data) {
    ado::server::createFromSources(folder, sourceServer, data == TestServer::Data::Demo);
    ado::server::addLogin(folder, TestServer::User, TestServer::Password);
    ado::server::addOsLogin(folder, osUser());
}

// Copies the files directly in the folder, not its subfolders. QFile::copy does not overwrite, so
// a file already present in the target also ends in the exception.
void copyFiles(const QString& from, const QString& to) {
    for (const QString& f : QDir(from).entryList(QDir::Files)) {
        if (!QFile::copy(from + "/" + f, to + "/" + f))
            throw std::runtime_error(("cannot copy " + f + " to " + to).toStdString());
    }
}

}  // namespace

// Tests run in parallel as separate processes of the same binary, so the template lives in the
// build folder under a key of its inputs, is built under a lock, and is published by a rename.
QString TestServer::templateFolder(Data data) {
    static QMutex mutex;
    static QString cached[2];
    QMutexLocker locker(&mutex);
    // A reference into the cache: the assignment at the end fills this slot, so later calls for
    // the same data skip the lock and the hashing. The mutex covers threads, the lock file other
    // processes.
    QString& folder = cached[data == Data::Demo ? 1 : 0];
    if (!folder.isEmpty()) return folder;

    const QString root = QStringLiteral(QUILLET_BINARY_DIR "/test-servers");
    QDir().mkpath(root);
    const QString target = root + "/" + templateKey(data);
    // The lock file lies beside the target folder, not in it, because the folder is removed and
    // replaced while the lock is held.
    QLockFile lock(target + ".lock");
    lock.setStaleLockTime(120000);
    if (!lock.lock()) throw std::runtime_error("cannot lock the template server");
    // Tested only once the lock is held: a process that waited finds the template the other one
    // published and does not build it again.
    if (!QFileInfo::exists(target + "/master.db")) {
        const QString work = target + ".building";
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        QDir(work).rmdir(".");  // create() wants a new or empty folder
        build(work, data);
        // A target without master.db may still exist as a folder and would block the rename. Since
        // the rename comes after the whole build, a half-built server stays under the .building
        // name.
        QDir(target).removeRecursively();
        if (!QDir().rename(work, target)) throw std::runtime_error("cannot publish the template server");
    }
    folder = target;
    return folder;
}

TestServer::TestServer(Data data) {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    copyFiles(templateFolder(data), dir_.path());
}

// An empty user gives "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security
// Info=False;Initial Catalog=LABORATORY;Data Source=" and the folder; the password is then
// ignored.
QString connectionStringFor(const QString& folder, const QString& user, const QString& password) {
    const auto value = ado::connectionStringValue;
    QString s = "Provider=SQLOLEDB.8";
    s += user.isEmpty() ? QString(";Integrated Security=SSPI")
                        : ";User ID=" + value(user) + ";Password =" + value(password);
    return s + ";Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=" + value(folder);
}

QString TestServer::connectionString() const { return connectionStringFor(folder(), User, Password); }

QString TestServer::osConnectionString() const { return connectionStringFor(folder(), {}, {}); }

// The column name must match exactly, case included. A result without rows has no column names
// either, so any lookup in it throws.
const com::Variant& Rows::at(size_t row, const QString& column) const {
    const qsizetype c = columns.indexOf(column);
    if (c < 0 || row >= rows.size())
        throw std::out_of_range(QString("no row %1 column %2").arg(row).arg(column).toStdString());
    return rows[row][size_t(c)];
}

struct Db::Impl {
    ado::Connection cn;
};

namespace {

QList<com::Variant> listOf(const com::Array& values) { return {values.begin(), values.end()}; }

// A recordset read into rows (a closed one, from a statement that returns none, gives no rows).
Rows rowsOf(ado::Recordset rs) {
    Rows out;
    if (rs.State() != ado::adStateOpen) return out;
    const int n = rs.Fields().Count();
    for (; !rs.Eof(); rs.MoveNext()) {
        com::Array row;
        row.reserve(size_t(n));
        for (int c = 0; c < n; ++c) {
            const ado::Field f = rs.Fields(c);
            // Names are collected while the first row is read, so they are added once, in the
            // order of the values.
            if (out.rows.empty()) out.columns << f.Name();
            row.push_back(f.Value());
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace

Db::Db(const QString& connectionString) : d_(new Impl) { d_->cn.Open(connectionString); }
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Db::~Db() = default;
void Db::exec(const QString& sql, const com::Array& values) {
    d_->cn.Execute(sql, listOf(values), ado::adCmdText);
}
Rows Db::query(const QString& sql, const com::Array& values) {
    return rowsOf(d_->cn.Execute(sql, listOf(values), ado::adCmdText));
}
Rows Db::call(const QString& procedure, const com::Array& values) {
    ado::Command cmd;
    cmd.setActiveConnection(d_->cn);
    cmd.setCommandText(procedure);
    cmd.setCommandType(ado::adCmdStoredProc);
    for (const com::Variant& v : values) cmd.Parameters().Add(v);
    return rowsOf(cmd.Execute());
}
void Db::beginTrans() { d_->cn.BeginTrans(); }
void Db::commitTrans() { d_->cn.CommitTrans(); }
void Db::rollbackTrans() { d_->cn.RollbackTrans(); }

void TestServer::exec(const QString& sql, const com::Array& values) const {
    Db(connectionString()).exec(sql, values);
}

QString TestServer::value(const QString& sql, const com::Array& values) const {
    const Rows r = Db(connectionString()).query(sql, values);
    if (r.rows.empty() || r.rows[0].empty()) return "<no row>";
    return r.rows[0][0].toText();
}

void TestServer::addRequest(const Request& r) const {
    Db db(connectionString());
    // An existing patient or examination is left as it is: after a request with FBS and form type
    // 1, a second one with FBS and form type H still finds form type 1. Use another examCode for
    // another form.
    db.exec(
        "insert or ignore into Patient_Data..tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
        "values (?, 'Patient', ?, 'F', '1980-02-29 00:00:00')",
        {com::Variant(r.hospNum), com::Variant(r.hospNum)});
    db.exec(
        "insert or ignore into tbLabExam (Code, ExamName, SectionID, FormType, ValueType) "
        "values (?, ?, 'CHE', ?, ?)",
        {com::Variant(r.examCode), com::Variant("Exam " + r.examCode), com::Variant(r.formType),
         com::Variant(r.valueType)});
    // A plain insert, unlike the two above, so a conflict with an existing row is raised and not
    // ignored. An empty physicianId is stored as NULL, not as an empty text.
    db.exec(
        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate, PhysicianID) "
        "values (?, ?, ?, ?, '2024-01-05 08:00:00', ?)",
        {com::Variant(r.requestNum), com::Variant(r.hospNum), com::Variant(r.examCode),
         com::Variant(r.refNum),
         r.physicianId.isEmpty() ? com::Variant(com::Null) : com::Variant(r.physicianId)});
}

}  // namespace testsupport
