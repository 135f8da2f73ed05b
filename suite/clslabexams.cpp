/*
 * Looks up doctors, normal-value sets and result templates in the database and hands the chosen
 * row back as an object with read-only text members. showSearchForm selects the search by its kind
 * number; the search gets its rows as text from query, lets the user choose through pickFrom, and
 * wraps the choice in a SearchResult. A doctor's code typed in full skips the pick list. Columns
 * reach members by position, so a select list and the code that reads its rows must change
 * together.
 */
#include "suite/clslabexams.h"

#include <QHash>
#include <QStringList>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/FlexGrid.h"
#include "platform/controls/Kinds.h"
#include "platform/ui/Form.h"
#include "platform/ui/Runtime.h"
#include "platform/vb/Error.h"
#include "suite/UserConnection.h"

namespace suite {

namespace {

// What a look-up returns: read-only text members, named by the kind.
class SearchResult : public com::Object {
public:
    SearchResult(const com::ClassInfo& info, QHash<QString, QString> values)
        : info_(info), values_(std::move(values)) {}
    const com::ClassInfo& classInfo() const override { return info_; }
    // The name is lowered before the look-up, so the map's keys must be lower case too: "DoctorID"
    // is found under "doctorid". An unknown name gives empty text.
    QString value(const QString& name) const { return values_.value(name.toLower()); }

private:
    // Held by reference, so the description must outlive the object; the class functions below
    // keep theirs in statics for that reason.
    const com::ClassInfo& info_;
    QHash<QString, QString> values_;  // by lower-case member name
};

// Describes a class with one read-only String property for each name. Ids count up from 0x68030000
// in list order, so DoctorID gets 0x68030000 and Doctor 0x68030001; a name inserted in the middle
// shifts the ids after it.
com::ClassInfo resultClass(const QString& name, const QStringList& members) {
    com::ClassInfo info{name, {}, {}, QStringLiteral("_") + name, {}, {}, {}};
    com::DispId id = 0x68030000;
    for (const QString& m : members) {
        info.members.push_back({m,
                                com::PropertyGet,
                                id++,
                                {},
                                "String",
                                [m](com::Object& self, std::span<com::Variant>) -> com::Variant {
                                    // The member name is captured by copy, since the getter runs
                                    // after the loop's reference has gone. The cast holds only
                                    // while these descriptions are given to SearchResult objects
                                    // alone.
                                    return static_cast<SearchResult&>(self).value(m);
                                }});
    }
    return info;
}

// The order is that of the select list in searchNormalValues, which fills these members by
// position.
const QStringList normalValueMembers = {"Code",    "Reagent", "ReagentCode", "FormType", "Factor",
                                        "sNValue", "sMin",    "sMax",        "sUnit",    "CNValue",
                                        "CMin",    "CMax",    "CUnit"};

const com::ClassInfo& normalValueSetClass() {
    static const com::ClassInfo info = resultClass("clsNormalValueSet", normalValueMembers);
    return info;
}

const com::ClassInfo& doctorClass() {
    static const com::ClassInfo info = resultClass("clsDoctor", {"DoctorID", "Doctor"});
    return info;
}

const com::ClassInfo& interpretationClass() {
    static const com::ClassInfo info = resultClass("clsInterpretation", {"Interpretation"});
    return info;
}

// A whole result as text: rows[r][c] stands under the heading columns[c].
struct Rows {
    QStringList columns;
    std::vector<QStringList> rows;
};

// Binds the values to the statement's ? marks in order and copies everything out before closing,
// so no connection is held while a pick list waits for the user. The headings are read before the
// rows and are there even when no row is found.
Rows query(const QString& sql, const QList<com::Variant>& values) {
    ado::Connection cn = openUserConnection();
    ado::Recordset rs = cn.Execute(sql, values);
    Rows out;
    for (int i = 0; i < rs.Fields().Count(); ++i) out.columns << rs.Fields(i).Name();
    while (!rs.Eof()) {
        QStringList row;
        for (int i = 0; i < rs.Fields().Count(); ++i) row << rs.Fields(i).Value().toText();
        out.rows.push_back(row);
        rs.MoveNext();
    }
    rs.Close();
    cn.Close();
    return out;
}

// The pick list: the rows with their headings; Select or a double-click picks the current row,
// Close and the close box pick nothing.
class frmExamSearch : public ui::Form {
public:
    frmExamSearch(const QString& caption, Rows rows)
        : Form("frmExamSearch", {.caption = caption, .width = 9000, .height = 4500}, design()),
          rows_(std::move(rows)) {}

