/*
 * Builds what a reagent test needs: seeded tables, a session that points at request R100, and a
 * window that hosts the panel. SetUp registers the window's own procedure and seeds the rows, then
 * opens the session's connection; makeHost creates and loads a window on that session. The window
 * holds the same session as the fixture, so a test varies its case by changing session fields or
 * table rows before it calls the panel. Results are read back from the window's cells, from the
 * stock card and from the statement trace.
 */
#pragma once
// A fresh server with one request (R100, examination APTT, charge slip CS-1), two reagents and
// their items, a small result window that hosts the reagent panel, and the statement trace.
//
//   RG-A "Actin FS" (its machine text is its name): items IT-1 (0.5 mL at 40) and IT-2 (no
//        quantity, 2.5 each);
//   RG-B "Calcium chloride", shown charged as "CA-600 CaCl2": no items.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "core/ButtonController.h"
#include "core/Save.h"
#include "core/Session.h"
#include "platform/ado/Procedure.h"
#include "platform/ado/Trace.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DTPicker.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextBox.h"
#include "suite/ItemGrid.h"
#include "support/TestServer.h"
#include "support/UserScript.h"
#include "windows/reagents/ReagentPanel.h"

namespace reagenttest {

// A saving result window with the panel; its own statement fails for the sample number "FAIL".
class PanelHost : public reagents::ReagentWindow {
public:
    // design() has to be static: it is called while the arguments for the base class are built,
    // before there is a PanelHost object to call it on.
    PanelHost(core::Session& s, reagents::PanelConfig panel)
        : ReagentWindow(s, "frmPanelHost", {.caption = "Panel host", .width = 9000, .height = 4000}, design(),
                        panel) {}

    static ui::Design design() {
        return {
            {"txtAccNum", ui::TextBox, {.left = 1320, .top = 120, .width = 1935}},
            {"dtSubmitted",
             ui::DatePicker,
             {.left = 1320, .top = 600, .width = 1500, .format = "MM/dd/yyyy"}},
            {"dtSubmittedTime", ui::DatePicker, {.left = 2900, .top = 600, .width = 1500, .format = "time"}},
            {"dtLRADate", ui::DatePicker, {.left = 1320, .top = 1000, .width = 1500, .format = "MM/dd/yyyy"}},
            {"dtLRATime", ui::DatePicker, {.left = 2900, .top = 1000, .width = 1500, .format = "time"}},
            {"lblLabels", 0, ui::Label, {.caption = "Sample No.", .left = 120, .top = 120, .width = 1100}},
            {"fraMedTech", ui::Frame, {.caption = "For Med Tech", .left = 4600, .top = 120, .width = 3000}},
            {"cmdSave",
             ui::Button,
             {.caption = "&Save", .left = 120, .top = 3000, .width = 1200, .height = 375},
             {.Click = &core::SavingWindow::cmdSave_Click}},
            {"cmdVerify",
             ui::Button,
             {.caption = "&Verify", .left = 1500, .top = 3000, .width = 1200, .height = 375},
             {.Click = &core::SavingWindow::cmdVerify_Click}},
            {"cmdPrint",
             ui::Button,
             {.caption = "&Print", .left = 2800, .top = 3000, .width = 1200, .height = 375},
             {.Click = &core::SavingWindow::cmdPrint_Click}},
        };
    }

    // The profile is returned by reference, so it is a static local that outlives the call and is
    // built once for all host windows.
    const core::WindowProfile& profile() const override {
        static const core::WindowProfile p{.window = "frmPanelHost", .stockPosting = true};
        return p;
    }
    void Fill_Results() override {}
    // The two values follow the parameter order of the procedure that SetUp registers: request
    // number, then sample number. The second is what a test sets to "FAIL" to make this statement
    // fail.
    void sendOwnStatements(core::Save& s) override {
        s.call("Lab_Save_PanelHost",
               {session.RequestInfo.RequestNum, control<controls::TextBox>("txtAccNum").Text()});
    }
    void Print_Result() override {}

    // The own statement once for each of `rows` result rows, each row followed by the posting.
    bool savePerRow(int rows, const std::function<void(int)>& beforeRow = {}) {
        // The logbook is sent once, ahead of all rows. With rows = 2 the order is logbook, own
        // statement, posting, own statement, posting; with rows = 0 only the logbook is sent.
        // beforeRow gets the zero-based row just before its own statement, and an empty function
        // is skipped.
        return core::Save(*this).run([&](core::Save& s) {
            s.logbook();
            for (int r = 0; r < rows; ++r) {
                if (beforeRow) beforeRow(r);
                sendOwnStatements(s);
                Post_Reagent_Use(s);
            }
        });
    }

