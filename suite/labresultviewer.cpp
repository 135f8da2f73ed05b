/*
 * Publishes an object whose text properties are read and written by name, and whose one method
 * queries a patient's requests and lists them in a modal grid window. A caller sets HospitalNumber
 * before Show_Results, since it is the query's only parameter. The rows are copied into the grid
 * and the connection is closed before the window appears. The member table and the window design
 * are each built on first use and then shared.
 */
#include "suite/labresultviewer.h"

#include "platform/ado/Connection.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Runtime.h"
#include "suite/UserConnection.h"

namespace suite {

namespace {

// A text property of the viewer, readable and writable by name.
std::vector<com::Member> textProperty(const char* name, QString labresultviewer::*field, com::DispId id) {
    // Getter and setter share one dispatch id and differ only in their kind. The cast of self
    // holds because these members are listed only in this class's own info.
    return {{name,
             com::PropertyGet,
             id,
             {},
             "String",
             [field](com::Object& self, std::span<com::Variant>) -> com::Variant {
                 return static_cast<labresultviewer&>(self).*field;
             }},
            {name,
             com::PropertyPut,
             id,
             {{name, "String"}},
             {},
             [field](com::Object& self, std::span<com::Variant> args) -> com::Variant {
                 static_cast<labresultviewer&>(self).*field = args[0].toString();
                 return {};
             }}};
}

// The ids are written out, not derived from the list order, so reordering the calls leaves them
// unchanged. A client that binds by id depends on these values.
std::vector<com::Member> members() {
    std::vector<com::Member> all;
    const auto add = [&all](std::vector<com::Member> m) { all.insert(all.end(), m.begin(), m.end()); };
    add(textProperty("Idnumber", &labresultviewer::Idnumber, 0x68030004));
    add(textProperty("UserId", &labresultviewer::UserId, 0x68030003));
    add(textProperty("HospitalNumber", &labresultviewer::HospitalNumber, 0x68030002));
    add(textProperty("CSNumber", &labresultviewer::CSNumber, 0x68030001));
    add(textProperty("ViewMode", &labresultviewer::ViewMode, 0x68030000));
    all.push_back(
        {"Show_Results", com::Method, 0x60030000, {}, {}, com::bind(&labresultviewer::Show_Results)});
    return all;
}

using ui::at;

// The button's right edge, 7680 + 1200 = 8880, lines up with the grid's, 120 + 8760. Row 0 is the
// fixed header, and cancel makes Escape act as a click on Close.
const ui::Design& design() {
    static const ui::Design d = [] {
        ui::Props grid = at(120, 120, 8760, 4200);
        grid.rows = 2;
        grid.cols = 4;
        grid.fixedRows = 1;
        ui::Props close = at(7680, 4440, 1200, 375);
        close.caption = QStringLiteral("&Close");
        close.cancel = true;
        ui::Events closeEvents;
        closeEvents.Click = &frmResultInquiry::cmdClose_Click;
        return ui::Design{{"grdResults", ui::FlexGrid, grid}, {"cmdClose", ui::Button, close, closeEvents}};
    }();
    return d;
}

ui::FormProps windowProps() {
    ui::FormProps p;
    p.caption = QStringLiteral("Laboratory Results");
    p.width = 9000;
    p.height = 5000;
    return p;
}

}  // namespace

const com::ClassInfo& labresultviewer::info() {
    static const com::ClassInfo info{"labresultviewer",
                                     "mossgate.labresultviewer",
                                     com::guid("{6A44B3AD-509C-4AFA-9118-19D73FD50BE1}"),
                                     "_labresultviewer",
                                     com::guid("{95537658-927E-4E8D-852B-E53E6D2B7F02}"),
                                     members(),
                                     [] { return std::make_shared<labresultviewer>(); }};
    return info;
}

void labresultviewer::Show_Results() {
    ado::Connection cn = openUserConnection();
    // The left join keeps a request whose LabExamId matches no exam; its ExamName is then null.
    // The bound parameter keeps the hospital number out of the SQL text.
    ado::Recordset rs = cn.Execute(
        QStringLiteral("select l.RequestNum, l.SampleSubmitted, e.ExamName, l.Verified from tbLabLogbook l "
                       "left join tbLabExam e on e.Code = l.LabExamId where l.HospNum = ? "
                       "order by l.SampleSubmitted desc, l.RequestNum"),
        {HospitalNumber});

    frmResultInquiry window;
    window.Load();
    controls::FlexGrid& grid = *window.control<controls::FlexGridControl>("grdResults").grid();
    grid.setFormatString(QStringLiteral("<Request|<Submitted|<Examination|^Verified"));
    // The rows are sized before the loop writes to them by index. No records gives 2 rows, the
    // header and a blank one; five records give 6.
    grid.setRows(std::max(2, rs.RecordCount() + 1));
    for (int32_t row = 1; !rs.Eof(); ++row, rs.MoveNext()) {
        grid.setTextMatrix(row, 0, rs("RequestNum").toText());
        grid.setTextMatrix(row, 1, rs("SampleSubmitted").toText());
        grid.setTextMatrix(row, 2, rs("ExamName").toText());
        grid.setTextMatrix(row, 3, rs("Verified").toBool() ? QStringLiteral("Yes") : QString());
    }
    // All data is in the grid by now, so no connection stays open while the user reads the modal
    // window.
    rs.Close();
    cn.Close();
    window.Show(ui::vbModal);
}

frmResultInquiry::frmResultInquiry()
    : ui::Form(QStringLiteral("frmResultInquiry"), windowProps(), design()) {}

void frmResultInquiry::cmdClose_Click() { Unload(); }

}  // namespace suite
