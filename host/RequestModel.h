#pragma once
// The host's request list as a table model: the rows are counted and read from the server a page
// at a time as the view shows them; sorting and filtering are done by the server.
#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "host/RequestList.h"

namespace host {

class RequestModel : public QAbstractTableModel {
public:
    enum Column {
        colRequest,
        colRequested,
        colPatient,
        colHospNum,
        colExam,
        colSection,
        colForm,
        colValue,
        colCount
    };
    static constexpr int PageSize = 100;

    explicit RequestModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Lists the server's requests (raises when it cannot be read); with no list the model is empty.
    void open(const QString& serverFolder);
    void setFilter(const QString& text);
    const QString& filter() const;
    int total() const { return total_; }  // every request on the server, unfiltered

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    const Request* request(int row) const;
    void reload();

    std::unique_ptr<RequestList> list_;
    int rows_ = 0;
    int total_ = 0;
    mutable QHash<int, std::vector<Request>> pages_;  // by page number, a few kept
};

}  // namespace host
