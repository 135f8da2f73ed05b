/*
 * Shows the server's requests beside the user and mode settings and runs the component on the
 * selected one. The constructor only builds the widgets; start() then reads the list and creates
 * the component's object. Filter text reaches the model through applyFilter(), and the button,
 * double-click and Enter all end in openRequest(). While a request is open, busy_ turns further
 * ones away and keeps the button disabled.
 */
#include "host/HostWindow.h"

#include <pwd.h>
#include <unistd.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <limits>

#include "host/RequestList.h"

namespace host {
namespace {

constexpr int colRequest = RequestModel::colRequest, colPatient = RequestModel::colPatient,
              colExam = RequestModel::colExam, colSection = RequestModel::colSection;

// Typing waits this long for the next key before the server is asked again.
constexpr int FilterDelayMs = 250;

// The OS user, who is also the server log-in the demo uses.
QString osUserName() {
    // The account database is asked for the effective user; USER serves only when it has no entry.
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// The range is that of int16_t, so the casts in userSettings() and layoutIndex() cannot lose part
// of a value.
QSpinBox* integerBox() {
    auto* box = new QSpinBox;
    box->setRange(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    box->setValue(0);
    return box;
}

}  // namespace

HostWindow::HostWindow(QString serverFolder, bool quiet, QWidget* parent)
    : QMainWindow(parent), server_(std::move(serverFolder)), quiet_(quiet) {
    setWindowTitle("Quillet Laboratory Results \u2013 Demo Host");
    auto* splitter = new QSplitter(Qt::Horizontal);
    // The request pane's slots use open_, which the side pane creates. Nothing may select a row or
    // reset the model until both panes are built.
    splitter->addWidget(buildRequestPane());
    splitter->addWidget(buildSidePane());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    centralWidget()->setContentsMargins(6, 6, 6, 0);
    statusBar()->showMessage(QString("Server: %1").arg(server_));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        fitScreen(screen->availableGeometry().size() - QSize(0, 32));  // less the title bar
    else
        fitScreen(QSize(1280, 720));
}

// The minimum is applied last and therefore wins over the free area. With 1920x1000 available the
// window gets 1240x660; with 1024x600 it gets 1024x600, unless its minimum size hint is larger.
void HostWindow::fitScreen(const QSize& available) {
    resize(QSize(1240, 660).boundedTo(available).expandedTo(minimumSizeHint()));
}

// Covers a window destroyed without a close event, and runs before any member or child widget is
// destroyed.
HostWindow::~HostWindow() { pelloc_.release(); }

QWidget* HostWindow::buildRequestPane() {
    model_ = new RequestModel(this);

    filter_ = new QLineEdit;
    filter_->setObjectName("requestFilter");
    filter_->setPlaceholderText("Filter by request, patient, examination, section or code");
    filter_->setClearButtonEnabled(true);
    filterDelay_ = new QTimer(this);
    filterDelay_->setSingleShot(true);
    filterDelay_->setInterval(FilterDelayMs);
    connect(filterDelay_, &QTimer::timeout, this, &HostWindow::applyFilter);
    // start() restarts a running timer, so a burst of keys leads to a single query, 250 ms after
    // the last one.
    connect(filter_, &QLineEdit::textChanged, filterDelay_, qOverload<>(&QTimer::start));
    connect(filter_, &QLineEdit::returnPressed, this, &HostWindow::filterEntered);

    table_ = new QTableView;
    table_->setModel(model_);
    // Set before sorting is enabled, because setSortingEnabled(true) sorts at once by the
    // indicator's column. The model has no list yet and ignores that call; the indicator then
    // agrees with the order a new RequestList starts with.
    table_->horizontalHeader()->setSortIndicator(colRequest, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    // The hidden row header keeps a section per request: fixed sizes, and no highlighting to
    // follow the selection through a million of them.
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionResizeMode(colExam, QHeaderView::Stretch);
    table_->horizontalHeader()->setMinimumSectionSize(48);
    // Enter and double-click open the request.
    connect(table_, &QAbstractItemView::activated, this, [this] { openSelected(); });
    // Connected after setModel(), which gives the view a new selection model; a connection made
    // earlier would be to the wrong object.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateOpenButton(); });
    // A new order or filter lists afresh: its first request is selected.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // The view connected itself to the model in setModel(), so it has already reset when this
        // runs. A reset clears the selection without emitting selectionChanged, which is why the
        // button is updated here even for an empty list.
        if (model_->rowCount() > 0) table_->selectRow(0);
        updateOpenButton();
    });

    count_ = new QLabel;
    auto* label = new QLabel("&Requests");
    label->setBuddy(filter_);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addStretch();
    top->addWidget(count_);

    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(filter_);
    layout->addWidget(table_, 1);
    return pane;
}

QWidget* HostWindow::buildSidePane() {
    employeeCode_ = new QLineEdit(osUserName());
    employeeName_ = new QLineEdit("Demo Medical Technologist");
    clerk_ = new QCheckBox("Clerk (no sign-off rights)");
    auto* user = new QGroupBox("User");
    auto* userForm = new QFormLayout(user);
    userForm->addRow("Employee &code:", employeeCode_);
    userForm->addRow("Employee &name:", employeeName_);
    userForm->addRow(QString(), clerk_);

    verifyMode_ = new QCheckBox("&Verify mode");
    editMode_ = new QCheckBox("&Edit mode");
    entryMode_ = integerBox();
    intResult_ = integerBox();
    intResult_->setObjectName("layoutIndex");
    intResult_->setToolTip("The sub-layout index passed as intResult (used by the fixed-field window)");
    auto* mode = new QGroupBox("Mode");
    auto* modeForm = new QFormLayout(mode);
    modeForm->addRow(QString(), verifyMode_);
    modeForm->addRow(QString(), editMode_);
    modeForm->addRow("Entry &mode:", entryMode_);
    modeForm->addRow("&Layout index:", intResult_);

    componentState_ = new QLabel;
    componentState_->setWordWrap(true);
    componentState_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* component = new QGroupBox("Component");
    auto* componentLayout = new QVBoxLayout(component);
    componentLayout->addWidget(componentState_);
    showComponentState(false, "Not created yet.");

    open_ = new QPushButton("&Open Request");
    open_->setObjectName("openRequest");
    open_->setMinimumHeight(open_->sizeHint().height() + 10);
    // Stays disabled until updateOpenButton() finds a selected request.
    open_->setEnabled(false);
    connect(open_, &QPushButton::clicked, this, [this] { openSelected(); });

    auto* pane = new QWidget;
    pane->setMinimumWidth(280);
    pane->setMaximumWidth(380);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(user);
    layout->addWidget(mode);
    layout->addWidget(component);
    layout->addStretch();
    layout->addWidget(open_);
    return pane;
}

// Each step catches its own std::exception, so an unreadable server does not keep the component
// from being created.
void HostWindow::start() {
    loadRequests();
    createComponent();
    updateOpenButton();
}

// After a failed open the model is empty and the code below the handler still runs: the columns
// are sized and the count reads "0 requests". The error stays in the status bar, since the closing
// message needs at least one row.
void HostWindow::loadRequests() {
    try {
        model_->open(server_);
    } catch (const std::exception& e) {
        statusBar()->showMessage("Cannot read the requests: " + errorMessage(e).simplified());
        report("Requests", "The requests could not be read from " + server_ + ".\n\n" + errorMessage(e));
    }
    // Fit the short columns to the first page and give the examination what is left.
    table_->verticalHeader()->setResizeContentsPrecision(RequestModel::PageSize);
    // The precision limits how many rows are measured. Measuring more would make the model read
    // further pages just to size the columns.
    table_->horizontalHeader()->setResizeContentsPrecision(RequestModel::PageSize);
    table_->resizeColumnsToContents();
    // A cap, not a fixed width: contents 260 pixels wide get 200, while 150 stays 150.
    table_->setColumnWidth(colPatient, qMin(table_->columnWidth(colPatient), 200));
    table_->setColumnWidth(colSection, qMin(table_->columnWidth(colSection), 170));
    table_->horizontalHeader()->setSectionResizeMode(colExam, QHeaderView::Stretch);
    if (model_->rowCount() > 0) {
        table_->selectRow(0);
        statusBar()->showMessage(QString("%1 requests on %2").arg(model_->total()).arg(server_));
    }
    updateCount();
}

// The list under the filter's text, its first request selected.
void HostWindow::applyFilter() {
    // Enter comes here directly, perhaps with the timer still running; stopping it prevents a
    // second run for the same text.
    filterDelay_->stop();
    try {
        // If the query fails, the model has already been reset to no rows, so the count below
        // shows 0 of the total. The error goes to the status bar only, without a message box to
        // interrupt typing.
        model_->setFilter(filter_->text());
    } catch (const std::exception& e) {
        statusBar()->showMessage("Cannot read the requests: " + errorMessage(e).simplified());
    }
    updateCount();
    updateOpenButton();
}

// Enter in the filter box: the list as typed, then the selected request (or the only one) opens.
void HostWindow::filterEntered() {
    // The filter is applied synchronously and the model's reset selects the first row, so
    // openSelected() already sees the new list. When the text has not changed there is no reset,
    // and the row the user picked is the one that opens.
    applyFilter();
    openSelected();
}

// A failure here is not final: opening a request tries again, because Pelloc::show() creates the
// object when there is none.
void HostWindow::createComponent() {
    if (pelloc_.created()) return;
    try {
        pelloc_.create();
        showComponentState(true, QString("%1 is ready.").arg(Pelloc::ProgId));
    } catch (const std::exception& e) {
        showCreationFailed(e);
        report(QString("Creating %1").arg(Pelloc::ProgId), errorMessage(e));
    }
}

QString HostWindow::selectedRequest() const {
    // The number is read through the model, so the result is empty when no row is selected and
    // also when the selected row's page cannot be read.
    const QModelIndexList rows = table_->selectionModel()->selectedRows(colRequest);
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void HostWindow::openSelected() {
    const QString request = selectedRequest();
    if (!request.isEmpty()) openRequest(request);
}

void HostWindow::openRequest(const QString& requestNum) {
    // show() returns only when the component's window closes. A request that arrives here in the
    // meantime is dropped, not queued.
    if (busy_) return;
    busy_ = true;
    updateOpenButton();
    statusBar()->showMessage(QString("Request %1 is open in the component\u2026").arg(requestNum));
    try {
        // show() may create the object itself; the state beforehand tells whether the component
        // label has to change.
        const bool wasCreated = pelloc_.created();
        pelloc_.show(requestNum, layoutIndex(), userSettings());
        if (!wasCreated) showComponentState(true, QString("%1 is ready.").arg(Pelloc::ProgId));
        statusBar()->showMessage(QString("Request %1 closed.").arg(requestNum));
    } catch (const std::exception& e) {
        // The label reports a failed creation only when there is still no object. An error raised
        // by an existing object concerns this request alone.
        if (!pelloc_.created()) showCreationFailed(e);
        const QString message = errorMessage(e);
        statusBar()->showMessage(QString("Request %1: %2").arg(requestNum, message.simplified()));
        // Shown even when quiet_ is set, as it does not go through report(). busy_ is still true,
        // so the button remains disabled behind the box.
        QMessageBox::critical(this, QString("Request %1").arg(requestNum), message);
    }
    busy_ = false;
    updateOpenButton();
}

UserSettings HostWindow::userSettings() const {
    // The values are matched to the members of UserSettings by position. Three of them are bool,
    // so swapping two would still compile.
    return {employeeCode_->text(),  employeeName_->text(), verifyMode_->isChecked(),
            editMode_->isChecked(), clerk_->isChecked(),   static_cast<int16_t>(entryMode_->value())};
}

int16_t HostWindow::layoutIndex() const { return static_cast<int16_t>(intResult_->value()); }

void HostWindow::closeEvent(QCloseEvent* event) {
    // Releasing the object closes the component's connection before the application ends.
    pelloc_.release();
    QMainWindow::closeEvent(event);
}

void HostWindow::updateOpenButton() { open_->setEnabled(!busy_ && !selectedRequest().isEmpty()); }

// The total is the unfiltered count taken when the server was opened. With 1000 requests and 12
// matches this reads "12 of 1000 requests"; a filter that matches everything gives the short form.
void HostWindow::updateCount() {
    const int shown = model_->rowCount();
    const int total = model_->total();
    count_->setText(shown == total ? QString("%1 requests").arg(total)
                                   : QString("%1 of %2 requests").arg(shown).arg(total));
}

void HostWindow::showCreationFailed(const std::exception& error) {
    showComponentState(false,
                       QString("%1 could not be created.\n\n%2").arg(Pelloc::ProgId, errorMessage(error)));
}

void HostWindow::showComponentState(bool ready, const QString& detail) {
    componentState_->setText(detail);
    componentState_->setStyleSheet(ready ? "color: #1b6e20;" : "color: #a31515;");
}

// In quiet mode the text is dropped; by then the callers have put the error in the status bar or
// the component label.
void HostWindow::report(const QString& title, const QString& text) {
    if (!quiet_) QMessageBox::warning(this, title, text);
}

}  // namespace host
