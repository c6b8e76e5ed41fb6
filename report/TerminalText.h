#pragma once

#include <string>
#include <string_view>

// A file name as tav-report's text forms and its messages on standard error show it, so
// that no name can forge a line of a report or steer the terminal (set its title, clear
// it): every control character is escaped as ls shows it, \a \b \t \n \v \f \r by their
// letters and the others as a backslash and three octal digits (ESC as \033, DEL as \177).
// The C1 controls are escaped too, byte by byte, whether written as UTF-8 (\302\233) or as a
// byte that is no part of a UTF-8 character (\233), since a terminal may take either for
// one. A backslash is doubled, so that an escape is never taken for the name's own text.
// Everything else stays as it is, text or not.
std::string EscapeControls(std::string_view name);
