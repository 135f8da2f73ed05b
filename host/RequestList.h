#pragma once
// The requests on a server, for the host's pick list: counted and read a page at a time, in the
// order and under the filter the user chose, so a server of a million requests lists at once.
#include <QDateTime>
#include <QString>
#include <vector>

#include "platform/ado/Connection.h"

namespace host {

struct Request {
    QString requestNum;
    QDateTime requested;
    QString hospNum;
    QString patient;  // "Last, First Middle"; empty when the patient is not on file
    QString examCode;
    QString examName;
    QString section;
    QString formType;
    QString valueType;
};

// The connection string for a server folder with integrated security (the OS user).
QString connectionStringFor(const QString& serverFolder);

// What the list is ordered by; every order ends with the request number.
enum class RequestOrder { RequestNum, Requested, Patient, HospNum, Exam, Section, FormType, ValueType };

// One connection to the server, and the list's filter and order. Raises the data layer's error
// when the server cannot be opened or read.
class RequestList {
public:
    explicit RequestList(const QString& serverFolder);

    // The text is matched literally ("%" and "_" are plain characters), whatever its case,
    // anywhere in the request number, the patient's name or hospital number, the examination's
    // name or code, or the section.
    void setFilter(const QString& text);
    void setOrder(RequestOrder order, bool descending);
    const QString& filter() const { return filter_; }

    int count();
    std::vector<Request> page(int offset, int limit);

private:
    QString where() const;
    QList<com::Variant> filterValues() const;

    ado::Connection cn_;
    QString filter_;
    QString orderBy_;
    int orderJoins_ = 0;  // the tables the order needs beside the requests
};

// Every request on the server, by request number.
std::vector<Request> loadRequests(const QString& serverFolder);

}  // namespace host
