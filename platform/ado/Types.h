#pragma once
// ADO's enumerations and the error numbers the data layer raises.
#include <QString>

namespace ado {

enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum CursorLocationEnum { adUseServer = 2, adUseClient = 3 };
enum CursorTypeEnum {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockTypeEnum {
    adLockUnspecified = -1,
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4
};
enum CommandTypeEnum {
    adCmdUnspecified = -1,
    adCmdUnknown = 8,
    adCmdText = 1,
    adCmdTable = 2,
    adCmdStoredProc = 4
};
enum ConnectOptionEnum { adConnectUnspecified = -1 };
enum DataTypeEnum {
    adEmpty = 0,
    adInteger = 3,
    adDouble = 5,
    adDate = 7,
    adBoolean = 11,
    adVariant = 12,
    adBigInt = 20,
    adChar = 129,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adVarWChar = 202
};
enum ParameterDirectionEnum { adParamUnknown = 0, adParamInput = 1 };

// Error numbers as ADO and the provider report them.
enum ErrorNumber : int {
    errNoCurrentRecord = 3021,  // Either BOF or EOF is True, ...
    errItemNotFound = 3265,     // Item cannot be found in the collection ...
    errObjectClosed = 3704,     // Operation is not allowed when the object is closed.
    errObjectOpen = 3705,       // Operation is not allowed when the object is open.
    errProviderNotFound = 3706,
    errConnectionInvalid = 3709,
    // Provider errors (HRESULTs as VB sees them).
    errProvider = -2147217900,       // a failing statement or procedure call (DB_E_ERRORSINCOMMAND)
    errCantConvert = -2147217913,    // a value that does not convert (DB_E_CANTCONVERTVALUE)
    errLoginFailed = -2147217843,    // log-in refused (DB_SEC_E_AUTH_FAILED)
    errTimeout = -2147217871,        // the server stayed busy past the timeout (DB_E_ABORTLIMITREACHED)
    errServerNotFound = -2147467259  // no server at the data source (E_FAIL)
};

// The source names carried by the errors.
inline const QString kSourceConnection = QStringLiteral("ADODB.Connection");
inline const QString kSourceRecordset = QStringLiteral("ADODB.Recordset");
inline const QString kSourceCommand = QStringLiteral("ADODB.Command");
inline const QString kSourceProvider = QStringLiteral("Microsoft OLE DB Provider for SQL Server");

// ADO's own text for one of its error numbers above, and the error raised with it.
QString adoErrorText(int number);
[[noreturn]] void raiseAdo(int number, const QString& source);

}  // namespace ado
