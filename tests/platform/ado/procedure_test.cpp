/*
 * Calls stored procedures through Command objects and call texts and checks how arguments are
 * bound, converted, defaulted and refused. Most calls go to Lab_Echo, which hands its arguments
 * back as columns, so a test reads from the row what the procedure received. Further tests parse
 * declarations, check that a writing procedure commits or undoes its work as a whole, and run a
 * procedure written in C++ that is registered before main starts.
 */
#include "platform/ado/Procedure.h"

#include "AdoFixture.h"

using namespace adotest;

// Keeps one open connection for each test. Tests that must see only committed data open a second
// one.
class ProcedureTest : public AdoFixture {
protected:
    void SetUp() override {
        // The base class prepares the server that open() connects to, so it has to run first.
        AdoFixture::SetUp();
        cn_ = open();
    }
    // Calls a procedure with arguments by position and returns its row. `name` can be replaced to
    // test other spellings or a procedure that does not exist.
    ado::Recordset echo(const QList<com::Variant>& args, const QString& name = QStringLiteral("Lab_Echo")) {
        ado::Command cmd;
        cmd.setActiveConnection(cn_);
        cmd.setCommandType(ado::adCmdStoredProc);
        cmd.setCommandText(name);
        // Values are added without names, so their order alone decides which parameter they reach.
        for (const auto& a : args) cmd.Parameters().Add(a);
        return cmd.Execute();
    }
    ado::Connection cn_;
};

TEST_F(ProcedureTest, EveryParameterTypeAndADefault) {
    // Five values for six parameters: Name, Count, Ratio, WhenAt, Flag, and Extra left out. The
    // date goes in as text and must come back as a Date, 3:20 PM as hour 15.
    ado::Recordset rs = echo({"R1", int32_t(7), 2.5, "1/5/2024 3:20:00 PM", true});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs("Name"), com::Variant("R1"));
    EXPECT_EQ(rs("Count"), com::Variant(int32_t(7)));
    EXPECT_EQ(rs("Ratio"), com::Variant(2.5));
    EXPECT_EQ(rs("WhenAt"), com::Variant(vb::Date::fromParts(2024, 1, 5, 15, 20, 0)));
    EXPECT_EQ(rs("Flag"), com::Variant(true));
    EXPECT_EQ(rs("Extra"), com::Variant("none"));  // the default of the omitted trailing argument

    // Texts for numbers, NULL for everything.
    rs = echo({"R2", "12", "0.25", com::Null, false, com::Null});
    // The text "12" arrives as an integer, since the declared type of the parameter decides and
    // not the type of the value passed.
    EXPECT_EQ(rs("Count"), com::Variant(int32_t(12)));
    EXPECT_EQ(rs("Ratio"), com::Variant(0.25));
    EXPECT_TRUE(rs("WhenAt").isNull());
    EXPECT_EQ(rs("Flag"), com::Variant(false));
    // An explicit Null is kept. Only an argument that is left out gets the default 'none'.
    EXPECT_TRUE(rs("Extra").isNull());
}

TEST_F(ProcedureTest, DateTimeParameterForms) {
    const vb::Date jan5 = vb::Date::fromParts(2024, 1, 5, 15, 20, 0);
    struct Case {
        com::Variant value;
        vb::Date expected;
    };
    const Case accepted[] = {
        {"1/5/2024 3:20:00 PM", jan5},                               // general format
        {"01/05/2024 03:20 PM", jan5},                               // the component's own texts
        {"  1/5/2024 3:20:00 PM ", jan5},                            // blanks around
        {"1/5/2024", vb::Date::fromParts(2024, 1, 5)},               // a date alone: midnight
        {"12/31/2023 12:00 AM", vb::Date::fromParts(2023, 12, 31)},  // 12 AM is midnight
        {"12/31/2023 12:05 PM", vb::Date::fromParts(2023, 12, 31, 12, 5, 0)},
        {"2024-01-05 15:20:00", jan5},  // ISO text
        {jan5, jan5},                   // a Date
    };
    for (const auto& c : accepted) {
        // The other four arguments are valid in every pass, so only the date can make the call
        // fail.
        ado::Recordset rs = echo({"x", int32_t(0), 0.0, c.value, false});
        EXPECT_EQ(rs("WhenAt"), com::Variant(c.expected)) << c.value.toText().toStdString();
    }
    // Month 13, a word, hour 13 together with PM, and 30 February in ISO form. Each must be
    // refused and not rolled over into a neighbouring date.
    for (const char* bad : {"13/45/2024", "tomorrow", "1/5/2024 13:00 PM", "2024-02-30 00:00:00"}) {
        const vb::Error e = errorOf([&] { echo({"x", int32_t(0), 0.0, bad, false}); });
        EXPECT_EQ(e.description(), "Error converting data type varchar to datetime.") << bad;
    }
}

