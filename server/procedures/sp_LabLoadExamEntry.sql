-- An examination's entry set-up: its name, format codes and the operator of its unit conversion.
create procedure sp_LabLoadExamEntry
    @ExamCode text
returns (Code text, ExamName text, FormType text, ValueType text, Operator text)
as
select Code, ExamName, FormType, ValueType, Operator
  from tbLabExam
 where Code = @ExamCode;
