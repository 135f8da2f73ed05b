#pragma once
// The demo host's main window: the server's requests (sortable, filtered as one types), the user
// and mode settings beside them, and Open, which hands the picked request to the component.
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <exception>

#include "host/Pelloc.h"
#include "host/RequestModel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace host {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    // quiet: report start-up problems in the window only, without message boxes (for screenshots).
    HostWindow(QString serverFolder, bool quiet, QWidget* parent = nullptr);
    ~HostWindow() override;

    // Reads the request list and creates the component's object.
    void start();
    // Opens the request with this number, as the Open button does for the selected one.
    void openRequest(const QString& requestNum);

    // Takes the designed size, or less where the screen's free area is smaller.
    void fitScreen(const QSize& available);

    UserSettings userSettings() const;
    int16_t layoutIndex() const;
    const RequestModel& requests() const { return *model_; }
    bool componentReady() const { return pelloc_.created(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildRequestPane();
    QWidget* buildSidePane();
    void loadRequests();
    void createComponent();
    void openSelected();
    void applyFilter();
    void filterEntered();
    void updateOpenButton();
    void updateCount();
    void showComponentState(bool ready, const QString& detail);
    void showCreationFailed(const std::exception& error);
    void report(const QString& title, const QString& text);
    QString selectedRequest() const;

    QString server_;
    bool quiet_;
    bool busy_ = false;
    Pelloc pelloc_;

    RequestModel* model_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTimer* filterDelay_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* count_ = nullptr;
    QLineEdit* employeeCode_ = nullptr;
    QLineEdit* employeeName_ = nullptr;
    QCheckBox* clerk_ = nullptr;
    QCheckBox* verifyMode_ = nullptr;
    QCheckBox* editMode_ = nullptr;
    QSpinBox* entryMode_ = nullptr;
    QSpinBox* intResult_ = nullptr;
    QLabel* componentState_ = nullptr;
    QPushButton* open_ = nullptr;
};

}  // namespace host
