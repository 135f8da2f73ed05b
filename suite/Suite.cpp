/*
 * Names the exam search and result viewer classes in one list, both registered by default, and
 * passes the chosen ones to the class registry.
 */
#include "suite/Suite.h"

#include "suite/clslabexams.h"
#include "suite/labresultviewer.h"

namespace suite {

const com::ClassInfo& examSearchClass() { return clslabexams::info(); }
const com::ClassInfo& resultViewerClass() { return labresultviewer::info(); }

std::vector<const com::ClassInfo*> classes() { return {&examSearchClass(), &resultViewerClass()}; }

com::HResult registerClasses(const std::vector<const com::ClassInfo*>& which) {
    return com::registerClasses(which);
}

}  // namespace suite
