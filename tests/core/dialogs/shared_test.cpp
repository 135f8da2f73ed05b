// The session's single dialog instances: created on first use, the sign-off dialog opening the
// session's own pickers, the picks kept from one use to the next, and none carried into a
// renewed session.
#include "DialogFixture.h"
#include "core/dialogs/frmListMedTech.h"
#include "core/dialogs/frmMedTech.h"
#include "core/dialogs/frmSearchInstrument.h"
#include "core/dialogs/frmSearchPatho.h"

namespace {

using SharedDialogs = DialogTest;

TEST_F(SharedDialogs, EachIsOneInstanceAndTheSignOffOpensTheSessionsPicker) {
    EXPECT_EQ(&session.frmMedTech(), &session.frmMedTech());
    EXPECT_EQ(&session.frmSearchInstrument(), &session.frmSearchInstrument());
    EXPECT_FALSE(session.frmUrinalysisRefRange);

    core::frmListMedTech* opened = nullptr;
    user.onShown<core::frmListMedTech>([&](core::frmListMedTech& p, User& u) {
        opened = &p;
        u.key(p.control("grdDispWindow"), Qt::Key_Return);
    });
    user.onShown("frmMedTech", [](ui::Form& w, User& u) {
        u.press(w.control("cmdMedTech"));
        u.press(w.control("cmdBack"));
    });
    session.frmMedTech().setRequestNum("R100");
    session.frmMedTech().Show();
    EXPECT_EQ(opened, &session.frmListMedTech());
    EXPECT_EQ(session.frmListMedTech().MedTechID(), "MT1");  // kept after the dialog closed
    EXPECT_TRUE(user.unexpected().empty());
}

TEST_F(SharedDialogs, ARenewedSessionStartsWithFreshInstances) {
    user.onShown<core::frmListMedTech>(
        [](core::frmListMedTech& p, User& u) { u.key(p.control("grdDispWindow"), Qt::Key_Return); });
    session.frmListMedTech().setSearchText("Dela");
    session.frmListMedTech().Show();
    ASSERT_EQ(session.frmListMedTech().MedTechID(), "MT1");

    core::Session& renewed = core::Session::renew();
    EXPECT_EQ(renewed.frmListMedTech().MedTechID(), "");
    EXPECT_TRUE(user.unexpected().empty());
}

}  // namespace
