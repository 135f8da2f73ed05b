#pragma once
// A fresh embedded server for one test. Each test binary builds a template server from the
// source tree's server/ folder (schema and procedures, and the demo data when asked) once, with
// the SQL log-in TestServer::User and the OS user; every TestServer copies the template's files
// into a temporary folder of its own, so tests never share a database.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/com/Variant.h"

namespace testsupport {

// The rows of a query or a procedure call, read in full.
struct Rows {
    QStringList columns;
    std::vector<com::Array> rows;
    const com::Variant& at(size_t row, const QString& column) const;
};

// One connection through the component's database layer, as the component uses it.
class Db {
public:
    explicit Db(const QString& connectionString);
    ~Db();
    void exec(const QString& sql, const com::Array& values = {});
    Rows query(const QString& sql, const com::Array& values = {});
    Rows call(const QString& procedure, const com::Array& values = {});
    void beginTrans();
    void commitTrans();
    void rollbackTrans();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

class TestServer {
public:
    static constexpr const char* User = "labtest";
    static constexpr const char* Password = "Lab-Test-2024";

    enum class Data { Schema, Demo };
    explicit TestServer(Data data = Data::Schema);

    // The server folder, and connection strings for the SQL log-in and for integrated security.
    QString folder() const { return dir_.path(); }
    QString connectionString() const;
    QString osConnectionString() const;

    // Runs one statement with bound values (positional ? parameters) on a connection of its own.
    void exec(const QString& sql, const com::Array& values = {}) const;
    // The first column of the first row as text: "" for NULL, "<no row>" when there is none.
    QString value(const QString& sql, const com::Array& values = {}) const;

    // Seeds a request with its patient and its examination (each created when missing).
    struct Request {
        QString requestNum;
        QString hospNum = "900001";
        QString examCode = "FBS";
        QString formType = "1";
        QString valueType = "1";
        QString refNum = "CS-90001";
        QString physicianId = {};  // empty: the request names no physician
    };
    void addRequest(const Request& r) const;

    // The template this binary copies (built on first use).
    static QString templateFolder(Data data);

private:
    QTemporaryDir dir_;
};

// The connection string the component builds for a server folder and a log-in
// (an empty user means integrated security).
QString connectionStringFor(const QString& folder, const QString& user, const QString& password);

}  // namespace testsupport