    QString cell(int row, int col) { return grdReagent().CellText(row, col).toText(); }
    // Starts at column 1 because column 0 carries no item data. The result has seven entries even
    // for a blank row, so tests compare a blank row with QStringList(7, "").
    QStringList row(int r) {
        QStringList out;
        for (int c = 1; c <= 7; ++c) out << cell(r, c);
        return out;
    }
};

class ReagentTest : public ::testing::Test {
protected:
    ReagentTest() : session(core::Session::renew()) {}

    void SetUp() override {
        ado::registerNativeProcedure(
            "create procedure Lab_Save_PanelHost @RequestNum text, @AccessionNum text",
            [](ado::NativeContext& c) {
                // The null request number is what makes the call fail; for other sample numbers
                // the procedure writes nothing and returns no rows.
                if (c.arg("AccessionNum").toText() == "FAIL")
                    c.execute("insert into tbLabResultHeader (RequestNum) values (null)");
                return ado::Rows{};
            });
        server.addRequest(
            {.requestNum = "R100", .examCode = "APTT", .formType = "H", .valueType = "0", .refNum = "CS-1"});
        // RG-A has the same name and machine text, RG-B has two different ones. A lookup by name
        // with the charged text therefore finds RG-A but not RG-B.
        server.exec(
            "insert into BUILD_FILE..TbCoLabReagents (ReagentCode, Reagent, MachineDescription) values "
            "('RG-A', 'Actin FS', 'Actin FS'), ('RG-B', 'Calcium chloride', 'CA-600 CaCl2')");
        // Only RG-A is linked to the examination. Tests that need a second reagent in the list add
        // the link for RG-B themselves.
        server.exec(
            "insert into tbLabExamReagent (ExamCode, ReagentCode, LocationID) values ('APTT', 'RG-A', "
            "'LOC-H')");
        server.exec(
            "insert into tbLabReagentItem (ExamCode, ReagentCode, ItemCode, Quantity) values "
            "('APTT', 'RG-A', 'IT-1', 0.5), ('APTT', 'RG-A', 'IT-2', null)");
        server.exec(
            "insert into Inventory..tbItem (ItemCode, ItemName, Unit, Price, SupplierName) values "
            "('IT-1', 'Actin vial', 'mL', 40, 'Hemotech'), ('IT-2', 'Cuvette', 'pc', 2.5, 'Hemotech')");

        session.connection().Open(server.connectionString());
        core::RequestInfo& r = session.RequestInfo;
        r.RequestNum = "R100";
        r.RefNum = "CS-1";
        r.Code = "APTT";
        // The two codes do different work: a blank ReagentCode keeps the panel hidden, while
        // ReagentCode2 is the default reagent sent with the reagent list query.
        session.ReagentInfo = {.ReagentCode = "RG-A", .LocationID = "LOC-H", .ReagentCode2 = "RG-A"};
        session.HostSettings.EmployeeCode = "E01";
    }

    // Load leaves the reagent list empty, so a test calls Load_Reagents itself when its data is
    // ready.
    std::shared_ptr<PanelHost> makeHost(reagents::PanelConfig panel = {}) {
        auto w = std::make_shared<PanelHost>(session, panel);
        w->Load();
        w->control<controls::TextBox>("txtAccNum").setText("S-1");
        return w;
    }

    // A use of the reagent already on the request's stock card.
    void charge(const QString& reagentCode) {
        // LR100 is the reference that Lab_CheckReagents receives for request R100, next to the
        // charge slip. The reagent is carried in DocNum as "M" plus its code, for example MRG-A;
        // the item IT-9 belongs to neither seeded reagent.
        server.exec(
            "insert into Inventory..tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate, DocNum) "
            "values ('LR100', 'IT-9', -1, 'LOC-H', '2024-01-05 00:00:00', ?)",
            {"M" + reagentCode});
    }
    QString stockLines() const { return server.value("select count(*) from Inventory..tbStockCard"); }

    // The procedures the component called, by base name.
    QStringList procedures() const {
        QStringList out;
        for (const ado::TraceEntry& e : trace.entries()) {
            if (e.kind == ado::TraceEntry::Kind::Procedure) out << ado::procedureBaseName(e.text);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the user and the trace go before the server.
    testsupport::TestServer server;
    core::Session& session;
    ado::Trace trace;
    User user;
};

}  // namespace reagenttest
