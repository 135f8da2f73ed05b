#include "core/ResultWindow.h"

#include <map>
#include <mutex>

#include "platform/vb/Error.h"

namespace core {

ResultWindow::ResultWindow(Session& session, QString name, ui::FormProps props, ui::Design design)
    : ui::Form(std::move(name), std::move(props), std::move(design)), session(session) {}

ResultWindow::~ResultWindow() = default;

const com::ClassInfo& ResultWindow::classInfo() const {
    // One class per window name, made on first use and kept for the process.
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<com::ClassInfo>> classes;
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

}  // namespace core
