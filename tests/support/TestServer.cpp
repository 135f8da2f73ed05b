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

#include "platform/ado/Server.h"

namespace testsupport {
namespace {

const QString sourceServer = QStringLiteral(QUILLET_SOURCE_DIR "/server");

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}

QString osUser() {
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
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
    h.addData(QString("%1 %2 %3").arg(self.fileName()).arg(self.size()).arg(self.lastModified().toMSecsSinceEpoch()).toUtf8());
    h.addData(data == TestServer::Data::Demo ? "demo" : "schema");
    return QString::fromLatin1(h.result().toHex().left(16));
}

void runScripts(const QString& folder, const QString& kind) {
    for (const QString& db : ado::server::databaseNames()) {
        const QString path = sourceServer + "/" + kind + "/" + db + ".sql";
        if (QFile::exists(path)) ado::server::runScript(folder, db, readText(path));
    }
}

void build(const QString& folder, TestServer::Data data) {
    ado::server::create(folder);
    runScripts(folder, "schema");
    const QDir procs(sourceServer + "/procedures");
    for (const QString& f : procs.entryList({"*.sql"}, QDir::Files, QDir::Name))
        ado::server::addProcedure(folder, readText(procs.filePath(f)));
    if (data == TestServer::Data::Demo) runScripts(folder, "demo");
    ado::server::addLogin(folder, TestServer::User, TestServer::Password);
    ado::server::addOsLogin(folder, osUser());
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
    s += user.isEmpty() ? QString(";Integrated Security=SSPI") : ";User ID=" + user + ";Password =" + password;
    return s + ";Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=" + folder;
}

QString TestServer::connectionString() const { return connectionStringFor(folder(), User, Password); }

QString TestServer::osConnectionString() const { return connectionStringFor(folder(), {}, {}); }

}  // namespace testsupport
