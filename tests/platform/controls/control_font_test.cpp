// The fonts controls take from their window and keep when a frame holding them changes its own.
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls/Frame.h"
#include "platform/controls/Kinds.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Form.h"

namespace {

// Four controls cover the cases: a text box on the window itself, a frame, and two text boxes
// whose container is that frame. Just txtOwn names a font; the other three leave it out, so what
// they show has to come from the window's Tahoma 9.
class frmFonts : public ui::Form {
public:
    frmFonts()
        : Form(
              "frmFonts",
              {.caption = "Fonts", .width = 6000, .height = 4000, .fontName = "Tahoma", .fontSize = 9},
              {
                  {"txtPlain", ui::TextBox, {.left = 120, .top = 120, .width = 2000}},
                  {"fraBox",
                   ui::Frame,
                   {.caption = "Box", .left = 120, .top = 600, .width = 4000, .height = 2000}},
                  {"txtInside", ui::TextBox, {.left = 120, .top = 300, .width = 2000, .container = "fraBox"}},
                  {"txtOwn",
                   ui::TextBox,
                   {.left = 120,
                    .top = 900,
                    .width = 2000,
                    .container = "fraBox",
                    .fontName = "Courier New",
                    .fontSize = 12}},
              }) {}
};

}  // namespace

TEST(ControlFont, ControlsTakeTheWindowsFontOrTheirOwn) {
    frmFonts w;
    w.Load();
    struct Case {
        const char* control;
        const char* face;
        double points;
        int pixels;
    };
    // Pixels are points at 96 to the inch: 9 points gives 9 * 96 / 72 = 12, and 12 points gives
    // 16.
    for (const Case& c : {Case{"txtPlain", "Tahoma", 9, 12}, Case{"fraBox", "Tahoma", 9, 12},
                          Case{"txtInside", "Tahoma", 9, 12}, Case{"txtOwn", "Courier New", 12, 16}}) {
        SCOPED_TRACE(c.control);
        ui::Control& control = w.control(c.control);
        EXPECT_EQ(control.FontName(), c.face);
        EXPECT_EQ(control.FontSize(), c.points);
        // The control's properties and the Qt widget's font are compared separately, since one
        // could be right without the other.
        EXPECT_EQ(control.widget()->font().family(), c.face);
        EXPECT_EQ(control.widget()->font().pixelSize(), c.pixels);
    }
}

// Qt hands a widget's font down to child widgets that have not set their own. The text boxes must
// keep theirs all the same, even txtInside, which never named one.
TEST(ControlFont, AFramesNewFaceOrSizeLeavesTheControlsInsideIt) {
    struct Case {
        const char* change;
        std::function<void(ui::Control&)> apply;
        const char* frameFace;
        int framePixels;
    };
    const std::vector<Case> cases = {
        {"face", [](ui::Control& f) { f.setFontName("Arial"); }, "Arial", 12},
        {"size", [](ui::Control& f) { f.setFontSize(18); }, "Tahoma", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new form for each case keeps the Arial change out of the size case, which expects the
        // frame to be Tahoma still.
        frmFonts w;
        w.Load();
        ui::Control& frame = w.control("fraBox");
        c.apply(frame);
        // The frame must really change, 18 points giving 24 pixels, or the checks on its contents
        // would prove nothing.
        EXPECT_EQ(frame.widget()->font().family(), c.frameFace);
        EXPECT_EQ(frame.widget()->font().pixelSize(), c.framePixels);
        for (const char* inside : {"txtInside", "txtOwn"}) {
            SCOPED_TRACE(inside);
            ui::Control& control = w.control(inside);
            // QString compares the characters; == on two const char pointers would compare
            // addresses.
            const bool own = QString(inside) == "txtOwn";
            EXPECT_EQ(control.widget()->font().family(), own ? "Courier New" : "Tahoma");
            EXPECT_EQ(control.widget()->font().pixelSize(), own ? 16 : 12);
        }
        EXPECT_EQ(w.control("txtPlain").widget()->font().family(), "Tahoma");
    }
}
