/*
 * Builds a new server folder for each test and offers ways to log in to it, run a count and catch
 * the error a call raises. SetUp creates the folder, then the tables, the SQL log-in and the
 * procedures; tests connect through open() or pass one of the two connection strings to a
 * Connection of their own. The operating system user is not given a log-in here, so a test that
 * wants integrated security to succeed must add it first.
 */
#pragma once
// A small server in a temporary folder: a tiny schema over the four databases, one SQL log-in and
// a few procedures.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Server.h"
#include "platform/vb/Error.h"

namespace adotest {

inline const QString kUser = QStringLiteral("labuser");
inline const QString kPassword = QStringLiteral("Pa55-w0rd!");

// Taken from the effective user id and not from the environment, so a changed USER variable makes
// no difference.
inline QString osUser() { return QString::fromLocal8Bit(getpwuid(geteuid())->pw_name); }

class AdoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // A subfolder, so that a test can name a sibling under tmp_ that is sure not to exist.
        folder_ = tmp_.filePath(QStringLiteral("server"));
        ado::server::create(folder_);
        // RequestNum carries the SQLSERVER collation on the primary key itself, so both lookups
        // and uniqueness follow it.
        ado::server::runScript(folder_, QStringLiteral("LABORATORY"), QStringLiteral(R"(
            create table tbLabLogbook(RequestNum text collate SQLSERVER primary key, HospNum text collate SQLSERVER,
                                      LogDate DATETIME, Verified BIT, Amount REAL, Qty INTEGER);
            create table tblabinstrumentdlHemaresult(requestnum text collate SQLSERVER, result text collate SQLSERVER);
            create table tbLabSetUp(UseConventional text collate SQLSERVER);
        )"));
        ado::server::runScript(folder_, QStringLiteral("Patient_Data"), QStringLiteral(R"(
            create table tbHospitalInfo(Title text collate SQLSERVER, Company text collate SQLSERVER,
                                        address1 text collate SQLSERVER);
            insert into tbHospitalInfo values ('General Hospital', 'Gh Inc', null);
        )"));
        ado::server::runScript(folder_, QStringLiteral("Inventory"), QStringLiteral(R"(
            create table tbStockCard(ItemCode text collate SQLSERVER, Qty INTEGER);
        )"));
        ado::server::addLogin(folder_, kUser, kPassword);
        // Extra alone has a default, so a call may leave it out and get 'none' back. When comes
        // back under the name WhenAt.
        ado::server::addProcedure(folder_, QStringLiteral(R"(-- Every parameter type, echoed back.
create procedure Lab_Echo
    @Name text
  , @Count integer
  , @Ratio double
  , @When datetime
  , @Flag bit
  , @Extra text = 'none'
returns (Name text, Count integer, Ratio double, WhenAt datetime, Flag bit, Extra text)
as
select @Name as Name, @Count as Count, @Ratio as Ratio, @When as WhenAt, @Flag as Flag, @Extra as Extra;
)"));
        // One call writes to two databases, LABORATORY and Inventory. Qty is 1 when not given.
        ado::server::addProcedure(folder_, QStringLiteral(R"(-- A logbook row and its stock-card line.
create procedure Lab_SaveBoth
    @RequestNum text
  , @Qty integer = 1
as
insert into tbLabLogbook(RequestNum, Qty) values (@RequestNum, @Qty);
insert into Inventory.tbStockCard(ItemCode, Qty) values (@RequestNum, @Qty);
)"));
    }

    // The defaults give a log-in that works; tests pass one wrong part to make it fail. User and
    // password go through connectionStringValue so that special characters stay within their
    // value.
    QString connectionString(const QString& user = kUser, const QString& password = kPassword) const {
        return QStringLiteral(
                   "Provider=SQLOLEDB.8;User ID=%1;Password =%2;Persist Security Info=False;Initial "
                   "Catalog=LABORATORY;Data Source=%3")
            .arg(ado::connectionStringValue(user), ado::connectionStringValue(password), folder_);
    }
    QString integratedString() const {
        return QStringLiteral(
                   "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;Initial "
                   "Catalog=LABORATORY;Data Source=%1")
            .arg(folder_);
    }
    ado::Connection open() const {
        ado::Connection cn;
        cn.Open(connectionString());
        return cn;
    }
    // Reads the first field of the first row, so the statement must return one, as select count(*)
    // does.
    static int count(ado::Connection& cn, const QString& sql) {
        return cn.Execute(sql).Fields(0).Value().toLong();
    }

    QTemporaryDir tmp_;
    QString folder_;
};

// The error a call raises: number and description.
template <typename F>
vb::Error errorOf(F&& f) {
    // Only vb::Error is caught; anything else goes on to GoogleTest and fails the test there.
    try {
        f();
    } catch (const vb::Error& e) {
        return e;
    }
    // ADD_FAILURE records the failure but does not leave the function, so a value must still be
    // returned; its number 0 matches none of the expected errors.
    ADD_FAILURE() << "no error raised";
    return vb::Error(0, QString());
}

}  // namespace adotest
