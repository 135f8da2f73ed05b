/*
 * Keeps one mutable workstation locale; setting it assigns in place, so references already handed
 * out show the new settings.
 */
#include "platform/vb/Locale.h"

namespace vb {
namespace {
Locale& workstation() {
    static Locale locale;
    return locale;
}
}  // namespace

const Locale& usLocale() {
    static const Locale locale;
    return locale;
}

const Locale& workstationLocale() { return workstation(); }

void setWorkstationLocale(const Locale& locale) { workstation() = locale; }

}  // namespace vb
