#pragma once
// The program's string resources: texts by id, kept in res/strings.txt and embedded in the
// program. The text form, one string a line:
//
//   # a comment
//   1582  "家庭影院  Version:W-SV1.00"
//   1583  "Home Theater  Version:W-SV1.00"   # a comment after the text
//
// Inside the quotes \" is a quote, \\ a backslash, \n a new line and \t a tab.
#include <map>
#include <string_view>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// Reads a table; on a bad line returns FALSE with a message naming the line, leaving texts as it was.
BOOL ParseStringTable(std::string_view text, std::map<UINT, CString>& texts, CString& error);
// Adds the table's strings to the program's resources (an id given again takes the new text).
// FALSE, with nothing added, when the table does not read.
BOOL RegisterStringTable(std::string_view text, CString* error = nullptr);
// The string resource of that id; FALSE when there is none.
BOOL FindStringResource(UINT id, CString& text);