    // Stays empty unless pick finds a data row; pickFrom reads it once the form has closed.
    std::optional<QStringList> picked;

    void Form_Load() override {
        auto& grid = *control<controls::FlexGridControl>("grdSearch").grid();
        // Grid column 0 is a narrow blank margin, so data column c is shown in grid column c + 1.
        grid.setCols(static_cast<int32_t>(rows_.columns.size()) + 1);
        // One row for the headings and at least one below them: 5 rows found give 6 grid rows,
        // none found gives 2.
        grid.setRows(static_cast<int32_t>(std::max<size_t>(rows_.rows.size(), 1)) + 1);
        grid.setColWidth(0, 100);
        int used = 100;
        for (int c = 0; c < rows_.columns.size(); ++c) {
            grid.setTextMatrix(0, c + 1, rows_.columns[c]);
            grid.setColWidth(c + 1, c == 0 ? 1200 : 1500);
            used += grid.ColWidth(c + 1);
        }
        // A short list's last column takes the room left (the doctors' names).
        const int room = control("grdSearch").Width() - 400;
        const int32_t last = static_cast<int32_t>(rows_.columns.size());
        // For the doctors, 100 + 1200 + 1500 = 2800 twips are used of 8760 - 400 = 8360, so the
        // last column grows from 1500 to 7060. The thirteen normal-value columns already exceed
        // the room and keep their widths.
        if (last > 0 && used < room) grid.setColWidth(last, grid.ColWidth(last) + room - used);
        for (size_t r = 0; r < rows_.rows.size(); ++r)
            for (int c = 0; c < rows_.rows[r].size(); ++c)
                grid.setTextMatrix(static_cast<int32_t>(r) + 1, c + 1, rows_.rows[r][c]);
        // The grid's event is set here by hand, so runGuarded is needed to keep an error in pick
        // inside the form's error boundary.
        grid.DblClick = [this] { runGuarded([this] { pick(); }); };
    }

    void pick() {
        auto& grid = *control<controls::FlexGridControl>("grdSearch").grid();
        const size_t r = static_cast<size_t>(grid.Row());
        // Grid row 1 is rows_[0]. The heading row, the blank row of an empty list and a negative
        // row, which turns into a huge unsigned number, all fail this test and pick nothing; the
        // form closes either way.
        if (r >= 1 && r <= rows_.rows.size()) picked = rows_.rows[r - 1];
        Unload();
    }
    void cmdSelect_Click() { pick(); }
    void cmdClose_Click() { Unload(); }

private:
    static ui::Design design() {
        return {
            {"grdSearch", ui::FlexGrid, {.left = 120, .top = 120, .width = 8760, .height = 3600}},
            {"cmdSelect",
             ui::Button,
             {.caption = "&Select", .left = 6360, .top = 3840, .width = 1200, .height = 435},
             {.Click = &frmExamSearch::cmdSelect_Click}},
            {"cmdClose",
             ui::Button,
             {.caption = "&Close", .left = 7680, .top = 3840, .width = 1200, .height = 435, .cancel = true},
             {.Click = &frmExamSearch::cmdClose_Click}}};
    }

