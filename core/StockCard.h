#pragma once
// The stock-card posting call: one movement of an item, sent to the inventory's
// Drug_AddStockCard with its 33 values in the procedure's order, all as text.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/com/Variant.h"

namespace core {

// The arguments in the routine's own order (places 1 to 33).
void Add_StockCard(QString& p1, QString& p2, QString& p3, QString& p4, QString& p5, double& p6, double& p7,
                   double& p8, QString& p9, QString& p10, QString& p11, QString& p12, QString& p13,
                   QString& p14, int16_t& p15, com::Variant& p16, QString& p17, QString& p18, QString& p19,
                   QString& p20, QString& p21, QString& p22, int16_t& p23, int16_t& p24, QString& p25,
                   int16_t& p26, QString& p27, QString& p28, QString& p29, int16_t& p30, QString& p31,
                   QString& p32, QString& p33);

// The procedure's order of the places: its i-th argument is place stockCardOrder()[i].
const std::vector<int>& stockCardOrder();

// The 33 texts the procedure receives, given the places' texts in the routine's order.
QStringList stockCardArguments(const QStringList& places);

}  // namespace core
