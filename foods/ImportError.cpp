/*
 * Turns an ImportError into the one message the user sees. ImportErrorMessage picks a string by
 * the problem and fills it from the fields that kind uses. Problems tied to a row share its
 * default case, where RowReason supplies the last part, and CsvReason the wording for a malformed
 * row. The default cases stand for real kinds, so a new ImportProblem needs a case of its own or
 * it reads as a repeated food.
 */
#include "foods/ImportError.h"

#include "report/FileFailureLine.h"
#include "report/TerminalText.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

unsigned CsvReason(CsvStatus status) {
    switch (status) {
    case CsvStatus::QuoteInField:
        return IDS_FOODS_QUOTE_IN_FIELD;
    case CsvStatus::AfterQuote:
        return IDS_FOODS_AFTER_QUOTE;
    case CsvStatus::OpenQuote:
        return IDS_FOODS_OPEN_QUOTE;
    // Every other status gets the too-long text, so a new CsvStatus needs its own case above.
    default:
        return IDS_FOODS_TOO_LONG;
    }
}

// The reason a row of `error.file` at `error.line` is refused, as the message's last part.
std::string RowReason(const ImportError& error) {
    switch (error.problem) {
    case ImportProblem::Malformed:
        return FoodsText(CsvReason(error.csv));
    case ImportProblem::FieldCount:
        return FoodsText(IDS_FOODS_FIELD_COUNT,
                         {std::to_string(error.count), std::to_string(error.expected)});
    case ImportProblem::BadNumber:
        return FoodsText(IDS_FOODS_BAD_NUMBER, {error.column, error.text});
    // Here `column` carries the unit and `text` the nutrient, unlike BadNumber, where `column` is
    // a column.
    case ImportProblem::BadUnit:
        return FoodsText(IDS_FOODS_BAD_UNIT, {error.text, error.column});
    case ImportProblem::NoDescription:
        return FoodsText(IDS_FOODS_NO_DESCRIPTION);
    default:
        return FoodsText(IDS_FOODS_REPEATED_FOOD, {error.text});
    }
}

} // namespace

// The arguments are views; a temporary such as a std::to_string result lives until the end of the
// caller's full expression, which covers this call.
std::string FoodsText(unsigned id, std::initializer_list<std::string_view> args) {
    return res::FormatString(id, args);
}

std::string ImportErrorMessage(const ImportError& error) {
    const std::string file = EscapeControls(error.file);
    switch (error.problem) {
    case ImportProblem::FileFailed:
        return FileFailureLine(IDP_FOODS_FILE_FAILED, error.file, error.result);
    case ImportProblem::MissingFile:
        return FoodsText(IDP_FOODS_MISSING_FILE, {file});
    case ImportProblem::NoHeader:
        return FoodsText(IDP_FOODS_NO_HEADER, {file});
    case ImportProblem::MissingColumn:
        return FoodsText(IDP_FOODS_MISSING_COLUMN, {file, EscapeControls(error.column)});
    case ImportProblem::NoCategoryFile:
        return FoodsText(IDP_FOODS_NO_CATEGORY_FILE, {file});
    case ImportProblem::UnknownCategory:
        return FoodsText(IDP_FOODS_UNKNOWN_CATEGORY, {file, EscapeControls(error.text)});
    case ImportProblem::TooManyFoods:
        return FoodsText(IDP_FOODS_TOO_MANY,
                         {std::to_string(error.count), file, std::to_string(error.expected)});
    case ImportProblem::NoDataFolder:
        return FoodsText(IDP_FOODS_NO_DATA_FOLDER);
    case ImportProblem::FileTooLarge:
        return FoodsText(IDP_FOODS_FILE_TOO_LARGE, {file});
    default:
        // The reason is escaped as a whole once assembled, because RowReason puts in `text` and
        // `column` as they were read.
        return FoodsText(IDP_FOODS_BAD_ROW,
                         {file, std::to_string(error.line), EscapeControls(RowReason(error))});
    }
}
