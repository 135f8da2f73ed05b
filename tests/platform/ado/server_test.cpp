/*
 * Exercises the functions that work directly on a server folder: creating one, running statements
 * and scripts in it, and replacing logins and procedures. They take the folder rather than a
 * connection, and folder_ comes ready from the fixture. Results are checked either through the
 * shell, which returns rows as text, or by opening connections that must see the new login or
 * procedure.
 */
#include "AdoFixture.h"

using namespace adotest;

class ServerTest : public AdoFixture {};

TEST_F(ServerTest, CreateRefusesAFolderInUse) {
    const vb::Error e = errorOf([&] { ado::server::create(folder_); });
    EXPECT_TRUE(e.description().contains(QStringLiteral("not empty")));
}

TEST_F(ServerTest, ShellRunsStatementsAndReturnsRowsAsText) {
    // One call runs both statements: changes counts the two inserted rows, while columns and rows
    // come from the select. The literal 'r1 ' has to match the stored 'R1', so comparison ignores
    // case and the trailing blank.
    auto r = ado::server::shell(folder_,
                                QStringLiteral("insert into tbLabLogbook(RequestNum, Qty) values ('R1', 3), "
                                               "('R2', null); select RequestNum, Qty from tbLabLogbook "
                                               "where RequestNum = 'r1 ' or Qty is null order by 1"));
    EXPECT_EQ(r.changes, 2);
    EXPECT_EQ(r.columns, QStringList({"RequestNum", "Qty"}));
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0], QStringList({"R1", "3"}));
    // A null Qty comes back as empty text, so in this form it looks the same as an empty string.
    EXPECT_EQ(r.rows[1], QStringList({"R2", ""}));
    r = ado::server::shell(folder_, QStringLiteral("select Title from Patient_Data.tbHospitalInfo"));
    EXPECT_EQ(r.rows, QList<QStringList>({{"General Hospital"}}));
}

TEST_F(ServerTest, AFailingScriptLeavesNothingBehind) {
    EXPECT_THROW(ado::server::runScript(folder_, QStringLiteral("LABORATORY"),
                                        QStringLiteral("insert into tbLabLogbook(RequestNum) values ('R1'); "
                                                       "insert into missing_table values (1);")),
                 vb::Error);
    // The first insert was valid by itself, so a count of 0 shows that the failure of the second
    // statement undid it too.
    EXPECT_EQ(ado::server::shell(folder_, QStringLiteral("select count(*) from tbLabLogbook")).rows[0][0],
              "0");
}

TEST_F(ServerTest, ReplacedLoginsAndProceduresTakeEffect) {
    ado::server::addLogin(folder_, kUser, QStringLiteral("second"));
    ado::Connection cn;
    // Adding a login under an existing name replaces its password, so the default connection
    // string stops working. The same object can be opened again after the refusal.
    EXPECT_THROW(cn.Open(connectionString()), vb::Error);
    cn.Open(connectionString(kUser, QStringLiteral("second")));
    EXPECT_EQ(ado::server::addProcedure(
                  folder_, QStringLiteral("create procedure lab_echo\n@A text\nas\nselect @A as A;")),
              "lab_echo");
    ado::Connection fresh;
    fresh.Open(connectionString(kUser, QStringLiteral("second")));
    // The procedure was created as lab_echo and is found as Lab_Echo, so the name lookup ignores
    // case.
    EXPECT_EQ(fresh.Execute(QStringLiteral("Lab_Echo 'z'"))("A"), com::Variant("z"));
}