    Rows rows_;
};

// The modal Show returns only after the form is closed, and the form object is still alive here,
// so its choice can be read.
std::optional<QStringList> pickFrom(const QString& caption, Rows rows) {
    frmExamSearch search(caption, std::move(rows));
    search.Show(ui::vbModal);
    return search.picked;
}

// Kind 9: the examination's normal-value sets, each with its reagent.
com::ObjectPtr searchNormalValues(const QString& examCode) {
    // The left join keeps a set whose reagent code has no match; its Reagent is then empty text.
    Rows rows = query(
        "select s.SetCode as Code, ifnull(g.Reagent, '') as Reagent, s.ReagentCode, e.FormType, s.Factor, "
        "s.sNValue, s.sMin, s.sMax, s.sUnit, s.CNValue, s.CMin, s.CMax, s.CUnit "
        "from tbLabNValueSets s join tbLabExam e on e.Code = s.ExamCode "
        "left join BUILD_FILE..TbCoLabReagents g on g.ReagentCode = s.ReagentCode "
        "where s.ExamCode = ? order by s.SetCode",
        {examCode});
    const std::optional<QStringList> row = pickFrom(QStringLiteral("Normal Values"), rows);
    QHash<QString, QString> values;
    // Every member gets an entry, empty when nothing was chosen, so the caller receives an object
    // in both cases and tells them apart by Code.
    for (int i = 0; i < normalValueMembers.size(); ++i)
        values.insert(normalValueMembers[i].toLower(), row ? row->value(i) : QString());
    return std::make_shared<SearchResult>(normalValueSetClass(), values);
}

// Kind 6: the doctors whose code is the text or whose last name begins with it, as typed (any case
// of any script, "%" and "_" as themselves: the server's name_starts). A code
// typed in full picks its doctor at once; no doctor found, or a pick list closed without a choice,
// gives an empty DoctorID and Doctor.
com::ObjectPtr searchDoctors(const QString& text) {
    // The trimmed text is passed twice, once for each ? mark: the code and the start of the last
    // name.
    Rows rows = query(
        "select DoctorID, trim(FirstName || ' ' || case when ifnull(middlename, '') = '' then '' "
        "else substr(middlename, 1, 1) || '. ' end || LastName || case when ifnull(Title, '') = '' then '' "
        "else ', ' || Title end) as Doctor "
        "from BUILD_FILE..tbCoDoctor where DoctorID = ? or name_starts(LastName, ?) "
        "order by LastName, FirstName, DoctorID",
        {text.trimmed(), text.trimmed()});
    std::optional<QStringList> row;
    // Looks for a row whose code is the whole text, ignoring case. Blank text is kept out of this,
    // so it cannot match a row with an empty code.
    for (const QStringList& r : rows.rows)
        if (!text.trimmed().isEmpty() && r.value(0).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            row = r;
    // Reached without a match when the text was the start of a name. Even a single doctor found
    // that way is shown for choosing, while an empty result opens no list.
    if (!row && !rows.rows.empty()) row = pickFrom(QStringLiteral("Doctors"), rows);
    return std::make_shared<SearchResult>(
        doctorClass(), QHash<QString, QString>{{"doctorid", row ? row->value(0) : QString()},
                                               {"doctor", row ? row->value(1) : QString()}});
}

// Kind 28: the examination's result templates.
com::ObjectPtr searchInterpretations(const QString& examCode) {
    Rows rows = query(
        "select Interpretation from tbLabInterpretation where ExamCode = ? order by SortOrder, "
        "Interpretation",
        {examCode});
    const std::optional<QStringList> row = pickFrom(QStringLiteral("Result Templates"), rows);
    // Unlike the other two searches, this one returns a null object when nothing is chosen, so its
    // caller must test for that before reading Interpretation.
    if (!row) return nullptr;
    return std::make_shared<SearchResult>(interpretationClass(),
                                          QHash<QString, QString>{{"interpretation", row->value(0)}});
}

}  // namespace

const com::ClassInfo& clslabexams::info() {
    // Built once and shared by all callers. The arguments are listed in the order of
    // showSearchForm's parameters, and the last entry makes a new object on each call.
    static const com::ClassInfo info{"clslabexams",
                                     "Harrowen.clslabexams",
                                     com::guid("{762DDD5B-BBA3-4DBE-89CC-1C87419ECF11}"),
                                     "_clslabexams",
                                     com::guid("{2A81E42F-8187-4B8F-BDA2-F27F97177D87}"),
                                     {{"showSearchForm",
                                       com::Method,
                                       0x60030000,
                                       {{"Kind", "Integer"},
                                        {"SearchText", "String"},
                                        {"Filter", "String", com::ByRef, com::Optional()},
                                        {"Extra", "Variant", com::ByRef, com::Optional()}},
                                       "Object",
                                       com::bind(&clslabexams::showSearchForm)}},
                                     [] { return std::make_shared<clslabexams>(); }};
    return info;
}

com::ObjectPtr clslabexams::showSearchForm(int16_t& Kind, QString& SearchText, QString& Filter,
                                           com::Variant& Extra) {
    (void)Extra;
    // Only the doctor search reads SearchText; the other two take the examination code from
    // Filter. Any other kind leaves the switch and raises the error below.
    switch (Kind) {
        case 6:
            return searchDoctors(SearchText);
        case 9:
            return searchNormalValues(Filter);
        case 28:
            return searchInterpretations(Filter);
        default:
            break;
    }
    vb::raise(vb::errInvalidCall,
              QStringLiteral("The exam search of kind %1 is not available in this build.").arg(Kind),
              QStringLiteral("Harrowen.clslabexams"));
}

}  // namespace suite
