/*
 * Opens recordsets over a logbook of three rows and checks typed values, navigation, field look-up
 * and the error numbers that ADO callers test for. SetUp inserts the rows through the connection
 * that the tests then read from. The later tests cover the life of a result: it keeps its rows
 * while another connection writes, a Command reads the data at the moment it runs, and a statement
 * without rows gives a closed recordset.
 */
#include <QDateTime>

#include "AdoFixture.h"

using namespace adotest;

// Gives each test an open connection and the same three logbook rows.
class RecordsetTest : public AdoFixture {
protected:
    void SetUp() override {
        AdoFixture::SetUp();
        cn_ = open();
        // R1 has a value in every column, R2 has nulls and R3 holds whole numbers. The values
        // follow the order of the table's columns, so a change to the table in the fixture has to
        // be followed here.
        cn_.Execute(QStringLiteral(
            "insert into tbLabLogbook values ('R1', 'H1', '2024-01-05 15:20:00', 1, 12.5, 3), "
            "('R2', 'H2', null, 0, null, null), ('R3', 'H3', '2024-02-01 00:00:00', 0, 1, 1)"));
    }
    ado::Connection cn_;
};

TEST_F(RecordsetTest, ValuesAreTypedByColumn) {
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(QStringLiteral("select * from tbLabLogbook order by RequestNum"), cn_, ado::adOpenDynamic,
            ado::adLockReadOnly);
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Fields("RequestNum").Value(), com::Variant("R1"));
    EXPECT_EQ(rs.Fields("LogDate").Value(), com::Variant(vb::Date::fromParts(2024, 1, 5, 15, 20, 0)));
    // Stored as 1 and returned as a Boolean: the column's declared type decides, not the stored
    // value.
    EXPECT_EQ(rs.Fields("Verified").Value(), com::Variant(true));
    EXPECT_EQ(rs.Fields("Amount").Value(), com::Variant(12.5));
    EXPECT_EQ(rs.Fields("Qty").Value(), com::Variant(int32_t(3)));
    rs.MoveNext();
    for (const char* nullable : {"LogDate", "Amount", "Qty"})
        EXPECT_TRUE(rs.Fields(nullable).Value().isNull());
    // The 0 of R2 is false, not null. The columns tested just above are the null ones.
    EXPECT_EQ(rs.Fields("Verified").Value(), com::Variant(false));
}

TEST_F(RecordsetTest, NavigationStopsAtTheEndsWith3021) {
    ado::Recordset rs;
    rs.Open(QStringLiteral("select RequestNum from tbLabLogbook order by RequestNum"), cn_);
    EXPECT_FALSE(rs.Bof());
    QStringList seen;
    // MoveNext from the last row is allowed and leads to Eof. Only a further step, or reading a
    // value there, raises 3021.
    while (!rs.Eof()) {
        // The column was selected as RequestNum; names are matched without regard to case.
        seen << rs("requestnum").toString();
        rs.MoveNext();
    }
    EXPECT_EQ(seen, QStringList({"R1", "R2", "R3"}));
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }).number(), 3021);
    EXPECT_EQ(errorOf([&] { rs.Fields(0).Value(); }).number(), 3021);
    // Past the end the recordset can still be moved back to a row.
    rs.MoveLast();
    EXPECT_EQ(rs("RequestNum"), com::Variant("R3"));
    // From R3 the three steps lead to R2, to R1 and then before the first row. That last step is
    // still allowed, and the fourth raises 3021.
    rs.MovePrevious();
    rs.MovePrevious();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(errorOf([&] { rs.MovePrevious(); }).number(), 3021);
    rs.MoveFirst();
    EXPECT_EQ(rs("RequestNum"), com::Variant("R1"));
    rs.Close();
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    // On a closed recordset even Eof fails, and with 3704, not with the 3021 of a missing row.
    EXPECT_EQ(errorOf([&] { rs.Eof(); }).number(), 3704);
}

TEST_F(RecordsetTest, AnEmptyResultIsBothBofAndEof) {
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from tbLabLogbook where RequestNum = 'none'"), cn_);
    EXPECT_EQ(rs.State(), ado::adStateOpen);
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    // The columns are there without a row: their names can be read, their values cannot.
    ASSERT_GT(rs.Fields().Count(), 0);
    EXPECT_EQ(rs.Fields(0).Name().compare("RequestNum", Qt::CaseInsensitive), 0);
    EXPECT_EQ(errorOf([&] { rs.Fields(0).Value(); }).number(), 3021);
    // The short form rs(name) reads the value at once, so without a row it fails as Value() does.
    EXPECT_EQ(errorOf([&] { rs("RequestNum"); }).number(), 3021);
}

