#pragma once
// The save of a result window as named shared steps, each written once. The default sequence:
//   begin; (result summary deleted); verify-mode pass; logbook check with the logbook statement
//   (mode 0) or the last edit (mode 1); the window's own statements; (result summary written);
//   verify-on-request pass; stock posting; commit.
// Any error in a step rolls the transaction back and only then shows the window's failure
// message; the save then returns false. A window whose steps run in another order or repeat per
// row passes its own sequence to run() and calls the same steps.
//
//   bool frmFecalysis::save() {
//       return core::Save(*this).run([this](core::Save& s) {
//           s.logbook();
//           s.verifyOnRequest();
//           s.postStock();
//           sendOwnStatements(s);
//       });
//   }
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/SavingWindow.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/vb/Date.h"

namespace ado {
class Connection;
}

namespace core {

class Session;

// The pairs of date and time pickers a save reads.
enum class DatePair { Submitted, LRA, Finished, Report };

// The values of the logbook statement after the request number, the empty second value and
// the employee code.
struct LogbookValues {
    vb::Date submitted;
    vb::Date second;  // LRA or finished
    QString sampleNumber;
    std::optional<com::Variant> seventh;  // the histopathology reader's ID, or Null
};

class Save {
public:
    explicit Save(SavingWindow& window);

    // The default sequence inside the frame.
    bool run();
    // The window's own sequence inside the frame (begin, failure handling, commit).
    bool run(const std::function<void(Save&)>& steps);

    // The steps. Each works on RequestInfo.RequestNum unless given another request number (the
    // windows that save a row per request).
    void verifyModePass();
    void verifyModePass(const QString& requestNum);
    int logbook();  // the mode: 0 when this step created the logbook row, 1 when it existed
    int logbook(const QString& requestNum);
    int logbook(const QString& requestNum, const LogbookValues& values);
    void verifyOnRequest();
    void verifyOnRequest(const QString& requestNum);
    void postStock();
    // The request's result summary: deleted, and one line written.
    void deleteSummary();
    void writeSummary(const QString& text);

    // The shared statements.
    bool logbookCheck(const QString& requestNum);  // whether the request has a logbook row
    void sendLogbook(const QString& requestNum, const LogbookValues& values);
    void sendVerification(const QString& requestNum);  // never for a clerk
    void sendLastEdit(const QString& requestNum);

    // What the steps and the own statements read.
    int mode() const { return mode_; }
    // The picker pair's moment and its "mm/dd/yyyy HH:mm AM/PM" text.
    vb::Date dateTimeValue(DatePair pair) const;
    QString dateTime(DatePair pair) const;
    // The logbook values the window's profile names.
    LogbookValues logbookValues() const;
    // core::call on the save's connection: a stored procedure with its arguments.
    ado::Recordset call(const QString& procedure, const QList<com::Variant>& arguments);

    SavingWindow& window;
    const WindowProfile& profile;
    Session& session;

private:
    bool verifies() const;
    int logbookStep(const QString& requestNum, const LogbookValues* values);
    QString requestNum() const;
    void fail(const QString& description);

    ado::Connection& cn_;
    bool verifyModeRan_ = false;
    int mode_ = 0;
};

// The statement texts the save sends, for those who check them.
namespace statements {
extern const QString logbookCheck;  // the ad hoc query, with the request number as its one parameter
extern const QString logbook;
extern const QString verification;
extern const QString lastEdit;
extern const QString deleteSummary;
extern const QString writeSummary;
}  // namespace statements

}  // namespace core
