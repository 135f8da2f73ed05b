/*
 * Builds and runs the SQL that counts the requests and reads them a page at a time. setFilter()
 * and setOrder() only store state; count() and page() turn it into statements. Both take the
 * condition from where() and its values from filterValues(), so the count fits the rows the pages
 * deliver. The filter text travels as bound values and is not written into the SQL.
 */
#include "host/RequestList.h"

#include <QStringList>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

namespace host {

QString connectionStringFor(const QString& serverFolder) {
    return "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
           "Initial Catalog=LABORATORY;Data Source=" +
           ado::connectionStringValue(serverFolder);  // a folder name may hold ";" or quotes
}

namespace {

// The tables beside the requests that a filter or an order may need, each joined on its key. A
// statement names only those it uses, so the plain list and its count read the requests alone.
enum Join { joinExam = 1, joinPatient = 2, joinSection = 4 | joinExam };
// The section is reached through the examination's SectionID, so joinSection carries the joinExam
// bit: 4 | 1 = 5, and all three together give 7.
constexpr int everyJoin = joinExam | joinPatient | joinSection;  // what the filter looks in

QString joined(int joins) {
    QString sql = " from tbLabRequest r";
    // Left joins keep a request whose examination, patient or section is not on file; an inner
    // join would drop it from the list.
    if (joins & joinExam) sql += " left join tbLabExam e on e.Code = r.ExamCode";
    if (joins & joinPatient) sql += " left join Patient_Data..tbPatient p on p.HospNum = r.HospNum";
    // Compared with the whole mask, because joinExam alone (1) shares a bit with joinSection (5)
    // and a plain test would join the section table needlessly.
    if ((joins & joinSection) == joinSection) sql += " left join tbLabSection s on s.SectionID = e.SectionID";
    return sql;
}

int joinsFor(RequestOrder order) {
    switch (order) {
        case RequestOrder::Patient:
            return joinPatient;
        case RequestOrder::Exam:
        case RequestOrder::FormType:
        case RequestOrder::ValueType:
            return joinExam;
        case RequestOrder::Section:
            return joinSection;
        default:
            return 0;
    }
}

// In SQL, || gives null when either side is null, so without ifnull a patient lacking a middle
// name could not be found by name.
const char* const patientName =
    "ifnull(p.LastName, '') || ', ' || ifnull(p.FirstName, '') || ' ' || ifnull(p.MiddleName, '')";

// The columns the filter looks in, each matched with the same pattern.
const QStringList& filtered() {
    // where() writes one placeholder per entry and filterValues() supplies one value per entry, so
    // the two stay in step. A new column's table must also be covered by everyJoin.
    static const QStringList columns = {"r.RequestNum", "r.HospNum",    "r.ExamCode",
                                        "e.ExamName",   "s.LabSection", patientName};
    return columns;
}

// setOrder() splits this text at ", " to give each column its direction, so a column expression
// must not contain that separator. RequestNum returns nothing because setOrder() appends it to
// every order.
QString orderColumns(RequestOrder order) {
    switch (order) {
        case RequestOrder::RequestNum:
            return {};
        case RequestOrder::Requested:
            return "r.RequestDate";
        case RequestOrder::Patient:
            return "p.LastName, p.FirstName, p.MiddleName";
        case RequestOrder::HospNum:
            return "r.HospNum";
        case RequestOrder::Exam:
            return "e.ExamName";
        case RequestOrder::Section:
            return "s.LabSection";
        case RequestOrder::FormType:
            return "e.FormType";
        case RequestOrder::ValueType:
            return "e.ValueType";
    }
    return {};
}

QString likePattern(const QString& text) {
    QString escaped;
    // The escape character is itself escaped, to match the escape clause in where(). For example,
    // 5%_a becomes %5\%\_a%.
    for (const QChar c : text) {
        if (c == '\\' || c == '%' || c == '_') escaped += '\\';
        escaped += c;
    }
    return '%' + escaped + '%';
}

QString displayName(const ado::Recordset& rs) {
    const QString last = rs("LastName").toText();
    QStringList given;
    for (const QString& part : {rs("FirstName").toText(), rs("MiddleName").toText()})
        if (!part.trimmed().isEmpty()) given << part.trimmed();
    // Blank parts leave no stray separators: "Doe" and "Jane" without a middle name give "Doe,
    // Jane", and without a last name just "Jane".
    if (given.isEmpty()) return last;
    return last.isEmpty() ? given.join(' ') : last + ", " + given.join(' ');
}

QDateTime dateTime(const com::Variant& v) {
    if (v.isNull() || v.isEmpty()) return {};
    return v.toDate().toQDateTime();
}

}  // namespace

RequestList::RequestList(const QString& serverFolder) {
    cn_.Open(connectionStringFor(serverFolder));
    setOrder(RequestOrder::RequestNum, false);
}

void RequestList::setFilter(const QString& text) { filter_ = text.trimmed(); }

void RequestList::setOrder(RequestOrder order, bool descending) {
    orderJoins_ = joinsFor(order);
    const QString direction = descending ? " desc" : "";
    QStringList terms;
    // desc applies only to the column it follows, so each term gets its own. The request number at
    // the end breaks ties; without it, rows with equal keys could change places between two page
    // queries and appear twice or not at all.
    for (const QString& c : orderColumns(order).split(", ", Qt::SkipEmptyParts)) terms << c + direction;
    terms << "r.RequestNum" + direction;
    orderBy_ = " order by " + terms.join(", ");
}

QString RequestList::where() const {
    if (filter_.isEmpty()) return {};
    QStringList terms;
    for (const QString& c : filtered()) terms << c + " like ? escape '\\'";
    return " where " + terms.join(" or ");
}

QList<com::Variant> RequestList::filterValues() const {
    QList<com::Variant> values;
    if (!filter_.isEmpty())
        for (qsizetype i = 0; i < filtered().size(); ++i) values << com::Variant(likePattern(filter_));
    return values;
}

int RequestList::count() {
    ado::Recordset rs = cn_.Execute(
        "select count(*) as n" + joined(filter_.isEmpty() ? 0 : everyJoin) + where(), filterValues());
    return rs.Eof() ? 0 : int(rs("n").toLong());
}

// The page's requests are picked by their row ids first, so the rows skipped over are never joined.
std::vector<Request> RequestList::page(int offset, int limit) {
    QList<com::Variant> values = filterValues();
    // Values are bound by position. The filter's placeholders come before "limit ? offset ?" in
    // the statement, so these two go last, limit first.
    values << com::Variant(int32_t(limit)) << com::Variant(int32_t(offset));
    // orderBy_ is used twice: inside to choose the page's rows, and outside because joining on the
    // ids does not guarantee their order. Both levels must therefore use the same table aliases.
    // Combining the join bits with | names each table once, even if order and filter both need it.
    const QString sql =
        "select r.RequestNum, r.RequestDate, r.HospNum, p.LastName, p.FirstName, p.MiddleName, r.ExamCode,"
        " e.ExamName, s.LabSection, e.FormType, e.ValueType"
        " from (select r.rowid as id" +
        joined(orderJoins_ | (filter_.isEmpty() ? 0 : everyJoin)) + where() + orderBy_ +
        " limit ? offset ?) k"
        " join tbLabRequest r on r.rowid = k.id"
        " left join tbLabExam e on e.Code = r.ExamCode"
        " left join Patient_Data..tbPatient p on p.HospNum = r.HospNum"
        " left join tbLabSection s on s.SectionID = e.SectionID" +
        orderBy_;
    ado::Recordset rs = cn_.Execute(sql, values);
    std::vector<Request> requests;
    for (; !rs.Eof(); rs.MoveNext())
        requests.push_back({rs("RequestNum").toText(), dateTime(rs("RequestDate")), rs("HospNum").toText(),
                            displayName(rs), rs("ExamCode").toText(), rs("ExamName").toText(),
                            rs("LabSection").toText(), rs("FormType").toText(), rs("ValueType").toText()});
    return requests;
}

// A new list has no filter and is ordered by request number, so a limit equal to its count puts
// everything in one page.
std::vector<Request> loadRequests(const QString& serverFolder) {
    RequestList list(serverFolder);
    return list.page(0, list.count());
}

}  // namespace host
