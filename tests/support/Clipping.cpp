#include "Clipping.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include "platform/controls/Control.h"
#include "platform/ui/Form.h"

namespace testsupport {
namespace {

QString shownText(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The room a button's style leaves for its caption: beside the indicator and its spacing for a
// check box or option button, inside the bevel for a push button, beside its picture if it shows one.
QRect captionRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    }
    QRect room = button->style()->subElementRect(contents, &option, button);
    // A push button's caption keeps a pixel clear of the bevel on either side: touching it reads as cut.
    if (contents == QStyle::SE_PushButtonContents) room.adjust(1, 0, -1, 0);
    if (!option.icon.isNull()) {
        // The picture and a 4-pixel gap go before the caption.
        const int picture = option.icon.actualSize(option.iconSize).width();
        room.setWidth(room.width() - picture - 4);
    }
    return room;
}

// What a control needs beyond its box, or an empty text when it fits.
QString overflow(QWidget* widget) {
    const QFontMetrics fm(widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = shownText(label->text());
        if (text.isEmpty() || label->textFormat() == Qt::RichText) return {};
        // A framed label with the default indent keeps half an "x" free on its aligned side.
        QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                   -label->margin());
        const int indent = label->indent() >= 0      ? label->indent()
                           : label->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2
                                                     : 0;
        if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) box.setWidth(box.width() - indent);
        if (label->alignment() & (Qt::AlignTop | Qt::AlignBottom)) box.setHeight(box.height() - indent);
        const QRect needed = fm.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
        if (needed.width() > box.width() || needed.height() > box.height())
            return QStringLiteral("label \"%1\" needs %2x%3, has %4x%5")
                .arg(text)
                .arg(needed.width())
                .arg(needed.height())
                .arg(box.width())
                .arg(box.height());
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty()) return {};
        const QRect room = captionRoom(button);
        // The caption is drawn on one line (or on its own line breaks) and cut at its room's edges.
        const QSize needed = fm.size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("button \"%1\" needs %2x%3 for its caption, has %4x%5")
                .arg(shownText(button->text()))
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QString text = combo->currentText();
        if (fm.height() > field.height() || fm.horizontalAdvance(text) > field.width())
            return QStringLiteral("combo box \"%1\" needs %2x%3, shows %4x%5")
                .arg(text)
                .arg(fm.horizontalAdvance(text))
                .arg(fm.height())
                .arg(field.width())
                .arg(field.height());
        return {};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (!edit->isVisibleTo(edit->window()) && !edit->parentWidget()) return {};
        const int room =
            edit->height() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        if (edit->hasFrame() && fm.height() > room)
            return QStringLiteral("text box needs %1 high, has %2").arg(fm.height()).arg(room);
    }
    return {};
}

}  // namespace

QStringList clippedTexts(ui::Form& w, const QString& name, const AfterLoad& loaded,
                         const QStringList& outOfSight) {
    w.Load();
    if (loaded) loaded(w);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return {QStringLiteral("the window was not shown")};
    QStringList out;
    for (ui::Control* c : w.controls()) {
        QWidget* widget = c->widget();
        if (outOfSight.contains(c->fullName())) continue;
        const QRect box = widget->parentWidget()->rect(), at = widget->geometry();
        if (!at.intersects(box)) continue;  // out of sight by design
        // A frame without a caption may reach past the edge on purpose, to hide its border.
        const auto* frame = qobject_cast<QGroupBox*>(widget);
        const bool bare = frame && frame->title().isEmpty();
        if (widget->isVisibleTo(&w) && !bare && !box.contains(at))
            out << c->fullName() + QStringLiteral(": cut by the edge of its container");
        if (const QString o = overflow(widget); !o.isEmpty()) out << c->fullName() + QStringLiteral(": ") + o;
    }
    const QString pictures = qEnvironmentVariable("QUILLET_SCREENSHOT_DIR");
    if (!pictures.isEmpty()) w.grab().save(QDir(pictures).filePath(name + QStringLiteral(".png")));
    w.hide();
    return out;
}

void expectDrawnWithoutClipping(ui::Form& w, const QString& name, const AfterLoad& loaded,
                                const QStringList& outOfSight) {
    for (const QString& problem : clippedTexts(w, name, loaded, outOfSight))
        ADD_FAILURE() << name.toStdString() << ": " << problem.toStdString();
}

}  // namespace testsupport
