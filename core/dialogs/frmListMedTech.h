#pragma once
// The medical technologist picker: a modal list searched with SearchText when it loads, and again
// with the search box's text on Enter. A pick (double-click, or Enter in the list) keeps the
// person's ID, name and licence and closes the window; Cancel and the close box keep the last pick.
// One shared instance lives as long as the component, so the last pick carries over between uses.
#include <QString>

#include "platform/ui/Form.h"

namespace core {

class Session;

class frmListMedTech : public ui::Form {
    Q_OBJECT
public:
    explicit frmListMedTech(Session& session);

    void setSearchText(const QString& text) { SearchText_ = text; }
    QString MedTech() const { return MedTech_; }
    QString MedTechID() const { return MedTechID_; }
    QString MedTechLicense() const { return MedTechLicense_; }
    // Whether the use that ended last made a pick; a caller takes the values only then.
    bool Picked() const { return picked_; }

    void Load_MedTechList(const QString& searchText);

    void Form_Load() override;

private:
    static ui::Design design();
    void txtSearchStr_KeyPress(int& KeyAscii);
    void grdDispWindow_DblClick();
    void grdDispWindow_KeyPress(int& KeyAscii);
    void cmdSearch_Click();
    void pickCurrentRow();

    Session& session_;
    QString SearchText_;
    QString MedTechID_;
    QString MedTech_;
    QString MedTechLicense_;
    bool picked_ = false;
};

}  // namespace core
