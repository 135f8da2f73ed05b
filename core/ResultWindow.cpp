/*
 * Creates result windows by name and opens them modally. Show_ResultWindow asks instanceOf for the
 * window, which consults the dispatch table to choose between a fresh one from the registry's
 * factory and the one kept in the session. The fill is called by name, and classInfo supplies the
 * method entry that this late-bound call needs.
 */
#include "core/ResultWindow.h"

#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "core/DispatchTable.h"
#include "core/Session.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"

namespace core {

ResultWindow::ResultWindow(Session& session, QString name, ui::FormProps props, ui::Design design)
    : ui::Form(std::move(name), std::move(props), std::move(design)), session(session) {}

ResultWindow::~ResultWindow() = default;

const com::ClassInfo& ResultWindow::classInfo() const {
    // One class per window name, made on first use and kept for the process.
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<com::ClassInfo>> classes;
    // Covers both lookup and creation, because indexing the map inserts a null entry for a new
    // name. Entries are never removed, so the returned reference outlives the lock.
    std::lock_guard lock(mutex);
    auto& info = classes[Name()];
    if (!info) {
        info = std::make_unique<com::ClassInfo>(com::ClassInfo{
            Name(),
            {},
            {},
            QStringLiteral("_") + Name(),
            {},
            {{"Fill_Results", com::Method, 0x60030000, {}, {}, com::bind(&ResultWindow::Fill_Results)}},
            {}});
    }
    return *info;
}

void WindowRegistry::add(const QString& name, WindowFactory factory) {
    factories_.insert(name, std::move(factory));
}

void WindowRegistry::remove(const QString& name) { factories_.remove(name); }

std::shared_ptr<ResultWindow> WindowRegistry::create(const QString& name, Session& session) const {
    const auto it = factories_.constFind(name);
    if (it == factories_.constEnd()) {
        vb::raise(vb::errCantCreate,
                  QStringLiteral("The result window %1 is not available in this build.").arg(name));
    }
    return (*it)(session);
}

namespace {

bool sharedInstance(const QString& window) {
    for (const DispatchRow& row : dispatchTable())
        if (row.window == window && row.sharedInstance) return true;
    return false;
}

std::shared_ptr<ResultWindow> instanceOf(Session& s, const QString& window) {
    if (!sharedInstance(window)) return s.windows.create(window, s);
    // The session has a slot for this one window only; another name marked shared in the table
    // stops here.
    if (window != QLatin1String("frmTyphidot")) throw std::logic_error("no shared instance for this window");
    if (!s.frmTyphidot) s.frmTyphidot = s.windows.create(window, s);
    return s.frmTyphidot;
}

}  // namespace

void Show_ResultWindow(Session& session, const QString& window) {
    std::shared_ptr<ResultWindow> w = instanceOf(session, window);
    // Comes first because it loads the window, before its width is read and its controls are
    // filled.
    w->setTop(2700);
    // Computed in doubles and rounded once, by default with halves to even: (15360 - 9015) / 2 =
    // 3172.5 becomes 3172.
    const double left = (double(ui::Screen::Width()) - double(w->Width())) / 2.0;
    w->setLeft(static_cast<int>(std::nearbyint(left)));
    com::callByName(w, "Fill_Results");
    w->Show(ui::vbModal);
    // The exchange clears the stored error before raising it, so a shared instance does not raise
    // it again at its next showing.
    if (w->openerError) std::rethrow_exception(std::exchange(w->openerError, nullptr));
}

}  // namespace core
