#pragma once
// The reagent panel that result windows carry: the examination's reagents in cboReagent, the
// reagent label beside it, and the hidden frame frmReagent with the item grid grdReagent that
// holds the chosen reagent's inventory items. A host derives from ReagentWindow, passes its own
// design table and a PanelConfig (label, hidden frame, where the save posts), and calls the
// procedures where its loading and filling need them:
//
//   frmFecalysis::frmFecalysis(core::Session& s)
//       : ReagentWindow(s, "frmFecalysis", props, design, {.label = {...}, .combo = {...}}) {}
//   void frmFecalysis::Form_Load() { ...; Load_Reagents(); }
//   void frmFecalysis::Fill_Results() { if (found) { ...; Check_Charged_Reagent(); } }
//
// The stock posting runs only inside a save (core::Save), so always inside its transaction:
// once before the commit by default, or, with Posting::PerRow, where the host's own sequence
// calls Post_Reagent_Use for each of its result rows.
#include <QString>
#include <array>
#include <cstdint>

#include "core/SavingWindow.h"
#include "platform/ado/Recordset.h"

namespace controls {
class ComboBox;
}
namespace suite {
class ItemGrid;
}

namespace reagents {

enum class Posting { BeforeCommit, PerRow };

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The item grid's layout: the headings of columns 1 to 7, the widths of columns 0 to 7 (twips), and
// the items query's columns that fill column 1 (the item code) and column 7.
struct ItemLayout {
    std::array<const char*, 7> headings;
    std::array<int16_t, 8> widths;
    const char* codeColumn;
    const char* lastColumn;
};

// Code, Description, Unit, Qty, Price, Amount, Supplier.
extern const ItemLayout reagentItems;

struct PanelConfig {
    int labelIndex = 19;  // the member of lblLabels that is the reagent label
    Box label{};
    Box combo{};
    QString container{};  // the frame or tab page holding the label and the combo; empty: the window
    bool frameHidden = false;
    Posting posting = Posting::BeforeCommit;
    const char* chargedColumn = "MachineDescription";  // the charged check's column shown in the combo
    const ItemLayout* items = &reagentItems;
    ui::Color labelFore = 0x00FFFFFF;  // white on blue
    ui::Color labelBack = 0x00FF0000;
};

class ReagentWindow : public core::SavingWindow {
    Q_OBJECT
public:
    ReagentWindow(core::Session& session, QString name, ui::FormProps props, ui::Design design,
                  PanelConfig panel);

    // The reagent whose items the grid holds, and the grid's rows including the heading row.
    QString ChosenReagentCode;
    int16_t ReagentItemRows = 0;

    void Load_Reagents();
    void Select_Reagent();
    void Load_Reagent_Items();
    void Init_Reagent_Grid();
    void Check_Charged_Reagent();
    // Posts one stock-card line per item row of the grid unless the request is already charged.
    void Post_Reagent_Use(core::Save& save);

    void cboReagent_Click();
    // The save's stock step: the panel's posting, when it posts once before the commit.
    void postStock(core::Save& save) override;

    const PanelConfig& panel() const { return panel_; }
    controls::ComboBox& cboReagent();
    suite::ItemGrid& grdReagent();
    ui::Control& reagentLabel();

protected:
    struct ItemsQuery {
        QString mode;
        QString key;
    };
    // The items query's mode and key: "1" and the examination code.
    virtual ItemsQuery itemsQuery() const;

private:
    ado::Recordset chargedCheck() const;
    void blankItemRows();

    PanelConfig panel_;
};

// The panel's controls, appended to a host's design table: the label and the combo where the
// configuration places them, and the disabled frame with the grid at the window's lower edge.
ui::Design withPanel(ui::Design design, const ui::FormProps& props, const PanelConfig& panel);

// The ad hoc look-up of Select_Reagent, with the combo's text as its one parameter.
extern const QString reagentCodeLookup;

}  // namespace reagents
