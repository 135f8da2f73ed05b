#pragma once
// The world of the clinical microscopy windows' tests: the result window fixture with the pick
// lists of the finding fields, a saved result in the shared result table, and the texts, pickers
// and lists of a window.
#include "core/FieldMap.h"
#include "core/SaveDateTime.h"
#include "platform/controls/DTPicker.h"
#include "suite/combo2002.h"
#include "support/ResultWindowFixture.h"

namespace microscopytest {

class MicroscopyTest : public testsupport::ResultWindowTest {
protected:
    // Two usual findings and one further one for each of the list's first `keys` fields:
    // "<list> <key> a", "<list> <key> b" (mode 0) and "<list> <key> c" (mode 1).
    void seedPickLists(const QString& list, int keys) {
        for (int k = 0; k < keys; ++k) {
            int order = 0;
            for (const char* v : {"a", "b", "c"})
                lab.exec(
                    "insert into tbLabPickListValues (ListName, ListKey, Mode, SortOrder, Value) values (?, "
                    "?, ?, ?, ?)",
                    {list, QString::number(k), QString(v) == "c" ? "1" : "0", ++order,
                     QString("%1 %2 %3").arg(list).arg(k).arg(v)});
        }
    }

    // A saved result: the named results and header columns as given (the rest NULL).
    void seedResult(const QString& request, const QMap<QString, QString>& results,
                    const QMap<QString, QString>& header) {
        QStringList columns{"RequestNum"}, marks{"?"};
        QList<com::Variant> values{request};
        for (auto it = results.begin(); it != results.end(); ++it) {
            columns << it.key();
            marks << "?";
            values << it.value();
        }
        lab.exec(QString("insert into tbLabResultHcodes (%1) values (%2)")
                     .arg(columns.join(", "), marks.join(", ")),
                 values);
        columns = {"RequestNum"};
        marks = {"?"};
        values = {request};
        for (auto it = header.begin(); it != header.end(); ++it) {
            columns << it.key();
            marks << "?";
            values << it.value();
        }
        lab.exec(QString("insert into tbLabResultHeader (%1) values (%2)")
                     .arg(columns.join(", "), marks.join(", ")),
                 values);
    }

    // Types the sample number and leaves it with Enter (the check then hands the focus on).
    static void enterSampleNumber(ui::Form& w, User& u, const QString& number) {
        u.type(w.control("txtAccNum"), number);
        u.key(w.control("txtAccNum"), Qt::Key_Return);
    }
    static QString text(ui::Form& w, const QString& name) { return core::controlText(w, name); }
    static QStringList items(ui::Form& w, const QString& combo) {
        auto& c = w.control<suite::combo2002>(combo);
        QStringList out;
        for (int i = 0; i < c.ListCount(); ++i) out << c.List(i);
        return out;
    }
    static vb::Date pair(ui::Form& w, const QString& date, const QString& time) {
        return core::pickerPairValue(w, date, time);
    }
    static QString when(const char* iso) {
        return core::saveDateTimeText(vb::Date::fromQDateTime(QDateTime::fromString(iso, Qt::ISODate)));
    }
};

}  // namespace microscopytest
