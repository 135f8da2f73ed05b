#pragma once
// The instrument picker: a modal list of every instrument, read afresh at each show. Select or a
// double-click picks the current row; Close and the close box keep the last pick. One shared
// instance lives as long as the component.
#include <QString>

#include "platform/ui/Form.h"

namespace core {

class Session;

class frmSearchInstrument : public ui::Form {
    Q_OBJECT
public:
    explicit frmSearchInstrument(Session& session);

    QString InstrumentID() const { return InstrumentID_; }
    QString InstrumentName() const { return InstrumentName_; }
    QString ReagentCode() const { return ReagentCode_; }
    // Whether the use that ended last made a pick; a caller takes the values only then.
    bool Picked() const { return picked_; }

    void Load_Instruments();

    void Form_Load() override;

private:
    static ui::Design design();
    void grdInstrument_DblClick();
    void cmdSelect_Click();
    void cmdClose_Click();
    void Format_Instrument_Grid();
    void pickCurrentRow();

    Session& session_;
    QString InstrumentID_;
    QString InstrumentName_;
    QString ReagentCode_;
    bool loadedRows_ = false;
    bool picked_ = false;
};

}  // namespace core
