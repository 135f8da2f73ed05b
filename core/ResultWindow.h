#pragma once
// The contract every result window meets towards the dispatch: a window that can be created anew,
// loads when its Top is set, has a Width and a Left, and has a public Fill_Results without
// arguments that the dispatch calls by member name, late bound; it is shown modally and unloads
// itself. The windows of this build are listed by name in a registry (windows/WindowList.cpp).
#include <QHash>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

#include "platform/com/Dispatch.h"
#include "platform/ui/Form.h"

namespace core {

class Session;

class ResultWindow : public ui::Form, public com::Object {
    Q_OBJECT
public:
    ResultWindow(Session& session, QString name, ui::FormProps props, ui::Design design);
    ~ResultWindow() override;

    // Loads the saved result into the controls; called by name by the opener.
    virtual void Fill_Results() = 0;

    // Late binding: the window's class is named after the window and has Fill_Results.
    const com::ClassInfo& classInfo() const override;

    // An error the window kept for its opener while it was shown (the format chooser's chosen
    // window failing to open); Show_ResultWindow raises it once the modal display has ended.
    std::exception_ptr openerError;

protected:
    Session& session;
};

using WindowFactory = std::function<std::shared_ptr<ResultWindow>(Session&)>;

// Result windows by name. A name the registry lacks is a window this build does not have.
class WindowRegistry {
public:
    void add(const QString& name, WindowFactory factory);  // replaces an entry of the same name
    void remove(const QString& name);
    bool has(const QString& name) const { return factories_.contains(name); }
    QStringList names() const { return factories_.keys(); }
    // A new instance of the window; raises "The result window <name> is not available in this
    // build." when there is none.
    std::shared_ptr<ResultWindow> create(const QString& name, Session& session) const;

private:
    QHash<QString, WindowFactory> factories_;
};

// The one explicit list of the windows that join the dispatch (windows/WindowList.cpp).
void registerWindows(WindowRegistry& registry);

// Opens a result window as the dispatch does: a new instance of the window of this name (the
// session's one frmTyphidot for that window), placed 2700 twips from the top (which loads it),
// centred across the screen, filled through Fill_Results called by name, shown modally until it
// unloads itself, and released after. The dispatch and the format chooser both open windows so.
// An error the window kept for its opener is raised after the modal display.
void Show_ResultWindow(Session& session, const QString& window);

}  // namespace core