TEST_F(RecordsetTest, FieldsByNameOrdinalAndTheFirstOfADuplicatedName) {
    cn_.Execute(QStringLiteral("insert into tblabinstrumentdlHemaresult values ('R1', 'inst')"));
    ado::Recordset rs;
    // Two of the columns are called requestnum, apart from case. Look-up by name gives the first,
    // and the second can be reached by its ordinal, 2.
    rs.Open(QStringLiteral("select a.RequestNum, b.result, b.requestnum from tbLabLogbook a "
                           "join tblabinstrumentdlHemaresult b on b.requestnum = a.RequestNum"),
            cn_);
    EXPECT_EQ(rs.Fields().Count(), 3);
    EXPECT_EQ(rs.Fields(1).Name(), "result");
    EXPECT_EQ(rs.Fields("REQUESTNUM").Value(), com::Variant("R1"));
    const vb::Error e = errorOf([&] { rs.Fields("missing"); });
    EXPECT_EQ(e.number(), 3265);
    EXPECT_EQ(e.description(),
              "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    // Ordinals start at 0, so with three columns 2 is the last and 3 gives the same error as an
    // unknown name.
    EXPECT_EQ(errorOf([&] { rs.Fields(3); }).number(), 3265);
}

TEST_F(RecordsetTest, ASecondOpenOfAnOpenRecordsetFails) {
    ado::Recordset rs;
    rs.Open(QStringLiteral("select 1"), cn_);
    // The recordset has to be closed before it is opened again, even with the same statement.
    EXPECT_EQ(errorOf([&] { rs.Open(QStringLiteral("select 1"), cn_); }).number(), 3705);
}

TEST_F(RecordsetTest, ServerDateIsTheLocalTimeAsADate) {
    // The server's time has whole seconds, so it can lie up to a second before the clock read
    // here. Two seconds of slack on either side cover that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT getdate() as serverdate"), cn_);
    const com::Variant v = rs("serverdate");
    // Must hold before the next line, where std::get throws for any other type.
    ASSERT_EQ(v.type(), com::VarType::Date);
    const QDateTime got = std::get<vb::Date>(v.storage()).toQDateTime();
    EXPECT_GE(got, before);
    EXPECT_LE(got, QDateTime::currentDateTime().addSecs(2));
}

TEST_F(RecordsetTest, HeldOpenAcrossAWriteInAnotherConnection) {
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from tbLabLogbook"), cn_);
    ado::Connection other = open();
    other.BeginTrans();
    other.Execute(QStringLiteral("insert into tbLabLogbook(RequestNum) values ('R9')"));
    other.CommitTrans();
    // The open recordset still has the three rows it read, and it did not block the other
    // connection's commit. A new query then counts four.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(count(cn_, QStringLiteral("select count(*) from tbLabLogbook")), 4);
}

TEST_F(RecordsetTest, CommandTakesPlaceholdersAndRunsLaterThanPrepared) {
    ado::Command cmd;
    cmd.setActiveConnection(cn_);
    cmd.setCommandType(ado::adCmdText);
    cmd.setCommandText(
        QStringLiteral("select HospNum from Laboratory..tbLabLogbook where RequestNum = ? and Qty = ?"));
    cmd.Parameters().Append(ado::Command::CreateParameter(QStringLiteral("r"), ado::adVarChar,
                                                          ado::adParamInput, 20, QStringLiteral("R1")));
    // The second value, added without a name or a type. Values meet the placeholders by position.
    cmd.Parameters().Add(int32_t(3));
    // Data changes between preparing and running; the command sees the state when it runs.
    cn_.Execute(QStringLiteral("update tbLabLogbook set HospNum = 'H9' where RequestNum = 'R1'"));
    ado::Recordset rs = cmd.Execute();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs("HospNum"), com::Variant("H9"));
    // The same command runs again with one value changed. R2 has a null Qty, and null = 3 is not
    // true, so no row matches.
    cmd.Parameters().Item(0).setValue(QStringLiteral("R2"));
    EXPECT_EQ(cmd.Execute().RecordCount(), 0);
    // Leaves one value for two placeholders. The command must fail and not treat the missing one
    // as null.
    cmd.Parameters().Delete(1);
    EXPECT_EQ(errorOf([&] { cmd.Execute(); }).number(), -2147217904);
}

TEST_F(RecordsetTest, AStatementThatReturnsNoRowsGivesAClosedRecordset) {
    ado::Recordset rs = cn_.Execute(QStringLiteral("delete from tbLabLogbook where RequestNum = ?"), {"R3"});
    // Closed here means that there is no result to read. A select that finds nothing gives an
    // open, empty recordset instead.
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    EXPECT_EQ(count(cn_, QStringLiteral("select count(*) from tbLabLogbook")), 2);
}
