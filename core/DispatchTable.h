#pragma once
// Which result window a request's two format codes open: the outer choice on FormType, the inner
// on ValueType, both compared exactly (case-sensitive, whole text).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace core {

struct DispatchRow {
    QStringList formTypes;
    QStringList valueTypes;  // empty: any ValueType
    QString window;
    bool sharedInstance = false;  // the window's one instance for the life of the component
};

// The rows in their order; the first row whose codes match chooses the window.
const std::vector<DispatchRow>& dispatchTable();

// The row for the codes, or none when the examination is not formatted.
std::optional<DispatchRow> chooseWindow(const QString& formType, const QString& valueType);

}  // namespace core
