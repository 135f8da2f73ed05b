#pragma once
// The text of a printed PDF as pdftotext lays it out on the page, or a text naming the failure.
#include <QString>

namespace testsupport {

QString pdfText(const QString& pdf);

}  // namespace testsupport
