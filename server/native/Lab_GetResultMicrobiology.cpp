// Lab_GetResultMicrobiology: a request's saved bacteriology result, in two forms by the mode.
//   "2": the report header, one row: the report's values as the first saved row holds them, and
//        ResultS, ResultI and ResultR each the mark of any row (empty when no row has it).
//   "3": the saved rows of one panel (organism category, antibiotic group) in the window's panel
//        layout: first the panel's own antibiotics in the order saved, then the antibiotics added
//        to that panel by hand. An added antibiotic's k-th saved row (in the order saved, which is
//        panel order) belongs to its k-th addition in panel order, so one antibiotic added to two
//        panels shows in both with its own marks. Added rows show only under the categories of the
//        organism option the result was saved with.
// Any other mode gives the header's columns without a row.
#include <QMap>

#include "platform/ado/Procedure.h"

namespace {

const QString kHeader = QStringLiteral(
    "select r.Isolate, r.Culture, r.PreSpecimen, r.PreTest, r.FinalSpecimen, r.FinalTest, r.FormType, "
    "r.PreSite, "
    "r.PreOther1, r.PreOther2, r.PreReport, r.FinalSite, r.FinalOther1, r.FinalOther2, r.FinalReport, "
    "r.Others, "
    "(select max(trim(ifnull(m.ResultS, ''))) from tbLABResultMicrobiology m where m.RequestNum = "
    "@RequestNum) "
    "as ResultS, "
    "(select max(trim(ifnull(m.ResultI, ''))) from tbLABResultMicrobiology m where m.RequestNum = "
    "@RequestNum) "
    "as ResultI, "
    "(select max(trim(ifnull(m.ResultR, ''))) from tbLABResultMicrobiology m where m.RequestNum = "
    "@RequestNum) "
    "as ResultR "
    "from tbLABResultMicrobiology r where r.RequestNum = @RequestNum and @Mode = '2' order by r.Seq limit 1");

const QString kPanelRows = QStringLiteral(
    "select p.PanelKey as AntibioticKey, p.Code, m.Description as Antibiotic, p.Category, p.GroupID, '' as "
    "Note, "
    "ifnull(r.ResultS, '') as S, ifnull(r.ResultI, '') as I, ifnull(r.ResultR, '') as R "
    "from tbLABResultMicrobiology r "
    "join tbLab_MicrobiologyPanel p on p.PanelKey = r.AntibioticKey "
    "join tbLab_BuildMicroTesting m on m.Code = p.Code "
    "where r.RequestNum = @RequestNum and p.Category = @Category and p.GroupID = @Group "
    "order by r.Seq");

const QString kOption = QStringLiteral(
    "select FormType from tbLABResultMicrobiology where RequestNum = @RequestNum order by Seq limit 1");

// Every addition of the request, in panel order, and the saved rows of added antibiotics.
const QString kAdditions = QStringLiteral(
    "select AntibioticKey, Code, Antibiotic, Panel, GroupID from tbLABResultMicrobiologyAdd "
    "where RequestNum = @RequestNum order by cast(Panel as integer), Seq");
const QString kAddedRows = QStringLiteral(
    "select AntibioticKey, ifnull(ResultS, '') as S, ifnull(ResultI, '') as I, ifnull(ResultR, '') as R "
    "from tbLABResultMicrobiology where RequestNum = @RequestNum and AntibioticKey like '00%' order by Seq");

// The panel (1 to 8) of a category and group: odd categories are the left panels.
int panelOf(const QString& category, const QString& group) {
    static const QString groups = QStringLiteral("ABCU");
    const int g = int(groups.indexOf(group.trimmed().toUpper()));
    bool ok = false;
    const int c = category.trimmed().toInt(&ok);
    if (g < 0 || !ok || c < 1 || c > 6) return 0;
    return 2 * g + (c % 2 == 1 ? 1 : 2);
}

// Whether the category belongs to the organism option ("0": 1 and 2, "1": 3 and 4, "2": 5 and 6).
bool underOption(const QString& category, const com::Variant& option) {
    const int o = option.isNull() ? 0 : option.toText().trimmed().toInt();
    const int c = category.trimmed().toInt();
    return c == 2 * o + 1 || c == 2 * o + 2;
}

QString key(const com::Variant& v) { return v.toText().trimmed().toUpper(); }

ado::Rows panelRows(ado::NativeContext& ctx) {
    ado::Rows rows = ctx.query(kPanelRows);
    const QString category = ctx.arg(QStringLiteral("Category")).toText();
    const int panel = panelOf(category, ctx.arg(QStringLiteral("Group")).toText());
    const ado::Rows option = ctx.query(kOption);
    if (panel == 0 || option.values.empty() || !underOption(category, option.values[0][0])) return rows;

    QMap<QString, std::vector<const std::vector<com::Variant>*>> saved;  // by key, in the order saved
    const ado::Rows added = ctx.query(kAddedRows);
    for (const auto& row : added.values) saved[key(row[0])].push_back(&row);
    QMap<QString, size_t> used;  // how many additions of each key came before
    const ado::Rows additions = ctx.query(kAdditions);
    for (const auto& a : additions.values) {
        const QString k = key(a[0]);
        const size_t nth = used[k]++;
        if (a[3].toText().trimmed().toInt() != panel) continue;
        const auto found = saved.find(k);
        if (found == saved.end() || nth >= found->size()) continue;
        const auto& marks = *(*found)[nth];
        rows.values.push_back(
            {a[0], a[1], a[2], a[3], a[4], com::Variant(QString()), marks[1], marks[2], marks[3]});
    }
    return rows;
}

ado::Rows getResultMicrobiology(ado::NativeContext& ctx) {
    if (ctx.arg(QStringLiteral("Mode")).toText().trimmed() == QLatin1String("3")) return panelRows(ctx);
    return ctx.query(kHeader);
}

const ado::NativeRegistration kRegistration(
    QStringLiteral(
        R"(-- A request's saved bacteriology result: its report header (mode "2") or one panel's rows (mode "3").
create procedure Lab_GetResultMicrobiology
    @RequestNum text
  , @Mode text
  , @Category text = ''
  , @Group text = ''
  , @Extra text = ''
returns (Isolate text, Culture text, PreSpecimen text, PreTest text, FinalSpecimen text, FinalTest text,
         FormType text, PreSite text, PreOther1 text, PreOther2 text, PreReport text, FinalSite text,
         FinalOther1 text, FinalOther2 text, FinalReport text, Others text, ResultS text, ResultI text,
         ResultR text, AntibioticKey text, Code text, Antibiotic text, Category text, GroupID text, Note text,
         S text, I text, R text)
as)"),
    &getResultMicrobiology);

}  // namespace
