# Writes a C++ source that holds the bytes of a file: cmake -DINPUT=... -DOUTPUT=...
# -DFUNCTION=... -P embed_file.cmake. Used to build the icon into the program.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Made by the build from resources/${name}; do not edit.\n"
"#include <cstdint>\n#include <span>\n\nnamespace cyclonym {\nnamespace {\n"
"const std::uint8_t bytes[] = {\n    ${bytes}\n};\n}  // namespace\n\n"
"std::span<const std::uint8_t> ${FUNCTION}() { return bytes; }\n\n}  // namespace cyclonym\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
