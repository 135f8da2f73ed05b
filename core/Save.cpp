/*
 * Saves a result window in one database transaction, as steps switched on by the window's profile.
 * run copies the header, begins the transaction, runs the steps and commits; a standard exception
 * on the way shows the profile's message and gives false. Order matters: the verify-mode pass
 * comes before the logbook step, which may create the very row that pass looks for, and
 * verifyOnRequest comes after it so that a new row counts. The steps share the mode and the flag
 * that a verify-mode pass took place.
 */
#include "core/Save.h"

#include "core/Database.h"
#include "core/SaveDateTime.h"
#include "core/Session.h"
#include "platform/ado/Connection.h"
#include "platform/controls/TextBox.h"
#include "platform/ui/Constants.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"

namespace core {

namespace statements {
const QString logbookCheck = QStringLiteral("SELECT * FROM Laboratory..tbLabLogbook WHERE RequestNum = ?");
const QString logbook = QStringLiteral("Laboratory..Lab_PellocDLL_SaveToLogbook");
const QString verification = QStringLiteral("laboratory..LAB_Save_VerifyResults");
const QString lastEdit = QStringLiteral("Laboratory..Lab_ResultSaveLastEdit");
const QString deleteSummary = QStringLiteral("Lab_DeleteDump_ResultSummary");
const QString writeSummary = QStringLiteral("Lab_SaveDump_ResultSummary");
}  // namespace statements

namespace {

struct PairNames {
    const char* date;
    const char* time;
};

PairNames namesOf(DatePair pair) {
    switch (pair) {
        case DatePair::Submitted:
            return {"dtSubmitted", "dtSubmittedTime"};
        case DatePair::LRA:
            return {"dtLRADate", "dtLRATime"};
        case DatePair::Finished:
            return {"dtFinishedDate", "dtFinishedTime"};
        case DatePair::Report:
            return {"dtReportDate", "dtReportTime"};
    }
    // Reached only by a value outside the four enumerators.
    return {"", ""};
}

}  // namespace

// Members initialise in declaration order, so session is bound before cn_ is taken from it. The
// object keeps references and must not outlive the window.
Save::Save(SavingWindow& window)
    : window(window), profile(window.profile()), session(window.shared()), cn_(session.connection()) {}

bool Save::run() {
    return run([](Save& s) {
        if (s.profile.resultSummary) s.deleteSummary();
        if (s.profile.logbookAndVerification) {
            s.verifyModePass();
            s.logbook();
        }
        // By now mode() tells the window's statements whether the logbook row is new; with
        // logbookAndVerification off it still has its initial 0.
        s.window.sendOwnStatements(s);
        if (s.profile.resultSummary) s.writeSummary(s.window.resultSummaryText());
        if (s.profile.logbookAndVerification) s.verifyOnRequest();
        s.postStock();
    });
}

bool Save::run(const std::function<void(Save&)>& steps) {
    window.setMousePointer(ui::vbHourglass);
    try {
        // Runs before the transaction begins but inside the try, so an error here is reported like
        // a failed step with nothing to roll back.
        window.copyHeader(*this);
        // Rolled back as the error leaves this block, so the message below holds no write lock.
        Transaction transaction(cn_);
        steps(*this);
        transaction.commit();
    } catch (const vb::Error& e) {
        fail(e.description());
        return false;
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return false;
    }
    window.setMousePointer(ui::vbDefault);
    return true;
}

// The pointer stays the hourglass until the controller sets it back.
void Save::fail(const QString& description) {
    switch (profile.failure) {
        case FailureMessage::Standard:
            ui::MsgBox(QStringLiteral("Data was not saved! Error: [") + description + QLatin1Char(']'),
                       ui::vbCritical, QStringLiteral("Save_Entries of Pelloc Class"));
            break;
        case FailureMessage::Description:
            ui::MsgBox(description, ui::vbExclamation);
            break;
        case FailureMessage::ErrorPrefix:
            ui::MsgBox(QStringLiteral("ERROR: ") + description, ui::vbOKOnly);
            break;
    }
}

QString Save::requestNum() const { return session.RequestInfo.RequestNum; }

// A clerk's save never verifies, whatever button was pressed.
bool Save::verifies() const { return !session.HostSettings.Clerk; }

void Save::verifyModePass() { verifyModePass(requestNum()); }

// In verify mode only a request whose logbook row existed before this save is verified, and
// the pass stands for the save's verification whether or not it found the row.
void Save::verifyModePass(const QString& requestNum) {
    // Returning here leaves verifyModeRan_ false, so verifyOnRequest can still act later in the
    // save.
    if (!profile.readsVerifyMode || !session.HostSettings.VerifyMode) return;
    verifyModeRan_ = true;
    if (verifies() && logbookCheck(requestNum)) sendVerification(requestNum);
}

int Save::logbook() { return logbook(requestNum()); }

int Save::logbook(const QString& requestNum) { return logbookStep(requestNum, nullptr); }

int Save::logbook(const QString& requestNum, const LogbookValues& values) {
    return logbookStep(requestNum, &values);
}

// The values are read only when the logbook statement is sent.
int Save::logbookStep(const QString& requestNum, const LogbookValues* values) {
    // A first save finds no row, sends the logbook statement and gives mode 0; saving the same
    // request again finds the row and gives mode 1, with a last edit only if the profile asks for
    // it. When a window loops over several requests, mode_ holds the outcome of the latest one.
    if (!logbookCheck(requestNum)) {
        sendLogbook(requestNum, values ? *values : logbookValues());
        mode_ = 0;
    } else {
        if (profile.lastEdit) sendLastEdit(requestNum);
        mode_ = 1;
    }
    return mode_;
}

void Save::verifyOnRequest() { verifyOnRequest(requestNum()); }

void Save::verifyOnRequest(const QString& requestNum) {
    // The flag is not reset between runs: after a verify-mode pass this step stays off for the
    // life of the Save object.
    if (!window.VerifyRequested || verifyModeRan_ || !verifies()) return;
    // Queried afresh on the save's own connection, so a row inserted by the logbook step is seen
    // before the commit.
    if (logbookCheck(requestNum)) sendVerification(requestNum);
}

void Save::postStock() {
    // The window receives this Save, so its posting can go through call() and be rolled back with
    // the rest.
    if (profile.stockPosting) window.postStock(*this);
}

void Save::deleteSummary() { call(statements::deleteSummary, {requestNum()}); }

void Save::writeSummary(const QString& text) { call(statements::writeSummary, {requestNum(), text}); }

bool Save::logbookCheck(const QString& requestNum) {
    const ado::Recordset rs = query(cn_, statements::logbookCheck, {requestNum});
    // State is tested first because ADO raises an error when RecordCount is read on a closed
    // recordset. Not open and no rows both count as no logbook row.
    return rs.State() == ado::adStateOpen && rs.RecordCount() > 0;
}

void Save::sendLogbook(const QString& requestNum, const LogbookValues& values) {
    QList<com::Variant> args = {requestNum,
                                session.LogbookArg2,
                                session.HostSettings.EmployeeCode,
                                logbookDateTime(values.submitted),
                                logbookDateTime(values.second),
                                values.sampleNumber};
    // Six arguments are sent when the value is unset and seven when it is set, even if it holds
    // Null.
    if (values.seventh) args.append(*values.seventh);
    call(statements::logbook, args);
}

void Save::sendVerification(const QString& requestNum) {
    // Tested here as well as in the callers, because a window's own sequence can call this step
    // directly.
    if (!verifies()) return;
    call(statements::verification, {requestNum, session.HostSettings.EmployeeCode});
}

void Save::sendLastEdit(const QString& requestNum) {
    call(statements::lastEdit, {requestNum, session.HostSettings.EmployeeCode});
}

vb::Date Save::dateTimeValue(DatePair pair) const {
    const PairNames names = namesOf(pair);
    return pickerPairValue(window, QString::fromLatin1(names.date), QString::fromLatin1(names.time));
}

QString Save::dateTime(DatePair pair) const { return saveDateTimeText(dateTimeValue(pair)); }

LogbookValues Save::logbookValues() const {
    LogbookValues v;
    // The header source takes lratime as the second date whatever the profile's secondDate says;
    // that choice applies only when the pickers are read.
    if (profile.logbookFromHeader) {
        v.submitted = session.ResultHeader.samplesubmitted;
        v.second = session.ResultHeader.lratime;
        v.sampleNumber = session.ResultHeader.AccessionNum;
    } else {
        v.submitted = dateTimeValue(DatePair::Submitted);
        v.second =
            dateTimeValue(profile.secondDate == SecondLogbookDate::LRA ? DatePair::LRA : DatePair::Finished);
        v.sampleNumber = window.control<controls::TextBox>(profile.sampleNumber).Text();
    }
    // Applies to both sources. None leaves the optional empty, while Null fills it with a Null
    // variant, and sendLogbook treats the two differently.
    switch (profile.seventh) {
        case SeventhLogbookValue::None:
            break;
        case SeventhLogbookValue::Control:
            v.seventh = com::Variant(window.control<controls::TextBox>(profile.seventhControl).Text());
            break;
        case SeventhLogbookValue::Null:
            v.seventh = com::Variant(com::Null);
            break;
    }
    return v;
}

// Runs on the connection that carries the transaction, so statements sent through here during run
// commit or roll back together with the shared ones.
ado::Recordset Save::call(const QString& procedure, const QList<com::Variant>& arguments) {
    return core::call(cn_, procedure, arguments);
}

}  // namespace core
