/*
 * Hands the session's report to a late-bound viewer control, keeps the window laid out as it is
 * resized, and turns the buttons into verifying, printing or leaving. The report must be in
 * session_.crxReport before the form loads, and unloading releases it, so each handler that prints
 * does so before Unload. Verify_Results does the database work for both Verify and Print and
 * returns an outcome; the caller decides what that means for the user. Callers learn how the
 * window was left from the session's WindowFlags.
 */
#include "core/dialogs/frmReportViewer.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <optional>

#include "core/Database.h"
#include "core/Session.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/Control.h"
#include "platform/controls/Kinds.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Runtime.h"

namespace core {

namespace {

const QString kTitle = QStringLiteral("Result Verification.");

// The report viewer control placed on the window: a thin control over report::Viewer.
class ViewerControl : public ui::Control {
public:
    explicit ViewerControl(QWidget* parent) : Control(new report::Viewer(parent)) {}
    // The cast holds because the constructor is the one place that supplies the widget, and it
    // creates a report::Viewer.
    report::Viewer& viewer() const { return *static_cast<report::Viewer*>(widget()); }
};

std::unique_ptr<ui::Control> makeViewer(QWidget* parent, const ui::Props&) {
    return std::make_unique<ViewerControl>(parent);
}
// Lets the design table create the viewer by kind like any built-in control; makeViewer ignores
// the properties it is passed.
constexpr ui::Kind CRViewer{"CRViewer", &makeViewer};

// A late-bound call on the viewer control by dispatch id.
com::Variant callViewer(report::Viewer& v, com::DispId id, int flags, std::vector<com::Variant> args = {}) {
    return v.invoke(id, flags, args);
}

// Colours carry red in the lowest byte, then green, then blue: 0x000080FF is red FF, green 80 and
// blue 00.
constexpr ui::Color kGreen = 0x0000C000;   // RGB(0, 192, 0)
constexpr ui::Color kOrange = 0x000080FF;  // RGB(255, 128, 0)
constexpr ui::Color kRed = 0x000000FF;     // RGB(255, 0, 0)

}  // namespace

ui::Design frmReportViewer::design() {
    using W = frmReportViewer;
    // Style 1 is the graphical button style, which is needed for backColor to show.
    auto button = [](const char* name, const char* caption, int left, int top, int height, ui::Color color,
                     bool visible, void (W::*click)()) {
        return ui::Entry(name, ui::Button,
                         {.caption = caption,
                          .left = left,
                          .top = top,
                          .width = 1935,
                          .height = height,
                          .visible = visible,
                          .style = 1,
                          .fontName = "Arial",
                          .fontSize = 11.25,
                          .fontBold = true,
                          .backColor = color},
                         {.Click = click});
    };
    return {
        {"crViewer1", CRViewer, {.left = 0, .top = 0, .width = 19200, .height = 11520}},
        button("cmdRelease", "&Verify", 12840, 80, 375, kGreen, true, &W::cmdRelease_Click),
        button("cmdverifyPrint", "&Print", 14820, 80, 375, kGreen, true, &W::cmdverifyPrint_Click),
        button("cmdEdit", "&Back", 16800, 80, 375, kOrange, true, &W::cmdEdit_Click),
        button("cmdClose", "&Close", 17040, 1200, 495, kRed, false, &W::cmdClose_Click),
    };
}

frmReportViewer::frmReportViewer(Session& session)
    : Form("frmReportViewer", {.caption = "View Report", .width = 19200, .height = 11520, .borderStyle = 2},
           design()),
      session_(session) {}

report::Viewer& frmReportViewer::crViewer1() { return control<ViewerControl>("crViewer1").viewer(); }

void frmReportViewer::zoom(int16_t level) { callViewer(crViewer1(), 360, com::InvokeMethod, {level}); }

void frmReportViewer::Form_Load() {
    setWindowState(windowState() | Qt::WindowMaximized);
    if (WithVerification_) control("cmdEdit").setVisible(true);
    ResultVerified_ = true;
    report::Viewer& v = crViewer1();
    // Code the viewer passes to this boundary runs under runGuarded, as the Escape key's handler
    // does. It is set before the report is attached.
    v.setErrorBoundary([this](const std::function<void()>& code) { runGuarded(code); });
    v.PrintButtonClicked = [this](bool& UseDefault) { crViewer1_PrintButtonClicked(UseDefault); };
    // The report goes in as an object reference, hence the put-by-reference call rather than the
    // plain put used for the settings below.
    callViewer(v, 250, com::InvokePutRef, {com::Variant(session_.crxReport)});
    zoom(1);
    callViewer(v, 251, com::InvokePut, {false});
    callViewer(v, 253, com::InvokePut, {false});
    callViewer(v, 265, com::InvokeMethod);
    placeViewer();
}

void frmReportViewer::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The session and the viewer both let go of the report here; the viewer is asked for only if
    // the control was created.
    session_.crxReport.reset();
    if (hasControl("crViewer1")) crViewer1().setReportSource(nullptr);
    if (ResultVerified_ && WithVerification_) session_.WindowFlags.ViewerVerified = true;
}

