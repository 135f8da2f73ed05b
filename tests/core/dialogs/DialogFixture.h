#pragma once
// A fresh server and session for one dialog test, with a few medical technologists, doctors and
// instruments, and the scripted user.
#include <gtest/gtest.h>

#include <memory>

#include "core/Session.h"
#include "platform/ado/Trace.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/TextBox.h"
#include "support/TestServer.h"
#include "support/UserScript.h"

class DialogTest : public ::testing::Test {
protected:
    DialogTest() : session(core::Session::renew()) {
        session.connection().Open(server.connectionString());
        server.exec(
            "insert into tbLabMedTech (EmployeeID, LastName, FirstName, MiddleName, License) values "
            "('MT1', 'Dela Cruz', 'Maria', 'Santos', 'RMT 101'), ('MT2', 'Reyes', 'Jose', '', 'RMT 102'), "
            "('  MT3 ', 'Reyna', 'Ana', 'Lim', 'RMT 103'), ('MT4', 'Reynoso', 'Paolo', 'Tan', 'RMT 104')");
        server.exec(
            "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title, "
            "Pathologist) "
            "values ('P1', 'De Leon', 'Teresa', 'Manalo', 'MD', 1), ('P2', 'Santos', 'Lourdes', '', 'MD', "
            "1), "
            "('P5 ', 'Samonte', 'Jaime', ' Ocampo ', 'MD', 1), ('D1', 'Sanchez', 'Ramon', 'Dizon', 'MD', 0)");
        server.exec(
            "insert into tbLabSection (SectionID, LabSection) values ('CHE', 'Chemistry'), ('SER', "
            "'Serology')");
        server.exec("insert into tbLabSectionHead (SectionID, DoctorID) values ('CHE', 'P1')");
        server.addRequest({.requestNum = "R100"});
        server.addRequest({.requestNum = "R200"});
        server.exec(
            "insert into tbLabExam (Code, ExamName, SectionID) values ('HIV', 'HIV Screening', 'SER')");
        server.addRequest({.requestNum = "R300", .examCode = "HIV"});  // a section without a head
        session.HostSettings.EmployeeCode = "E-77";
        session.HostSettings.EmployeeName = "Ana B. Cruz (Sgd.)";
        trace_ = std::make_unique<ado::Trace>();  // what the dialogs send, from here on
    }
    ~DialogTest() override {
        // The session in use: a test may have renewed it.
        core::Session& current = core::session();
        if (current.connection().State() == ado::adStateOpen) current.connection().Close();
    }

    static QString text(ui::Form& form, const QString& name) {
        return form.control<controls::TextBox>(name).Text();
    }
    static controls::FlexGrid& grid(ui::Form& form, const QString& name) {
        return *form.control<controls::FlexGridControl>(name).grid();
    }
    // The sign-off saved for a request: "MedTechID|PathologistID|PerformCode|Department".
    QString savedSignOff(const QString& request) const {
        return server.value(
            "select MedTechID || '|' || PathologistID || '|' || PerformCode || '|' || Department "
            "from tbLabSignOff where RequestNum = ?",
            {com::Variant(request)});
    }
    // Clears a text box as a user would: select everything and delete it.
    static void clear(User& user, ui::Control& box) {
        user.key(box, Qt::Key_A, Qt::ControlModifier);
        user.key(box, Qt::Key_Delete);
    }

    testsupport::TestServer server;
    core::Session& session;
    ado::Trace& trace() { return *trace_; }
    std::unique_ptr<ado::Trace> trace_;
    User user;
};
