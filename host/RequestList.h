#pragma once
// The requests on a server, for the host's pick list.
#include <QDateTime>
#include <QString>
#include <vector>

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

// Every request on the server, by request number. Raises the data layer's error when the server
// cannot be opened or read.
std::vector<Request> loadRequests(const QString& serverFolder);

}  // namespace host
