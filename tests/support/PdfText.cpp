/*
 * Runs pdftotext, found through the PATH, for up to 30 seconds and returns its UTF-8 output; a
 * failure comes back as text, not as an exception.
 */
#include "PdfText.h"

#include <QProcess>

namespace testsupport {

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed on ") + pdf + '>';
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testsupport
