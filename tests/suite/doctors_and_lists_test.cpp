// The exam search's doctor look-up (kind 6) and the pick-list combo over the microscopy windows'
// list procedures, as the result windows call them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/com/Registry.h"
#include "platform/controls/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Runtime.h"
#include "suite/combo2002.h"
#include "support/LabFixture.h"

using testing::ElementsAre;

namespace {

// The members are built in this order and destroyed in reverse, so the laboratory is there before
// the search object is created and outlives it.
struct Doctors {
    LabFixture lab{{.createHost = false}};
    com::ObjectPtr search = com::CreateObject("Harrowen.clslabexams");

    Doctors() {
        // Each row serves a case: D001 and D002 share the start "Aquino", D002 has neither middle
        // name nor title, and the code "D%" contains a wildcard character.
        lab.exec(
            "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName, middlename, Title) values "
            "('D001', 'Aquino', 'Ramon', 'Dizon', 'MD'), ('D002', 'Aquino-Cruz', 'Elena', '', ''), "
            "('D003', 'Castillo', 'Miguel', 'Ramos', 'MD'), ('D%', 'Bautista', 'Ana', '', 'MD')");
    }
    // The pick list, if one is needed, opens and closes inside this call. A test therefore has to
    // register its onShown handler before calling find, and gets back the code and the display
    // name.
    std::pair<QString, QString> find(const QString& text) {
        const com::ObjectPtr doctor =
            search->call("showSearchForm", int16_t(6), text, QString("A")).toObject();
        return {doctor->get("DoctorID").toString(), doctor->get("Doctor").toString()};
    }
};

// Reads the doctor codes from column 1 of the open pick list. Row 0 holds the headings, so the
// rows start at 1.
QStringList listed(ui::Form& d) {
    auto& grid = *d.control<controls::FlexGridControl>("grdSearch").grid();
    QStringList ids;
    for (int r = 1; r < grid.Rows(); ++r) ids << grid.TextMatrix(r, 1);
    return ids;
}

}  // namespace

TEST(DoctorSearch, ACodeTypedInFullFindsItsDoctorAtOnce) {
    Doctors t;
    // "Ramon D. Aquino, MD" is the first name, the initial of the middle name Dizon, the last name
    // and the title. The code is found although it was typed in lower case.
    EXPECT_EQ(t.find("d001"), (std::pair<QString, QString>{"D001", "Ramon D. Aquino, MD"}));
    EXPECT_TRUE(t.lab.user.windowsShown().isEmpty());
}

TEST(DoctorSearch, TheStartOfALastNameListsTheDoctorsToPickFrom) {
    Doctors t;
    QStringList shown;
    t.lab.user.onShown("frmExamSearch", [&](ui::Form& d, User& u) {
        shown = listed(d);
        // Row 2 is the second doctor, D002. Choosing it rather than the first shows that the
        // selected row decides what is returned.
        d.control<controls::FlexGridControl>("grdSearch").grid()->setRow(2);
        u.press(d.control("cmdSelect"));
    });
    // With no middle name and no title, the name has no initial and no trailing comma.
    EXPECT_EQ(t.find("aqu"), (std::pair<QString, QString>{"D002", "Elena Aquino-Cruz"}));
    EXPECT_THAT(shown, ElementsAre("D001", "D002"));
}

TEST(DoctorSearch, ClosingThePickListOrFindingNoDoctorGivesAnEmptyDoctor) {
    Doctors t;
    t.lab.user.onShown("frmExamSearch", [](ui::Form& d, User& u) { u.press(d.control("cmdClose")); });
    // An empty text opens the list, which the handler closes without a choice. The caller still
    // gets an object with two empty texts, the same as when nobody is found.
    EXPECT_EQ(t.find(""), (std::pair<QString, QString>{"", ""}));
    EXPECT_EQ(t.find("Zamora"), (std::pair<QString, QString>{"", ""}));  // no list shown
}

TEST(DoctorSearch, WildcardCharactersAreMatchedAsTyped) {
    Doctors t;
    EXPECT_EQ(t.find("%").first, "");  // no last name begins with "%"
    // "D%" is a complete code here and finds its own doctor. As a pattern it would also fit D001,
    // D002 and D003, just as "_quino" would fit Aquino.
    EXPECT_EQ(t.find("D%").first, "D%");
    EXPECT_EQ(t.find("_quino").first, "");
}

TEST(DoctorSearch, TheStartOfANameMatchesInAnyCaseOfAnyScript) {
    Doctors t;
    t.lab.exec(
        "insert into BUILD_FILE..tbCoDoctor (DoctorID, LastName, FirstName) values ('D010', 'Иванов', "
        "'Пётр')");
    QStringList shown;
    t.lab.user.onShown("frmExamSearch", [&](ui::Form& d, User& u) {
        shown = listed(d);
        // No row is set first: a single doctor is listed, and pressing Select on the list as it
        // opens has to return that one.
        u.press(d.control("cmdSelect"));
    });
    EXPECT_EQ(t.find("иван").first, "D010");
    EXPECT_THAT(shown, ElementsAre("D010"));
}

