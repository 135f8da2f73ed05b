/*
 * Forwards VB's type questions to the Variant's own predicates; IsArray instead compares the type
 * tag, and TypeName is the com function brought into this namespace.
 */
#pragma once
// VB's information functions on a Variant.
#include "platform/com/Variant.h"

namespace vb {

inline bool IsNull(const com::Variant& v) { return v.isNull(); }
inline bool IsEmpty(const com::Variant& v) { return v.isEmpty(); }
inline bool IsMissing(const com::Variant& v) { return v.isMissing(); }
inline bool IsObject(const com::Variant& v) { return v.isObject(); }
inline bool IsArray(const com::Variant& v) { return v.type() == com::VarType::Array; }
using com::TypeName;

}  // namespace vb
