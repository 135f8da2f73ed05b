#pragma once
// The combo box: a drop-down combo (Style 0, editable) or a drop-down list (Style 2).
// Setting ListIndex raises Click, as choosing an item does; adding items leaves ListIndex alone.
#include <QComboBox>

#include "platform/controls/Control.h"

namespace controls {

class ComboBox : public ui::Control {
public:
    ComboBox(QWidget* parent, int style);

    int Style() const { return style_; }
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;  // "" outside the list, as the runtime gives
    void setList(int index, const QString& item);
    int ListIndex() const;
    void setListIndex(int index);  // -1 clears the selection; outside the list raises error 380
    QString Text() const;
    void setText(const QString& text);  // a drop-down list selects the matching item
    bool Locked() const { return locked_; }
    void setLocked(bool locked);

    QWidget* focusWidget() const override;
    QComboBox* combo() const;

protected:
    void applyDesign(const ui::Props& props) override;

private:
    int style_ = 0;
    bool locked_ = false;
    bool quiet_ = false;  // no events while the code rebuilds the list
};

}  // namespace controls
