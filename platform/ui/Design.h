#pragma once
// A window's design table: one entry per control, in tab order unless a tab index is given.
// Load builds the controls from it and every later load rebuilds them in this state.
//
//   static const ui::Design design = {
//       {"txtAccNum", ui::TextBox, {.left = 1320, .top = 480, .width = 1935, .maxLength = 15},
//        {.Validate = &frmX::txtAccNum_Validate}},
//       {"txtResult", 0, ui::TextBox, {.left = 3000, .top = 2040, .width = 1200}},
//       {"cmdExam", ui::Button, {.caption = "E&xit", .cancel = true, .causesValidation = false},
//        {.Click = &frmX::cmdExam_Click}},
//   };
//
// Designated initializers must follow the order the members are declared in below. A table at
// file scope names the window's handlers, so they are public (or the table is a static member).
#include <QString>
#include <QStringList>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QWidget;

namespace ui {

class Form;
class Control;

struct Props;

// A kind of control: its name and the factory that makes one inside a parent widget (the
// design values are applied afterwards; a factory reads only what fixes the widget's type, such
// as MultiLine). Kinds are constant objects (platform/controls/Kinds.h), so design tables can
// name them during static initialization.
struct Kind {
    const char* name;
    std::unique_ptr<Control> (*make)(QWidget* parent, const Props& props);
};

// A colour as the runtime writes it: &H00BBGGRR.
using Color = std::uint32_t;

// The design values of a control. Members a kind has no use for are ignored.
struct Props {
    QString caption{};  // labels, frames, buttons, check and option boxes
    QString text{};     // text and combo boxes
    int left = 0;       // twips, in the container
    int top = 0;
    int width = 0;  // 0: the kind's own size
    int height = 0;
    QString container{};  // the frame, picture box or tab page ("sstbMain(1)") holding it, declared earlier
    int tabIndex = -1;    // -1: the table's order
    bool visible = true;
    bool enabled = true;
    bool locked = false;
    bool tabStop = true;
    int maxLength = 0;  // 0: no limit
    bool multiLine = false;
    QString passwordChar{};
    int alignment = 0;    // 0 left, 1 right, 2 centre
    int style = 0;        // combo box: 0 drop-down combo, 2 drop-down list; button: 1 graphical
    QStringList items{};  // list items of a combo box, the tabs' captions of a tab control
    int value = 0;        // check box 0/1/2, option button 1 when selected, the tab shown
    bool cancel = false;
    bool causesValidation = true;
    QString toolTipText{};
    QString picture{};  // an image file, relative to App.Path
    QString fontName{};
    double fontSize = 0;  // points; 0: the window's font
    bool fontBold = false;
    std::optional<Color> foreColor{};
    std::optional<Color> backColor{};
    int borderStyle = -1;  // -1: the kind's default
    QString format{};      // date and time pickers' format
    int min = 0;           // spinners and ranges
    int max = 0;
    int rows = 0;  // grids
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    QString tag{};
    int tabsPerRow = 0;  // tab controls: 0 puts every tab in one row
    int tabHeight = 0;   // tab controls, twips; 0: the kind's own
};

// A handler of one event of a control: a member function of the window, with or without the
// group index as its first argument, or any callable of the same shape. Arguments passed by
// reference (KeyAscii, Cancel) may be changed by the handler.
template <class... Args>
class Handler {
public:
    using Fn = std::function<void(Form&, int, Args...)>;

    Handler() = default;

    template <class W>
    requires std::derived_from<W, Form> Handler(void (W::*f)(Args...))
        : fn_([f](Form& w, int, Args... a) { (static_cast<W&>(w).*f)(a...); }) {}

    template <class W>
    requires std::derived_from<W, Form> Handler(void (W::*f)(int, Args...))
        : fn_([f](Form& w, int index, Args... a) { (static_cast<W&>(w).*f)(index, a...); }) {}

    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, Args...>)
        Handler(F f)
        : fn_([f](Form&, int, Args... a) mutable { f(a...); }) {}

    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> && !std::is_invocable_v<F&, Args...> &&
             std::is_invocable_v<F&, int, Args...>) Handler(F f)
        : fn_([f](Form&, int index, Args... a) mutable { f(index, a...); }) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Form& form, int index, Args... a) const {
        if (fn_) fn_(form, index, a...);
    }

private:
    Fn fn_;
};

// The events a control may raise, bound to the window's handlers by the design entry.
struct Events {
    Handler<> Click{};
    Handler<> DblClick{};
    Handler<> Change{};
    Handler<> GotFocus{};
    Handler<> LostFocus{};
    Handler<bool&> Validate{};                    // Cancel
    Handler<int&, int> KeyDown{};                 // KeyCode, Shift
    Handler<int&> KeyPress{};                     // KeyAscii
    Handler<int&, int> KeyUp{};                   // KeyCode, Shift
    Handler<int, int, float, float> MouseDown{};  // Button, Shift, X, Y (twips)
    Handler<int, int, float, float> MouseUp{};
    Handler<> DropDown{};
    Handler<> CloseUp{};
    Handler<> SelChange{};
    Handler<> RowColChange{};
    Handler<> EnterCell{};
    Handler<> LeaveCell{};
    Handler<> Scroll{};
    Handler<> UpClick{};
    Handler<> DownClick{};
    Handler<> ButtonClick{};  // the button of a compound control
    Handler<> Show{};         // a user control made visible
    Handler<> AfterEdit{};    // a grid's cell editor closed on a changed text
};

// One control of the table: its name (and index for a member of a group), kind, design values
// and handlers.
struct Entry {
    Entry(QString name, const Kind& kind, Props props = {}, Events events = {})
        : name(std::move(name)), kind(&kind), props(std::move(props)), events(std::move(events)) {}
    Entry(QString name, int index, const Kind& kind, Props props = {}, Events events = {})
        : name(std::move(name)),
          index(index),
          kind(&kind),
          props(std::move(props)),
          events(std::move(events)) {}

    // "txtResults(3)" for a member of a group, the name otherwise.
    QString fullName() const { return index < 0 ? name : QString("%1(%2)").arg(name).arg(index); }

    QString name;
    int index = -1;
    const Kind* kind;
    Props props;
    Events events;
};

using Design = std::vector<Entry>;

// Short forms for design tables: a place (twips, in a container), and a design changed in one way.
inline Props at(int left, int top, int width, int height, QString container = {}) {
    Props p;
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    p.container = std::move(container);
    return p;
}
inline Props hidden(Props p) {
    p.visible = false;
    return p;
}
inline Entry hidden(Entry e) {
    e.props.visible = false;
    return e;
}
inline Props captioned(QString caption, Props p) {
    p.caption = std::move(caption);
    return p;
}
inline Props coloured(Props p, std::optional<Color> back, std::optional<Color> fore = {}) {
    p.backColor = back;
    p.foreColor = fore;
    return p;
}

// The design values of the window itself.
struct FormProps {
    QString caption{};
    int left = 0;  // twips; ignored when centred
    int top = 0;
    int width = 0;  // the client area, twips
    int height = 0;
    int startUpPosition = 2;  // 0 manual, 2 centre of the screen
    int borderStyle = 3;      // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window
    bool controlBox = true;
    bool keyPreview = false;
    QString fontName = "MS Sans Serif";
    double fontSize = 8.25;
    std::optional<Color> backColor{};
};

}  // namespace ui
