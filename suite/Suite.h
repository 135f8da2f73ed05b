#pragma once
// The hospital suite's sibling components that the component reaches by ProgID: the exam-code
// search (Harrowen.clslabexams) and the result-inquiry viewer (mossgate.labresultviewer). A host
// makes them reachable with one call; the component's own registration leaves them out.
#include <vector>

#include "platform/com/Registry.h"

namespace suite {

const com::ClassInfo& examSearchClass();    // Harrowen.clslabexams
const com::ClassInfo& resultViewerClass();  // mossgate.labresultviewer

// Every stand-in, in the order above.
std::vector<const com::ClassInfo*> classes();

// Serves the classes from this process and records them in the class registry.
com::HResult registerClasses(const std::vector<const com::ClassInfo*>& which = classes());

}  // namespace suite
