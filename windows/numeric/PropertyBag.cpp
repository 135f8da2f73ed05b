/*
 * Keeps each name at most once in a plain vector that is searched from the front, so a lookup
 * takes time in proportion to the number of settings.
 */
#include "windows/numeric/PropertyBag.h"

#include <algorithm>

namespace numeric {

com::Variant PropertyBag::ReadProperty(const QString& name, const com::Variant& defaultValue) const {
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& v) { return v.first == name; });
    return it == values_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const QString& name, const com::Variant& value,
                                const com::Variant& defaultValue) {
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& v) { return v.first == name; });
    if (it != values_.end()) values_.erase(it);
    // The old entry is already erased here, so writing a default removes the setting, and
    // rewriting a value moves its name to the end of names().
    if (value.type() == defaultValue.type() && value == defaultValue) return;
    values_.emplace_back(name, value);
}

bool PropertyBag::contains(const QString& name) const {
    return std::any_of(values_.begin(), values_.end(), [&](const auto& v) { return v.first == name; });
}

QStringList PropertyBag::names() const {
    QStringList all;
    for (const auto& v : values_) all << v.first;
    return all;
}

}  // namespace numeric
