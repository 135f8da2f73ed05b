/*
 * Builds a window from its stored design table, keeps its geometry, tab order and control lookups,
 * and takes it apart again. Load runs build, which creates the controls through add and numbers
 * them, and then Form_Load; Unload runs Form_Unload and then tearDown, so a later Load starts
 * afresh from design_. controls_ owns the controls, while byName_, byWidget_ and focusControl_
 * hold plain pointers into it and must change along with it. Members that look up controls call
 * Load first, so asking an unloaded window for one loads it. The close and show events run their
 * handlers through runGuarded, which turns errors into a message box.
 */
#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/ui/Interaction.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/Runtime.h"

namespace ui {

namespace {
// Integer division drops the remainder: at 15 twips to the pixel, 100 twips give 6 pixels.
constexpr int px(int twips) { return twips / twipsPerPixel; }

// "txtResults(3)" -> ("txtResults", 3); a plain name -> (name, -1).
std::pair<QString, int> splitName(const QString& name) {
    if (!name.endsWith(')')) return {name, -1};
    const int open = name.indexOf('(');
    // Covers both a missing "(" (-1) and a name that starts with one (0), which would leave an
    // empty base name.
    if (open <= 0) return {name, -1};
    bool ok = false;
    // For "txtResults(3)" open is 10 and the size 13, so one character is taken from position 11.
    // Text that is not a number, as in "a(b)", fails here and the whole string stays a plain name.
    const int index = name.mid(open + 1, name.size() - open - 2).trimmed().toInt(&ok);
    return ok ? std::pair{name.left(open), index} : std::pair{name, -1};
}
}  // namespace

Form::Form(QString name, FormProps props, Design design)
    : QDialog(nullptr), name_(std::move(name)), props_(std::move(props)), design_(std::move(design)) {
    KeyRouter::install();
    setObjectName(name_);
    setModal(true);
    applyWindowFlags();
}

// Destroys the controls while the lookup maps still exist; the maps are declared after controls_,
// so plain member destruction would remove them first.
Form::~Form() {
    controls_.clear();
    unloaded_.clear();
}

void Form::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::Dialog;
    if (props_.borderStyle == 0) {
        // Borderless windows stay off the task bar where the platform allows it.
        flags = Qt::Tool | Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default title bar buttons, so the close button
        // appears only when it is added below.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (props_.controlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    }
    setWindowFlags(flags);
}

void Form::Load() {
    // loading_ makes calls to Load from within build return at once instead of building a second
    // time.
    if (loaded_ || loading_) return;
    loading_ = true;
    caption_ = props_.caption;
    setWindowTitle(caption_);
    keyPreview_ = props_.keyPreview;
    mousePointer_ = vbDefault;
    width_ = props_.width;
    height_ = props_.height;
    if (props_.startUpPosition == 2) {
        // A window larger than the screen starts at the edge rather than at a negative position.
        // With a screen of 28800 twips and a window of 9000, left_ becomes 9900.
        left_ = std::max(0, (Screen::Width() - width_) / 2);
        top_ = std::max(0, (Screen::Height() - height_) / 2);
    } else {
        left_ = props_.left;
        top_ = props_.top;
    }
    QFont f = font();
    f.setFamily(props_.fontName);
    f.setPixelSize(std::max(1, fontPixels(props_.fontSize)));
    setFont(f);
    if (props_.backColor) {
        QPalette p = palette();
        const Color c = *props_.backColor;
        // The colour keeps red in its lowest byte and blue in the third: 0x0000FF is pure red.
        p.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        setPalette(p);
    }
    applyGeometry();
    try {
        build();
    } catch (...) {
        // A failed build leaves nothing half made: the flag is cleared and the controls made so
        // far are discarded, so the next Load can try again from the design.
        loading_ = false;
        tearDown();
        throw;
    }
    // Set before Form_Load, so that the handler can use members that call Load without starting
    // another load, and can unload the window itself. An error thrown by Form_Load leaves the
    // window loaded.
    loaded_ = true;
    loading_ = false;
    for (auto& c : controls_) c->live_ = true;
    Form_Load();  // no error boundary: its errors reach whoever loaded the window
}

void Form::build() {
    // A container has to come before its contents in the table, because containerFor finds it
    // among the controls already added.
    for (const Entry& entry : design_) add(entry, entry.index);
    // Tab indices stay unique, as the runtime keeps them: every control takes the next one as it is
    // made, then each design tab index, the lowest first, moves its control there and renumbers
    // the others.
    std::vector<Control*> placed;
    for (auto& c : controls_)
        if (c->design().props.tabIndex >= 0) placed.push_back(c.get());
    // The stable sort keeps table order between controls that share a design tab index.
    std::stable_sort(placed.begin(), placed.end(), [](Control* a, Control* b) {
        return a->design().props.tabIndex < b->design().props.tabIndex;
    });
    // Going from the lowest up, a later move does not disturb the places already given. Controls
    // A, B, C with design indices 2, 0, 1 go from A B C to B A C, then to B C A.
    for (Control* c : placed) placeInTabOrder(*c, c->design().props.tabIndex);
    applyTabOrder();
}

Control& Form::add(const Entry& entry, int index) {
    const QString full = index < 0 ? entry.name : QString("%1(%2)").arg(entry.name).arg(index);
    // Checked before anything is created, so a duplicate leaves the window as it was.
    if (byName_.contains(full)) vb::raise(360, "Object already loaded");
    std::unique_ptr<Control> c = entry.kind->make(containerFor(entry.props), entry.props);
    c->attach(*this, entry, index);
    c->tabIndex_ = static_cast<int>(controls_.size());
    Control& ref = *c;
    // These pointers stay valid when controls_ grows, since only the unique_ptrs move and not the
    // controls they own.
    byName_.insert(full, c.get());
    byWidget_.insert(c->widget(), c.get());
    controls_.push_back(std::move(c));
    return ref;
}

QWidget* Form::containerFor(const Props& props) {
    if (props.container.isEmpty()) return this;
    // A full match wins, so a holder that is itself a group member, such as "fraBox(1)", is found
    // here before the number is read as a page.
    if (Control* holder = byName_.value(props.container)) return holder->containerWidget(-1);
    // "sstbMain(1)": page 1 of a tab control.
    auto [name, page] = splitName(props.container);
    Control* holder = page >= 0 ? byName_.value(name) : nullptr;
    QWidget* widget = holder ? holder->containerWidget(page) : nullptr;
    if (!widget) vb::raise(730, QString("Control '%1' not found").arg(props.container));
    return widget;
}

void Form::applyTabOrder() {
    std::vector<Control*> order;
    for (auto& c : controls_)
        if (c->takesFocus()) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    // Qt's chain is set pair by pair, which gives the right result only when the pairs are linked
    // from first to last.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->focusWidget(), order[i]->focusWidget());
    // A label's access key gives the focus to the control that follows it in the tab order.
    for (auto& c : controls_) {
        if (c->takesFocus()) continue;
        // order is sorted, so the first higher index is the nearest. A label at 4 among fields at
        // 2, 5 and 7 serves the one at 5; a label after the last field gets no target.
        auto next = std::find_if(order.begin(), order.end(),
                                 [&](Control* o) { return o->TabIndex() > c->TabIndex(); });
        c->setAccessTarget(next == order.end() ? nullptr : (*next)->focusWidget());
    }
}

void Form::moveInTabOrder(Control& control, int index) {
    placeInTabOrder(control, index);
    applyTabOrder();
}

void Form::placeInTabOrder(Control& control, int index) {
    std::vector<Control*> order;
    // The moved control is left out first, so index counts places among the others.
    for (auto& c : controls_)
        if (c.get() != &control) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    // An index out of range goes to the nearest end: with five other controls, 99 becomes 5 and -1
    // becomes 0.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(order.size()));
    order.insert(order.begin() + at, &control);
    for (size_t i = 0; i < order.size(); ++i) order[i]->tabIndex_ = static_cast<int>(i);
}

void Form::tearDown() {
    // The handler that unloaded the window may still be running inside one of these controls:
    // they are hidden now and deleted once control returns to the event loop.
    for (auto& c : controls_) {
        c->live_ = false;
        if (c->widget()) c->widget()->hide();
        // Ownership moves and the object stays at its address, so a handler still running in it
        // keeps a valid control.
        unloaded_.push_back(std::move(c));
    }
    controls_.clear();
    byName_.clear();
    byWidget_.clear();
    focusControl_ = nullptr;
    QPointer<Form> self(this);
    // Only unloaded_ is cleared, so controls built by a new Load before the timer fires are not
    // affected.
    QTimer::singleShot(0, this, [self] {
        if (self) self->unloaded_.clear();
    });
}

void Form::Show(int modal) {
    Load();
    if (!loaded_) vb::raise(364, "Object was unloaded");  // its Form_Load unloaded it
    if (modal == vbModal) {
        if (isVisible()) vb::raise(400, "Form already displayed; can't show modally");
        // Set before the window appears, because Qt does not apply a change of modality to a
        // visible window.
        setWindowModality(Qt::ApplicationModal);
        Interaction::current().showModal(*this);
    } else {
        setWindowModality(Qt::NonModal);
        show();
        // Brings forward a window that was already showing, which show() alone would leave behind
        // others.
        raise();
    }
}

void Form::Hide() {
    // Hiding a window that is not loaded still builds it and runs Form_Load.
    Load();
    hide();
}

void Form::Unload() {
    // unloading_ stops a Form_Unload handler that calls Unload from running itself again.
    if (!loaded_ || unloading_) return;
    unloading_ = true;
    int cancel = 0;
    try {
        Form_Unload(cancel);
    } catch (...) {
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    // Any nonzero value cancels; the window then stays loaded and as visible as it was.
    if (cancel) return;
    // Cleared before done(), so a close event arriving on the way is ignored by closeEvent.
    // Clearing activated_ lets Form_Activate run again after the next load.
    loaded_ = false;
    activated_ = false;
    if (isVisible()) done(0);  // ends the modal display at once
    tearDown();
}

void Form::Load(const QString& groupName, int index) {
    Load();
    std::vector<Control*> members = group(groupName);
    if (members.empty()) vb::raise(730, QString("Control '%1' not found").arg(groupName));
    // A copy of the entry of the member with the lowest index, so the changes below do not reach
    // the original's design.
    Entry entry = members.front()->design();
    entry.index = index;
    entry.props.visible = false;  // a member loaded at run time starts hidden
    // The new member keeps the place add gives it instead of claiming the one its model was
    // designed for.
    entry.props.tabIndex = -1;
    // An index already in use raises 360 here.
    Control& c = add(entry, index);
    c.runtimeLoaded_ = true;
    c.live_ = true;
    applyTabOrder();
}

void Form::Unload(const QString& groupName, int index) {
    const QString full = QString("%1(%2)").arg(groupName).arg(index);
    Control& c = control(full);
    if (!c.runtimeLoaded_) vb::raise(362, "Can't unload controls created at design time");
    // The search always succeeds, since control() returned an object that controls_ owns.
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](auto& p) { return p.get() == &c; });
    byName_.remove(full);
    byWidget_.remove(c.widget());
    if (focusControl_ == &c) focusControl_ = nullptr;
    c.live_ = false;
    c.widget()->hide();
    // Kept until the event loop runs again, because the call may come from one of this control's
    // own handlers.
    unloaded_.push_back(std::move(*it));
    controls_.erase(it);
    QPointer<Form> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->unloaded_.clear();
    });
}

