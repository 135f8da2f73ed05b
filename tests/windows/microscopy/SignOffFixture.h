#pragma once
// What the urinalysis and fecalysis tests share: a press that is signed off and, when the button
// prints, shown in the viewer; and the table of the buttons' verification and print.
#include <ostream>
#include <string>

#include "MicroscopyFixture.h"

namespace microscopytest {

class SignOffTest : public MicroscopyTest {
protected:
    // Opens the request, enters, presses the button and finishes the sign-off; a button that
    // prints has its report read and the viewer closed with Escape.
    Shown press(const QString& request, const QString& window, const Step& enter, const QString& button,
                bool prints) {
        if (prints) return open(request, window, enter, button);
        Shown shown;
        lab.user.onShown(window, [&](ui::Form& w, User& u) {
            enter(w, u);
            u.press(w.control(button));
        });
        lab.user.onShown("frmMedTech", [&](ui::Form& d, User& u) {
            shown.signedOff = true;
            u.press(d.control("cmdFinish"));
        });
        lab.host->call("Show_Pelloc", request);
        return shown;
    }
};

// A button pressed, with the host's verify mode or without, and whether the result is then
// verified and printed.
struct ButtonRow {
    const char* button;
    bool verifyMode;
    bool verified;
    bool printed;
};
inline void PrintTo(const ButtonRow& r, std::ostream* os) {
    *os << r.button << (r.verifyMode ? " in verify mode" : "");
}
inline std::string buttonRowName(const ::testing::TestParamInfo<ButtonRow>& info) {
    return std::string(info.param.button) + (info.param.verifyMode ? "VerifyMode" : "");
}

// Save prints without verifying (the host's verify mode changes nothing), Verify verifies without
// printing, Print does both.
inline const ButtonRow kButtonRows[] = {
    {"cmdSave", false, false, true},
    {"cmdSave", true, false, true},
    {"cmdVerify", false, true, false},
    {"cmdPrint", false, true, true},
};

}  // namespace microscopytest
