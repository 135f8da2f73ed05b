/*
 * Exercises a connection's life: reading the connection string, logging in, refusing what its
 * state does not allow, and closing. Each test gets the fixture's fresh server and usually opens
 * its own Connection, because opening is what is being tested. Failures are caught with errorOf
 * and compared by number, by message or both, and several tests then check that the state is still
 * what it was before the failed call.
 */
#include "AdoFixture.h"

using namespace adotest;

class ConnectionTest : public AdoFixture {};

TEST_F(ConnectionTest, OpensTheServerTheConnectionStringNames) {
    ado::Connection cn;
    cn.setConnectionString(connectionString());
    // Empty user and password arguments leave those in the string in force.
    cn.Open(connectionString(), QString(), QString());
    EXPECT_EQ(cn.State(), ado::adStateOpen);
    EXPECT_EQ(count(cn, QStringLiteral("select count(*) from Patient_Data..tbHospitalInfo")), 1);
    // Without Persist Security Info the password is dropped from the kept string.
    EXPECT_FALSE(cn.ConnectionString().contains(kPassword));
    cn.Close();
    EXPECT_EQ(cn.State(), ado::adStateClosed);
}

TEST_F(ConnectionTest, KeysAreCaseInsensitiveAndTrimmed) {
    // Blanks around keys and values are dropped, but the one inside "p q" belongs to the password
    // and stays.
    const auto s = ado::parseConnectionString(QStringLiteral(
        " provider = SQLOLEDB.8 ; user id=u ;PASSWORD =p q; initial catalog=LABORATORY;DATA SOURCE= /x "));
    EXPECT_EQ(s.provider, "SQLOLEDB.8");
    EXPECT_EQ(s.user, "u");
    EXPECT_EQ(s.password, "p q");
    EXPECT_EQ(s.catalog, "LABORATORY");
    EXPECT_EQ(s.dataSource, "/x");
    EXPECT_FALSE(s.integratedSecurity);
}

TEST_F(ConnectionTest, IntegratedSecurityOpensForAListedOsUser) {
    // Without this entry the same string is refused, as the next test shows.
    ado::server::addOsLogin(folder_, osUser());
    ado::Connection cn;
    cn.Open(integratedString());
    EXPECT_EQ(cn.State(), ado::adStateOpen);
}

// Wrong password, unknown user and unlisted OS user all give the same message and number, so the
// reply does not tell which part was wrong. Only the user's name is repeated in it.
TEST_F(ConnectionTest, WrongLoginsFailLikeSqlServerWithoutThePassword) {
    struct Case {
        const char* what;
        QString connection;
        QString user;
    };
    const Case cases[] = {
        {"wrong password", connectionString(kUser, QStringLiteral("guess-1234")), kUser},
        {"unknown user", connectionString(QStringLiteral("nobody"), kPassword), QStringLiteral("nobody")},
        {"empty password", connectionString(kUser, QString()), kUser},
        {"OS user not listed", integratedString(), osUser()},
    };
    for (const auto& c : cases) {
        // A new connection for each case, so the closed state checked at the end belongs to this
        // attempt alone.
        ado::Connection cn;
        const vb::Error e = errorOf([&] { cn.Open(c.connection); });
        EXPECT_EQ(e.description(), QStringLiteral("Login failed for user '%1'.").arg(c.user)) << c.what;
        EXPECT_EQ(e.number(), ado::errLoginFailed) << c.what;
        EXPECT_FALSE(e.description().contains(kPassword)) << c.what;
        EXPECT_FALSE(e.description().contains(QStringLiteral("guess-1234"))) << c.what;
        EXPECT_EQ(cn.State(), ado::adStateClosed) << c.what;
    }
}

TEST_F(ConnectionTest, AMissingServerFolderFails) {
    ado::Connection cn;
    // Only the folder changes; the log-in stays right, so the error can only come from the missing
    // server.
    const QString s = connectionString().replace(folder_, tmp_.filePath(QStringLiteral("none")));
    const vb::Error e = errorOf([&] { cn.Open(s); });
    EXPECT_EQ(e.number(), ado::errServerNotFound);
    EXPECT_TRUE(e.description().contains(QStringLiteral("SQL Server does not exist or access denied.")));
}

