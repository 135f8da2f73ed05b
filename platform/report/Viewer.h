#pragma once
// The report viewer control (CRVIEWERLibCtl.CRViewer): a read-only print preview of a report's
// pages with a print button, reached by the component through its members by dispatch id:
//   250 ReportSource (the report), 251 DisplayGroupTree and 253 EnableGroupTree (Booleans, kept;
//   the display has no group tree), 265 ViewReport, 352 PrintReport, 360 Zoom(Integer: 1 fits the
//   page width, 2 the whole page, another value a percentage).
// Its ninth event, PrintButtonClicked(UseDefault), is raised by the print button: it asks the host
// to print. UseDefault arrives False; a handler that sets it True (or no handler) lets the viewer
// print the report itself.
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/com/Dispatch.h"
#include "platform/report/Runtime.h"

class QPrintPreviewWidget;
class QPrinter;
class QTextDocument;
class QToolButton;

namespace report {

class Viewer : public QWidget, public com::Object {
    Q_OBJECT
public:
    explicit Viewer(QWidget* parent = nullptr);
    ~Viewer() override;

    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    // The members, typed.
    ReportPtr ReportSource() const { return report_; }
    void setReportSource(ReportPtr report);
    bool DisplayGroupTree() const { return displayGroupTree_; }
    void setDisplayGroupTree(bool value) { displayGroupTree_ = value; }
    bool EnableGroupTree() const { return enableGroupTree_; }
    void setEnableGroupTree(bool value) { enableGroupTree_ = value; }
    void ViewReport();   // runs the report and shows its pages (error 91 without a report source)
    void PrintReport();  // prints the report as PrintOut does
    void Zoom(int16_t level);

    // The ninth event.
    std::function<void(bool& useDefault)> PrintButtonClicked;

    // Runs the viewer's own button handling, which Qt calls: the window that holds the viewer gives
    // its error boundary here (ui::Form::runGuarded) so that a failing print shows its error. Until
    // then a run-time error is only logged, never passed into Qt.
    using ErrorBoundary = std::function<void(const std::function<void()>& code)>;
    void setErrorBoundary(ErrorBoundary boundary) { boundary_ = std::move(boundary); }

    // What is on screen, for the window and its tests.
    const QTextDocument* document() const { return document_.get(); }
    int pageCount() const;
    QToolButton* printButton() const { return printButton_; }
    QPrintPreviewWidget* preview() const { return preview_; }

private:
    void printButtonPressed();
    void paintPages(QPrinter* printer);

    ErrorBoundary boundary_;
    ReportPtr report_;
    bool displayGroupTree_ = true;
    bool enableGroupTree_ = true;
    std::unique_ptr<QTextDocument> document_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QPrintPreviewWidget* preview_ = nullptr;
    QToolButton* printButton_ = nullptr;
};

}  // namespace report
