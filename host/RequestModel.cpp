/*
 * Feeds the request list to a table view, reading rows in pages as the view asks for them. open()
 * creates the list and takes the unfiltered total. A changed filter or order goes through
 * reload(), which recounts and empties the page cache, because a row number then stands for
 * another request. data() gets its row from request(), which fills the cache on demand.
 */
#include "host/RequestModel.h"

#include <exception>

namespace host {
namespace {

const char* const titles[RequestModel::colCount] = {"Request",     "Requested", "Patient", "Hosp. No.",
                                                    "Examination", "Section",   "Form",    "Value"};

// Indexed by column number, like titles, so the two arrays must keep the same order as the column
// constants.
constexpr RequestOrder orders[RequestModel::colCount] = {
    RequestOrder::RequestNum, RequestOrder::Requested, RequestOrder::Patient,  RequestOrder::HospNum,
    RequestOrder::Exam,       RequestOrder::Section,   RequestOrder::FormType, RequestOrder::ValueType};

constexpr int PagesKept = 32;

}  // namespace

void RequestModel::open(const QString& serverFolder) {
    beginResetModel();
    pages_.clear();
    // Cleared before the attempt, so that a failure leaves an empty model and not the previous
    // server's rows.
    rows_ = total_ = 0;
    list_.reset();
    try {
        list_ = std::make_unique<RequestList>(serverFolder);
        rows_ = total_ = list_->count();
    } catch (...) {
        list_.reset();
        // The reset has to be ended on the error path too, or attached views would be left in the
        // middle of it.
        endResetModel();
        throw;
    }
    endResetModel();
}

const QString& RequestModel::filter() const {
    // Static, because a reference is returned and must outlive the call when there is no list.
    static const QString none;
    return list_ ? list_->filter() : none;
}

void RequestModel::setFilter(const QString& text) {
    // Compared after trimming, as the list stores it trimmed: typing a trailing space causes no
    // reset and keeps the selection.
    if (!list_ || text.trimmed() == list_->filter()) return;
    list_->setFilter(text);
    reload();
}

void RequestModel::sort(int column, Qt::SortOrder order) {
    if (!list_ || column < 0 || column >= colCount) return;
    list_->setOrder(orders[column], order == Qt::DescendingOrder);
    try {
        reload();
    } catch (const std::exception&) {
        // Called by the view: an order the server cannot give lists nothing, and the next tries again.
    }
}

// total_ keeps its value from open(), so matches can be shown against it. If counting fails, rows_
// stays 0 but the list is kept for another filter or order to try.
void RequestModel::reload() {
    beginResetModel();
    pages_.clear();
    rows_ = 0;
    try {
        rows_ = list_->count();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

int RequestModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int RequestModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

// The pointer refers into the page cache and is good only until the next call, which may clear it.
// With a page size of 100, row 250 would be entry 50 of page 2, read from offset 200.
const Request* RequestModel::request(int row) const {
    if (!list_ || row < 0 || row >= rows_) return nullptr;
    const int number = row / PageSize;
    auto it = pages_.find(number);
    if (it == pages_.end()) {
        // At the limit the whole cache goes, not just the oldest page; rows still on screen are
        // read again when next asked for.
        if (pages_.size() >= PagesKept) pages_.clear();
        std::vector<Request> rows;
        try {
            rows = list_->page(number * PageSize, PageSize);
        } catch (const std::exception&) {
            // Painting must not fail: a page that cannot be read shows empty and is read again later.
            return nullptr;
        }
        it = pages_.insert(number, std::move(rows));
    }
    const size_t at = size_t(row % PageSize);
    // A page can come back shorter than the earlier count promised, if requests have been removed
    // since.
    return at < it->size() ? &(*it)[at] : nullptr;
}

QVariant RequestModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Alignment and the roles turned away below are answered before request(), so they cause no
    // page to be read.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == colForm || index.column() == colValue
                                       ? Qt::Alignment(Qt::AlignCenter)
                                       : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const Request* r = request(index.row());
    if (!r) return {};
    if (role == Qt::ToolTipRole)  // long names are elided in the column: the tip gives all, with the code
        return index.column() == colExam ? QVariant(QString("%1 (%2)").arg(r->examName, r->examCode))
                                         : QVariant();
    switch (index.column()) {
        case colRequest:
            return r->requestNum;
        case colRequested:
            return r->requested.isValid() ? r->requested.toString("M/d/yyyy h:mm AP") : QString();
        case colPatient:
            return r->patient;
        case colHospNum:
            return r->hospNum;
        case colExam:
            return r->examName;
        case colSection:
            return r->section;
        case colForm:
            return r->formType;
        case colValue:
            return r->valueType;
    }
    return {};
}

QVariant RequestModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < colCount)
        return QString::fromLatin1(titles[section]);
    // Row headers and other roles keep the base class's defaults.
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace host
