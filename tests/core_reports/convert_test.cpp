// Unit conversion between SI and conventional values with the examination's operator.
#include <gtest/gtest.h>

#include "core/ConvertValue.h"
#include "platform/vb/Locale.h"
#include "support/LabFixture.h"

namespace reports_test {
namespace {

class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [code, op] : {std::pair{"MUL", "*"}, {"DIV", "/"}, {"XOP", "x"}, {"NONE", ""}})
            lab.exec("insert into tbLabExam (Code, ExamName, Operator) values (?, ?, ?)",
                     {QString::fromLatin1(code), QString::fromLatin1(code), QString::fromLatin1(op)});
    }
    QString convert(QString factor, QString value, QString exam, QString direction) {
        int16_t ignored = 3;
        return core::Convert_Value(factor, value, exam, ignored, direction);
    }
    LabFixture lab;
};

TEST_F(ConvertTest, WorkedExamplesAndEdges) {
    struct Case {
        const char* factor;
        const char* value;
        const char* exam;  // MUL "*", DIV "/", XOP "x", NONE "", MISSING no set-up row
        const char* direction;
        const char* expected;
    } cases[] = {
        {"88.4", "1.5", "MUL", "", "132.6"},
        {"88.4", "1.5", "MUL", "2", "0.017"},
        {"0.0555", "100", "DIV", "", "1801.8018"},
        {"0.0555", "100", "DIV", "2", "5.55"},
        {"0", "7.2", "NONE", "", "7.2"},
        {"0", "7.2", "MUL", "", ""},
        {"Factor", "7.2", "MUL", "", ""},
        {"", "7.2", "MUL", "", ""},
        {"abc", "7.2", "MUL", "", ""},
        {"88.4", "", "MUL", "", ""},
        {"88.4", "high", "MUL", "", ""},
        {"0", "", "NONE", "", ""},
        {"2", "5", "MISSING", "", "2.5"},  // no set-up row: the empty operator, forward divides
        {"2", "5", "MISSING", "2", "10"},  // and reverse multiplies
        {"2", "5", "XOP", "", "2.5"},
        {"2", "5", "XOP", "2", "10"},
        {"2", "5", "MUL", "1", "10"},  // any direction but "2" is forward
        {"3", "1", "DIV", "", "0.3333"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert(c.factor, c.value, c.exam, c.direction), QString::fromLatin1(c.expected))
            << c.factor << " " << c.value << " " << c.exam << " '" << c.direction << "'";
    }
}

// A NULL operator reads as the empty text: forward divides, reverse multiplies, and a zero factor
// returns the value unchanged. The schema keeps the column filled, so the examinations here come
// from a table of this connection's own that allows NULL.
TEST_F(ConvertTest, ANullOperatorIsTheEmptyOperator) {
    ado::Connection& cn = lab.session.connection();
    cn.Execute(
        QStringLiteral("create temp table tbLabExam (Code text, ExamName text, FormType text, "
                       "ValueType text, Operator text)"));
    cn.Execute(
        QStringLiteral("insert into temp.tbLabExam (Code, ExamName, Operator) values ('NULLOP', "
                       "'NULLOP', null)"));
    struct Case {
        const char* factor;
        const char* value;
        const char* direction;
        const char* expected;
    } cases[] = {
        {"2", "5", "", "2.5"},
        {"2", "5", "2", "10"},
        {"0", "7.2", "", "7.2"},
    };
    for (const Case& c : cases) {
        QString result;
        EXPECT_NO_THROW(result = convert(c.factor, c.value, "NULLOP", c.direction));
        EXPECT_EQ(result, QString::fromLatin1(c.expected))
            << c.factor << " " << c.value << " '" << c.direction << "'";
    }
}

// The value is shown to the user: it is read and written in the workstation's number format.
TEST_F(ConvertTest, NumbersFollowTheWorkstationsFormatBothWays) {
    vb::Locale comma;
    comma.decimalSeparator = QStringLiteral(",");
    comma.thousandsSeparator = QStringLiteral(".");
    vb::setWorkstationLocale(comma);
    struct Case {
        const char* factor;
        const char* value;
        const char* exam;
        const char* direction;
        const char* expected;
    } cases[] = {
        {"88,4", "1,5", "MUL", "", "132,6"},       {"88,4", "1,5", "MUL", "2", "0,017"},
        {"0,0555", "100", "DIV", "", "1801,8018"}, {"0,0555", "100", "DIV", "2", "5,55"},
        {"0", "7,2", "NONE", "", "7,2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convert(c.factor, c.value, c.exam, c.direction), QString::fromLatin1(c.expected))
            << c.factor << " " << c.value << " " << c.exam << " '" << c.direction << "'";
    vb::setWorkstationLocale(vb::usLocale());
}

TEST_F(ConvertTest, FormTypeSevenNeverConverts) {
    lab.session.RequestInfo.FormType = QStringLiteral("7");
    EXPECT_EQ(convert("88.4", "1.5", "MUL", ""), "");
    EXPECT_EQ(convert("0", "7.2", "NONE", ""), "");
    lab.session.RequestInfo.FormType = QStringLiteral("1");
    EXPECT_EQ(convert("88.4", "1.5", "MUL", ""), "132.6");
}

TEST_F(ConvertTest, RunsTheOperatorQueryOncePerCallWithTheCodeUntrimmed) {
    (void)convert("Factor", "1", " MUL", "");
    const QList<ado::TraceEntry> sent = lab.traced();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].text, QStringLiteral("sp_LabLoadExamEntry"));
    EXPECT_EQ(sent[0].parameters, (QList<com::Variant>{QStringLiteral(" MUL")}));
}

TEST_F(ConvertTest, ATooLargeResultOverflows) {
    try {
        (void)convert("1e-300", "1e300", "DIV", "");
        ADD_FAILURE() << "no overflow";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errOverflow);
    }
}

}  // namespace
}  // namespace reports_test
