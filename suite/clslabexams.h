#pragma once
// The suite's exam-code search component. showSearchForm opens the look-up of one kind and returns
// an object whose members the caller reads; the kinds come with the windows that use them:
//   6   the doctors (SearchText: a doctor's code or the start of a last name, matched as typed;
//       Filter "A"); the object's DoctorID and Doctor (the name) are empty when nothing was chosen;
//   9   the normal-value sets of an examination (Filter: the examination code); the object's Code
//       is empty when nothing was chosen;
//   28  the result templates (interpretations) of an examination (Filter: its code); Nothing when
//       nothing was chosen.
// Each look-up is a modal pick list, "frmExamSearch", over the suite's own connection.
#include <QString>
#include <cstdint>

#include "platform/com/Dispatch.h"

namespace suite {

class clslabexams : public com::Object {
public:
    static const com::ClassInfo& info();
    const com::ClassInfo& classInfo() const override { return info(); }

    // Raises "The exam search of kind <n> is not available in this build." for a kind not built.
    com::ObjectPtr showSearchForm(int16_t& Kind, QString& SearchText, QString& Filter, com::Variant& Extra);
};

}  // namespace suite
