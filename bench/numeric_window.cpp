// The numeric result window's cost beside a bare Qt dialog doing the same work, on a server
// holding a 40-examination profile request. The window's side runs its Form_Load and
// Fill_Results (open) and then its save; the bare side builds plain Qt widgets from the same
// design table and runs the statements the window sent, recorded once, straight on SQLite: each
// procedure's body with its parameters (converted once, as a program holding its values would
// have them) bound by name, inside a savepoint. Both sides make a new window for every request, as
// Show_Pelloc does. Prints window/bare ratios.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "BenchSupport.h"
#include "core/ConnSettings.h"
#include "core/Loaders.h"
#include "core/Session.h"
#include "platform/ado/Server.h"
#include "platform/ado/Trace.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Runtime.h"
#include "windows/numeric/frmWithNormalValues.h"

namespace {

constexpr int ProfileSize = 40;
constexpr int SaveRequests = 4000;  // fresh requests for the saves, more than any run uses
const QString sourceServer = QStringLiteral(QUILLET_SOURCE_DIR "/server");
const QString openRequest = QStringLiteral("NB-OPEN");

using benchsupport::readText;

QString saveRequest(int i) { return QString::asprintf("NB-%05d", i); }

// The server: schema, procedures and demo data, a profile of 40 examinations with SI factors,
// a request for it that is only opened, and fresh ones that are opened and saved.
struct Server {
    QTemporaryDir dir;
    QString folder() const { return dir.path() + "/server"; }
    QString connectionString() const {
        return "Provider=SQLOLEDB.8;User ID=bench;Password =Bench-2024;Persist Security Info=False;"
               "Initial Catalog=LABORATORY;Data Source=" +
               folder();
    }
    Server() {
        namespace server = ado::server;
        server::createFromSources(folder(), sourceServer, true);
        server::addLogin(folder(), "bench", "Bench-2024");
        // The per-user store's connection settings, which the window's pick-list combo reads.
        ui::setSettingsFolder(dir.path() + "/settings");
        QSettings store(ui::settingsFile(core::kSettingsApp), QSettings::IniFormat);
        for (const auto& [key, value] : {std::pair<QString, QString>{"User", "bench"},
                                         {"Password", "Bench-2024"},
                                         {"Server", folder()},
                                         {"Database", "LABORATORY"}})
            store.setValue(core::kSettingsSection + "/" + key, value);
        store.sync();
        server::runScript(folder(), "Patient_Data",
                          "insert or ignore into tbPatient (HospNum, LastName, FirstName, Sex, BirthDate) "
                          "values ('NB-1', 'Bench', 'Patient', 'F', '1980-02-29 00:00:00')");
        server::runScript(
            folder(), "LABORATORY",
            QString("insert or ignore into tbLabSection (SectionID, LabSection) values ('CHE', 'Chemistry');"
                    "insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType) "
                    "values ('NBP', 'Bench Profile', 'CHE', 'P', '1');"
                    "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                    "insert into tbLabExam (Code, ExamName, SectionID, FormType, ValueType, SupExamID, "
                    "Operator) select 'NB' || substr('0' || i, -2), 'Bench Exam ' || substr('0' || i, -2), "
                    "'CHE', '1', '1', "
                    "'NBP', '*' from n;"
                    "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                    "insert into tbLabExamNValues (Code, sNValue, sUnit, CNValue, CUnit, Factor) "
                    "select 'NB' || substr('0' || i, -2), '1 - 9', 'mmol/L', '10 - 90', 'mg/dL', '18' from n;"
                    "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
                    "values ('%2', 'NB-1', 'NBP', 'CS-NB', '2024-01-05 08:00:00');"
                    "with recursive n(i) as (select 0 union all select i + 1 from n where i < %3) "
                    "insert into tbLabRequest (RequestNum, HospNum, ExamCode, RefNum, RequestDate) "
                    "select 'NB-' || substr('0000' || i, -5), 'NB-1', 'NBP', 'CS-NB', '2024-01-05 08:00:00' "
                    "from n")
                .arg(ProfileSize)
                .arg(openRequest)
                .arg(SaveRequests));
    }
};

Server& server() {
    static Server s;
    return s;
}

// A message box would wait for a user: the benchmark reports it and goes on.
class NoUser : public ui::Interaction {
public:
    int messageBox(const ui::MessageBox& box) override {
        std::fprintf(stderr, "unexpected message box: %s: %s\n", qPrintable(box.title), qPrintable(box.text));
        return 1;
    }
    void showModal(ui::Form&) override {}
    void setPointer(QWidget&, int) override {}
    void beep() override {}
};

// The window's session on the server, a technologist signed in.
core::Session& session() {
    static core::Session* s = [] {
        core::Session& fresh = core::Session::renew();
        fresh.connection().Open(server().connectionString());
        fresh.HostSettings.EmployeeCode = "MT-0101";
        fresh.HostSettings.EmployeeName = "Maria Dela Cruz";
        return &fresh;
    }();
    return *s;
}

void startRequest(const QString& requestNum) {
    core::Session& s = session();
    s.RequestInfo = {};
    s.ResultHeader = {};
    s.RequestInfo.RequestNum = requestNum;
    QString req = requestNum;
    core::Get_PatientInformation(req);
    core::Get_ReagentInfo(s.RequestInfo.ExamCode2);
}

// The window of the request being worked on: a new one for every request, as Show_Pelloc makes.
std::unique_ptr<numeric::frmWithNormalValues>& current() {
    static std::unique_ptr<numeric::frmWithNormalValues> w;
    return w;
}

numeric::frmWithNormalValues& window() { return *current(); }

// Makes, loads and fills the window for the request, as the host's Show_Pelloc does before the display.
void openWindow(const QString& requestNum) {
    startRequest(requestNum);
    current() = std::make_unique<numeric::frmWithNormalValues>(session());
    window().Load();
    window().Fill_Results();
}

void closeWindow() {
    window().Unload();
    QCoreApplication::processEvents();
    current().reset();
}

// ---- The bare side --------------------------------------------------------------------------

// The server's collation, kept here so the bare side depends on nothing of the layer: trailing
// blanks ignored, ASCII case folded.
int collate(void*, int la, const void* a, int lb, const void* b) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    while (la > 0 && x[la - 1] == ' ') --la;
    while (lb > 0 && y[lb - 1] == ' ') --lb;
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : int(c); };
    for (int i = 0; i < la && i < lb; ++i)
        if (const int d = fold(x[i]) - fold(y[i])) return d;
    return la - lb;
}

