// The stock-card call: the 33 places in the procedure's order, and what the inventory procedure
// writes for one movement.
#include "core/StockCard.h"

#include <gtest/gtest.h>

#include "platform/vb/Locale.h"
#include "support/LabFixture.h"

namespace reports_test {
namespace {

using com::Variant;

// The values of a posting step, place by place.
struct Posting {
    // The defaults make one complete movement; a test changes just the places it is about and then
    // calls send().
    QString p1 = "MRG-GLU", p2 = "LR-100", p3 = "IT-1", p4 = "1/5/2024", p5 = "CS-9";
    // The quantity p6 is given as a positive number. The procedure stores it as a reduction, so
    // 2.5 becomes -2.5 on the card.
    double p6 = 2.5, p7 = 0, p8 = 1;
    QString p9 = "E-7", p10 = "PRN", p11 = "E-7", p12 = "LAB-CHEM", p13 = "LAB-CHEM", p14 = "OPD";
    int16_t p15 = 1;
    // A Variant, because this place takes text or a number: "CS" here, 0.25 in the test of number
    // formats.
    Variant p16 = QStringLiteral("CS");
    QString p17 = "CS", p18, p19 = "D", p20, p21, p22 = "I";
    int16_t p23 = 0, p24 = 1;
    QString p25;
    int16_t p26 = 0;
    QString p27, p28, p29;
    int16_t p30 = 0;
    QString p31, p32, p33;

