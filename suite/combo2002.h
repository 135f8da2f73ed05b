#pragma once
// The suite's pick-list combo (Brindle.combo2002): an editable combo box that fills its own list
// through a stored procedure over a connection of its own. Connect opens that connection; the
// first list load replaces the list with the rows the procedure returns for a mode and a key, the
// second adds its rows after them; the list shows each row's first column. Text is the value
// shown. KeyDown reports the key code; F5 in the combo raises Reload, on which its window loads
// the list again.
#include <QString>
#include <functional>
#include <memory>

#include "platform/controls/ComboBox.h"

namespace ado {
class Connection;
}

namespace suite {

class combo2002 : public controls::ComboBox {
public:
    explicit combo2002(QWidget* parent);
    ~combo2002() override;

    void Connect(QString& ConnectionString, QString& Database);
    void LoadList(QString& Procedure, QString& Mode, QString& Key);
    void AppendList(QString& Procedure, QString& Mode, QString& Key);

    // The reload event, raised inside the window's error boundary.
    std::function<void()> Reload;

private:
    void fill(const QString& procedure, const QString& mode, const QString& key, bool replace);

    std::unique_ptr<ado::Connection> cn_;
};

std::unique_ptr<ui::Control> makeCombo2002(QWidget* parent, const ui::Props& props);

}  // namespace suite

namespace ui {
inline constexpr Kind combo2002{"Brindle.combo2002", &suite::makeCombo2002};
}  // namespace ui
