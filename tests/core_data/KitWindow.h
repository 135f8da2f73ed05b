/*
 * Ties loading, saving and printing of one result window to a single list of fields, so a control
 * is mapped once and its value travels both ways. Fill_Results reads the row of the session's
 * current request and hands it to the field map; sendOwnStatements takes the values back out
 * through the same map and puts mode, request number and dates around them. Print_Result passes no
 * results: the template reads them from the saved tables, so a print shows what was stored, not
 * what is typed.
 */
#pragma once
// A coagulation timing window built only from the kit: the frame's header and buttons, a tab
// control whose second page is switched off, a field map over the shared numbered-text result
// (written by Lab_Save_APTT, read back by Lab_GetResultHcodes) and the one report call.
#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Reports.h"
#include "core/Save.h"
#include "core/SavingWindow.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/RichTextBox.h"
#include "platform/controls/SSTab.h"

namespace data {

class KitWindow : public core::SavingWindow {
public:
    explicit KitWindow(core::Session& s)
        : SavingWindow(s, "frmAPTT", {.caption = "APTT", .width = 9600, .height = 6600}, design()) {}

    // The field map exactly as core/FieldMap.h shows it.
    static const core::FieldMap& fields() {
        // Built once, on the first call. The group puts txtResult(1) to txtResult(7) on ordinals 2
        // to 8, so txtResult(3) reads ordinal 4. The order of entries is also the order of the
        // save's parameters: moving one shifts what the procedure receives.
        static const core::FieldMap map =
            core::FieldMap{
                {"txtAccNum", "AccessionNum"},
                {"txtResult(0)", "Result1"},
            }
                .group("txtResult", 1, 7, 2)
                .add({"rtfComments", "Result9"});
        return map;
    }

    void Form_Load() override {
        loadFrame();
        // Only the tab is disabled. txtResult(4) to txtResult(7) stay in the map, so their stored
        // values are still filled and sent back.
        control<controls::SSTab>("sstbMain").setTabEnabled(1, false);
    }
    void Fill_Results() override {
        ado::Recordset rs = core::call("LABORATORY..Lab_GetResultHcodes", {session.RequestInfo.RequestNum});
        if (rs.RecordCount() > 0) {
            fields().fill(*this, rs);
        } else {
            Fill_NewResultDates();
        }
    }
    void sendOwnStatements(core::Save& s) override {
        QList<com::Variant> values = {s.mode(), session.RequestInfo.RequestNum,
                                      s.dateTime(core::DatePair::Submitted), s.dateTime(core::DatePair::LRA)};
        // Four leading values, ten from the map and the finish time make 15 parameters;
        // txtResult(6) lands at index 11.
        values << fields().values(*this) << s.dateTime(core::DatePair::Finished);
        s.call("Laboratory..Lab_Save_APTT", values);
    }
    void Print_Result() override {
        // The parameters stand in the order the template declares them: address, then request
        // number.
        core::runReport({.templateName = QStringLiteral("\\LabPrint_KitTest.RPT"),
                         .parameters = {session.HospitalInfo.HospAddress, session.RequestInfo.RequestNum},
                         .caption = session.RequestInfo.ExamName});
    }

    // The template Print_Result opens, on the shared tables.
    static QString reportTemplate() {
        return QStringLiteral(R"(parameter HospAddress text
parameter RequestNum text
tables request
tables hcodes
layout
{{> header}}{{#Request}}{{> patient}}{{/Request}}
{{#Result}}<p>Sample {{AccessionNum}}: {{Result1}}, {{Result2}}, {{Result7}}</p><p>{{Result9}}</p>{{/Result}}
{{#Request}}{{> signoff}}{{/Request}}
end layout
)");
    }

private:
    // Static because the constructor calls it to build the base class, before the object can be
    // used.
    static ui::Design design() {
        namespace f = core::frame;
        ui::Design d = {
            f::sampleNumber({.left = 1320, .top = 120, .width = 1935}),
            {"sstbMain",
             ui::SSTab,
             {.left = 120, .top = 2040, .width = 7000, .height = 1500, .items = {"Screen &1", "Screen &2"}}},
            {"rtfComments", ui::RichTextBox, {.left = 120, .top = 3660, .width = 7000, .height = 900}},
            f::medTechFrame({.left = 7320, .top = 120, .width = 2100, .height = 2400}),
        };
        for (int i = 0; i < 8; ++i) {
            // The column restarts on the second page: box 6 gets left 120 + 1500 * 2 = 3120, the
            // same place as box 2 on the first.
            const QString page = i < 4 ? QStringLiteral("sstbMain") : QStringLiteral("sstbMain(1)");
            d.push_back({"txtResult",
                         i,
                         ui::TextBox,
                         {.left = 120 + 1500 * (i % 4), .top = 600, .width = 1400, .container = page}});
        }
        f::add(d, f::pickerPair(core::DatePair::Submitted, {.left = 3480, .top = 0, .label = 31}));
        f::add(d, f::pickerPair(core::DatePair::LRA, {.left = 3480, .top = 660, .label = 32}));
        f::add(d, f::pickerPair(core::DatePair::Finished, {.left = 3480, .top = 1320, .label = 9}));
        f::add(d, f::buttons(f::standardButtons, {.left = 7440, .top = 2700, .width = 1900, .height = 495}));
        d.push_back(
            f::exitButton(1, f::standardButtons, {.left = 7440, .top = 4900, .width = 1900, .height = 495}));
        return d;
    }
};

}  // namespace data