// The viewer fills the window. Where the window is narrower than the buttons' designed row (a screen
// under about 1260 pixels), the buttons move left together so the last stays inside; where the row
// fits, each keeps its designed place.
void frmReportViewer::placeViewer() {
    // A resize event can arrive while the window has no controls to place, and looking them up
    // then would fail.
    if (!loaded() || !hasControl("crViewer1")) return;
    const QSize inner = size();
    const int width = inner.width() * ui::twipsPerPixel;
    control("crViewer1").Move(0, 0, width, inner.height() * ui::twipsPerPixel);
    constexpr int kMargin = 8 * ui::twipsPerPixel;
    // Built once, from the design rather than the live controls, so the designed positions stay at
    // hand after the buttons have moved.
    static const ui::Design buttons = [] {
        ui::Design d = design();
        std::erase_if(d, [](const ui::Entry& e) { return e.kind != &ui::Button; });
        return d;
    }();
    // The hidden Close button counts too and sets the right edge, 17040 + 1935 = 18975.
    int right = 0;
    for (const ui::Entry& e : buttons) right = std::max(right, e.props.left + e.props.width);
    // At 15 twips to the pixel, a window 1024 pixels wide has 15360 twips and a margin of 120, so
    // the shift is 15360 - 120 - 18975 = -3735 and Back moves from 16800 to 13065. The minimum
    // with 0 stops a wide window from pulling the row to the right.
    const int shift = std::min(0, width - kMargin - right);
    // Each position is worked out from the designed left, not the current one, so repeated resizes
    // do not add up.
    for (const ui::Entry& e : buttons) control(e.name).setLeft(e.props.left + shift);
}

void frmReportViewer::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    placeViewer();
}

// The window sees only the keys that reach it: those its focused control leaves unhandled.
void frmReportViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && loaded()) {
        // Form_KeyDown takes the code by reference, so it needs a variable of its own.
        int code = ui::vbKeyEscape;
        runGuarded([&] { Form_KeyDown(code, 0); });
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void frmReportViewer::Form_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode == ui::vbKeyEscape) Unload();
}

VerifyOutcome frmReportViewer::Verify_Results() {
    Session& s = session_;
    if (s.HostSettings.Clerk) return VerifyOutcome::ClerkUser;
    setMousePointer(ui::vbHourglass);
    // This value stands if the request has no logbook row; the transaction then commits without
    // having changed anything.
    VerifyOutcome outcome = VerifyOutcome::NotSaved;
    // Carries the error text out of the try block, so that the message appears after the
    // transaction has been rolled back.
    std::optional<QString> failure;
    try {
        // The transaction ends before anything is shown, so no message box holds the write lock.
        Transaction t(s.connection());
        const ado::Recordset logbook = query(
            s.connection(), QStringLiteral("select * from laboratory..tblablogbook where requestnum = ?"),
            {s.RequestInfo.RequestNum});
        if (!logbook.Eof()) {
            call(s.connection(), QStringLiteral("laboratory..LAB_Save_VerifyResults"),
                 {s.RequestInfo.RequestNum, s.HostSettings.EmployeeCode});
            // Set before the commit, yet a commit that throws fills failure and the method returns
            // Failed, so Verified is returned only once the commit has succeeded.
            outcome = VerifyOutcome::Verified;
        }
        t.commit();
    } catch (const vb::Error& e) {
        failure = e.description();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure) {
        ui::MsgBox(QStringLiteral("Data was not saved! Error: [") + *failure + QStringLiteral("]"),
                   ui::vbCritical, kTitle);
        setMousePointer(ui::vbDefault);
        return VerifyOutcome::Failed;
    }
    setMousePointer(ui::vbDefault);
    return outcome;
}

void frmReportViewer::cmdverifyPrint_Click() {
    // Only a failed transaction stops the printing. For a clerk, or a request without a logbook
    // row, the report still prints, unverified and without a message.
    if (Verify_Results() == VerifyOutcome::Failed) return;
    callViewer(crViewer1(), 352, com::InvokeMethod);
    Unload();
}

// The window stays open after each outcome. Failed shows nothing here because Verify_Results has
// already shown the error.
void frmReportViewer::cmdRelease_Click() {
    switch (Verify_Results()) {
        case VerifyOutcome::Verified:
            ui::MsgBox(QStringLiteral("Result Successfully Verified!\n"
                                      "To print result with Verifier press BACK button \n"
                                      "then click Verify & Print again."),
                       ui::vbOKOnly, kTitle);
            break;
        case VerifyOutcome::NotSaved:
            ui::MsgBox(QStringLiteral("The result was not verified: it has not been saved yet."),
                       ui::vbInformation, kTitle);
            break;
        case VerifyOutcome::ClerkUser:
            ui::MsgBox(QStringLiteral("The result was not verified: a clerk cannot verify results."),
                       ui::vbInformation, kTitle);
            break;
        case VerifyOutcome::Failed:
            break;
    }
}

void frmReportViewer::cmdEdit_Click() {
    session_.WindowFlags.ViewerEditPressed = true;
    Unload();
}

void frmReportViewer::cmdClose_Click() { Unload(); }

void frmReportViewer::crViewer1_PrintButtonClicked(bool& UseDefault) {
    (void)UseDefault;  // left as it came: this handler prints
    callViewer(crViewer1(), 352, com::InvokeMethod);
    Unload();
}

}  // namespace core
