# Run with cmake -DROOT=<source folder> -DWORK=<scratch folder> -P: a source
# of the catalogue that includes an editor's header must stop the check with
# the names of both.
include(${ROOT}/cmake/ChanmiraLayering.cmake)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/catalogue/ModelCatalogue.h "#pragma once\n#include <QString>\n")
file(WRITE ${WORK}/src/catalogue/ModelCatalogue.cpp "#include \"catalogue/ModelCatalogue.h\"\n")
file(WRITE ${WORK}/src/catalogue/ModelLookups.cpp
  "#include \"catalogue/ModelCatalogue.h\"\n\n#include \"editors/klx611/Klx611Profile.h\"\n")
chanmira_check_includes(${WORK} src/catalogue ALLOWS catalogue/)
message(STATUS "the editor's header went unnoticed")
