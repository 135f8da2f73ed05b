// The database layer's cost beside the same work done with the raw SQLite API, on one server
// holding 100k requests: a stored-procedure call, a save-sized transaction (logbook row, 20
// result rows, a stock card line) and a look-up by request number. The layer's side goes
// through ado::Connection and ado::Command as the component does; the raw side prepares the
// same statements once and steps them. Prints layer/raw ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "BenchSupport.h"
#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Server.h"

namespace {

// Serves both as the number of rows inserted and as the modulus in requestNum, so each number
// generated there exists in the table.
constexpr int Requests = 100000;
const QString sourceServer = QStringLiteral(QUILLET_SOURCE_DIR "/server");

using benchsupport::readText;

struct Server {
    QTemporaryDir dir;
    QString folder() const { return dir.path() + "/server"; }
    // The user and password must agree with the login added in the constructor.
    QString connectionString() const {
        return "Provider=SQLOLEDB.8;User ID=bench;Password =Bench-2024;Persist Security Info=False;"
               "Initial Catalog=LABORATORY;Data Source=" +
               folder();
    }
    // The recursive query counts i from 1 to Requests and picks an examination by i modulo their
    // number, with k starting at 0 to match. For i = 7 the row gets RequestNum B-000007, HospNum
    // 000103 (101 + 7 % 5) and RefNum CS-B000002 (7 / 3 in whole numbers), so up to three requests
    // share a RefNum.
    Server() {
        namespace server = ado::server;
        server::createFromSources(folder(), sourceServer, true);
        server::addLogin(folder(), "bench", "Bench-2024");
        // 100k more requests over the demo's examinations and patients.
        server::runScript(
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
    // Built on the first call and shared by all benchmarks. main makes that call before running
    // them, which keeps the build out of the timings.
    static Server s;
    return s;
}

ado::Connection open() {
    ado::Connection cn;
    cn.Open(server().connectionString());
    return cn;
}

// Reads every field of every row, as a window reading a recordset does.
int64_t drain(ado::Recordset rs) {
    int64_t cells = 0;
    // A recordset that is not open has no fields or rows to walk, so it counts as no cells.
    if (rs.State() != ado::adStateOpen) return cells;
    const int n = rs.Fields().Count();
    for (; !rs.Eof(); rs.MoveNext())
        for (int c = 0; c < n; ++c) {
            // Keeps the compiler from dropping a read whose value is otherwise unused.
            benchmark::DoNotOptimize(rs.Fields(c).Value());
            ++cells;
        }
    return cells;
}

// The server's collation, kept here so the raw side depends on nothing of the layer: trailing
// blanks ignored, ASCII case folded.
int collate(void*, int la, const void* a, int lb, const void* b) {
    // Bytes are compared as unsigned, so those above 127 sort after ASCII.
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    while (la > 0 && x[la - 1] == ' ') --la;
    while (lb > 0 && y[lb - 1] == ' ') --lb;
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : int(c); };
    for (int i = 0; i < la && i < lb; ++i)
        if (const int d = fold(x[i]) - fold(y[i])) return d;
    // Reached when one text is a prefix of the other, and the shorter sorts first. "ab" against
    // "abc" gives -1, and "Abc  " against "abc" gives 0 because the blanks are already cut.
    return la - lb;
}

// 7919 shares no factor with 100000, so the sequence visits each request once before it repeats,
// in scattered order: i = 0 gives B-000001, 1 gives B-007920 and 13 gives B-002948.
QString requestNum(int64_t i) { return QString::asprintf("B-%06d", int(1 + (i * 7919) % Requests)); }

// The raw side: one handle with the same attachments, collation and storage settings.
struct Raw {
    sqlite3* db = nullptr;
    Raw() {
        const QDir dir(server().folder());
        // Without the create flag a missing database file is an error and not a new empty
        // database.
        sqlite3_open_v2(dir.filePath("LABORATORY.db").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        // Waits up to ten seconds for another connection's lock before reporting the database as
        // busy.
        sqlite3_busy_timeout(db, 10000);
        // SQLite finds collations by name on each handle, so this has to be registered before
        // preparing a statement that uses SQLSERVER.
        sqlite3_create_collation_v2(db, "SQLSERVER", SQLITE_UTF8, nullptr, collate, nullptr);
        // The attached names are the ones statements use as prefixes, such as
        // Inventory.tbStockCard. The synchronous setting belongs to each database separately, so
        // it is set by name here and for the main database below.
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
    // The caller owns the statement and finalizes it. A failure is printed and leaves the result
    // null. The persistent flag tells SQLite that the statement will be kept and reused many
    // times.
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
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is gone when
        // this returns. Parameter indices start at 1.
        sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    // Steps a statement to its end, reading every column of every row as the layer does.
    static int64_t drain(sqlite3_stmt* st) {
        int64_t cells = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
                // NULL cells are counted but not read; other values are fetched as text, which
                // converts numbers.
                if (sqlite3_column_type(st, c) != SQLITE_NULL)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                ++cells;
            }
        }
        // Makes the statement ready to be bound and stepped again. Reset does not clear the
        // bindings, so callers bind each parameter anew on every pass.
        sqlite3_reset(st);
        return cells;
    }
};

// A procedure's body: the SQLite statements after its "as" line.
QString procedureBody(const QString& name) {
    const QString src = readText(sourceServer + "/procedures/" + name + ".sql");
    // The 4 skips the newline, the two letters and the second newline. The source must therefore
    // have a lower-case "as" alone on its line, with plain newline endings.
    return src.mid(src.indexOf("\nas\n") + 4);
}

void ProcedureLayer(benchmark::State& state) {
    // Opened outside the loop, so connecting is not timed. The command and its parameter are built
    // anew on each iteration.
    ado::Connection cn = open();
    int64_t i = 0;
    for (auto _ : state) {
        ado::Command cmd;
        cmd.setActiveConnection(cn);
        cmd.setCommandText("Lab_Get_PatientInformation");
        cmd.setCommandType(ado::adCmdStoredProc);
        cmd.Parameters().Append(ado::Command::CreateParameter("@RequestNum", ado::adVarChar,
                                                              ado::adParamInput, 20, requestNum(i++)));
        benchmark::DoNotOptimize(drain(cmd.Execute()));
    }
}

void ProcedureRaw(benchmark::State& state) {
    Raw raw;
    sqlite3_stmt* st = raw.prepare(procedureBody("Lab_Get_PatientInformation"));
    // Both sides start at 0 and so ask for the same sequence of requests.
    int64_t i = 0;
    for (auto _ : state) {
        // Outside a transaction a savepoint opens one, and releasing it commits, so each raw call
        // also pays for a transaction frame.
        sqlite3_exec(raw.db, "savepoint proc", nullptr, nullptr, nullptr);
        Raw::text(st, 1, requestNum(i++));
        benchmark::DoNotOptimize(Raw::drain(st));
        sqlite3_exec(raw.db, "release proc", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
}

// Both sides share these texts, so they run the same inserts. The order of the placeholders is the
// order of the values in SaveLayer and of the bindings in SaveRaw.
const char* const logbookSql =
    "insert into tbLabLogbook (RequestNum, HospNum, LabExamId, RefNum, EmployeeCode, "
    "SampleSubmitted, LRADate, AccessionNum) values (?, ?, ?, ?, ?, ?, ?, ?)";
const char* const resultSql =
    "insert into tbLabResultNValues (RequestNum, ItemId, strResult, Unit, ResultDate) "
    "values (?, ?, ?, ?, ?)";
const char* const stockSql =
    "insert into Inventory..tbStockCard (RefNum, ItemCode, Quantity, LocationID, TranDate) "
    "values (?, ?, ?, ?, ?)";

// Saves use new request numbers across every run of the benchmark.
int64_t saveCounter = 0;

void SaveLayer(benchmark::State& state) {
    ado::Connection cn = open();
    for (auto _ : state) {
        const QString req = QString::asprintf("SL-%08lld", (long long)saveCounter++);
        // One transaction covers all 22 inserts, in LABORATORY and Inventory, so an iteration pays
        // for a single commit.
        cn.BeginTrans();
        cn.Execute(logbookSql, {req, "000101", "FBS", "CS-1", "E-1", "2024-01-05 14:00:00",
                                "2024-01-05 15:20:00", "S-1"});
        for (int r = 0; r < 20; ++r)
            cn.Execute(resultSql, {req, QString::number(r), "5.4", "mmol/L", "2024-01-05 16:45:00"});
        cn.Execute(stockSql, {"L" + req, "RG-GLU", -1.0, "LAB-CHEM", "2024-01-05 16:45:00"});
        cn.CommitTrans();
    }
}

void SaveRaw(benchmark::State& state) {
    Raw raw;
    sqlite3_stmt* logbook = raw.prepare(logbookSql);
    sqlite3_stmt* result = raw.prepare(resultSql);
    // SQLite has no empty owner part between database and table, so Inventory..tbStockCard becomes
    // Inventory.tbStockCard.
    sqlite3_stmt* stock = raw.prepare(QString(stockSql).replace("..", "."));
    for (auto _ : state) {
        // The SR- prefix keeps these numbers apart from the SL- ones of the layer's saves in the
        // same tables.
        const QString req = QString::asprintf("SR-%08lld", (long long)saveCounter++);
        // Takes the write lock at once and not at the first insert.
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
        // Bound as a number, like the -1.0 that the layer's side passes.
        sqlite3_bind_double(stock, 3, -1.0);
        Raw::text(stock, 4, "LAB-CHEM");
        Raw::text(stock, 5, "2024-01-05 16:45:00");
        Raw::drain(stock);
        sqlite3_exec(raw.db, "commit", nullptr, nullptr, nullptr);
    }
    // The statements are finalized before raw goes out of scope and closes the handle they belong
    // to.
    for (sqlite3_stmt* st : {logbook, result, stock}) sqlite3_finalize(st);
}

const char* const lookupSql =
    "select RequestNum, HospNum, ExamCode, RefNum, RequestDate from tbLabRequest "
    "where RequestNum = ?";

void LookupLayer(benchmark::State& state) {
    ado::Connection cn = open();
    int64_t i = 0;
    // The layer gets the SQL text on each call, while the raw side below only rebinds a statement
    // prepared once.
    for (auto _ : state) benchmark::DoNotOptimize(drain(cn.Execute(lookupSql, {requestNum(i++)})));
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

// The parts after the slash are the two names main gives to the ratio reporter, so they have to
// change together.
BENCHMARK(ProcedureLayer)->Name("Procedure/layer");
BENCHMARK(ProcedureRaw)->Name("Procedure/raw");
BENCHMARK(SaveLayer)->Name("Save/layer");
BENCHMARK(SaveRaw)->Name("Save/raw");
BENCHMARK(LookupLayer)->Name("Lookup/layer");
BENCHMARK(LookupRaw)->Name("Lookup/raw");

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    server();
    benchsupport::RatioReporter reporter("layer", "raw");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
