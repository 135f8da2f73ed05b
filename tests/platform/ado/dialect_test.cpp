/*
 * Runs a table of T-SQL statements through ado::rewriteTSql and compares each result, character
 * for character, with the SQLite statement expected of it. The table is the contract of the
 * rewriter: the LABORATORY database becomes main, other databases keep their names, and getdate,
 * isnull, TOP and string + turn into their SQLite forms. Quoted text, bracketed names and comments
 * must come through unchanged. The rewriter works on text alone here, so no server, connection or
 * fixture is needed and the order of the rows does not matter.
 */
#include "platform/ado/Dialect.h"

#include <gtest/gtest.h>

// The component's ad hoc statements beside the SQLite text they become.
TEST(Dialect, AdHocStatementsBecomeSqlite) {
    // One row of the table. Both members point at string literals, which live as long as the
    // program, so nothing has to be copied or freed.
    struct Case {
        // The statement as a caller writes it. It also labels a failure, so each row should have a
        // text that can be told from the others.
        const char* tsql;
        // The exact text expected, including the case of keywords, the spacing and the ?
        // placeholders. A rewrite that means the same but moves one blank fails the row.
        const char* sqlite;
    };
    // Laboratory, in any case, becomes main, and the two dots or .dbo. after a database name
    // shrink to one dot: Inventory.dbo.tbStockCard gives Inventory.tbStockCard. TOP leaves its
    // place and returns as LIMIT at the end of its own select, so "top 5 k from u order by k)"
    // puts LIMIT 5 before the parenthesis and "TOP 2 a FROM t;" puts LIMIT 2 before the semicolon.
    // A + becomes || beside a string, as in 'M' + ReagentCode + Code, where the second + has no
    // literal next to it but belongs to the same chain, while Qty + 1 stays arithmetic.
    const Case cases[] = {
        {"select * from Patient_Data..tbHospitalInfo", "select * from Patient_Data.tbHospitalInfo"},
        {"SELECT getdate() as serverdate", "SELECT datetime('now','localtime') as serverdate"},
        {"Select getdate() as DateToday", "Select datetime('now','localtime') as DateToday"},
        {"Select Isnull(UseConventional,'0') as UseConventional from Laboratory..tbLabSetUp",
         "Select ifnull(UseConventional,'0') as UseConventional from main.tbLabSetUp"},
        {"select * from LABORATORY.dbo.tbLabInstrumentName", "select * from main.tbLabInstrumentName"},
        {"select BatchNum from LABORATORY..tbLabSlip", "select BatchNum from main.tbLabSlip"},
        {"select * from Laboratory..tbLabUrinalysis_RefRange", "select * from main.tbLabUrinalysis_RefRange"},
        {"SELECT * FROM LABORATORY..tbLab_BuildCulture ORDER BY [Description]",
         "SELECT * FROM main.tbLab_BuildCulture ORDER BY [Description]"},
        {"SELECT * FROM LABORATORY..tbLab_BuildMicroTesting ORDER BY [Description]",
         "SELECT * FROM main.tbLab_BuildMicroTesting ORDER BY [Description]"},
        // The bacteriology window's culture look-up and addition, and its rows' deletion.
        {"SELECT * FROM LABORATORY..tbLab_BuildCulture WHERE [Description] = ?",
         "SELECT * FROM main.tbLab_BuildCulture WHERE [Description] = ?"},
        {"INSERT INTO LABORATORY..tbLab_BuildCulture ([Description]) VALUES (?)",
         "INSERT INTO main.tbLab_BuildCulture ([Description]) VALUES (?)"},
        {"DELETE FROM Laboratory..tbLABResultMicrobiology WHERE RequestNum = ?",
         "DELETE FROM main.tbLABResultMicrobiology WHERE RequestNum = ?"},
        // The culture and sensitivity window: its stored row, the antibiotic master, the bacteria list.
        {"SELECT * FROM Laboratory..tbLabResultCS WHERE RequestNum = ?",
         "SELECT * FROM main.tbLabResultCS WHERE RequestNum = ?"},
        {"SELECT Code, Description FROM Build_File..tbCoAntibiotic WHERE Status = 'A' ORDER BY Description",
         "SELECT Code, Description FROM Build_File.tbCoAntibiotic WHERE Status = 'A' ORDER BY Description"},
        {"SELECT Code, Description FROM build_file..tbcobacteria ORDER BY Description DESC",
         "SELECT Code, Description FROM build_file.tbcobacteria ORDER BY Description DESC"},
        {"SELECT Code, Description FROM build_file..tbcobacteria WHERE Description LIKE ? ESCAPE '\\' "
         "ORDER BY Description DESC",
         "SELECT Code, Description FROM build_file.tbcobacteria WHERE Description LIKE ? ESCAPE '\\' "
         "ORDER BY Description DESC"},
        {"INSERT INTO build_file..tbcobacteria (Description, UserId, Status) VALUES (?, ?, 'A')",
         "INSERT INTO build_file.tbcobacteria (Description, UserId, Status) VALUES (?, ?, 'A')"},
        {"UPDATE build_file..tbcobacteria SET Description = ? WHERE Code = ?",
         "UPDATE build_file.tbcobacteria SET Description = ? WHERE Code = ?"},
        // The logbook look-up and the haematology instrument look-up.
        {"select * from Laboratory..tbLabLogbook where RequestNum = ?",
         "select * from main.tbLabLogbook where RequestNum = ?"},
        {"select * from laboratory..tblablogbook where requestnum = ?",
         "select * from main.tblablogbook where requestnum = ?"},
        {"select top 1 * from Laboratory..tblabinstrumentdlHemaresult where requestnum = ?",
         "select * from main.tblabinstrumentdlHemaresult where requestnum = ? LIMIT 1"},
        {"SELECT * FROM Laboratory..tbLabLogbook WHERE RequestNum = ?",
         "SELECT * FROM main.tbLabLogbook WHERE RequestNum = ?"},
        {"select top 1 requestnum from Laboratory..tblabinstrumentdlHemaresult where requestnum = ?",
         "select requestnum from main.tblabinstrumentdlHemaresult where requestnum = ? LIMIT 1"},
        // The panel window's age-format test.
        {"select case when exists (select 1 from Laboratory..tbLabAgeNValues where ExamCode = ?) then 1 else "
         "0 end "
         "as IsAge",
         "select case when exists (select 1 from main.tbLabAgeNValues where ExamCode = ?) then 1 else 0 end "
         "as IsAge"},
        // The sign-off's pathologist name.
        {"SELECT FirstName, middlename, LastName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?",
         "SELECT FirstName, middlename, LastName FROM BUILD_FILE.tbCoDoctor WHERE DoctorID = ?"},
        // Joins over the other databases keep their names.
        {"select a.*, b.ExamName from Laboratory..tblablogbook a left join Build_file..tbcolabexam b "
         "on b.labexamId = a.LabexamId",
         "select a.*, b.ExamName from main.tblablogbook a left join Build_file.tbcolabexam b "
         "on b.labexamId = a.LabexamId"},
        {"select * from Inventory.dbo.tbStockCard", "select * from Inventory.tbStockCard"},
        {"select * from [Patient_Data]..[tbPatient]", "select * from [Patient_Data].[tbPatient]"},
        // String concatenation with +, numbers untouched.
        {"select 'M' + ReagentCode + Code as k, Qty + 1 from t",
         "select 'M' || ReagentCode || Code as k, Qty + 1 from t"},
        {"select Lastname + ', ' + FirstName from t", "select Lastname || ', ' || FirstName from t"},
        {"select upper(Title) + ' ' + rtrim(Company) from t",
         "select upper(Title) || ' ' || rtrim(Company) from t"},
        // TOP inside a sub-select ends at its parenthesis.
        {"select * from t where k in (select top 5 k from u order by k) order by k",
         "select * from t where k in (select k from u order by k LIMIT 5) order by k"},
        {"SELECT DISTINCT TOP 2 a FROM t;", "SELECT DISTINCT a FROM t LIMIT 2;"},
        // Literals, brackets and comments are left alone.
        {"select 'Laboratory..x + getdate()' as s, [ISNULL(] from t -- Laboratory..y\n",
         "select 'Laboratory..x + getdate()' as s, [ISNULL(] from t -- Laboratory..y\n"},
        {"select isnull ( a , 'b' ) /* getdate() */ from t",
         "select ifnull ( a , 'b' ) /* getdate() */ from t"},
    };
    // EXPECT_EQ does not stop the loop, so one run shows every row that fails and not just the
    // first. Both sides are compared as std::string, because comparing the const char* itself
    // would compare addresses. When a rewriting rule changes, add a row here for the new form and
    // one for the nearest text that must stay as it is.
    for (const auto& c : cases)
        EXPECT_EQ(ado::rewriteTSql(QString::fromUtf8(c.tsql)).toStdString(), std::string(c.sqlite)) << c.tsql;
}
