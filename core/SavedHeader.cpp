/*
 * Moves a result's common header from a recordset into the window's controls, and gathers it from
 * them again as the positional values of a save.
 */
#include "core/SavedHeader.h"

#include "core/Loaders.h"
#include "core/PickerPairs.h"
#include "core/Session.h"

namespace core {

void fillSavedHeader(SavingWindow& window, const ado::Recordset& rs) {
    setPickerPair(window, DatePair::Report, rs, "ResultDate");
    setPickerPair(window, DatePair::Submitted, rs, "samplesubmitted");
    const auto lra = fieldDate(rs, "lratime");
    setPickerPair(window, DatePair::LRA, lra ? *lra : Get_ServerDate());
    const QString method = fieldText(rs, "Method");
    // savedResultValues reads this box, not the recordset, so a method taken from the request here
    // is saved with the result unless the box changes first.
    setControlText(window, QStringLiteral("txtMethod"),
                   method.isEmpty() ? window.shared().RequestInfo.Method : method);
    setPickerPair(window, DatePair::Finished, rs, "DateFinished");
}

QList<com::Variant> savedResultValues(Save& save, const FieldMap& fields) {
    QList<com::Variant> values = {save.mode(), save.session.RequestInfo.RequestNum,
                                  save.dateTime(DatePair::Submitted), save.dateTime(DatePair::LRA)};
    values << fields.values(save.window) << controlText(save.window, QStringLiteral("txtMethod"))
           << save.dateTime(DatePair::Finished);
    return values;
}

}  // namespace core
