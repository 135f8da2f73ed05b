#pragma once
// The VB error number a call raises, 0 when it raises none.
#include <functional>

#include "platform/vb/Error.h"

namespace testsupport {

inline int errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace testsupport
