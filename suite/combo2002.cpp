#include "suite/combo2002.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/vb/Error.h"

namespace suite {

namespace {

// F5 in the combo's text raises Reload. Its keys reach the window's KeyDown through the runtime,
// once, as any control's do.
class KeyWatcher : public QObject {
public:
    KeyWatcher(combo2002& combo, QObject* parent) : QObject(parent), combo_(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F5 && combo_.Reload) {
                combo_.form().runGuarded(combo_.Reload);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    combo2002& combo_;
};

}  // namespace

std::unique_ptr<ui::Control> makeCombo2002(QWidget* parent, const ui::Props& props) {
    (void)props;
    return std::make_unique<combo2002>(parent);
}

combo2002::combo2002(QWidget* parent) : ComboBox(parent, 0) {
    auto* watcher = new KeyWatcher(*this, combo());
    combo()->installEventFilter(watcher);
    if (combo()->lineEdit()) combo()->lineEdit()->installEventFilter(watcher);
}

combo2002::~combo2002() = default;

namespace {

// The last connection a list opened stays open for the next one with the same connection string,
// as the provider's pool keeps it: a window loads its lists on load and again on each reload.
ado::Connection pooledConnection(const QString& connectionString) {
    static QString pooledString;
    static ado::Connection pooled;
    if (pooledString == connectionString && pooled.State() == ado::adStateOpen) return pooled;
    ado::Connection cn;
    cn.Open(connectionString);
    pooledString = connectionString;
    pooled = cn;
    return cn;
}

}  // namespace

void combo2002::Connect(QString& ConnectionString, QString& Database) {
    (void)Database;  // the connection string names the initial catalog
    cn_ = std::make_unique<ado::Connection>(pooledConnection(ConnectionString));
}

void combo2002::LoadList(QString& Procedure, QString& Mode, QString& Key) {
    fill(Procedure, Mode, Key, true);
}

void combo2002::AppendList(QString& Procedure, QString& Mode, QString& Key) {
    fill(Procedure, Mode, Key, false);
}

// The text shown stays as it is while the list is rebuilt.
void combo2002::fill(const QString& procedure, const QString& mode, const QString& key, bool replace) {
    if (!cn_) vb::raise(vb::errObjectNotSet, QStringLiteral("The list has no connection."));
    ado::Command cmd;
    cmd.setActiveConnection(*cn_);
    cmd.setCommandText(procedure);
    cmd.setCommandType(ado::adCmdStoredProc);
    cmd.Parameters().Add(com::Variant(mode));
    cmd.Parameters().Add(com::Variant(key));
    ado::Recordset rs = cmd.Execute();
    const QString text = Text();
    if (replace) Clear();
    if (rs.State() == ado::adStateOpen) {
        while (!rs.Eof()) {
            AddItem(rs.Fields(0).Value().toText());
            rs.MoveNext();
        }
        rs.Close();
    }
    setText(text);
}

}  // namespace suite