std::vector<Control*> Form::group(const QString& name) {
    Load();
    std::vector<Control*> members;
    // A control without an index is left out even when its name matches. Position is not index:
    // members 0, 2 and 5 come back at positions 0, 1 and 2.
    for (auto& c : controls_)
        if (c->Index() >= 0 && c->Name() == name) members.push_back(c.get());
    std::sort(members.begin(), members.end(), [](Control* a, Control* b) { return a->Index() < b->Index(); });
    return members;
}

Control& Form::control(const QString& name) {
    Load();
    if (Control* c = byName_.value(name)) return *c;
    auto [base, index] = splitName(name);
    // With members 0 to 3 loaded, "txtResults(9)" raises 340; if the group has no members at all,
    // the error is 730.
    if (index >= 0 && !group(base).empty())
        vb::raise(340, QString("Control array element '%1' doesn't exist").arg(index));
    vb::raise(730, QString("Control '%1' not found").arg(name));
}

bool Form::hasControl(const QString& name) {
    Load();
    return byName_.contains(name);
}

std::vector<Control*> Form::controls() {
    Load();
    std::vector<Control*> all;
    for (auto& c : controls_) all.push_back(c.get());
    return all;
}

Control* Form::ActiveControl() const {
    QWidget* f = QApplication::focusWidget();
    // While another window has the keyboard, such as a message box, the widget this window
    // remembers as its focus is used instead.
    if (!f || f->window() != this) f = focusWidget();
    return f ? controlOf(f) : nullptr;
}