TEST_F(ProcedureTest, UnreadableNumbersFailTheCall) {
    // Unlike "12" above, "seven" cannot be read as a number. The call fails and does not pass 0 or
    // NULL in its place.
    EXPECT_EQ(errorOf([&] {
                  echo({"x", "seven", 0.0, com::Null, false});
              }).description(),
              "Error converting data type varchar to int.");
    EXPECT_EQ(errorOf([&] {
                  echo({"x", int32_t(1), "half", com::Null, false});
              }).description(),
              "Error converting data type varchar to float.");
}

TEST_F(ProcedureTest, NamesResolveWithPrefixesAndInAnyCase) {
    // The database prefix, with or without dbo, the brackets and the case must all lead to the
    // same procedure.
    for (const char* name :
         {"Lab_Echo", "lab_echo", "Laboratory..Lab_Echo", "LABORATORY.dbo.LAB_ECHO", "[Lab_Echo]"}) {
        EXPECT_EQ(echo({"a", int32_t(1), 1.0, com::Null, true}, QString::fromLatin1(name)).RecordCount(), 1)
            << name;
    }
}

TEST_F(ProcedureTest, ArgumentCountAndUnknownNamesFailLikeSqlServer) {
    EXPECT_EQ(errorOf([&] {
                  // Seven values for six parameters.
                  echo({"a", int32_t(1), 1.0, com::Null, true, "e", "extra"});
              }).description(),
              "Procedure or function Lab_Echo has too many arguments specified.");
    // "a" fills @Name, so @Count is the first parameter without a value or a default, and the
    // message names that one.
    EXPECT_EQ(errorOf([&] { echo({"a"}); }).description(),
              "Procedure or function 'Lab_Echo' expects parameter '@Count', which was not supplied.");
    // The message repeats the name as the caller wrote it, prefix included.
    EXPECT_EQ(errorOf([&] { echo({}, QStringLiteral("Laboratory..Lab_Nothing")); }).description(),
              "Could not find stored procedure 'Laboratory..Lab_Nothing'.");
}

TEST_F(ProcedureTest, CallTextsWithLiteralsAndPlaceholders) {
    ado::Recordset rs;
    // The doubled quote inside the literal stands for one, so the value is it's. The sixth
    // argument is left out here too.
    rs.Open(QStringLiteral("Laboratory..Lab_Echo 'it''s', 3, 1.5, '2024-01-05 15:20:00', 1"), cn_);
    EXPECT_EQ(rs("Name"), com::Variant("it's"));
    EXPECT_EQ(rs("Count"), com::Variant(int32_t(3)));
    // Placeholders take the values from left to right and skip the literals between them: "p" goes
    // to Name, 4 to Count and "last" to the sixth parameter, Extra.
    rs = cn_.Execute(QStringLiteral("exec Lab_Echo ?, ?, 2.0, null, 0, ?"), {"p", int32_t(4), "last"});
    EXPECT_EQ(rs("Name"), com::Variant("p"));
    EXPECT_EQ(rs("Extra"), com::Variant("last"));
}

TEST_F(ProcedureTest, AWritingProcedureOutsideATransactionCommitsOnItsOwn) {
    cn_.Execute(QStringLiteral("Lab_SaveBoth 'R1', 2"));
    // A second connection sees only what has been committed, so the counts prove that the
    // procedure did not leave a transaction open.
    ado::Connection other = open();
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from tbLabLogbook where Qty = 2")), 1);
    EXPECT_EQ(
        count(other, QStringLiteral("select count(*) from Inventory..tbStockCard where ItemCode = 'R1'")), 1);
    // A failing procedure leaves nothing of itself: the second insert's duplicate undoes the first.
    ado::server::runScript(folder_, QStringLiteral("Inventory"),
                           QStringLiteral("create unique index ux_item on tbStockCard(ItemCode)"));
    // Empties the logbook so that any row found later must come from the failing call. The stock
    // card of 'R1' stays, and it is what the new unique index will collide with.
    cn_.Execute(QStringLiteral("delete from tbLabLogbook"));
    EXPECT_THROW(cn_.Execute(QStringLiteral("Lab_SaveBoth 'R1', 5")), vb::Error);
    // The logbook insert had already succeeded when the stock card insert failed, so 0 shows that
    // it was undone.
    EXPECT_EQ(count(other, QStringLiteral("select count(*) from tbLabLogbook")), 0);
}