// A procedure as the server holds it: its parameters in order (name, datetime or not), the
// statements of its body, and for each statement the place of each parameter in it (0: unused).
struct Procedure {
    std::vector<std::pair<QByteArray, bool>> parameters;
    std::vector<sqlite3_stmt*> statements;
    std::vector<std::vector<int>> places;
};

// A value as it is bound: the text (dates already in the stored form), or null.
struct Value {
    bool null = true;
    QByteArray text;
    bool isRequest = false;  // the recorded request number, replaced at each replay
};

// One statement the window sent, as the trace recorded it, its values converted once.
struct Sent {
    ado::TraceEntry::Kind kind;
    QString text;
    std::vector<Value> values;
};
using Script = std::vector<Sent>;

struct Bare {
    sqlite3* db = nullptr;
    std::map<QString, Procedure> procedures;  // by lower-case name
    QHash<QString, sqlite3_stmt*> adHoc;

    Bare() {
        const QDir dir(server().folder());
        sqlite3_open_v2(dir.filePath("LABORATORY.db").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr);
        sqlite3_busy_timeout(db, 10000);
        sqlite3_create_collation_v2(db, "SQLSERVER", SQLITE_UTF8, nullptr, collate, nullptr);
        for (const char* name : {"Patient_Data", "BUILD_FILE", "Inventory"}) {
            const QByteArray sql =
                QString("attach '%1' as %2; pragma %2.journal_mode=DELETE; pragma %2.synchronous=FULL")
                    .arg(dir.filePath(QString(name) + ".db"), name)
                    .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "pragma journal_mode=DELETE; pragma synchronous=FULL", nullptr, nullptr, nullptr);
    }
    ~Bare() {
        for (auto& [name, p] : procedures)
            for (sqlite3_stmt* st : p.statements) sqlite3_finalize(st);
        for (sqlite3_stmt* st : adHoc) sqlite3_finalize(st);
        sqlite3_close_v2(db);
    }

