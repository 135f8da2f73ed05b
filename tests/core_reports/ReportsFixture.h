#pragma once
// The report tests' world: the component's fixture (a fresh server, session and scripted user),
// an application folder holding the sample template, its partials and any template a test
// writes, a spool folder for print-outs, and the report log-on and company name set as
// Show_Pelloc sets them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/report/Runtime.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Runtime.h"
#include "support/LabFixture.h"
#include "support/PdfText.h"

namespace reports_test {

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QDir source(QStringLiteral(QUILLET_SOURCE_DIR "/reports"));
        for (const QString& folder : {QStringLiteral("_partials"), QStringLiteral("_tables")}) {
            QDir().mkpath(app() + QLatin1Char('/') + folder);
            for (const QString& p : QDir(source.filePath(folder)).entryList(QDir::Files))
                copy(source.filePath(folder + QLatin1Char('/') + p),
                     app() + QLatin1Char('/') + folder + QLatin1Char('/') + p);
        }
        copy(source.filePath(QStringLiteral("Sample.rpt")), app() + QStringLiteral("/Sample.rpt"));
        ui::App::setPath(app());
        report::setSpoolFolder(spool());
        core::Session& s = lab.session;
        s.ReportLogon = {testsupport::TestServer::User, testsupport::TestServer::Password,
                         lab.server.folder()};
        s.HospitalInfo.HospCompany = QStringLiteral("GENERAL HOSPITAL");
        s.HospitalInfo.HospAddress = QStringLiteral("12 RIZAL AVENUE");
    }
    void TearDown() override {
        ui::App::setPath({});
        report::setSpoolFolder({});
    }

    QString app() const { return lab.dir.filePath(QStringLiteral("app")); }
    QString spool() const { return lab.dir.filePath(QStringLiteral("spool")); }
    QStringList spooled() const { return QDir(spool()).entryList(QDir::Files, QDir::Name); }

    void writeTemplate(const QString& name, const QString& text) const {
        QFile f(app() + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    // A request with its patient, two results, one reagent for its examination and, when asked,
    // its logbook row.
    void seedSample(const QString& requestNum, bool logbook) {
        lab.seedRequest(requestNum).examCode(QStringLiteral("GLU")).hospNum(QStringLiteral("H-77"));
        lab.exec(
            QStringLiteral("update Patient_Data..tbPatient set LastName = 'DELA CRUZ', FirstName = 'JUAN', "
                           "Sex = 'M' where HospNum = 'H-77'"));
        lab.exec(
            QStringLiteral("insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate) "
                           "values (?, 'Glucose', '< 1.2', 'mmol/L', '2024-01-05 15:20:00'), "
                           "(?, 'Urea', '7.5', 'mmol/L', '2024-01-05 09:05:00')"),
            {requestNum, requestNum});
        lab.exec(QStringLiteral(
            "insert or ignore into tbLabExamReagent (ExamCode, ReagentCode, LocationID, Quantity) "
            "values ('GLU', 'Glucose oxidase', 'LAB-CHEM', 1.5)"));
        if (logbook)
            lab.exec(
                QStringLiteral("insert into tbLabLogbook (RequestNum, HospNum, LabExamId, SampleSubmitted) "
                               "values (?, 'H-77', 'GLU', '2024-01-05 15:20:00')"),
                {requestNum});
        lab.session.RequestInfo.RequestNum = requestNum;
    }

    static QString pdfText(const QString& pdf) { return testsupport::pdfText(pdf); }

    LabFixture lab;

private:
    static void copy(const QString& from, const QString& to) {
        ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
    }
};

// Stands between the code and the scripted user to look at the state of the world whenever a
// message box is shown.
class MessageSpy : public ui::Interaction {
public:
    explicit MessageSpy(std::function<void(const ui::MessageBox&)> onMessage)
        : onMessage_(std::move(onMessage)), inner_(ui::Interaction::install(this)) {}
    ~MessageSpy() override { ui::Interaction::install(inner_); }
    int messageBox(const ui::MessageBox& box) override {
        onMessage_(box);
        return inner_->messageBox(box);
    }
    void showModal(ui::Form& form) override { inner_->showModal(form); }
    void setPointer(QWidget& widget, int pointer) override { inner_->setPointer(widget, pointer); }
    void beep() override { inner_->beep(); }

private:
    std::function<void(const ui::MessageBox&)> onMessage_;
    ui::Interaction* inner_;
};

}  // namespace reports_test