TEST_F(ProcedureTest, DeclarationsParseAndSyntaxErrorsNameProcedureAndLine) {
    const auto decl =
        ado::parseProcedure(QStringLiteral("-- Looks a row up.\n-- Second line.\ncreate procedure "
                                           "Laboratory..Lab_Look\n    @A text\n  , @B integer = -3\n"
                                           "  , @C double = 1.5\n  , @D text = null\n  , @E text = "
                                           "'x''y'\nreturns (A text, D datetime)\nas\nselect @A as A;\n"));
    // The database prefix is not part of the name.
    EXPECT_EQ(decl.name, "Lab_Look");
    EXPECT_EQ(decl.description, "Looks a row up.\nSecond line.");
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(decl.parameters.size(), 5);
    EXPECT_FALSE(decl.parameters[0].hasDefault);
    EXPECT_EQ(decl.parameters[1].defaultValue, com::Variant(int32_t(-3)));
    EXPECT_EQ(decl.parameters[2].defaultValue, com::Variant(1.5));
    // A default of null is still a default. @A has none, which hasDefault tells apart.
    EXPECT_TRUE(decl.parameters[3].defaultValue.isNull());
    EXPECT_EQ(decl.parameters[4].defaultValue, com::Variant("x'y"));
    ASSERT_EQ(decl.returns.size(), 2);
    EXPECT_EQ(decl.returns[1].type, ado::SqlType::DateTime);
    EXPECT_EQ(decl.bodyLine, 11);

    const vb::Error e = errorOf([&] {
        // `@B money` stands on the third line of this text, the line the message has to give.
        ado::server::addProcedure(
            folder_, QStringLiteral("create procedure Lab_Bad\n    @A text\n  , @B money\nas\nselect 1;"));
    });
    EXPECT_EQ(e.description(), "Procedure Lab_Bad: syntax error at line 3: unknown type 'money'");
}

namespace {

// Runs with the caller's arguments bound to @Item and @Since. An aggregate without group by gives
// exactly one row, even for an item without stock, where total() yields 0. SQLite's total()
// returns a floating-point number; the caller sees an integer because the declaration says Total
// integer.
ado::Rows sumOfStock(ado::NativeContext& ctx) {
    return ctx.query(
        QStringLiteral("select @Item as ItemCode, total(Qty) as Total, @Since as Since "
                       "from Inventory.tbStockCard where ItemCode = @Item"));
}

// A namespace-scope object, constructed before main, so the procedure is registered before the
// first test runs. The text declares the parameters, defaults and result types, and the function
// supplies the body that would follow `as`.
const ado::NativeRegistration kSumOfStock(QStringLiteral(R"(-- The stock of one item.
create procedure Inv_SumOfStock
    @Item text
  , @Since datetime = '1/1/2024'
returns (ItemCode text, Total integer, Since datetime)
as)"),
                                          &sumOfStock);

}  // namespace

TEST_F(ProcedureTest, NativeProceduresRunWithTheirDeclaration) {
    // 'I1' and 'i1 ' differ in case and a trailing blank and count as one item, so the total is 2
    // + 3 = 5. The 9 of 'I2' must stay out.
    cn_.Execute(QStringLiteral("insert into Inventory..tbStockCard values ('I1', 2), ('i1 ', 3), ('I2', 9)"));
    ado::Recordset rs = cn_.Execute(QStringLiteral("Inventory.dbo.Inv_SumOfStock 'I1'"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs("Total"), com::Variant(int32_t(5)));  // the collation matches 'i1 ' too
    EXPECT_EQ(rs("Since"), com::Variant(vb::Date::fromParts(2024, 1, 1)));
    // The declaration has two parameters, so native procedures get the same argument check as
    // those written in SQL.
    EXPECT_EQ(
        errorOf([&] { cn_.Execute(QStringLiteral("Inv_SumOfStock 'I1', '1/1/2024', 3")); }).description(),
        "Procedure or function Inv_SumOfStock has too many arguments specified.");
}
