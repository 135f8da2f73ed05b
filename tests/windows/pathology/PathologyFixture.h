#pragma once
// The world of the pathology windows' tests: the result window fixture with the request's
// reader, physician and resident among the doctors the suite's search finds, and the texts of a
// window.
#include "core/FieldMap.h"
#include "platform/controls/SSTab.h"
#include "support/ResultWindowFixture.h"

namespace pathologytest {

class PathologyTest : public testsupport::ResultWindowTest {
protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        lab.exec(
            "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title) values "
            "('D1', 'Aquino', 'Ramon', 'Dizon', 'MD'), ('D2', 'Castillo', 'Miguel', '', 'MD'), "
            "('R1', 'Lim', 'Grace', '', 'MD')");
    }
    // A request of this format whose reader is P1, physician D1 and resident R1.
    void seedWithDoctors(const QString& request, const QString& valueType) {
        lab.seedRequest(request).exam("H", valueType);
        lab.exec(
            "update tbLabRequest set ReaderID = 'P1', PhysicianID = 'D1', ResidentID = 'R1' where RequestNum "
            "= ?",
            {request});
    }
    static QString text(ui::Form& w, const QString& name) { return core::controlText(w, name); }
    // Empties the box, then types the text into it.
    static void retype(ui::Form& w, User& u, const QString& box, const QString& value) {
        core::setControlText(w, box, QString());
        u.type(w.control(box), value);
    }
    static void showTab(ui::Form& w, User& u, const QString& tabs, int tab) {
        u.pressTab(w.control(tabs), tab);
    }
};

}  // namespace pathologytest
