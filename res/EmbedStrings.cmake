# cmake -DINPUT=<strings.txt> -DOUTPUT=<source.cpp> -P EmbedStrings.cmake
# Writes a source whose RegisterSabrelStrings() hands the string table, byte for byte, to the
# platform's string resources.
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n   " bytes "${bytes}")
file(WRITE ${OUTPUT}.new
  "// Generated from res/strings.txt: do not edit.\n"
  "#include <string_view>\n\n"
  "#include \"platform/core/StringTable.h\"\n\n"
  "namespace {\nconst unsigned char kStrings[] = {\n    ${bytes}\n};\n}  // namespace\n\n"
  "void RegisterSabrelStrings() {\n"
  "  RegisterStringTable(std::string_view(reinterpret_cast<const char*>(kStrings), sizeof kStrings));\n"
  "}\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
