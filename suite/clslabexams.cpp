#include "suite/clslabexams.h"

#include "platform/vb/Error.h"

namespace suite {

const com::ClassInfo& clslabexams::info() {
    static const com::ClassInfo info{"clslabexams",
                                     "Harrowen.clslabexams",
                                     com::guid("{762DDD5B-BBA3-4DBE-89CC-1C87419ECF11}"),
                                     "_clslabexams",
                                     com::guid("{2A81E42F-8187-4B8F-BDA2-F27F97177D87}"),
                                     {{"showSearchForm",
                                       com::Method,
                                       0x60030000,
                                       {{"Kind", "Integer"},
                                        {"SearchText", "String"},
                                        {"Filter", "String", com::ByRef, com::Optional()},
                                        {"Extra", "Variant", com::ByRef, com::Optional()}},
                                       "Object",
                                       com::bind(&clslabexams::showSearchForm)}},
                                     [] { return std::make_shared<clslabexams>(); }};
    return info;
}

com::ObjectPtr clslabexams::showSearchForm(int16_t& Kind, QString& SearchText, QString& Filter,
                                           com::Variant& Extra) {
    (void)SearchText, (void)Filter, (void)Extra;
    vb::raise(vb::errInvalidCall,
              QStringLiteral("The exam search of kind %1 is not available in this build.").arg(Kind),
              QStringLiteral("Harrowen.clslabexams"));
}

}  // namespace suite
