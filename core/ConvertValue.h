#pragma once
// SI and conventional units: a value converted with its normal-value set's factor and the
// examination's operator ("*": the forward conversion multiplies, anything else: it divides),
// rounded to four decimals and returned in its shortest text form; the empty text when no
// conversion is possible.
#include <QString>
#include <cstdint>

namespace core {

// Direction "2" converts in reverse. Ignored is not read. Runs sp_LabLoadExamEntry once per call.
QString Convert_Value(QString& Factor, QString& Value, QString& ExamCode, int16_t& Ignored,
                      QString& Direction);

}  // namespace core
