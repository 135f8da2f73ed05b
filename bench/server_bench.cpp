// The database layer's cost beside the same work done with the raw SQLite API, on one server
// holding 100k requests: a stored-procedure call, a save-sized transaction (logbook row, 20
// result rows, a stock card line) and a look-up by request number. Prints layer/raw ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

#include "server/tool/LocalServer.h"

namespace {

constexpr int Requests = 100000;
const QString sourceServer = QStringLiteral(QUILLET_SOURCE_DIR "/server");

struct Server {
    QTemporaryDir dir;
    QString folder() const { return dir.path() + "/server"; }
    Server() {
        localserver::create(folder());
        for (const QString& db : localserver::databaseNames())
            localserver::runScript(folder(), db,
                                   localserver::readText(sourceServer + "/schema/" + db + ".sql"));
        const QDir procs(sourceServer + "/procedures");
        for (const QString& f : procs.entryList({"*.sql"}, QDir::Files))
            localserver::addProcedure(folder(), localserver::readText(procs.filePath(f)));
        for (const char* db : {"Patient_Data", "BUILD_FILE", "LABORATORY"})
            localserver::runScript(folder(), db,
                                   localserver::readText(sourceServer + "/demo/" + db + ".sql"));
        // 100k more requests over the demo's examinations and patients.
        localserver::runScript(
            folder(), "LABORATORY",
            QString("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                    "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
                    "select printf('B-%06d', i), printf('%06d', 101 + i % 5), "
                    "e.Code, printf('CS-B%06d', i / 3), '2024-05-06 08:00:00' from n "
                    "join (select row_number() over (order by Code) - 1 as k, Code "
                    "from tbLabExam) e on e.k = n.i % (select count(*) from tbLabExam)")
                .arg(Requests));
    }
};

Server& server() {
    static Server s;
    return s;
}

QString requestNum(int64_t i) { return QString::asprintf("B-%06d", int(1 + (i * 7919) % Requests)); }

// The raw side: one handle with the same attachments, collation and storage settings.
struct Raw {
    sqlite3* db = nullptr;
    Raw() {
        const QDir dir(server().folder());
        sqlite3_open_v2(dir.filePath("LABORATORY.db").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        sqlite3_busy_timeout(db, 10000);
        sqlite3_create_collation_v2(db, "SQLSERVER", SQLITE_UTF8, nullptr, localserver::collate, nullptr);
        for (const char* name : {"Patient_Data", "BUILD_FILE", "Inventory"}) {
            const QByteArray sql =
                QString("attach '%1' as %2; pragma %2.journal_mode=DELETE; pragma %2.synchronous=FULL")
                    .arg(dir.filePath(QString(name) + ".db"), name)
                    .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "pragma journal_mode=DELETE; pragma synchronous=FULL", nullptr, nullptr, nullptr);
    }
    ~Raw() { sqlite3_close_v2(db); }
    sqlite3_stmt* prepare(const QString& sql) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(db, text.constData(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
            SQLITE_OK)
            std::fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(db));
        return st;
    }
    static void text(sqlite3_stmt* st, int i, const QString& s) {
        const QByteArray b = s.toUtf8();
        sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // Steps a statement to its end, reading every column of every row as the layer does.
    static int64_t drain(sqlite3_stmt* st) {
        int64_t cells = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
                if (sqlite3_column_type(st, c) != SQLITE_NULL)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                ++cells;
            }
        }
        sqlite3_reset(st);
        return cells;
    }
};

QString procedureBody(const QString& name) {
    const QString src = localserver::readText(sourceServer + "/procedures/" + name + ".sql");
    return localserver::dialect(src.mid(src.indexOf("\nas\n") + 4));
}

void ProcedureLayer(benchmark::State& state) {
    localserver::Connection c(server().folder());
    int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(c.call("Lab_Get_PatientInformation", {com::Variant(requestNum(i++))}));
}

