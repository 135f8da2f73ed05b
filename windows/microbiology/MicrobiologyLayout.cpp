/*
 * Builds the two pieces of screen the microbiology windows have in common, the date band and the
 * button panel, as design entries, and puts a saved header back into that band. The builders
 * create no controls: they return lists in which an entry names its container as text, and a frame
 * stands in the list before the entries that lie in it. showSavedHeader works later, on the live
 * window, and finds its controls by name.
 */
#include "windows/microbiology/MicrobiologyLayout.h"

#include "core/Loaders.h"
#include "core/PickerPairs.h"
#include "core/Session.h"
#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"

namespace microbiology {

ui::Design datesHeader(int width, const HeaderLabels& labels) {
    namespace f = core::frame;
    using core::DatePair;
    ui::Design d = {
        {"fraDates", ui::Frame, {.left = 120, .top = 60, .width = width - 240, .height = 1020}},
        f::boldLabel("lblLabels", labels.sample, "Sample Number", 120, 240, 1800, "fraDates"),
        f::sampleNumber({.left = 120, .top = 510, .width = 1800, .height = 315, .container = "fraDates"}),
    };
    f::add(d, f::pickerPair(DatePair::Submitted, {.left = 2100,
                                                  .top = 240,
                                                  .container = "fraDates",
                                                  .label = labels.submitted,
                                                  .caption = labels.submittedCaption}));
    f::add(d, f::pickerPair(DatePair::Finished, {.left = 5280,
                                                 .top = 240,
                                                 .container = "fraDates",
                                                 .label = labels.finished,
                                                 .caption = labels.finishedCaption}));
    f::add(d, f::pickerPair(DatePair::LRA,
                            {.left = 8460, .top = 240, .container = "fraDates", .label = labels.lra}));
    // The reported pair gets a frame of its own inside fraDates, so the left and top of its
    // pickers below count from that frame: 120 there stands 11640 + 120 from the band's edge.
    d.push_back({"fraResultDate",
                 ui::Frame,
                 {.caption = f::pairCaption(DatePair::Report),
                  .left = 11640,
                  .top = 120,
                  .width = 2880,
                  .height = 780,
                  .container = "fraDates"}});
    f::add(d, f::pickerPair(DatePair::Report, {.left = 120,
                                               .top = 0,
                                               .container = "fraResultDate",
                                               .dateWidth = 1290,
                                               .timeWidth = 1290,
                                               .labelGap = 330}));
    return d;
}

ui::Design buttonPanel(int left, int top) {
    namespace f = core::frame;
    // Left and top count within the named container. fraMedTech lies inside fraAll at (120, 1200),
    // so Verify at (120, 480) stands 240 and 1680 from fraAll's corner.
    const auto at = [](int x, int y, const char* container) {
        return ui::Props{.left = x, .top = y, .width = 2760, .height = 615, .container = container};
    };
    return {
        {"fraAll", ui::Frame, {.left = left, .top = top, .width = 3240, .height = 3720}},
        f::saveButton(f::standardButtons, at(240, 360, "fraAll")),
        f::medTechFrame({.left = 120, .top = 1200, .width = 3000, .height = 2280, .container = "fraAll"}),
        f::verifyButton(f::standardButtons, at(120, 480, "fraMedTech")),
        f::printButton(f::standardButtons, at(120, 1320, "fraMedTech")),
        f::exitButton(1, f::standardButtons,
                      {.left = left + 120, .top = top + 3960, .width = 3000, .height = 615}),
    };
}

void showSavedHeader(core::SavingWindow& window) {
    if (!core::Load_Result_Header()) return;
    const core::ResultHeader& h = window.shared().ResultHeader;
    window.control<controls::TextBox>("txtAccNum").setText(h.AccessionNum);
    const std::pair<core::DatePair, vb::Date> pairs[] = {{core::DatePair::Submitted, h.samplesubmitted},
                                                         {core::DatePair::Finished, h.DateFinished}};
    // A serial of 0 stands for a moment that was not saved. Writing it would replace the date
    // already in the pickers with 30 December 1899, the day VB gives to serial 0.
    for (const auto& [pair, moment] : pairs)
        if (moment.serial() != 0) core::setPickerPair(window, pair, moment, core::PairTime::TimeOfDay);
}

}  // namespace microbiology
