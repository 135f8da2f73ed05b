#pragma once
// A small result window for the dispatch's tests: it records its creation, where it was when
// Fill_Results ran, and whether it was loaded by then. The test's script unloads it.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/ResultWindow.h"
#include "core/Session.h"
#include "support/UserScript.h"

struct WindowEvent {
    QString name;
    int instance;  // serial number of the window object
    int top, left;
    bool loadedBeforeFill;
};

class TestWindow : public core::ResultWindow {
public:
    TestWindow(core::Session& s, const QString& name, std::vector<WindowEvent>& log, int width,
               std::function<void()> fill)
        : core::ResultWindow(s, name, props(width), {}),
          log_(log),
          fill_(std::move(fill)),
          serial_(++serials()) {}

    void Fill_Results() override {
        log_.push_back({Name(), serial_, Top(), Left(), loaded()});
        if (fill_) fill_();
    }

private:
    static ui::FormProps props(int width) {
        ui::FormProps p;
        p.caption = "Test window";
        p.width = width;
        p.height = 3000;
        p.startUpPosition = 0;
        return p;
    }
    static int& serials() {
        static int n = 0;
        return n;
    }
    std::vector<WindowEvent>& log_;
    std::function<void()> fill_;
    int serial_;
};

// Registers a test window under every given name; `fill` runs inside each Fill_Results.
inline void registerTestWindows(core::Session& s, const QStringList& names, std::vector<WindowEvent>& log,
                                int width = 6000, std::function<void()> fill = {}) {
    for (const QString& name : names) {
        s.windows.add(name, [name, &log, width, fill](core::Session& session) {
            return std::make_shared<TestWindow>(session, name, log, width, fill);
        });
    }
}

// The script step that closes a shown result window.
inline void closeWindow(ui::Form& w, User&) { w.Unload(); }