    // Passes the places in the routine's own order. Putting them in the procedure's order is left
    // to core::Add_StockCard, which is what the tests check.
    void send() {
        core::Add_StockCard(p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18,
                            p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33);
    }
};

// Turns the values into text so that a whole argument list can be compared at once. This hides
// their types, so a test that cares about those checks them separately.
QStringList texts(const QList<Variant>& values) {
    QStringList out;
    for (const Variant& v : values) out << v.toText();
    return out;
}

// The two orders differ in few places: place 17 moves to the front, 16 goes in as the sixth
// argument, 18 and 19 come before 11, and 15 waits until argument 29. From argument 30 on, both
// numbers agree.
TEST(StockCard, ThePlacesReachTheProcedureInItsOrder) {
    // Each place carries its own number, so every argument shows which place it came from.
    struct Row {
        int argument;  // the procedure's, from 1
        int place;     // the routine's
    } rows[] = {
        {1, 17},  {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 16},  {7, 5},   {8, 6},   {9, 7},
        {10, 8},  {11, 9},  {12, 10}, {13, 18}, {14, 19}, {15, 11}, {16, 12}, {17, 13}, {18, 14},
        {19, 20}, {20, 21}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}, {26, 27}, {27, 28},
        {28, 29}, {29, 15}, {30, 30}, {31, 31}, {32, 32}, {33, 33},
    };
    QStringList places;
    for (int p = 1; p <= 33; ++p) places << QString::number(p);
    const QStringList args = core::stockCardArguments(places);
    // Must hold before the loop, which reads up to index 32.
    ASSERT_EQ(args.size(), 33);
    for (const Row& r : rows)
        EXPECT_EQ(args[r.argument - 1], QString::number(r.place)) << "argument " << r.argument;
}

TEST(StockCard, APostingStepsValuesAsTheProcedureReceivesThem) {
    LabFixture lab;
    // The item starts with 10 in stock, so that the posting of 2.5 can be seen to leave 7.5.
    lab.exec(
        "insert into Inventory..tbItemStock (ItemCode, LocationID, OnHand) values ('IT-1', 'LAB-CHEM', 10)");
    Posting posting;
    posting.send();
    const QList<ado::TraceEntry> sent = lab.traced();
    // The insert above does not count in the trace; the single entry is the posting itself.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].text, QStringLiteral("Inventory.dbo.Drug_AddStockCard"));
    EXPECT_EQ(texts(sent[0].parameters),
              (QStringList{
                  "CS",  "MRG-GLU", "LR-100", "IT-1", "1/5/2024", "CS",       "CS-9", "2.5", "0", "1", "E-7",
                  "PRN", "",        "D",      "E-7",  "LAB-CHEM", "LAB-CHEM", "OPD",  "",    "",  "I", "0",
                  "1",   "",        "0",      "",     "",         "",         "1",    "0",   "",  "",  ""}));
    // Numbers are sent as text too, for example "2.5" for p6 and "1" for p15.
    for (const Variant& v : sent[0].parameters) EXPECT_EQ(v.type(), com::VarType::String);

    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard"), "1");
    // The card row shows what the procedure makes of its texts: the quantity turns negative, and
    // "1/5/2024" is read month first, as 5 January.
    EXPECT_EQ(lab.query("select RefNum || '|' || ItemCode || '|' || Quantity || '|' || LocationID || '|' || "
                        "ChargeRef || '|' || DocNum || '|' || Amount || '|' || UserID || '|' || TranDate "
                        "from Inventory..tbStockCard"),
              "LR-100|IT-1|-2.5|LAB-CHEM|CS-9|MRG-GLU|1.0|E-7|2024-01-05 00:00:00");
    EXPECT_EQ(lab.query("select OnHand from Inventory..tbItemStock where ItemCode = 'IT-1'"), "7.5");
}

// Stored numbers do not depend on the workstation: a comma-decimal setting still sends 2.5.
TEST(StockCard, NumbersGoInUnitedStatesFormWhateverTheWorkstation) {
    LabFixture lab;
    vb::Locale comma;
    comma.decimalSeparator = QStringLiteral(",");
    comma.thousandsSeparator = QStringLiteral(".");
    vb::setWorkstationLocale(comma);
    Posting posting;
    posting.p8 = 1234.5;
    // A number in the Variant place has to be written with a point as well, like the places that
    // are declared as double.
    posting.p16 = 0.25;
    posting.send();
    // Put back before the first assertion: a failing ASSERT_EQ leaves the test at once, and the
    // comma setting would stay on for the tests that follow.
    vb::setWorkstationLocale(vb::usLocale());
    const QList<ado::TraceEntry> sent = lab.traced();
    ASSERT_EQ(sent.size(), 1);
    const QStringList args = texts(sent[0].parameters);
    struct Row {
        int argument;  // the procedure's, from 1
        const char* text;
    } rows[] = {{6, "0.25"}, {8, "2.5"}, {9, "0"}, {10, "1234.5"}, {29, "1"}};
    // value() gives an empty text for a missing argument, so a short list fails the comparison
    // instead of reading past its end.
    for (const Row& r : rows)
        EXPECT_EQ(args.value(r.argument - 1), QString::fromLatin1(r.text)) << r.argument;
    EXPECT_EQ(lab.query("select Quantity || '|' || Amount from Inventory..tbStockCard"), "-2.5|1234.5");
}

TEST(StockCard, TwoItemsOfOneRequestShareTheReference) {
    LabFixture lab;
    Posting first, second;
    second.p3 = "IT-2";
    first.send();
    second.send();
    const QList<ado::TraceEntry> sent = lab.traced();
    ASSERT_EQ(sent.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sent[i].text, QStringLiteral("Inventory.dbo.Drug_AddStockCard"));
        // Counting from 0, mid(2, 2) takes the third and fourth arguments.
        EXPECT_EQ(texts(sent[i].parameters).mid(2, 2),
                  (QStringList{"LR-100", i == 0 ? "IT-1" : "IT-2"}));  // the reference, the item
    }
    EXPECT_EQ(lab.query("select group_concat(RefNum || ':' || ItemCode, ',') from "
                        "(select RefNum, ItemCode from Inventory..tbStockCard order by ItemCode)"),
              "LR-100:IT-1,LR-100:IT-2");
    // An item with no stock row yet starts one, already reduced.
    EXPECT_EQ(lab.query("select OnHand from Inventory..tbItemStock where ItemCode = 'IT-2'"), "-2.5");
}

// The posting runs on the caller's connection and must not commit by itself, or the rollback here
// would come too late.
TEST(StockCard, InsideTheCallersTransactionARollbackUndoesTheMovement) {
    LabFixture lab;
    ado::Connection& cn = lab.session.connection();
    cn.BeginTrans();
    Posting posting;
    posting.send();
    cn.RollbackTrans();
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard"), "0");
    // No stock row was seeded, so the posting starts one. That row has to disappear together with
    // the card.
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbItemStock"), "0");
}

TEST(StockCard, AFailingStatementReachesTheCaller) {
    LabFixture lab;
    Posting posting;
    // The text is handed on as it is; the error comes up from the statement as a vb::Error, and no
    // card row may be left behind.
    posting.p4 = "not a date";
    EXPECT_THROW(posting.send(), vb::Error);
    EXPECT_EQ(lab.query("select count(*) from Inventory..tbStockCard"), "0");
}

}  // namespace
}  // namespace reports_test