    std::vector<sqlite3_stmt*> prepareAll(const QByteArray& text) {
        std::vector<sqlite3_stmt*> out;
        const char* tail = text.constData();
        while (tail && *tail) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v3(db, tail, -1, SQLITE_PREPARE_PERSISTENT, &st, &tail) != SQLITE_OK) {
                std::fprintf(stderr, "prepare: %s\n", sqlite3_errmsg(db));
                break;
            }
            if (st) out.push_back(st);
        }
        return out;
    }

    // Reads server/procedures/<name>.sql: the "@name type" lines before "as", then the body.
    Procedure& procedure(const QString& sent) {
        QString name = sent.section('.', -1);
        const QString key = name.toLower();
        if (auto it = procedures.find(key); it != procedures.end()) return it->second;
        QString file;
        for (const QString& f : QDir(sourceServer + "/procedures").entryList({"*.sql"}, QDir::Files))
            if (f.compare(name + ".sql", Qt::CaseInsensitive) == 0) file = f;
        const QString src = readText(sourceServer + "/procedures/" + file);
        const qsizetype as = src.indexOf("\nas\n");
        Procedure p;
        static const QRegularExpression param(R"(^\s*,?\s*(@\w+)\s+(\w+))");
        for (const QString& line : src.left(as).split('\n')) {
            const QRegularExpressionMatch m = param.match(line);
            if (m.hasMatch()) p.parameters.emplace_back(m.captured(1).toUtf8(), m.captured(2) == "datetime");
        }
        p.statements = prepareAll(src.mid(as + 4).toUtf8());
        for (sqlite3_stmt* st : p.statements) {
            std::vector<int> at;
            for (const auto& [param, datetime] : p.parameters)
                at.push_back(sqlite3_bind_parameter_index(st, param.constData()));
            p.places.push_back(std::move(at));
        }
        return procedures.emplace(key, std::move(p)).first->second;
    }

    // The few rewrites the window's own statements need: db..t names, ISNULL.
    sqlite3_stmt* statement(const QString& sent) {
        if (sqlite3_stmt* st = adHoc.value(sent)) return st;
        QString sql = sent;
        sql.replace(QRegularExpression(R"((\w+)\.(dbo)?\.)"), "\\1.");
        sql.replace(QRegularExpression(R"(\blaboratory\.)", QRegularExpression::CaseInsensitiveOption),
                    "main.");
        sql.replace(QRegularExpression(R"(\bisnull\()", QRegularExpression::CaseInsensitiveOption),
                    "ifnull(");
        const std::vector<sqlite3_stmt*> st = prepareAll(sql.toUtf8());
        adHoc.insert(sent, st.empty() ? nullptr : st.front());
        return adHoc.value(sent);
    }

    // The value as the server stores it: a datetime parameter's text in the stored form.
    static Value convert(const com::Variant& v, bool datetime, const QString& recorded) {
        Value out;
        if (v.isNull() || v.isEmpty()) return out;
        QString text = v.toString();
        out.isRequest = text == recorded;
        if (datetime) {
            const QString t = text.trimmed();
            QDateTime d = QDateTime::fromString(t, "MM/dd/yyyy hh:mm AP");
            if (!d.isValid()) d = QDateTime::fromString(t, "M/d/yyyy h:mm:ss AP");
            if (!d.isValid()) d = QDateTime(QDate::fromString(t, "M/d/yyyy"), QTime(0, 0));
            text = d.toString("yyyy-MM-dd HH:mm:ss");
        }
        out.null = false;
        out.text = text.toUtf8();
        return out;
    }

    // Records what the window sent, each value converted once.
    Script record(const QList<ado::TraceEntry>& entries, const QString& recorded) {
        Script script;
        for (const ado::TraceEntry& e : entries) {
            Sent sent{e.kind, e.text, {}};
            if (e.kind == ado::TraceEntry::Kind::Procedure) {
                const Procedure& p = procedure(e.text);
                for (size_t i = 0; i < p.parameters.size() && i < size_t(e.parameters.size()); ++i)
                    sent.values.push_back(
                        convert(e.parameters[qsizetype(i)], p.parameters[i].second, recorded));
            } else if (e.kind == ado::TraceEntry::Kind::Sql) {
                for (const com::Variant& v : e.parameters) sent.values.push_back(convert(v, false, recorded));
            }
            script.push_back(std::move(sent));
        }
        return script;
    }

    static void bind(sqlite3_stmt* st, int i, const Value& v, const QByteArray& requestNum) {
        if (i <= 0) return;
        if (v.null) {
            sqlite3_bind_null(st, i);
            return;
        }
        const QByteArray& text = v.isRequest ? requestNum : v.text;
        sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_STATIC);
    }

    // Steps a statement to its end, reading every column of every row; the rows go to `into`
    // when given.
    static void run(sqlite3_stmt* st, QTableWidget* into = nullptr) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int n = sqlite3_column_count(st);
            int row = -1;
            if (into) {
                row = into->rowCount();
                into->setRowCount(row + 1);
            }
            for (int c = 0; c < n; ++c) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                const QString value = t ? QString::fromUtf8(t) : QString();
                if (into && c < into->columnCount()) into->setItem(row, c, new QTableWidgetItem(value));
                benchmark::DoNotOptimize(value);
            }
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }

    // Replays the script, with the recorded request number replaced by `requestNum`; the rows of
    // the procedure named `fill` go into the grid.
    void replay(const Script& script, const QString& requestNum, const QString& fill = {},
                QTableWidget* grid = nullptr) {
        const QByteArray request = requestNum.toUtf8();
        for (const Sent& e : script) {
            switch (e.kind) {
                case ado::TraceEntry::Kind::BeginTrans:
                    sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
                    break;
                case ado::TraceEntry::Kind::CommitTrans:
                    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
                    break;
                case ado::TraceEntry::Kind::RollbackTrans:
                    sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
                    break;
                case ado::TraceEntry::Kind::Procedure: {
                    Procedure& p = procedure(e.text);
                    sqlite3_exec(db, "savepoint proc", nullptr, nullptr, nullptr);
                    const bool fills = grid && e.text.compare(fill, Qt::CaseInsensitive) == 0;
                    for (size_t s = 0; s < p.statements.size(); ++s) {
                        sqlite3_stmt* st = p.statements[s];
                        for (size_t i = 0; i < e.values.size(); ++i)
                            bind(st, p.places[s][i], e.values[i], request);
                        run(st, fills && s + 1 == p.statements.size() ? grid : nullptr);
                    }
                    sqlite3_exec(db, "release proc", nullptr, nullptr, nullptr);
                    break;
                }
                case ado::TraceEntry::Kind::Sql: {
                    sqlite3_stmt* st = statement(e.text);
                    if (!st) break;
                    for (size_t i = 0; i < e.values.size(); ++i) bind(st, int(i) + 1, e.values[i], request);
                    run(st);
                    break;
                }
            }
        }
    }
};

