// Every window of this build drawn without clipped texts: each registered result window, its
// reagent panel shown, and the shared dialogs.
#include "support/Clipping.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "core/ResultWindow.h"
#include "core/Session.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmMedTech.h"
#include "core/dialogs/frmRemarksInput.h"
#include "core/dialogs/frmSearchInstrument.h"
#include "core/dialogs/frmSearchPatho.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Form.h"
#include "support/LabFixture.h"
#include "windows/reagents/ReagentPanel.h"

namespace {

// A bold check box or option button with room to spare, and one only as wide as its caption's
// text: the indicator and its spacing push that caption past the edge.
TEST(Clipping, ACheckBoxOrOptionButtonCaptionNeedsRoomBesideItsIndicator) {
    const QString caption = QStringLiteral("Gram &negative bacilli"),
                  shown = QStringLiteral("Gram negative bacilli");
    const struct {
        const ui::Kind& kind;
        const char* name;
    } kinds[] = {{ui::CheckBox, "chkFinding"}, {ui::OptionButton, "optFinding"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        ui::Props fits = ui::captioned(caption, ui::at(120, 120, 4000, 255));
        fits.fontBold = true;
        ui::Props cut = fits;
        cut.top = 480;
        ui::FormProps form;
        form.width = 4500;
        form.height = 1000;
        ui::Form w(QStringLiteral("frmCheck"), form,
                   {{QStringLiteral("%1Fits").arg(k.name), k.kind, fits},
                    {QStringLiteral("%1Cut").arg(k.name), k.kind, cut}});
        const QStringList problems = testsupport::clippedTexts(w, k.name, [&](ui::Form& f) {
            ui::Control& c = f.control(QStringLiteral("%1Cut").arg(k.name));
            c.setWidth((QFontMetrics(c.widget()->font()).horizontalAdvance(shown) + 4) * 15);
        });
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(problems[0].startsWith(QStringLiteral("%1Cut: button \"%2\"").arg(k.name, shown)))
            << problems[0].toStdString();
    }
}

TEST(Clipping, EveryRegisteredResultWindowIsDrawnWithoutClippedTexts) {
    LabFixture lab;
    const QStringList names = lab.session.windows.names();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto w = lab.session.windows.create(name, lab.session);
        // A window with the reagent panel shows it, as for an examination with reagents; the
        // numeric window's box holds the longest chemistry reagent of the demo laboratory.
        testsupport::expectDrawnWithoutClipping(*w, name, [&name](ui::Form& form) {
            if (auto* panel = dynamic_cast<reagents::ReagentWindow*>(&form)) {
                panel->reagentLabel().setVisible(true);
                panel->cboReagent().setVisible(true);
                if (name == QLatin1String("frmWithNormalValues")) {
                    panel->cboReagent().AddItem(QStringLiteral("Creatinine Jaffe (Cobas c311)"));
                    panel->cboReagent().setListIndex(0);
                }
            }
        });
    }
}

TEST(Clipping, TheSharedDialogsAreDrawnWithoutClippedTexts) {
    LabFixture lab;
    core::Session& s = lab.session;
    core::frmRemarksInput remarks(s, s.frmListMedTech());
    const std::pair<ui::Form*, const char*> dialogs[] = {
        {&s.frmMedTech(), "frmMedTech"},         {&s.frmListMedTech(), "frmListMedTech"},
        {&s.frmSearchPatho(), "frmSearchPatho"}, {&s.frmSearchInstrument(), "frmSearchInstrument"},
        {&remarks, "frmRemarksInput"},
    };
    for (const auto& [form, name] : dialogs) {
        SCOPED_TRACE(name);
        testsupport::expectDrawnWithoutClipping(*form, name);
    }
}

}  // namespace
