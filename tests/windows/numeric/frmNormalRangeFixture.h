#pragma once
// The world of the fixed-field windows' tests (frmNormalRange and frmANAPanel): the result
// window fixture, opening a request with the host's layout index.
#include <QString>

#include "platform/ui/Runtime.h"
#include "support/ResultWindowFixture.h"

namespace fixed_field {

class FixedFieldTest : public testsupport::ResultWindowTest {
protected:
    using ResultWindowTest::open;
    // Opens the request with the host's layout index, runs `enter` in the window, presses
    // `button`, finishes the sign-off and closes the viewer with Escape.
    Shown open(const QString& request, int layout, const QString& window, const Step& enter,
               const QString& button) {
        return open(request, window, enter, button, int16_t(layout));
    }
};

}  // namespace fixed_field