TEST_F(ConnectionTest, OpenObjectRefusesASecondOpenAndANewConnectionString) {
    ado::Connection cn = open();
    const vb::Error again = errorOf([&] { cn.Open(connectionString()); });
    EXPECT_EQ(again.number(), 3705);
    EXPECT_EQ(again.description(), "Operation is not allowed when the object is open.");
    const vb::Error set = errorOf([&] { cn.setConnectionString(connectionString()); });
    EXPECT_EQ(set.number(), 3705);
    // The two refused calls must leave the first connection open and usable.
    EXPECT_EQ(cn.State(), ado::adStateOpen);
    cn.Close();
    cn.setConnectionString(connectionString());  // allowed once closed
    // Closing a closed connection is an error too, with a number of its own: 3704, not 3705.
    EXPECT_EQ(errorOf([&] { cn.Close(); }).number(), 3704);
}

// SQLite keeps these settings for each attached database separately, so checking main alone would
// prove nothing about the others. Journal mode "delete" is the rollback journal, and synchronous 2
// is FULL.
TEST_F(ConnectionTest, EverySchemaIsInRollbackJournalModeWithFullSync) {
    ado::Connection cn = open();
    for (const char* schema : {"main", "Patient_Data", "BUILD_FILE", "Inventory"}) {
        const QString s = QString::fromLatin1(schema);
        EXPECT_EQ(cn.Execute(QStringLiteral("PRAGMA %1.journal_mode").arg(s)).Fields(0).Value().toString(),
                  "delete")
            << schema;
        EXPECT_EQ(cn.Execute(QStringLiteral("PRAGMA %1.synchronous").arg(s)).Fields(0).Value().toLong(), 2)
            << schema;
    }
}

TEST_F(ConnectionTest, ClosedConnectionCannotRunStatements) {
    ado::Connection cn;
    EXPECT_EQ(errorOf([&] { cn.Execute(QStringLiteral("select 1")); }).number(), 3709);
    ado::Recordset rs;
    // A recordset opened on a closed connection reports the same error as Execute.
    EXPECT_EQ(errorOf([&] { rs.Open(QStringLiteral("select 1"), cn); }).number(), 3709);
}

TEST_F(ConnectionTest, IntegrityCheckRunsThroughTheLayer) {
    ado::Connection cn = open();
    cn.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values ('R1')"));
    EXPECT_EQ(cn.integrityCheck(), "ok");
    // Checked by folder while cn is still open, so the check must work beside a live connection.
    EXPECT_EQ(ado::server::integrityCheck(folder_), "ok");
}

TEST_F(ConnectionTest, UserAndPasswordArgumentsTakeThePlaceOfTheString) {
    const QString bare =
        QStringLiteral(
            "Provider=SQLOLEDB.8;Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=%1")
            .arg(folder_);
    ado::Connection cn;
    cn.Open(bare, kUser, kPassword);
    EXPECT_EQ(cn.State(), ado::adStateOpen);
    ado::Connection wrong;
    // The string holds the right password here, so the failure proves that the argument wins.
    EXPECT_EQ(errorOf([&] { wrong.Open(connectionString(), kUser, QStringLiteral("other")); }).description(),
              QStringLiteral("Login failed for user '%1'.").arg(kUser));
}

TEST_F(ConnectionTest, AnUnknownCatalogOrProviderFails) {
    ado::Connection cn;
    // Only the catalog's name is swapped. The log-in itself is valid, yet the message still ends
    // as a failed log-in.
    const QString catalog =
        connectionString().replace(QStringLiteral("Catalog=LABORATORY"), QStringLiteral("Catalog=Payroll"));
    EXPECT_EQ(errorOf([&] { cn.Open(catalog); }).description(),
              "Cannot open database \"Payroll\" requested by the login. The login failed.");
    const QString provider =
        connectionString().replace(QStringLiteral("SQLOLEDB.8"), QStringLiteral("MSDASQL"));
    // The same connection is used again after the failed attempt; the provider is refused with
    // 3706 and the state stays closed.
    EXPECT_EQ(errorOf([&] { cn.Open(provider); }).number(), 3706);
    EXPECT_EQ(cn.State(), ado::adStateClosed);
}
