#pragma once
// The component's one module state: the shared records, the shared connection and objects, and the
// single shared window instances. It lives as long as the library; a test makes a fresh one.
#include <QString>
#include <memory>
#include <optional>

#include "core/Records.h"
#include "core/ResultWindow.h"
#include "platform/ado/Connection.h"
#include "platform/com/Dispatch.h"
#include "platform/vb/Date.h"

namespace ui {
class Form;
}

namespace core {

class frmListMedTech;
class frmMedTech;
class frmSearchInstrument;
class frmSearchPatho;

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The session in use, created on first use.
    static Session& current();
    // Replaces the session in use with a fresh one (every record empty, every object absent) and
    // returns it. The previous one is dropped, with any shared window it held.
    static Session& renew();

    core::HostSettings HostSettings;
    core::RequestInfo RequestInfo;
    core::ResultHeader ResultHeader;
    core::ReagentInfo ReagentInfo;
    core::HospitalInfo HospitalInfo;
    core::ReportLogon ReportLogon;
    core::WindowFlags WindowFlags;

    // The EntryMode the host last set; each request starts from it again.
    int16_t hostEntryMode = 0;

    // Module values that nothing assigns.
    const QString LogbookArg2;
    const vb::Date FinishedDate;

    // Shared objects: absent until created.
    std::optional<ado::Connection> cn;
    com::ObjectPtr ConnSet;     // a ConnSettings object
    com::ObjectPtr ExamSearch;  // Harrowen.clslabexams, late bound
    com::ObjectPtr crxReport;   // the open report

    // The single shared window instances. The dialogs are created when first used (the sign-off
    // dialog with the session's two pickers) and keep their own values from one use to the next.
    core::frmMedTech& frmMedTech();
    core::frmListMedTech& frmListMedTech();
    core::frmSearchPatho& frmSearchPatho();
    core::frmSearchInstrument& frmSearchInstrument();
    // Filled by the urinalysis window's code on its first use of the reference-range dialog.
    std::unique_ptr<ui::Form> frmUrinalysisRefRange;
    std::shared_ptr<ResultWindow> frmTyphidot;

    // The result windows this build has, by name.
    WindowRegistry windows;

    // The shared connection, created when first used.
    ado::Connection& connection();
    // The shared ConnSettings object, created when first used.
    com::ObjectPtr connSettings();

private:
    // Declared in the order they may be created; the sign-off dialog, which uses the pickers,
    // goes first when the session ends.
    std::unique_ptr<core::frmListMedTech> medTechPicker_;
    std::unique_ptr<core::frmSearchPatho> pathologistPicker_;
    std::unique_ptr<core::frmSearchInstrument> instrumentPicker_;
    std::unique_ptr<core::frmMedTech> signOff_;
};

inline Session& session() { return Session::current(); }

}  // namespace core
