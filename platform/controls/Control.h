#pragma once
// The base of every control: a thin object over one Qt widget, carrying the members all the
// runtime's controls share (name and index, geometry in twips, Visible, Enabled, TabIndex,
// CausesValidation, ToolTipText, font, colours, SetFocus) and raising its design entry's events.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/ui/Design.h"

namespace ui {

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity: the name of the control or of its group, the index in the group (-1 outside
    // one) and the name the window finds it by ("txtResults(3)").
    const QString& Name() const { return entry_->name; }
    int Index() const { return index_; }
    QString fullName() const;
    Form& form() const { return *form_; }
    QWidget* widget() const { return widget_; }
    const Entry& design() const { return *entry_; }

    // Geometry in twips, relative to the container, kept as set.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);

    // The control's own Visible and Enabled: a control inside a disabled frame keeps Enabled True
    // while it cannot be used.
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int index);
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);
    bool CausesValidation() const { return causesValidation_; }
    void setCausesValidation(bool causes) { causesValidation_ = causes; }
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    QString Tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    QString FontName() const;
    void setFontName(const QString& name);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool bold);
    Color ForeColor() const;
    void setForeColor(Color color);
    Color BackColor() const;
    void setBackColor(Color color);

    void SetFocus();
    bool hasFocus() const;

    // The widget that takes the focus and the keys (the line edit of an editable combo box).
    virtual QWidget* focusWidget() const { return widget_; }
    // Whether the control can take the focus by Tab or a click (buttons, boxes; not labels).
    virtual bool takesFocus() const { return true; }
    // The window's Cancel button presses this control on Escape.
    virtual bool isCancel() const { return false; }
    // Presses the control as a click would (buttons); others do nothing.
    virtual void press() {}
    // For a control that never takes the focus (a label): the widget its access key gives the
    // focus to, the next control in the tab order that takes it (nullptr: none).
    virtual void setAccessTarget(QWidget* next) { (void)next; }
    // A command button: pressed by Enter (and Space) while it has the focus.
    virtual bool isCommandButton() const { return false; }
    // The widget that holds the controls a design table places in this one: the control itself
    // for a frame or picture box (page -1), one of its pages for a tab control ("sstbMain(1)");
    // nullptr where there is no such page.
    virtual QWidget* containerWidget(int page) const { return page < 0 ? widget() : nullptr; }

    // Raise one of the design entry's events, inside the window's error boundary; a control
    // raises nothing while the window builds it.
    template <class... Args>
    void raise(Handler<Args...> Events::*event, std::type_identity_t<Args>... args) {
        const auto& handler = entry_->events.*event;
        if (!live_ || !handler) return;
        runHandler([&] { handler(*form_, index_, args...); });
    }
    template <class... Args>
    bool handles(Handler<Args...> Events::*event) const {
        return static_cast<bool>(entry_->events.*event);
    }

protected:
    explicit Control(QWidget* widget);
    // For controls whose widget has no click of its own (labels, pictures): a mouse click on
    // the widget raises Click, a double click DblClick.
    void raiseMouseClicks();
    // Applies the design values; overrides apply their own and call the base first.
    virtual void applyDesign(const Props& props);
    bool live() const { return live_; }

private:
    friend class Form;
    void attach(Form& form, const Entry& entry, int index);
    void runHandler(const std::function<void()>& handler);
    void applyGeometry();
    void applyFont();
    // Gives each control inside this one that still inherits its face and size those as its own.
    void pinFontsInside();

    QPointer<QWidget> widget_;
    Form* form_ = nullptr;
    std::shared_ptr<const Entry> entry_;
    int index_ = -1;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = 0;
    bool tabStop_ = true;
    bool causesValidation_ = true;
    QString tag_;
    QString fontName_;
    double fontSize_ = 8.25;
    bool live_ = false;
    bool runtimeLoaded_ = false;  // loaded by Load group(i), so Unload may remove it
};

// The font of p points as the window applies it: round(p * 96 / 72) pixels.
int fontPixels(double points);

}  // namespace ui
