#pragma once
// A report test's own world: an application folder holding the sample template and the shared
// partials, a small embedded server with a log-in and a few rows, and a spool folder.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include "platform/report/Runtime.h"

namespace report::testing {

inline const QString kUser = QStringLiteral("labuser");
inline const QString kPassword = QStringLiteral("Pa55;word");

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString appFolder() const { return dir_.filePath(QStringLiteral("app")); }
    QString serverFolder() const { return dir_.filePath(QStringLiteral("server")); }
    QString spool() const { return dir_.filePath(QStringLiteral("spool")); }

    // Writes a template file into the application folder.
    void writeTemplate(const QString& name, const QString& text) const;

    // Opens a template as the component does: relocates every table into LABORATORY and logs it
    // on with the given password.
    ReportPtr open(const QString& path, const QString& password = kPassword) const;
    static void logOn(Report& report, const QString& server, const QString& password);

    // The text pdftotext reads from a PDF.
    static QString pdfText(const QString& pdf);

private:
    QTemporaryDir dir_;
};

}  // namespace report::testing
