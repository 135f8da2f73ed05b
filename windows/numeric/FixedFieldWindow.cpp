/*
 * Lays out the fixed parts of a borderless window around a result area supplied by the caller.
 * skeletonDesign puts the date and sample header first, the caller's controls next and the button
 * column last, and the constructor hands that list to SavingWindow. The sample fields are created
 * in either case and only their visibility follows the skeleton's flag, so code that looks them up
 * by name finds them. sampleFields names that same group of controls.
 */
#include "windows/numeric/FixedFieldWindow.h"

#include "core/WindowFrame.h"
#include "platform/controls/Kinds.h"

namespace numeric {

namespace {

constexpr ui::Color kWhite = 0x00FFFFFF;
// The bytes run blue, green, red from the high end, so the 0x80 here is the blue part.
constexpr ui::Color kDarkBlue = 0x00800000;  // RGB(0, 0, 128)

// The header spans 120 to 8520 and the button column 8640 to 10800, which leaves a margin of 120
// before the right edge at 10920.
constexpr int kWindowWidth = 10920, kHeaderWidth = 8400;
constexpr int kBoxHeight = 315;

// Flat buttons with the standard captions and tool tips.
const core::frame::ButtonStyle kButtons{&ui::FlatButton, core::frame::Captions::Standard};

ui::Design skeletonDesign(const FixedFieldWindow::Skeleton& skeleton, const ui::Design& resultArea) {
    namespace f = core::frame;
    using core::DatePair;
    const bool shown = skeleton.sampleFields;
    ui::Design d = {
        {"fraDates", ui::Frame, {.left = 120, .top = 60, .width = kHeaderWidth, .height = 1800}},
        {"fraResultDate",
         ui::Frame,
         {.caption = "Date \\ Time Reported",
          .left = 120,
          .top = 150,
          .width = 3480,
          .height = 780,
          .container = "fraDates",
          .fontBold = true}},
        f::datePicker(
            DatePair::Report,
            {.left = 120, .top = 330, .width = 1500, .height = kBoxHeight, .container = "fraResultDate"}),
        f::timePicker(
            DatePair::Report,
            {.left = 1710, .top = 330, .width = 1530, .height = kBoxHeight, .container = "fraResultDate"}),
    };
    // The report and LRA times take no visibility from the skeleton, so they don't come and go
    // with the sample fields.
    f::add(d, f::pickerPair(DatePair::LRA, {.left = 3840, .top = 240, .container = "fraDates", .label = 32}));
    d.emplace_back("lblLabels", 30, ui::Label,
                   ui::Props{.caption = "Sample Number",
                             .left = 120,
                             .top = 1050,
                             .width = 1800,
                             .height = 255,
                             .container = "fraDates",
                             .visible = shown,
                             .fontBold = true});
    d.push_back(f::sampleNumber({.left = 120,
                                 .top = 1320,
                                 .width = 1800,
                                 .height = kBoxHeight,
                                 .container = "fraDates",
                                 .visible = shown}));
    f::add(d, f::pickerPair(
                  DatePair::Submitted,
                  {.left = 2040, .top = 1050, .container = "fraDates", .label = 31, .visible = shown}));
    f::add(d, f::pickerPair(DatePair::Finished, {.left = 5220,
                                                 .top = 1050,
                                                 .container = "fraDates",
                                                 .label = 9,
                                                 .caption = skeleton.releasedCaption,
                                                 .visible = shown}));
    // The caller's controls must not reuse names taken here: lblLabels already has indexes 9, 30,
    // 31 and 32.
    f::add(d, resultArea);

    auto button = [](int left, int top, const char* container) {
        return ui::Props{
            .left = left, .top = top, .width = 1920, .height = 615, .container = container, .fontBold = true};
    };
    // The column follows the window's height: 7500 gives 7320, ending at 7380, 120 above the lower
    // edge. The exit button ends at 3000 + 615 = 3615 inside this frame, so a window lower than
    // 3795 would cut it off.
    d.push_back(
        {"fraAll", ui::Frame, {.left = 8640, .top = 60, .width = 2160, .height = skeleton.height - 180}});
    d.push_back(f::saveButton(kButtons, button(120, 240, "fraAll")));
    d.push_back(f::medTechFrame({.left = 60,
                                 .top = 1020,
                                 .width = 2040,
                                 .height = 1740,
                                 .container = "fraAll",
                                 .fontBold = true,
                                 .foreColor = kWhite,
                                 .backColor = kDarkBlue}));
    // Verify and print sit inside fraMedTech, so hiding or disabling that frame takes both with
    // it, while save and exit stay.
    d.push_back(f::verifyButton(kButtons, button(60, 300, "fraMedTech")));
    d.push_back(f::printButton(kButtons, button(60, 1020, "fraMedTech")));
    d.push_back(f::exitButton(1, kButtons, button(120, 3000, "fraAll")));
    return d;
}

}  // namespace

FixedFieldWindow::FixedFieldWindow(core::Session& session, QString name, const Skeleton& skeleton,
                                   const ui::Design& resultArea)
    : SavingWindow(session, std::move(name),
                   {.width = kWindowWidth,
                    .height = skeleton.height,
                    .startUpPosition = 0,
                    .borderStyle = 0,
                    .controlBox = false,
                    .keyPreview = true,
                    .fontName = "Arial"},
                   skeletonDesign(skeleton, resultArea)) {}

// The names have to match the controls that take their visibility from the flag in skeletonDesign:
// the sample number with its label, and for each of two picker pairs a label, a date and a time.
const QStringList& FixedFieldWindow::sampleFields() {
    static const QStringList fields = {"lblLabels(30)",  "lblLabels(31)", "lblLabels(9)",
                                       "txtAccNum",      "dtSubmitted",   "dtSubmittedTime",
                                       "dtFinishedDate", "dtFinishedTime"};
    return fields;
}

}  // namespace numeric