Control* Form::controlOf(const QWidget* widget) const {
    // Climbing from the inside finds the nearest control first, so a field inside a frame yields
    // the field. The window itself and a null widget yield nullptr.
    for (const QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        if (Control* c = byWidget_.value(w)) return c;
    }
    return nullptr;
}

void Form::setCaption(const QString& caption) {
    Load();
    caption_ = caption;
    setWindowTitle(caption);
}

void Form::setLeft(int twips) { Move(twips, top_); }
void Form::setTop(int twips) { Move(left_, twips); }
void Form::setWidth(int twips) { Move(left_, top_, twips); }
void Form::setHeight(int twips) { Move(left_, top_, width_, twips); }

void Form::Move(int left, int top, int width, int height) {
    Load();
    left_ = left;
    top_ = top;
    // A negative width or height, the default, keeps the current one.
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
}

void Form::applyGeometry() {
    // At least one pixel each way: 10 twips would otherwise come out as 0.
    const QSize size(std::max(1, px(width_)), std::max(1, px(height_)));
    // Only border style 2 lets the user resize the window; the others are pinned to this size.
    if (props_.borderStyle == 2) {
        resize(size);
    } else {
        setFixedSize(size);
    }
    move(px(left_), px(top_));
}

void Form::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    Interaction::current().setPointer(*this, pointer);
}

