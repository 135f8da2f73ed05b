#pragma once
// ui::Form, the base of every window: a QDialog built from its design table on first use,
// shown modally without an owner, unloaded and rebuilt in design state at the next load while
// the window object's own variables keep their values. Geometry is in twips (15 per logical
// pixel) and kept as the code set it. Keys, buttons and the Validate guard behave as the
// original runtime's (see KeyRouter.h).
#include <QDialog>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Design.h"
#include "platform/vb/Error.h"

namespace ui {

class Form : public QDialog {
    Q_OBJECT
public:
    Form(QString name, FormProps props, Design design);
    ~Form() override;

    // The window's name ("frmMedTech").
    const QString& Name() const { return name_; }

    // Load builds the controls from the design table and runs Form_Load; it does nothing when
    // loaded. Any member below that the runtime would load the window for loads it first.
    void Load();
    bool loaded() const { return loaded_; }
    // Shows the window: vbModal runs its modal display (through ui::Interaction) and returns
    // when it ends.
    void Show(int modal = vbModal);
    void Hide();
    // Runs Form_Unload (which may cancel), hides the window and ends its modal display at once;
    // the controls are torn down after the calling handler has returned.
    void Unload();

    // Indexed groups: loads a new member copying the design of the group's first one
    // (hidden, as the runtime does), or unloads one loaded at run time.
    void Load(const QString& group, int index);
    void Unload(const QString& group, int index);
    // The loaded members of a group, in index order.
    std::vector<Control*> group(const QString& name);

    // A control by the name the window finds it by ("cmdSave", "txtResults(3)"); a missing one
    // raises the runtime's error (730, or 340 for a missing member of a group).
    Control& control(const QString& name);
    template <class T>
    T& control(const QString& name);
    bool hasControl(const QString& name);
    // Every loaded control, in the design table's order.
    std::vector<Control*> controls();
    // The control holding the focus, or nullptr.
    Control* ActiveControl() const;
    // The control a widget belongs to (the widget itself or a child of it), or nullptr.
    Control* controlOf(const QWidget* widget) const;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips);
    void setTop(int twips);  // loads the window, as the runtime does
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    int ScaleWidth() const { return width_; }
    int ScaleHeight() const { return height_; }
    bool Visible() const { return isVisible(); }
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled) { QDialog::setEnabled(enabled); }
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int pointer);
    bool KeyPreview() const { return keyPreview_; }
    void setKeyPreview(bool preview) { keyPreview_ = preview; }
    bool ControlBox() const { return props_.controlBox; }
    const FormProps& designProps() const { return props_; }

    // The window's own events; they run where the runtime runs them (Form_Load inside Load,
    // without an error boundary, so its errors reach the caller).
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    virtual void Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }
    virtual void Form_KeyPress(int& KeyAscii) { (void)KeyAscii; }
    virtual void Form_KeyUp(int& KeyCode, int Shift) { (void)KeyCode, (void)Shift; }

    // Runs code called from Qt (a signal, an event override, a timer) so that no error passes
    // into Qt: a run-time error restores the pointer, shows its description (critical icon) and
    // the handler ends.
    void runGuarded(const std::function<void()>& code);

    // The Validate guard: runs the focused control's Validate before the focus moves to
    // `target` (nullptr: a control outside this window, which never validates); false when
    // the handler cancelled or moved the focus elsewhere itself, so the move must not happen.
    bool validateFocusMove(Control* target);
    // The control Tab (forward) or Backtab would move the focus to from `from`.
    Control* nextInTabOrder(QWidget* from, bool forward) const;
    // The window's Cancel button, when it has one that can be pressed.
    Control* cancelButton() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    friend class Control;
    friend class KeyRouter;
    bool routeKeyPress(QWidget* receiver, QKeyEvent* event);
    bool routeKeyRelease(QWidget* receiver, QKeyEvent* event);
    void focusChanged(QWidget* widget, bool in);
    void build();
    void tearDown();
    Control& add(const Entry& entry, int index);
    void applyTabOrder();
    // Puts the control at `index` of the tab order and renumbers the others, as the runtime does.
    void moveInTabOrder(Control& control, int index);
    void placeInTabOrder(Control& control, int index);  // the same, without applying the order
    void applyGeometry();
    void applyWindowFlags();
    QWidget* containerFor(const Props& props);

    QString name_;
    FormProps props_;
    Design design_;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool activated_ = false;
    QString caption_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int mousePointer_ = vbDefault;
    bool keyPreview_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Control>> unloaded_;  // torn down after the current handler
    QHash<QString, Control*> byName_;
    QHash<const QWidget*, Control*> byWidget_;
    Control* focusControl_ = nullptr;  // the control that last raised GotFocus
};

template <class T>
T& Form::control(const QString& name) {
    auto* typed = dynamic_cast<T*>(&control(name));
    if (!typed) vb::raise(vb::errTypeMismatch);
    return *typed;
}

// Unload as a statement: Unload frmX.
inline void Unload(Form& form) { form.Unload(); }

}  // namespace ui
