/*
 * Checks the interface description text generated from class tables and enumerations by comparing
 * it with one complete expected string. Two made-up classes feed it: one with a wide mix of
 * members and parameters, and one with none. Their handlers do nothing, because only the tables
 * matter here. The comparison is exact, so spacing, order and punctuation are part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "platform/com/TypeLibrary.h"

namespace {

using com::Variant;

// Fills the handler column of the table; it returns an empty Variant and looks at neither
// argument.
Variant nothing(com::Object&, std::span<Variant>) { return {}; }

// A made-up component with every kind of member and parameter the description writes.
const com::ClassInfo& counterClass() {
    // The ids are deliberately out of order: Add has 0x60030001 and stands before Report with
    // 0x60030000, and the put of Step stands before its get. Output sorted by id would therefore
    // fail the comparison.
    static const com::ClassInfo info{
        "clsCounter",
        "Testing.clsCounter",
        com::guid("{1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F5}"),
        "_clsCounter",
        com::guid("{1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F6}"),
        {
            {"Add",
             com::Method,
             0x60030001,
             {{"Amount", "Integer"},
              {"Times", "Integer", com::ByRef, com::Optional(2350)},
              {"Where", "Variant", com::ByRef, com::Optional(100)},
              {"Note", "String", com::ByVal, com::Optional(QStringLiteral("say \"hi\""))},
              {"Quiet", "Boolean", com::ByVal, com::Optional(true)},
              {"Tag", "Variant", com::ByRef, com::Optional()}},
             {},
             nothing},
            {"Report",
             com::Method,
             0x60030000,
             {{"Kind", com::Enum("cntKind")}, {"Since", "Date", com::ByVal}},
             "String",
             nothing},
            {"Step", com::PropertyPut, 0x68030001, {{"Step", "Long"}}, {}, nothing},
            {"Step", com::PropertyGet, 0x68030001, {}, "Long", nothing},
            {"Owner", com::PropertyPutRef, 0x68030000, {{"Owner", "Object", com::ByVal}}, {}, nothing},
            {"Ratio", com::PropertyGet, 0x68030002, {}, "Double", nothing},
        },
        {}};
    return info;
}

const com::ClassInfo& emptyClass() {
    // A class without members must still produce its interface, with an empty body, and its
    // coclass.
    static const com::ClassInfo info{"clsEmpty",
                                     "Testing.clsEmpty",
                                     com::guid("{1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F7}"),
                                     "_clsEmpty",
                                     com::guid("{1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F8}"),
                                     {},
                                     {}};
    return info;
}

TEST(TypeDescription, ListsInterfacesMembersInTableOrderAndEnumerations) {
    // The library holds pointers to the class descriptions, which works because both are statics
    // that outlive it. The enumerations include a negative value and one with a single entry,
    // where no comma may follow.
    const com::TypeLibrary library{
        "Testing",
        com::guid("{1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F0}"),
        {&counterClass(), &emptyClass()},
        {{"cntKind", {{"cntUp", 1}, {"cntDown", 2}, {"cntNone", -1}}}, {"cntOne", {{"cntOnly", 1}}}}};
    // How a row becomes text: a by-reference Integer turns into [in, out] short*, and a ByVal
    // String into [in] BSTR. The Boolean default true is written as -1, quotes inside a text
    // default are escaped, and Tag, optional without a value, gets no defaultvalue. A return type
    // becomes a last [out, retval] parameter named Result, so Report ends in BSTR* Result, while
    // Add, which returns nothing, has none.
    const QString expected = QStringLiteral(
        "[uuid(1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F0)]\n"
        "library Testing {\n"
        "    typedef enum cntKind {\n"
        "        cntUp = 1,\n"
        "        cntDown = 2,\n"
        "        cntNone = -1\n"
        "    } cntKind;\n"
        "\n"
        "    typedef enum cntOne {\n"
        "        cntOnly = 1\n"
        "    } cntOne;\n"
        "\n"
        "    [uuid(1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F6), dual, oleautomation]\n"
        "    interface _clsCounter : IDispatch {\n"
        "        [id(0x60030001)] HRESULT Add([in, out] short* Amount, "
        "[in, out, optional, defaultvalue(2350)] short* Times, "
        "[in, out, optional, defaultvalue(100)] VARIANT* Where, "
        "[in, optional, defaultvalue(\"say \\\"hi\\\"\")] BSTR Note, "
        "[in, optional, defaultvalue(-1)] VARIANT_BOOL Quiet, "
        "[in, out, optional] VARIANT* Tag);\n"
        "        [id(0x60030000)] HRESULT Report([in, out] cntKind* Kind, [in] DATE Since, "
        "[out, retval] BSTR* Result);\n"
        "        [id(0x68030001), propput] HRESULT Step([in, out] long* Step);\n"
        "        [id(0x68030001), propget] HRESULT Step([out, retval] long* Result);\n"
        "        [id(0x68030000), propputref] HRESULT Owner([in] IDispatch* Owner);\n"
        "        [id(0x68030002), propget] HRESULT Ratio([out, retval] double* Result);\n"
        "    };\n"
        "\n"
        "    [uuid(1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F5)]\n"
        "    coclass clsCounter {\n"
        "        [default] interface _clsCounter;\n"
        "    };\n"
        "\n"
        "    [uuid(1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F8), dual, oleautomation]\n"
        "    interface _clsEmpty : IDispatch {\n"
        "    };\n"
        "\n"
        "    [uuid(1C2D3E4F-5A6B-4C7D-8E9F-A0B1C2D3E4F7)]\n"
        "    coclass clsEmpty {\n"
        "        [default] interface _clsEmpty;\n"
        "    };\n"
        "};\n");
    // Converted to std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(com::typeDescription(library).toStdString(), expected.toStdString());
}

}  // namespace