namespace {

// Three finding fields, started up as the microscopy windows start theirs.
class frmFindings : public ui::Form {
public:
    // The three fields share the name xCbo and differ by index, so one handler serves them all and
    // is told which field the key came from. They are addressed as "xCbo(0)" to "xCbo(2)".
    frmFindings()
        : Form("frmFindings", {.caption = "Findings", .width = 6000, .height = 3000},
               {{"xCbo",
                 0,
                 ui::combo2002,
                 {.left = 120, .top = 120, .width = 3000},
                 {.KeyDown = &frmFindings::xCbo_KeyDown}},
                {"xCbo",
                 1,
                 ui::combo2002,
                 {.left = 120, .top = 600, .width = 3000},
                 {.KeyDown = &frmFindings::xCbo_KeyDown}},
                {"xCbo",
                 2,
                 ui::combo2002,
                 {.left = 120, .top = 1080, .width = 3000},
                 {.KeyDown = &frmFindings::xCbo_KeyDown}}}) {}

    QStringList keys;
    // Notes each key as "index:code", for example "1:13" for Enter in the second field, and turns
    // Enter into a Tab so that the focus goes on to the next field.
    void xCbo_KeyDown(int Index, int& KeyCode, int) {
        keys << QString("%1:%2").arg(Index).arg(KeyCode);
        if (KeyCode == 13) ui::SendKeys("{TAB}");
    }
    suite::combo2002& combo(int i) { return control<suite::combo2002>(QString("xCbo(%1)").arg(i)); }
    // Each field connects before it loads, then takes the list for "0" and adds the one for "1"
    // behind it. This order puts the usual findings ahead of the further ones. The field's index
    // is also the key that selects its findings.
    void startUp(const QString& connection, const QString& procedure) {
        for (int i = 0; i < 3; ++i) {
            suite::combo2002& c = combo(i);
            c.setText("");
            QString cn = connection, db = "LABORATORY", proc = procedure, first = "0", second = "1",
                    key = QString::number(i);
            c.Connect(cn, db);
            c.LoadList(proc, first, key);
            c.AppendList(proc, second, key);
        }
    }
};

QStringList items(suite::combo2002& c) {
    QStringList out;
    for (int i = 0; i < c.combo()->count(); ++i) out << c.combo()->itemText(i);
    return out;
}

}  // namespace

TEST(PickListCombo, EachFieldOffersItsUsualFindingsThenTheFurtherOnes) {
    LabFixture lab({.createHost = false, .demoData = true});
    struct Case {
        const char* procedure;
        int key;
        QStringList firstItems;
    };
    const Case cases[] = {
        {"Lab_Load_UrinalysisValues", 0, {"Yellow", "Light Yellow", "Straw", "Dark Yellow", "Amber"}},
        {"Lab_Load_UrinalysisValues", 2, {"5.0", "5.5", "6.0"}},
        {"Lab_Load_FecalysisValues", 1, {"Formed", "Semi-formed", "Soft", "Mushy"}},
        {"Lab_Load_SemenAnalysisValues", 1, {"Grayish white", "Whitish", "Opalescent", "Yellowish"}},
    };
    for (const Case& c : cases) {
        // A new window for every case, so that no list from another procedure is left in the
        // fields.
        frmFindings w;
        w.startUp(lab.server.connectionString(), c.procedure);
        const QStringList offered = items(w.combo(c.key));
        // Only the start of the list is compared, because the appended findings follow: for key 2
        // of the urinalysis lists the first three must be 5.0, 5.5 and 6.0.
        EXPECT_EQ(offered.mid(0, c.firstItems.size()), c.firstItems) << c.procedure << " " << c.key;
        EXPECT_EQ(w.combo(c.key).Text(), "") << "the list leaves the text as it was";
    }
}

TEST(PickListCombo, EnterReportsTheFieldsIndexOnceAndTheWindowMovesOn) {
    LabFixture lab({.createHost = false, .demoData = true});
    frmFindings w;
    bool movedOn = false;
    QString typed;
    lab.user.onShown("frmFindings", [&](ui::Form& f, User& u) {
        w.startUp(lab.server.connectionString(), "Lab_Load_UrinalysisValues");
        u.type(w.combo(1), "Turbid");
        u.key(f, Qt::Key_Return);
        // Focus and text are noted while the window is still open, before Unload, and asserted
        // afterwards.
        movedOn = w.combo(2).hasFocus();
        typed = w.combo(1).Text();
        f.Unload();
    });
    w.Show();
    // Typing may add other keys to the list, so just the Enter of field 1 is counted. If the combo
    // and its inner edit field both reported it, the count would be 2.
    EXPECT_EQ(w.keys.count("1:13"), 1);
    EXPECT_TRUE(movedOn);
    EXPECT_EQ(typed, "Turbid");
}
