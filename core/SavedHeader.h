#pragma once
// The common header of a result kept as numbered texts (lab_getresulthcodes), as the windows that
// read their result so show it and save it back: the four picker pairs, the method box and the
// save's leading and trailing values around the window's own fields.
//
//   void frmStone::Fill_Results() {
//       ado::Recordset rs = core::call("LABORATORY..lab_getresulthcodes", {session.RequestInfo.RequestNum});
//       if (rs.RecordCount() == 0) return;
//       fields().fill(*this, rs);
//       core::fillSavedHeader(*this, rs);
//   }
//   void frmStone::sendOwnStatements(core::Save& save) {
//       save.call("Laboratory..Lab_Save_StoneAnalysis", core::savedResultValues(save, fields()));
//   }
#include <QList>

#include "core/FieldMap.h"
#include "core/Save.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"

namespace core {

// The reported, received and released pairs from ResultDate, samplesubmitted and DateFinished
// (a NULL column leaves its pair as it is), the LRA pair from lratime or else the server's time,
// and txtMethod the saved method when the result has one, else the request's.
void fillSavedHeader(SavingWindow& window, const ado::Recordset& rs);

// The values of the save: the mode, the request, the received and LRA date-times, the fields in
// their map's order, the text of txtMethod and the release date-time.
QList<com::Variant> savedResultValues(Save& save, const FieldMap& fields);

}  // namespace core
