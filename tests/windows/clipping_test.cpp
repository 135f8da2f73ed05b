// Every window of this build drawn without clipped texts: each registered result window, its
// reagent panel shown, and the shared dialogs.
#include "support/Clipping.h"

#include <gtest/gtest.h>

#include "core/ResultWindow.h"
#include "core/Session.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmMedTech.h"
#include "core/dialogs/frmRemarksInput.h"
#include "core/dialogs/frmSearchInstrument.h"
#include "core/dialogs/frmSearchPatho.h"
#include "platform/controls/ComboBox.h"
#include "support/LabFixture.h"
#include "windows/reagents/ReagentPanel.h"

namespace {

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
