#include "host/RequestList.h"

#include <QStringList>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

namespace host {

QString connectionStringFor(const QString& serverFolder) {
    return "Provider=SQLOLEDB.8;Integrated Security=SSPI;Persist Security Info=False;"
           "Initial Catalog=LABORATORY;Data Source=" +
           serverFolder;
}

namespace {

const char* const requestsSql =
    "select r.RequestNum, r.RequestDate, r.HospNum, p.LastName, p.FirstName, p.MiddleName,"
    " r.ExamCode, e.ExamName, s.LabSection, e.FormType, e.ValueType"
    " from tbLabRequest r"
    " join tbLabExam e on e.Code = r.ExamCode"
    " left join Patient_Data..tbPatient p on p.HospNum = r.HospNum"
    " left join tbLabSection s on s.SectionID = e.SectionID"
    " order by r.RequestNum";

QString patientName(const ado::Recordset& rs) {
    const QString last = rs("LastName").toText();
    const QString first = rs("FirstName").toText();
    const QString middle = rs("MiddleName").toText();
    QStringList given;
    for (const QString& part : {first, middle})
        if (!part.trimmed().isEmpty()) given << part.trimmed();
    if (given.isEmpty()) return last;
    return last.isEmpty() ? given.join(' ') : last + ", " + given.join(' ');
}

QDateTime dateTime(const com::Variant& v) {
    if (v.isNull() || v.isEmpty()) return {};
    return v.toDate().toQDateTime();
}

}  // namespace

std::vector<Request> loadRequests(const QString& serverFolder) {
    ado::Connection cn;
    cn.Open(connectionStringFor(serverFolder));
    ado::Recordset rs;
    rs.setCursorLocation(ado::adUseClient);
    rs.Open(requestsSql, cn, ado::adOpenStatic, ado::adLockReadOnly);
    std::vector<Request> requests;
    requests.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        requests.push_back({rs("RequestNum").toText(), dateTime(rs("RequestDate")), rs("HospNum").toText(),
                            patientName(rs), rs("ExamCode").toText(), rs("ExamName").toText(),
                            rs("LabSection").toText(), rs("FormType").toText(), rs("ValueType").toText()});
    }
    rs.Close();
    cn.Close();
    return requests;
}

}  // namespace host