Bare& bare() {
    static Bare b;
    return b;
}

// What the window sends to open a request and to save it, recorded on the window's own runs.
struct Scripts {
    Script open, save;
};

const Scripts& scripts() {
    static const Scripts s = [] {
        Scripts out;
        QList<ado::TraceEntry> open, save;
        {
            ado::Trace trace;
            openWindow(openRequest);
            open = trace.entries();
        }
        closeWindow();
        const QString saveRecorded = saveRequest(SaveRequests);
        openWindow(saveRecorded);
        {
            ado::Trace trace;
            window().save();
            window().afterPress();
            save = trace.entries();
        }
        closeWindow();
        out.open = bare().record(open, openRequest);
        out.save = bare().record(save, saveRecorded);
        return out;
    }();
    return s;
}

// A bare dialog: one plain Qt widget per entry of the design table, at its place: the widget a
// Qt program would use for the control (a date edit for a date picker, an editable combo box for
// a drop-down combo).
std::unique_ptr<QDialog> bareDialog(QTableWidget*& grid) {
    auto dialog = std::make_unique<QDialog>();
    dialog->resize(1000, 540);
    QHash<QString, QWidget*> containers;
    for (const ui::Entry& e : numeric::frmWithNormalValues::design()) {
        QWidget* parent = containers.value(e.props.container, dialog.get());
        const QString kind = QString::fromLatin1(e.kind->name);
        QWidget* w = nullptr;
        if (kind == "Frame") {
            w = new QFrame(parent);
            containers.insert(e.name, w);
        } else if (kind == "Label") {
            w = new QLabel(e.props.caption, parent);
        } else if (kind.contains("Button")) {
            w = new QPushButton(e.props.caption, parent);
        } else if (kind == "CheckBox") {
            w = new QCheckBox(e.props.caption, parent);
        } else if (kind == "ComboBox") {
            auto* c = new QComboBox(parent);
            c->setEditable(e.props.style != 2);  // a drop-down combo has its edit field
            w = c;
        } else if (kind.contains("combo", Qt::CaseInsensitive)) {
            w = new QComboBox(parent);
        } else if (kind == "DTPicker") {
            auto* d = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
            const QString& f = e.props.format;
            d->setDisplayFormat(f == "time"   ? QStringLiteral("h:mm:ss AP")
                                : f.isEmpty() ? QStringLiteral("M/d/yyyy")
                                              : f);
            w = d;
        } else if (kind == "RichTextBox") {
            w = new QTextEdit(parent);
        } else if (kind == "Pomrail.LabEntry" || kind == "prjTindrel.GridEntry") {
            auto* t = new QTableWidget(parent);
            if (e.name == "grdEntry") grid = t;
            w = t;
        } else {
            w = new QLineEdit(e.props.text, parent);
        }
        w->setObjectName(e.fullName());
        w->setGeometry(e.props.left / 15, e.props.top / 15, e.props.width / 15, e.props.height / 15);
        w->setVisible(e.props.visible);
    }
    grid->setColumnCount(16);
    return dialog;
}

