#pragma once
// The component's published classes and their type library.
#include <vector>

#include "platform/com/Dispatch.h"
#include "platform/com/TypeLibrary.h"

namespace core {

// clsPelloc, ConnSettings and clsQuery, in the type library's order.
const std::vector<const com::ClassInfo*>& componentClasses();
const com::TypeLibrary& typeLibrary();

}  // namespace core
