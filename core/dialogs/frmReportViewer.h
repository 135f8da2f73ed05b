#pragma once
// The report viewer: shows the session's open report (crxReport) maximised in the report viewer
// control, with four ways on: Print verifies and prints, Verify only verifies, Back returns to the
// result window (ViewerEditPressed), Escape or the hidden Close closes. The viewer's own print
// button prints without verifying. Unloading drops the open report.
#include <QString>

#include "platform/ui/Form.h"

namespace report {
class Viewer;
}

namespace core {

class Session;

// What Verify_Results did: the statement ran and committed, it was not sent (and why), or the
// transaction failed and was rolled back.
enum class VerifyOutcome { Verified, NotSaved, ClerkUser, Failed };

class frmReportViewer : public ui::Form {
    Q_OBJECT
public:
    explicit frmReportViewer(Session& session);

    // Marks the request verified in a transaction of its own, when the user is not a clerk and the
    // request has a logbook row. A failure is rolled back, then shown.
    VerifyOutcome Verify_Results();
    void setShowGroupTree(bool value) { ShowGroupTree_ = value; }  // accepted; the display is the same
    void setDirectPrint(bool value) { DirectPrint_ = value; }      // accepted; the display is the same
    void setWithVerification(bool value) { WithVerification_ = value; }
    bool ResultVerified() const { return ResultVerified_; }

    // The viewer control and its method 360, as Show_Report calls it.
    report::Viewer& crViewer1();
    void zoom(int16_t level);

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static ui::Design design();
    void cmdverifyPrint_Click();
    void cmdRelease_Click();
    void cmdEdit_Click();
    void cmdClose_Click();
    void crViewer1_PrintButtonClicked(bool& UseDefault);
    void placeViewer();

    Session& session_;
    bool ShowGroupTree_ = false;
    bool DirectPrint_ = false;
    bool WithVerification_ = false;
    bool ResultVerified_ = false;
};

}  // namespace core