void ProcedureRaw(benchmark::State& state) {
    Raw raw;
    sqlite3_stmt* st = raw.prepare(procedureBody("Lab_Get_PatientInformation"));
    int64_t i = 0;
    for (auto _ : state) {
        sqlite3_exec(raw.db, "savepoint proc", nullptr, nullptr, nullptr);
        Raw::text(st, 1, requestNum(i++));
        benchmark::DoNotOptimize(Raw::drain(st));
        sqlite3_exec(raw.db, "release proc", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
}

const char* const logbookSql =
    "insert into tbLabLogbook (RequestNum, HospNum, LabExamId, RefNum, EmployeeCode, "
    "SampleSubmitted, LRADate, AccessionNum) values (?, ?, ?, ?, ?, ?, ?, ?)";
const char* const resultSql =
    "insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate) "
    "values (?, ?, ?, ?, ?)";
const char* const stockSql =
    "insert into Inventory.tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate) "
    "values (?, ?, ?, ?, ?)";

// Saves use new request numbers across every run of the benchmark.
int64_t saveCounter = 0;

void SaveLayer(benchmark::State& state) {
    localserver::Connection c(server().folder());
    for (auto _ : state) {
        const QString req = QString::asprintf("SL-%08lld", (long long)saveCounter++);
        c.begin();
        c.exec(logbookSql,
               {req, "000101", "FBS", "CS-1", "E-1", "2024-01-05 14:00:00", "2024-01-05 15:20:00", "S-1"});
        for (int r = 0; r < 20; ++r)
            c.exec(resultSql, {req, QString::number(r), "5.4", "mmol/L", "2024-01-05 16:45:00"});
        c.exec(stockSql, {"L" + req, "RG-GLU", -1.0, "LAB-CHEM", "2024-01-05 16:45:00"});
        c.commit();
    }
}

void SaveRaw(benchmark::State& state) {
    Raw raw;
    sqlite3_stmt* logbook = raw.prepare(logbookSql);
    sqlite3_stmt* result = raw.prepare(resultSql);
    sqlite3_stmt* stock = raw.prepare(stockSql);
    for (auto _ : state) {
        const QString req = QString::asprintf("SR-%08lld", (long long)saveCounter++);
        sqlite3_exec(raw.db, "begin immediate", nullptr, nullptr, nullptr);
        const QString lb[] = {
            req, "000101", "FBS", "CS-1", "E-1", "2024-01-05 14:00:00", "2024-01-05 15:20:00", "S-1"};
        for (int k = 0; k < 8; ++k) Raw::text(logbook, k + 1, lb[k]);
        Raw::drain(logbook);
        for (int r = 0; r < 20; ++r) {
            const QString rv[] = {req, QString::number(r), "5.4", "mmol/L", "2024-01-05 16:45:00"};
            for (int k = 0; k < 5; ++k) Raw::text(result, k + 1, rv[k]);
            Raw::drain(result);
        }
        Raw::text(stock, 1, "L" + req);
        Raw::text(stock, 2, "RG-GLU");
        sqlite3_bind_double(stock, 3, -1.0);
        Raw::text(stock, 4, "LAB-CHEM");
        Raw::text(stock, 5, "2024-01-05 16:45:00");
        Raw::drain(stock);
        sqlite3_exec(raw.db, "commit", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* st : {logbook, result, stock}) sqlite3_finalize(st);
}

const char* const lookupSql =
    "select RequestNum, HospNum, ExamCode, RefNum, RequestDate from tbLabRequest "
    "where RequestNum = ?";

void LookupLayer(benchmark::State& state) {
    localserver::Connection c(server().folder());
    int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(c.query(lookupSql, {com::Variant(requestNum(i++))}));
}

void LookupRaw(benchmark::State& state) {
    Raw raw;
    sqlite3_stmt* st = raw.prepare(lookupSql);
    int64_t i = 0;
    for (auto _ : state) {
        Raw::text(st, 1, requestNum(i++));
        benchmark::DoNotOptimize(Raw::drain(st));
    }
    sqlite3_finalize(st);
}

BENCHMARK(ProcedureLayer)->Name("Procedure/layer");
BENCHMARK(ProcedureRaw)->Name("Procedure/raw");
BENCHMARK(SaveLayer)->Name("Save/layer");
BENCHMARK(SaveRaw)->Name("Save/raw");
BENCHMARK(LookupLayer)->Name("Lookup/layer");
BENCHMARK(LookupRaw)->Name("Lookup/raw");

// Prints each benchmark's layer/raw ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, layer] : times_) {
            const auto slash = name.find("/layer");
            if (slash == std::string::npos) continue;
            const auto raw = times_.find(name.substr(0, slash) + "/raw");
            if (raw != times_.end() && raw->second > 0)
                std::printf("%-10s layer/raw = %.2f\n", name.substr(0, slash).c_str(), layer / raw->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    server();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
