/*
 * Checks how stored connection settings turn into a connection string or a single value, calling
 * the object by its registered name as a client would. One test compares exact texts from a table,
 * one parses the text back to show that stored values stay values, and one checks the accepted
 * range of the request type. Each test writes the settings it needs to its own fixture before the
 * call.
 */
#include "core/ConnSettings.h"

#include <gtest/gtest.h>

#include "platform/ado/Connection.h"
#include "platform/com/Registry.h"
#include "support/LabFixture.h"

namespace {

// The four settings must stand in the order of the keys array in the test, because one index walks
// both.
struct Case {
    const char* name;
    QStringList settings;  // User, Password, Server, Database ("-" leaves the key out)
    int regType;
    com::Variant regSQLdb;  // Missing: argument left out
    QString expected;
};

// An empty or missing user selects integrated security, and a stored password is then left out.
// The catalog comes from the call's argument: LABDB is stored, yet the text says LABORATORY.
TEST(ConnSettings, ConnStrBuildsTheTextOrReturnsOneSetting) {
    LabFixture lab({.createHost = false});
    // The comparison is exact, down to the space in "Password =" and the order of the pieces. A
    // value with a semicolon or an apostrophe is put in double quotes, one that holds double
    // quotes in single quotes.
    const Case cases[] = {
        {"SQL log-in",
         {"lab", "s3cret", "SRV1", "LABDB"},
         core::regString,
         "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=lab;Password =s3cret;Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=SRV1"},
        {"integrated security hides the password",
         {"", "s3cret", "SRV1", "LABDB"},
         core::regString,
         "LABORATORY",
         "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
         "Initial Catalog=LABORATORY;Data Source=SRV1"},
        {"catalog left out",
         {"lab", "pw", "SRV1", "LABDB"},
         core::regString,
         com::Missing,
         "Provider=SQLOLEDB.8;User ID=lab;Password =pw;Persist Security Info=False;Initial Catalog=;"
         "Data Source=SRV1"},
        {"missing keys give empty pieces",
         {"-", "-", "-", "-"},
         core::regString,
         "X",
         "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=X;"
         "Data Source="},
        {"values with a semicolon or quotes are quoted as ADO quotes them",
         {"o'neil", "x;Integrated Security=SSPI", "/srv/lab \"one\"", "LABDB"},
         core::regString,
         "LABORATORY",
         "Provider=SQLOLEDB.8;User ID=\"o'neil\";Password =\"x;Integrated Security=SSPI\";"
         "Persist Security Info=False;Initial Catalog=LABORATORY;Data Source='/srv/lab \"one\"'"},
        {"user", {"lab", "pw", "SRV1", "LABDB"}, core::regUser, com::Missing, "lab"},
        {"password", {"lab", "pw", "SRV1", "LABDB"}, core::regPassword, com::Missing, "pw"},
        {"server", {"lab", "pw", "SRV1", "LABDB"}, core::regServer, com::Missing, "SRV1"},
        {"database is never returned", {"lab", "pw", "SRV1", "LABDB"}, core::regLabDB, com::Missing, ""},
    };
    const com::ObjectPtr settings = com::CreateObject("Quillet.ConnSettings");
    const char* keys[] = {"User", "Password", "Server", "Database"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass sets or removes all four keys, so nothing is left in the store from the case
        // before.
        for (int k = 0; k < 4; ++k) {
            if (c.settings[k] == "-")
                lab.removeSetting(keys[k]);
            else
                lab.setSetting(keys[k], c.settings[k]);
        }
        // Read anew on every call: no value of the previous case survives.
        EXPECT_EQ(settings->call("connStr", int32_t(c.regType), c.regSQLdb).toString(), c.expected);
    }
}

// A stored value can never switch the log-in method: the text reads back as the stored values.
TEST(ConnSettings, StoredValuesReadBackAsThemselves) {
    LabFixture lab({.createHost = false});
    lab.setSetting("User", "lab");
    // Without quoting, the semicolon would end the password and the rest would read as a setting
    // of its own, turning integratedSecurity on.
    lab.setSetting("Password", "x;Integrated Security=SSPI");
    lab.setSetting("Server", "/srv/a;b");
    const com::ObjectPtr settings = com::CreateObject("Quillet.ConnSettings");
    const auto s = ado::parseConnectionString(
        settings->call("connStr", int32_t(core::regString), "LABORATORY").toString());
    EXPECT_FALSE(s.integratedSecurity);
    EXPECT_EQ(s.user, "lab");
    EXPECT_EQ(s.password, "x;Integrated Security=SSPI");
    EXPECT_EQ(s.dataSource, "/srv/a;b");
    EXPECT_EQ(s.catalog, "LABORATORY");
}

TEST(ConnSettings, ARegTypeOutsideOneToFiveIsSubscriptOutOfRange) {
    LabFixture lab({.createHost = false});
    const com::ObjectPtr settings = com::CreateObject("Quillet.ConnSettings");
    // 0 and 6 lie just outside the valid range of 1 to 5, and -1 covers negative numbers.
    for (int32_t kind : {0, 6, -1}) {
        try {
            settings->call("connStr", kind);
            // Reached only when the call returns normally; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << kind;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::errSubscript) << kind;
        }
    }
}

}  // namespace
