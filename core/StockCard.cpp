/*
 * Posts one stock movement: the 33 parameters become texts, are put into the procedure's order and
 * go out in a single call. The order table alone decides which parameter lands in which argument.
 */
#include "core/StockCard.h"

#include "core/Database.h"
#include "core/Session.h"
#include "platform/vb/Conversion.h"

namespace core {

namespace {

// Numbers go into the statement under United States rules, whatever the workstation's settings.
QString text(double value) { return vb::storedNumber(value); }
QString text(int16_t value) { return QString::number(value); }
QString text(const com::Variant& value) {
    // Numeric variants take the same locale-free route as the double parameters; other types are
    // converted by CStr.
    switch (value.type()) {
        case com::VarType::Integer:
        case com::VarType::Long:
        case com::VarType::Double:
            return vb::storedNumber(value.toDouble());
        default:
            return vb::CStr(value);
    }
}

}  // namespace

const std::vector<int>& stockCardOrder() {
    // Each place from 1 to 33 stands here once. The first argument is p17, the second p1, the
    // sixth p16 and the twenty-ninth p15.
    static const std::vector<int> order{17, 1,  2,  3,  4,  16, 5,  6,  7,  8,  9,  10, 18, 19, 11, 12, 13,
                                        14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 15, 30, 31, 32, 33};
    return order;
}

QStringList stockCardArguments(const QStringList& places) {
    QStringList args;
    // Places count from 1 and the list from 0, so place 17 reads index 16. A place beyond the end
    // of a short list gives an empty text, which keeps the later arguments in position.
    for (int place : stockCardOrder()) args << places.value(place - 1);
    return args;
}

void Add_StockCard(QString& p1, QString& p2, QString& p3, QString& p4, QString& p5, double& p6, double& p7,
                   double& p8, QString& p9, QString& p10, QString& p11, QString& p12, QString& p13,
                   QString& p14, int16_t& p15, com::Variant& p16, QString& p17, QString& p18, QString& p19,
                   QString& p20, QString& p21, QString& p22, int16_t& p23, int16_t& p24, QString& p25,
                   int16_t& p26, QString& p27, QString& p28, QString& p29, int16_t& p30, QString& p31,
                   QString& p32, QString& p33) {
    // This list must stay in plain p1 to p33 order, because stockCardOrder picks from it by
    // position.
    const QStringList places{p1,  p2,  p3,        p4,  p5,        text(p6),  text(p7),  text(p8),  p9,
                             p10, p11, p12,       p13, p14,       text(p15), text(p16), p17,       p18,
                             p19, p20, p21,       p22, text(p23), text(p24), p25,       text(p26), p27,
                             p28, p29, text(p30), p31, p32,       p33};
    QList<com::Variant> values;
    for (const QString& v : stockCardArguments(places)) values << v;
    call(QStringLiteral("Inventory.dbo.Drug_AddStockCard"), values);
}

}  // namespace core
