#include "TestServer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <stdexcept>

#include "server/tool/LocalServer.h"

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
    files.sort();
    for (const QString& f : files) {
        h.addData(f.toUtf8());
        h.addData(readText(f).toUtf8());
    }
    const QFileInfo self(QCoreApplication::applicationFilePath());
    h.addData(QString("%1 %2 %3")
                  .arg(self.fileName())
                  .arg(self.size())
                  .arg(self.lastModified().toMSecsSinceEpoch())
                  .toUtf8());
    h.addData(data == TestServer::Data::Demo ? "demo" : "schema");
    return QString::fromLatin1(h.result().toHex().left(16));
}

void runScripts(const QString& folder, const QString& kind) {
    for (const QString& db : localserver::databaseNames()) {
        const QString path = sourceServer + "/" + kind + "/" + db + ".sql";
        if (QFile::exists(path)) localserver::runScript(folder, db, readText(path));
    }
}

void build(const QString& folder, TestServer::Data data) {
    localserver::create(folder);
    runScripts(folder, "schema");
    const QDir procs(sourceServer + "/procedures");
    for (const QString& f : procs.entryList({"*.sql"}, QDir::Files, QDir::Name))
        localserver::addProcedure(folder, readText(procs.filePath(f)));
    if (data == TestServer::Data::Demo) runScripts(folder, "demo");
}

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
    QString& folder = cached[data == Data::Demo ? 1 : 0];
    if (!folder.isEmpty()) return folder;

    const QString root = QStringLiteral(QUILLET_BINARY_DIR "/test-servers");
    QDir().mkpath(root);
    const QString target = root + "/" + templateKey(data);
    QLockFile lock(target + ".lock");
    lock.setStaleLockTime(120000);
    if (!lock.lock()) throw std::runtime_error("cannot lock the template server");
    if (!QFileInfo::exists(target + "/master.db")) {
        const QString work = target + ".building";
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        QDir(work).rmdir(".");  // create() wants a new or empty folder
        build(work, data);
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

QString connectionStringFor(const QString& folder, const QString& user, const QString& password) {
    QString s = "Provider=SQLOLEDB.8";
    s +=
        user.isEmpty() ? QString(";Integrated Security=SSPI") : ";User ID=" + user + ";Password =" + password;
    return s + ";Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=" + folder;
}

QString TestServer::connectionString() const { return connectionStringFor(folder(), User, Password); }

QString TestServer::osConnectionString() const { return connectionStringFor(folder(), {}, {}); }

// The folder named by a connection string's Data Source.
static QString dataSource(const QString& connectionString) {
    for (const QString& part : connectionString.split(';'))
        if (part.section('=', 0, 0).trimmed().compare("Data Source", Qt::CaseInsensitive) == 0)
            return part.section('=', 1).trimmed();
    return {};
}

const com::Variant& Rows::at(size_t row, const QString& column) const {
    const qsizetype c = columns.indexOf(column);
    if (c < 0 || row >= rows.size())
        throw std::out_of_range(QString("no row %1 column %2").arg(row).arg(column).toStdString());
    return rows[row][size_t(c)];
}

struct Db::Impl {
    localserver::Connection c;
};

static Rows rowsOf(localserver::Rows r) { return {std::move(r.columns), std::move(r.rows)}; }

Db::Db(const QString& connectionString)
    : d_(new Impl{localserver::Connection(dataSource(connectionString))}) {}
Db::~Db() = default;
void Db::exec(const QString& sql, const com::Array& values) { d_->c.exec(sql, values); }
Rows Db::query(const QString& sql, const com::Array& values) { return rowsOf(d_->c.query(sql, values)); }
Rows Db::call(const QString& procedure, const com::Array& values) {
    return rowsOf(d_->c.call(procedure, values));
}
void Db::beginTrans() { d_->c.begin(); }
void Db::commitTrans() { d_->c.commit(); }
void Db::rollbackTrans() { d_->c.rollback(); }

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
    db.exec(
        "insert or ignore into Patient_Data..tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
        "values (?, 'Patient', ?, 'F', '1980-02-29 00:00:00')",
        {com::Variant(r.hospNum), com::Variant(r.hospNum)});
    db.exec(
        "insert or ignore into tbLabExam (Code, ExamName, SectionID, FormType, ValueType) "
        "values (?, ?, 'CHE', ?, ?)",
        {com::Variant(r.examCode), com::Variant("Exam " + r.examCode), com::Variant(r.formType),
         com::Variant(r.valueType)});
    db.exec(
        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate, PhysicianID) "
        "values (?, ?, ?, ?, '2024-01-05 08:00:00', ?)",
        {com::Variant(r.requestNum), com::Variant(r.hospNum), com::Variant(r.examCode),
         com::Variant(r.refNum),
         r.physicianId.isEmpty() ? com::Variant(com::Null) : com::Variant(r.physicianId)});
}

}  // namespace testsupport
