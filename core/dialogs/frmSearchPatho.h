#pragma once
// The doctor and pathologist picker: a modal list searched with SearchText when it loads (doctors,
// or pathologists when IsPathologist is "True"), and again with the search box's text on Enter.
// Select, a double-click or Enter in the list picks the current row; the close box keeps the last
// pick. One shared instance lives as long as the component.
#include <QString>

#include "platform/com/Variant.h"
#include "platform/ui/Form.h"

namespace core {

class Session;

class frmSearchPatho : public ui::Form {
    Q_OBJECT
public:
    explicit frmSearchPatho(Session& session);

    void setSearchText(const QString& text) { SearchText_ = text; }
    // The text is read as a Boolean: "True" searches pathologists, "False" doctors.
    void setIsPathologist(const QString& text);
    com::Variant ResultCode() const { return com::Variant(ResultCode_); }
    com::Variant ResultText() const { return com::Variant(ResultText_); }
    // Whether the use that ended last made a pick; a caller takes the values only then.
    bool Picked() const { return picked_; }

    void Search_Doctors(const QString& searchText);

    void Form_Load() override;

private:
    static ui::Design design();
    void txtSearch_KeyPress(int& KeyAscii);
    void grdResults_DblClick();
    void grdResults_KeyPress(int& KeyAscii);
    void cmdSelect_Click();
    void Format_Patho_Grid();
    void pickCurrentRow();

    Session& session_;
    QString SearchText_;
    bool pathologist_ = false;
    QString ResultCode_;
    QString ResultText_;
    bool picked_ = false;
};

}  // namespace core
