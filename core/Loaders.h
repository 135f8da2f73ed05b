#pragma once
// The loaders that fill the shared records from the database, all on the shared connection.
// None shows a message and none handles an error: a failing query reaches the caller.
#include <QString>

#include "platform/vb/Date.h"

namespace core {

// Lab_Get_PatientInformation for RequestInfo.RequestNum (trimmed): fills RequestInfo from the first
// row and returns True, or leaves it as it was and returns False when there is no row.
bool Get_PatientInformation(QString& RequestNum);

// Lab_FormMaker_GetResult for RequestInfo.RequestNum (as it is): fills ResultHeader and, when the
// saved header has one, HostSettings.EntryMode. True when a saved header was found.
bool Load_Result_Header();

// The database server's current date and time.
vb::Date Get_ServerDate();

// lab_getReagentInfo for RequestInfo.ExamCode2: fills ReagentInfo when the examination has a row.
void Get_ReagentInfo(QString& examCode);

// Whether the haematology instrument delivered results for the request.
bool Has_HemaInstrumentResult();

}  // namespace core
