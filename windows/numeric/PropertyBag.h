#pragma once
// The saved settings of a user control as a window's design keeps them: named values in the order
// they were written. Writing a value equal to its default stores nothing; reading a missing name
// gives its default.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace numeric {

class PropertyBag {
public:
    com::Variant ReadProperty(const QString& name, const com::Variant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const com::Variant& value, const com::Variant& defaultValue = {});

    bool contains(const QString& name) const;
    QStringList names() const;  // in the order written
    bool isEmpty() const { return values_.empty(); }

private:
    std::vector<std::pair<QString, com::Variant>> values_;
};

}  // namespace numeric
