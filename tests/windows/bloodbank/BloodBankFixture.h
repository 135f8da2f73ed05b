#pragma once
// The world of the blood bank, coagulation, serology and blood-gas windows' tests: the fixed-field
// windows' fixture (hospital, pathologist, technologist, report templates, the scripted user who
// fills a window, presses a button, signs off and reads the report), plus what these windows
// share: a saved row of Lab_GetResultHcodes whose column k holds "Pk", and the texts of a window.
#include <QRegularExpression>

#include "core/SaveDateTime.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "windows/numeric/frmNormalRangeFixture.h"

namespace bloodbanktest {

class BloodBankTest : public fixed_field::FixedFieldTest {
protected:
    // A saved result for the request: Result<k> holds "P<k>" (but the columns given in `dates`,
    // which hold a date-time), and the header its sample number and date-times.
    void seedPositionalRow(const QString& request, const QStringList& dates = {}) {
        QStringList columns{"RequestNum"}, marks{"?"};
        QList<com::Variant> values{request};
        for (int k = 1; k <= 40; ++k) {
            const QString column = QString("Result%1").arg(k);
            columns << column;
            marks << "?";
            values << (dates.contains(column) ? QString("2024-03-04 16:45:00") : QString("P%1").arg(k));
        }
        lab.exec(QString("insert into tbLabResultHcodes (%1) values (%2)")
                     .arg(columns.join(", "), marks.join(", ")),
                 values);
        lab.exec(
            "insert into tbLabResultHeader (RequestNum, lratime, samplesubmitted, ResultDate, DateFinished, "
            "AccessionNum) values (?, '2024-03-04 09:15:00', '2024-03-04 08:05:00', '2024-03-04 11:20:00', "
            "'2024-03-04 10:30:00', 'S-77')",
            {request});
    }

    // Types the sample number and leaves it with Enter, which moves on to the received date.
    static void enterSampleNumber(ui::Form& w, User& u, const QString& number) {
        u.type(w.control("txtAccNum"), number);
        u.key(w.control("txtAccNum"), Qt::Key_Return);
    }

    static QString text(ui::Form& w, const QString& name) {
        ui::Control& c = w.control(name);
        if (auto* box = dynamic_cast<controls::TextBox*>(&c)) return box->Text();
        if (auto* combo = dynamic_cast<controls::ComboBox*>(&c)) return combo->Text();
        if (auto* label = dynamic_cast<controls::Label*>(&c)) return label->Caption();
        if (auto* rich = dynamic_cast<controls::RichTextBoxControl*>(&c)) return rich->box()->Text();
        return "<no text>";
    }
    static vb::Date picker(ui::Form& w, const QString& name) {
        return w.control<controls::DTPickerControl>(name).picker()->Value();
    }
    static bool isSaveDateTime(const QString& text) {
        static const QRegularExpression re("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$");
        return re.match(text).hasMatch();
    }
};

}  // namespace bloodbanktest
