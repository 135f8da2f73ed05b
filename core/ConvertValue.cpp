/*
 * Converts one result value between two units, looking up the examination's operator in the
 * database and taking the factor from the caller.
 */
#include "core/ConvertValue.h"

#include <cmath>

#include "core/Database.h"
#include "core/FieldMap.h"
#include "core/Session.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

namespace core {

namespace {

// The examination's operator, or the empty text when it has no set-up row or a NULL one.
QString examOperator(const QString& examCode) {
    const ado::Recordset rs = call(QStringLiteral("sp_LabLoadExamEntry"), {examCode});
    return rs.RecordCount() > 0 ? fieldText(rs, "Operator") : QString();
}

}  // namespace

QString Convert_Value(QString& Factor, QString& Value, QString& ExamCode, int16_t& Ignored,
                      QString& Direction) {
    (void)Ignored;
    // Runs ahead of the checks below, so even a call that returns the empty text costs one
    // procedure call.
    const QString op = examOperator(ExamCode);
    if (Factor == QLatin1String("Factor") || session().RequestInfo.FormType == QLatin1String("7")) return {};
    if (!vb::IsNumeric(com::Variant(Factor))) return {};
    const double f = vb::CDbl(com::Variant(Factor));
    // A zero factor never reaches the division: the value comes back untouched without an
    // operator, else empty.
    if (f == 0) return op.isEmpty() ? Value : QString();
    if (!vb::IsNumeric(com::Variant(Value))) return {};
    const double v = vb::CDbl(com::Variant(Value));
    const bool multiplies = op == QLatin1String("*");
    // Factor 2 and value 10 with "*" give 20 forward and 5 in reverse; with another operator, 5
    // forward and 20 in reverse.
    const double r = (Direction == QLatin1String("2")) == multiplies ? v / f : f * v;
    if (!std::isfinite(r)) vb::raise(vb::errOverflow);
    const QString fixed = vb::Format(com::Variant(r), QStringLiteral("0.0000"));
    // The trip through a number drops trailing zeros: 2.5 becomes "2.5000", then "2.5".
    return vb::CStr(com::Variant(vb::CDbl(com::Variant(fixed))));
}

}  // namespace core
