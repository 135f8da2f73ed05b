// The dispatch, the profiles and the built windows agree: every window the dispatch can open
// (and those the format chooser opens) has a profile, every profile belongs to such a window or
// to one that nothing opens, and every window this build has carries the controls that
// Enable_Buttons and Apply_MT_Rights reach.
#include <gtest/gtest.h>

#include <QSet>

#include "core/DispatchTable.h"
#include "core/ResultWindow.h"
#include "core/WindowProfiles.h"
#include "core/WindowUtilities.h"
#include "platform/vb/Error.h"
#include "support/LabFixture.h"

namespace {

// The format chooser has no buttons and no save; it opens these windows for the same request.
const QString kChooser = QStringLiteral("frmBethesda");
const QSet<QString> kChosen = {"frmPapsmear", "frmHistopath"};
// Windows that nothing opens, built as they stand.
const QSet<QString> kUnopened = {"frmSpermCount", "frmPap_Smear"};

QSet<QString> dispatched() {
    QSet<QString> out;
    for (const core::DispatchRow& row : core::dispatchTable()) out.insert(row.window);
    return out;
}

TEST(WindowRegistry, EveryDispatchedWindowHasAProfileAndEveryProfileAWindow) {
    QSet<QString> opened = dispatched() + kChosen;
    opened.remove(kChooser);
    for (const QString& w : opened) EXPECT_NO_THROW(core::windowProfile(w)) << w.toStdString();
    EXPECT_THROW(core::windowProfile(kChooser), vb::Error);

    QSet<QString> profiled;
    for (const core::WindowProfile& p : core::windowProfiles()) profiled.insert(p.window);
    EXPECT_EQ(profiled, opened + kUnopened);
    EXPECT_EQ(profiled.size(), qsizetype(core::windowProfiles().size())) << "one profile per window";
}

// Each window this build has loads with the buttons and the frame the shared routines switch.
TEST(WindowRegistry, BuiltWindowsCarryTheButtonsAndTheMedTechFrame) {
    LabFixture lab;
    lab.seedRequest("R1").exam("H", "X");
    lab.session.RequestInfo.RequestNum = "R1";
    int built = 0;
    for (const core::WindowProfile& p : core::windowProfiles()) {
        if (!lab.session.windows.has(p.window)) continue;  // not in this build yet
        SCOPED_TRACE(p.window.toStdString());
        ++built;
        std::shared_ptr<core::ResultWindow> w = lab.session.windows.create(p.window, lab.session);
        w->Load();
        bool enabled = false;
        EXPECT_NO_THROW(core::Enable_Buttons(*w, enabled));
        EXPECT_NO_THROW(core::Apply_MT_Rights(*w));
        EXPECT_TRUE(w->hasControl("cmdExam(0)") || w->hasControl("cmdExam(1)"));
        w->Unload();
    }
    EXPECT_GE(built, 3);
}

}  // namespace