void Form::runGuarded(const std::function<void()>& code) {
    QString description;
    try {
        code();
        return;
    } catch (const vb::Error& e) {
        description = e.description();
    } catch (const std::exception& e) {
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        description = vb::errorText(0);
    }
    // Restored before the box opens, so the user does not answer it under an hourglass left by the
    // failed code.
    setMousePointer(vbDefault);
    MsgBox(description, vbCritical);
}

bool Form::validateFocusMove(Control* target) {
    // A target with CausesValidation off, such as a Cancel button, can be reached without the
    // current control's Validate running.
    if (!target || !target->CausesValidation()) return true;
    Control* current = ActiveControl();
    if (!current || current == target || !current->handles(&Events::Validate)) return true;
    bool cancel = false;
    current->raise(&Events::Validate, cancel);
    if (cancel) return false;
    // A handler that moved the focus itself has decided where it goes: the user's move is dropped.
    return ActiveControl() == current;
}

Control* Form::nextInTabOrder(QWidget* from, bool forward) const {
    QWidget* w = from;
    // The bound ends the walk even if the chain never leads back to the starting widget.
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from) return nullptr;
        if (w->window() != this || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // Visibility is judged relative to the window, so a field on a hidden page is skipped
        // while the window's own state does not count.
        if (!w->isVisibleTo(const_cast<Form*>(this)) || !w->isEnabled()) continue;
        // Inner widgets of a control are passed over; only the one that takes its focus counts as
        // a stop.
        if (Control* c = controlOf(w); c && c->focusWidget() == w) return c;
    }
    return nullptr;
}

Control* Form::cancelButton() const {
    for (auto& c : controls_)
        if (c->isCancel() && c->widget()->isEnabled() && c->Visible()) return c.get();
    return nullptr;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape do nothing the router has not done: no default button, no reject().
    event->ignore();
}

void Form::closeEvent(QCloseEvent* event) {
    // Closing by the title bar unloads the window; without a control box it is ignored.
    event->ignore();
    if (!props_.controlBox || !loaded_) return;
    runGuarded([this] { Unload(); });
}

// QDialog's version would hide the window without running Form_Unload and leave its controls
// loaded.
void Form::reject() {}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Form_Activate runs at the first showing after a load, not again when the window is hidden
    // and shown.
    if (!loaded_ || activated_) return;
    activated_ = true;
    // A focus already chosen, for example in Form_Load, is kept; otherwise it goes to the usable
    // tab stop with the lowest index, if there is one.
    if (!ActiveControl()) {
        std::vector<Control*> order;
        for (auto& c : controls_)
            if (c->takesFocus() && c->Visible() && c->focusWidget()->isEnabled() && c->TabStop())
                order.push_back(c.get());
        auto first = std::min_element(order.begin(), order.end(),
                                      [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
        if (first != order.end()) (*first)->focusWidget()->setFocus(Qt::TabFocusReason);
    }
    runGuarded([this] { Form_Activate(); });
}

}  // namespace ui
