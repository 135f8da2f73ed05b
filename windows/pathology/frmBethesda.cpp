/*
 * Lets the user pick one of two result windows for the current request and opens it. The Use
 * button turns the chosen option into a format code in the session's RequestInfo and a window
 * name, then hands over to core::Show_ResultWindow. The chooser has no results of its own and
 * unloads itself whether or not the opening succeeded.
 */
#include "windows/pathology/frmBethesda.h"

#include "core/Session.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/OptionButton.h"

namespace pathology {

namespace {

// The colour value keeps blue in its high byte and red in its low one, so 0x80 in the third byte
// gives dark blue.
constexpr ui::Color kBand = 0x00800000;  // RGB(0, 0, 128)
constexpr ui::Color kWhite = 0x00FFFFFF;

const ui::FormProps kProps = {.caption = "Paps Smear Form Choices",
                              .width = 4680,
                              .height = 1965,
                              .startUpPosition = 0,
                              .borderStyle = 3,
                              .fontName = "Arial"};

// The two options share the name optChoice and differ by index; the click handler reads the first
// as "optChoice(0)". Its value of 1 preselects the Bethesda format, so there is a choice even if
// the user only presses Use.
ui::Design design() {
    return {
        {"pctBand", ui::PictureBox, {.left = 0, .top = 0, .width = 4680, .height = 540, .backColor = kBand}},
        {"Image1", ui::Image, {.left = 120, .top = 60, .width = 420, .height = 420, .container = "pctBand"}},
        {"lblHeader",
         0,
         ui::Label,
         {.caption = "Paps Smear Result Entry",
          .left = 660,
          .top = 120,
          .width = 3840,
          .height = 315,
          .container = "pctBand",
          .fontSize = 11,
          .fontBold = true,
          .foreColor = kWhite,
          .backColor = kBand}},
        {"fraChoose", ui::Frame, {.left = 120, .top = 600, .width = 2760, .height = 1245}},
        {"optChoice",
         0,
         ui::OptionButton,
         {.caption = "Bethesda Form Format",
          .left = 120,
          .top = 300,
          .width = 2520,
          .height = 315,
          .container = "fraChoose",
          .value = 1}},
        {"optChoice",
         1,
         ui::OptionButton,
         {.caption = "Histopath Form Format",
          .left = 120,
          .top = 720,
          .width = 2520,
          .height = 315,
          .container = "fraChoose"}},
        {"cmdUse",
         ui::Button,
         {.caption = "&Use Form Format",
          .left = 3000,
          .top = 960,
          .width = 1560,
          .height = 615,
          .fontBold = true},
         {.Click = &frmBethesda::cmdUse_Click}},
    };
}

}  // namespace

frmBethesda::frmBethesda(core::Session& session) : ResultWindow(session, "frmBethesda", kProps, design()) {}

// The chosen window is opened as the dispatch opens one; an error while it loads or fills goes
// back to the host's call, as the dispatch's own would.
void frmBethesda::cmdUse_Click() {
    // One option is enough to read, because the two sit in the same frame and exclude each other:
    // if the first is off, the histopath format is chosen. The code is set before the window
    // opens, so the request already carries it by then.
    const bool bethesda = control<controls::OptionButton>("optChoice(0)").Value();
    session.RequestInfo.ValueType = bethesda ? QStringLiteral("P") : QStringLiteral("H");
    try {
        core::Show_ResultWindow(session,
                                bethesda ? QStringLiteral("frmPapsmear") : QStringLiteral("frmHistopath"));
    } catch (...) {
        // Keeping the exception instead of letting it leave the handler is what allows Unload
        // below to run after a failure too.
        openerError = std::current_exception();
    }
    Unload();
}

}  // namespace pathology
