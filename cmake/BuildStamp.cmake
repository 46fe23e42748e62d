# Writes the build's stamp, YYYYMMDDNN, into a source of its own at every build. The file changes only when the
# date does, so a build on the same day compiles nothing again. SOURCE_DATE_EPOCH, when set, gives the date, so
# that a build can be repeated exactly.
string(TIMESTAMP date "%Y%m%d" UTC)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT
    "// Made by the build: the day on which this program was built.\n#include \"common/Product.h\"\n\nconst char Product::BuildStamp[] = \"${date}01\";\n")
