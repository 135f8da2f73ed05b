// How the component's work grows with the laboratory: two servers, one holding 1,000 stored
// requests and one holding 1,000,000 (each built in bulk, in one transaction, on top of the demo
// data, with a saved logbook row, a result row and a stock card line for every request), and the
// same work timed on both: a request's look-up, opening a profile request through Show_Pelloc as
// the host calls it, its save, a reagent pick for its charge slip, reopening a saved profile, and
// the demo host's start. Prints each 1M/1k ratio (goal: within 1.3x).
//
// The measured requests belong to one patient and one charge slip of their own, the same on both
// servers, so only the size of the tables differs. Building the large server takes a minute.
#include <benchmark/benchmark.h>
#include <pwd.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "BenchSupport.h"
#include "core/SavingWindow.h"
#include "core/Session.h"
#include "host/HostHome.h"
#include "host/HostWindow.h"
#include "host/Pelloc.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Server.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"

namespace {

const QString sourceServer = QStringLiteral(QUILLET_SOURCE_DIR "/server");
constexpr int SaveRequests = 3000;  // fresh profile requests for the saves, more than a run uses

QString osUser() {
    if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString saveRequest(int i) { return QString::asprintf("GB-S%05d", i); }

// A server of `requests` stored requests over the demo's examinations, three to a charge slip, one
// patient for every ten, and the bench's own patient with its profile requests.
struct Server {
    int requests;
    QTemporaryDir dir;
    QString folder() const { return dir.path() + "/server"; }
    QString home() const { return dir.path() + "/home"; }
    QString connectionString() const {
        return "Provider=SQLOLEDB.8;Integrated Security=SSPI;Data Source=" + folder();
    }

    explicit Server(int n) : requests(n) {
        QElapsedTimer clock;
        clock.start();
        namespace server = ado::server;
        server::createFromSources(folder(), sourceServer, true);
        server::addOsLogin(folder(), osUser());
        const QString numbers =
            QString("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(n);
        server::runScript(
            folder(), "LABORATORY",
            numbers +
                "insert into Patient_Data.tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
                "select printf('G%07d', i), printf('Patient %d', i), 'Grown', "
                "case i % 2 when 0 then 'F' else 'M' end, '1970-01-01 00:00:00' from n where i % 10 = 0;" +
                numbers +
                "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
                "select printf('G-%07d', i), printf('G%07d', 10 + (i / 10) * 10), e.Code, "
                "printf('CS-G%07d', i / 3), '2024-05-06 08:00:00' from n "
                "join (select row_number() over (order by Code) - 1 as k, Code from tbLabExam) e "
                "  on e.k = n.i % (select count(*) from tbLabExam);"
                "insert into tbLabLogbook (RequestNum, HospNum, LabExamId, RefNum, EmployeeCode, "
                "SampleSubmitted,"
                " Verified) select RequestNum, HospNum, ExamCode, RefNum, 'MT-0101', RequestDate, 1"
                " from tbLabRequest where RequestNum like 'G-%';"
                "insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate) "
                "select RequestNum, ExamCode, '5.4', 'mmol/L', RequestDate from tbLabRequest "
                "where RequestNum like 'G-%';"
                "insert into Inventory.tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate, "
                "DocNum) "
                "select 'L' || RequestNum, 'RG-GLU', -1, 'LAB-CHEM', RequestDate, 'MRG-GLU' from "
                "tbLabRequest "
                "where RequestNum like 'G-%';"
                // The bench's patient: a chemistry panel to open, one to save again and again, and fresh
                // ones.
                "insert into Patient_Data.tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
                "values ('GB-PAT', 'Bench', 'Patient', 'F', '1980-02-29 00:00:00');"
                "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) values "
                "('GB-OPEN', 'GB-PAT', 'CHEM', 'CS-GB', '2024-01-05 08:00:00'),"
                "('GB-SAVED', 'GB-PAT', 'CHEM', 'CS-GB2', '2024-01-05 08:00:00');" +
                QString("with recursive n(i) as (select 0 union all select i + 1 from n where i < %1) "
                        "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
                        "select printf('GB-S%05d', i), 'GB-PAT', 'CHEM', printf('CS-GB-S%05d', i), "
                        "'2024-01-05 08:00:00' from n;")
                    .arg(SaveRequests));
        // After a bulk load the statistics are gathered again, as connections do once a table grew.
        server::updateStatistics(folder());
        std::fprintf(stderr, "server of %d requests built in %.1f s\n", n, clock.elapsed() / 1000.0);
    }
};

std::map<int, std::unique_ptr<Server>>& servers() {
    static std::map<int, std::unique_ptr<Server>> s;
    return s;
}

// The bench's user: a window shown modally gets the step the benchmark set, then is closed; a
// message box is reported and answered with its first button.
class BenchUser : public ui::Interaction {
public:
    std::function<void(ui::Form&)> step;
    int messageBox(const ui::MessageBox& box) override {
        std::fprintf(stderr, "message box: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
        return 1;
    }
    void showModal(ui::Form& form) override {
        if (step) step(form);
        form.Unload();
        QCoreApplication::processEvents();
    }
    void setPointer(QWidget&, int) override {}
    void beep() override {}
};

BenchUser& user() {
    static BenchUser u;
    return u;
}

// The host's side, on one server at a time.
struct Host {
    int size = 0;
    host::Pelloc pelloc;
};

// size 0: the host as it stands.
Host& hostOn(int size) {
    static Host h;
    if (size && h.size != size) {
        h.pelloc.release();
        const Server& s = *servers().at(size);
        core::Session::renew();
        host::useHome(s.home());
        host::writeConnectionSettings(s.folder());
        host::registerComponents();
        h.size = size;
    }
    return h;
}

void releaseHost() {
    Host& h = hostOn(0);
    h.pelloc.release();
}

// A technologist entering a new result, or (editing) opening a saved one.
host::UserSettings technologist(bool editing) {
    return {"MT-0101", "Maria Dela Cruz", false, editing, false, 0};
}

void show(Host& h, const QString& request, bool editing, std::function<void(ui::Form&)> step = {}) {
    user().step = std::move(step);
    h.pelloc.show(request, 0, technologist(editing));
    user().step = {};
}

ado::Connection& connectionTo(int size) {
    static std::map<int, ado::Connection> cns;
    ado::Connection& cn = cns[size];
    if (cn.State() == ado::adStateClosed) cn.Open(servers().at(size)->connectionString());
    return cn;
}

int64_t drain(ado::Recordset rs) {
    int64_t cells = 0;
    for (; !rs.Eof(); rs.MoveNext())
        for (int c = 0; c < rs.Fields().Count(); ++c) {
            benchmark::DoNotOptimize(rs.Fields(c).Value());
            ++cells;
        }
    return cells;
}

ado::Recordset call(ado::Connection& cn, const QString& procedure, const QList<com::Variant>& args) {
    ado::Command cmd;
    cmd.setActiveConnection(cn);
    cmd.setCommandText(procedure);
    cmd.setCommandType(ado::adCmdStoredProc);
    for (const com::Variant& a : args) cmd.Parameters().Add(a);
    return cmd.Execute();
}

// ---- The benchmarks: each one's size is its argument ----------------------------------------

void Lookup(benchmark::State& state, int size) {
    ado::Connection& cn = connectionTo(size);
    int64_t i = 0;
    for (auto _ : state) {
        const QString request = QString::asprintf("G-%07d", int(1 + (i++ * 7919) % size));
        benchmark::DoNotOptimize(drain(call(cn, "Lab_Get_PatientInformation", {request})));
    }
}

void Open(benchmark::State& state, int size) {
    Host& h = hostOn(size);
    show(h, "GB-OPEN", false);
    for (auto _ : state) show(h, "GB-OPEN", false);
}

std::map<int, int> nextSave;

// Only the save is timed: the window is opened for a fresh request and its Save pressed.
void Save(benchmark::State& state, int size) {
    Host& h = hostOn(size);
    for (auto _ : state) {
        if (nextSave[size] >= SaveRequests) {
            state.SkipWithError("out of fresh requests");
            break;
        }
        state.PauseTiming();
        show(h, saveRequest(nextSave[size]++), false, [&](ui::Form& form) {
            auto& w = dynamic_cast<core::SavingWindow&>(form);
            state.ResumeTiming();
            w.save();
            w.afterPress();
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
}

void ReagentPick(benchmark::State& state, int size) {
    ado::Connection& cn = connectionTo(size);
    for (auto _ : state)
        benchmark::DoNotOptimize(drain(call(cn, "Lab_Inv_RetrieveReagent_PerExam",
                                            {QString("4"), QString("CS-GB"), QString(), QString("RG-GLU")})));
}

void Reopen(benchmark::State& state, int size) {
    Host& h = hostOn(size);
    static std::map<int, bool> saved;
    if (!saved[h.size]) {
        show(h, "GB-SAVED", false, [](ui::Form& form) { dynamic_cast<core::SavingWindow&>(form).save(); });
        saved[h.size] = true;
    }
    for (auto _ : state) show(h, "GB-SAVED", true);
}

// The demo host's window made, its request list read and the component created, up to its first paint.
void HostStart(benchmark::State& state, int size) {
    hostOn(size).pelloc.release();  // one component object at a time
    const Server& s = *servers().at(size);
    for (auto _ : state) {
        host::HostWindow window(s.folder(), true);
        window.show();
        window.start();
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.requests().rowCount());
    }
}

constexpr int Small = 1000, Large = 1000000;

void registerBoth(const char* name, void (*fn)(benchmark::State&, int), benchmark::TimeUnit unit) {
    for (const auto& [size, label] : {std::pair{Small, "1k"}, std::pair{Large, "1M"}})
        benchmark::RegisterBenchmark((std::string(name) + "/" + label).c_str(), [fn, size = size](
                                                                                    benchmark::State& st) {
            fn(st, size);
        })->Unit(unit);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ui::Interaction::install(&user());
    for (const int size : {Small, Large}) servers()[size] = std::make_unique<Server>(size);
    registerBoth("Lookup", &Lookup, benchmark::kMicrosecond);
    registerBoth("Open", &Open, benchmark::kMillisecond);
    registerBoth("Save", &Save, benchmark::kMillisecond);
    registerBoth("ReagentPick", &ReagentPick, benchmark::kMicrosecond);
    registerBoth("Reopen", &Reopen, benchmark::kMillisecond);
    registerBoth("HostStart", &HostStart, benchmark::kMillisecond);
    benchsupport::RatioReporter reporter("1M", "1k");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    releaseHost();
    ui::Interaction::install(nullptr);
    return 0;
}
