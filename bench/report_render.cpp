// Opening a one-page template with a subreport and rendering it to PDF, beside laying out and
// printing the same HTML with QTextDocument alone; prints the ratio of the two (target: within 1.2x).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <map>
#include <string>

#include "platform/ado/Server.h"
#include "platform/report/Render.h"
#include "platform/report/Runtime.h"

namespace {

// The temporary folder holds the server and the PDF, and goes when main's World is destroyed. html
// and def stay empty until main fills them from one opened sample.
struct World {
    QTemporaryDir dir;
    QString app, server, pdf, html;
    report::TemplateDef def;
};

// Benchmark functions receive only a State, so they reach the fixture through this pointer.
// openSample and printPdf use it unchecked, so main must set it before either runs.
World* world = nullptr;

void setUp(World& w) {
    w.app = QStringLiteral(QUILLET_SOURCE_DIR "/reports");
    w.server = w.dir.filePath(QStringLiteral("server"));
    w.pdf = w.dir.filePath(QStringLiteral("out.pdf"));
    ado::server::create(w.server);
    // R-1 and GLU are the values openSample passes as parameters, so a change to these keys has to
    // be made there too.
    ado::server::runScript(w.server, QStringLiteral("LABORATORY"), QStringLiteral(R"(
        create table tbLabLogbook (RequestNum text primary key, HospNum text, LabExamId text, SampleSubmitted datetime);
        create table tbLabResultNValues (RequestNum text, ItemId text, strResult text, Unit text, ResultDate datetime);
        create table tbLabExamReagent (ExamCode text, ReagentCode text, Quantity real);
        insert into tbLabLogbook values ('R-1', 'H-1', 'GLU', '2024-01-05 15:20:00');
        insert into tbLabResultNValues values ('R-1', 'Glucose', '5.4', 'mmol/L', '2024-01-05 15:20:00'),
                                              ('R-1', 'Urea', '< 1.2', 'mmol/L', '2024-01-05 15:25:00');
        insert into tbLabExamReagent values ('GLU', 'Glucose oxidase', 1.5), ('GLU', 'Buffer', 0.25);
    )"));
    // H-1 ties this patient to the HospNum of the logbook row, across the two databases.
    ado::server::runScript(
        w.server, QStringLiteral("Patient_Data"),
        QStringLiteral(
            "create table tbPatient (HospNum text primary key, LastName text, FirstName text, Sex text);"
            "insert into tbPatient values ('H-1', 'DELA CRUZ', 'JUAN', 'M');"));
    // logOn passes the same name and password for each table.
    ado::server::addLogin(w.server, QStringLiteral("bench"), QStringLiteral("bench-pw"));
}

void logOn(report::Report& r) {
    for (const report::DatabaseTablePtr& t : r.Database().Tables()) {
        // Only the part before the first dot is replaced. mid(dot) keeps the dot itself, so
        // A.dbo.T becomes LABORATORY.dbo.T, while a location without a dot stays as it is.
        const qsizetype dot = t->Location().indexOf(QLatin1Char('.'));
        if (dot >= 0) t->setLocation(QStringLiteral("LABORATORY") + t->Location().mid(dot));
        t->SetLogOnInfo(world->server, QStringLiteral("LABORATORY"), QStringLiteral("bench"),
                        QStringLiteral("bench-pw"));
    }
}

report::ReportPtr openSample() {
    report::ReportPtr r =
        report::Application(world->app).OpenReport(world->app + QStringLiteral("\\Sample.rpt"), 1);
    r->setReportTitle(QStringLiteral("GENERAL HOSPITAL"));
    logOn(*r);
    // The values are matched to the parameter fields by position alone. The loop below has no
    // bound on i, so the template may have at most these five parameters, in this order.
    const com::Variant values[] = {QStringLiteral("12 Rizal Ave"), QStringLiteral("R-1"),
                                   vb::Date::fromParts(2024, 1, 6), QStringLiteral("M. Santos, RMT"),
                                   QStringLiteral("J. Reyes, MD")};
    int i = 0;
    for (const report::ParameterFieldPtr& f : r->ParameterFields()) f->AddCurrentValue(values[i++]);
    const report::ReportPtr sub = r->OpenSubreport(QStringLiteral("Reagents"));
    // The subreport has its own table list and parameters, so it is logged on and filled
    // separately from the main report.
    logOn(*sub);
    sub->ParameterFields()[0]->AddCurrentValue(QStringLiteral("GLU"));
    return r;
}

// Both benchmarks print through here, so the cost of the printer and of writing the file counts
// equally on each side. The same output path is used each time.
void printPdf(const QTextDocument& doc, const report::TemplateDef& def) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(world->pdf);
    report::printDocument(doc, printer, def);
}

void BM_ReportToPdf(benchmark::State& state) {
    for (auto _ : state) {
        // Opening, logging on and filling the parameters are inside the timed loop, so they count
        // towards the report's side.
        const report::ReportPtr r = openSample();
        const std::unique_ptr<QTextDocument> doc = r->render();
        printPdf(*doc, r->templateDef());
    }
}
// The function name is the key main looks up in the reporter's times, and both benchmarks need the
// same unit because the recorded times are expressed in it.
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

void BM_SameHtmlWithQTextDocument(benchmark::State& state) {
    for (auto _ : state) {
        // The HTML was produced once in main, so this baseline times layout and printing without
        // opening a template or running its queries.
        const std::unique_ptr<QTextDocument> doc = report::layoutDocument(world->html, world->def);
        printPdf(*doc, world->def);
    }
}
BENCHMARK(BM_SameHtmlWithQTextDocument)->Unit(benchmark::kMillisecond);

// Prints the console table, then the ratio of the two runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    // This has to happen before QApplication is constructed, since that is when the platform
    // plugin is chosen. A value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    World w;
    world = &w;
    setUp(w);
    {
        // This untimed pass supplies the baseline's HTML and template definition, and the block
        // releases the report before the benchmarks start.
        const report::ReportPtr r = openSample();
        w.html = r->renderHtml();
        w.def = r->templateDef();
        if (r->render()->pageCount() != 1) std::fprintf(stderr, "the sample is not one page\n");
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looking up a missing name yields 0, so when a filter leaves out either benchmark the ratio
    // is not printed. With 24 ms against 20 ms it prints 1.20x.
    const double full = reporter.times["BM_ReportToPdf"];
    const double base = reporter.times["BM_SameHtmlWithQTextDocument"];
    if (full > 0 && base > 0)
        std::printf("report to PDF / QTextDocument alone: %.2fx (target within 1.20x)\n", full / base);
    benchmark::Shutdown();
    return 0;
}
