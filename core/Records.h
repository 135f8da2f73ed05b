#pragma once
// The records every result window shares: who the user is, the request being worked on, the saved
// result header, the examination's reagent, the report header, the report log-on and the flags
// between a window's button controller and its dialogs. They start empty and are overwritten by
// their loaders only when a query returns a row.
#include <QString>

#include "platform/vb/Date.h"

namespace core {

struct HostSettings {
    bool VerifyMode = false;
    bool EditMode = false;
    int16_t EntryMode = 0;
    QString EmployeeCode;
    QString EmployeeName;
    bool Clerk = false;
};

struct RequestInfo {
    QString RequestNum;
    int16_t intResult = 0;  // the fixed-field window's layout index
    QString HospNum;
    QString IdNum;
    QString Sex;
    QString RefNum;
    QString ExamName;
    QString SectionID;
    QString Code;
    QString FormType;
    QString ValueType;
    QString Pathologist;
    QString Specimen;
    QString Reader;
    QString ReaderID;
    QString Physician;
    QString PhysicianID;
    QString Resident;
    QString ResidentId;
    QString Method;
    QString BloodType;
    QString ExamCode2;  // the column Code read a second time
};

struct ResultHeader {
    vb::Date lratime;
    vb::Date samplesubmitted;
    vb::Date ResultDate;
    QString Remarks;
    QString AccessionNum;
    QString Method;
    vb::Date DateFinished;
    QString InstrumentID;
};

struct ReagentInfo {
    QString ReagentCode;
    QString LocationID;
    QString ReagentCode2;  // ReagentCode read a second time
};

struct HospitalInfo {
    QString HospTitle;
    QString HospCompany;
    QString HospAddress;
};

// Held in memory only; the password is never shown, logged or written.
struct ReportLogon {
    QString DbUser;
    QString DbPassword;
    QString DbServer;
};

struct WindowFlags {
    bool MedTechCancelled = false;
    bool ViewerEditPressed = false;
    bool ViewerVerified = false;
    bool SaveClicked = false;
    bool RemarksCancelled = false;
};

}  // namespace core
