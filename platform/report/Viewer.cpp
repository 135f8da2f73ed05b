/*
 * Shows a report's pages in a print preview widget and exposes the same operations to callers that
 * reach them through a dispatch table. Setting a source only stores the report and blanks the
 * preview; ViewReport then renders it into document_, and the preview's paint signal draws from
 * that document. Printing goes through the report itself, so it needs a source but no earlier
 * ViewReport. The print button first offers the job to the host's PrintButtonClicked handler.
 */
#include "platform/report/Viewer.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/report/Render.h"
#include "platform/vb/Error.h"

namespace report {

namespace {

Viewer& self(com::Object& o) { return static_cast<Viewer&>(o); }

}  // namespace

const com::ClassInfo& Viewer::info() {
    using com::Variant;
    // Built once, on the first call. The three ReportSource entries share id 250 and differ only
    // in their invoke kind: get, put and put by reference.
    static const com::ClassInfo info{
        "CRViewer",
        {},
        {},
        "ICrystalReportViewer",
        {},
        {
            {"ReportSource",
             com::PropertyGet,
             250,
             {},
             "Object",
             [](com::Object& o, std::span<Variant>) -> Variant {
                 return com::ObjectPtr(self(o).ReportSource());
             }},
            {"ReportSource",
             com::PropertyPut,
             250,
             {{"Value", "Object"}},
             {},
             [](com::Object& o, std::span<Variant> args) -> Variant {
                 // An object that is not a Report casts to null, which clears the source just as
                 // passing no report would.
                 self(o).setReportSource(std::dynamic_pointer_cast<Report>(args[0].toObject()));
                 return {};
             }},
            {"ReportSource",
             com::PropertyPutRef,
             250,
             {{"Value", "Object"}},
             {},
             [](com::Object& o, std::span<Variant> args) -> Variant {
                 self(o).setReportSource(std::dynamic_pointer_cast<Report>(args[0].toObject()));
                 return {};
             }},
            {"DisplayGroupTree", com::PropertyGet, 251, {}, "Boolean", com::bind(&Viewer::DisplayGroupTree)},
            {"DisplayGroupTree",
             com::PropertyPut,
             251,
             {{"Value", "Boolean"}},
             {},
             com::bind(&Viewer::setDisplayGroupTree)},
            {"EnableGroupTree", com::PropertyGet, 253, {}, "Boolean", com::bind(&Viewer::EnableGroupTree)},
            {"EnableGroupTree",
             com::PropertyPut,
             253,
             {{"Value", "Boolean"}},
             {},
             com::bind(&Viewer::setEnableGroupTree)},
            {"ViewReport", com::Method, 265, {}, {}, com::bind(&Viewer::ViewReport)},
            {"PrintReport", com::Method, 352, {}, {}, com::bind(&Viewer::PrintReport)},
            {"Zoom", com::Method, 360, {{"ZoomLevel", "Integer"}}, {}, com::bind(&Viewer::Zoom)},
        },
        {}};
    return info;
}

Viewer::Viewer(QWidget* parent) : QWidget(parent), previewPrinter_(std::make_unique<QPrinter>()) {
    previewPrinter_->setOutputFormat(QPrinter::PdfFormat);  // a page model only; nothing is written
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    printButton_ = new QToolButton(bar);
    printButton_->setObjectName(QStringLiteral("printButton"));
    printButton_->setText(tr("Print"));
    printButton_->setToolTip(tr("Print Report"));
    printButton_->setEnabled(false);
    bar->addWidget(printButton_);
    layout->addWidget(bar);
    preview_ = new QPrintPreviewWidget(previewPrinter_.get(), this);
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview_->fitToWidth();
    layout->addWidget(preview_, 1);
    connect(printButton_, &QToolButton::clicked, this, [this] { printButtonPressed(); });
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { paintPages(p); });
}

// Defined here because the header only forward-declares QTextDocument and QPrinter, and unique_ptr
// needs the complete types to delete them.
Viewer::~Viewer() = default;

void Viewer::setReportSource(ReportPtr report) {
    report_ = std::move(report);
    // The old pages go before the preview refreshes, so the repaint finds no document and draws
    // nothing. The button stays disabled until ViewReport succeeds.
    document_.reset();
    printButton_->setEnabled(false);
    preview_->updatePreview();
}

void Viewer::ViewReport() {
    if (!report_) vb::raise(vb::errObjectNotSet);
    // If render raises, the assignment never happens, so the previous document and the button's
    // state are kept.
    document_ = report_->render();
    printButton_->setEnabled(true);
    preview_->updatePreview();
}

void Viewer::PrintReport() {
    if (!report_) vb::raise(vb::errObjectNotSet);
    report_->PrintOut(false);
}

// 1 and 2 are modes, so they can't be used as percentages; 150 gives a factor of 1.5. Zero and
// negative levels leave the zoom unchanged.
void Viewer::Zoom(int16_t level) {
    if (level == 1)
        preview_->fitToWidth();
    else if (level == 2)
        preview_->fitInView();
    else if (level > 0)
        preview_->setZoomFactor(level / 100.0);
}

int Viewer::pageCount() const { return document_ ? document_->pageCount() : 0; }

void Viewer::printButtonPressed() {
    const auto press = [this] {
        bool useDefault = false;
        if (PrintButtonClicked) PrintButtonClicked(useDefault);
        // With a handler attached, the viewer prints only if the handler set useDefault to true;
        // with none, it always prints.
        if (useDefault || !PrintButtonClicked) PrintReport();
    };
    // The boundary takes over error handling completely, so the catch below serves only a viewer
    // without one.
    if (boundary_) {
        boundary_(press);
        return;
    }
    try {
        press();
    } catch (const vb::Error& e) {
        qWarning("Report viewer: %s", qPrintable(e.description()));
    }
}

void Viewer::paintPages(QPrinter* printer) {
    // Paint requests can arrive before ViewReport or after the source changes; without both a
    // document and a report nothing is drawn.
    if (document_ && report_) printDocument(*document_, *printer, report_->templateDef());
}

}  // namespace report
