#include "platform/controls/ComboBox.h"

#include <QLineEdit>

#include "platform/controls/Kinds.h"
#include "platform/vb/Error.h"

namespace controls {

std::unique_ptr<ui::Control> makeComboBox(QWidget* parent, const ui::Props& props) {
    return std::make_unique<ComboBox>(parent, props.style);
}

ComboBox::ComboBox(QWidget* parent, int style) : Control(new QComboBox(parent)), style_(style) {
    QComboBox* c = combo();
    // A drop-down combo gets its edit field at once; its drop-down list (view, delegate, popup)
    // is made by Qt when it first drops down, where setEditable would make it here.
    if (style != 2) {
        auto* edit = new QLineEdit(c);
        edit->setPalette(c->palette());
        c->setLineEdit(edit);
    }
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(8);
    // Choosing an item, by the user or through ListIndex, raises Click.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [this](int index) {
        if (!quiet_ && index >= 0) raise(&ui::Events::Click);
    });
    if (c->lineEdit()) {
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this] {
            if (!quiet_) raise(&ui::Events::Change);
        });
    }
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }

QWidget* ComboBox::focusWidget() const {
    return combo()->lineEdit() ? static_cast<QWidget*>(combo()->lineEdit()) : widget();
}

void ComboBox::applyDesign(const ui::Props& p) {
    Control::applyDesign(p);
    for (const QString& item : p.items) AddItem(item);
    setLocked(p.locked);
    if (style_ != 2) {
        quiet_ = true;
        combo()->setEditText(p.text);
        quiet_ = false;
    }
}

void ComboBox::AddItem(const QString& item, int index) {
    const int count = ListCount();
    if (index > count) vb::raise(vb::errInvalidCall);
    const int selected = ListIndex();
    const QString text = Text();
    quiet_ = true;
    combo()->insertItem(index < 0 ? count : index, item);
    // Adding keeps the selection: the list box never selects an item by itself.
    if (selected < 0) {
        combo()->setCurrentIndex(-1);
        if (style_ != 2) combo()->setEditText(text);
    }
    quiet_ = false;
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) vb::raise(vb::errInvalidCall);
    quiet_ = true;
    combo()->removeItem(index);
    quiet_ = false;
}

void ComboBox::Clear() {
    quiet_ = true;
    combo()->clear();
    if (style_ != 2) combo()->setEditText(QString());
    quiet_ = false;
}

int ComboBox::ListCount() const { return combo()->count(); }

QString ComboBox::List(int index) const {
    return index >= 0 && index < ListCount() ? combo()->itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& item) {
    if (index < 0 || index >= ListCount()) vb::raise(381, "Invalid property array index");
    combo()->setItemText(index, item);
}

int ComboBox::ListIndex() const {
    // An edited text that no longer matches the chosen item leaves no item selected.
    const int i = combo()->currentIndex();
    if (i >= 0 && style_ != 2 && combo()->currentText() != combo()->itemText(i)) return -1;
    return i;
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) vb::raise(380, "Invalid property value");
    if (index == -1) {
        quiet_ = true;
        combo()->setCurrentIndex(-1);
        if (style_ != 2) combo()->setEditText(QString());
        quiet_ = false;
        return;
    }
    if (index == combo()->currentIndex()) {
        if (style_ != 2) combo()->setEditText(combo()->itemText(index));
        raise(&ui::Events::Click);
        return;
    }
    combo()->setCurrentIndex(index);
}

QString ComboBox::Text() const { return combo()->currentText(); }

void ComboBox::setText(const QString& text) {
    if (style_ == 2) {
        // A drop-down list takes only one of its items.
        const int i = combo()->findText(text, Qt::MatchFixedString);
        if (i < 0) vb::raise(383, "'Text' property is read-only");
        setListIndex(i);
        return;
    }
    quiet_ = true;
    combo()->setEditText(text);
    quiet_ = false;
    raise(&ui::Events::Change);
}

void ComboBox::setLocked(bool locked) {
    locked_ = locked;
    if (combo()->lineEdit()) combo()->lineEdit()->setReadOnly(locked);
}

}  // namespace controls
