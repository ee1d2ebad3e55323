# Run with cmake -DROOT=<source folder> -DWORK=<scratch folder> [-DBRACKETS=ON]
# -P: a source of the catalogue that includes an editor's header, in quotes or
# with BRACKETS in angle brackets, must stop the check with the names of both.
# The headers of Qt and of the standard library, and a header beside the
# source, must pass before it.
include(${ROOT}/cmake/ChanmiraLayering.cmake)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/catalogue/ModelCatalogue.h
  "#pragma once\n#include <QString>\n#include <QtCore/QObject>\n\n#include <vector>\n")
file(WRITE ${WORK}/src/catalogue/ModelCatalogue.cpp "#include \"ModelCatalogue.h\"\n")
file(MAKE_DIRECTORY ${WORK}/src/editors/klx611)
if(BRACKETS)
  set(editor "<editors/klx611/Klx611Profile.h>")
else()
  set(editor "\"editors/klx611/Klx611Profile.h\"")
endif()
file(WRITE ${WORK}/src/catalogue/ModelLookups.cpp "#include \"catalogue/ModelCatalogue.h\"\n\n#include ${editor}\n")
chanmira_check_includes(${WORK} src/catalogue ALLOWS catalogue/)
message(STATUS "the editor's header went unnoticed")
