#pragma once
// The world of the blood bank, coagulation, serology and blood-gas windows' tests: the result
// window fixture, plus what these windows share: a saved row of Lab_GetResultHcodes whose column
// k holds "Pk", the sample number left with Enter, and the texts and pickers of a window.
#include <QRegularExpression>

#include "core/FieldMap.h"
#include "core/SaveDateTime.h"
#include "core/dialogs/frmReportViewer.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Label.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/TextBox.h"
#include "support/ResultWindowFixture.h"

namespace bloodbanktest {

class BloodBankTest : public testsupport::ResultWindowTest {
protected:
    // A saved result for the request: Result<k> holds "P<k>" (but the columns given in `dates`,
    // which hold a date-time), and the header its sample number and date-times.
    void seedPositionalRow(const QString& request, const QStringList& dates = {}) {
        QStringList columns{"RequestNum"}, marks{"?"};
        QList<com::Variant> values{request};
        for (int k = 1; k <= 53; ++k) {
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

    static QString text(ui::Form& w, const QString& name) { return core::controlText(w, name); }
    static vb::Date picker(ui::Form& w, const QString& name) {
        return w.control<controls::DTPickerControl>(name).picker()->Value();
    }
    static bool isSaveDateTime(const QString& text) {
        static const QRegularExpression re("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d [AP]M$");
        return re.match(text).hasMatch();
    }
};

}  // namespace bloodbanktest
