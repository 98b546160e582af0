#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quayvale::inline framework {

enum class EmptyLineBehavior { NoColumns, EmptyColumn, Ignore, EndOfFile };

/// Reads comma-separated UTF-8 text into rows of cells, without trimming or padding anything.
/// No text is malformed: a stray quote is a character, and a quote that is never closed takes the rest.
class LiteCsvParser {
public:
    using Row = std::vector<std::string>;

    /// The text must outlive the parser.
    LiteCsvParser(std::string_view text, EmptyLineBehavior emptyLineBehavior);

    /// False at the end, with `columns` untouched.
    bool ReadRow(Row& columns);
    std::vector<Row> ReadAll();

private:
    bool ReadLine();
    std::string_view ReadUnquotedColumn();
    std::string ReadQuotedColumn();

    std::string_view _unreadLines;
    std::string_view _restOfLine;
    EmptyLineBehavior _emptyLineBehavior;
};

} // namespace quayvale::inline framework