void openBare(const QString& requestNum, std::unique_ptr<QDialog>& dialog) {
    QTableWidget* grid = nullptr;
    dialog = bareDialog(grid);
    bare().replay(scripts().open, requestNum, "Lab_FormMaker_FillReagentValues", grid);
}

// ---- The benchmarks -------------------------------------------------------------------------

void OpenWindow(benchmark::State& state) {
    scripts();
    for (auto _ : state) {
        openWindow(openRequest);
        closeWindow();
    }
}

void OpenBare(benchmark::State& state) {
    scripts();
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog;
        openBare(openRequest, dialog);
        dialog.reset();
        QCoreApplication::processEvents();
    }
}

int nextSave = 0;

void OpenSaveWindow(benchmark::State& state) {
    scripts();
    for (auto _ : state) {
        if (nextSave >= SaveRequests) {
            state.SkipWithError("out of fresh requests");
            break;
        }
        openWindow(saveRequest(nextSave++));
        window().save();
        window().afterPress();
        closeWindow();
    }
}

void OpenSaveBare(benchmark::State& state) {
    const Scripts& s = scripts();
    for (auto _ : state) {
        if (nextSave >= SaveRequests) {
            state.SkipWithError("out of fresh requests");
            break;
        }
        const QString req = saveRequest(nextSave++);
        std::unique_ptr<QDialog> dialog;
        openBare(req, dialog);
        bare().replay(s.save, req);
        dialog.reset();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(OpenWindow)->Name("Open/window")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBare)->Name("Open/bare")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSaveWindow)->Name("OpenSave/window")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSaveBare)->Name("OpenSave/bare")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    NoUser noUser;
    ui::Interaction::install(&noUser);
    scripts();
    benchsupport::RatioReporter reporter("window", "bare");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    ui::Interaction::install(nullptr);
    return 0;
}
