#pragma once
// The buttons against verify mode, as one table for the result windows whose save runs the
// verify-mode pass before the button's own verification: without verify mode Verify and Print
// verify and Save does not; in verify mode only a request logged before the save is verified,
// whatever the button.
//
//   class APTTButtons : public APTT, public ::testing::WithParamInterface<testsupport::VerifyRow> {};
//   TEST_P(APTTButtons, VerifyAsTheButtonAndModeSay) { ... }
//   INSTANTIATE_TEST_SUITE_P(Buttons, APTTButtons, testsupport::verifyRows(), testsupport::verifyRowName);
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport {

struct VerifyRow {
    const char* button;
    bool verifyMode;
    bool logged;    // the request had its logbook row before the save
    bool verified;  // the save verifies it
};

inline void PrintTo(const VerifyRow& r, std::ostream* os) {
    *os << r.button << (r.verifyMode ? " verify mode" : "") << (r.logged ? " logged" : "");
}

inline auto verifyRows() {
    return ::testing::Values(
        VerifyRow{"cmdSave", false, false, false}, VerifyRow{"cmdVerify", false, false, true},
        VerifyRow{"cmdPrint", false, true, true}, VerifyRow{"cmdVerify", true, false, false},
        VerifyRow{"cmdSave", true, true, true});
}

inline std::string verifyRowName(const ::testing::TestParamInfo<VerifyRow>& info) {
    return std::string(info.param.button + 3) + (info.param.verifyMode ? "VerifyMode" : "") +
           (info.param.logged ? "Logged" : "New");
}

}  // namespace testsupport
